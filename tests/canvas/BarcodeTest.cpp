/*
 * Renders barcode records to images and proves the symbols by reading them back with two decoders,
 * zbar and ZXing, or by measuring the bounds of their ink. The _data tables list type numbers with
 * data or metrics, and the test of the same name runs once for each row. Data that encodeBarcode
 * refuses has to give a placeholder that fills the box and decodes to nothing.
 */
#include "platform/BarcodeSymbol.h"
#include "support/Rendering.h"

#include <QTest>

namespace {

// The box is 240 by 120 pixels at 15 twips to the pixel, before the scale given to render.
BarcodeRecord barcodeOf(int type, const QString &data)
{
    BarcodeRecord barcode;
    barcode.setBox({0, 0, 3600, 1800});
    barcode.barcodeType = type;
    barcode.caption = data;
    return barcode;
}

} // namespace

class BarcodeTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesBack_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("read"); // zbar's "SYMBOLOGY:data"; bare data for ZXing
        const auto row = [](const char *name, int type, const char *data, const char *read) {
            QTest::newRow(name) << type << data << read;
        };
        row("Code 39", 3, "LABEL-39", "CODE-39:LABEL-39");
        row("Code 93", 5, "LABEL-93", "CODE-93:LABEL-93");
        row("Code 128", 6, "Label 128", "CODE-128:Label 128");
        // Codabar needs a start and a stop letter: bare digits get A on both sides, while data
        // that brings its own pair, as B and C below, keeps it.
        row("Codabar gets start and stop", 1, "123456", "Codabar:A123456A");
        row("Codabar keeps its own", 1, "B123456C", "Codabar:B123456C");
        row("EAN-13", 10, "590123412345", "EAN-13:5901234123457");
        row("EAN-13 with its check digit", 10, "5901234123457", "EAN-13:5901234123457");
        // Six digits are padded to 000000123456, whose weighted sum 1 + 6 + 3 + 12 + 5 + 18 = 45
        // gives check digit 5. An EAN-13 number that starts with 0 has the bars of a UPC-A, so
        // zbar reports the other 12 digits.
        row("short JAN-13 is padded", 12, "123456", "UPC-A:000001234565"); // the same bars
        row("short EAN-8 is padded", 11, "123", "EAN-8:00001236");
        row("EAN-8 with its check digit", 13, "96385074", "EAN-8:96385074");
        row("UPC-A", 8, "03600029145", "UPC-A:036000291452");
        row("Interleaved 2 of 5", 17, "12345678", "I2/5:12345678");
        row("ITF-14", 21, "1540014128876", "I2/5:15400141288763");
        row("ITF-14 with its check digit", 21, "15400141288763", "I2/5:15400141288763");
        row("SCC-14 with its check digit", 20, "15400141288763", "CODE-128:0115400141288763");
        // The parentheses only set off the application identifier and are not encoded, so this row
        // and the bare one read the same.
        row("GS1-128", 7, "(01)09501101530003", "CODE-128:0109501101530003");
        row("bare GS1-128", 7, "0109501101530003", "CODE-128:0109501101530003");
        row("QR", 25, "https://example.org/1", "QR-Code:https://example.org/1");
        row("QR beyond Latin-1", 25, "Año 5 €", "Año 5 €");
        row("PDF417", 22, "Label 417", "Label 417");
        row("Data Matrix", 24, "Label DM", "Label DM");
        row("Aztec", 26, "Label AZ", "Label AZ");
        row("MaxiCode", 23, "Label MC", "Label MC");
    }
    void decodesBack()
    {
        QFETCH(int, type);
        QFETCH(QString, data);
        QFETCH(QString, read);
        BarcodeRecord barcode = barcodeOf(type, data);
        barcode.messageDisplay = type != BarMAXICODE; // ZXing finds a MaxiCode only when it stands alone
        const QImage image = render(barcode, 4);
        // Rows read by zbar carry a symbology prefix, so read equals data only in the rows meant
        // for ZXing.
        QCOMPARE(read == data ? decodeWithZXing(image) : decodeWithZbar(image), read);
    }

    void everyTypeDrawsASymbolInsideItsBox()
    {
        for (int type = 0; type < BarcodeTypeCount; ++type) {
            BarcodeRecord barcode;
            barcode.barcodeType = type;
            barcode.messageDisplay = false;
            // Checked first, since a placeholder also leaves ink inside the box and could pass the
            // bounds below.
            QCOMPARE(encodeBarcode(type, barcode.caption).error, QString());
            const QRect ink = inkBounds(render(barcode, 1, 5));
            // The default box of 1875 by 1560 twips is 125 by 104 pixels, moved by the margin of
            // 5.
            QVERIFY2(ink.width() >= 25 && ink.height() >= 15 && QRect(5, 5, 125, 104).contains(ink),
                     qPrintable(QString::number(type)));
        }
    }

    void hasTheMetricsAskedFor()
    {
        BarcodeRecord barcode = barcodeOf(Bar128, "123456"); // 68 modules
        barcode.messageDisplay = false;
        barcode.barNarrowWidth = 2;
        barcode.barHeight = 40;
        // 68 modules of 2 pixels make 136. After the quarter turn below, one pixel a module puts
        // 68 on the height and the bar height of 40 on the width.
        QCOMPARE(inkBounds(render(barcode)).size(), QSize(136, 40));
        barcode.orientation = 90;
        barcode.barNarrowWidth = 1;
        QCOMPARE(inkBounds(render(barcode)).size(), QSize(40, 68));
    }

    void staysReadable_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("narrowWidth");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("border");
        QTest::newRow("turned 90, dashed border") << 90 << 1 << 60 << 1;
        QTest::newRow("turned 180, double border") << 180 << 1 << 60 << 4;
        QTest::newRow("turned 270") << 270 << 1 << 60 << 0;
        QTest::newRow("too large for its box") << 0 << 32767 << 32767 << 3;
        QTest::newRow("metrics below one") << 0 << 0 << -20 << 0;
    }
    void staysReadable()
    {
        QFETCH(int, orientation);
        QFETCH(int, narrowWidth);
        QFETCH(int, barHeight);
        QFETCH(int, border);
        BarcodeRecord barcode;
        barcode.orientation = orientation;
        barcode.barNarrowWidth = narrowWidth;
        barcode.barHeight = barHeight;
        barcode.borderStyle = border;
        // The record keeps its default type and caption, which read as Code 128 of 123456.
        QCOMPARE(decodeWithZbar(render(barcode, 4)), "CODE-128:123456");
    }

    void badDataDrawsThePlaceholder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("data");
        QTest::newRow("letters in EAN-13") << 10 << "ABC";
        QTest::newRow("wrong check digit") << 10 << "5901234123450";
        QTest::newRow("an EAN-13 number in EAN-8") << 11 << "590123412345";
        QTest::newRow("no data is not padded to zeros") << 10 << "";
        // The identifier 01 makes the next 14 digits a GTIN, whose check digit here would be 3;
        // the 4 has to be refused with or without parentheses.
        QTest::newRow("GS1-128, wrong GTIN check digit") << 7 << "(01)09501101530004";
        QTest::newRow("bare GS1-128, wrong GTIN check digit") << 7 << "0109501101530004";
        QTest::newRow("SCC-14, wrong check digit") << 20 << "15400141288760";
        QTest::newRow("ITF-14, wrong check digit") << 21 << "15400141288760";
        QTest::newRow("SCC-14, too long") << 20 << "154001412887630";
        QTest::newRow("unknown type") << 30 << "123456";
        QTest::newRow("negative type") << -1 << "123456";
    }
    void badDataDrawsThePlaceholder()
    {
        QFETCH(int, type);
        QFETCH(QString, data);
        QVERIFY(!encodeBarcode(type, data).error.isEmpty());
        const QImage image = render(barcodeOf(type, data), 2);
        // No margin is asked for, so the placeholder has to reach all four edges of the box.
        QCOMPARE(inkBounds(image), image.rect());
        QCOMPARE(decodeWithZbar(image), QString());
    }
};

QTEST_MAIN(BarcodeTest)
#include "BarcodeTest.moc"
