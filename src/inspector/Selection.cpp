/*
 * Sends each canvas press to one of two handlers: elementMouseDown when the canvas names the
 * element, canvasMouseDown when a hit test must find it. Both use addmarker to attach the frame
 * and inspect to mark the element and fill the inspector. Later moves drag the frame, and a click
 * after a press that hit nothing releases it.
 */
#include "inspector/Selection.h"

#include "canvas/SelectionFrame.h"
#include "canvas/stretch.h"
#include "inspector/Inspector.h"

Selection::Selection(Design &design, stretch &canvas, SelectionFrame &frame, Inspector &inspector,
                     QObject *parent)
    : QObject(parent), m_design(design), m_frame(frame), m_inspector(inspector)
{
    connect(&canvas, &stretch::elementMouseDown, this, &Selection::elementMouseDown);
    connect(&canvas, &stretch::textClick, &design, &Design::markSelected);
    connect(&canvas, &stretch::MouseDown, this, &Selection::canvasMouseDown);
    connect(&canvas, &stretch::MouseMove, this, [this](Qt::MouseButtons buttons, QPointF point) {
        if (buttons & Qt::LeftButton)
            m_frame.dragTo(point);
    });
    connect(&canvas, &stretch::MouseUp, &frame, &SelectionFrame::endDrag);
    connect(&canvas, &stretch::Click, this, [this] {
        if (!m_pressSelected)
            m_frame.release();
    });
}

void Selection::elementMouseDown(ElementId id, Qt::MouseButton button, QPointF point)
{
    // Treated as a canvas press, the point goes through hitTest, which tries barcodes first and so
    // picks one instead of the picture.
    if (id.kind == ElementKind::Image && isCoveredByBarcode(id, point)) {
        canvasMouseDown(button, point);
        return;
    }
    if (button == Qt::LeftButton) {
        m_frame.deleteKey = "Del";
        m_frame.deleteEnabled = true;
        addmarker(id, button, point);
    }
    // Another button on an image fills the inspector but leaves the handles where they were.
    if (button == Qt::LeftButton || id.kind == ElementKind::Image)
        inspect(id);
}

void Selection::canvasMouseDown(Qt::MouseButton button, QPointF point)
{
    const std::optional<ElementId> hit = hitTest(point);
    m_pressSelected = hit.has_value();
    if (!hit)
        return;
    // get_if gives null for a record of another kind, so the tag is read from lines alone.
    if (const auto *line = std::get_if<LineRecord>(m_design.find(*hit)); line && line->tag == "normal")
        m_frame.setHandleMask(0);
    addmarker(*hit, button, point);
    inspect(*hit);
}

// A barcode wins over a shape and a shape over a line; within a kind, the element created first.
std::optional<ElementId> Selection::hitTest(QPointF point) const
{
    for (ElementKind kind : {ElementKind::Barcode, ElementKind::Shape, ElementKind::Line}) {
        for (int index : std::as_const(m_design).state(kind).indices) {
            if (m_frame.hitTest({kind, index}, point))
                return ElementId{kind, index};
        }
    }
    return std::nullopt;
}

// A barcode placed on a background picture must stay within reach.
bool Selection::isCoveredByBarcode(ElementId image, QPointF point) const
{
    const std::vector<Element> &elements = m_design.elements();
    // The search starts at the image, so only barcodes later in the list count. With barcode,
    // image in that order the result is false, as it is for an image not in the list.
    return std::any_of(std::ranges::find(elements, image, idOf), elements.end(), [&](const Element &above) {
        return idOf(above).kind == ElementKind::Barcode && m_frame.hitTest(idOf(above), point);
    });
}

void Selection::addmarker(ElementId id, Qt::MouseButton button, QPointF point)
{
    m_frame.attach(id);
    if (button == Qt::LeftButton)
        m_frame.beginMove(point);
}

void Selection::inspect(ElementId id)
{
    // Indexed by the value of ElementKind, so the entries must keep that enum's order.
    static constexpr std::array firstFills{&Inspector::proptext, &Inspector::propbar, &Inspector::propimage,
                                           &Inspector::propshape, &Inspector::propline};
    // Must come first, since the fills below work on the selected element.
    m_design.markSelected(id);
    std::invoke(firstFills[static_cast<size_t>(id.kind)], m_inspector);
}
