/*
 * Paints single elements into images and judges them by their ink, meaning the pixels that are not
 * white. placeText is checked on bare numbers; the other tests go through render or paintElement
 * and compare ink bounds, single pixels or whole images. Expected positions rest on 15 twips to
 * the pixel at scale 1 and count from the corner of the rendered box, shifted by the margin where
 * one is given. For absurd sizes, lookOf sums up the picture in a word or two.
 */
#include "canvas/ElementPainter.h"
#include "canvas/TextPainter.h"
#include "support/Rendering.h"

#include <QPainter>
#include <QTest>

namespace {

// Images are compared by their pixels; a count of 1 means that an image equals only itself.
bool allDiffer(const QList<QImage> &images)
{
    return std::ranges::all_of(images, [&](const QImage &image) { return images.count(image) == 1; });
}

template <class Record>
Element withBox(Record record, double length)
{
    record.setBox({-length / 2, -length / 2, length, length});
    return record;
}

// An element of the kind, with a stroke or a fill that is drawn piece by piece where it has one,
// its box centred on the origin.
Element absurdElement(ElementKind kind, double length)
{
    switch (kind) {
    case ElementKind::Line: {
        LineRecord line;
        line.borderStyle = Stroke::Dot;
        line.setLine({-length, 0, length, length});
        return line;
    }
    case ElementKind::Shape: {
        ShapeRecord shape;
        shape.shape = ShapeRecord::Oval;
        shape.fillStyle = ShapeRecord::DiagonalCross;
        shape.borderStyle = Stroke::Dot;
        return withBox(shape, length);
    }
    case ElementKind::Image: {
        ImageRecord image;
        image.picture = QImage(4, 4, QImage::Format_RGB32);
        image.picture.fill(Qt::red);
        return withBox(image, length);
    }
    case ElementKind::Barcode: {
        BarcodeRecord barcode;
        barcode.borderStyle = BarcodeRecord::DoubleDash;
        return withBox(barcode, length);
    }
    default:
        return withBox(TextRecord(), length);
    }
}

// The bottom and right of a QRect are inclusive, hence <=. The area has to lie within the image,
// as pixel() gives no defined result outside it.
qsizetype inkIn(const QImage &image, const QRect &area)
{
    qsizetype ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return ink;
}

// Ink and paper in every square of a tenth of the side.
bool isHatched(const QImage &image)
{
    // For 200 pixels the side is 20, and each of the 100 squares needs between 1 and 399 inked
    // pixels. The image must be at least 10 pixels wide, or side is 0 and the loops never advance,
    // and its sides must be multiples of side to keep the squares inside.
    const int side = image.width() / 10;
    for (int top = 0; top < image.height(); top += side) {
        for (int left = 0; left < image.width(); left += side) {
            const qsizetype ink = inkIn(image, {left, top, side, side});
            if (ink == 0 || ink == side * side)
                return false;
        }
    }
    return true;
}

// In a word: "blank", "a dot", "covered" with one colour, "hatched" or else "drawn".
QString lookOf(const QImage &image)
{
    const qsizetype ink = inkIn(image, image.rect());
    // This comes before the test for one colour, since an all-white image is uniform too and would
    // count as covered.
    if (ink <= 1)
        return ink ? "a dot" : "blank";
    QImage uniform(image.size(), image.format());
    uniform.fill(image.pixel(0, 0));
    if (image == uniform)
        return "covered";
    return isHatched(image) ? "hatched" : "drawn";
}

} // namespace

class PainterTest : public QObject
{
    Q_OBJECT

private slots:
    void placesText_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("start");
        const QSize tall(20, 100), wide(100, 20);
        // The text is 60 by 13 and angles are in tenths of a degree. Reading up a box 100 high,
        // the start is at 100, the end at 60, where the text just reaches the top, and the centre
        // at 60 + (100 - 60) / 2 = 80.
        QTest::newRow("up, start") << 0 << 0 << tall << 900 << QPoint(0, 100);
        QTest::newRow("up, end") << 0 << 1 << tall << 900 << QPoint(0, 60);
        QTest::newRow("up, centre") << 0 << 2 << tall << 900 << QPoint(0, 80);
        // Reading down, the slack of 100 - 60 = 40 counts from the top: 0, 40 and 20.
        QTest::newRow("down, start") << 1 << 0 << tall << 2700 << QPoint(18, 0);
        QTest::newRow("down, end") << 1 << 1 << tall << 2700 << QPoint(18, 40);
        QTest::newRow("down, centre") << 1 << 2 << tall << 2700 << QPoint(18, 20);
        QTest::newRow("upside down, start") << 2 << 0 << wide << 1800 << QPoint(100, 13);
        QTest::newRow("upside down, end") << 2 << 1 << wide << 1800 << QPoint(60, 13);
        QTest::newRow("upside down, centre") << 2 << 2 << wide << 1800 << QPoint(80, 13);
        QTest::newRow("horizontal, start") << 3 << 0 << wide << 0 << QPoint(0, 0);
        QTest::newRow("horizontal, end") << 3 << 1 << wide << 0 << QPoint(40, 0);
        QTest::newRow("unknown alignment centres") << 3 << 7 << wide << 0 << QPoint(20, 0);
        // An unknown direction is taken as horizontal and ignores the alignment: the end would be
        // at 40, not 0.
        QTest::newRow("unknown direction") << -1 << 1 << wide << 0 << QPoint(0, 0);
    }
    void placesText()
    {
        QFETCH(int, direction);
        QFETCH(int, alignment);
        QFETCH(QSize, box);
        const TextPlacement place = placeText(direction, alignment, box, {60, 13});
        QTEST(place.angle, "angle");
        QTEST(place.start, "start");
    }

    void textStartsAtTheEdgeItReadsFrom_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRect>("area");
        // The areas are in pixels of the box, which is 1500 / 15 = 100 a side. Text reading up has
        // to lie in the lowest 40 pixels, and upside-down text in the rightmost 40.
        QTest::newRow("up") << 0 << QRect(35, 60, 25, 40);
        QTest::newRow("down") << 1 << QRect(40, 0, 25, 40);
        QTest::newRow("upside down") << 2 << QRect(60, 0, 40, 15);
        QTest::newRow("horizontal") << 3 << QRect(0, 0, 40, 15);
    }
    void textStartsAtTheEdgeItReadsFrom()
    {
        QFETCH(int, direction);
        QFETCH(QRect, area);
        TextRecord text;
        text.setBox({300, 300, 1500, 1500});
        text.font.name = "DejaVu Sans";
        text.alignment = TextRecord::Start;
        text.direction = direction;
        const QRect ink = inkBounds(render(text));
        QVERIFY(area.contains(ink));
        QVERIFY(std::max(ink.width(), ink.height()) > 20);

        // Six times the resolution, as on a printer, gives the same text at the same place.
        const QRect fine = inkBounds(render(text, 6));
        // 18 fine pixels are 3 at the base resolution: the drift allowed to a corner, x and y
        // added.
        QVERIFY((fine.topLeft() - ink.topLeft() * 6).manhattanLength() <= 18);
        QVERIFY((fine.bottomRight() - ink.bottomRight() * 6).manhattanLength() <= 18);
    }

    void drawsEveryFigure_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QRect>("ink");
        QTest::addColumn<int>("cornerGap"); // white pixels along the diagonal from the corner
        // Squares and circles take the shorter side, 80, and are centred: (120 - 80) / 2 = 20 from
        // the left.
        const QRect whole(0, 0, 120, 80), square(20, 0, 80, 80);
        QTest::newRow("rectangle") << 0 << whole << 0;
        QTest::newRow("square") << 1 << square << 0;
        QTest::newRow("oval") << 2 << whole << 14;
        // With a radius of 40, the diagonal from the corner meets the circle after 40 - 40 /
        // 1.414, about 11.7 pixels each way.
        QTest::newRow("circle") << 3 << square << 11;
        QTest::newRow("rounded rectangle") << 4 << whole << 3;
        QTest::newRow("rounded square") << 5 << square << 3;
    }
    void drawsEveryFigure()
    {
        QFETCH(int, figure);
        QFETCH(QRect, ink);
        QFETCH(int, cornerGap);
        ShapeRecord shape;
        shape.setBox({0, 0, 1800, 1200});
        shape.shape = figure;
        shape.fillStyle = ShapeRecord::SolidFill;
        shape.fillColor = 0x0000FF;
        const QImage image = render(shape);
        QCOMPARE(inkBounds(image), ink);
        QCOMPARE(image.pixelColor(60, 40), QColor(Qt::red));
        int gap = 0;
        while (image.pixelColor(ink.topLeft() + QPoint(gap, gap)) == Qt::white)
            ++gap;
        QVERIFY2(std::abs(gap - cornerGap) <= 1, qPrintable(QString::number(gap)));
    }

    void everyFillLooksDifferent()
    {
        ShapeRecord shape;
        QList<QImage> images;
        // The field itself is the counter, so the images are indexed by fill style. It ends one
        // past the last style and has to be set again before the next render.
        for (shape.fillStyle = 0; shape.fillStyle <= ShapeRecord::DiagonalCross; ++shape.fillStyle)
            images << render(shape);
        shape.fillStyle = ShapeRecord::NoFill;
        shape.backColor = 0xFF0000;
        // The back colour has no effect while backStyle keeps its default; with 1 it shows and
        // gives one more look.
        QCOMPARE(render(shape), images[ShapeRecord::NoFill]);
        shape.backStyle = 1;
        images << render(shape);
        QVERIFY(allDiffer(images));
    }

    void onlyAnInsideBorderStaysInTheBox()
    {
        ShapeRecord shape;
        shape.borderWidth = 5;
        // The box of 57 by 41 pixels starts at 10. A border of 5 centred on its edge reaches 2
        // pixels outside, which gives a start of 8 and a size of 57 + 4 by 41 + 4.
        QCOMPARE(inkBounds(render(shape, 1, 10)), QRect(8, 8, 61, 45));
        shape.borderStyle = Stroke::InsideSolid;
        QCOMPARE(inkBounds(render(shape, 1, 10)), QRect(10, 10, 57, 41));
    }

    void drawsEveryLineStyle()
    {
        LineRecord line;
        line.setLine({0, 0, 1500, 0});
        line.borderWidth = 3;
        QList<QImage> images;
        // Runs up to InsideSolid, so that its image is the last and takeLast below removes the one
        // expected duplicate before allDiffer.
        for (line.borderStyle = 0; line.borderStyle <= Stroke::InsideSolid; ++line.borderStyle)
            images << render(line, 1, 5);
        QVERIFY(inkBounds(images[Stroke::NoStroke]).isNull());
        QCOMPARE(inkBounds(images[Stroke::Solid]).height(), 3);
        QCOMPARE(images.takeLast(), images[Stroke::Solid]); // a line has no inside
        QVERIFY(allDiffer(images));
    }

    void stretchesAPictureOnlyWhenAsked()
    {
        ImageRecord image;
        image.borderStyle = 0;
        image.picture = QImage(10, 6, QImage::Format_RGB32);
        image.picture.fill(Qt::blue);
        QCOMPARE(inkBounds(render(image)), QRect(0, 0, 49, 33));
        image.stretch = false;
        // Unstretched, the picture keeps its 10 by 6 pixels in the corner of a box of 49 by 33.
        // The border still follows the box, so its right edge at x = 48 is black.
        QCOMPARE(inkBounds(render(image)), QRect(0, 0, 10, 6));
        image.borderStyle = 1;
        QCOMPARE(render(image).pixelColor(48, 16), QColor(Qt::black));
    }

    // Lengths that no label has, seen through a window of 3000 twips at the origin, on which each
    // box is centred. Beyond what the raster engine can place, the oval still shows part of its
    // hatch and the others nothing.
    void survivesAbsurdSizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("look");
        // Each list is indexed by the numeric value of the ElementKind, so its entries must follow
        // the enum's values, with one for each kind in elementKinds.
        const QList<std::pair<double, QStringList>> looks{
            {0, {"blank", "blank", "blank", "blank", "a dot"}},
            {1e7, {"blank", "drawn", "covered", "hatched", "blank"}},
            {3e38, {"blank", "blank", "blank", "drawn", "blank"}}};
        for (const auto &[length, expected] : looks) {
            for (ElementKind kind : elementKinds) {
                const int k = int(kind);
                QTest::addRow("%s of %g", qPrintable(kindName(kind)), length) << k << length << expected[k];
            }
        }
    }
    void survivesAbsurdSizes()
    {
        QFETCH(int, kind);
        QFETCH(double, length);
        QImage target(200, 200, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        painter.scale(1 / 15.0, 1 / 15.0);
        const QTransform transform = painter.transform();
        paintElement(painter, absurdElement(ElementKind(kind), length));
        // paintElement has to hand the painter back with its transform and clip as they were, or
        // whatever is painted next would be misplaced or cut.
        QCOMPARE(painter.transform(), transform);
        QVERIFY(!painter.hasClipping());
        painter.end();
        QTEST(lookOf(target), "look");
    }
};

QTEST_MAIN(PainterTest)
#include "PainterTest.moc"
