/*
 * Prints composed sheets into a PDF file with QPrinter and compares the rasterised pages with the
 * document they came from. Each test composes its sheets with composed(), prints them with
 * printSheets() and looks at the fault it returns. The tests cover the placement on paper, a page
 * range and a path that cannot be written.
 */
#include "support/Paper.h"
#include "print/SheetPrinter.h"
#include "support/PrintFixtures.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

SheetDocument composed(const QString &reference, int records)
{
    const SheetGeometry sheet = appliedSheet(reference);
    // The page count follows from the geometry of the sheet: 23 records on a sheet of 5 rows and 2
    // columns need 3 pages.
    Composition composition = composeSheets(markedLabel(labelSize(sheet)), numberedRecords(records), sheet,
                                            pageCount(records, sheet.rows * sheet.columns));
    return std::move(composition.document.value());
}

} // namespace

// The sheets printed to PDF through QPrinter and read as a printer would put them on paper.
class PaperTest : public QObject
{
    Q_OBJECT

private slots:
    void landsWhereTheSheetSays_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("printerWithMargins");
        QTest::newRow("default sheet") << "01278" << 23 << false;
        QTest::newRow("catalogue sheet with gaps") << "03051" << 60 << false;
        QTest::newRow("a printer left with margins and turned") << "01278" << 12 << true;
    }
    void landsWhereTheSheetSays()
    {
        QFETCH(QString, reference);
        QFETCH(int, records);
        QFETCH(bool, printerWithMargins);
        const SheetDocument document = composed(reference, records);
        const QTemporaryDir folder;
        const QString file = folder.filePath("sheets.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(file);
        // This row hands over a landscape printer with margins and full page off. The checks below
        // stay the same, so it passes only when printSheets() sets the page layout itself.
        if (printerWithMargins) {
            printer.setFullPage(false);
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter);
        }
        QCOMPARE(printSheets(printer, document), std::nullopt);

        const QMap<QString, QString> info = pdfInfo(file);
        QCOMPARE(info["Pages"].toInt(), int(document.pages.size()));
        QVERIFY2(info["Page size"].endsWith("(A4)"), qPrintable(info["Page size"]));
        QCOMPARE(info["Title"], "Quorvadine");
        // Pages count from 0 in the document and from 1 in the PDF, hence page + 1 for the raster.
        for (int page : {0, int(document.pages.size()) - 1}) {
            checkPaper(rasterisedPage(file, page + 1), document, page);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void printsThePagesAskedFor()
    {
        // 35 records at 10 to a sheet make 4 pages. The range 2 to 3 counts from 1 and includes
        // both ends, so the file holds 2 pages.
        const SheetDocument document = composed("01278", 35);
        const QTemporaryDir folder;
        const QString file = folder.filePath("range.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(file);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        QCOMPARE(printSheets(printer, document), std::nullopt);
        QCOMPARE(pdfInfo(file)["Pages"], "2");
        SheetDocument fromTheSecond = document;
        // Page 1 of the file is the second page of the document. Erasing the first page moves that
        // one to index 0, where checkPaper() is told to look.
        fromTheSecond.pages.erase(fromTheSecond.pages.begin());
        checkPaper(rasterisedPage(file, 1, 300), fromTheSecond, 0, 300);
    }

    void saysWhenTheFileCannotBeWritten()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName("/nonexistent/folder/sheets.pdf");
        // The expected warning has to be announced before the call that causes it, and the test
        // also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(printSheets(printer, composed("01278", 10)),
                 "The file /nonexistent/folder/sheets.pdf could not be written");
    }
};

QTEST_MAIN(PaperTest)
#include "PaperTest.moc"
