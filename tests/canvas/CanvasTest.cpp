/*
 * Drives the whole designer through its palette, commands, dialogs and canvas clicks, then checks
 * the canvas by its image, its scale factors and the records in the design. Each test builds its
 * own RunningDesigner, so no state passes from one to the next. The canvas keeps a picture with
 * the grid and background drawn into it, so settings changed directly on the canvas show only
 * after setPicture({}) clears it, while the Grid tool and command take effect at once.
 */
#include "support/RunningDesigner.h"

#include "common/NumberText.h"
#include "common/Units.h"
#include "support/ProjectFolders.h"

#include <QPushButton>

namespace {

void setLabelSize(stretch &canvas, double width, double height)
{
    canvas.setHeight(millimetresToTwips(height));
    canvas.setWidth(millimetresToTwips(width));
}

QString factors(const stretch &canvas)
{
    return singleText(canvas.ScaleFactorWidth()) + ' ' + singleText(canvas.ScaleFactorHeight());
}

// Grid dots are the pure white pixels. With the grid off the count is 0, so the ground itself must
// not be pure white.
int dotCount(const stretch &canvas)
{
    // The image has to outlive the pointer into its pixels. Counting them as one run needs 32-bit
    // pixels, whose rows have no padding.
    const QImage image = canvas.Image();
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
    return int(std::count(pixels, pixels + image.width() * image.height(), qRgb(255, 255, 255)));
}

bool hasDarkPixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 64)
                return true;
        }
    }
    return false;
}

// A text file with a text under every index: all in the top left corner, the one on top last,
// but for one text on its own.
QByteArray fullTextFile(int apart, QPoint apartAt)
{
    QByteArray file;
    for (int index = 1; index <= Design::largestIndex; ++index) {
        const QPoint at = index == apart ? apartAt : QPoint();
        file += QString("\"1\",\"%1\",\"%2\",\"%3\",\"255\",\"495\",\"1\",\"3\",\"Segoe UI\",\"0\",\"8,25\","
                        "\"Falso\",\"Falso\",\"Falso\",\"label\",\"Text(%1)\"\r\n")
                    .arg(index)
                    .arg(at.y()) // the top before the left
                    .arg(at.x())
                    .toLatin1();
    }
    return file;
}

} // namespace

class CanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void factorsRelateToTheFirstShowing()
    {
        RunningDesigner app;
        QCOMPARE(factors(app.canvas), "1,178 1,114");
        setLabelSize(app.canvas, 105, 29);
        // The factors relate to 105 by 57 mm: 29 / 57 = 0,5087719, and further down 38 / 105 =
        // 0,3619048 and 21,2 / 57 = 0,3719298.
        QCOMPARE(factors(app.canvas), "1 0,5087719");
        setLabelSize(app.canvas, 38, 21.2);
        QCOMPARE(factors(app.canvas), "0,3619048 0,3719298");

        // A resize while minimised leaves the factors alone. Shown again, the canvas still
        // measures against the first size, so 105 by 57 gives 1 and 1.
        app.window.showMinimized();
        setLabelSize(app.canvas, 70, 35);
        QCOMPARE(factors(app.canvas), "0,3619048 0,3719298");
        app.window.hide();
        app.window.showNormal();
        setLabelSize(app.canvas, 105, 57);
        QCOMPARE(factors(app.canvas), "1 1");
    }

    void followsTheProjectsLook()
    {
        RunningDesigner app;
        app.project.setCanvasSize({1500, 750});
        app.project.setCanvasPosition({150, 300});
        app.project.setRadio(0);
        app.project.setGrid(false);
        // Clearing the picture makes the canvas draw its layers anew; without it the old grid dots
        // could remain.
        app.canvas.setPicture({});
        // At 15 twips to the pixel, 1500 by 750 gives 100 by 50 and the position 150, 300 gives
        // 10, 20. Radius 0 leaves the mask a full rectangle.
        QCOMPARE(app.canvas.geometry(), QRect(10, 20, 100, 50));
        QCOMPARE(app.canvas.mask(), QRegion(0, 0, 100, 50));
        QCOMPARE(dotCount(app.canvas), 0);
    }

    void aResizeOnlyRaisesSmallFonts()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Text, {900, 600, 300, 300});
        app.design.insert(ElementKind::Barcode);
        editRecord<TextRecord>(app.design, [](auto &text) { text.font.size = 6; });
        editRecord<BarcodeRecord>(app.design, [](auto &barcode) { barcode.font.size = 9; });
        // The resize has to raise the font of 6 to 8, leave the 9 as it is and not scale the box.
        setLabelSize(app.canvas, 70, 35);
        QCOMPARE(recordOf<TextRecord>(app.design).font.size, 8);
        QCOMPARE(recordOf<TextRecord>(app.design).box(), QRectF(900, 600, 300, 300));
        QCOMPARE(recordOf<BarcodeRecord>(app.design).font.size, 9);
    }

    void bakedLayersStayUntilThePictureIsCleared()
    {
        RunningDesigner app;
        QCOMPARE(dotCount(app.canvas), 60 * 31);
        app.canvas.Radio1(20);
        app.canvas.setGrid(false);
        // Colours hold red in the low byte, so this is red, not blue.
        app.canvas.setBackColor(0x0000FF);
        QCOMPARE(dotCount(app.canvas), 60 * 31);
        QVERIFY(app.canvas.Image().pixelColor(3, 3) != Qt::red);
        app.canvas.setPicture({});
        QCOMPARE(dotCount(app.canvas), 0);
        QCOMPARE(app.canvas.Image().pixelColor(3, 3), QColor(Qt::red));
    }

    void gridAndLabelSwitchFromPaletteAndRibbon()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Shape, {0, 0, 600, 600});
        // The shape's dark corner lies at the canvas origin, which the rounded label outline cuts
        // away. The host is grabbed rather than the canvas, so that what shows through a masked
        // corner counts.
        const auto cornerShowsTheShape = [&] {
            return app.host.grab().toImage().pixelColor(app.canvas.pos()).lightness() < 128;
        };
        QVERIFY(!cornerShowsTheShape());

        app.click(app.palette.optTools[Form3::Label]);
        app.click(app.palette.optTools[Form3::Grid]);
        QVERIFY(cornerShowsTheShape());
        QCOMPARE(dotCount(app.canvas), 0);

        app.run(CommandId::Grid);
        app.run(CommandId::Label);
        QVERIFY(!cornerShowsTheShape());
        QCOMPARE(dotCount(app.canvas), 60 * 31);

        // A radius set by hand has to survive the Label command.
        app.canvas.setRadio(10);
        app.run(CommandId::Label);
        QCOMPARE(app.canvas.radio(), 10);
    }

    void paletteInsertsEachKind_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("handleMask");
        // The row names double as captions for findButton, hence the leading space in " Image".
        QTest::newRow("Text") << ElementKind::Text << QRectF(0, 0, 495, 255) << "Text(1)" << 5;
        QTest::newRow("Barcode") << ElementKind::Barcode << QRectF(0, 0, 1875, 1560) << "Barcode(1)" << 0;
        QTest::newRow(" Image") << ElementKind::Image << QRectF(50, 0, 735, 495) << "Image(1)" << 0;
        QTest::newRow("Shape") << ElementKind::Shape << QRectF(0, 0, 855, 615) << "" << 0;
        QTest::newRow("Line") << ElementKind::Line << QRectF(0, 0, 360, 200) << "" << 0;
    }
    void paletteInsertsEachKind()
    {
        QFETCH(ElementKind, kind);
        RunningDesigner app;
        const QImage empty = app.canvas.grab().toImage();
        // A mask other than 0 beforehand shows which kinds reset it: a text keeps 5, the other
        // four set 0.
        app.handles.setHandleMask(5);
        app.click(findButton(&app.palette, QTest::currentDataTag()));

        Element element = *app.design.find({kind, 1});
        QTEST(boundsOf(element), "bounds");
        QTEST(excelFieldOf(element) ? *excelFieldOf(element) : QString(""), "field");
        QTEST(app.handles.handleMask(), "handleMask");
        QCOMPARE(app.design.state(kind).selectedIndex, 1);
        for (ElementKind other : elementKinds)
            QCOMPARE(app.design.state(other).isSelected, other == kind);
        QVERIFY(app.grid.category().rows.isEmpty());
        QVERIFY(app.canvas.grab().toImage() != empty);
    }

    void holdsEveryTextThatAFileAllowsAndNoMore()
    {
        RunningDesigner app;
        app.run(CommandId::Save);
        const QString root = app.project.state().root;
        writeBytes(companionPath(root, ProjectFile::Text, "labels.bar"), fullTextFile(20000, {3000, 1500}));
        app.dialogs.file = companionPath(root, ProjectFile::Main, "labels.bar");
        app.run(CommandId::Open);
        QCOMPARE(app.design.elements().size(), size_t(Design::largestIndex));

        app.window.repaint();
        // 3000, 1500 twips is pixel 200, 100, and a text of 495 by 255 twips covers 33 by 17
        // pixels.
        QVERIFY(hasDarkPixels(app.canvas.grab(QRect(200, 100, 33, 17)).toImage())); // the text apart
        app.clickCanvas({225, 108});
        QCOMPARE(app.rowText("Name"), "Text(20000)");
        app.clickCanvas({10, 5});
        // All the other texts are piled up here; the click takes the one on top, which is the last
        // in the file.
        QCOMPARE(app.rowText("Name"), "Text(32767)");

        // Drops messages from earlier steps, so that only the refusal is compared.
        app.dialogs.takeMessages();
        app.click(app.palette.optTools[Form3::Text]);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"The label cannot hold more elements of this kind"});
        QCOMPARE(app.design.elements().size(), size_t(Design::largestIndex));
        // The refused insertion leaves the handles on the text picked before.
        QVERIFY(app.handles.attached() == ElementId({ElementKind::Text, 32767}));
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
