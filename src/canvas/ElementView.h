#pragma once

#include "canvas/Design.h"

#include <QWidget>

// Shows one element of the design on the canvas. It holds nothing but the element's identity.
// Texts and images take their own presses; the other kinds let them through to the canvas.
class ElementView : public QWidget
{
    Q_OBJECT

public:
    ElementView(const Design &design, ElementId id, QWidget *canvas);

    ElementId id() const { return m_id; }

    // Takes the element's place and repaints.
    void refresh();

signals:
    // The point is in canvas twips. Moves and releases go on to the canvas.
    void MouseDown(ElementId id, Qt::MouseButton button, QPointF point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const Design &m_design;
    ElementId m_id;
};
