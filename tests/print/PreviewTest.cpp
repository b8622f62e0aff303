/*
 * Drives the print preview as a user would: through its scroll view, its toolbar and its window.
 * CountingView tests the view alone and records which pages it asks to have painted. The tests of
 * Form7 compose with buildpages(), print through scripted dialogs and read the resulting PDF back.
 * They also establish that the preview prints its own snapshot, reports faults as messages and
 * deletes itself after closing.
 */
#include "canvas/Design.h"
#include "data/DataGrid.h"
#include "platform/PreviewDisplay.h"
#include "print/Form7.h"
#include "print/SheetDocument.h"
#include "support/DesignHelpers.h"
#include "support/Paper.h"
#include "support/PrintFixtures.h"
#include "support/Rendering.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// A shown PageView whose paint callback only notes the page number. The callback holds this, so
// the object must stay where it was constructed.
struct CountingView {
    CountingView(int pages, QSize viewSize = {600, 800})
    {
        view.resize(viewSize);
        view.setPages(pages, SheetDocument::paperSize, [this](QPainter &, int page) { painted << page; });
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    QList<int> paintNow()
    {
        painted.clear();
        // repaint() paints before it returns, where update() would wait for the event loop, so the
        // list holds exactly the pages of this one pass.
        view.viewport()->repaint();
        return painted;
    }

    PageView view;
    QList<int> painted;
};

QAction *actionOf(const PreviewDisplay &display, const QString &text)
{
    for (QAction *action : display.toolBar()->actions()) {
        if (action->text() == text)
            return action;
    }
    // qFatal() ends the program, so a renamed action stops the run here and no null pointer
    // reaches the callers.
    qFatal("No action %s", qPrintable(text));
}

// A design of a barcode and a text bound to the two columns of the records.
void fillProject(Design &design, DataGrid &records, int count)
{
    insertAt(design, ElementKind::Barcode, {900, 500, 4200, 1500});
    insertAt(design, ElementKind::Text, {900, 2200, 4200, 400});
    editRecord<BarcodeRecord>(design, [](BarcodeRecord &barcode) { barcode.messageDisplay = false; });
    records.setTable(numberedRecords(count));
}

} // namespace

class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsOnlyThePagesInView()
    {
        CountingView thousand(1000);
        QCOMPARE(thousand.paintNow(), QList{0});
        thousand.view.showPage(999);
        QCOMPARE(thousand.paintNow(), QList{999});
        thousand.view.setZoom(0.25);
        // At a quarter of the size several pages may fit in the viewport, but the number painted
        // must depend on the view and not on the 1000 pages.
        QVERIFY(thousand.paintNow().size() <= 3);
    }

    void movesFromPageToPage()
    {
        PreviewDisplay display;
        display.resize(700, 900);
        display.setPages(12, SheetDocument::paperSize, [](QPainter &, int) {});
        display.show();
        QVERIFY(QTest::qWaitForWindowExposed(&display));
        PageView &view = *display.view();
        // The box shows pages from 1 and the view counts from 0, so page 12 in the box is
        // currentPage() 11.
        auto *number = display.findChild<QSpinBox *>();
        QCOMPARE(number->maximum(), 12);

        actionOf(display, "Next page")->trigger();
        QCOMPARE(view.currentPage(), 1);
        QCOMPARE(number->value(), 2);
        actionOf(display, "Last page")->trigger();
        QCOMPARE(view.currentPage(), 11);
        QCOMPARE(number->value(), 12);
        actionOf(display, "Previous page")->trigger();
        QCOMPARE(view.currentPage(), 10);
        // The box also steers the view: typing 4 moves it to index 3.
        number->setValue(4);
        QCOMPARE(view.currentPage(), 3);
        actionOf(display, "First page")->trigger();
        QCOMPARE(view.currentPage(), 0);
        QCOMPARE(number->value(), 1);
    }

    void zoomsAndFits()
    {
        CountingView counting(3);
        PageView &view = counting.view;
        const int tall = view.verticalScrollBar()->maximum();
        view.setZoom(2);
        // The scroll range is the content height less the viewport height, so doubling the content
        // more than doubles the range: 3400 - 800 = 2600 becomes 6800 - 800 = 6000, which is over
        // 5200.
        QVERIFY(view.verticalScrollBar()->maximum() > 2 * tall);
        view.fitPage();
        QVERIFY(view.zoom() < 1);
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
        view.resize(300, 400);
        // Fitting is a lasting mode: a smaller window lowers the zoom again without another call
        // of fitPage().
        QTRY_VERIFY(view.zoom() < 0.5);
        QVERIFY(view.fitsPage());
        // Zooming by hand leaves the fitting mode and goes from the odd fitted value to the next
        // fixed step, here 0.5.
        view.zoomIn();
        QCOMPARE(view.zoom(), 0.5);
        QVERIFY(!view.fitsPage());
        view.zoomIn();
        view.zoomOut();
        QCOMPARE(view.zoom(), 0.5);
        // A zoom beyond the limit is cut to largestZoom.
        view.setZoom(100);
        QCOMPARE(view.zoom(), PageView::largestZoom);
    }

    void printsWhatWasComposed()
    {
        ScriptedDialogs dialogs;
        Design design;
        DataGrid records;
        fillProject(design, records, 13);
        QPointer preview = new Form7;
        // The size is 105 x 57 mm in twips, at 1440 / 25.4 twips to the millimetre. 13 records at
        // 10 to a sheet need the 2 pages passed here.
        QCOMPARE(preview->buildpages(snapshotLabel(design, {5952.756, 3231.496}), snapshotRecords(records),
                                     appliedSheet("01278"), 2),
                 std::nullopt);
        preview->show();
        QVERIFY(!preview->isModal() && !QApplication::activeModalWidget());

        // Edits made while the preview is open change nothing of what it prints.
        editRecord<BarcodeRecord>(design, [](BarcodeRecord &barcode) { barcode.caption = "changed"; });
        design.remove(text1);
        records.setRows({{"", "Other"}, {"1", "X"}});

        const QTemporaryDir folder;
        dialogs.printFile = folder.filePath("printed.pdf");
        actionOf(*preview->AllBox1, "Print")->trigger();
        QCOMPARE(dialogs.offeredPages, 2);
        QCOMPARE(pdfInfo(*dialogs.printFile)["Pages"], "2");
        const QImage page = rasterisedPage(*dialogs.printFile, 1, 300);
        for (const LabelPlacement &label : preview->document()->pages.front().labels) {
            // Corners and sizes are in tenths of a millimetre, 254 to the inch, and the raster has
            // 300 dots to the inch. A label of 1050 x 570 thus becomes about 1240 x 673 pixels.
            const QRectF area(QPointF(label.corner) * 300 / 254, QSizeF(1050, 570) * 300 / 254);
            // The number is padded to four digits, so record 7 must decode as Q0007. A changed
            // binding or a label in the wrong place would give another text or none.
            QCOMPARE(decodeWithZXing(page.copy(area.toRect())),
                     QString("Q%1").arg(label.record, 4, 10, QChar('0')));
        }
        QCOMPARE(dialogs.takeMessages(), QStringList());
        delete preview;
    }

    void saysWhatFailedAndPrintsNothingOnCancel()
    {
        ScriptedDialogs dialogs;
        Design design;
        DataGrid records;
        fillProject(design, records, 3);
        Form7 preview;
        preview.buildpages(snapshotLabel(design, {5952, 3231}), snapshotRecords(records),
                           appliedSheet("01278"), 1);
        // No printFile is set yet, so the scripted dialog cancels. offeredPages still proves that
        // it was opened, and a cancel must give no message.
        preview.print();
        QCOMPARE(dialogs.offeredPages, 1);
        QCOMPARE(dialogs.takeMessages(), QStringList());

        dialogs.printFile = "/nonexistent/folder/sheets.pdf";
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        preview.print();
        QCOMPARE(dialogs.takeMessages(),
                 QStringList{"The file /nonexistent/folder/sheets.pdf could not be written"});
    }

    void aFailingCompositionShowsNothing()
    {
        Form7 preview;
        // With no records the fault comes back as the return value, and neither a document nor
        // pages are left in the view.
        QCOMPARE(preview.buildpages(markedLabel({600, 600}), numberedRecords(0), appliedSheet("01278"), 1),
                 "The list is empty");
        QVERIFY(!preview.document());
        QCOMPARE(preview.AllBox1->view()->pageCount(), 0);
    }

    void closingUnloads()
    {
        // QPointer turns null when the window is deleted, which makes the deletion visible without
        // touching a dangling pointer.
        QPointer preview = new Form7;
        preview->buildpages(markedLabel({600, 600}), numberedRecords(3), appliedSheet("01278"), 1);
        preview->show();
        QCOMPARE(preview->windowTitle(), "Print Preview");
        QCOMPARE(preview->Label1->text() + preview->Label2->text(), "QuorvadineEx");
        QSignalSpy unloaded(preview.data(), &Form7::unloaded);
        actionOf(*preview->AllBox1, "Close")->trigger();
        QCOMPARE(unloaded.size(), 1);
        // unloaded has already been emitted when trigger() returns, but the deletion waits for the
        // event loop.
        QTRY_VERIFY(preview.isNull());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
