#include "canvas/stretch.h"

#include "canvas/LabelVert.h"
#include "common/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int dotSpacing = 100; // twips
constexpr int firstDotRow = 150;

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

stretch::stretch(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    setFocusPolicy(Qt::ClickFocus);
    const Design &design = project.design();
    connect(&design, &Design::elementAdded, this, &stretch::addView);
    connect(&design, &Design::elementChanged, this, [this](ElementId id) {
        if (ElementView *view = viewOf(id))
            view->refresh();
    });
    connect(&design, &Design::elementRemoved, this, [this](ElementId id) { delete viewOf(id); });
    connect(&project, &Project::canvasChanged, this, &stretch::follow);
    for (const Element &element : design.elements())
        addView(idOf(element));
    follow();
}

void stretch::addView(ElementId id)
{
    ElementView *view = nullptr;
    if (id.kind == ElementKind::Text) {
        auto *text = new LabelVert(m_project.design(), id, this);
        connect(text, &LabelVert::Click, this, &stretch::textClick);
        view = text;
    } else {
        view = new ElementView(m_project.design(), id, this);
    }
    connect(view, &ElementView::MouseDown, this, &stretch::elementMouseDown);
    view->show();
}

ElementView *stretch::viewOf(ElementId id) const
{
    const QList<ElementView *> views = findChildren<ElementView *>();
    const auto found = std::ranges::find(views, id, &ElementView::id);
    return found == views.end() ? nullptr : *found;
}

// While the main window is minimised a resize neither rescales nor cuts the outline.
void stretch::setSize(QSizeF twips)
{
    if (window()->isMinimized())
        m_project.setCanvasSizeKeepingScale(twips);
    else
        m_project.setCanvasSize(twips);
}

void stretch::follow()
{
    const CanvasLook before = std::exchange(m_shown, look());
    bool outline = m_shown.grid != before.grid || m_shown.radio != before.radio;
    if (m_shown.size != before.size) {
        resize(twipsToPixels(m_shown.size));
        outline = outline || !window()->isMinimized();
    }
    if (m_shown.position != before.position)
        move(twipsToPixels(m_shown.position));
    if (m_shown.backColor != before.backColor || !m_shown.grid)
        m_dotsDrawn = false;
    if (outline)
        Radio1(m_shown.radio);
    else
        update();
}

void stretch::centreInHost()
{
    const QSizeF spare = QSizeF(parentWidget()->size()) * twipsPerPixel - look().size;
    const double top = std::max(spare.height() / 2, m_reservedTop * twipsPerPixel);
    m_project.setCanvasPosition({toSingle(spare.width() / 2), toSingle(top)});
}

void stretch::setPicture(const QImage &picture)
{
    m_picture = picture;
    Radio1(radio());
}

QImage stretch::Image() const
{
    QImage snapshot(twipsToPixels(look().size).boundedTo(largestSnapshot), QImage::Format_RGB32);
    if (!snapshot.isNull()) {
        QPainter painter(&snapshot);
        paintLayers(painter, snapshot.rect());
    }
    return snapshot;
}

void stretch::Radio1(int pixels)
{
    setMask(roundedRegion(twipsToPixels(look().size), pixels));
    m_picture = Image();
    m_dotsDrawn = Grid();
    update();
}

void stretch::setThemeColors(const ColorTheme &theme)
{
    setBackColor(theme.canvas);
    setPicture({});
}

void stretch::paintLayers(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, toQColor(BackColor()));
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
    m_project.setScaleReference(look().size);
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
