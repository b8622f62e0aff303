#include "project/ProjectCommands.h"

#include "app/Form1.h"
#include "app/WorkingFolders.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/Form6.h"
#include "data/Form4.h"
#include "platform/Dialogs.h"
#include "project/Project.h"
#include "platform/SelectionFrame.h"
#include "sheet/Form2.h"

#include <QFileInfo>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr const char *projectFilter = "barcode files (*.bar);;All Archives (*)";

} // namespace

ProjectCommands::ProjectCommands(Form1 &window) : QObject(&window), m_window(window)
{
    connect(window.form4->PushButton2, &QToolButton::clicked, this, &ProjectCommands::panelNew);
    connect(window.form4->PushButton3, &QToolButton::clicked, this, &ProjectCommands::panelOpen);
    connect(window.form4->PushButton6, &QToolButton::clicked, this, &ProjectCommands::panelSaveAs);
}

void ProjectCommands::setWorkingRoot(const QString &root)
{
    m_state.root = root;
    m_state.mainFolder = projectFolder(root);
}

void ProjectCommands::menunew()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE creating a NEW project file [: [:"))
        return;
    createProject();
    m_window.buton1();
}

void ProjectCommands::menuopen()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE OPENING a project file [: [:"))
        return;
    Form4 &panel = *m_window.form4;
    if (announceClosing())
        panel.setEnabledButtons(Form4::workbookButtons | Form4::SaveAs);
    openProject();
    m_window.buton2();
    panel.setEnabledButtons(panel.enabledButtons() | Form4::workbookButtons | Form4::SaveAs);
}

void ProjectCommands::menusave()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVING a project file [: [:"))
        return;
    saveProject();
    m_window.buton3();
    m_window.DockingPaneManager.showPane(PaneId::Excel);
}

void ProjectCommands::menusaveas()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVCING AS... a project file [: [:"))
        return;
    m_window.form4->setEnabledButtons(Form4::workbookButtons);
    if (saveProjectAs("barcode file (*.bar);;All files (*)"))
        m_window.buton4();
}

void ProjectCommands::panelNew()
{
    if (!passesGuard(
            ":] :]   Click on the label list.The 01278 label BEFORE creating a NEW PROJECT file   [: [:"))
        return;
    m_window.form2->showCover();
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
    m_window.form4->setEnabledButtons(Form4::workbookButtons | Form4::New | Form4::Open | Form4::SaveAs);
    saveProjectAs("barcodes files (*.bar);;All files (*)");
}

// Projects hold the design at the scale of the default sheet, so that sheet must be in force.
bool ProjectCommands::passesGuard(const QString &refusal) const
{
    if (m_window.form6->List1->listState() == CatalogueListState::Full)
        return true;
    Dialogs::instance().information(refusal);
    return false;
}

// Tells whether the notice was shown.
bool ProjectCommands::announceClosing() const
{
    if (m_window.m_project.design().state(ElementKind::Text).indices.isEmpty())
        return false;
    Dialogs::instance().message(Dialogs::Icon::None, Dialogs::programTitle,
                                "You are about to close the project, do you agree?" + m_state.name);
    return true;
}

void ProjectCommands::createProject()
{
    announceClosing();
    m_window.form4->setEnabledButtons(Form4::workbookButtons);
    m_window.sizer1->release();
    m_window.enablepanels();

    const std::optional<QString> path = Dialogs::instance().saveFile({{}, m_state.mainFolder, projectFilter});
    if (!path)
        return;
    m_window.form4->clearData();
    m_window.m_project.design().clear();
    nameProject(*path);
    // TODO: create the project's empty files.
}

void ProjectCommands::openProject()
{
    m_window.sizer1->release();
    if (!Dialogs::instance().openFile({{}, m_state.mainFolder, projectFilter}))
        return;
    // TODO: read the project; only then replace the design and the data, and enable the panels.
    Dialogs::instance().information("This version cannot read project files yet. Nothing was opened");
}

bool ProjectCommands::saveProjectAs(const QString &filter)
{
    const std::optional<QString> path =
        Dialogs::instance().saveFile({"Create project", m_state.mainFolder, filter});
    if (!path)
        return false;
    m_window.form4->clearData();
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
    m_state.fileName = QFileInfo(path).fileName();
    m_state.name = m_state.fileName.section(".bar", 0, 0);
    m_window.TabStrip1->setTabText(0, QString(m_state.name).replace("&", "&&"));
}
