/*
 * Opens a workbook from a path or from memory and reads its worksheets by name. Either way the
 * archive goes through fromArchive, which reads the package structure before it hands a reader
 * out, so the sheet list, the part names and the date system are settled by then. A sheet read
 * takes the styles and the shared strings first, then the cells, and keeps none of them in the
 * reader, so the next call reads those parts again.
 */
#include "data/WorkbookReader.h"

#include "data/WorkbookParts.h"

#include <algorithm>

namespace {

// The first match counts, and an empty id matches any. The pointer leads into the given vector, so
// it holds only while that vector lives unchanged.
const Relationship *relationshipOf(const std::vector<Relationship> &relationships, std::string_view type,
                                   std::string_view id = {})
{
    const auto found =
        std::find_if(relationships.begin(), relationships.end(), [&](const Relationship &each) {
            return each.type == type && (id.empty() || each.id == id);
        });
    return found == relationships.end() ? nullptr : &*found;
}

} // namespace

WorkbookReader::WorkbookReader(std::unique_ptr<WorkbookArchive> archive, const ReadOptions &options)
    : m_archive(std::move(archive)), m_options(options)
{
}

ReadResult<WorkbookReader> WorkbookReader::open(const QString &path, const ReadOptions &options)
{
    return fromArchive(WorkbookArchive::open(path, options.unpackLimit), options);
}

ReadResult<WorkbookReader> WorkbookReader::fromBytes(const QByteArray &bytes, const QString &name,
                                                     const ReadOptions &options)
{
    return fromArchive(WorkbookArchive::fromBytes(bytes, name, options.unpackLimit), options);
}

ReadResult<WorkbookReader> WorkbookReader::fromArchive(ReadResult<std::unique_ptr<WorkbookArchive>> archive,
                                                       const ReadOptions &options)
{
    if (!archive)
        return ReadResult<WorkbookReader>::failure(archive.error);
    WorkbookReader reader(std::move(*archive.value), options);
    // The constructor alone leaves the sheet list empty, so no reader goes out before this has
    // succeeded.
    if (std::optional<QString> error = reader.readStructure())
        return ReadResult<WorkbookReader>::failure(*error);
    return {std::move(reader), {}};
}

// The package names its workbook part, and the workbook part its sheets in order.
std::optional<QString> WorkbookReader::readStructure()
{
    // An empty part name asks for the relationships of the package itself.
    const ReadResult<std::vector<Relationship>> package = readRelationships(*m_archive, {});
    if (!package)
        return package.error;
    const Relationship *document = relationshipOf(*package.value, "officeDocument");
    if (!document || !m_archive->contains(document->target))
        return m_archive->notAWorkbook();
    const ReadResult<WorkbookPart> workbook = readWorkbookPart(*m_archive, document->target);
    if (!workbook)
        return workbook.error;
    // Packages of other kinds of document have an officeDocument relationship too; the root
    // element of the part tells them apart.
    if (!workbook.value->isWorkbook)
        return m_archive->notAWorkbook();
    const ReadResult<std::vector<Relationship>> parts = readRelationships(*m_archive, document->target);
    if (!parts)
        return parts.error;
    // An entry that leads to another type, such as "chartsheet", finds no match and is left out;
    // the rest keep their order.
    for (const SheetEntry &entry : workbook.value->sheets) {
        if (const Relationship *worksheet = relationshipOf(*parts.value, "worksheet", entry.relationship))
            m_sheets.push_back({entry.name, worksheet->target});
    }
    const Relationship *styles = relationshipOf(*parts.value, "styles");
    const Relationship *strings = relationshipOf(*parts.value, "sharedStrings");
    // An empty name stands for a part that the workbook lacks, which is no failure: readParts then
    // skips it and sizeOf counts it as 0.
    m_stylesPart = styles && m_archive->contains(styles->target) ? styles->target : std::string();
    m_stringsPart = strings && m_archive->contains(strings->target) ? strings->target : std::string();
    m_from1904 = workbook.value->from1904;
    return std::nullopt;
}

QStringList WorkbookReader::sheetNames() const
{
    QStringList names;
    for (const Sheet &each : m_sheets)
        names << each.name;
    return names;
}

const WorkbookReader::Sheet *WorkbookReader::sheet(const QString &name) const
{
    // An exact match on any sheet goes before one that ignores case: with "data" and "Data" in the
    // workbook, "Data" finds the second.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto found = std::find_if(m_sheets.begin(), m_sheets.end(), [&](const Sheet &each) {
            return each.name.compare(name, sensitivity) == 0;
        });
        if (found != m_sheets.end())
            return &*found;
    }
    return nullptr;
}

qint64 WorkbookReader::sizeOf(const std::string &part) const
{
    return part.empty() ? 0 : m_archive->partSize(part).value_or(0);
}

ReadResult<SheetRecords> WorkbookReader::readSheet(const QString &name, SheetPart extent) const
{
    const Sheet *wanted = sheet(name);
    if (!wanted)
        return ReadResult<SheetRecords>::failure(
            QString("The worksheet %1 is not in the workbook %2").arg(name, m_archive->name()));
    ReadResult<SheetRecords> records = readParts(*wanted, extent);
    // The message gives the sheet's name as the workbook spells it, which may differ in case from
    // the name asked for.
    if (!records)
        records.error = QString("The worksheet %1 cannot be loaded. ").arg(wanted->name) + records.error;
    return records;
}

// The styles and the shared strings first, as the cells refer to them.
ReadResult<SheetRecords> WorkbookReader::readParts(const Sheet &wanted, SheetPart extent) const
{
    using Result = ReadResult<SheetRecords>;
    const qint64 total = sizeOf(m_stylesPart) + sizeOf(m_stringsPart) + sizeOf(wanted.part);
    qint64 before = 0;
    // It captures before by reference, so before must be moved on between the parts. With styles
    // of 10 bytes, strings of 100 and a sheet of 1000, 40 bytes into the strings reports 50 of
    // 1110.
    const auto progress = [&](qint64 done) {
        if (m_options.progress)
            m_options.progress(before + done, total);
    };
    ReadResult<std::vector<CellFormat>> formats{std::vector<CellFormat>(), {}};
    if (!m_stylesPart.empty())
        formats = readCellFormats(*m_archive, m_stylesPart, progress);
    if (!formats)
        return Result::failure(formats.error);
    before = sizeOf(m_stylesPart);
    // Without a strings part the cells still need a table to refer to, so they get an empty one of
    // one column.
    ReadResult<RecordTable> strings{RecordTable(1), {}};
    if (!m_stringsPart.empty())
        strings = readSharedStrings(*m_archive, m_stringsPart, m_options.budget, progress);
    if (!strings)
        return Result::failure(strings.error);
    before += sizeOf(m_stringsPart);
    DateText dates(m_options.locale, m_from1904);
    ReadResult<SheetRecords> records = readSheetRecords(
        *m_archive, wanted.part, extent, {*strings.value, *formats.value, dates}, m_options.budget, progress);
    if (records && m_options.progress)
        m_options.progress(total, total); // what the rules left unread is done with too
    return records;
}
