#pragma once

#include "data/SheetReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Workbooks built to hurt a reader: each as small on disk as its attack allows, so that what
// expands does so only in the reader. Each has a first worksheet Sheet1.
namespace hostile {

// 16,384 header cells over records that fill column A alone.
QByteArray wideHeaderOverColumnA(int records);
// Header and records whose cells all share one string of 21 four-byte letters.
QByteArray oneStringEverywhere(int columns, int records);
// As above, but over ten such strings picked at random, so that the sheet packs no better than a
// spreadsheet program's and only the grid's budget refuses it: 1,000 columns of 4,000 records go
// beyond it.
QByteArray beyondTheBudget(int columns, int records);
// More header cells than a worksheet has columns, over one record.
QByteArray widerThanAWorksheet(int columns);
// Records in every row that a worksheet has and that many below its last, the last few of them
// numbered, then a record whose cell in column A is empty and three more.
QByteArray deeperThanAWorksheet(int beyond);
// Three records, and that many more entries in the package.
QByteArray manyEntries(int entries);
// Elements nested that deep in the sheet data.
QByteArray deepNesting(int depth);
// A record whose key cell holds that many bytes, inline or as a shared string.
QByteArray hugeCell(qint64 bytes);
QByteArray hugeSharedString(qint64 bytes);
// That many shared strings of one character, three records referring to the first.
QByteArray manySharedStrings(qint64 count);
// Three records under a dimension that declares the whole worksheet.
QByteArray fullDimension();
// A record whose key cell is a number of that many digits.
QByteArray longNumber(int digits);
// Row, column, style and shared string references of 2^31 after one record.
QByteArray hugeIndexes();
QByteArray noWorksheet();
// A worksheet part of that many bytes of blanks, which states its size, or states 64 bytes.
QByteArray bomb(qint64 bytes);
QByteArray lyingBomb(qint64 bytes);
// A worksheet that defines entities: ones that expand to a billion, or one read from a file.
QByteArray entityExpansion();
QByteArray externalEntity();

// How far "Excel Loading" and then a pick of Sheet1 get.
enum class Reach {
    Unlisted,    // the worksheets are not listed
    Listed,      // the worksheets are listed, but Sheet1's header row is refused
    HeaderShown, // Sheet1's header row is shown, but its records are refused
    Loaded,
};

// What "Excel Loading" followed by a pick of Sheet1 must give.
struct Case {
    QString name;
    std::function<QByteArray()> build;
    Reach reach;
    QString refusal; // a part of the message that refuses the workbook; empty when it loads
    int records = 0; // what the grid holds when it loads
    int fields = 0;
    CutCount cuts = {};
    LeftOutCount leftOut = {};
    // Makes what stands at the workbook's path in place of a file of built bytes: a FIFO, a link.
    std::function<void(const QString &path)> place = {};
};

// Each at the size that shows its attack, and each read in well under a second. The budget's
// refusal and the records below the last row are left out: the one takes the budget's time and
// memory, the other reads every row that a worksheet has.
QList<Case> cases();

// 1,000 columns of 4,000 records, refused by the grid's budget alone.
Case budgetRefusal();
// The wide header over column A in every row that a worksheet has.
Case wideHeaderOverEveryRow();
// Records below a worksheet's last row, which are left out and counted.
Case beyondTheLastRow();
// What stands at the workbook's path and is no regular file, or no file at all: each is refused
// before anything is read from it.
QList<Case> notWorkbookFiles();

// Puts the case's workbook at the path, or what stands there in its place, and gives the bytes that
// it wrote.
QByteArray put(const Case &wanted, const QString &path);

} // namespace hostile
