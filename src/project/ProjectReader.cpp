/*
 * Turns the seven files of a project into one ProjectContent without touching the design.
 * readProject works out the paths, reads the bytes of each file within its size limit, then has
 * parseProject split and check them; the first thing wrong ends the reading and comes back as one
 * message. The parsing functions give a ProjectFault with file and line, to which readProject adds
 * the path. Pictures are a separate step: loadPictures fills them in afterwards, and one that
 * fails is only noted and does not refuse the project.
 */
#include "project/ProjectReader.h"

#include "canvas/Design.h"
#include "canvas/DesignPictures.h"
#include "common/FileText.h"
#include "common/NumberText.h"
#include "common/RegularFile.h"
#include "project/ElementFiles.h"
#include "project/RecordText.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace {

using Fault = std::optional<ProjectFault>;

// Its fields would read as garbage split at every byte that looks like a separator.
std::variant<QString, ProjectFault> fileText(const ProjectTexts &texts, ProjectFile file)
{
    if (isWideText(textOf(texts, file)))
        return ProjectFault{file, 0, "it is not text in UTF-8 or Windows-1252"};
    return decodeFileText(textOf(texts, file));
}

// The records of one file, or where they break or go beyond the limits.
std::variant<QList<ReadRecord>, ProjectFault> recordsOf(const ProjectTexts &texts, ProjectFile file,
                                                        const RecordLimits &limits)
{
    std::variant<QString, ProjectFault> text = fileText(texts, file);
    if (auto *fault = std::get_if<ProjectFault>(&text))
        return *fault;
    ReadRecords read = readRecords(std::get<QString>(text), limits);
    if (read.fault)
        return ProjectFault{file, read.fault->line, read.fault->what};
    return read.records;
}

Fault readSheet(const ProjectTexts &texts, ProjectContent &content)
{
    // The limit of one record means that the loop below runs at most once, and not at all for an
    // empty file.
    auto records = recordsOf(texts, ProjectFile::Main, {1, sheetFieldCount});
    if (auto *fault = std::get_if<ProjectFault>(&records))
        return *fault;
    for (const ReadRecord &record : std::get<QList<ReadRecord>>(records)) {
        auto sheet = sheetRecordFromFields(record.fields);
        if (auto *what = std::get_if<QString>(&sheet))
            return ProjectFault{ProjectFile::Main, record.line, *what};
        content.sheet = std::get<SheetRecord>(sheet);
    }
    return std::nullopt;
}

// An index given twice would leave one of the two elements out of reach.
Fault readKind(const ProjectTexts &texts, ElementKind kind, ProjectContent &content)
{
    auto records = recordsOf(texts, fileOf(kind), {Design::largestIndex, recordFieldCount(kind)});
    if (auto *fault = std::get_if<ProjectFault>(&records))
        return *fault;
    // The set is new for each call, so the same index may occur in two kinds: text 3 and barcode 3
    // can stand side by side. A second text 3 is refused, and the fault carries the line of that
    // second record.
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

Fault nameFault(qsizetype line, qsizetype length)
{
    constexpr qsizetype longest = RecordLimits().valueLength;
    // Tested first, and readFieldNames stops at the first fault, so the line never goes past 16385
    // and fits an int.
    if (line > largestFieldCount) {
        return ProjectFault{
            ProjectFile::FieldList, int(line),
            QString("the field list holds more than %1 names, the most columns a worksheet has")
                .arg(largestFieldCount)};
    }
    if (length > longest)
        return ProjectFault{ProjectFile::FieldList, int(line),
                            QString("a name is longer than %1 characters").arg(longest)};
    return std::nullopt;
}

Fault readFieldNames(const ProjectTexts &texts, FieldList &names)
{
    std::variant<QString, ProjectFault> read = fileText(texts, ProjectFile::FieldList);
    if (auto *fault = std::get_if<ProjectFault>(&read))
        return *fault;
    QString &text = std::get<QString>(read);
    // Both kinds of line end are brought to one, and a single final break is taken off, or the
    // split would add an empty last name. Blank lines in between stay as empty names: "A", a blank
    // line and "B" give three, so "B" keeps its place in the list.
    text.replace("\r\n", "\n");
    if (text.endsWith('\n'))
        text.chop(1);
    // Splitting an empty text would still give one empty name.
    if (text.isEmpty())
        return std::nullopt;
    for (const QStringView name : QStringTokenizer(text, u'\n')) {
        if (Fault fault = nameFault(names.size() + 1, name.size()))
            return fault;
        // The tokenizer gives views into the local text, so each name is copied before that text
        // goes.
        names.append(name.toString());
    }
    return std::nullopt;
}

QString refusalMessage(const QString &path, ProjectFile file, const FileRefusal &refusal)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (refusal.kind) {
    case FileRefusal::NotRegular:
        return QString("The project cannot be opened: the file %1 is not a regular file").arg(shown);
    case FileRefusal::TooLarge:
        return QString("The project cannot be opened: the file %1 is larger than %2, the most that %3")
            .arg(shown, sizeText(largestSizeOf(file)),
                 file == ProjectFile::Main ? "its one record takes" : "a project file may hold");
    case FileRefusal::Missing:
    case FileRefusal::Unreadable:
        break;
    }
    // Missing and Unreadable share this text, which relies on the reason to tell them apart.
    return QString("The project cannot be opened: the file %1 cannot be read (%2)")
        .arg(shown, refusal.reason);
}

// Each file is refused before it is read whole when it lies beyond what its format holds.
std::variant<ProjectTexts, QString> readTexts(const std::array<QString, projectFiles.size()> &paths)
{
    ProjectTexts texts;
    // All seven files must be there: an absent one ends the reading, even when the project has no
    // element of that kind. createEmptyProject and saveProject accordingly write them all.
    for (ProjectFile file : projectFiles) {
        const QString &path = paths[static_cast<size_t>(file)];
        std::variant<QByteArray, FileRefusal> bytes = readRegularFile(path, largestSizeOf(file));
        if (const auto *refusal = std::get_if<FileRefusal>(&bytes))
            return refusalMessage(path, file, *refusal);
        textOf(texts, file) = std::move(std::get<QByteArray>(bytes));
    }
    return texts;
}

QStringList &listOf(ProjectContent &content, PictureFault::Kind kind)
{
    switch (kind) {
    case PictureFault::Missing:
        return content.missingPictures;
    case PictureFault::TooLarge:
        return content.picturesTooLarge;
    case PictureFault::BeyondRoom:
        return content.picturesBeyondRoom;
    case PictureFault::Unreadable:
        break;
    }
    return content.unreadablePictures;
}

void notePicture(ProjectContent &content, const QString &path, const PictureFault &fault)
{
    // A missing picture is listed by its bare path, the others with the reason. Equal entries are
    // listed once, as when several images name the same missing file.
    QStringList &list = listOf(content, fault.kind);
    const QString entry =
        fault.kind == PictureFault::Missing ? path : QString("%1 (%2)").arg(path, fault.what);
    if (!list.contains(entry))
        list.append(entry);
}

} // namespace

// In the order of the files, so that the pictures left out for lack of room are the later ones.
void loadPictures(ProjectContent &content)
{
    // One DesignPictures serves the whole loop, as the room is shared by all pictures of the
    // design.
    DesignPictures pictures;
    for (Element &element : content.elements) {
        auto *image = std::get_if<ImageRecord>(&element);
        if (!image || !namesPicture(image->picturePath))
            continue;
        // A path such as C:\pics\a.png passes namesPicture even on a system whose absolute paths
        // begin with a slash. It cannot be found there, so it is noted as missing without trying.
        if (!QDir::isAbsolutePath(image->picturePath)) {
            notePicture(content, image->picturePath, {PictureFault::Missing, {}});
            continue;
        }
        std::variant<DecodedPicture, PictureFault> picture = pictures.picture(image->picturePath);
        if (auto *fault = std::get_if<PictureFault>(&picture)) {
            notePicture(content, image->picturePath, *fault);
            continue;
        }
        auto &[decoded, source] = std::get<DecodedPicture>(picture);
        image->picture = std::move(decoded);
        image->pictureSource = source;
    }
}

std::variant<ProjectContent, ProjectFault> parseProject(const ProjectTexts &texts)
{
    ProjectContent content;
    Fault fault = readSheet(texts, content);
    // Once a fault is set the remaining kinds are passed over, so the first fault in this order is
    // the one reported.
    for (ElementKind kind : elementKinds) {
        if (!fault)
            fault = readKind(texts, kind, content);
    }
    if (!fault)
        fault = readFieldNames(texts, content.fieldNames);
    if (fault)
        return *fault;
    return content;
}

std::variant<ProjectContent, QString> readProject(const QString &mainPath, const QString &root)
{
    // With /x/Lamp.bar and the root /w, the main file is read from /x and the texts from
    // 005/Lamp.bar in the project folder below /w.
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
    return std::get<ProjectContent>(std::move(parsed));
}

// The template's own text, a network share or a relative path names none; an absolute path here
// or a drive path of the other system does.
bool namesPicture(const QString &picturePath)
{
    return QDir::isAbsolutePath(picturePath) || picturePath.contains(":\\");
}
