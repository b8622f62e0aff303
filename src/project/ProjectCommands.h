#pragma once

#include <QObject>

class CataloguePanel;
class DataPanel;
class DockingPanes;
class Project;
class SelectionFrame;
class SheetPanel;

// What the project commands need of the main window: the availability of the commands after each
// of them, and the panels that a project unlocks.
class CommandAvailability
{
public:
    // After New, Open, Save and Save As.
    virtual void buton1() = 0;
    virtual void buton2() = 0;
    virtual void buton3() = 0;
    virtual void buton4() = 0;

    virtual void enablepanels() = 0;

protected:
    ~CommandAvailability() = default;
};

// New, Open, Save and Save As, from the ribbon and from the data panel. Nothing is discarded before
// the user has confirmed the file dialog.
class ProjectCommands : public QObject
{
public:
    // What the commands act on besides the project.
    struct Panels {
        CommandAvailability &window;
        SheetPanel &sheet;
        DataPanel &data;
        const CataloguePanel &catalogue;
        SelectionFrame &handles;
        DockingPanes &panes;
    };

    ProjectCommands(Project &project, const Panels &panels, QObject *parent = nullptr);

    // The ribbon's entries, which also set the availability of the commands.
    void menunew();
    void menuopen();
    void menusave();
    void menusaveas();

    // The data panel's buttons.
    void panelNew();
    void panelOpen();
    void panelSaveAs();

private:
    bool passesGuard(const QString &refusal) const;
    bool announceClosing() const;
    void createProject();
    void openProject();
    bool saveProjectAs(const QString &filter);
    void saveProject();
    void nameProject(const QString &path);

    Project &m_project;
    Panels m_panels;
};
