/*
 * Moves and resizes the attached element with the mouse and keeps the handles around it. A drag
 * runs through beginDrag(), dragTo() and endDrag(), whether it starts on a handle or through
 * beginMove(). Each step edits the design, whose elementChanged signal brings the handles along
 * through follow(). The list from handles() serves for the widget's geometry and mask, for
 * painting and for finding the edges under the mouse, so that these agree.
 */
#include "canvas/SelectionFrame.h"

#include "common/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int handleReach = 3; // pixels from a handle's centre to its edge
constexpr double hitTolerance = 3 * twipsPerPixel;
constexpr double dragThreshold = 3 * twipsPerPixel; // a shaky click moves nothing
constexpr double smallestSide = 2 * twipsPerPixel;

// Measures to the nearest point of the segment, not of the endless line, hence the clamp. From
// (240, 0) to the line (0, 0)-(240, 720), along is 57600 / 576000 = 0.1, the nearest point (24,
// 72) and the distance about 228. A line without length counts as its start point.
double distanceTo(const QLineF &line, QPointF point)
{
    const QPointF span = line.p2() - line.p1();
    const double squaredLength = QPointF::dotProduct(span, span);
    const double along = squaredLength > 0 ? QPointF::dotProduct(point - line.p1(), span) / squaredLength : 0;
    return QLineF(point, line.pointAt(std::clamp(along, 0.0, 1.0))).length();
}

// The edge opposite a dragged one stays put, and the dragged one stops smallestSide short of it,
// so a box cannot be turned inside out. A box that was already narrower is widened to that size.
QRectF resized(QRectF box, Qt::Edges edges, QPointF shift)
{
    if (edges & Qt::LeftEdge)
        box.setLeft(std::min(box.left() + shift.x(), box.right() - smallestSide));
    if (edges & Qt::RightEdge)
        box.setRight(std::max(box.right() + shift.x(), box.left() + smallestSide));
    if (edges & Qt::TopEdge)
        box.setTop(std::min(box.top() + shift.y(), box.bottom() - smallestSide));
    if (edges & Qt::BottomEdge)
        box.setBottom(std::max(box.bottom() + shift.y(), box.top() + smallestSide));
    return box;
}

Element dragged(Element element, Qt::Edges edges, QPointF shift)
{
    if (BoxElement *box = boxOf(element)) {
        box->setBox(edges ? resized(box->box(), edges, shift) : box->box().translated(shift));
    } else {
        auto &line = std::get<LineRecord>(element);
        // Each end moves unless the other one alone is being dragged; with no edges both move,
        // which shifts the whole line.
        line.setLine({line.line().p1() + (edges == Qt::RightEdge ? QPointF() : shift),
                      line.line().p2() + (edges == Qt::LeftEdge ? QPointF() : shift)});
    }
    return element;
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    if (!(edges & (Qt::TopEdge | Qt::BottomEdge)))
        return Qt::SizeHorCursor;
    if (!(edges & (Qt::LeftEdge | Qt::RightEdge)))
        return Qt::SizeVerCursor;
    // Left and top both set or both unset means the top left or bottom right corner, which share
    // one diagonal.
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                       : Qt::SizeBDiagCursor;
}

} // namespace

SelectionFrame::SelectionFrame(Design &design, QWidget *canvas)
    : QWidget(canvas->parentWidget()), m_design(design), m_canvas(canvas)
{
    // Without tracking, moves would arrive only while a button is down, and the cursor could not
    // change on hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // A click on a handle hands the focus to the canvas, where eventFilter() listens for the
    // delete key.
    setFocusProxy(canvas);
    hide();
    canvas->installEventFilter(this);
    connect(&design, &Design::elementChanged, this, [this](ElementId id) {
        if (id == m_attached)
            follow();
    });
    connect(&design, &Design::elementRemoved, this, [this](ElementId id) {
        if (id == m_attached)
            release();
    });
}

void SelectionFrame::attach(ElementId id)
{
    // An id that the design does not know attaches nothing, and follow() then hides the frame. A
    // drag still under way is dropped without geometryChanged.
    m_attached = m_design.find(id) ? std::optional(id) : std::nullopt;
    m_drag.reset();
    follow();
}

void SelectionFrame::release()
{
    m_attached.reset();
    m_drag.reset();
    hide();
}

bool SelectionFrame::hitTest(ElementId id, QPointF point) const
{
    const Element *target = m_design.find(id);
    if (!target)
        return false;
    if (const auto *line = std::get_if<LineRecord>(target))
        return distanceTo(line->line(), point) <= hitTolerance + line->borderWidth * twipsPerPixel / 2;

    // A box too thin to aim at is widened like a line.
    const QRectF box = boundsOf(*target);
    const QPointF offset = point - box.center();
    return std::abs(offset.x()) <= std::max(box.width() / 2, hitTolerance) &&
           std::abs(offset.y()) <= std::max(box.height() / 2, hitTolerance);
}

void SelectionFrame::setHandleMask(int mask)
{
    m_handleMask = mask;
    follow();
}

void SelectionFrame::setHandleColor(Color color)
{
    m_handleColor = color;
    update();
}

const Element *SelectionFrame::element() const
{
    return m_attached ? m_design.find(*m_attached) : nullptr;
}

QList<SelectionFrame::Handle> SelectionFrame::handles() const
{
    QList<Handle> offered;
    int number = 0;
    const auto offer = [&](QPoint centre, Qt::Edges edges) {
        const QPoint reach(handleReach, handleReach);
        // The number goes up for hidden handles too, so a bit keeps its place on the ring: mask 5,
        // bits 0 and 2, hides the two top corners.
        if (!(m_handleMask & (1 << number++)))
            offered.append({QRect(centre - reach, centre + reach).translated(m_canvas->pos()), edges});
    };

    if (const auto *line = std::get_if<LineRecord>(element())) {
        offer(twipsToPixels(line->line().p1()), Qt::LeftEdge);
        offer(twipsToPixels(line->line().p2()), Qt::RightEdge);
    } else if (element()) {
        // Just outside the box, where they leave even a small element free to be dragged.
        constexpr int out = handleReach + 1;
        // With a reach of 3 and the centres 4 pixels out, a handle ends on the pixel next to the
        // box and covers none of it.
        const QRect ring = twipsToPixels(boundsOf(*element())).adjusted(-out, -out, out, out);
        offer(ring.topLeft(), Qt::TopEdge | Qt::LeftEdge);
        offer({ring.center().x(), ring.top()}, Qt::TopEdge);
        offer(ring.topRight(), Qt::TopEdge | Qt::RightEdge);
        offer({ring.right(), ring.center().y()}, Qt::RightEdge);
        offer(ring.bottomRight(), Qt::BottomEdge | Qt::RightEdge);
        offer({ring.center().x(), ring.bottom()}, Qt::BottomEdge);
        offer(ring.bottomLeft(), Qt::BottomEdge | Qt::LeftEdge);
        offer({ring.left(), ring.center().y()}, Qt::LeftEdge);
    }
    return offered;
}

void SelectionFrame::follow()
{
    QRegion region;
    for (const Handle &handle : handles())
        region += handle.rect;
    // The geometry comes first because the mask is relative to the new pos(). The mask leaves the
    // gaps between handles to the widgets below.
    setGeometry(region.boundingRect());
    setMask(region.translated(-pos()));
    setVisible(!region.isEmpty());
    update();
}

void SelectionFrame::beginDrag(QPointF point, Qt::Edges edges)
{
    // The element is kept as it stood at the press; each step starts from this copy, so nothing
    // adds up from one mouse move to the next.
    if (element())
        m_drag = Drag{point, edges, *element()};
}

void SelectionFrame::dragTo(QPointF point)
{
    if (!m_drag)
        return;
    // Once started, a drag stays so, even when the pointer comes back to its origin; the element
    // can thus be put back exactly. The distance is the sum of both axes: 2 pixels across and 1
    // down are enough.
    m_drag->started |= (point - m_drag->origin).manhattanLength() >= dragThreshold;
    if (!m_drag->started)
        return;

    // The point by which an element is moved stays on the label: beyond it the element would be
    // invisible and out of reach.
    if (!m_drag->edges) {
        // The lower bound is applied last, so a canvas without width gives 0 and not a negative
        // place.
        point.setX(std::max(0.0, std::min(point.x(), (m_canvas->width() - 1) * twipsPerPixel)));
        point.setY(std::max(0.0, std::min(point.y(), (m_canvas->height() - 1) * twipsPerPixel)));
    }
    // A drag implies an attached element, since attach() and release() both clear m_drag.
    m_design.edit(*m_attached, [&](Element &element) {
        element = dragged(m_drag->before, m_drag->edges, point - m_drag->origin);
    });
}

void SelectionFrame::endDrag()
{
    // Cleared before the signal, so that a slot finds no drag under way. A press that never passed
    // the threshold reports nothing.
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (drag && drag->started)
        emit geometryChanged();
}

bool SelectionFrame::eventFilter(QObject *, QEvent *event)
{
    // The handles lie on the canvas's parent and would stay behind when the canvas moves.
    if (event->type() == QEvent::Move)
        follow();
    // Only the key itself is compared, so modifiers held down with it make no difference. The
    // canvas does not get to see a press that is taken here.
    if (event->type() == QEvent::KeyPress && m_attached && deleteEnabled &&
        QKeySequence(static_cast<QKeyEvent *>(event)->key()) == QKeySequence::fromString(deleteKey)) {
        emit deleteRequested();
        return true;
    }
    return false;
}

void SelectionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(m_handleColor));
    // The outline reaches one pixel beyond the rectangle's size to the right and below, where the
    // mask would cut it off.
    for (const Handle &handle : handles())
        painter.drawRect(handle.rect.translated(-pos()).adjusted(0, 0, -1, -1));
}

Qt::Edges SelectionFrame::edgesAt(QPoint position) const
{
    Qt::Edges edges;
    for (const Handle &handle : handles()) {
        // On a small element handles overlap; the last match wins, which is also the one painted
        // on top.
        if (handle.rect.contains(mapToParent(position)))
            edges = handle.edges;
    }
    return edges;
}

QPointF SelectionFrame::canvasPoint(const QMouseEvent *event) const
{
    // Taken by way of the parent, because the frame itself moves during a drag and its own
    // coordinates shift with it.
    return QPointF(mapToParent(event->position().toPoint()) - m_canvas->pos()) * twipsPerPixel;
}

void SelectionFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        beginDrag(canvasPoint(event), edgesAt(event->position().toPoint()));
}

void SelectionFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        dragTo(canvasPoint(event));
    else if (m_attached && m_attached->kind == ElementKind::Line)
        setCursor(Qt::CrossCursor);
    else
        setCursor(cursorFor(edgesAt(event->position().toPoint())));
}

void SelectionFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
}
