/*
 * Sends 25 records to a CUPS queue through printSheets() and checks the PDF that the queue makes
 * of them. The wait in printedFile() needs both a file in the pdf folder and an empty job list.
 * The first and last page are then rasterised and held against the composed document. Without a
 * folder in the environment, or with a readable file named unavailable in it, the test is skipped.
 */
#include "print/SheetPrinter.h"
#include "support/Paper.h"
#include "support/PrintFixtures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTest>

namespace {

const QString folder = qEnvironmentVariable("QUORVADINE_CUPS_FOLDER");
const QString queue = qEnvironmentVariable("QUORVADINE_CUPS_QUEUE");

bool jobsPending()
{
    // A failing lpstat counts as a pending job, so printedFile() keeps polling until its deadline
    // instead of taking a file that may be incomplete.
    QProcess lpstat;
    lpstat.start("lpstat", {"-W", "not-completed", "-o", queue});
    lpstat.waitForFinished();
    return lpstat.exitCode() != 0 || !lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// The file that the queue wrote for the job, once the job is done.
QString printedFile()
{
    const QDir out(folder + "/pdf");
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // QDir::Time puts the newest file first, so first() is the latest one.
        const QStringList files = out.entryList({"*.pdf"}, QDir::Files, QDir::Time);
        // The file can appear while the queue is still writing it, so its presence alone does not
        // end the wait.
        if (!files.isEmpty() && !jobsPending())
            return out.filePath(files.first());
        QTest::qWait(200);
    }
    return {};
}

} // namespace

// Sheets printed through a real print system: a cupsd of the tests' own with a cups-pdf queue.
class CupsPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (folder.isEmpty())
            QSKIP("Run through ctest, which starts the print system");
        QFile unavailable(folder + "/unavailable");
        if (unavailable.open(QIODevice::ReadOnly))
            QSKIP(qPrintable("No print system: " + QString::fromUtf8(unavailable.readAll()).trimmed()));
    }

    void printsThroughTheQueue()
    {
        const SheetGeometry sheet = appliedSheet("01278");
        const int records = 25;
        const SheetDocument document =
            std::move(composeSheets(markedLabel(labelSize(sheet)), numberedRecords(records), sheet,
                                    pageCount(records, 10))
                          .document.value());

        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        QVERIFY2(printer.isValid(), qPrintable(queue));
        QCOMPARE(printSheets(printer, document), std::nullopt);

        const QString file = printedFile();
        QVERIFY2(!file.isEmpty(), "the queue wrote no PDF file");
        QVERIFY2(file.contains("Quorvadine"), qPrintable(file));
        // 25 records at 10 to a sheet fill two pages and half of a third.
        QCOMPARE(pdfInfo(file)["Pages"].toInt(), 3);
        for (int page : {0, 2}) {
            checkPaper(rasterisedPage(file, page + 1), document, page);
            // A failed check inside a helper returns from the helper only, so the loop has to stop
            // by itself.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
