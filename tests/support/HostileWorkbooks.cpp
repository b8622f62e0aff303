#include "support/HostileWorkbooks.h"

#include "support/Workbooks.h"

#include <QDir>

#include <sys/stat.h>

#include <memory>
#include <random>

namespace hostile {

namespace {

constexpr qint64 pieceBytes = 4 << 20;
const QByteArray sheetPart = "xl/worksheets/sheet1.xml";
const QByteArray sheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + spreadsheetNamespace + "\"><sheetData>";
const QByteArray sheetTail = "</sheetData></worksheet>";
const QByteArray codeHeader = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>";
const QByteArray threeRecords = codeHeader + "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>"
                                             "<row r=\"3\"><c r=\"A3\"><v>2</v></c></row>"
                                             "<row r=\"4\"><c r=\"A4\"><v>3</v></c></row>";

// A unit repeated `count` times.
struct Run {
    QByteArray unit;
    qint64 count = 1;
};

// The runs one after the other, a few megabytes at a time.
std::function<QByteArray()> pieces(const QList<Run> &runs)
{
    auto run = std::make_shared<qsizetype>(0);
    auto done = std::make_shared<qint64>(0); // of the run's units
    return [=] {
        QByteArray piece;
        for (; *run < runs.size() && piece.size() < pieceBytes; ++*run, *done = 0) {
            const Run &each = runs[*run];
            const qint64 units =
                std::min(each.count - *done, std::max<qint64>(1, pieceBytes / each.unit.size()));
            piece += each.unit.repeated(qsizetype(units));
            *done += units;
            if (*done < each.count)
                break;
        }
        return piece;
    };
}

// The rows that `row` gives for each index, in pieces, between head and tail.
std::function<QByteArray()> pieces(const QByteArray &head, qint64 count,
                                   const std::function<QByteArray(qint64)> &row, const QByteArray &tail)
{
    auto next = std::make_shared<qint64>(-1); // -1 the head, count the tail
    return [=] {
        QByteArray piece = *next == -1 ? head : QByteArray();
        for (*next = std::max<qint64>(*next, 0); *next < count && piece.size() < pieceBytes; ++*next)
            piece += row(*next);
        if (*next == count) {
            piece += tail;
            ++*next;
        }
        return piece;
    };
}

QByteArray withSheet(const std::function<QByteArray()> &sheet, const QByteArray &sharedStrings = {},
                     bool runs = false)
{
    return handWorkbook({threeRecords}, sharedStrings)
        .addPieces(sheetPart, sheet, ZipBuilder::Deflated, runs)
        .bytes();
}

QByteArray cells(int count, const QByteArray &cell)
{
    return cell.repeated(count);
}

// Twenty-one letters of four bytes each, from a letter on.
QByteArray fourByteLetters(char32_t first)
{
    QByteArray letters;
    for (char32_t letter = first; letter < first + 21; ++letter)
        letters += QString::fromUcs4(&letter, 1).toUtf8();
    return letters;
}

// A case that makes what stands at the workbook's path; the program refuses it with the reason given.
Case standingAtThePath(const QString &name, const std::function<void(const QString &path)> &place,
                       const QString &reason)
{
    return {name, {}, Reach::Unlisted, "cannot be opened: " + reason, 0, 0, {}, {}, place};
}

void link(const QString &target, const QString &path)
{
    if (!QFile::link(target, path))
        qFatal("no link %s", qPrintable(path));
}

} // namespace

QByteArray wideHeaderOverColumnA(int records)
{
    const QByteArray header = "<row>" + cells(16384, "<c t=\"inlineStr\"><is><t>F</t></is></c>") + "</row>";
    return withSheet(pieces({{sheetHead + header}, {"<row><c><v>1</v></c></row>", records}, {sheetTail}}));
}

QByteArray oneStringEverywhere(int columns, int records)
{
    const QByteArray row = "<row>" + cells(columns, "<c t=\"s\"><v>0</v></c>") + "</row>";
    return withSheet(pieces({{sheetHead}, {row, records + 1}, {sheetTail}}),
                     "<si><t>" + fourByteLetters(U'\U0001D400') + "</t></si>");
}

QByteArray beyondTheBudget(int columns, int records)
{
    QByteArray strings;
    QList<QByteArray> references;
    for (int at = 0; at < 10; ++at) {
        strings += "<si><t>" + fourByteLetters(U'\U0001D400' + char32_t(at * 26)) + "</t></si>";
        references.append("<c t=\"s\"><v>" + QByteArray::number(at) + "</v></c>");
    }
    auto random = std::make_shared<std::minstd_rand>(20);
    const auto row = [=](qint64) {
        QByteArray cells = "<row>";
        cells.reserve(columns * references.first().size() + 12);
        for (int column = 0; column < columns; ++column)
            cells += references[(*random)() % 10];
        return cells + "</row>";
    };
    return withSheet(pieces(sheetHead, records + 1, row, sheetTail), strings);
}

QByteArray widerThanAWorksheet(int columns)
{
    return withSheet(pieces({{sheetHead + "<row>"},
                             {"<c t=\"inlineStr\"><is><t>F</t></is></c>", columns},
                             {"</row><row><c><v>1</v></c></row>" + sheetTail}}));
}

QByteArray deeperThanAWorksheet(int beyond)
{
    const auto record = [](qint64 row) {
        const QByteArray number = QByteArray::number(row);
        return "<row r=\"" + number + "\"><c r=\"A" + number + "\"><v>1</v></c></row>";
    };
    const qint64 numbered = 5; // of the records beyond, the last ones
    const qint64 last = worksheetRows + beyond;
    QByteArray tail;
    for (qint64 row = last - numbered + 1; row <= last; ++row)
        tail += record(row);
    tail += "<row r=\"" + QByteArray::number(last + 1) + "\"><c r=\"B" + QByteArray::number(last + 1) +
            "\"><v>1</v></c></row>" + record(last + 2) + record(last + 3) + record(last + 4);
    return withSheet(pieces(
        {{sheetHead + codeHeader}, {"<row><c><v>1</v></c></row>", last - numbered - 1}, {tail + sheetTail}}));
}

QByteArray manyEntries(int entries)
{
    ZipBuilder zip = handWorkbook({threeRecords});
    for (int entry = 0; entry < entries; ++entry)
        zip.add("xl/media/part" + QByteArray::number(entry) + ".bin", "x", ZipBuilder::Stored);
    return zip.bytes();
}

QByteArray deepNesting(int depth)
{
    return withSheet(pieces({{sheetHead}, {"<x>", depth}, {"</x>", depth}, {codeHeader + sheetTail}}));
}

QByteArray hugeCell(qint64 bytes)
{
    return withSheet(pieces({{sheetHead + codeHeader + "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>"},
                             {"k", bytes},
                             {"</t></is></c></row>" + sheetTail}}),
                     {}, true);
}

QByteArray hugeSharedString(qint64 bytes)
{
    ZipBuilder zip = handWorkbook({threeRecords}, "<si/>");
    zip.add(sheetPart, worksheetXml(codeHeader + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>"));
    zip.addPieces(
        "xl/sharedStrings.xml",
        pieces({{"<sst xmlns=\"" + spreadsheetNamespace + "\"><si><t>"}, {"s", bytes}, {"</t></si></sst>"}}),
        ZipBuilder::Deflated, true);
    return zip.bytes();
}

QByteArray manySharedStrings(qint64 count)
{
    ZipBuilder zip = handWorkbook({threeRecords}, "<si/>");
    const QByteArray records = "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>"
                               "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c></row>"
                               "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>0</v></c></row>";
    zip.add(sheetPart, worksheetXml(codeHeader + records));
    zip.addPieces(
        "xl/sharedStrings.xml",
        pieces({{"<sst xmlns=\"" + spreadsheetNamespace + "\">"}, {"<si><t>s</t></si>", count}, {"</sst>"}}));
    return zip.bytes();
}

QByteArray fullDimension()
{
    return handWorkbook({"<?xml version=\"1.0\"?><worksheet xmlns=\"" + spreadsheetNamespace +
                         "\"><dimension ref=\"A1:XFD1048576\"/><sheetData>" + threeRecords + sheetTail})
        .bytes();
}

QByteArray longNumber(int digits)
{
    return handWorkbook(
               {codeHeader + "<row r=\"2\"><c r=\"A2\"><v>" + QByteArray(digits, '7') + "</v></c></row>"})
        .bytes();
}

QByteArray hugeIndexes()
{
    const QByteArray huge = "2147483648";
    return handWorkbook({"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                         "<row r=\"2\"><c r=\"A2\" s=\"" +
                         huge + "\"><v>1</v></c><c r=\"B" + huge + "\" t=\"s\"><v>" + huge +
                         "</v></c></row><row r=\"" + huge + "\"><c r=\"A" + huge + "\"><v>2</v></c></row>"},
                        "<si><t>Code</t></si><si><t>City</t></si>")
        .bytes();
}

QByteArray noWorksheet()
{
    return handWorkbook({}).bytes();
}

QByteArray bomb(qint64 bytes)
{
    return withSheet(pieces({{sheetHead}, {" ", bytes}, {sheetTail}}), {}, true);
}

QByteArray lyingBomb(qint64 bytes)
{
    return handWorkbook({threeRecords})
        .addPieces(sheetPart, pieces({{sheetHead}, {" ", bytes}, {sheetTail}}), ZipBuilder::Deflated, true)
        .stateSize(sheetPart, 64)
        .bytes();
}

QByteArray entityExpansion()
{
    QByteArray entities = "<!ENTITY a0 \"laugh\">";
    for (int level = 1; level <= 9; ++level)
        entities += "<!ENTITY a" + QByteArray::number(level) + " \"" +
                    ("&a" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    return handWorkbook({"<?xml version=\"1.0\"?><!DOCTYPE worksheet [" + entities + "]><worksheet xmlns=\"" +
                         spreadsheetNamespace +
                         "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&a9;"
                         "</t></is></c></row>" +
                         sheetTail})
        .bytes();
}

QByteArray externalEntity()
{
    return handWorkbook(
               {"<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>"
                "<worksheet xmlns=\"" +
                spreadsheetNamespace +
                "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&secret;</t></is></c></row>" +
                sheetTail})
        .bytes();
}

QList<Case> cases()
{
    const QString ratio = "more than 100 times its packed size";
    const QString doctype = "declares a document type";
    const CutCount oneKey{1, 0};
    return {
        {"16,384 header cells over 20,000 records in column A",
         [] { return wideHeaderOverColumnA(20000); },
         Reach::Loaded,
         {},
         20000,
         16384},
        {"16,384 header cells over 100,000 records in column A",
         [] { return wideHeaderOverColumnA(100000); },
         Reach::Loaded,
         {},
         100000,
         16384},
        {"1,000 columns sharing one string of 21 four-byte letters",
         [] { return oneStringEverywhere(1000, 5000); }, Reach::Listed, ratio},
        {"more header cells than a worksheet has columns",
         [] { return widerThanAWorksheet(20000); },
         Reach::Loaded,
         {},
         1,
         16384,
         {},
         {0, 20000 - 16384}},
        {"100,000 zip entries", [] { return manyEntries(100000); }, Reach::Loaded, {}, 3, 1},
        {"5 million nested elements", [] { return deepNesting(5000000); }, Reach::Listed,
         "nests its elements more than 256 deep"},
        {"a cell of 400 MB", [] { return hugeCell(qint64(400) << 20); }, Reach::Listed, ratio},
        {"a cell of 60 MB", [] { return hugeCell(qint64(60) << 20); }, Reach::Loaded, {}, 1, 1, oneKey},
        {"a shared string of 400 MB", [] { return hugeSharedString(qint64(400) << 20); }, Reach::Listed,
         ratio},
        {"a shared string of 60 MB",
         [] { return hugeSharedString(qint64(60) << 20); },
         Reach::Loaded,
         {},
         1,
         1,
         oneKey},
        {"5 million shared strings", [] { return manySharedStrings(5000000); }, Reach::Listed, ratio},
        {"a declared A1:XFD1048576 dimension", fullDimension, Reach::Loaded, {}, 3, 1},
        {"a number of 10,000 digits", [] { return longNumber(10000); }, Reach::Loaded, {}, 1, 1, oneKey},
        {"indexes of 2^31", hugeIndexes, Reach::Loaded, {}, 1, 2},
        {"no worksheet", noWorksheet, Reach::Unlisted, "has no worksheet"},
        {"a bomb of 200 MB", [] { return bomb(qint64(200) << 20); }, Reach::Listed, ratio},
        {"a bomb of 200 MB that states 64 bytes", [] { return lyingBomb(qint64(200) << 20); }, Reach::Listed,
         "unpacks to more than it states"},
        {"a billion laughs", entityExpansion, Reach::Listed, doctype},
        {"an external entity", externalEntity, Reach::Listed, doctype},
    };
}

Case budgetRefusal()
{
    return {"1,000 columns of 4,000 records beyond the budget", [] { return beyondTheBudget(1000, 4000); },
            Reach::HeaderShown, "at most 24000000 cells and 320 MB of text"};
}

Case wideHeaderOverEveryRow()
{
    return {"16,384 header cells over 1,048,575 records in column A",
            [] { return wideHeaderOverColumnA(1048575); },
            Reach::Loaded,
            {},
            1048575,
            16384};
}

Case beyondTheLastRow()
{
    return {"25 records below a worksheet's last row",
            [] { return deeperThanAWorksheet(25); },
            Reach::Loaded,
            {},
            worksheetRows - 1,
            1,
            {},
            {25, 0}};
}

QList<Case> notWorkbookFiles()
{
    const QString notRegular = "it is not a regular file";
    return {
        standingAtThePath(
            "a FIFO for the workbook",
            [](const QString &path) {
                if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                    qFatal("no FIFO %s", qPrintable(path));
            },
            notRegular),
        standingAtThePath(
            "a folder for the workbook", [](const QString &path) { QDir().mkpath(path); }, notRegular),
        standingAtThePath(
            "a link to /dev/null for the workbook", [](const QString &path) { link("/dev/null", path); },
            notRegular),
        standingAtThePath(
            "a loop of links for the workbook",
            [](const QString &path) {
                link(path + ".loop", path);
                link(path, path + ".loop");
            },
            "Too many levels of symbolic links"),
    };
}

QByteArray put(const Case &wanted, const QString &path)
{
    if (wanted.place) {
        wanted.place(path);
        return {};
    }
    const QByteArray bytes = wanted.build();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s cannot be written", qPrintable(path));
    return bytes;
}

} // namespace hostile
