#include "canvas/ElementPainter.h"
#include "canvas/TextPainter.h"
#include "support/Rendering.h"

#include <QPainter>
#include <QTest>

namespace {

bool allDiffer(const QList<QImage> &images)
{
    return std::ranges::all_of(images, [&](const QImage &image) { return images.count(image) == 1; });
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
        QTest::newRow("up, start") << 0 << 0 << tall << 900 << QPoint(0, 100);
        QTest::newRow("up, end") << 0 << 1 << tall << 900 << QPoint(0, 60);
        QTest::newRow("up, centre") << 0 << 2 << tall << 900 << QPoint(0, 80);
        QTest::newRow("down, start") << 1 << 0 << tall << 2700 << QPoint(18, 0);
        QTest::newRow("down, end") << 1 << 1 << tall << 2700 << QPoint(18, 40);
        QTest::newRow("down, centre") << 1 << 2 << tall << 2700 << QPoint(18, 20);
        QTest::newRow("upside down, start") << 2 << 0 << wide << 1800 << QPoint(100, 13);
        QTest::newRow("upside down, end") << 2 << 1 << wide << 1800 << QPoint(60, 13);
        QTest::newRow("upside down, centre") << 2 << 2 << wide << 1800 << QPoint(80, 13);
        QTest::newRow("horizontal, start") << 3 << 0 << wide << 0 << QPoint(0, 0);
        QTest::newRow("horizontal, end") << 3 << 1 << wide << 0 << QPoint(40, 0);
        QTest::newRow("unknown alignment centres") << 3 << 7 << wide << 0 << QPoint(20, 0);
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
        QVERIFY((fine.topLeft() - ink.topLeft() * 6).manhattanLength() <= 18);
        QVERIFY((fine.bottomRight() - ink.bottomRight() * 6).manhattanLength() <= 18);
    }

    void drawsEveryFigure_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QRect>("ink");
        QTest::addColumn<int>("cornerGap"); // white pixels along the diagonal from the corner
        const QRect whole(0, 0, 120, 80), square(20, 0, 80, 80);
        QTest::newRow("rectangle") << 0 << whole << 0;
        QTest::newRow("square") << 1 << square << 0;
        QTest::newRow("oval") << 2 << whole << 14;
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
        for (shape.fillStyle = 0; shape.fillStyle <= ShapeRecord::DiagonalCross; ++shape.fillStyle)
            images << render(shape);
        shape.fillStyle = ShapeRecord::NoFill;
        shape.backColor = 0xFF0000;
        QCOMPARE(render(shape), images[ShapeRecord::NoFill]);
        shape.backStyle = 1;
        images << render(shape);
        QVERIFY(allDiffer(images));
    }

    void onlyAnInsideBorderStaysInTheBox()
    {
        ShapeRecord shape;
        shape.borderWidth = 5;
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
        QCOMPARE(inkBounds(render(image)), QRect(0, 0, 10, 6));
        image.borderStyle = 1;
        QCOMPARE(render(image).pixelColor(48, 16), QColor(Qt::black));
    }

    void survivesAbsurdSizes()
    {
        QImage target(200, 200, QImage::Format_RGB32);
        QPainter painter(&target);
        painter.scale(1 / 15.0, 1 / 15.0);
        for (double length : {0.0, 1e7, 3e38}) {
            ShapeRecord shape;
            shape.shape = ShapeRecord::Oval;
            shape.fillStyle = ShapeRecord::DiagonalCross;
            shape.borderStyle = Stroke::Dot;
            BarcodeRecord barcode;
            barcode.borderStyle = BarcodeRecord::DoubleDash;
            ImageRecord image;
            image.picture = target.copy(0, 0, 4, 4);
            for (Element element : std::initializer_list<Element>{TextRecord(), barcode, image, shape}) {
                boxOf(element)->setBox({-length / 2, -length / 2, length, length});
                paintElement(painter, element);
            }
            LineRecord line;
            line.borderStyle = Stroke::Dot;
            line.setLine({-length, 0, length, length});
            paintElement(painter, line);
        }
    }
};

QTEST_MAIN(PainterTest)
#include "PainterTest.moc"
