/*
 * Checks the number, size, length and colour conversions against fixed examples, most of them in
 * tables that a data function fills for the test of the same name. initTestCase sets a United
 * States locale for the whole run, so the expected decimal commas have to come from the
 * conversions themselves.
 */
#include "common/Color.h"
#include "common/NumberText.h"
#include "common/Units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class CommonTest : public QObject
{
    Q_OBJECT

private slots:
    // A locale with a decimal point and digit grouping must not leak into any text.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void writesNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 21.2 << "21,2";
        QTest::newRow("below one") << 0.7 << "0,7";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        // As a double the sum is 0.30000000000000004. The text has to drop digits that far out,
        // yet keep the fifteen that the exponent row needs.
        QTest::newRow("binary noise is cut") << 0.1 + 0.2 << "0,3";
        QTest::newRow("exponent") << -4.44089209850063e-17 << "-4,44089209850063E-17";
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void writesNumbers()
    {
        QFETCH(double, value);
        QTEST(numberText(value), "text");
    }

    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "1,5" << 1.5;
        QTest::newRow("point") << "1.5" << 1.5;
        // A point is read as a decimal sign even before three digits: one and a half, not fifteen
        // hundred.
        QTest::newRow("point before three digits") << "1.500" << 1.5;
        QTest::newRow("half typed") << "21," << 21.0;
        QTest::newRow("no leading digit") << "-,5" << -0.5;
        QTest::newRow("blanks and zeros") << " 06 " << 6.0;
        QTest::newRow("exponent") << "-4,44089209850063E-17" << -4.44089209850063e-17;
    }
    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // parseNumber returns an optional, and an empty one never equals a number, so a refused
        // text fails here too. The comparison is exact.
        QVERIFY(parseNumber(text) == value);
    }

    void refusesWhatIsNoNumber()
    {
        // 1.000,5 mixes two separators, 1E999 is beyond the range of a double, and nan and inf are
        // refused although strtod would take them.
        for (const char *text :
             {"", "-", ",", "abc", "12mm", "1,2,3", "1.000,5", "1 2", "nan", "inf", "1E999"})
            QVERIFY2(!parseNumber(text), text);
    }

    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("whole");
        QTest::newRow("half down") << 2.5 << 2;
        QTest::newRow("half up") << 3.5 << 4;
        QTest::newRow("negative half") << -2.5 << -2;
        QTest::newRow("above half") << 2.51 << 3;
        QTest::newRow("small negative") << -0.4 << 0;
        // A value beyond int stops at the largest int; a plain conversion of it would be undefined
        // behaviour.
        QTest::newRow("too large") << 1e300 << std::numeric_limits<int>::max();
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QTEST(roundHalfEven(value), "whole");
    }

    // A size weighed against another is rounded so that the larger reads as the larger.
    void writesSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<SizeRounding>("rounding");
        QTest::addColumn<QString>("text");
        const qint64 megabytes512 = qint64(512) << 20;
        QTest::newRow("none") << qint64(0) << SizeRounding::Nearest << "0 bytes";
        QTest::newRow("one") << qint64(1) << SizeRounding::Nearest << "1 byte";
        QTest::newRow("no grouping") << qint64(1023) << SizeRounding::Nearest << "1023 bytes";
        QTest::newRow("a whole unit") << (qint64(32) << 20) << SizeRounding::Nearest << "32 MB";
        // 536,870,912 less 40,000,000 bytes is about 473,85 MB at 1024 x 1024 bytes each, so the
        // nearest is 474.
        QTest::newRow("nearest") << megabytes512 - 40'000'000 << SizeRounding::Nearest << "474 MB";
        QTest::newRow("a half to the even unit") << qint64(2560) << SizeRounding::Nearest << "2 kB";
        QTest::newRow("a room left rounded down") << megabytes512 - 40'000 << SizeRounding::Down << "511 MB";
        // 33,000 bytes are about 32,2 kB, which Nearest would write as 32.
        QTest::newRow("a need rounded up") << qint64(8250 * 4) << SizeRounding::Up << "33 kB";
        QTest::newRow("a whole need stays") << megabytes512 << SizeRounding::Up << "512 MB";
        QTest::newRow("gigabytes") << (qint64(1) << 30) << SizeRounding::Nearest << "1 GB";
    }
    void writesSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(SizeRounding, rounding);
        QTEST(sizeText(bytes, rounding), "text");
    }

    void convertsMillimetres()
    {
        // An inch is 25,4 mm or 1440 twips: 105 x 1440 / 25,4 is 5952,7559, shown with the seven
        // digits of a single.
        QCOMPARE(singleText(millimetresToTwips(105)), "5952,756");
        QCOMPARE(singleText(millimetresToTwips(21.2)), "1201,89");
        QVERIFY(millimetresToTwips(25.4) == 1440);
    }

    void coloursHaveBlueInTheHighByte()
    {
        // Read from the high byte down: 0x47 is blue 71, 0x74 green 116 and 0x22 red 34.
        QCOMPARE(toQColor(0x477422), QColor(34, 116, 71));
        QCOMPARE(fromQColor(QColor(34, 116, 71)), 0x477422);
        QCOMPARE(colorText(0x00FF00), "&H00FF00");
        QVERIFY(parseColor("&h80ff") == 0x80FF);
        for (const char *text : {"", "red", "&H", "&HGG", "&H123456789"})
            QVERIFY2(!parseColor(text), text);
    }

    void systemColoursKeepTheirNumber()
    {
        // The high bit makes the value negative as a Color. It must then be looked up in the
        // palette, not read as a near-black made of its low bytes.
        const Color window = parseColor("&H80000005").value();
        QVERIFY(window < 0);
        QCOMPARE(colorText(window), "&H80000005");
        QCOMPARE(toQColor(window), QGuiApplication::palette().color(QPalette::Base));
    }
};

QTEST_MAIN(CommonTest)
#include "CommonTest.moc"
