/*
 * Keeps a widget in step with the project and turns mouse input into signals. Changes to elements
 * go through place, which records each element's pixel rectangle; changes to the canvas go through
 * follow, which compares the new look with the last one and does only what the difference calls
 * for. Painting and hit testing share the recorded rectangles, so an element can be pressed just
 * where it may paint. The layers beneath the elements are baked into one picture, which Radio1
 * renews.
 */
#include "canvas/stretch.h"

#include "canvas/ElementPainter.h"
#include "common/Inset.h"
#include "common/Units.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int dotSpacing = 100; // twips
constexpr int firstDotRow = 150;

// Well above a whole sheet; a mistyped label size must not allocate a picture of that size.
constexpr QSize largestSnapshot(2048, 2048);

// Two overlapping rectangles form a cross, and an ellipse fills each corner. For 100 x 60 with a
// corner of 20, the rectangles leave out 10 pixels at the sides and at the top and bottom, and the
// circles start at x 0 and 80 and y 0 and 40.
QRegion roundedRegion(QSize size, int corner)
{
    // A corner larger than the shorter side would push the ellipses outside the widget. At 1 or
    // less the region is the plain rectangle.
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

// The position is rounded to a whole pixel first, so the points in the signals lie on pixel
// boundaries.
QPointF pointOf(const QMouseEvent *event)
{
    return QPointF(event->position().toPoint()) * twipsPerPixel;
}

// Every pixel that the element touches, and enough of them to click on an empty box.
QRect areaOf(const Element &element)
{
    constexpr double half = twipsPerPixel / 2 - 0.01;
    const QRect pixels = twipsToPixels(inset(paintedBounds(element), -half));
    // The minimum size grows to the right and downwards only: an area of 1 x 10 becomes 4 x 10
    // with the same top left corner.
    return {pixels.topLeft(), pixels.size().expandedTo({4, 4})};
}

bool takesOwnPresses(ElementKind kind)
{
    return kind == ElementKind::Text || kind == ElementKind::Image;
}

} // namespace

stretch::stretch(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    setFocusPolicy(Qt::ClickFocus);
    const Design &design = project.design();
    connect(&design, &Design::elementAdded, this, &stretch::place);
    connect(&design, &Design::elementChanged, this, &stretch::place);
    // take both forgets the rectangle and returns it, so the pixels that the element leaves are
    // painted again.
    connect(&design, &Design::elementRemoved, this, [this](ElementId id) { repaintArea(m_areas.take(id)); });
    connect(&project, &Project::canvasChanged, this, &stretch::follow);
    // Elements that are in the design already send no signal to this new canvas, so they are
    // placed here.
    for (const Element &element : design.elements())
        place(idOf(element));
    follow();
}

void stretch::place(ElementId id)
{
    const QRect area = areaOf(*m_project.design().find(id));
    // Old and new rectangles are both repainted, since an element that moves must vanish from its
    // former place. For a new id, m_areas[id] creates an empty rectangle, which adds nothing. The
    // id must belong to an element in the design.
    repaintArea(std::exchange(m_areas[id], area));
    repaintArea(area);
}

// One rectangle, however many elements change before the next paint: a design loaded element by
// element would otherwise leave a region of thousands of them.
void stretch::repaintArea(const QRect &area)
{
    m_waiting |= area;
    update(m_waiting);
}

std::optional<ElementId> stretch::pressTaker(QPoint pixel) const
{
    const std::vector<Element> &elements = m_project.design().elements();
    // Elements are painted from first to last, so the search runs backwards to meet the topmost
    // first. Kinds that take no presses are passed over, even when they lie on top of a text.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        const ElementId id = idOf(*element);
        if (takesOwnPresses(id.kind) && m_areas.value(id).contains(pixel))
            return id;
    }
    return std::nullopt;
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
    // This has to come before Radio1, whose snapshot includes the dots whenever m_dotsDrawn is
    // set.
    if (m_shown.backColor != before.backColor || !m_shown.grid)
        m_dotsDrawn = false;
    if (outline)
        Radio1(m_shown.radio);
    else
        update();
}

void stretch::centreInHost()
{
    // The spare room is negative when the canvas is larger than its host. The left edge then lies
    // outside the host, while the top still stops at the reserved strip. The canvas must have a
    // parent.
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
    // An empty canvas gives a null image, which cannot be painted on. A canvas beyond the limit is
    // cut to its top left part, not scaled down.
    if (!snapshot.isNull()) {
        QPainter painter(&snapshot);
        paintLayers(painter, snapshot.rect());
    }
    return snapshot;
}

void stretch::Radio1(int pixels)
{
    // The mask also limits the mouse: a press on a cut-off corner does not reach the canvas.
    setMask(roundedRegion(twipsToPixels(look().size), pixels));
    // Image paints the present m_picture into the new one and adds the dots only if they were
    // being drawn already. That is why m_dotsDrawn is set after the snapshot.
    m_picture = Image();
    m_dotsDrawn = Grid();
    update();
}

void stretch::setThemeColors(const ColorTheme &theme)
{
    // The colour goes first, because setPicture bakes a snapshot with the back colour of that
    // moment.
    setBackColor(theme.canvas);
    setPicture({});
}

void stretch::paintLayers(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, toQColor(BackColor()));
    painter.drawImage(0, 0, m_picture);
    if (!m_dotsDrawn)
        return;

    // Finds the last dot at or before the pixel, but none before the origin. With an origin of
    // 150, a pixel at 730 twips gives 150 + 5 * 100 = 650.
    const auto firstDot = [](int pixel, int origin) {
        return origin + std::max(0.0, std::floor((pixel * twipsPerPixel - origin) / dotSpacing)) * dotSpacing;
    };
    // QRect::right() is the last column inside the rectangle, so one more pixel reaches its far
    // edge.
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
    m_waiting = {};
    QPainter painter(this);
    paintLayers(painter, event->rect());
    paintElements(painter, event->region());
}

// Each element is cut to its area and only those in the region are painted.
void stretch::paintElements(QPainter &painter, const QRegion &region) const
{
    const QTransform twips = QTransform::fromScale(1 / twipsPerPixel, 1 / twipsPerPixel);
    for (const Element &element : m_project.design().elements()) {
        const QRect area = m_areas.value(idOf(element));
        if (!region.intersects(area))
            continue;
        // The recorded areas are pixels, so the clip is set without a transform, and the twip
        // scale follows for the element's painter. The reset also drops any shift or turn left by
        // the element before.
        painter.resetTransform();
        painter.setClipRect(area);
        painter.setTransform(twips);
        paintElement(painter, element);
    }
}

bool stretch::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    showToolTip(*static_cast<QHelpEvent *>(event));
    return true;
}

// A text or an image shows its spreadsheet field.
void stretch::showToolTip(const QHelpEvent &event)
{
    const std::optional<ElementId> id = pressTaker(event.pos());
    Element element = id ? *m_project.design().find(*id) : Element(); // the template has no field
    if (const QString field = *excelFieldOf(element); !field.isEmpty())
        QToolTip::showText(event.globalPos(), field, this, m_areas.value(*id));
    else
        QToolTip::hideText();
}

void stretch::mousePressEvent(QMouseEvent *event)
{
    const std::optional<ElementId> taker = pressTaker(event->position().toPoint());
    // A press on an image sets neither m_pressed nor m_pressedText, so its release is reported by
    // MouseUp alone.
    m_pressed = !taker;
    m_pressedText = taker && taker->kind == ElementKind::Text ? taker : std::nullopt;
    if (taker)
        emit elementMouseDown(*taker, event->button(), pointOf(event));
    else
        emit MouseDown(event->button(), pointOf(event));
}

void stretch::mouseMoveEvent(QMouseEvent *event)
{
    emit MouseMove(event->buttons(), pointOf(event));
}

void stretch::mouseReleaseEvent(QMouseEvent *event)
{
    // The pressed state is cleared before the signal goes out. A release outside the text's
    // rectangle is no click on it.
    const std::optional<ElementId> text = std::exchange(m_pressedText, std::nullopt);
    if (text && m_areas.value(*text).contains(event->position().toPoint()))
        emit textClick(*text);
    // The order is textClick, MouseUp, Click. The canvas's own Click depends only on where the
    // press began.
    emit MouseUp(event->button());
    if (std::exchange(m_pressed, false))
        emit Click();
}
