/*
 * Checks how a sheet derives used length, free length and margins from a label size and a count,
 * and where the fit rules switch. Label, used and free lengths are in tenths of a millimetre,
 * while the sizes passed in, gaps and margins are in millimetres. Results are compared as texts
 * with a decimal comma.
 */
#include "sheet/SheetGeometry.h"

#include "common/NumberText.h"

#include <QTest>

namespace {

QString texts(std::initializer_list<double> values)
{
    QStringList list;
    for (double value : values)
        list << numberText(value);
    return list.join(' ');
}

} // namespace

class SheetGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void derivesLengths_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("derived"); // label, used and free length, centred margin
        QTest::newRow("default rows") << true << 5 << 57.0 << 0.0 << "570 2850 120 6";
        QTest::newRow("default columns") << false << 2 << 105.0 << 0.0 << "1050 2100 0 0";
        // 13 * 212 = 2756 leaves 214 of the 2970 down the sheet, and half of 21.4 mm is 10,7.
        QTest::newRow("13 rows") << true << 13 << 21.2 << 0.0 << "212 2756 214 10,7";
        QTest::newRow("5 columns") << false << 5 << 38.0 << 0.0 << "380 1900 200 10";
        QTest::newRow("no rows") << true << 0 << 57.0 << 0.0 << "570 0 2970 148,5";
        // Three columns have two gaps between them: (19.5 - 2 * 2.65) / 2 = 7,1.
        QTest::newRow("two column gaps") << false << 3 << 63.5 << 2.65 << "635 1905 195 7,1";
        QTest::newRow("one column gap") << false << 2 << 99.1 << 2.65 << "991 1982 118 4,575";
        QTest::newRow("row gaps") << true << 11 << 23.8 << 1.61 << "238 2618 352 9,55";
        QTest::newRow("exactly full") << true << 10 << 29.7 << 0.0 << "297 2970 0 0";
        QTest::newRow("exactly full with gaps") << false << 4 << 51.66 << 1.12 << "516,6 2066,4 33,6 0";
        // A negative free length is kept, not cut to zero.
        QTest::newRow("too large") << true << 6 << 57.0 << 0.0 << "570 3420 -450 -22,5";
    }
    void derivesLengths()
    {
        QFETCH(bool, down);
        QFETCH(int, count);
        QFETCH(double, length);
        QFETCH(double, gap);
        SheetGeometry sheet;
        (down ? sheet.rows : sheet.columns) = count;
        // The count has to be set first, because the setter derives used and free length from it.
        sheet.setLabelHeight(length);
        sheet.setLabelWidth(length);
        const double free = down ? sheet.freeHeight : sheet.freeWidth;
        QTEST(texts({down ? sheet.labelHeight : sheet.labelWidth, down ? sheet.usedHeight : sheet.usedWidth,
                     free, centredMargin(free, count, gap)}),
              "derived");
    }

    void fitRulesAtTheirLimits()
    {
        // Exactly 290 mm still fits, as do two columns over the full 210 mm.
        QVERIFY(rowsFit(29, 10));
        QVERIFY(!rowsFit(74, 4)); // on the sheet, but beyond 290 mm
        QVERIFY(columnsFit(105, 2));
        QVERIFY(!columnsFit(105.1, 2));
        QVERIFY(marginsFit(0, 0));
        QVERIFY(!marginsFit(-0.1, 0));
        QVERIFY(!marginsFit(0, -0.1));
    }
};

QTEST_GUILESS_MAIN(SheetGeometryTest)
#include "SheetGeometryTest.moc"
