#pragma once

#include "canvas/Design.h"
#include "themes/ColorTheme.h"

#include <QWidget>

// The handles with which one element is moved and resized: eight around a box, one on each end of a
// line. It lies on the canvas's parent, so that the label's edge cuts no handle off, and takes the
// mouse only on the handles. All points are canvas twips.
class SelectionFrame : public QWidget, public Themed
{
    Q_OBJECT

public:
    SelectionFrame(Design &design, QWidget *canvas);

    void attach(ElementId id);
    void release();
    std::optional<ElementId> attached() const { return m_attached; }

    bool hitTest(ElementId id, QPointF point) const;

    // Bit n hides handle n, counted clockwise from the top left corner, or from a line's start.
    int handleMask() const { return m_handleMask; }
    void setHandleMask(int mask);

    Color handleColor() const { return m_handleColor; }
    void setHandleColor(Color color);
    void setThemeColors(const ColorTheme &theme) override { setHandleColor(theme.handles); }

    // Whether, and with which key, the attached element may be deleted while the canvas has the focus.
    QString deleteKey = "Del";
    bool deleteEnabled = true;

    // The press that selects an element also starts to move it.
    void beginMove(QPointF point) { beginDrag(point, {}); }
    void dragTo(QPointF point);
    void endDrag();

signals:
    // Once for each finished move or resize.
    void geometryChanged();
    void deleteRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Handle {
        QRect rect;      // in the parent's pixels
        Qt::Edges edges; // those it drags; for a line, left is its start and right its end
    };

    struct Drag {
        QPointF origin;
        Qt::Edges edges; // none for a move
        Element before;
        bool started = false;
    };

    const Element *element() const;
    QList<Handle> handles() const;
    Qt::Edges edgesAt(QPoint position) const;
    QPointF canvasPoint(const QMouseEvent *event) const;
    void beginDrag(QPointF point, Qt::Edges edges);
    void follow();

    Design &m_design;
    QWidget *m_canvas;
    std::optional<ElementId> m_attached;
    std::optional<Drag> m_drag;
    int m_handleMask = 0;
    Color m_handleColor = whiteColor;
};
