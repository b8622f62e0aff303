/*
 * Feeds workbooks made in memory to WorkbookReader and compares the grid, the worksheet names or
 * the refusal with what is expected. The bytes come from libxlsxwriter where ordinary content will
 * do, and from handwritten XML where a test needs control over the markup itself. The tests of
 * loading rules, values and strings share one path: addReadColumns() and addRead() fill the table,
 * and verifyRead() reads each row's first worksheet in a Spanish locale. The others define their
 * own data, since they look at budgets, left-out fields, names, targets or progress. The class has
 * no fields, so nothing passes from one test to the next.
 */
#include "data/WorkbookReader.h"
#include "support/HostileWorkbooks.h"
#include "support/Workbooks.h"

#include <QTest>

namespace {

const QLocale spanish(QLocale::Spanish, QLocale::Spain);

// The value goes in as it is, so a caller has to escape markup characters itself. An empty
// reference leaves an empty r attribute, which withoutReferences() then strips.
QByteArray text(const QByteArray &reference, const QByteArray &value)
{
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
}

// The value is the text as the file holds it, such as 8.412345678905E12, so a test picks the
// notation as well as the number. The style is a position in cellXfs, counted from 0.
QByteArray number(const QByteArray &reference, const QByteArray &value, int style = 0)
{
    return "<c r=\"" + reference + "\" s=\"" + QByteArray::number(style) + "\"><v>" + value + "</v></c>";
}

QByteArray row(int number, const QByteArray &cells)
{
    return "<row r=\"" + QByteArray::number(number) + "\">" + cells + "</row>";
}

// Style 1 shows a date, as the formats of a real workbook's styles part do.
const QByteArray dateStyles = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs>";

// One record with a format to each column. The first four are dates or times and must be written
// as such; the last three have letters or signs in their format codes that could be taken for a
// date, and must stay numbers.
QByteArray datesWorkbook()
{
    return xlsxBytes([](lxw_workbook *workbook) {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        const auto formatted = [&](const char *code) {
            lxw_format *format = workbook_add_format(workbook);
            format_set_num_format(format, code);
            return format;
        };
        // Set by number, with no format code to look at, so the reader has to know that 14 is a
        // date.
        lxw_format *builtIn = workbook_add_format(workbook);
        format_set_num_format_index(builtIn, 14);
        lxw_datetime day{2025, 3, 15, 0, 0, 0}, moment{2025, 3, 15, 13, 5, 7}, minutes{2025, 3, 15, 13, 5, 0};
        const char *headers[] = {"Built-in", "Custom", "Moment", "Time", "Plain", "Elapsed", "Quoted"};
        for (int column = 0; column < 7; ++column)
            worksheet_write_string(sheet, 0, lxw_col_t(column), headers[column], nullptr);
        worksheet_write_datetime(sheet, 1, 0, &day, builtIn);
        worksheet_write_datetime(sheet, 1, 1, &day, formatted("dd\\-mm\\-yyyy;@"));
        // The code has a prefix in brackets, a short year and AM/PM, yet the grid shows 15/3/2025
        // 13:05: the format only decides that the cell is a date with a time, and the locale
        // decides how it is written.
        worksheet_write_datetime(sheet, 1, 2, &minutes, formatted("[$-409]d/m/yy h:mm AM/PM"));
        worksheet_write_datetime(sheet, 1, 3, &moment, formatted("hh:mm:ss"));
        // 45731.5 would be noon on 15/3/2025 if taken for a date. The d in [Red] must not lead
        // there, nor the h in [h]:mm, which counts elapsed time, nor the letters of the quoted
        // word in the last column.
        worksheet_write_number(sheet, 1, 4, 45731.5, formatted("#,##0.00 [Red]"));
        worksheet_write_number(sheet, 1, 5, 1.5, formatted("[h]:mm"));
        worksheet_write_number(sheet, 1, 6, 2, formatted("0 \"days\""));
    });
}

QByteArray sheetsWorkbook()
{
    return xlsxBytes([](lxw_workbook *workbook) {
        worksheet_write_string(workbook_add_worksheet(workbook, "Records"), 0, 0, "Code", nullptr);
        worksheet_hide(workbook_add_worksheet(workbook, "Hidden"));
        // Sits between the worksheets, so that leaving it out must not lose Last behind it. The
        // chart and its series only give it something to show.
        lxw_chartsheet *chartsheet = workbook_add_chartsheet(workbook, "Chart");
        lxw_chart *chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
        chart_add_series(chart, nullptr, "=Records!$A$1:$A$1");
        chartsheet_set_chart(chartsheet, chart);
        workbook_add_worksheet(workbook, "Last");
    });
}

QByteArray truthValues()
{
    return xlsxBytes([](lxw_workbook *workbook) {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        worksheet_write_string(sheet, 0, 0, "Flag", nullptr);
        worksheet_write_boolean(sheet, 1, 0, 1, nullptr);
        worksheet_write_boolean(sheet, 2, 0, 0, nullptr);
    });
}

QByteArray richString()
{
    return xlsxBytes([](lxw_workbook *workbook) {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format *bold = workbook_add_format(workbook);
        format_set_bold(bold);
        lxw_rich_string_tuple first{bold, const_cast<char *>("Bold")},
            second{nullptr, const_cast<char *>(" and plain")};
        lxw_rich_string_tuple *runs[] = {&first, &second, nullptr};
        worksheet_write_string(sheet, 0, 0, "Name", nullptr);
        worksheet_write_rich_string(sheet, 1, 0, runs, nullptr);
    });
}

QByteArray inlineStrings()
{
    return xlsxBytes(
        [](lxw_workbook *workbook) {
            lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
            worksheet_write_string(sheet, 0, 0, "Name", nullptr);
            worksheet_write_string(sheet, 1, 0, "Inline", nullptr);
        },
        true);
}

QByteArray sharedStrings()
{
    QByteArray rows;
    // Row index + 1 points at string index, so the first string becomes the header Code and the
    // other four become records 1 to 4.
    for (int index = 0; index < 5; ++index) {
        const QByteArray number = QByteArray::number(index);
        rows += row(index + 1,
                    "<c r=\"A" + QByteArray::number(index + 1) + "\" t=\"s\"><v>" + number + "</v></c>");
    }
    // What each string after the header tries, in order: two runs are joined with the space at the
    // end kept and the phonetic PH left out; _x0009_ becomes a tab, while _x005F_ is an escaped
    // underscore, so _x0041_ stays as text and does not become A; entities are undone into plain
    // text; two escaped surrogates are joined into one character, U+1F600.
    return handWorkbook({rows}, "<si><t>Code</t></si>"
                                "<si><r><rPr><b/></rPr><t>Bo</t></r><r><t xml:space=\"preserve\">ld </t></r>"
                                "<rPh sb=\"0\" eb=\"1\"><t>PH</t></rPh></si>"
                                "<si><t>Tab_x0009_here_x005F_x0041_</t></si>"
                                "<si><t>&lt;b&gt;not markup&lt;/b&gt;</t></si>"
                                "<si><t>_xD83D__xDE00_</t></si>")
        .bytes();
}

QByteArray withoutReferences()
{
    // A row without a number follows the one before it, and a cell without a reference stands to
    // the right of the one before it. So in the last row, which is placed by its number and by A3,
    // the unplaced 5 lands in column B.
    const auto unplaced = [](const QByteArray &value) { return text({}, value).replace(" r=\"\"", ""); };
    return handWorkbook({"<row>" + unplaced("Code") + unplaced("City") + "</row><row><c><v>1</v></c>" +
                         unplaced("x") + "</row><row r=\"3\"><c r=\"A3\"><v>2</v></c><c><v>5</v></c></row>"})
        .bytes();
}

QByteArray otherCellTypes()
{
    // An error cell gives its text, and a formula cell its stored result Error, not the formula
    // A1. The date at midnight is written without a time, the one at 13:05 with it.
    return handWorkbook(
               {row(1,
                    text("A1", "Error") + text("B1", "Formula") + text("C1", "Day") + text("D1", "Moment")) +
                row(2, "<c r=\"A2\" t=\"e\"><v>#DIV/0!</v></c><c r=\"B2\" t=\"str\"><f>A1</f><v>Error</v></c>"
                       "<c r=\"C2\" t=\"d\"><v>2025-03-15T00:00:00</v></c>"
                       "<c r=\"D2\" t=\"d\"><v>2025-03-15T13:05:00</v></c>")})
        .bytes();
}

QByteArray prefixedNames()
{
    return handWorkbook(
               {"<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"" + spreadsheetNamespace +
                "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>Code</x:t></x:is>"
                "</x:c></x:row><x:row r=\"2\"><x:c r=\"A2\"><x:v>7</x:v></x:c></x:row></x:sheetData>"
                "</x:worksheet>"})
        .bytes();
}

// A worksheet part that breaks off after the rows given.
QByteArray cutOffAfter(const QByteArray &rows)
{
    // Ends in the middle of a tag. A reader that goes on past the rows given meets an XML error,
    // so a successful read proves that it stopped in time.
    return handWorkbook({"<?xml version=\"1.0\"?><worksheet xmlns=\"" + spreadsheetNamespace +
                         "\"><sheetData>" + rows + "<row r=\"9\"><c r=\"A9\"><v"})
        .bytes();
}

// Each pair is a value and its style, 0 for a plain number and 1 for a date. The header takes row
// 1, so the value at index 0 goes to A2.
QByteArray numbered(const QList<std::pair<QByteArray, int>> &values, const QByteArray &header = "Number",
                    const QByteArray &workbookProperties = {})
{
    QByteArray rows = row(1, text("A1", header));
    for (int at = 0; at < values.size(); ++at)
        rows += row(at + 2, number("A" + QByteArray::number(at + 2), values[at].first, values[at].second));
    return handWorkbook({rows}, {}, dateStyles, workbookProperties).bytes();
}

// A header of a worksheet's 16,384 columns, the cells given after it, and one record.
QByteArray fullHeaderAnd(const QByteArray &cells, const QByteArray &sharedStrings = {})
{
    // These cells have no references, so they fill A to XFD, and unplaced cells given after them
    // go on from XFE. The record has a value in XFE2 as well, one column beyond the last, which
    // must not reach the grid.
    const QByteArray full = QByteArray("<c t=\"inlineStr\"><is><t>F</t></is></c>").repeated(16384);
    return handWorkbook({"<row>" + full + cells + "</row>" + row(2, number("A2", "1") + number("XFE2", "2"))},
                        sharedStrings)
        .bytes();
}

void addReadColumns()
{
    QTest::addColumn<QByteArray>("workbook");
    QTest::addColumn<bool>("headerOnly");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("keyCuts");
    QTest::addColumn<int>("otherCuts");
}

// The values have to come in the order of addReadColumns(). The two cut counts travel as plain
// numbers, and verifyRead() puts them together again.
void addRead(const char *name, const QByteArray &workbook, const QString &expected, CutCount cuts = {},
             bool headerOnly = false)
{
    QTest::newRow(name) << workbook << headerOnly << expected << cuts.keyField << cuts.otherFields;
}

} // namespace

class WorkbookReaderTest : public QObject
{
    Q_OBJECT

    // The grid that the first worksheet of the workbook gives.
    void verifyRead()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(bool, headerOnly);
        QFETCH(QString, expected);
        QFETCH(int, keyCuts);
        QFETCH(int, otherCuts);

        ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(workbook, "test.xlsx", {spanish, {}});
        QVERIFY2(reader, qPrintable(reader.error));
        const ReadResult<SheetRecords> records = reader.value->readSheet(
            reader.value->sheetNames().value(0), headerOnly ? SheetPart::Header : SheetPart::Records);
        QVERIFY2(records, qPrintable(records.error));
        QCOMPARE(gridText(records.value->table), expected);
        // The headers follow from the first expected line: |Code|City splits into an empty text,
        // Code and City, and mid(1) drops the empty one of the corner. An expected header can
        // therefore not hold a | itself.
        QCOMPARE(records.value->headers(), expected.section('\n', 0, 0).split('|').mid(1));
        QCOMPARE(records.value->cuts, (CutCount{keyCuts, otherCuts}));
    }

private slots:
    void followsTheLoadingRules_data()
    {
        addReadColumns();
        const QByteArray three =
            xlsxRows({{"Code", "City"}, {"A1", "Madrid"}, {"B2", "Vigo"}, {"C3", "Lugo"}});
        addRead("header and three records", three, "|Code|City\n1|A1|Madrid\n2|B2|Vigo\n3|C3|Lugo");
        addRead("header row alone", three, "|Code|City", {}, true);
        // Column A is what makes a row a record. The third row has y but nothing in A, so it stays
        // out, and so does the complete row after it.
        addRead("empty cell in column A ends the records",
                xlsxRows({{"Code", "City"}, {"A", "x"}, {"", "y"}, {"C", "z"}}), "|Code|City\n1|A|x");
        // Row 3 is not in the file at all. That ends the records just as an empty cell does, and
        // row 4 is not moved up.
        addRead("a row missing from the numbering ends the records",
                handWorkbook({row(1, text("A1", "Code")) + row(2, text("A2", "a")) + row(4, text("A4", "c"))})
                    .bytes(),
                "|Code\n1|a");
        addRead("empty header cell ends the header, and its columns are not read",
                xlsxRows({{"A", "B", "C", "", "E"}, {"1", "2", "3", "4", "5"}}), "|A|B|C\n1|1|2|3");
        addRead("empty A2 gives no records", xlsxRows({{"Code"}, {"", "x"}}), "|Code");
        addRead("empty A1 gives no header and no records", xlsxRows({{"", "B"}, {"x", "y"}}), "");
        addRead("a record's empty fields are empty texts",
                xlsxRows({{"Code", "City", "Lot"}, {"A"}, {"B", "", "L"}}), "|Code|City|Lot\n1|A||\n2|B||L");
        addRead("a later header holding the first one's text", xlsxRows({{"Code", "Barcode"}, {"x", "y"}}),
                "|Code|Barcode\n1|x|y");
        // Each limit is tried over it and exactly at it: 50 and 21 characters pass uncut and
        // uncounted. The third record is one over with ñ and é, which take two bytes each in
        // UTF-8, so characters are counted and not bytes.
        addRead("values cut to 50 and 21 characters",
                xlsxRows({{"Code", "City"},
                          {QString(60, 'k'), QString(30, 'c')},
                          {QString(50, 'K'), QString(21, 'C')},
                          {QString(51, u'ñ'), QString(22, u'é')}}),
                "|Code|City\n1|" + QString(50, 'k') + '|' + QString(21, 'c') + "\n2|" + QString(50, 'K') +
                    '|' + QString(21, 'C') + "\n3|" + QString(50, u'ñ') + '|' + QString(21, u'é'),
                {2, 2});
        // Row 3 has no A cell, which ends the records before the broken row 9 is parsed.
        addRead("the sheet past the last record is not read",
                cutOffAfter(row(1, text("A1", "Code")) + row(2, text("A2", "a")) + row(3, number("B3", "1"))),
                "|Code\n1|a");
        addRead("the sheet past the header row is not read for the header",
                cutOffAfter(row(1, text("A1", "Code"))), "|Code", {}, true);
        // Headers are not held to 50 or 21 characters. 40000 come down to the 32767 that a cell
        // can hold, and this is not reported as a cut.
        addRead("a header keeps what a worksheet cell holds",
                handWorkbook({row(1, text("A1", QByteArray(40000, 'h')))}).bytes(), '|' + QString(32767, 'h'),
                {}, true);
    }

    void followsTheLoadingRules() { verifyRead(); }

    void writesValuesAsText_data()
    {
        addReadColumns();
        // Numbers show at most 15 significant digits: 123456789012345678 becomes
        // 1,23456789012346E+17. The 13 digits of the first value stay in full, while 1e15 and
        // 0.00001 get an exponent.
        addRead(
            "numbers as the program writes them",
            xlsxRows({{"Number"},
                      {"8412345678905"},
                      {"3.5"},
                      {"-0.25"},
                      {"1e15"},
                      {"123456789012345678"},
                      {"0.00001"},
                      {"0.0125"},
                      {"0"}}),
            "|Number\n1|8412345678905\n2|3,5\n3|-0,25\n4|1E+15\n5|1,23456789012346E+17\n6|1E-05\n7|0,0125\n8|0");
        addRead("numbers with more digits than are shown",
                numbered({{"0.30000000000000004", 0}, {"8.412345678905E12", 0}, {"-1.5E-17", 0}}),
                "|Number\n1|0,3\n2|8412345678905\n3|-1,5E-17");
        addRead("truth values", truthValues(), "|Flag\n1|Verdadero\n2|Falso");
        addRead("dates and times as the locale writes them", datesWorkbook(),
                "|Built-in|Custom|Moment|Time|Plain|Elapsed|Quoted\n"
                "1|15/3/2025|15/3/2025|15/3/2025 13:05|13:05:07|45731,5|1,5|2");
        // Excel's count has a 29 February 1900 as day 60. No such date exists, so 60 stays a
        // number between day 59, 28 February, and day 61, 1 March.
        addRead("days of 1900 around the day it did not have",
                numbered({{"1", 1}, {"59", 1}, {"60", 1}, {"61", 1}}, "Day"),
                "|Day\n1|1/1/1900\n2|28/2/1900\n3|60\n4|1/3/1900");
        // Counted from 1904 a day has a number 1462 lower: 44269 here is 45731 in the usual count,
        // the same 15/3/2025.
        addRead("days counted from 1904", numbered({{"44269", 1}}, "Day", "<workbookPr date1904=\"1\"/>"),
                "|Day\n1|15/3/2025");
        addRead("errors, formula texts and dates written as dates", otherCellTypes(),
                "|Error|Formula|Day|Moment\n1|#DIV/0!|Error|15/3/2025|15/3/2025 13:05");
    }

    void writesValuesAsText() { verifyRead(); }

    void readsStringsOfEveryKind_data()
    {
        addReadColumns();
        addRead("rich strings joined", richString(), "|Name\n1|Bold and plain");
        addRead("inline strings", inlineStrings(), "|Name\n1|Inline");
        addRead("shared strings with runs, phonetic guides, escapes and markup-like text", sharedStrings(),
                "|Code\n1|Bold \n2|Tab\there_x0041_\n3|<b>not markup</b>\n4|\U0001F600");
        addRead("cells and rows without references", withoutReferences(), "|Code|City\n1|1|x\n2|2|5");
        addRead("prefixed element names", prefixedNames(), "|Code\n1|7");
    }

    void readsStringsOfEveryKind() { verifyRead(); }

    // The shared strings and the records together, in cells and in bytes of text.
    void refusesWhatGoesBeyondTheBudget_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<qint64>("cells");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("refusal"); // empty when it fits
        QByteArray rows = row(1, text("A1", "Code") + text("B1", "City") + text("C1", "Lot"));
        // The text adds up from 11 bytes in the header, 1492 in Code 1 to Code 200, 800 in the
        // cities and 200 * 21 = 4200 in the lots.
        for (int record = 2; record <= 201; ++record) {
            const QByteArray at = QByteArray::number(record);
            rows += row(record, text("A" + at, "Code " + QByteArray::number(record - 1)) +
                                    text("B" + at, "City") + text("C" + at, QByteArray(21, 'L')));
        }
        // 201 rows of 3 fields, 603 cells of 6,503 bytes of text: neither a row nor the grid's own
        // record numbers count
        const QByteArray records = handWorkbook({rows}).bytes();
        QTest::newRow("records that fill it") << records << qint64(603) << qint64(6503) << QString();
        QTest::newRow("records beyond its cells")
            << records << qint64(602) << qint64(6503) << "at most 602 cells and 6 kB of text";
        QTest::newRow("records beyond its text")
            << records << qint64(603) << qint64(6502) << "at most 603 cells and 6 kB of text";
        QByteArray strings, cells = row(1, text("A1", "Code"));
        for (int at = 0; at < 100; ++at) {
            strings += "<si><t>" + QByteArray(30, 's') + "</t></si>";
            const QByteArray reference = 'A' + QByteArray::number(at + 2);
            cells +=
                row(at + 2, "<c r=\"" + reference + "\" t=\"s\"><v>" + QByteArray::number(at) + "</v></c>");
        }
        // 100 strings and 101 fields, 3,000 and 3,004 bytes: a shared string counts once
        const QByteArray shared = handWorkbook({cells}, strings).bytes();
        // 3000 + 3004 = 6004 bytes against 5000, though either part alone would fit.
        QTest::newRow("shared strings and records each within it, together beyond it")
            << shared << qint64(1000) << qint64(5000) << "at most 1000 cells and 5 kB of text";
        QTest::newRow("shared strings and records that fill it")
            << shared << qint64(201) << qint64(6004) << QString();
        QTest::newRow("shared strings and records beyond its cells")
            << shared << qint64(200) << qint64(6004) << "at most 200 cells and 6 kB of text";
        // The header's 16,384 fields and each record's key.
        QTest::newRow("a wide header over records in column A alone")
            << hostile::wideHeaderOverColumnA(1000) << qint64(16384 + 1000) << qint64(16384 + 1000)
            << QString();
        // 17384 cells against 17383. Cells that the records do not have are not counted, or 1000
        // rows under 16384 headers would be far beyond the budget.
        QTest::newRow("a wide header over records in column A, beyond its cells")
            << hostile::wideHeaderOverColumnA(1000) << qint64(16384 + 999) << qint64(16384 + 1000)
            << "at most 17383 cells and 17 kB of text";
    }

    void refusesWhatGoesBeyondTheBudget()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(qint64, cells);
        QFETCH(qint64, bytes);
        QFETCH(QString, refusal);
        ReadOptions options{spanish, {}};
        options.budget = {cells, bytes};
        const ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(workbook, "budget.xlsx", options);
        const ReadResult<SheetRecords> records = reader.value->readSheet("Sheet1", SheetPart::Records);
        if (refusal.isEmpty()) {
            QVERIFY2(records, qPrintable(records.error));
            return;
        }
        QVERIFY(!records);
        QCOMPARE(records.error,
                 "The worksheet Sheet1 cannot be loaded. The workbook budget.xlsx holds more than the "
                 "data grid takes: " +
                     refusal + ", the workbook's shared strings included");
        // A refusal does not use the reader up: within the same budget the header alone still
        // loads, so the cells of the refused read are not held against it.
        QVERIFY(reader.value->readSheet("Sheet1", SheetPart::Header));
    }

    // The header cells beyond the last column, in order up to the first missing or empty one, are
    // counted and left out, and so are the record's cells under them.
    void countsTheFieldsBeyondTheLastColumn_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<int>("leftOut");
        const QByteArray unplaced = "<c t=\"inlineStr\"><is><t>G</t></is></c>";
        const QByteArray empty = "<c t=\"inlineStr\"><is><t></t></is></c>";
        QTest::newRow("a header as wide as a worksheet") << fullHeaderAnd({}) << 0;
        // The sixth cell is empty and ends the count, so the G after it is not counted.
        QTest::newRow("up to an empty cell") << fullHeaderAnd(unplaced.repeated(5) + empty + unplaced) << 5;
        // XFE and XFF follow the last column directly, but XFG is missing, so XFH is not counted.
        QTest::newRow("up to a missing cell")
            << fullHeaderAnd(text("XFE1", "G") + text("XFF1", "G") + text("XFH1", "G")) << 2;
        // The cells point at Shared twice and then at string 1, which is empty, so the end of the
        // header shows only after the lookup.
        QTest::newRow("up to an empty shared string")
            << fullHeaderAnd("<c t=\"s\"><v>0</v></c><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>" +
                                 unplaced,
                             "<si><t>Shared</t></si><si/>")
            << 2;
        // The Z column has a number too large for 64 bits. It must count as a gap and not wrap
        // round to a column that fits, and the unplaced cell behind it must not count either.
        QTest::newRow("up to a column far beyond any")
            << fullHeaderAnd(text("XFE1", "G") + text("ZZZZZZZZZZZZZZZZ1", "G") + unplaced) << 1;
    }

    void countsTheFieldsBeyondTheLastColumn()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(int, leftOut);
        const ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(workbook, "wide.xlsx");
        const ReadResult<SheetRecords> records = reader.value->readSheet("Sheet1", SheetPart::Records);
        QVERIFY2(records, qPrintable(records.error));
        QCOMPARE(records.value->leftOut, (LeftOutCount{0, leftOut}));
        // The 16384 fields and the column of record numbers; XFE is not among them.
        QCOMPARE(records.value->table.columnCount(), 16385);
        QCOMPARE(records.value->table.rowCount(), 2);
        QCOMPARE(records.value->table.text(1, 1), "1");
    }

    void listsWorksheetsInWorkbookOrder_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("hidden sheet listed, chart sheet not")
            << sheetsWorkbook() << QStringList{"Records", "Hidden", "Last"};

        ZipBuilder renamed = handWorkbook({row(1, text("A1", "One")), row(1, text("A1", "Two"))});
        // Lists rId2 before rId1 under names of its own, so neither the names nor the numbers of
        // the worksheet parts can give the expected list.
        renamed.add("xl/workbook.xml",
                    "<workbook xmlns=\"" + spreadsheetNamespace + "\" xmlns:r=\"" +
                        relationshipTypes.chopped(1) +
                        "\"><sheets><sheet name=\"Zeta\" sheetId=\"2\" r:id=\"rId2\"/>"
                        "<sheet name=\"Alpha\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
        QTest::newRow("names and order as the workbook has them")
            << renamed.bytes() << QStringList{"Zeta", "Alpha"};
    }

    void listsWorksheetsInWorkbookOrder()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(QStringList, names);
        const ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(workbook, "test.xlsx");
        QVERIFY2(reader, qPrintable(reader.error));
        QCOMPARE(reader.value->sheetNames(), names);
        const ReadResult<SheetRecords> first = reader.value->readSheet(names.first(), SheetPart::Header);
        QVERIFY2(first, qPrintable(first.error));
    }

    // Relationship targets may be absolute, or relative with steps up and back.
    void followsAbsoluteAndRelativeTargets()
    {
        ZipBuilder zip = handWorkbook({row(1, text("A1", "First")), row(1, text("A1", "Second"))});
        // The first target starts at the root of the zip. The second starts in xl, where the
        // workbook part lies: up one folder, back into xl, and on past the single dot.
        zip.add("xl/_rels/workbook.xml.rels",
                relationshipsXml({{"worksheet", "/xl/worksheets/sheet1.xml"},
                                  {"worksheet", "../xl/./worksheets/sheet2.xml"}}));
        zip.add("_rels/.rels", relationshipsXml({{"officeDocument", "/xl/workbook.xml"}}));
        const ReadResult<WorkbookReader> reader = WorkbookReader::fromBytes(zip.bytes(), "test.xlsx");
        QVERIFY2(reader, qPrintable(reader.error));
        QCOMPARE(reader.value->readSheet("Sheet1", SheetPart::Header).value->headers(), QStringList{"First"});
        // Asked for in small letters, the name still finds Sheet2.
        QCOMPARE(reader.value->readSheet("sheet2", SheetPart::Header).value->headers(),
                 QStringList{"Second"});
    }

    void reportsProgressUpToTheWholeRead()
    {
        QList<QStringList> rows{{"Code", "Name"}};
        for (int record = 1; record <= 20000; ++record)
            rows.append({QString::number(record), "Name " + QString::number(record)});
        QList<std::pair<qint64, qint64>> calls;
        // The callback holds a reference to calls, so the list has to outlive the reads.
        const ReadOptions options{spanish, [&](qint64 done, qint64 total) { calls.append({done, total}); }};
        const ReadResult<WorkbookReader> reader =
            WorkbookReader::fromBytes(xlsxRows(rows), "test.xlsx", options);
        QVERIFY(reader.value->readSheet("Sheet1", SheetPart::Records));
        QVERIFY(calls.size() > 2);
        QCOMPARE(calls.last().first, calls.last().second);
        // Pairs compare by the amount done first and then by the total, so the amount done may
        // stand still but not go back.
        QVERIFY(std::is_sorted(calls.begin(), calls.end()));
    }
};

QTEST_GUILESS_MAIN(WorkbookReaderTest)
#include "WorkbookReaderTest.moc"
