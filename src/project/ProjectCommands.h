#pragma once

#include "project/ProjectState.h"

#include <QObject>

class Form1;

// New, Open, Save and Save As, from the ribbon and from the data panel. Nothing is discarded before
// the user has confirmed the file dialog.
class ProjectCommands : public QObject
{
public:
    explicit ProjectCommands(Form1 &window);

    void setWorkingRoot(const QString &root);
    const ProjectState &state() const { return m_state; }

    // The ribbon's entries, which also set the availability of the commands.
    void menunew();
    void menuopen();
    void menusave();
    void menusaveas();

private:
    void panelNew();
    void panelOpen();
    void panelSaveAs();

    bool passesGuard(const QString &refusal) const;
    bool announceClosing() const;
    void createProject();
    void openProject();
    bool saveProjectAs(const QString &filter);
    void saveProject();
    void nameProject(const QString &path);

    Form1 &m_window;
    ProjectState m_state;
};
