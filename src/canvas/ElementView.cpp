/*
 * Lays a widget over the pixels that one element touches and paints the element into it, looked up
 * anew in the design each time. Place and tooltip are set in refresh() alone, so it must run after
 * a change to the element.
 */
#include "canvas/ElementView.h"

#include "canvas/ElementPainter.h"
#include "common/Inset.h"
#include "common/Units.h"

#include <QMouseEvent>
#include <QPainter>

ElementView::ElementView(const Design &design, ElementId id, QWidget *canvas)
    : QWidget(canvas), m_design(design), m_id(id)
{
    setAttribute(Qt::WA_TransparentForMouseEvents,
                 id.kind != ElementKind::Text && id.kind != ElementKind::Image);
    refresh();
}

void ElementView::refresh()
{
    // A copy, because excelFieldOf() takes a changeable element. The element must still be in the
    // design.
    Element element = *m_design.find(m_id);

    // Every pixel that the element touches, and enough of them to click on an empty box.
    constexpr double half = twipsPerPixel / 2 - 0.01;
    const QRect pixels = twipsToPixels(inset(paintedBounds(element), -half));
    setGeometry({pixels.topLeft(), pixels.size().expandedTo({4, 4})});

    if (const QString *field = excelFieldOf(element))
        setToolTip(*field);
    update();
}

void ElementView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The shift is in pixels and so comes before the scaling; it puts the origin at the canvas's
    // corner.
    painter.translate(-pos());
    painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
    paintElement(painter, *m_design.find(m_id));
}

void ElementView::mousePressEvent(QMouseEvent *event)
{
    emit MouseDown(m_id, event->button(), QPointF(mapToParent(event->position().toPoint())) * twipsPerPixel);
}
