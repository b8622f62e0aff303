#pragma once

#include "canvas/Design.h"

#include <QImage>
#include <QWidget>

class ElementView;

// The design canvas: a surface of the label's size and outline with the elements as its children.
// It paints three layers: the back colour, the background picture and the dot grid.
class stretch : public QWidget
{
    Q_OBJECT

public:
    static constexpr int roundedCorners = 20;

    explicit stretch(Design &design, QWidget *parent = nullptr);

    // Twips. A change of size has updated the scale factors when the setter returns.
    double Left() const { return m_position.x(); }
    double Top() const { return m_position.y(); }
    double Width() const { return m_size.width(); }
    double Height() const { return m_size.height(); }
    void setWidth(double twips) { setSize({twips, Height()}); }
    void setHeight(double twips) { setSize({Width(), twips}); }
    void centreInHost();

    // The size relative to the size at the first showing.
    double ScaleFactorWidth() const { return m_scaleFactorWidth; }
    double ScaleFactorHeight() const { return m_scaleFactorHeight; }
    void SetScaleFactors(double widthFactor, double heightFactor);

    // A baked picture hides the back colour: to recolour the canvas, also clear the picture.
    Color BackColor() const { return m_backColor; }
    void setBackColor(Color color);
    void setPicture(const QImage &picture);

    // A snapshot of the three layers, without the elements.
    QImage Image() const;

    bool Grid() const { return m_grid; }
    void setGrid(bool on);

    // The width and height in pixels of the ellipse that rounds the corners.
    int radio() const { return m_radio; }
    void setRadio(int pixels);

    // Cuts the outline, bakes the layers into the background picture and draws the grid afresh.
    void Radio1(int pixels);

signals:
    // Points are twips. MouseMove and MouseUp also follow a press on a text or an image.
    void MouseDown(Qt::MouseButton button, QPointF point);
    void MouseMove(Qt::MouseButtons buttons, QPointF point);
    void MouseUp(Qt::MouseButton button);
    void Click();

    void elementMouseDown(ElementId id, Qt::MouseButton button, QPointF point);
    void textClick(ElementId id);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setSize(QSizeF twips);
    void RescaleChildren();
    void paintLayers(QPainter &painter, const QRect &area) const;
    void addView(ElementId id);
    ElementView *viewOf(ElementId id) const;

    Design &m_design;
    QPointF m_position;
    QSizeF m_size{0, 0};
    std::optional<QSizeF> m_shownSize;
    double m_scaleFactorWidth = 1.178; // until the first resize after showing
    double m_scaleFactorHeight = 1.114;
    Color m_backColor = 0x0080FF;
    QImage m_picture;
    bool m_grid = false;
    bool m_dotsDrawn = false;
    int m_radio = roundedCorners;
    bool m_pressed = false;
};
