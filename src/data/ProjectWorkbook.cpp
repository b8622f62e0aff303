/*
 * Ties a project to its workbook file: it writes a new one from the field list, and reads
 * worksheets into the project's records, which the data panel shows. Each load opens the workbook
 * afresh, so no reader is kept between listing the worksheets and picking one. Failures come back
 * as texts for the caller to show, and the counts of a successful load become sentences in the
 * report functions.
 */
#include "data/ProjectWorkbook.h"

#include "common/RegularFile.h"
#include "data/WorkbookWriter.h"
#include "project/Project.h"
#include "project/ProjectFiles.h"
#include "project/WritingLock.h"

#include <QDir>

namespace {

ReadResult<WorkbookReader> openWorkbook(const Project &project, const ReadProgress &progress)
{
    return WorkbookReader::open(workbookPath(project.state()), {QLocale(), progress});
}

// "1 value was", "2 values were", "2 values in the first column were".
QString counted(int count, const QString &thing, const QString &where = {})
{
    // The space comes with the place, so that a text without one has no double space.
    const QString place = where.isEmpty() ? where : ' ' + where;
    return count == 1 ? QString("1 %1%2 was").arg(thing, place)
                      : QString("%1 %2s%3 were").arg(count).arg(thing, place);
}

} // namespace

QString workbookPath(const ProjectState &state)
{
    // This calls the overload that takes a root and a name, not itself.
    return workbookPath(state.root, state.name);
}

std::optional<QString> workbookNotThere(const ProjectState &state, const QString &missing)
{
    const QString path = workbookPath(state);
    const std::optional<FileRefusal> refusal = noRegularFileAt(path);
    if (!refusal)
        return std::nullopt;
    if (refusal->kind == FileRefusal::Missing)
        return missing;
    return WorkbookArchive::cannotOpen(path, *refusal);
}

QString replaceWorkbookQuestion(const QString &path)
{
    return QString(
               "The workbook %1 already exists.\n\nReplacing it writes a new workbook with the field names "
               "only: the records typed in the old workbook will be lost.\n\nDo you want to replace it?")
        .arg(QDir::toNativeSeparators(path));
}

std::optional<QString> newexcel(Project &project)
{
    // The lock is a named local, so it lives until the return and covers the writing below.
    const WritingLock lock(project.state().root, WritingLock::Wait::AFewSeconds,
                           project.writingLockWaiting());
    // A refused lock ends here with nothing written. Both texts go in through one arg call, so
    // that a "%2" within the path is not taken for a placeholder.
    if (const std::optional<QString> refusal = lock.refusal())
        return QString("The workbook %1 was not written. %2")
            .arg(QDir::toNativeSeparators(workbookPath(project.state())), *refusal);
    return writeWorkbookFile(workbookPath(project.state()), project.fieldList());
}

// The worksheets are listed whenever the workbook names them, so that a damaged first one hides
// none of the others.
ReadResult<QStringList> loadexcel(Project &project, const ReadProgress &progress)
{
    const ReadResult<WorkbookReader> reader = openWorkbook(project, progress);
    if (!reader)
        return ReadResult<QStringList>::failure(reader.error);
    const QStringList names = reader.value->sheetNames();
    if (names.isEmpty())
        return ReadResult<QStringList>::failure(
            QString("The workbook %1 has no worksheet")
                .arg(QDir::toNativeSeparators(workbookPath(project.state()))));
    // From here on the names are returned in either case. A failed header gives a value and an
    // error together, so a caller has to look at the error even when the value is there.
    ReadResult<SheetRecords> header = reader.value->readSheet(names.first(), SheetPart::Header);
    if (!header)
        return {names, header.error};
    // The new table resets the model, upon which the data panel sizes its columns again.
    project.records().setTable(std::move(header.value->table));
    return {names, {}};
}

// A failed pick leaves no other worksheet's records in the grid, which would print in their place.
ReadResult<LoadLosses> loadrows(Project &project, const QString &sheet, const ReadProgress &progress)
{
    const ReadResult<WorkbookReader> reader = openWorkbook(project, progress);
    if (!reader) {
        // With an empty table the grid still shows one blank cell.
        project.records().setTable(RecordTable());
        return ReadResult<LoadLosses>::failure(reader.error);
    }
    ReadResult<SheetRecords> records = reader.value->readSheet(sheet, SheetPart::Records);
    if (!records) {
        // The header is read again on its own, as it may be readable where the records are not.
        // The error returned is still that of the records, even when this second read fails too.
        ReadResult<SheetRecords> header = reader.value->readSheet(sheet, SheetPart::Header);
        project.records().setTable(header ? std::move(header.value->table) : RecordTable());
        return ReadResult<LoadLosses>::failure(records.error);
    }
    project.records().setTable(std::move(records.value->table));
    // Only the table was moved out above, so the counts beside it can still be read.
    return {LoadLosses{records.value->cuts, records.value->leftOut}, {}};
}

QString cutReport(const CutCount &cuts)
{
    const QString tail = " The labels print the values as the grid shows them.";
    // The first column has a limit of its own, so when both kinds were cut each gets its own count
    // and limit.
    if (cuts.keyField && cuts.otherFields)
        return QString(
                   "%1 too long for the data grid and cut: %2 in the first column to %3 characters and %4 in "
                   "the other columns to %5 characters.")
                   .arg(counted(cuts.total(), "value"))
                   .arg(cuts.keyField)
                   .arg(keyFieldLength)
                   .arg(cuts.otherFields)
                   .arg(otherFieldLength) +
               tail;
    if (cuts.total() == 0)
        return {};
    // Just one kind was cut here, so this flag settles both the place and the limit: a single cut
    // in the first column reads "1 value in the first column was too long".
    const bool key = cuts.keyField > 0;
    return QString("%1 too long for the data grid and cut to %2 characters.")
               .arg(counted(cuts.total(), "value", key ? "in the first column" : "in the other columns"))
               .arg(key ? keyFieldLength : otherFieldLength) +
           tail;
}

// The counts with no thousands separator, as the other messages of a load write them.
QString loadReport(const LoadLosses &losses)
{
    // Each loss adds a sentence only when its count is not zero, so counted() never has to word a
    // zero. A load without losses joins an empty list into an empty text, for which the panel
    // shows no message.
    QStringList sentences;
    if (losses.leftOut.records)
        sentences << QString("%1 left out: a worksheet has at most %2 rows.")
                         .arg(counted(losses.leftOut.records, "record"))
                         .arg(worksheetRows);
    if (losses.leftOut.fields)
        sentences << QString("%1 left out: a worksheet has at most %2 columns.")
                         .arg(counted(losses.leftOut.fields, "field"))
                         .arg(worksheetColumns);
    if (const QString cuts = cutReport(losses.cuts); !cuts.isEmpty())
        sentences << cuts;
    return sentences.join(' ');
}
