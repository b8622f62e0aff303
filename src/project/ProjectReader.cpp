#include "project/ProjectReader.h"

#include "canvas/PictureFile.h"
#include "common/FileText.h"
#include "project/ElementFiles.h"
#include "project/RecordText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

using Fault = std::optional<ProjectFault>;

// The records of one file, or where they break.
std::variant<QList<ReadRecord>, ProjectFault> recordsOf(const ProjectTexts &texts, ProjectFile file)
{
    ReadRecords read = readRecords(decodeFileText(textOf(texts, file)));
    if (read.fault)
        return ProjectFault{file, read.fault->line, read.fault->what};
    return read.records;
}

Fault readSheets(const ProjectTexts &texts, ProjectContent &content)
{
    auto records = recordsOf(texts, ProjectFile::Main);
    if (auto *fault = std::get_if<ProjectFault>(&records))
        return *fault;
    for (const ReadRecord &record : std::get<QList<ReadRecord>>(records)) {
        auto sheet = sheetRecordFromFields(record.fields);
        if (auto *what = std::get_if<QString>(&sheet))
            return ProjectFault{ProjectFile::Main, record.line, *what};
        content.sheets.append(std::get<SheetRecord>(sheet));
    }
    return std::nullopt;
}

// An index given twice would leave one of the two elements out of reach.
Fault readKind(const ProjectTexts &texts, ElementKind kind, ProjectContent &content)
{
    auto records = recordsOf(texts, fileOf(kind));
    if (auto *fault = std::get_if<ProjectFault>(&records))
        return *fault;
    std::set<int> indices;
    for (const ReadRecord &record : std::get<QList<ReadRecord>>(records)) {
        auto element = elementFromRecord(kind, record.fields);
        if (auto *what = std::get_if<QString>(&element))
            return ProjectFault{fileOf(kind), record.line, *what};
        const int index = idOf(std::get<Element>(element)).index;
        if (!indices.insert(index).second)
            return ProjectFault{fileOf(kind), record.line, QString("the index %1 is given twice").arg(index)};
        content.elements.push_back(std::get<Element>(element));
    }
    return std::nullopt;
}

FieldList fieldNamesOf(const QByteArray &bytes)
{
    QString text = decodeFileText(bytes);
    if (text.isEmpty())
        return {};
    text.replace("\r\n", "\n");
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

std::variant<ProjectTexts, QString> readTexts(const std::array<QString, projectFiles.size()> &paths)
{
    ProjectTexts texts;
    for (ProjectFile file : projectFiles) {
        const QString &path = paths[static_cast<size_t>(file)];
        QFile input(path);
        if (!input.open(QIODevice::ReadOnly))
            return QString("The project cannot be opened: the file %1 cannot be read (%2)")
                .arg(QDir::toNativeSeparators(path), input.errorString());
        textOf(texts, file) = input.readAll();
    }
    return texts;
}

void loadPictures(ProjectContent &content)
{
    for (Element &element : content.elements) {
        auto *image = std::get_if<ImageRecord>(&element);
        if (!image || !namesPicture(image->picturePath))
            continue;
        const std::optional<QImage> picture =
            QDir::isAbsolutePath(image->picturePath) ? readPicture(image->picturePath) : std::nullopt;
        if (picture)
            image->picture = *picture;
        else if (!content.missingPictures.contains(image->picturePath))
            content.missingPictures.append(image->picturePath);
    }
}

} // namespace

std::variant<ProjectContent, ProjectFault> parseProject(const ProjectTexts &texts)
{
    ProjectContent content;
    Fault fault = readSheets(texts, content);
    for (ElementKind kind : elementKinds) {
        if (!fault)
            fault = readKind(texts, kind, content);
    }
    if (fault)
        return *fault;
    content.fieldNames = fieldNamesOf(textOf(texts, ProjectFile::FieldList));
    return content;
}

std::variant<ProjectContent, QString> readProject(const QString &mainPath, const QString &root)
{
    ProjectState state{root, QFileInfo(mainPath).absolutePath(), QFileInfo(mainPath).fileName()};
    const auto paths = projectPaths(state);
    const auto texts = readTexts(paths);
    if (auto *message = std::get_if<QString>(&texts))
        return *message;
    auto parsed = parseProject(std::get<ProjectTexts>(texts));
    if (auto *fault = std::get_if<ProjectFault>(&parsed)) {
        const QString path = QDir::toNativeSeparators(paths[static_cast<size_t>(fault->file)]);
        const QString where = fault->line > 0 ? QString("%1, line %2").arg(path).arg(fault->line) : path;
        return QString("The project cannot be opened: %1: %2").arg(where, fault->what);
    }
    ProjectContent &content = std::get<ProjectContent>(parsed);
    loadPictures(content);
    return std::move(content);
}

// The template's own text, a network share or a relative path names none; an absolute path here
// or a drive path of the other system does.
bool namesPicture(const QString &picturePath)
{
    return QDir::isAbsolutePath(picturePath) || picturePath.contains(":\\");
}
