#pragma once

#include <QObject>

class CataloguePanel;
class DataPanel;
class DockingPanes;
class Project;
class SelectionFrame;
class SheetPanel;
struct PickedProject;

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
// the user has confirmed the file dialog, and nothing is replaced unless the user has agreed.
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
    enum class Entry { Ribbon, Panel };
    enum class Outcome { Done, Cancelled, Failed };

    bool passesGuard(const QString &refusal) const;
    bool announceClosing() const;
    Outcome createProject();
    void openProject();
    bool saveProjectAs(Entry entry);
    bool saveProject();
    void checkRootFolder(Entry entry) const;

    std::optional<QString> pickFile(bool saving, const QString &filter);
    std::optional<PickedProject> pickProject(const QString &path) const;
    bool replaceWorkbook(const QString &fileName) const;
    void showSaved(bool workbookKept) const;

    Project &m_project;
    Panels m_panels;
    // The one file dialog keeps the title and the name it was last given.
    QString m_dialogTitle;
    QString m_lastPath;
};
