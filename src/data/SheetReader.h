#pragma once

#include "data/CellText.h"
#include "data/DateText.h"
#include "data/RecordTable.h"
#include "data/XmlPartReader.h"

#include <QStringList>

#include <vector>

// How much of a worksheet a read takes: the header row alone, or the records under it too.
enum class SheetPart { Header, Records };

// The rows and columns that a worksheet has at the most.
inline constexpr int worksheetRows = 1048576;
inline constexpr int worksheetColumns = 16384;

// The longest values the grid keeps: the key field's, and every other field's.
inline constexpr int keyFieldLength = 50;
inline constexpr int otherFieldLength = 21;

// How many loaded values were cut to those lengths.
struct CutCount {
    int keyField = 0;
    int otherFields = 0;

    int total() const { return keyField + otherFields; }
    bool operator==(const CutCount &) const = default;
};

// How many records and header fields lay beyond a worksheet's last row and column, counted as the
// rules count them, and were left out.
struct LeftOutCount {
    int records = 0;
    int fields = 0;

    bool operator==(const LeftOutCount &) const = default;
};

// A worksheet as the data grid shows it.
struct SheetRecords {
    // Row 0 an empty cell and the headers, row 1 from A1 up to the first empty cell; below it one
    // row per record, its number first and then its fields: the rows from row 2 down to the first
    // whose cell in column A is empty.
    RecordTable table;
    CutCount cuts;
    LeftOutCount leftOut;

    QStringList headers() const;
};

// What the cells of a worksheet refer to.
struct SheetContext {
    const RecordTable &sharedStrings;
    const std::vector<CellFormat> &formats; // by cell style
    DateText &dates;
};

// Reads no further into the worksheet than its header row or its last record. The budget is that of
// the whole read: the shared strings took their part of it, and the worksheet is refused when its
// header and records need more than is left.
ReadResult<SheetRecords> readSheetRecords(const WorkbookArchive &archive, const std::string &part,
                                          SheetPart extent, const SheetContext &context, TableBudget budget,
                                          const PartProgress &progress = {});
