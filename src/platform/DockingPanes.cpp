#include "platform/DockingPanes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScrollArea>

namespace {

// Lets a pane become smaller than its content on a small screen, and gives it its first size.
class PaneViewport : public QScrollArea
{
public:
    PaneViewport(QWidget *content, int extent) : m_extent(extent)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(content);
    }

    QSize sizeHint() const override { return {m_extent, m_extent}; }

private:
    int m_extent;
};

} // namespace

DockingPanes::DockingPanes(QMainWindow *window) : m_window(window)
{
    // The side panes are tall lists: they take the window's whole height.
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

void DockingPanes::createPane(PaneId id, const QString &title, QWidget *content, Qt::DockWidgetArea area,
                              int extent)
{
    auto *dock = new QDockWidget(title, m_window);
    dock->setObjectName(title);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock->setWidget(new PaneViewport(content, extent));
    m_window->addDockWidget(area, dock);
    m_panes[id] = dock;
}

void DockingPanes::attachPane(PaneId id, PaneId to)
{
    m_window->tabifyDockWidget(pane(to), pane(id));
}

void DockingPanes::showPane(PaneId id)
{
    pane(id)->show();
    pane(id)->raise();
}
