/*
 * While it runs, a 50 ms timer reads the pointer, and a changed position makes Refresh grab the
 * matching piece of screen into m_view. paintEvent then stretches that pixmap over the contents,
 * which is what enlarges it.
 */
#include "platform/Ampliador.h"

#include "common/Rounding.h"
#include "platform/Dialogs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

Ampliador::Ampliador(QWidget *parent) : QFrame(parent)
{
    connect(&timer1, &QTimer::timeout, this, &Ampliador::tick);
}

void Ampliador::setZoomValue(double zoom)
{
    // Zero or less becomes 1, since sourceRect divides by the zoom.
    m_zoom = zoom > 0 ? zoom : 1;
    if (zoom <= 0) {
        Dialogs::instance().message(Dialogs::Icon::Error, " Error ",
                                    "El factor de Zoom no puede ser menor o iguala 0. Se dejará en 1");
    }
}

void Ampliador::ZoomIn()
{
    m_zoom += m_zoom >= 1 ? 1 : 0.5;
    Refresh();
}

void Ampliador::ZoomOut()
{
    // Steps run 3, 2, 1, 0.5 and stop there, so the zoom stays above zero.
    if (m_zoom > 0.5)
        m_zoom -= m_zoom > 1 ? 1 : 0.5;
    Refresh();
}

QRect Ampliador::sourceRect(QPoint pointer, QSize surface, double zoom, QSize screen)
{
    // A 200 x 100 surface at zoom 2 needs 100 x 50 pixels; with the pointer at x = 30, left would
    // be -20 and becomes 0.
    const QSizeF exact = QSizeF(surface) / zoom;
    const QSize size(roundHalfEven(exact.width()), roundHalfEven(exact.height()));
    const int left = std::max(0, roundHalfEven(pointer.x() - exact.width() / 2));
    const int top = std::max(0, roundHalfEven(pointer.y() - exact.height() / 2));
    return {
        QPoint(std::min(left, screen.width() - size.width()), std::min(top, screen.height() - size.height())),
        size};
}

void Ampliador::Refresh()
{
    QScreen *under = QGuiApplication::screenAt(m_pointer);
    if (!under || visibleRegion().isEmpty())
        return;
    // The pointer is in desktop coordinates: 2000 on a screen starting at 1920 becomes 80.
    const QRect source =
        sourceRect(m_pointer - under->geometry().topLeft(), contentsRect().size(), m_zoom, under->size());
    m_view = under->grabWindow(0, source.x(), source.y(), source.width(), source.height());
    update();
}

void Ampliador::tick()
{
    const QPoint pointer = QCursor::pos();
    emit CursorValue(pointer);
    if (std::exchange(m_pointer, pointer) != pointer)
        Refresh();
}

void Ampliador::showEvent(QShowEvent *)
{
    timer1.start(50);
}

void Ampliador::paintEvent(QPaintEvent *event)
{
    // The temporary painter ends with this statement, before QFrame opens its own.
    QPainter(this).drawPixmap(contentsRect(), m_view);
    QFrame::paintEvent(event);
}
