#pragma once

#include <QFrame>
#include <QPixmap>
#include <QTimer>

// A magnifier: shows the screen around the mouse pointer, enlarged. Where the platform does not let
// a program read the screen it stays empty.
class Ampliador : public QFrame
{
    Q_OBJECT

public:
    explicit Ampliador(QWidget *parent = nullptr);

    double ZoomValue() const { return m_zoom; }
    void setZoomValue(double zoom);
    void ZoomIn();
    void ZoomOut();

    // Redraws at the last pointer position.
    void Refresh();

    // The part of a screen that fills a surface: around the pointer, but never beyond the screen.
    static QRect sourceRect(QPoint pointer, QSize surface, double zoom, QSize screen);

signals:
    void CursorValue(QPoint pointer);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QTimer timer1;
    double m_zoom = 1;
    QPoint m_pointer;
    QPixmap m_view;
};
