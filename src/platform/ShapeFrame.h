#pragma once

#include "common/Color.h"

#include <QWidget>

// An opaque rectangle or ellipse with a border, on which other controls may lie.
class ShapeFrame : public QWidget
{
public:
    enum Shape { Rectangle, Ellipse };

    ShapeFrame(Shape shape, Qt::PenStyle borderStyle, int borderWidth = 1, QWidget *parent = nullptr);

    Color fillColor() const { return m_fill; }
    void setFillColor(Color color);
    Color borderColor() const { return m_border; }
    void setBorderColor(Color color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
    Qt::PenStyle m_borderStyle;
    int m_borderWidth;
    Color m_fill = whiteColor;
    Color m_border = blackColor;
};
