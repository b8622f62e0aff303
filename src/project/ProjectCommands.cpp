/*
 * Runs New, Open, Save and Save As: it asks the user what is needed and leaves the file work to
 * the free functions newProject, openProject, saveProject and saveProjectAs. An entry point passes
 * the guard before anything else, then adjusts the buttons and panels around a shared member.
 * Those members pick and check the file where one is needed, ask before replacing, and show
 * failures. The ribbon entries differ from the panel's in their wording and in calling buton1 to
 * buton4 afterwards. The file dialog's title and last path carry over from one command to the
 * next.
 */
#include "project/ProjectCommands.h"

#include "canvas/SelectionFrame.h"
#include "catalogue/CataloguePanel.h"
#include "data/DataPanel.h"
#include "data/ProjectWorkbook.h"
#include "data/WorkbookWriter.h"
#include "platform/Dialogs.h"
#include "platform/DockingPanes.h"
#include "project/Project.h"
#include "project/ProjectActions.h"
#include "project/WorkingFolders.h"
#include "sheet/SheetPanel.h"

#include <QDir>

namespace {

void showFailure(const QString &text)
{
    Dialogs::instance().message(Dialogs::Icon::Error, Dialogs::programTitle, text);
}

} // namespace

// The struct of references is copied, not the panels, so the project and every panel must outlive
// this object.
ProjectCommands::ProjectCommands(Project &project, const Panels &panels, QObject *parent)
    : QObject(parent), m_project(project), m_panels(panels)
{
}

void ProjectCommands::menunew()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE creating a NEW project file [: [:"))
        return;
    // A cancelled New counts here as well, since createProject has by then changed the buttons and
    // enabled the panels.
    if (createProject() != Outcome::Failed)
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
    // openProject sets the buttons only when it succeeds, and gives no result, so this adds to
    // whatever is enabled by now instead of replacing it. After a success New and Open stay
    // enabled; after a cancel the earlier buttons do.
    panel.setEnabledButtons(panel.enabledButtons() | DataPanel::workbookButtons | DataPanel::SaveAs);
}

void ProjectCommands::menusave()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVING a project file [: [:"))
        return;
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons | DataPanel::SaveAs);
    // A design that was never named has no files to save into yet.
    if (m_project.state().fileName.isEmpty())
        return menusaveas();
    if (!saveProject())
        return;
    m_panels.window.buton3();
    m_panels.panes.showPane(PaneId::Excel);
}

void ProjectCommands::menusaveas()
{
    if (!passesGuard(":] :] Click on the label list.The 01278 BEFORE SAVCING AS... a project file [: [:"))
        return;
    // When no path was picked before, the dialog starts in the project folder below the root, so
    // the root is made first.
    checkRootFolder(Entry::Ribbon);
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons);
    if (saveProjectAs(Entry::Ribbon))
        m_panels.window.buton4();
}

void ProjectCommands::panelNew()
{
    if (!passesGuard(
            ":] :]   Click on the label list.The 01278 label BEFORE creating a NEW PROJECT file   [: [:"))
        return;
    // Read before showCover, so that a failure lifts only a cover that this call put up; a sheet
    // covered before the call stays covered.
    const bool covered = m_panels.sheet.isCovered();
    m_panels.sheet.showCover();
    if (createProject() == Outcome::Failed && !covered)
        m_panels.sheet.uncover();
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
    checkRootFolder(Entry::Panel);
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons | DataPanel::New | DataPanel::Open |
                                    DataPanel::SaveAs);
    saveProjectAs(Entry::Panel);
}

// Projects hold the design at the scale of the default sheet, so that sheet must be in force.
bool ProjectCommands::passesGuard(const QString &refusal) const
{
    // The check comes before any change to buttons, panels or files, so a refused command does
    // nothing but show the notice.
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

// New empties the files it names, so it asks even about the open project's own. A New that made no
// project for a failure gives the data panel's buttons back as they were; the caller keeps the
// rest of the availability.
ProjectCommands::Outcome ProjectCommands::createProject()
{
    announceClosing();
    const int buttons = m_panels.data.enabledButtons();
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons);
    m_panels.handles.release();
    m_panels.window.enablepanels();

    const QString folder = projectFolder(m_project.state().root);
    // mkpath also gives true for a folder that is already there, so the isDir test keeps the
    // notice for one made just now.
    if (!QFileInfo(folder).isDir() && QDir().mkpath(folder)) {
        Dialogs::instance().message(Dialogs::Icon::None, Dialogs::programTitle,
                                    "The project folder has been created inside the QuorvadineEx folder");
    }
    const std::optional<QString> path = pickFile(true, "barcode files (*.bar);;All Archives (*)");
    // Two ways to stop meet here: no path from the dialog, or a path that pickProject refused and
    // has already told the user about. Both count as cancelled, not failed, so fail does not run.
    const std::optional<PickedProject> picked = path ? pickProject(*path) : std::nullopt;
    if (!picked)
        return Outcome::Cancelled;
    const auto fail = [&](const QString &failure) {
        showFailure(failure);
        m_panels.data.setEnabledButtons(buttons);
        return Outcome::Failed;
    };
    const QString &root = m_project.state().root;
    // The place is checked before the question, so that the user is not asked to replace files
    // that New would then refuse.
    if (const std::optional<QString> misplaced = misplacedMainFile(root, *picked))
        return fail("The project was not created: " + *misplaced);
    if (projectFilesExist(root, *picked) && !Dialogs::instance().question(otherProjectQuestion(*picked)))
        return Outcome::Cancelled;
    if (const std::optional<QString> failure = newProject(m_project, *picked))
        return fail(*failure);
    return Outcome::Done;
}

void ProjectCommands::openProject()
{
    m_panels.handles.release();
    const std::optional<QString> path = pickFile(false, "project files (*.bar);;All Archives (*)");
    if (!path)
        return;
    // The leading colons reach the free function; inside the class the plain name would find this
    // member.
    const Opened opened = ::openProject(m_project, *path);
    if (opened.failure)
        return showFailure(*opened.failure);
    m_panels.data.setEnabledButtons(DataPanel::workbookButtons | DataPanel::New | DataPanel::Open |
                                    DataPanel::SaveAs);
    m_panels.window.enablepanels();
    if (opened.picturesNotice)
        Dialogs::instance().information(*opened.picturesNotice);
}

// Gives whether the project was saved.
bool ProjectCommands::saveProjectAs(Entry entry)
{
    m_dialogTitle = "Create project";
    const std::optional<QString> path =
        pickFile(true, entry == Entry::Ribbon ? "barcode file (*.bar);;All files (*)"
                                              : "barcodes files (*.bar);;All files (*)");
    const std::optional<PickedProject> picked = path ? pickProject(*path) : std::nullopt;
    if (!picked)
        return false;
    if (const std::optional<QString> misplaced = misplacedMainFile(m_project.state().root, *picked)) {
        showFailure("The project was not saved: " + *misplaced);
        return false;
    }
    if (overwritesOtherProject(m_project, *picked) &&
        !Dialogs::instance().question(otherProjectQuestion(*picked)))
        return false;
    // A no here does not stop the save: false only tells the free function to leave the workbook
    // out, and showSaved then says that it was kept. The question comes last, once the project's
    // own files are agreed on.
    const bool workbook = replaceWorkbook(picked->fileName);
    if (const std::optional<QString> failure =
            ::saveProjectAs(m_project, *picked, workbook, writeWorkbookFile)) {
        showFailure(*failure);
        return false;
    }
    showSaved(!workbook);
    return true;
}

bool ProjectCommands::saveProject()
{
    const QString fileName = m_project.state().fileName;
    const bool workbook = replaceWorkbook(fileName);
    if (const std::optional<QString> failure =
            ::saveProject(m_project, {fileName, workbook}, writeWorkbookFile)) {
        showFailure(*failure);
        return false;
    }
    showSaved(!workbook);
    return true;
}

void ProjectCommands::checkRootFolder(Entry entry) const
{
    const QString root = m_project.state().root;
    // A folder that exists and one that cannot be made both end here without a word; the notice is
    // only for one that this call made.
    if (QFileInfo(root).isDir() || !QDir().mkpath(root))
        return;
    if (entry == Entry::Ribbon)
        Dialogs::instance().information("The quorvadine folder has been created in my documents");
    else
        Dialogs::instance().message(Dialogs::Icon::None, Dialogs::programTitle,
                                    "The QuorvadineEx folder has been created in my documents");
}

// Starts from the file that the dialog last gave, or else from the project folder.
std::optional<QString> ProjectCommands::pickFile(bool saving, const QString &filter)
{
    const QString start = m_lastPath.isEmpty() ? projectFolder(m_project.state().root) : m_lastPath;
    const Dialogs::FileRequest request{m_dialogTitle, start, filter, false};
    const std::optional<QString> path =
        saving ? Dialogs::instance().saveFile(request) : Dialogs::instance().openFile(request);
    // A cancel keeps the earlier path. A path that pickProject later refuses is kept all the same,
    // so the next dialog starts from it.
    if (path)
        m_lastPath = *path;
    return path;
}

std::optional<PickedProject> ProjectCommands::pickProject(const QString &path) const
{
    const auto picked = pickedProject(path);
    if (const auto *refusal = std::get_if<QString>(&picked)) {
        Dialogs::instance().information(*refusal);
        return std::nullopt;
    }
    return std::get<PickedProject>(picked);
}

// Its records would be lost, so the user is asked first.
bool ProjectCommands::replaceWorkbook(const QString &fileName) const
{
    // Without a workbook the answer is true and no question is put, so a first save writes one.
    // With one there, a no gives false, and the save goes on with the other files only.
    return !hasWorkbook(m_project, fileName) ||
           Dialogs::instance().question(
               replaceWorkbookQuestion(workbookPath(m_project.state().root, projectNameOf(fileName))));
}

void ProjectCommands::showSaved(bool workbookKept) const
{
    Dialogs::instance().information(workbookKept ? workbookKeptMessage(m_project.state().fileName)
                                                 : "The data was saved correctly");
}
