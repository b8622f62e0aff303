#pragma once

#include <QMap>
#include <QString>

class QDockWidget;
class QMainWindow;
class QWidget;

enum class PaneId { Tools = 1, Excel, Dimensions, Help, Properties };

// The docked panels of a main window. They can be moved and floated but not closed, as no command
// would bring them back.
class DockingPanes
{
public:
    explicit DockingPanes(QMainWindow *window);

    // `extent` is the pane's width at a side and its height at the top or the bottom, in pixels.
    void createPane(PaneId id, const QString &title, QWidget *content, Qt::DockWidgetArea area, int extent);

    // Makes the two panes tabs of one place.
    void attachPane(PaneId id, PaneId to);

    void showPane(PaneId id);
    QDockWidget *pane(PaneId id) const { return m_panes.value(id); }

private:
    QMainWindow *m_window;
    QMap<PaneId, QDockWidget *> m_panes;
};
