#include "project/ProjectWriter.h"

#include "common/FileText.h"
#include "common/NumberText.h"
#include "project/ElementFiles.h"
#include "project/FileBatch.h"
#include "project/RecordText.h"
#include "project/SheetRecord.h"
#include "project/WorkingFolders.h"

#include <QDir>
#include <QHash>

namespace {

QString withoutLineBreaks(QString name)
{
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
    const auto texts = projectTexts(project, fieldNames);
    if (auto *failure = std::get_if<QString>(&texts))
        return *failure;
    const ProjectState target{project.state().root, projectFolder(project.state().root), request.fileName};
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
    project.setFieldList(fieldNames);
    showFieldNames(project.records(), fieldNames);
    return std::nullopt;
}

std::optional<QString> createEmptyProject(const QString &root, const QString &mainPath,
                                          const QString &fileName)
{
    if (auto failure = finishInterruptedSave(root, fileName))
        return failure;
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

std::optional<QString> finishInterruptedSave(const QString &root, const QString &fileName)
{
    return FileBatch::finishInterrupted(saveRecordPath(root, fileName), savedPaths(root, fileName));
}

void finishInterruptedSaves(const QString &root)
{
    for (const QString &record :
         QDir(projectFolder(root)).entryList({'*' + recordSuffix}, QDir::Files | QDir::Hidden))
        finishInterruptedSave(root, record.chopped(recordSuffix.size()));
}
