#include "project/ProjectActions.h"

#include "common/NumberText.h"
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
    if (!content.picturesTooLarge.isEmpty())
        parts.append("these pictures are larger than a picture may be; " + shown +
                     content.picturesTooLarge.join('\n'));
    if (!content.picturesBeyondRoom.isEmpty())
        parts.append(QString("these pictures go beyond the %1 that the pictures of a design may take together; ")
                         .arg(sizeText(picturesRoom)) +
                     shown + content.picturesBeyondRoom.join('\n'));
    if (parts.isEmpty())
        return std::nullopt;
    return "The project was opened, but " + parts.join("\n\nAnd ");
}

// The folder as the system finds it, links and all, or as it is written when it is not there.
QString folderAsFound(const QString &folder)
{
    const QString found = QFileInfo(folder).canonicalFilePath();
    return found.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : found;
}

// The files are read under the lock too, so that no save of another program moves them midway.
// Where nobody can have the lock, nobody writes, and the files are read without it; but a save cut
// short is left as it is, and its files are not read half one save and half the other.
std::variant<ProjectContent, QString> readUnderLock(Project &project, const QString &mainPath)
{
    const QString root = project.state().root;
    const QString fileName = QFileInfo(mainPath).fileName();
    const QString cutShort =
        "The project cannot be opened: its last save was cut short and cannot be finished or undone. ";
    const WritingLock lock(root, WritingLock::Wait::AFewSeconds, project.writingLockWaiting());
    if (lock.isHeldElsewhere())
        return "The project cannot be opened now. " + heldElsewhereMessage();
    if (lock.isHeld()) {
        if (auto failure = finishInterruptedSave(root, fileName))
            return cutShort + *failure;
    } else if (hasSaveToFinish(root, fileName)) {
        return cutShort + *lock.refusal();
    }
    return readProject(mainPath, root);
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

std::optional<QString> misplacedMainFile(const QString &root, const PickedProject &picked)
{
    const QString folder = folderAsFound(QFileInfo(picked.mainPath).absolutePath());
    const bool amongElementFiles = std::ranges::any_of(projectFiles, [&](ProjectFile file) {
        return file != ProjectFile::Main &&
               folderAsFound(QFileInfo(companionPath(root, file, "any")).path()) == folder;
    });
    if (!amongElementFiles)
        return std::nullopt;
    return QString(
               "its main file cannot stand in %1, where the element files of the projects go. Pick another "
               "folder, such as %2. Nothing was changed.")
        .arg(QDir::toNativeSeparators(QFileInfo(picked.mainPath).absolutePath()),
             QDir::toNativeSeparators(projectFolder(root)));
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
    if (auto misplaced = misplacedMainFile(project.state().root, picked))
        return "The project was not created: " + *misplaced;
    if (auto failure = createEmptyProject(project.state().root, picked.mainPath, picked.fileName,
                                          project.writingLockWaiting()))
        return "The project was not created. " + *failure;
    closeProject(project);
    project.setFileName(picked.fileName);
    return std::nullopt;
}

// The pictures are decoded once the lock is let go: they take their time, and no save touches them.
// Once the files are read the Open cannot fail, so the old design goes before the pictures are
// decoded: its pictures and the new ones are never held together.
Opened openProject(Project &project, const QString &mainPath)
{
    auto read = readUnderLock(project, mainPath);
    if (auto *failure = std::get_if<QString>(&read))
        return {*failure, std::nullopt};
    ProjectContent &content = std::get<ProjectContent>(read);
    closeProject(project);
    loadPictures(content);
    project.setFileName(QFileInfo(mainPath).fileName());
    fillFrom(project, content);
    return {std::nullopt, picturesNotice(content)};
}

std::optional<QString> saveProjectAs(Project &project, const PickedProject &picked, bool replaceWorkbook,
                                     const WorkbookWriter &writer)
{
    if (auto misplaced = misplacedMainFile(project.state().root, picked))
        return "The project was not saved: " + *misplaced;
    if (auto failure = saveProject(project, {picked.fileName, replaceWorkbook}, writer))
        return failure;
    if (project.fieldList().isEmpty())
        project.records().clear();
    project.setFileName(picked.fileName);
    return std::nullopt;
}
