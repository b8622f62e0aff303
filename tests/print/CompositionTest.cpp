/*
 * Checks the way from a design and its records to painted sheets: the design is frozen into a
 * label snapshot, composeSheets places that label on pages and gives each place a record, and the
 * painters draw the result. Sheet measures go in as millimetres and come out as whole tenths of a
 * millimetre, while the label's own content is in twips. Row 0 of a record table is the header
 * when sheets are composed, so records count from 1.
 */
#include "canvas/Design.h"
#include "data/DataGrid.h"
#include "print/PagePainter.h"
#include "support/DesignHelpers.h"
#include "support/PrintFixtures.h"
#include "support/Rendering.h"

#include <QPainter>
#include <QTest>

// Lets a sheet be a column of test data.
Q_DECLARE_METATYPE(SheetGeometry)

namespace {

// Labels are 105 by 57 mm, so the default margins with 5 rows and 2 columns fill the width of an
// A4 page and end at 6 + 5 * 57 = 291 of its 297 mm.
SheetGeometry sheetOf(int rows, int columns, double top = 6, double left = 0, double gapX = 0,
                      double gapY = 0)
{
    SheetGeometry sheet;
    sheet.rows = rows;
    sheet.columns = columns;
    sheet.setLabelHeight(57);
    sheet.setLabelWidth(105);
    sheet.topMargin = top;
    sheet.leftMargin = left;
    sheet.horizontalGap = gapX;
    sheet.verticalGap = gapY;
    return sheet;
}

QList<int> recordsOf(const SheetPage &page)
{
    QList<int> records;
    for (const LabelPlacement &label : page.labels)
        records << label.record;
    return records;
}

SheetDocument composed(const LabelSnapshot &label, const RecordTable &records, const SheetGeometry &sheet)
{
    // The header row is not a record, hence the - 1. The product is taken in 64 bits so that large
    // sheets cannot overflow an int.
    const int pages = pageCount(records.rowCount() - 1, qint64(sheet.rows) * sheet.columns);
    Composition composition = composeSheets(label, records, sheet, pages);
    // A helper that returns a value cannot use QVERIFY, so a fault ends the whole program. Tests
    // that expect a fault call composeSheets themselves.
    if (!composition.document)
        qFatal("Not composed: %s", qPrintable(composition.fault));
    return std::move(*composition.document);
}

// One label drawn alone on white, a pixel to 15 twips.
QImage paintedLabel(const LabelSnapshot &label, const QStringList &record)
{
    QImage image(twipsToPixels(label.size), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
    // The table holds this one row without a header, so the record to paint is row 0. The scale
    // above lets the painter work in twips.
    LabelPainter(label).paint(painter, RecordTable::fromRows({record}), 0);
    return image;
}

// Looks for a single pixel of the placeholder's exact fill colour, so it holds only for images
// painted without blending over that colour.
bool hasPlaceholder(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 235, 235))
                return true;
        }
    }
    return false;
}

} // namespace

class CompositionTest : public QObject
{
    Q_OBJECT

private slots:
    void placesTheLabels_data()
    {
        QTest::addColumn<SheetGeometry>("sheet");
        QTest::addColumn<QList<int>>("xs"); // of the columns
        QTest::addColumn<QList<int>>("ys"); // of the rows
        QTest::addColumn<QRect>("block");   // left, top, right, bottom; none when null
        const auto corners = [](int left, int top, int right, int bottom) {
            // QRect counts its right and bottom corner as inside, so the exclusive edges of the
            // rows are taken back by one.
            return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        };
        // 57 mm are 570 tenths, so the rows start at 60, 630 and so on, and the block ends at 60 +
        // 5 * 570 = 2910. The rows with gaps expect no block.
        QTest::newRow("default sheet") << sheetOf(5, 2) << QList{0, 1050} << QList{60, 630, 1200, 1770, 2340}
                                       << corners(0, 60, 2100, 2910);
        QTest::newRow("vertical gap")
            << sheetOf(3, 1, 6, 0, 0, 2.5) << QList{0} << QList{60, 655, 1250} << QRect();
        QTest::newRow("horizontal gap")
            << sheetOf(1, 3, 6, 0, 1.5) << QList{0, 1065, 2130} << QList{60} << QRect();
        // The margin of 102.5 tenths becomes 102, and the 107.5 of the next row becomes 108:
        // halves go to the even neighbour, not always up.
        QTest::newRow("a half goes down to even")
            << sheetOf(1, 2, 10.25, 10.25) << QList{102, 1152} << QList{102} << corners(102, 102, 2202, 672);
        QTest::newRow("a half goes up to even")
            << sheetOf(1, 2, 10.75, 10.75) << QList{108, 1158} << QList{108} << corners(108, 108, 2208, 678);
        // 103.5 and 104.5 tenths both become 104, one going up and the other down.
        QTest::newRow("a decimal half")
            << sheetOf(1, 1, 10.35, 10.45) << QList{104} << QList{104} << corners(104, 104, 1154, 674);
        // The columns lie 395, 394, 394 and 395 apart: each corner is rounded from its exact
        // place, so that the error does not add up across the sheet.
        QTest::newRow("catalogue sheet with gaps")
            << appliedSheet("03051") << QList{77, 472, 866, 1260, 1655}
            << QList{96, 350, 604, 858, 1112, 1366, 1620, 1874, 2128, 2382, 2636} << QRect();
    }
    void placesTheLabels()
    {
        QFETCH(SheetGeometry, sheet);
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, ys);
        QFETCH(QRect, block);
        QList<QPoint> expected;
        // Corners run down a column before the next column starts, the same order in which records
        // fill the sheet.
        for (int x : xs) {
            for (int y : ys)
                expected << QPoint(x, y);
        }
        QCOMPARE(labelCorners(sheet), expected);
        // A null rectangle stands for a sheet without a block.
        QCOMPARE(blockRectangle(sheet).value_or(QRect()), block);

        // One record is enough to have every place of the sheet filled, since the last record
        // repeats.
        const SheetDocument document = composed(markedLabel(labelSize(sheet)), numberedRecords(1), sheet);
        for (const SheetPage &page : document.pages) {
            QCOMPARE(page.block.value_or(QRect()), block);
            QCOMPARE(page.labels.size(), expected.size());
            for (qsizetype label = 0; label < expected.size(); ++label)
                QCOMPARE(page.labels[label].corner, expected[label]);
        }
    }

    // Measured where the labels are placed, so that no rounding parts the check from the print.
    void tellsWhetherTheLabelsLieOnThePaper_data()
    {
        QTest::addColumn<SheetGeometry>("sheet");
        QTest::addColumn<bool>("onPaper");
        QTest::newRow("default sheet") << sheetOf(5, 2) << true;
        QTest::newRow("a sixth row") << sheetOf(6, 2) << false;
        QTest::newRow("a third column") << sheetOf(5, 3) << false;
        QTest::newRow("down to the bottom edge") << sheetOf(5, 2, 12) << true;
        // 12.05 mm round to 120 tenths, and 120 + 5 * 570 is exactly the 2970 of the paper's
        // height. The next row starts at 121 and ends one tenth too low.
        QTest::newRow("placed on the edge by rounding") << sheetOf(5, 2, 12.05) << true;
        QTest::newRow("a tenth below the paper") << sheetOf(5, 2, 12.1) << false;
        QTest::newRow("a margin that rounds to 0") << sheetOf(5, 2, 6, -0.04) << true;
        QTest::newRow("a tenth left of the paper") << sheetOf(5, 1, 6, -0.1) << false;
        QTest::newRow("above the paper") << sheetOf(5, 2, -0.1) << false;
        // Four gaps of 35 tenths and five labels of 570 make 2990, although the labels alone would
        // fit.
        QTest::newRow("gaps push the last row off") << sheetOf(5, 2, 0, 0, 0, 3.5) << false;
        QTest::newRow("gaps push the last column off") << sheetOf(1, 2, 6, 0, 0.1) << false;
        // With no label there is none that could lie off the paper.
        QTest::newRow("no labels") << sheetOf(0, 2) << true;
    }
    void tellsWhetherTheLabelsLieOnThePaper()
    {
        QFETCH(SheetGeometry, sheet);
        QTEST(labelsOnPaper(sheet), "onPaper");
    }

    void everyCatalogueSheetLiesOnThePaper_data() { addFixtureRows("applied_sheets.tsv"); }
    void everyCatalogueSheetLiesOnThePaper()
    {
        QFETCH(FixtureRow, row);
        QVERIFY(labelsOnPaper(appliedSheet(row["reference"])));
    }

    void fillsEachColumnDownThenRepeatsTheLastRecord()
    {
        const SheetDocument document = composed(markedLabel({600, 600}), numberedRecords(10), sheetOf(3, 2));
        QCOMPARE(document.pages.size(), size_t(2));
        QCOMPARE(recordsOf(document.pages[0]), QList({1, 2, 3, 4, 5, 6}));
        // Ten records need two sheets of six; the places left after the tenth show it again
        // instead of staying empty.
        QCOMPARE(recordsOf(document.pages[1]), QList({7, 8, 9, 10, 10, 10}));
    }

    // Part of a sheet counts as a whole one, and no records still give one sheet: 100000 / 65 is a
    // little over 1538, so 1539.
    void countsTheSheets_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("labelsPerSheet");
        QTest::addColumn<int>("pages");
        QTest::newRow("one full sheet") << 10 << 10 << 1;
        QTest::newRow("one more record") << 11 << 10 << 2;
        QTest::newRow("two full sheets") << 20 << 10 << 2;
        QTest::newRow("and one more") << 21 << 10 << 3;
        QTest::newRow("not one sheet full") << 9 << 10 << 1;
        QTest::newRow("no records") << 0 << 10 << 1;
        QTest::newRow("beyond 32767 rows") << 40000 << 10 << 4000;
        QTest::newRow("a hundred thousand") << 100000 << 65 << 1539;
    }
    void countsTheSheets()
    {
        QFETCH(int, records);
        QFETCH(int, labelsPerSheet);
        QTEST(pageCount(records, labelsPerSheet), "pages");
    }

    void composesBeyond32767Rows()
    {
        const SheetDocument document =
            composed(markedLabel({600, 600}), numberedRecords(40001), sheetOf(5, 2));
        QCOMPARE(document.pages.size(), size_t(4001));
        // 4000 sheets take 40000 records, which leaves one record to fill all ten places of the
        // last sheet.
        QCOMPARE(recordsOf(document.pages.back()), QList<int>(10, 40001));
    }

    void bindsBarcodesFirstThenTexts_data()
    {
        QTest::addColumn<QList<ElementKind>>("inserted");
        QTest::addColumn<QList<ElementId>>("removed");
        QTest::addColumn<QList<ElementId>>("bound"); // in column order from 1
        const ElementKind text = ElementKind::Text, barcode = ElementKind::Barcode;
        const ElementId text2{text, 2}, text3{text, 3}, barcode2{barcode, 2};
        QTest::newRow("barcodes first, in creation order")
            << QList{text, barcode, ElementKind::Image, barcode} << QList<ElementId>()
            << QList{barcode1, barcode2, text1};
        // With text 2 gone, text 3 moves up to column 4, right behind text 1 in column 3: columns
        // follow what is left, not the elements' numbers.
        QTest::newRow("a deleted text leaves no hole")
            << QList{text, text, text, barcode, barcode} << QList{text2}
            << QList{barcode1, barcode2, text1, text3};
        QTest::newRow("without barcodes") << QList{text, text} << QList<ElementId>() << QList{text1, text2};
        QTest::newRow("nothing to fill")
            << QList{ElementKind::Shape, ElementKind::Line} << QList<ElementId>() << QList<ElementId>();
    }
    void bindsBarcodesFirstThenTexts()
    {
        QFETCH(QList<ElementKind>, inserted);
        QFETCH(QList<ElementId>, removed);
        QFETCH(QList<ElementId>, bound);
        Design design;
        for (ElementKind kind : inserted)
            design.insert(kind);
        for (ElementId id : removed)
            design.remove(id);

        const LabelSnapshot label = snapshotLabel(design, {5952, 3231});
        QList<ElementId> byColumn;
        for (const ColumnBinding &binding : label.bindings) {
            // byColumn grows by one each time, so this demands columns 1, 2, 3 and on, without a
            // gap. Column 0 is bound to nothing.
            QCOMPARE(binding.column, byColumn.size() + 1);
            byColumn << idOf(label.elements[binding.element]);
        }
        QCOMPARE(byColumn, bound);
    }

    void fillsTheLabelFromItsRecordOnly()
    {
        Design design;
        insertAt(design, ElementKind::Text, {300, 300, 3000, 600});
        const LabelSnapshot label = snapshotLabel(design, {3600, 1200});
        const QImage filled = paintedLabel(label, {"1", "Filled"});
        QVERIFY(!inkBounds(filled).isEmpty());
        QCOMPARE(paintedLabel(label, {"1", "Filled"}), filled);
        QVERIFY(paintedLabel(label, {"1", "Other"}) != filled);
        // The record has only column 0, so the text bound to column 1 is drawn empty; the design's
        // own caption must not show through.
        QVERIFY2(inkBounds(paintedLabel(label, {"1"})).isEmpty(), "a missing column is an empty text");
        // Painting fills in values without writing them back to the design.
        QCOMPARE(recordOf<TextRecord>(design).caption, "label");
    }

    void aValueThatCannotBeEncodedDrawsThePlaceholder()
    {
        LabelSnapshot label = markedLabel({3600, 2400});
        std::get<BarcodeRecord>(label.elements[1]).barcodeType = BarEAN13;
        QVERIFY(hasPlaceholder(paintedLabel(label, {"1", "letters"})));
        // Twelve digits are enough for an EAN-13: the encoder adds the check digit, here 7, which
        // the decoded value then shows.
        const QImage encoded = paintedLabel(label, {"2", "590123412345"});
        QVERIFY(!hasPlaceholder(encoded));
        QCOMPARE(decodeWithZXing(encoded), "5901234123457");
    }

    // 13 records on sheets of ten make two pages and 20 labels, painted three times over. The 60
    // drawings must share 13 encodings, one for each different value, the repeated last record
    // included.
    void encodesEachValueOnce()
    {
        const SheetDocument document =
            composed(markedLabel({2400, 1200}), numberedRecords(13), sheetOf(5, 2));
        PagePainter pages(document);
        QImage image(210, 297, QImage::Format_RGB32);
        QPainter painter(&image);
        // Pages are painted in tenths of a millimetre, so this gives a pixel to the millimetre on
        // a 210 by 297 image.
        painter.scale(0.1, 0.1);
        for (int repaint = 0; repaint < 3; ++repaint) {
            pages.paint(painter, 0);
            pages.paint(painter, 1);
        }
        QCOMPARE(pages.symbols().encodings(), 13);
    }

    void refusesWhatCannotBeComposed_data()
    {
        QTest::addColumn<SheetGeometry>("sheet");
        QTest::addColumn<RecordTable>("records");
        QTest::addColumn<QString>("fault");
        const QString noLabels = "The label sheet has no labels: it needs at least one row and one column";
        QTest::newRow("no rows") << sheetOf(0, 2) << numberedRecords(3) << noLabels;
        QTest::newRow("no columns") << sheetOf(5, 0) << numberedRecords(3) << noLabels;
        QTest::newRow("no records") << sheetOf(5, 2) << numberedRecords(0) << "The list is empty";
    }
    void refusesWhatCannotBeComposed()
    {
        QFETCH(SheetGeometry, sheet);
        QFETCH(RecordTable, records);
        // The page count of 1 is given by hand, so that the refusal comes from the sheet or the
        // list and not from a missing page.
        const Composition composition = composeSheets(markedLabel({600, 600}), records, sheet, 1);
        QVERIFY(!composition.document);
        QTEST(composition.fault, "fault");
    }

    void snapshotsTheRecords()
    {
        DataGrid grid;
        // The header sets the width: the third cell of the longer row is dropped, and the short
        // row is filled up with an empty cell.
        grid.setRows({{"", "Code"}, {"1", "A", "beyond the header"}, {"2"}});
        QCOMPARE(snapshotRecords(grid), RecordTable::fromRows({{"", "Code"}, {"1", "A"}, {"2", ""}}));
    }
};

QTEST_MAIN(CompositionTest)
#include "CompositionTest.moc"
