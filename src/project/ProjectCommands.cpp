#include "project/ProjectCommands.h"

#include "canvas/SelectionFrame.h"
#include "catalogue/CataloguePanel.h"
#include "data/DataPanel.h"
#include "platform/Dialogs.h"
#include "platform/DockingPanes.h"
#include "project/Project.h"
#include "sheet/SheetPanel.h"

#include <QFileInfo>

namespace {

constexpr const char *projectFilter = "barcode files (*.bar);;All Archives (*)";

} // namespace

ProjectCommands::ProjectCommands(Project &project, const Panels &panels, QObject *parent)
    : QObject(parent), m_project(project), m_panels(panels)
{
}

void ProjectCommands::menunew()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE creating a NEW project file [: [:"))
        return;
    createProject();
    m_panels.window.buton1();
}

void ProjectCommands::menuopen()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE OPENING a project file [: [:"))
        return;
    DataPanel &panel = m_panels.data;
    if (announceClosing())
        panel.setEnabledButtons(DataPanel::workbookButtons | DataPanel::SaveAs);
    openProject();
    m_panels.window.buton2();
    panel.setEnabledButtons(panel.enabledButtons() | DataPanel::workbookButtons | DataPanel::SaveAs);
}

void ProjectCommands::menusave()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVING a project file [: [:"))
        return;
    saveProject();
    m_panels.window.buton3();
    m_panels.panes.showPane(PaneId::Excel);
}

void ProjectCommands::menusaveas()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVCING AS... a project file [: [:"))
        return;
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons);
    if (saveProjectAs("barcode file (*.bar);;All files (*)"))
        m_panels.window.buton4();
}

void ProjectCommands::panelNew()
{
    if (!passesGuard(
            ":] :]   Click on the label list.The 01278 label BEFORE creating a NEW PROJECT file   [: [:"))
        return;
    m_panels.sheet.showCover();
    createProject();
}

void ProjectCommands::panelOpen()
{
    if (!passesGuard(
            ":] :]   Click on the label list.Click on the 01278 label BEFORE OPENING a project file   [: [:"))
        return;
    announceClosing();
    openProject();
}

void ProjectCommands::panelSaveAs()
{
    if (!passesGuard(
            ":] :] Click on the label list.Click on the 01278 label BEFORE SAVING AS... a project file [: [:"))
        return;
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons | DataPanel::New | DataPanel::Open |
                                    DataPanel::SaveAs);
    saveProjectAs("barcodes files (*.bar);;All files (*)");
}

// Projects hold the design at the scale of the default sheet, so that sheet must be in force.
bool ProjectCommands::passesGuard(const QString &refusal) const
{
    if (m_panels.catalogue.isDefaultSheetInForce())
        return true;
    Dialogs::instance().information(refusal);
    return false;
}

// Tells whether the notice was shown.
bool ProjectCommands::announceClosing() const
{
    if (m_project.design().state(ElementKind::Text).indices.isEmpty())
        return false;
    Dialogs::instance().message(Dialogs::Icon::None, Dialogs::programTitle,
                                "You are about to close the project, do you agree?" + m_project.state().name);
    return true;
}

void ProjectCommands::createProject()
{
    announceClosing();
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons);
    m_panels.handles.release();
    m_panels.window.enablepanels();

    const std::optional<QString> path =
        Dialogs::instance().saveFile({{}, m_project.state().mainFolder, projectFilter});
    if (!path)
        return;
    m_project.clearData();
    m_project.clearDesign();
    nameProject(*path);
    // TODO: create the project's empty files.
}

void ProjectCommands::openProject()
{
    m_panels.handles.release();
    if (!Dialogs::instance().openFile({{}, m_project.state().mainFolder, projectFilter}))
        return;
    // TODO: read the project; only then replace the design and the data, and enable the panels.
    Dialogs::instance().information("This version cannot read project files yet. Nothing was opened");
}

bool ProjectCommands::saveProjectAs(const QString &filter)
{
    const std::optional<QString> path =
        Dialogs::instance().saveFile({"Create project", m_project.state().mainFolder, filter});
    if (!path)
        return false;
    m_project.clearData();
    nameProject(*path);
    saveProject();
    return true;
}

void ProjectCommands::saveProject()
{
    // TODO: write the project's files and its workbook.
    Dialogs::instance().information("This version cannot write project files yet. Nothing was saved");
}

void ProjectCommands::nameProject(const QString &path)
{
    m_project.setFileName(QFileInfo(path).fileName());
}
