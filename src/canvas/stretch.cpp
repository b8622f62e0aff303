#include "canvas/stretch.h"

#include "canvas/LabelVert.h"
#include "common/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int dotSpacing = 100; // twips
constexpr int firstDotRow = 150;
constexpr double smallestFontSize = 8;

// Well above a whole sheet; a mistyped label size must not allocate a picture of that size.
constexpr QSize largestSnapshot(2048, 2048);

QRegion roundedRegion(QSize size, int corner)
{
    corner = std::min({corner, size.width(), size.height()});
    const QRect whole({}, size);
    if (corner <= 1)
        return whole;
    const int half = corner / 2;
    QRegion region = QRegion(whole.adjusted(half, 0, -half, 0)) + whole.adjusted(0, half, 0, -half);
    for (int x : {0, size.width() - corner}) {
        for (int y : {0, size.height() - corner})
            region += QRegion(x, y, corner, corner, QRegion::Ellipse);
    }
    return region;
}

QPointF pointOf(const QMouseEvent *event)
{
    return QPointF(event->position().toPoint()) * twipsPerPixel;
}

} // namespace

stretch::stretch(Design &design, QWidget *parent) : QWidget(parent), m_design(design)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(&design, &Design::elementAdded, this, &stretch::addView);
    connect(&design, &Design::elementChanged, this, [this](ElementId id) { viewOf(id)->refresh(); });
    connect(&design, &Design::elementRemoved, this, [this](ElementId id) { delete viewOf(id); });
    for (const Element &element : design.elements())
        addView(idOf(element));
}

void stretch::addView(ElementId id)
{
    ElementView *view = nullptr;
    if (id.kind == ElementKind::Text) {
        auto *text = new LabelVert(m_design, id, this);
        connect(text, &LabelVert::Click, this, &stretch::textClick);
        view = text;
    } else {
        view = new ElementView(m_design, id, this);
    }
    connect(view, &ElementView::MouseDown, this, &stretch::elementMouseDown);
    view->show();
}

ElementView *stretch::viewOf(ElementId id) const
{
    const QList<ElementView *> views = findChildren<ElementView *>();
    return *std::ranges::find(views, id, &ElementView::id);
}

void stretch::setSize(QSizeF twips)
{
    if (!twips.isValid() || twips == m_size)
        return;
    m_size = twips;
    resize(twipsToPixels(m_size));
    if (window()->isMinimized())
        return;
    if (m_shownSize && !m_shownSize->isEmpty())
        SetScaleFactors(toSingle(Width() / m_shownSize->width()), toSingle(Height() / m_shownSize->height()));
    Radio1(m_radio);
}

void stretch::centreInHost()
{
    const QSizeF spare = QSizeF(parentWidget()->size()) * twipsPerPixel - m_size;
    m_position = {toSingle(spare.width() / 2), toSingle(spare.height() / 2)};
    move(twipsToPixels(m_position));
}

void stretch::SetScaleFactors(double widthFactor, double heightFactor)
{
    if (window()->isMinimized() || (widthFactor == m_scaleFactorWidth && heightFactor == m_scaleFactorHeight))
        return;
    m_scaleFactorWidth = widthFactor;
    m_scaleFactorHeight = heightFactor;
    if (m_shownSize)
        RescaleChildren();
}

// Only keeps the fonts legible; moving and stretching the elements is ScaleDesign's work.
void stretch::RescaleChildren()
{
    m_dotsDrawn = false;
    for (const Element &each : m_design.elements()) {
        m_design.edit(idOf(each), [](Element &element) {
            if (ElementFont *font = fontOf(element))
                font->size = std::max(font->size, smallestFontSize);
        });
    }
    update();
}

void stretch::setBackColor(Color color)
{
    m_backColor = color;
    m_dotsDrawn = false;
    update();
}

void stretch::setPicture(const QImage &picture)
{
    m_picture = picture;
    Radio1(m_radio);
}

QImage stretch::Image() const
{
    QImage snapshot(twipsToPixels(m_size).boundedTo(largestSnapshot), QImage::Format_RGB32);
    if (!snapshot.isNull()) {
        QPainter painter(&snapshot);
        paintLayers(painter, snapshot.rect());
    }
    return snapshot;
}

void stretch::setGrid(bool on)
{
    m_grid = on;
    if (!on)
        m_dotsDrawn = false;
    Radio1(m_radio);
}

void stretch::setRadio(int pixels)
{
    m_radio = pixels;
    Radio1(m_radio);
}

void stretch::Radio1(int pixels)
{
    setMask(roundedRegion(twipsToPixels(m_size), pixels));
    m_picture = Image();
    m_dotsDrawn = m_grid;
    update();
}

void stretch::paintLayers(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, toQColor(m_backColor));
    painter.drawImage(0, 0, m_picture);
    if (!m_dotsDrawn)
        return;

    const auto firstDot = [](int pixel, int origin) {
        return origin + std::max(0.0, std::floor((pixel * twipsPerPixel - origin) / dotSpacing)) * dotSpacing;
    };
    const double right = std::min(Width(), (area.right() + 1) * twipsPerPixel);
    const double bottom = std::min<double>(roundHalfEven(Height()), (area.bottom() + 1) * twipsPerPixel);
    for (double y = firstDot(area.top(), firstDotRow); y <= bottom; y += dotSpacing) {
        for (double x = firstDot(area.left(), 0); x <= right; x += dotSpacing)
            painter.fillRect(twipsToPixels(x), twipsToPixels(y), 1, 1, Qt::white);
    }
}

// Only the first showing counts: a restore from minimised shows the canvas again, perhaps at the
// size of another label.
void stretch::showEvent(QShowEvent *)
{
    if (!m_shownSize)
        m_shownSize = m_size;
}

void stretch::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintLayers(painter, event->rect());
}

void stretch::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    emit MouseDown(event->button(), pointOf(event));
}

void stretch::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(event->buttons(), pointOf(event));
}

void stretch::mouseReleaseEvent(QMouseEvent *event)
{
    emit MouseUp(event->button());
    if (std::exchange(m_pressed, false))
        emit Click();
}
