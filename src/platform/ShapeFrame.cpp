/*
 * Paints a rectangle or ellipse as large as the widget; the colour setters store their value and
 * request a repaint, and paintEvent draws from the stored fields.
 */
#include "platform/ShapeFrame.h"

#include <QPainter>

ShapeFrame::ShapeFrame(Shape shape, Qt::PenStyle borderStyle, int borderWidth, QWidget *parent)
    : QWidget(parent), m_shape(shape), m_borderStyle(borderStyle), m_borderWidth(borderWidth)
{
}

void ShapeFrame::setFillColor(Color color)
{
    m_fill = color;
    update();
}

void ShapeFrame::setBorderColor(Color color)
{
    m_border = color;
    update();
}

void ShapeFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape == Ellipse);
    painter.setPen(QPen(toQColor(m_border), m_borderWidth, m_borderStyle));
    painter.setBrush(toQColor(m_fill));
    // The border lies inside the frame.
    const qreal inset = m_borderWidth / 2.0;
    // A pen is centred on its path, so half its width would be cut off. With a border of 3, a
    // frame of 100 by 50 draws a box of 97 by 47.
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_shape == Ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);
}
