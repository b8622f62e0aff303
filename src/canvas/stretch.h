#pragma once

#include "project/Project.h"
#include "themes/ColorTheme.h"

#include <QHash>
#include <QImage>
#include <QWidget>

class QHelpEvent;

// The design canvas: a surface of the label's size and outline that shows the elements on it.
// It paints three layers: the back colour, the background picture and the dot grid, and over them
// the elements, each with its kind's painter, in the order in which they were made. Its size,
// place, colour, grid and corners are the project's: the setters write them there, and the canvas
// follows whatever changes them.
//
// Texts and images take their own presses, the one on top first, anywhere in their rectangle; a
// release on the text pressed is that text's Click. Presses elsewhere are the canvas's own.
class stretch : public QWidget, public Themed
{
    Q_OBJECT

public:
    static constexpr int roundedCorners = CanvasLook::roundedCorners;

    explicit stretch(Project &project, QWidget *parent = nullptr);

    // Twips. A change of size has updated the scale factors when the setter returns.
    double Left() const { return look().position.x(); }
    double Top() const { return look().position.y(); }
    double Width() const { return look().size.width(); }
    double Height() const { return look().size.height(); }
    void setWidth(double twips) { setSize({twips, Height()}); }
    void setHeight(double twips) { setSize({Width(), twips}); }

    // Centred in its host, but never over the strip that the host keeps at its top (pixels).
    void centreInHost();
    void setReservedTop(int pixels) { m_reservedTop = pixels; }

    // The size relative to the size at the first showing.
    double ScaleFactorWidth() const { return m_project.scaleFactorWidth(); }
    double ScaleFactorHeight() const { return m_project.scaleFactorHeight(); }

    // A baked picture hides the back colour: to recolour the canvas, also clear the picture.
    Color BackColor() const { return look().backColor; }
    void setBackColor(Color color) { m_project.setCanvasBackColor(color); }
    void setPicture(const QImage &picture);

    // A snapshot of the three layers, without the elements.
    QImage Image() const;

    bool Grid() const { return look().grid; }
    void setGrid(bool on) { m_project.setGrid(on); }

    // The width and height in pixels of the ellipse that rounds the corners.
    int radio() const { return look().radio; }
    void setRadio(int pixels) { m_project.setRadio(pixels); }

    // Cuts the outline, bakes the layers into the background picture and draws the grid afresh.
    void Radio1(int pixels);

    // The back colour, shown at once: the baked picture goes.
    void setThemeColors(const ColorTheme &theme) override;

signals:
    // Points are twips. MouseMove and MouseUp also follow a press on a text or an image.
    void MouseDown(Qt::MouseButton button, QPointF point);
    void MouseMove(Qt::MouseButtons buttons, QPointF point);
    void MouseUp(Qt::MouseButton button);
    void Click();

    void elementMouseDown(ElementId id, Qt::MouseButton button, QPointF point);
    void textClick(ElementId id);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const CanvasLook &look() const { return m_project.canvas(); }
    void setSize(QSizeF twips);
    void follow();
    void paintLayers(QPainter &painter, const QRect &area) const;
    void paintElements(QPainter &painter, const QRegion &region) const;
    void place(ElementId id);
    void repaintArea(const QRect &area);
    std::optional<ElementId> pressTaker(QPoint pixel) const;
    void showToolTip(const QHelpEvent &event);

    Project &m_project;
    CanvasLook m_shown; // the look as last followed
    QImage m_picture;
    bool m_dotsDrawn = false;
    QHash<ElementId, QRect> m_areas; // the pixels that each element may paint and is hit in
    QRect m_waiting;                 // what waits to be painted
    bool m_pressed = false;          // a press of the canvas's own
    std::optional<ElementId> m_pressedText;
    int m_reservedTop = 0;
};
