#include "project/ProjectActions.h"

#include "project/ProjectReader.h"
#include "project/WorkingFolders.h"
#include "project/WritingLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char *extension = ".bar";

void fillFrom(Project &project, const ProjectContent &content)
{
    if (content.sheet)
        applySheetRecord(project, *content.sheet);
    Design &design = project.design();
    for (const Element &element : content.elements) {
        design.add(element);
        const ElementId id = idOf(element);
        if (id.kind == ElementKind::Text || id.kind == ElementKind::Barcode)
            design.state(id.kind).isSelected = true;
        if (id.kind == ElementKind::Text)
            design.state(id.kind).selectedIndex = id.index;
    }
    project.setFieldList(content.fieldNames);
    if (!content.fieldNames.isEmpty())
        project.records().setRows({QStringList{QString()} + content.fieldNames});
}

// Pictures that are gone, files that hold no picture and pictures left out for lack of room are
// told apart.
std::optional<QString> picturesNotice(const ProjectContent &content)
{
    const QString shown = "their images are shown without them:\n";
    QStringList parts;
    if (!content.missingPictures.isEmpty())
        parts.append("these pictures cannot be found; " + shown + content.missingPictures.join('\n'));
    if (!content.unreadablePictures.isEmpty())
        parts.append("these files cannot be read as pictures; " + shown +
                     content.unreadablePictures.join('\n'));
    if (!content.picturesBeyondRoom.isEmpty())
        parts.append("these pictures go beyond the memory that the pictures of a design may take; " + shown +
                     content.picturesBeyondRoom.join('\n'));
    if (parts.isEmpty())
        return std::nullopt;
    return "The project was opened, but " + parts.join("\n\nAnd ");
}

} // namespace

std::variant<PickedProject, QString> pickedProject(const QString &path)
{
    QFileInfo picked(path);
    QString fileName = picked.fileName();
    if (!isProjectFileName(fileName))
        fileName += extension;
    if (projectNameOf(fileName).trimmed().isEmpty())
        return QString("A project needs a name: type one before \".bar\"");
    return PickedProject{picked.dir().filePath(fileName), fileName};
}

bool projectFilesExist(const QString &root, const PickedProject &picked)
{
    return std::ranges::any_of(projectFiles, [&](ProjectFile file) {
        return QFileInfo::exists(file == ProjectFile::Main ? picked.mainPath
                                                           : companionPath(root, file, picked.fileName));
    });
}

// A save writes the main file into the project folder, wherever it was picked.
bool overwritesOtherProject(const Project &project, const PickedProject &picked)
{
    const QString root = project.state().root;
    const QString saved = companionPath(root, ProjectFile::Main, picked.fileName);
    return picked.fileName != project.state().fileName && projectFilesExist(root, {saved, picked.fileName});
}

QString otherProjectQuestion(const PickedProject &picked)
{
    return QString("The project %1 already exists. Do you want to replace its files?")
        .arg(projectNameOf(picked.fileName));
}

bool hasWorkbook(const Project &project, const QString &fileName)
{
    return QFileInfo::exists(workbookPath(project.state().root, projectNameOf(fileName)));
}

QString workbookKeptMessage(const QString &fileName)
{
    return QString("The project was saved. The workbook %1.xlsx was kept as it was.")
        .arg(projectNameOf(fileName));
}

void closeProject(Project &project)
{
    project.clearDesign();
    for (ElementKind kind : elementKinds)
        project.design().state(kind) = KindState();
    project.clearData();
}

std::optional<QString> newProject(Project &project, const PickedProject &picked)
{
    if (auto failure = createEmptyProject(project.state().root, picked.mainPath, picked.fileName))
        return "The project was not created. " + *failure;
    closeProject(project);
    project.setFileName(picked.fileName);
    return std::nullopt;
}

// The files are read under the lock too, so that no save of another program moves them midway.
Opened openProject(Project &project, const QString &mainPath)
{
    const WritingLock lock(project.state().root, WritingLock::Wait::AFewSeconds);
    if (lock.isHeldElsewhere())
        return {"The project cannot be opened now. " + heldElsewhereMessage(), std::nullopt};
    if (auto failure = finishInterruptedSave(project.state().root, QFileInfo(mainPath).fileName()))
        return {
            "The project cannot be opened: its last save was cut short and cannot be finished or undone. " +
                *failure,
            std::nullopt};
    auto read = readProject(mainPath, project.state().root);
    if (auto *failure = std::get_if<QString>(&read))
        return {*failure, std::nullopt};
    const ProjectContent &content = std::get<ProjectContent>(read);
    closeProject(project);
    project.setFileName(QFileInfo(mainPath).fileName());
    fillFrom(project, content);
    return {std::nullopt, picturesNotice(content)};
}

std::optional<QString> saveProjectAs(Project &project, const PickedProject &picked, bool replaceWorkbook,
                                     const WorkbookWriter &writer)
{
    if (auto failure = saveProject(project, {picked.fileName, replaceWorkbook}, writer))
        return failure;
    if (project.fieldList().isEmpty())
        project.records().clear();
    project.setFileName(picked.fileName);
    return std::nullopt;
}
