/*
 * Drives the data panel from a workbook file to the record grid. Tests write a file at the
 * project's workbook path, list its sheets with PushButton1, pick one, and compare the grid's text
 * and the messages shown. Listing brings at most the first sheet's header into the grid; the
 * records come with the pick. What would leave the application ends in m_opener, which all the
 * tests share, so a test that reads it clears it first.
 */
#include "data/ProjectWorkbook.h"
#include "help/WebDocuments.h"
#include "support/HostileInputs.h"
#include "support/RecordingOpener.h"
#include "support/RunningDesigner.h"
#include "support/Workbooks.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTableView>
#include <QToolButton>

#include <sys/stat.h>

namespace {

// The first sheet alternates Madrid and Vigo beside 13-digit codes, long enough to reveal an
// exponent or grouping in the grid. The second has a cell of 60 letters, more than the 50 the grid
// keeps.
QByteArray twoSheets(int records = 2)
{
    return xlsxBytes([records](lxw_workbook *workbook) {
        lxw_worksheet *first = workbook_add_worksheet(workbook, "Stock");
        worksheet_write_string(first, 0, 0, "Code", nullptr);
        worksheet_write_string(first, 0, 1, "City", nullptr);
        for (int record = 1; record <= records; ++record) {
            worksheet_write_number(first, lxw_row_t(record), 0, 8412345678900 + record, nullptr);
            worksheet_write_string(first, lxw_row_t(record), 1, record % 2 ? "Madrid" : "Vigo", nullptr);
        }
        lxw_worksheet *second = workbook_add_worksheet(workbook, "Long");
        worksheet_write_string(second, 0, 0, "Lot", nullptr);
        worksheet_write_string(second, 1, 0, QByteArray(60, 'L'), nullptr);
    });
}

// Rows as they stand in a sheet's XML, with the header as an inline string so that it needs no
// shared string table. Tests can cut them at a chosen byte.
const QByteArray recordRows =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Code</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"3\"><c r=\"A3\"><v>2</v></c></row>";

} // namespace

class DataPanelTest : public QObject
{
    Q_OBJECT

    RecordingOpener m_opener;

    static QString path(const RunningDesigner &app) { return workbookPath(app.project.state()); }

    // QVERIFY returns only from the function it stands in: if the file cannot be opened, this
    // helper ends and the calling test goes on, already marked as failed.
    static void put(const RunningDesigner &app, const QByteArray &bytes)
    {
        QFile file(path(app));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QString grid(const RunningDesigner &app) { return gridText(app.project.records().table()); }

private slots:
    void excelLoadingWithoutAWorkbookChangesNothing()
    {
        RunningDesigner app;
        // This entry would be lost if loading emptied the chooser before it looked for the file.
        app.data.cmbequipo->addItem("kept");
        app.click(app.data.PushButton1);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"The file does not exist"});
        QCOMPARE(app.data.cmbequipo->count(), 1);
    }

    // The system sets the chooser's text; only a pick loads the records.
    void excelLoadingListsTheSheetsAndShowsTheFirstHeader()
    {
        RunningDesigner app;
        put(app, twoSheets());
        // Earlier records, which must give way to the header alone as soon as the new workbook is
        // listed.
        app.project.records().setRows({{"", "Old"}, {"1", "record"}});
        app.click(app.data.PushButton1);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        QCOMPARE(app.data.cmbequipo->count(), 2);
        QCOMPARE(app.data.cmbequipo->currentText(), "Stock");
        QCOMPARE(grid(app), "|Code|City");
    }

    void aPickLoadsTheRecordsAlsoOfTheSheetShown()
    {
        RunningDesigner app;
        put(app, twoSheets());
        app.click(app.data.PushButton1);
        // Sheet 0 is already the current one, so a handler that waited for the index to change
        // would miss this pick.
        app.pickWorksheet(0);
        QCOMPARE(grid(app), "|Code|City\n1|8412345678901|Madrid\n2|8412345678902|Vigo");
        QCOMPARE(app.data.Grid1->model()->rowCount(), 3);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    void aPickThatCutsValuesSaysSoOnce()
    {
        RunningDesigner app;
        put(app, twoSheets());
        app.click(app.data.PushButton1);
        app.pickWorksheet(1);
        QCOMPARE(grid(app), "|Lot\n1|" + QString(50, 'L'));
        QCOMPARE(app.dialogs.takeMessages(), QStringList{cutReport({1, 0})});
    }

    // Printer would print what the grid holds.
    void aPickOfAWorkbookGoneBadEmptiesTheGrid()
    {
        RunningDesigner app;
        put(app, twoSheets());
        app.click(app.data.PushButton1);
        app.pickWorksheet(0);
        // The file is replaced after its sheets were listed, so the pick meets bytes that the
        // listing never saw.
        put(app, "no longer a workbook");
        app.pickWorksheet(1);
        QCOMPARE(grid(app), "");
        // An emptied grid still has one row, so a count of 1 here means no header and no records.
        QCOMPARE(app.project.records().rowCount(), 1);
        const QStringList messages = app.dialogs.takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QDir::toNativeSeparators(path(app))), qPrintable(messages[0]));
    }

    void aFailedPickLeavesThePickedSheetsHeaderAlone()
    {
        RunningDesigner app;
        // Twenty bytes less end the second sheet inside the opening tag of cell A3, so its header
        // and first record are still whole. That record must not stay in the grid all the same:
        // after the failure only the header is expected.
        put(app, handWorkbook({recordRows, recordRows.chopped(20)}).bytes());
        app.click(app.data.PushButton1);
        app.pickWorksheet(0);
        QCOMPARE(grid(app), "|Code\n1|1\n2|2");
        app.pickWorksheet(1);
        QCOMPARE(app.data.cmbequipo->currentText(), "Sheet2");
        QCOMPARE(grid(app), "|Code");
        const QStringList messages = app.dialogs.takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("The worksheet Sheet2 cannot be loaded. The workbook " +
                                        QDir::toNativeSeparators(path(app)) + " is damaged"),
                 qPrintable(messages[0]));
    }

    void aDamagedFirstSheetHidesNoOther()
    {
        RunningDesigner app;
        const QByteArray doctype = "<?xml version=\"1.0\"?><!DOCTYPE worksheet><worksheet/>";
        put(app, handWorkbook({doctype, recordRows}).bytes());
        app.project.records().setRows({{"", "Old"}, {"1", "record"}});
        app.click(app.data.PushButton1);
        QCOMPARE(app.data.cmbequipo->count(), 2);
        QCOMPARE(app.data.cmbequipo->currentText(), "Sheet1");
        // With no header to show, the earlier records stay. Both sheets are listed nevertheless,
        // and the second one then loads without a message.
        QCOMPARE(grid(app), "|Old\n1|record");
        const QStringList messages = app.dialogs.takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("The worksheet Sheet1 cannot be loaded. "), qPrintable(messages[0]));
        app.pickWorksheet(1);
        QCOMPARE(grid(app), "|Code\n1|1\n2|2");
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    void hostileWorkbooksAreRefusedOrLoaded_data()
    {
        QTest::addColumn<int>("at");
        const QList<hostile::Case> cases = hostile::cases();
        for (const char *name :
             {"16,384 header cells over 100,000 records in column A", "a cell of 60 MB",
              "5 million nested elements", "a bomb of 200 MB", "no worksheet", "a billion laughs"}) {
            // A row carries the position of its case, not the case, so cases() must keep its order
            // when the test calls it again. The name must match exactly: otherwise the position is
            // one past the end, for which value() returns a default-built Case.
            const auto found =
                std::find_if(cases.begin(), cases.end(), [&](const auto &each) { return each.name == name; });
            QTest::newRow(name) << int(found - cases.begin());
        }
    }

    // As a user would: "Excel Loading", then a pick of the first worksheet.
    void hostileWorkbooksAreRefusedOrLoaded()
    {
        QFETCH(int, at);
        RunningDesigner app;
        loadHostileWorkbook(app, hostile::cases().value(at));
    }

    void theProgressBarMovesAndComesBack()
    {
        RunningDesigner app;
        put(app, twoSheets(30000));
        app.click(app.data.PushButton1);
        QList<int> values;
        // valueChanged is emitted only when the value differs, so the list holds the bar's real
        // moves. 30,000 records must give more than three of them, reaching 100 on the way and
        // ending at 0.
        connect(app.data.ProgressBar1, &QProgressBar::valueChanged, this,
                [&](int value) { values << value; });
        app.pickWorksheet(0);
        QCOMPARE(app.project.records().rowCount(), 30001);
        QVERIFY2(values.size() > 3, qPrintable(QString::number(values.size())));
        QCOMPARE(values.last(), 0);
        QCOMPARE(*std::max_element(values.begin(), values.end()), 100);
    }

    void openExcelHandsTheWorkbookToItsProgram()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        m_opener.opened.clear();
        app.click(app.data.PushButton5);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"The file not exist...!!!!!"});
        QVERIFY(m_opener.opened.isEmpty());
        QCOMPARE(app.data.enabledButtons(), Form4::ExcelLoading | Form4::New | Form4::Open | Form4::SaveAs);

        QVERIFY(path(app).endsWith("/Excel/Quorvadine Ex.xlsx"));
        put(app, twoSheets());
        // The slot is called directly, so this step does not depend on the button being enabled
        // once the workbook has appeared.
        app.data.PushButton5_Click();
        QCOMPARE(m_opener.opened, QList{QUrl::fromLocalFile(path(app))});
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        // Stays in force until reset, and later tests use the same opener, hence the reset right
        // after the click. Its text must appear in the message after the workbook's path.
        m_opener.refusal = {DesktopOpener::Refusal::Reported,
                            "xdg-open ended with status 4 (the action failed)"};
        app.data.PushButton5_Click();
        m_opener.refusal.reset();
        QCOMPARE(
            app.dialogs.takeMessages(),
            QStringList{"The desktop reports that it could not open the workbook " +
                        QDir::toNativeSeparators(path(app)) +
                        ": xdg-open ended with status 4 (the action failed). If it did not open, open it by "
                        "hand in your spreadsheet program."});
    }

    // A link that leads nowhere leaves the workbook missing; a loop of links is said with the
    // system's reason, and what is not a regular file as such. None changes the chooser, nor
    // reaches the desktop.
    void saysWhyTheWorkbooksPathLeadsToNoFile_data()
    {
        QTest::addColumn<QString>("stands"); // at the workbook's path
        QTest::addColumn<QString>("reason"); // empty when the workbook is missing
        QTest::newRow("a link that leads nowhere") << "link" << QString();
        QTest::newRow("a loop of links") << "loop" << "Too many levels of symbolic links";
        QTest::newRow("a FIFO") << "FIFO" << "it is not a regular file";
        QTest::newRow("a folder") << "folder" << "it is not a regular file";
    }

    void saysWhyTheWorkbooksPathLeadsToNoFile()
    {
        QFETCH(QString, stands);
        QFETCH(QString, reason);
        RunningDesigner app;
        // Nothing writes to the FIFO, so an ordinary blocking open for reading would hang the
        // test: the kind of file has to be known before it is opened. The loop is a link whose
        // target is its own file name, while gone.xlsx is never created.
        if (stands == "FIFO")
            QCOMPARE(::mkfifo(QFile::encodeName(path(app)).constData(), 0600), 0);
        else if (stands == "folder")
            QVERIFY(QDir().mkpath(path(app)));
        else
            QVERIFY(QFile::link(stands == "loop" ? QFileInfo(path(app)).fileName() : "gone.xlsx", path(app)));
        app.data.cmbequipo->addItem("kept");
        m_opener.opened.clear();
        const QString refusal =
            "The workbook " + QDir::toNativeSeparators(path(app)) + " cannot be opened: " + reason;
        app.click(app.data.PushButton1);
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList{reason.isEmpty() ? "The file does not exist" : refusal});
        // The two buttons word a missing workbook differently but share the text of a refusal.
        app.click(app.data.PushButton5);
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList{reason.isEmpty() ? "The file not exist...!!!!!" : refusal});
        QCOMPARE(app.worksheetsListed(), QStringList{"kept"});
        QVERIFY(m_opener.opened.isEmpty());
    }

    void helpOpensTheUserGuide()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        m_opener.opened.clear();
        app.click(app.data.PushButton7);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"No web address is configured for the user guide"});
        webAddresses().userGuideAddress = "https://example.org/guide.pdf";
        app.click(app.data.PushButton7);
        // Cleared before the comparison, since a failing QCOMPARE returns at once and would leave
        // the address set for whatever runs next.
        webAddresses().userGuideAddress.clear();
        QCOMPARE(m_opener.opened, QList{QUrl("https://example.org/guide.pdf")});
    }
};

QTEST_MAIN(DataPanelTest)
#include "DataPanelTest.moc"
