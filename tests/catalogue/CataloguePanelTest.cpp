/*
 * Clicks and searches the sheet catalogue inside a running designer, then reads back what changed:
 * sheet geometry, panel fields, canvas, design elements and the addresses sent to the browser.
 * Each test builds its own RunningDesigner and so starts from the default sheet, 01278. That sheet
 * gets a row in the list only once another is applied, which sets the order of clicks in several
 * tests. The web addresses outlive a designer, so the test that sets one clears it again.
 */
#include "support/RunningDesigner.h"

#include "common/NumberText.h"
#include "help/WebDocuments.h"
#include "support/FixtureTable.h"
#include "support/RecordingOpener.h"

#include <QLabel>
#include <QToolButton>

namespace {

QString rowTexts(const QTreeWidgetItem *row)
{
    return row->text(0) + '|' + row->text(1) + '|' + row->text(2);
}

// Counts rows from one, so item 15 is reported as 16. Only the second column's background is
// looked at, and it must be exactly this green.
QList<int> highlightedRows(const CatalogueList &list)
{
    QList<int> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->background(1) == QColor(0xC0, 0xFF, 0xC0))
            rows << row + 1;
    }
    return rows;
}

} // namespace

class CataloguePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void appliesEverySheet_data() { addFixtureRows("applied_sheets.tsv"); }
    void appliesEverySheet()
    {
        QFETCH(FixtureRow, row);
        RunningDesigner app;
        // At the start 01278 is already applied and has no row to click; applying 01283 first
        // brings its row into the list.
        if (row["reference"] == "01278")
            app.clickSheet("01283");
        app.clickSheet(row["reference"]);

        const SheetGeometry &sheet = app.sheet;
        const Form2 &panel = app.panel;
        compareRows({{"reference", panel.Label16->text()},
                     {"rows", numberText(sheet.rows)},
                     {"columns", numberText(sheet.columns)},
                     {"labelsPerSheet", numberText(sheet.labelsPerSheet)},
                     {"labelHeight", numberText(sheet.labelHeight)},
                     {"labelWidth", numberText(sheet.labelWidth)},
                     {"usedHeight", numberText(sheet.usedHeight)},
                     {"usedWidth", numberText(sheet.usedWidth)},
                     {"freeHeight", numberText(sheet.freeHeight)},
                     {"freeWidth", numberText(sheet.freeWidth)},
                     {"topMargin", numberText(sheet.topMargin)},
                     {"leftMargin", numberText(sheet.leftMargin)},
                     {"horizontalGap", numberText(sheet.horizontalGap)},
                     {"verticalGap", numberText(sheet.verticalGap)},
                     {"Filas", panel.Filas->text()},
                     {"columnas", panel.columnas->text()},
                     {"Alto", panel.Alto->text()},
                     {"Ancho", panel.Ancho->text()},
                     {"superior", panel.superior->text()},
                     {"Izquierdo", panel.Izquierdo->text()},
                     {"horizontal", panel.horizontal->text()},
                     {"vertical", panel.vertical->text()},
                     {"topBound", numberText(panel.superior->spinner.maximum)},
                     {"leftBound", numberText(panel.Izquierdo->spinner.maximum)},
                     {"Label18", panel.Label18->text()},
                     {"canvasHeight", singleText(app.canvas.Height())},
                     {"canvasWidth", singleText(app.canvas.Width())},
                     {"savedScaleWidth", app.project.savedScaleWidth()},
                     {"savedScaleHeight", app.project.savedScaleHeight()}},
                    row);
        QCOMPARE(panel.Label20->text(), row["labelsPerSheet"]);
        QVERIFY(panel.fits() && !panel.isCovered() && !panel.Frame1->isHidden() && app.isCanvasCentred());
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    // Both results come from the box (2100, 1140, 1050, 570) with one factor across and another
    // down. For 01283 these are 38 / 105 and 21,2 / 57, set against the 105 x 57 label of 01278:
    // 2100 becomes 760 and 1140 becomes 424.
    void theDefaultSheetUndoesAnother_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QRectF>("scaled");
        QTest::newRow("small labels") << "01283" << QRectF(760, 424, 380, 212);
        QTest::newRow("with gaps") << "03051" << QRectF(736, 476, 368, 238);
    }
    void theDefaultSheetUndoesAnother()
    {
        QFETCH(QString, reference);
        QFETCH(QRectF, scaled);
        RunningDesigner app;
        const CatalogueList &list = *app.catalogue.List1;
        const SheetGeometry defaultSheet = app.sheet;
        const QRectF box(2100, 1140, 1050, 570);
        for (ElementKind kind : elementKinds)
            insertAt(app.design, kind, box);
        // Shrinking takes this 2 to 1. Enlarging that 1 by 1050 / 380 gives about 2,76, so the
        // exact 2 expected at the end checks that the loss from rounding does not stay.
        editRecord<BarcodeRecord>(app.design, [](auto &barcode) { barcode.barNarrowWidth = 2; });
        const auto &barcode = recordOf<BarcodeRecord>(app.design);
        // Attached here so that the check after the click can tell that applying a sheet lets go
        // of the element.
        app.handles.attach(shape1);

        app.clickSheet(reference);
        QVERIFY(isNear(barcode.box(), scaled) && barcode.barNarrowWidth == 1);
        QVERIFY(!app.handles.attached());
        QCOMPARE(list.topLevelItemCount(), 1);
        QCOMPARE(rowTexts(list.topLevelItem(0)), "01278|105 x 57|10");

        app.clickSheet("01278");
        for (const Element &element : app.design.elements())
            QVERIFY(isNear(boundsOf(element), box));
        QVERIFY(barcode.barNarrowWidth == 2 && barcode.barHeight == 60);
        QVERIFY(app.sheet == defaultSheet);
        QCOMPARE(list.topLevelItemCount(), 35);
        QCOMPARE(rowTexts(list.headerItem()), "Ref|Dimens. Labels|Num. Labels");
        QCOMPARE(rowTexts(list.topLevelItem(15)), "01290|70 x 67,7|12");
    }

    void oneSheetRoundsTheCorners()
    {
        RunningDesigner app;
        app.run(CommandId::Label);
        // 01286 is applied only to bring 01278 into the list. The 0 read there shows that the 20
        // comes from 01263.
        app.clickSheet("01286");
        app.clickSheet("01278");
        QCOMPARE(app.canvas.radio(), 0);
        app.clickSheet("01263");
        QCOMPARE(app.canvas.radio(), 20);
    }

    void aDoubleClickPicksOneSheet()
    {
        RunningDesigner app;
        const CatalogueList &list = *app.catalogue.List1;
        // Sent to the window rather than to the list, hence the mapping of the row's centre. Once
        // 01283 is applied the list holds only 01278, now in the row under the pointer, so a
        // double click that picked twice would end on 01278.
        QTest::mouseDClick(
            app.window.windowHandle(), Qt::LeftButton, {},
            list.viewport()->mapTo(&app.window, list.visualItemRect(list.topLevelItem(0)).center()));
        QCOMPARE(app.panel.Label16->text(), "01283");
    }

    void findsAReferenceWithoutApplyingIt()
    {
        RunningDesigner app;
        const CatalogueList &list = *app.catalogue.List1;
        const auto find = [&](const QString &text) {
            app.type(app.catalogue.UlvoVistaTextBox1, text);
            app.press(Qt::Key_Return);
            return highlightedRows(list);
        };
        QCOMPARE(find("01290"), QList{16});
        // The text is compared whole: neither a trailing blank nor a missing leading zero is
        // forgiven, and the green of the search before is taken away.
        QCOMPARE(find("01290 "), QList<int>());
        QCOMPARE(find("1290"), QList<int>());
        QCOMPARE(find("02420"), QList{35});
        QVERIFY(list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(34)).center()));
        QVERIFY(app.panel.isCovered());

        app.clickSheet("02420"); // the found row now lies beyond the list
        QCOMPARE(find("01278"), QList{1});
        QCOMPARE(find("0"), QList{1});
        app.clickSheet("01278");
        QCOMPARE(highlightedRows(list), QList<int>());
    }

    void opensADatasheetInItsFolderOnly()
    {
        RunningDesigner app;
        RecordingOpener browser;
        webAddresses().datasheetFolderAddress = "https://example.org/files/";
        // The empty text still gives an address, ending in /.pdf. The last one, pasted in as it
        // stands, would climb out of the folder and start a query and a fragment.
        for (const char *text : {"01283", "", "../a b?c#d%2F"}) {
            app.catalogue.UlvoVistaTextBox1->setText(text);
            app.click(app.catalogue.PushButton1);
        }
        webAddresses().datasheetFolderAddress.clear();
        app.click(app.catalogue.PushButton1);

        QStringList opened;
        for (const QUrl &address : browser.opened)
            opened << address.toEncoded();
        // toEncoded keeps the escapes visible: the typed slash has become %2F and the typed %2F
        // has become %252F, so the whole text stays one file name. The click without a folder
        // address adds nothing here.
        QCOMPARE(opened, QStringList({"https://example.org/files/01283.pdf", "https://example.org/files/.pdf",
                                      "https://example.org/files/..%2Fa%20b%3Fc%23d%252F.pdf"}));
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"No web address is configured for the datasheets"});
    }
};

QTEST_MAIN(CataloguePanelTest)
#include "CataloguePanelTest.moc"
