/*
 * Checks how a project finds, loads and replaces its Excel workbook, with real files in a
 * temporary folder. Before each row init() restores the same records and removes the workbook; a
 * test then puts bytes at path() and calls loadexcel(), which lists the worksheets and loads the
 * first header, or loadrows(), which loads one worksheet. The outcome is read from the project's
 * record grid as text and from the returned error. Tests that write also look at the old file's
 * bytes or the folder's contents, so that a half-done write or a leftover temporary file shows.
 */
#include "data/ProjectWorkbook.h"
#include "data/WorkbookWriter.h"
#include "project/Project.h"
#include "project/ProjectWriter.h"
#include "support/HostileWorkbooks.h"
#include "support/Workbooks.h"

#include <QDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// The grid that init() sets, as gridText() prints it: an empty corner before the field names, then
// each record behind its number. Tests compare with it to show that a refused load changed
// nothing.
const QString recordsGrid = "|Code|City\n1|A1|Madrid\n2|B2|Vigo";

// Stock is a header with one record. Shipping lies around the two length limits: 51 characters in
// the first column, where 50 fit, and 22 and 30 in the second, where 21 fit, so loading it cuts
// one key and two other values.
QByteArray twoSheets()
{
    return xlsxBytes([](lxw_workbook *workbook) {
        lxw_worksheet *first = workbook_add_worksheet(workbook, "Stock");
        worksheet_write_string(first, 0, 0, "Code", nullptr);
        worksheet_write_string(first, 0, 1, "City", nullptr);
        worksheet_write_string(first, 1, 0, "A1", nullptr);
        lxw_worksheet *second = workbook_add_worksheet(workbook, "Shipping");
        worksheet_write_string(second, 0, 0, "Lot", nullptr);
        worksheet_write_string(second, 0, 1, "Name", nullptr);
        worksheet_write_string(second, 1, 0, QByteArray(51, 'L'), nullptr);
        worksheet_write_string(second, 1, 1, "short", nullptr);
        worksheet_write_string(second, 2, 0, "L2", nullptr);
        worksheet_write_string(second, 2, 1, QByteArray(22, 'n'), nullptr);
        worksheet_write_string(second, 3, 0, "L3", nullptr);
        worksheet_write_string(second, 3, 1, QByteArray(30, 'n'), nullptr);
    });
}

// Leaves sheetData and worksheet open: the caller closes them in rows, or lets the part end there
// as a damaged one. The prolog lands between the XML declaration and the root element, the place
// where a document type belongs.
QByteArray worksheetWith(const QByteArray &prolog, const QByteArray &rows)
{
    return "<?xml version=\"1.0\"?>" + prolog + "<worksheet xmlns=\"" + spreadsheetNamespace +
           "\"><sheetData>" + rows;
}

const QByteArray threeRows =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"3\"><c r=\"A3\"><v>2</v></c></row>";

// How far "Excel Loading" gets with a damaged workbook.
enum Reach { Unread, Listed, HeaderRead };

// A file system of a few kilobytes over a folder, which fill() fills to the last byte. Only root may
// mount one.
class FullDisk
{
public:
    // The user is checked first, so that mount() is tried by root alone. While the mount lasts it
    // hides what the folder held, so files meant for the full disk have to be written after this.
    explicit FullDisk(const QString &folder)
        : m_folder(folder),
          m_mounted(geteuid() == 0 && mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=64k") == 0)
    {
    }
    ~FullDisk()
    {
        // Detached even while a file on it is still open, so that the folder underneath is back
        // for the tests that follow.
        if (m_mounted)
            umount2(QFile::encodeName(m_folder), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }
    void fill() const
    {
        // Writes blocks of 4096 bytes until one fails. The flush counts as much as the write:
        // QFile buffers, and a write that stays in its buffer does not meet the full disk.
        QFile filler(m_folder + "/filler");
        if (filler.open(QIODevice::WriteOnly))
            while (filler.write(QByteArray(4096, 'f')) == 4096 && filler.flush()) {
            }
    }

private:
    QString m_folder;
    bool m_mounted;
};

// A zip keeps its directory at the end, so the first half has entries but nothing that lists them.
QByteArray halfOf(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

} // namespace

class ProjectWorkbookTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    Project m_project;

    QString path() const { return workbookPath(m_project.state()); }
    void put(const QByteArray &bytes) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList filesInFolder() const
    {
        // Hidden files count too, or a temporary file whose name begins with a dot would go
        // unnoticed. The names come sorted.
        return QDir(m_root.filePath("Excel")).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    // QTest runs this before each data row, not just before each test. Loads replace the records
    // and writes leave a workbook, so both are put back: labels.bar makes path() end in
    // Excel/labels.xlsx, and that file is gone when a test starts.
    void init()
    {
        QDir(m_root.path()).mkpath("Excel");
        m_project.setWorkingRoot(m_root.path());
        m_project.setFileName("labels.bar");
        m_project.records().setRows({{"", "Code", "City"}, {"1", "A1", "Madrid"}, {"2", "B2", "Vigo"}});
        QFile::remove(path());
    }

    void findsTheWorkbookByTheProjectName()
    {
        Project fresh;
        fresh.setWorkingRoot("/home/ana/Documents/QuorvadineEx");
        QCOMPARE(workbookPath(fresh.state()), "/home/ana/Documents/QuorvadineEx/Excel/Quorvadine Ex.xlsx");
        fresh.setFileName("Stock 2025.bar");
        QCOMPARE(workbookPath(fresh.state()), "/home/ana/Documents/QuorvadineEx/Excel/Stock 2025.xlsx");
    }

    void excelLoadingListsTheSheetsAndLoadsTheFirstHeader()
    {
        put(twoSheets());
        const ReadResult<QStringList> names = loadexcel(m_project);
        QVERIFY2(names, qPrintable(names.error));
        QCOMPARE(*names.value, (QStringList{"Stock", "Shipping"}));
        QCOMPARE(gridText(m_project.records().table()), "|Code|City");
        // The header row counts as a row, so 1 means that the record A1 was not loaded.
        QCOMPARE(m_project.records().rowCount(), 1);
    }

    void aPickLoadsTheSheetAndCountsTheCuts()
    {
        put(twoSheets());
        const ReadResult<LoadLosses> losses = loadrows(m_project, "Shipping");
        QVERIFY2(losses, qPrintable(losses.error));
        QCOMPARE(gridText(m_project.records().table()), "|Lot|Name\n1|" + QString(50, 'L') + "|short\n2|L2|" +
                                                            QString(21, 'n') + "\n3|L3|" + QString(21, 'n'));
        // Cuts first, then what was left out: 51 became 50 in the first column, 22 and 30 became
        // 21 in the second, and the value "short" stayed whole.
        QCOMPARE(*losses.value, (LoadLosses{{1, 2}, {}}));
    }

    void cutReportSaysHowManyAndToWhatLength_data()
    {
        QTest::addColumn<int>("keyField");
        QTest::addColumn<int>("otherFields");
        QTest::addColumn<QString>("report");
        QTest::newRow("nothing cut") << 0 << 0 << QString();
        QTest::newRow("one key")
            << 1 << 0
            << "1 value in the first column was too long for the data grid and cut to 50 characters. "
               "The labels print the values as the grid shows them.";
        QTest::newRow("other fields")
            << 0 << 4
            << "4 values in the other columns were too long for the data grid and cut to 21 characters. "
               "The labels print the values as the grid shows them.";
        // With both kinds cut the message opens with the sum, 2 + 3 = 5, and then gives each
        // kind's share and limit. With one kind alone there is a single count, as in the rows
        // above.
        QTest::newRow("both kinds")
            << 2 << 3
            << "5 values were too long for the data grid and cut: 2 in the first column to 50 "
               "characters and 3 in the other columns to 21 characters. The labels print the "
               "values as the grid shows them.";
    }

    void cutReportSaysHowManyAndToWhatLength()
    {
        QFETCH(int, keyField);
        QFETCH(int, otherFields);
        QFETCH(QString, report);
        QCOMPARE(cutReport({keyField, otherFields}), report);
    }

    // The records and fields left out first, then the values cut, in one message.
    void loadReportSaysWhatWasLeftOutAndCut_data()
    {
        QTest::addColumn<LoadLosses>("losses");
        QTest::addColumn<QString>("report");
        const QString rows = " left out: a worksheet has at most 1048576 rows.";
        const QString columns = " left out: a worksheet has at most 16384 columns.";
        const QString cut = cutReport({1, 0});
        QTest::newRow("nothing") << LoadLosses{} << QString();
        QTest::newRow("values cut alone") << LoadLosses{{1, 0}, {}} << cut;
        QTest::newRow("one record") << LoadLosses{{}, {1, 0}} << "1 record was" + rows;
        // The second pair holds records, then fields. 451425 is what 1500001 rows exceed the limit
        // of 1048576 by, and in the same way 983616 is what 1000000 columns exceed 16384 by.
        QTest::newRow("records") << LoadLosses{{}, {451425, 0}} << "451425 records were" + rows;
        QTest::newRow("one field") << LoadLosses{{}, {0, 1}} << "1 field was" + columns;
        QTest::newRow("fields") << LoadLosses{{}, {0, 983616}} << "983616 fields were" + columns;
        QTest::newRow("records, fields and a value cut")
            << LoadLosses{{1, 0}, {2, 3}} << "2 records were" + rows + " 3 fields were" + columns + ' ' + cut;
    }

    void loadReportSaysWhatWasLeftOutAndCut()
    {
        QFETCH(LoadLosses, losses);
        QFETCH(QString, report);
        QCOMPARE(loadReport(losses), report);
    }

    // The message names the file. A failed pick leaves the picked worksheet's header row alone, or
    // nothing; a failed "Excel Loading" leaves the records as they were, and lists the worksheets
    // whenever the workbook names them.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("reach"); // how far "Excel Loading" gets
        QTest::addColumn<QString>("afterPick");
        QTest::addColumn<QString>("message");
        const QByteArray good = twoSheets();
        // Arguments with a default come last, so their order differs from that of the columns. The
        // stream below has to follow the columns, and the reach goes in as an int because its
        // column is one.
        const auto add = [](const char *name, const QByteArray &bytes, const QString &message,
                            Reach reach = Unread, const QString &afterPick = {},
                            const QString &sheet = "Sheet1") {
            QTest::newRow(name) << bytes << sheet << int(reach) << afterPick << message;
        };
        // A null array, not an empty one: the test writes no file for it, while the row named
        // "empty file" puts a file of no bytes there.
        add("no file", {}, "cannot be opened");
        add("damaged zip", halfOf(good), "is not an Excel workbook (.xlsx) or it is damaged");
        add("plain text", "Code;City\nA1;Madrid\n", "is not an Excel workbook (.xlsx) or it is damaged");
        add("empty file", "", "is not an Excel workbook (.xlsx) or it is damaged");
        add("zip that is not a workbook", ZipBuilder().add("notes.txt", "hello").bytes(),
            "is not an Excel workbook (.xlsx) or it is damaged");
        add("document that is not a workbook",
            ZipBuilder()
                .add("_rels/.rels", relationshipsXml({{"officeDocument", "word/document.xml"}}))
                .add("word/document.xml", "<w:document xmlns:w=\"urn:word\"><w:body/></w:document>")
                .bytes(),
            "is not an Excel workbook (.xlsx) or it is damaged");
        add("part that unpacks to more than it states",
            handWorkbook({threeRows}).stateSize("xl/worksheets/sheet1.xml", 64).bytes(),
            "xl/worksheets/sheet1.xml unpacks to more than it states", Listed);
        // 0xF0000000 is 4026531840 bytes, which the message gives as 4 GB. The worksheet list does
        // not depend on this part, so it is still returned.
        add("part that states gigabytes",
            handWorkbook({threeRows}).stateSize("xl/worksheets/sheet1.xml", 0xF0000000u).bytes(),
            "its part xl/worksheets/sheet1.xml states that it unpacks to 4 GB, more than 100 times its packed size",
            Listed);
        // Without its last 20 characters the part ends inside the third row, in the reference of
        // cell A3. The header row before it is whole, so both ways of loading still get Code.
        add("sheet cut off among the records",
            handWorkbook({worksheetWith({}, threeRows.chopped(20))}).bytes(),
            "is damaged and cannot be read (xl/worksheets/sheet1.xml, line 1:", HeaderRead, "|Code");
        // The rows are good and the elements closed, so the document type is the only reason left
        // to refuse the part.
        add("entities declared",
            handWorkbook({worksheetWith(
                             "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>",
                             threeRows + "</sheetData></worksheet>")})
                .bytes(),
            "xl/worksheets/sheet1.xml declares a document type", Listed);
        ZipBuilder missing = handWorkbook({threeRows});
        missing.add("xl/_rels/workbook.xml.rels", relationshipsXml({{"worksheet", "worksheets/gone.xml"}}));
        add("worksheet part missing", missing.bytes(), "xl/worksheets/gone.xml is missing", Listed);
        // The header cell is an inline string and needs no shared one, yet the broken part stops
        // the header too, so the workbook gets no further than its list.
        add("shared strings cut off", handWorkbook({threeRows}, "<si><t>Code</t></si><si><t>Ci").bytes(),
            "xl/sharedStrings.xml, line 1:", Listed);
        // Nothing is wrong with the bytes, so loadexcel() succeeds. Only the pick fails, and
        // without such a worksheet there is no header to leave in the grid.
        add("worksheet not in the workbook", good, "The worksheet Gone is not in the workbook", HeaderRead,
            {}, "Gone");
    }

    void badInputIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sheet);
        QFETCH(int, reach);
        QFETCH(QString, afterPick);
        QFETCH(QString, message);
        if (!bytes.isNull())
            put(bytes);

        const ReadResult<LoadLosses> records = loadrows(m_project, sheet);
        QVERIFY(!records);
        QVERIFY2(records.error.contains(message), qPrintable(records.error));
        QVERIFY2(records.error.contains(QDir::toNativeSeparators(path())), qPrintable(records.error));
        QCOMPARE(gridText(m_project.records().table()), afterPick);

        // The failed pick has changed the grid, so the records are set again before the second
        // half checks what loadexcel() does to them.
        m_project.records().setRows({{"", "Code", "City"}, {"1", "A1", "Madrid"}, {"2", "B2", "Vigo"}});
        const ReadResult<QStringList> header = loadexcel(m_project);
        // Unread, Listed and HeaderRead are in rising order. Listed is the middle case, with names
        // and an error at once, so neither the value nor the error alone tells how far the load
        // got.
        QCOMPARE(bool(header), reach >= Listed);
        QCOMPARE(header.error.isEmpty(), reach == HeaderRead);
        if (reach == Listed)
            QVERIFY2(header.error.startsWith("The worksheet Sheet1 cannot be loaded. ") &&
                         header.error.contains(message),
                     qPrintable(header.error));
        if (reach == Unread)
            QVERIFY2(header.error.contains(message), qPrintable(header.error));
        // On HeaderRead the first header has replaced the records, so they are compared only for
        // the other two.
        if (reach != HeaderRead)
            QCOMPARE(gridText(m_project.records().table()), recordsGrid);
    }

    void aWorkbookWithoutWorksheetsIsRefused()
    {
        put(handWorkbook({}).bytes());
        const ReadResult<QStringList> names = loadexcel(m_project);
        QVERIFY(!names);
        QCOMPARE(names.error, "The workbook " + QDir::toNativeSeparators(path()) + " has no worksheet");
        QCOMPARE(gridText(m_project.records().table()), recordsGrid);
    }

    // A damaged worksheet hides none of the others, and a failed pick none of its own header.
    void aDamagedWorksheetLeavesTheOthersToPick()
    {
        // Sheet1 breaks off in its third row. Its header is read before that, so loadexcel()
        // reports no error, while loadrows() has to reach the break and keeps Code alone.
        put(handWorkbook({worksheetWith({}, threeRows.chopped(20)), threeRows}).bytes());
        const ReadResult<QStringList> names = loadexcel(m_project);
        QCOMPARE(names.value, (QStringList{"Sheet1", "Sheet2"}));
        QVERIFY2(names.error.isEmpty(), qPrintable(names.error));
        QVERIFY(loadrows(m_project, "Sheet2"));
        QCOMPARE(gridText(m_project.records().table()), "|Code\n1|1\n2|2");
        const ReadResult<LoadLosses> damaged = loadrows(m_project, "Sheet1");
        QVERIFY2(damaged.error.startsWith("The worksheet Sheet1 cannot be loaded. "),
                 qPrintable(damaged.error));
        QCOMPARE(gridText(m_project.records().table()), "|Code");
    }

    // "Excel Loading", then a pick of the first worksheet: each workbook is refused with its message,
    // which names the file, or read within its bounds. The file stays as it was.
    void hurtsNoBound_data()
    {
        QTest::addColumn<int>("at");
        const QList<hostile::Case> cases = hostile::cases();
        // The index is the data, and the test fetches the case again by it and builds the workbook
        // only then. For this cases() has to give the same order on each call.
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(qPrintable(cases[at].name)) << at;
    }

    void hurtsNoBound()
    {
        QFETCH(int, at);
        const hostile::Case wanted = hostile::cases()[at];
        const QByteArray bytes = wanted.build();
        put(bytes);
        const ReadResult<QStringList> names = loadexcel(m_project);
        // A refusal by loadexcel() is carried over as the pick's, so the checks below serve both;
        // the pick itself runs only after a load without an error.
        const ReadResult<LoadLosses> records = names.error.isEmpty()
                                                   ? loadrows(m_project, "Sheet1")
                                                   : ReadResult<LoadLosses>::failure(names.error);
        if (wanted.refusal.isEmpty()) {
            QVERIFY2(records, qPrintable(records.error));
            // Less the header row here, and less the column of record numbers in the next line.
            QCOMPARE(m_project.records().rowCount() - 1, wanted.records);
            QCOMPARE(m_project.records().columnCount() - 1, wanted.fields);
            QCOMPARE(*records.value, (LoadLosses{wanted.cuts, wanted.leftOut}));
        } else {
            QVERIFY(!records);
            QVERIFY2(records.error.contains(wanted.refusal) &&
                         records.error.contains(QDir::toNativeSeparators(path())),
                     qPrintable(records.error));
        }
        QCOMPARE(readAll(path()), bytes);
        QCOMPARE(filesInFolder(), QStringList{"labels.xlsx"});
    }

    void writesTheHeaderRowOnThreeSheets_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("header");
        QTest::newRow("no fields") << QStringList() << QStringList{"Barcode"};
        QTest::newRow("fields") << QStringList{"Code", "City"} << QStringList{"Code", "City"};
        QTest::newRow("texts that are not markup") << QStringList{"Precio €", "<b>x</b>", "a \"b\" & c"}
                                                   << QStringList{"Precio €", "<b>x</b>", "a \"b\" & c"};
    }

    void writesTheHeaderRowOnThreeSheets()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, header);
        m_project.setFieldList(fields);
        const std::optional<QString> error = newexcel(m_project);
        QVERIFY2(!error, qPrintable(error.value_or("")));
        const ReadResult<WorkbookReader> reader = WorkbookReader::open(path());
        QVERIFY2(reader, qPrintable(reader.error));
        QCOMPARE(reader.value->sheetNames(), (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
        for (const QString &name : reader.value->sheetNames())
            QCOMPARE(reader.value->readSheet(name, SheetPart::Records).value->headers(), header);
        QCOMPARE(filesInFolder(), QStringList{"labels.xlsx"});
    }

    void newexcelReplacesTheOldWorkbookWhole()
    {
        QVERIFY(!QFile::exists(path()));
        put(xlsxRows({{"Code"}, {"typed"}}));
        QVERIFY(QFile::exists(path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        m_project.setFieldList({"Lot"});
        QVERIFY(!newexcel(m_project));
        QVERIFY(loadrows(m_project, "Sheet1"));
        QCOMPARE(gridText(m_project.records().table()), "|Lot");
        // Qt also reports what the current user may do, which depends on who runs the tests, so
        // those bits are masked out before comparing.
        const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(path()) & ~user, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(filesInFolder(), QStringList{"labels.xlsx"});
    }

    void failedWriteLeavesTheOldWorkbook_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("reason");
        QStringList tooMany;
        // Runs from F0 to F16384, so it gives 16385 names, one more than a worksheet has columns.
        // The name of 32768 characters below is likewise one over the 32,767 that a cell holds.
        for (int column = 0; column <= 16384; ++column)
            tooMany << "F" + QString::number(column);
        QTest::newRow("more fields than columns") << tooMany << "out of range";
        QTest::newRow("field name too long") << QStringList{QString(32768, 'x')} << "32,767";
    }

    void failedWriteLeavesTheOldWorkbook()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, reason);
        const QByteArray old = xlsxRows({{"Code"}, {"typed"}});
        put(old);
        const std::optional<QString> error = writeWorkbookFile(path(), fields);
        QVERIFY(error);
        QVERIFY2(
            error->startsWith("The workbook " + QDir::toNativeSeparators(path()) + " cannot be written: "),
            qPrintable(*error));
        QVERIFY2(error->contains(reason, Qt::CaseInsensitive), qPrintable(*error));
        QCOMPARE(readAll(path()), old);
        QCOMPARE(filesInFolder(), QStringList{"labels.xlsx"});
    }

    // Neither the temporary file nor the zip library's code: the workbook, and the system's reason.
    void aFullDiskIsNamedWithTheSystemsReason()
    {
        // The order matters: mount, put the old workbook on the small disk, then fill what is
        // left. Filling first would leave no room for the workbook, and mounting last would hide
        // it.
        const FullDisk disk(m_root.filePath("Excel"));
        if (!disk.mounted())
            QSKIP("Mounting the small file system to fill needs root");
        const QByteArray old = xlsxRows({{"Code"}, {"typed"}});
        put(old);
        disk.fill();
        const QString expected = "The workbook " + QDir::toNativeSeparators(path()) +
                                 " cannot be written: No space left on device";
        QCOMPARE(newexcel(m_project).value_or("written"), expected);
        // With these folders in place, a missing one cannot be the reason why saveProject() fails;
        // the workbook has to be.
        for (const QString &file : projectPaths(m_project.state()))
            QDir().mkpath(QFileInfo(file).path());
        QCOMPARE(saveProject(m_project, {"labels.bar"}, writeWorkbookFile).value_or("saved"),
                 "The project was not saved. " + expected);
        QCOMPARE(readAll(path()), old);
        QCOMPARE(filesInFolder(), (QStringList{"filler", "labels.xlsx"}));
    }

    void writingIntoAMissingFolderCreatesNothing()
    {
        const QString target = m_root.filePath("Gone/labels.xlsx");
        const std::optional<QString> error = writeWorkbookFile(target, {"Code"});
        QVERIFY(error);
        QVERIFY2(error->contains(QDir::toNativeSeparators(target)), qPrintable(*error));
        // The writer reports the missing folder as an error and does not make it.
        QVERIFY(!QFileInfo::exists(m_root.filePath("Gone")));
    }
};

QTEST_GUILESS_MAIN(ProjectWorkbookTest)
#include "ProjectWorkbookTest.moc"
