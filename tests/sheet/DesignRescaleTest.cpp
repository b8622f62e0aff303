/*
 * Checks that scaling a design to another label size and undoing it with the inverted factors
 * brings its elements back. ScaleDesign takes numbers, while UnscaleDesign takes the texts that
 * invertedFactor makes from saved factors. Rounded bar metrics are the hard part, as the way back
 * cannot rely on the scaled value alone.
 */
#include "sheet/DesignRescale.h"

#include "support/DesignHelpers.h"

#include <QTest>

class DesignRescaleTest : public QObject
{
    Q_OBJECT

private slots:
    void scalesEveryKindToASmallLabelAndBack()
    {
        const QRectF box(2100, 1140, 1050, 570);
        Design design;
        for (ElementKind kind : elementKinds)
            insertAt(design, kind, box);

        // The corner goes to 2100 * 38 / 105 = 760 and 1140 * 21.2 / 57 = 424. Text moves but
        // keeps its size; the other kinds shrink to 380 by 212.
        ScaleDesign(design, 38 / 105.0, 21.2 / 57);
        QVERIFY(isNear(boundsOf(*design.find(text1)), {760, 424, 1050, 570}));
        for (ElementId id : {barcode1, image1, shape1, line1})
            QVERIFY(isNear(boundsOf(*design.find(id)), {760, 424, 380, 212}));

        UnscaleDesign(design, invertedFactor("0,3619048"), invertedFactor("0,3719298"));
        for (const Element &element : design.elements())
            QVERIFY(isNear(boundsOf(element), box));
    }

    void barMetricsComeBack_data()
    {
        QTest::addColumn<int>("metric");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<int>("scaled");
        // 2 * 0.36 rounds to 1, and 1 / 0.36 = 2.78 would round to 3, yet 2 must return.
        QTest::newRow("would come back as three") << 2 << "0.36" << 1;
        QTest::newRow("never zero") << 1 << "0.36" << 1;
        // 2.5 becomes 2 and 3.5 becomes 4, so ties go to the even number.
        QTest::newRow("half down") << 5 << "0.5" << 2;
        QTest::newRow("half up") << 7 << "0.5" << 4;
        QTest::newRow("never beyond sixteen bits") << 30000 << "1.3" << 32767;
    }
    void barMetricsComeBack()
    {
        QFETCH(int, metric);
        QFETCH(QString, factor);
        QFETCH(int, scaled);
        Design design;
        design.insert(ElementKind::Barcode);
        editRecord<BarcodeRecord>(
            design, [&](auto &barcode) { barcode.barHeight = barcode.barNarrowWidth = metric; });
        const auto &barcode = recordOf<BarcodeRecord>(design);

        ScaleDesign(design, factor.toDouble(), factor.toDouble());
        QCOMPARE(QList({barcode.barHeight, barcode.barNarrowWidth}), QList({scaled, scaled}));
        UnscaleDesign(design, invertedFactor(factor), invertedFactor(factor));
        QCOMPARE(QList({barcode.barHeight, barcode.barNarrowWidth}), QList({metric, metric}));
    }

    void metricsSetOnTheOtherSheetAreScaledBack()
    {
        Design design;
        design.insert(ElementKind::Barcode);
        ScaleDesign(design, 0.25, 0.5);
        editRecord<BarcodeRecord>(design, [](auto &barcode) { barcode.barHeight = 20; });
        design.insert(ElementKind::Barcode);
        // The edited height has no earlier value to return to, so it becomes 20 * 2 = 40; the
        // untouched width returns to 1, and the later barcode's 1 becomes 4.
        UnscaleDesign(design, "4", "2");
        QCOMPARE(recordOf<BarcodeRecord>(design).barHeight, 40);
        QCOMPARE(recordOf<BarcodeRecord>(design).barNarrowWidth, 1);
        QCOMPARE(recordOf<BarcodeRecord>(design, 2).barNarrowWidth, 4);
    }

    void aFactorWithoutReciprocalChangesNothing()
    {
        Design design;
        design.insert(ElementKind::Barcode);
        const std::vector<Element> before = design.elements();
        for (const char *saved : {"0", "", "none"}) {
            // Such a text comes back unchanged, and on one axis it stops the other axis too.
            QCOMPARE(invertedFactor(saved), saved);
            UnscaleDesign(design, saved, "2");
            UnscaleDesign(design, "2", saved);
        }
        QVERIFY(design.elements() == before);
    }

    void copesWithADamagedIndexList()
    {
        Design design;
        insertAt(design, ElementKind::Shape, {100, 100, 100, 100});
        // Index 7 has no element and 1 is listed twice; scaling once per entry would give 400 and
        // 900 instead of 200 and 300.
        design.state(ElementKind::Shape).indices = {7, 1, 1};
        ScaleDesign(design, 2, 3);
        QCOMPARE(recordOf<ShapeRecord>(design).box(), QRectF(200, 300, 200, 300));
    }
};

QTEST_GUILESS_MAIN(DesignRescaleTest)
#include "DesignRescaleTest.moc"
