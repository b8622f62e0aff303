/*
 * Writes a project's seven files and its workbook as one batch, and clears up after saves that
 * were cut short. saveProject builds and checks the texts in memory, takes the writing lock,
 * finishes any earlier save under the same file name, then fills a FileBatch and commits it; only
 * after that does the project get its new field list. A record file in the project folder marks a
 * save that is moving its files, and the search for leftovers goes by such records and by file
 * names. finishInterruptedSave counts on its caller to hold the lock, as the callers here do.
 */
#include "project/ProjectWriter.h"

#include "common/FileRemoval.h"
#include "common/FileText.h"
#include "common/NumberText.h"
#include "data/WorkbookWriter.h"
#include "project/ElementFiles.h"
#include "project/FileBatch.h"
#include "project/RecordText.h"
#include "project/SheetRecord.h"
#include "project/WorkingFolders.h"
#include "project/WritingLock.h"

#include <QDir>
#include <QHash>

#include <set>

namespace {

QString withoutLineBreaks(QString name)
{
    // The field list file holds one name a line, so a break inside a name would make two names of
    // it when read back.
    return name.remove('\r').remove('\n');
}

// By index, so that a large design is written in one pass.
QHash<int, const Element *> elementsOf(const Design &design, ElementKind kind)
{
    QHash<int, const Element *> elements;
    for (const Element &element : design.elements()) {
        if (idOf(element).kind == kind)
            elements.insert(idOf(element).index, &element);
    }
    return elements;
}

std::variant<QByteArray, QString> kindText(const Design &design, ElementKind kind)
{
    const QHash<int, const Element *> elements = elementsOf(design, kind);
    QList<QStringList> records;
    // The records follow the order of the listed indices, not that of the elements. A listed index
    // without an element stops the save, as the file would otherwise lack it without a word.
    for (int index : design.state(kind).indices) {
        const Element *element = elements.value(index);
        if (!element)
            return QString("The project cannot be saved: %1 is listed but does not exist")
                .arg(elementName({kind, index}));
        records.append(recordFields(*element));
    }
    return encodeFileText(recordsText(records));
}

QByteArray fieldListText(const FieldList &fieldNames)
{
    QString text;
    for (const QString &name : fieldNames)
        text += name + "\r\n";
    return encodeFileText(text);
}

// The header keeps its first cell; an empty list keeps the whole header.
void showFieldNames(DataGrid &records, const FieldList &fieldNames)
{
    QStringList header;
    for (int column = 0; column < records.columnCount(); ++column)
        header.append(records.index(0, column).data().toString());
    // A header of "No", "A", "B" and the one field "X" become "No", "X": the fields start in the
    // second column. value(0) gives an empty text when the grid has no columns.
    if (!fieldNames.isEmpty())
        header = QStringList{header.value(0)} + fieldNames;
    records.setRows({header});
}

// What a file may hold is what it can be opened with.
std::optional<QString> checkSizes(const ProjectTexts &texts, const FieldList &fieldNames)
{
    static constexpr std::array contents{"texts", "barcodes",       "images",     "shapes",
                                         "lines", "sheet settings", "field names"};
    if (fieldNames.size() > largestFieldCount) {
        return QString("The project cannot be saved: it has more than %1 field names, the most columns a "
                       "worksheet has")
            .arg(largestFieldCount);
    }
    for (ProjectFile file : projectFiles) {
        if (textOf(texts, file).size() > largestSizeOf(file)) {
            return QString("The project cannot be saved: its %1 would take more than %2, the most one of its "
                           "files may hold")
                .arg(contents[static_cast<size_t>(file)], sizeText(largestSizeOf(file)));
        }
    }
    return std::nullopt;
}

// Beside the main file, named after it, as long as a save moves its files.
const QString recordSuffix = ".saving";

QString saveRecordPath(const QString &root, const QString &fileName)
{
    return QDir(projectFolder(root)).filePath(fileName + recordSuffix);
}

// Whether a save of the project under any of its file names is left to finish: they share its
// workbook.
bool saveLeft(const QString &root, const QString &projectName)
{
    // Hidden and system entries count too: a record overlooked here would let removeLeftovers
    // delete files that its save still needs. "Lamp.bar.saving" and "Lamp.BAR.saving" both belong
    // to "Lamp".
    const QStringList records = QDir(projectFolder(root))
                                    .entryList({'*' + recordSuffix}, QDir::AllEntries | QDir::Hidden |
                                                                         QDir::System | QDir::CaseSensitive);
    return std::ranges::any_of(records, [&](const QString &record) {
        return projectNameOf(record.chopped(recordSuffix.size())) == projectName;
    });
}

// What writes of the workbook left in its folder, those of the data panel at its path and those
// of a save beside it.
void removeWorkbookTemporaries(const QString &workbook)
{
    const QFileInfo info(workbook);
    // A temporary may be named after the workbook or after the batch's new file for it, so both
    // are looked for. Those of other workbooks in the folder are left alone.
    const QStringList targets{info.fileName(), QFileInfo(FileBatch::newPathOf(workbook)).fileName()};
    const QDir folder = info.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        if (targets.contains(workbookTemporaryTarget(name).value_or(QString())))
            removeRegularFile(folder.filePath(name));
    }
}

// Only once no save of the project is left to finish, so that nothing goes that one still needs.
void removeLeftovers(const QString &root, const QString &fileName)
{
    const QString name = projectNameOf(fileName);
    if (saveLeft(root, name))
        return;
    FileBatch::removeLeftovers(saveRecordPath(root, fileName), savedPaths(root, fileName));
    removeWorkbookTemporaries(workbookPath(root, name));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

// The file name of the project that a record, or what a save left, is named after in a project
// folder.
std::optional<QString> fileNameInProjectFolder(const QString &name)
{
    const std::optional<QString> beside = FileBatch::leftBeside(name);
    QString fileName = beside.value_or(name);
    const bool record = fileName.endsWith(recordSuffix);
    if (record)
        fileName.chop(recordSuffix.size());
    // A finished "Lamp.bar" is neither a leftover nor a record and gives nothing, so a project
    // without traces of a save is not taken up. "Lamp.bar.saving" gives "Lamp.bar", and so does
    // what a batch left beside that record, as both endings are taken off in turn.
    if ((!beside && !record) || !isProjectFileName(fileName))
        return std::nullopt;
    return fileName;
}

// A file name of the project whose workbook a write left a file named `name` for in its folder.
std::optional<QString> fileNameInWorkbookFolder(const QString &name)
{
    const std::optional<QString> target = workbookTemporaryTarget(name);
    const std::optional<QString> beside = FileBatch::leftBeside(target.value_or(name));
    if (!target && !beside)
        return std::nullopt;
    return projectFileNameOf(beside.value_or(*target));
}

// The file names of the projects that have a save to finish or leftovers in their folders.
std::set<QString> fileNamesLeft(const QString &root)
{
    std::set<QString> fileNames;
    for (ProjectFile file : projectFiles) {
        // "any.bar" is a mere filler: path() drops it and leaves the folder. The set holds a file
        // name once, even if its leftovers lie in several folders.
        for (const QString &name : filesIn(QFileInfo(companionPath(root, file, "any.bar")).path())) {
            if (const std::optional<QString> fileName = fileNameInProjectFolder(name))
                fileNames.insert(*fileName);
        }
    }
    return fileNames;
}

// Each project once, by one of its file names: one whose leftovers lie only in the workbook folder
// is found there by its name.
std::set<QString> projectsLeft(const QString &root)
{
    std::set<QString> fileNames = fileNamesLeft(root);
    std::set<QString> names;
    // Two file names of one project, such as "Lamp.bar" and "Lamp.BAR", both stay, as each has a
    // record path of its own. The names only keep the workbook folder from adding a project
    // already found.
    for (const QString &fileName : fileNames)
        names.insert(projectNameOf(fileName));
    for (const QString &name : filesIn(QFileInfo(workbookPath(root, "any")).path())) {
        const std::optional<QString> fileName = fileNameInWorkbookFolder(name);
        if (fileName && names.insert(projectNameOf(*fileName)).second)
            fileNames.insert(*fileName);
    }
    return fileNames;
}

std::optional<QString> addAll(FileBatch &batch, const std::array<QString, projectFiles.size()> &paths,
                              const ProjectTexts &texts)
{
    for (ProjectFile file : projectFiles) {
        if (auto failure = batch.add(paths[static_cast<size_t>(file)], textOf(texts, file)))
            return failure;
    }
    return std::nullopt;
}

} // namespace

FieldList fieldListOf(const Design &design)
{
    FieldList names;
    // Barcodes come before texts, and this becomes the order of the names in the file and in the
    // header. The result of excelFieldOf is dereferenced without a test, so only kinds that have
    // such a field may stand here.
    for (ElementKind kind : {ElementKind::Barcode, ElementKind::Text}) {
        const QHash<int, const Element *> elements = elementsOf(design, kind);
        for (int index : design.state(kind).indices) {
            if (const Element *element = elements.value(index)) {
                Element copy = *element;
                names.append(withoutLineBreaks(*excelFieldOf(copy)));
            }
        }
    }
    return names;
}

std::variant<ProjectTexts, QString> projectTexts(const Project &project, const FieldList &fieldNames)
{
    ProjectTexts texts;
    for (ElementKind kind : elementKinds) {
        auto text = kindText(project.design(), kind);
        if (auto *failure = std::get_if<QString>(&text))
            return *failure;
        textOf(texts, fileOf(kind)) = std::get<QByteArray>(text);
    }
    textOf(texts, ProjectFile::Main) = encodeFileText(recordsText({sheetFields(sheetRecordOf(project))}));
    textOf(texts, ProjectFile::FieldList) = fieldListText(fieldNames);
    if (auto failure = checkSizes(texts, fieldNames))
        return *failure;
    return texts;
}

std::optional<QString> saveProject(Project &project, const SaveRequest &request, const WorkbookWriter &writer)
{
    const FieldList fieldNames = fieldListOf(project.design());
    // Made before the lock is taken, so a design that cannot be saved ends here with no file
    // touched.
    const auto texts = projectTexts(project, fieldNames);
    if (auto *failure = std::get_if<QString>(&texts))
        return *failure;
    const ProjectState target{project.state().root, projectFolder(project.state().root), request.fileName};
    const WritingLock lock(target.root, WritingLock::Wait::AFewSeconds, project.writingLockWaiting());
    if (const std::optional<QString> refusal = lock.refusal())
        return "The project was not saved. " + *refusal;
    // The new batch uses the same record path, so what an earlier save left there has to be
    // finished first.
    if (auto failure = finishInterruptedSave(target.root, target.fileName))
        return "The project was not saved. " + *failure;

    FileBatch batch(saveRecordPath(target.root, target.fileName));
    std::optional<QString> failure = addAll(batch, projectPaths(target), std::get<ProjectTexts>(texts));
    if (!failure && request.replaceWorkbook) {
        failure = batch.addWrittenBy(workbookPath(target.root, projectNameOf(target.fileName)),
                                     [&](const QString &path) { return writer(path, fieldNames); });
    }
    if (failure)
        return "The project was not saved. " + *failure;
    if (const std::optional<BatchFailure> commit = batch.commit())
        return (commit->partly ? "The project was saved only in part. " : "The project was not saved. ") +
               commit->what;
    // Only after the commit, so a failed save leaves the project's field list and the grid as they
    // were. The grid's header follows even when the workbook was kept.
    project.setFieldList(fieldNames);
    showFieldNames(project.records(), fieldNames);
    return std::nullopt;
}

std::optional<QString> createEmptyProject(const QString &root, const QString &mainPath,
                                          const QString &fileName, const WritingLock::Waiting &waiting)
{
    const WritingLock lock(root, WritingLock::Wait::AFewSeconds, waiting);
    if (const std::optional<QString> refusal = lock.refusal())
        return refusal;
    if (auto failure = finishInterruptedSave(root, fileName))
        return failure;
    // Each file is added with no bytes, so a New on existing names empties them. The main file
    // goes to the path it was given, the others to their own folders under the same file name.
    FileBatch batch;
    for (ProjectFile file : projectFiles) {
        const QString path = file == ProjectFile::Main ? mainPath : companionPath(root, file, fileName);
        if (auto failure = batch.add(path, {}))
            return failure;
    }
    const std::optional<BatchFailure> commit = batch.commit();
    return commit ? std::optional(commit->what) : std::nullopt;
}

QStringList savedPaths(const QString &root, const QString &fileName)
{
    QStringList paths;
    for (const QString &path : projectPaths({root, projectFolder(root), fileName}))
        paths.append(path);
    paths.append(workbookPath(root, projectNameOf(fileName)));
    return paths;
}

bool hasSaveToFinish(const QString &root, const QString &fileName)
{
    return FileBatch::isLeftToFinish(saveRecordPath(root, fileName));
}

std::optional<QString> finishInterruptedSave(const QString &root, const QString &fileName)
{
    if (auto failure =
            FileBatch::finishInterrupted(saveRecordPath(root, fileName), savedPaths(root, fileName)))
        return failure;
    // Reached only when nothing failed, since what a save left is needed until it is finished. It
    // also runs when there was no save to finish, and so clears stray files. The lock must be
    // held, or the files of a save still running could be taken for leftovers.
    removeLeftovers(root, fileName);
    return std::nullopt;
}

void finishInterruptedSaves(const QString &root)
{
    // Does not wait: if the lock is taken, a save may be running, and saveProject finishes an
    // earlier save of its own file name anyway.
    const WritingLock lock(root, WritingLock::Wait::No);
    if (!lock.isHeld())
        return;
    // The set is complete before the loop starts, so removing files does not disturb it. A failure
    // for one project is dropped and the others go on; its next save tries again and reports it.
    for (const QString &fileName : projectsLeft(root))
        finishInterruptedSave(root, fileName);
}
