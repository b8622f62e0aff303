#pragma once

#include "data/SheetReader.h"
#include "data/WorkbookArchive.h"

#include <QLocale>

#include <functional>
#include <memory>

// Called now and then while a worksheet is read, with the bytes unpacked so far and in all.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;

// What a read of a worksheet holds at the most, its shared strings and its records together: the
// worksheet's cells that the grid keeps and the shared strings, one cell each, and their text. The
// grid's own record numbers are not counted; a worksheet's rows bound them. The largest sheet of
// ordinary records that a spreadsheet program gives, a million records of ten fields, takes about
// 14 million cells and 170 MB. A read that fills the budget with shared strings, the dearest way,
// peaks at about 525 MB (24 million strings of 14 bytes).
inline constexpr TableBudget readBudget{24'000'000, qint64(320) << 20};

struct ReadOptions {
    QLocale locale; // the dates of date-formatted cells are written as it writes them
    ReadProgress progress;
    UnpackLimit unpackLimit = {};
    TableBudget budget = readBudget;
};

// Reads the worksheets of an .xlsx workbook: their names, and a worksheet's header row and records.
// It never writes the file.
class WorkbookReader
{
public:
    static ReadResult<WorkbookReader> open(const QString &path, const ReadOptions &options = {});
    // A workbook held in memory; the name is the one messages give.
    static ReadResult<WorkbookReader> fromBytes(const QByteArray &bytes, const QString &name,
                                                const ReadOptions &options = {});

    // The worksheets in workbook order, hidden ones included; chart sheets are not worksheets.
    QStringList sheetNames() const;

    // A failure names the worksheet.
    ReadResult<SheetRecords> readSheet(const QString &name, SheetPart extent) const;

private:
    struct Sheet {
        QString name;
        std::string part;
    };

    WorkbookReader(std::unique_ptr<WorkbookArchive> archive, const ReadOptions &options);
    static ReadResult<WorkbookReader> fromArchive(ReadResult<std::unique_ptr<WorkbookArchive>> archive,
                                                  const ReadOptions &options);
    std::optional<QString> readStructure();
    const Sheet *sheet(const QString &name) const;
    ReadResult<SheetRecords> readParts(const Sheet &wanted, SheetPart extent) const;
    qint64 sizeOf(const std::string &part) const;

    std::unique_ptr<WorkbookArchive> m_archive;
    ReadOptions m_options;
    std::vector<Sheet> m_sheets;
    std::string m_stylesPart;
    std::string m_stringsPart;
    bool m_from1904 = false;
};
