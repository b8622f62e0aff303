#pragma once

#include "canvas/Design.h"

class Inspector;
class SelectionFrame;
class stretch;

// Turns the mouse on the canvas into a selection: marks the element, hands it the handles and has
// the inspector show it.
class Selection : public QObject
{
public:
    Selection(Design &design, stretch &canvas, SelectionFrame &frame, Inspector &inspector, QObject *parent);

private:
    void elementMouseDown(ElementId id, Qt::MouseButton button, QPointF point);
    void canvasMouseDown(Qt::MouseButton button, QPointF point);
    std::optional<ElementId> hitTest(QPointF point) const;
    bool isCoveredByBarcode(ElementId image, QPointF point) const;
    void addmarker(ElementId id, Qt::MouseButton button, QPointF point);
    void inspect(ElementId id);

    Design &m_design;
    SelectionFrame &m_frame;
    Inspector &m_inspector;
    bool m_pressSelected = false; // the click that ends such a press keeps the handles
};
