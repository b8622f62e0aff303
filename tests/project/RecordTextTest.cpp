/*
 * Checks the way between a file's bytes and typed elements in both directions: bytes to text, text
 * to records of fields, and fields to an element, with truth words and number forms tested beside
 * them. Faults are compared by exact wording and by line or field number, so rewording a message
 * in the tested code breaks rows here. The cases share no state; each builds its own input, so
 * their order does not matter.
 */
#include "project/RecordText.h"
#include "common/FileText.h"
#include "common/TruthText.h"
#include "project/ElementFiles.h"
#include "project/FieldReader.h"

#include <QTest>

// Qt Test runs the private slots and pairs a test with its table by name alone: X takes its rows
// from X_data, so the two must be renamed together.
class RecordTextTest : public QObject
{
    Q_OBJECT

private slots:
    void encodesFileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "\"1\",\"A\"\r\n" << QByteArray("\"1\",\"A\"\r\n");
        QTest::newRow("accent in 1252") << "Año" << QByteArray("A\xF1o");
        QTest::newRow("euro is 1252's 0x80") << "5 €" << QByteArray("5 \x80");
        QTest::newRow("beyond 1252") << "Ω" << QByteArray("\xEF\xBB\xBF\xCE\xA9");
        // In 1252 these would be the bytes of "é" in UTF-8, and read back as that.
        QTest::newRow("1252 that reads as UTF-8") << "Ã©" << QByteArray("\xEF\xBB\xBF\xC3\x83\xC2\xA9");
        // In 1252 these would start as UTF-16 does, and not be read at all.
        QTest::newRow("1252 that starts as UTF-16")
            << "ÿþName" << QByteArray("\xEF\xBB\xBF\xC3\xBF\xC3\xBEName");
        // The size is given because a C string would end at the NUL: three bytes of mark, the NUL
        // and the "A" make 5.
        QTest::newRow("starts with NUL") << QString(QChar(0)) + "A" << QByteArray("\xEF\xBB\xBF\0A", 5);
        // Only the first mark is the file's; the one after it belongs to the text.
        QTest::newRow("starts with a zero-width space") << QChar(0xFEFF) + QString("A")
                                                        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                      "A");
    }
    void encodesFileText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Each row must hold both ways, so it also fixes which encoding is chosen: 1252 without a
        // mark where that reads back as the same text, otherwise UTF-8 behind a mark.
        QCOMPARE(encodeFileText(text), bytes);
        QCOMPARE(decodeFileText(bytes), text);
    }

    void decodesFileText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // This can't stand in the two-way table above: "Año" is written as 1252, with the single
        // byte F1, though the UTF-8 pair C3 B1 is read as well.
        QTest::newRow("UTF-8 without a mark") << QByteArray("A\xC3\xB1o") << "Año";
        // 1252 assigns no character to 0x81, so it is kept as U+0081, while 0x9F becomes U+0178.
        QTest::newRow("1252 control bytes") << QByteArray("\x81\x9F") << QString(QChar(0x81)) + QChar(0x178);
        // The literal is split because "a" is a hex digit and would be taken into the \xBF escape.
        // After a mark there is no falling back to 1252: the bad byte becomes U+FFFD.
        QTest::newRow("broken UTF-8 after a mark") << QByteArray("\xEF\xBB\xBF"
                                                                 "a\xFF")
                                                   << "a\uFFFD";
    }
    void decodesFileText()
    {
        QFETCH(QByteArray, bytes);
        QTEST(decodeFileText(bytes), "text");
    }

    void everyByteComesBackAsItself()
    {
        QByteArray bytes;
        // The run starts with a continuation byte, which can't begin UTF-8, so all 128 bytes are
        // read as 1252. Each needs a character of its own, the unassigned ones too, or saving a
        // file that was only opened would change it.
        for (int byte = 0x80; byte < 0x100; ++byte)
            bytes.append(char(byte));
        QCOMPARE(encodeFileText(decodeFileText(bytes)), bytes);
    }

    void writesRecords()
    {
        // Covers what quoting has to protect: a comma, a quote, which is doubled, and a line
        // break, which stays as it is inside the value.
        const QList<QStringList> records{{"1", "57", "8,25", "Verdadero"}, {"1", "A, \"B\"", "two\r\nlines"}};
        QCOMPARE(recordsText(records), "\"1\",\"57\",\"8,25\",\"Verdadero\"\r\n"
                                       "\"1\",\"A, \"\"B\"\"\",\"two\r\nlines\"\r\n");
        QCOMPARE(recordsText({}), QString());
    }

    void readsRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("records");
        // The line on which each record starts, counted from 1 in the text and not by records.
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("written form") << "\"1\",\"A, \"\"B\"\"\"\r\n\"1\",\"\"\r\n"
                                      << QList<QStringList>{{"1", "A, \"B\""}, {"1", ""}} << QList{1, 2};
        QTest::newRow("line break inside quotes")
            << "\"1\",\"a\r\nb\"\r\n\"1\",\"c\"\r\n"
            << QList<QStringList>{{"1", "a\r\nb"}, {"1", "c"}} << QList{1, 3};
        QTest::newRow("bare fields, LF alone")
            << "1,2,\n\n\"x\",y\n"
            << QList<QStringList>{{"1", "2", ""}, {"x", "y"}} << QList{1, 3};
        QTest::newRow("no final line break") << "\"1\"" << QList<QStringList>{{"1"}} << QList{1};
        QTest::newRow("empty") << "" << QList<QStringList>{} << QList<int>{};
    }
    void readsRecords()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, lines);
        const ReadRecords read = readRecords(text);
        QVERIFY(!read.fault);
        QList<QStringList> records;
        QList<int> startLines;
        for (const ReadRecord &record : read.records) {
            records.append(record.fields);
            startLines.append(record.line);
        }
        QTEST(records, "records");
        QCOMPARE(startLines, lines);
    }

    void refusesBrokenRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");
        QTest::newRow("cut in a value") << "\"1\",\"2\"\r\n\"1\",\"ab" << 2 << "a quoted value is not closed";
        QTest::newRow("text after the quote") << "\"1\"x,\"2\"\r\n"
                                              << 1 << "a value goes on after its closing quote";
        // Exactly the longest value allowed; the two rows below add one "x" to pass the limit,
        // quoted and bare.
        const QString longest(32767, 'x');
        QTest::newRow("a quoted value too long")
            << "\"1\"\r\n\"" + longest + "x\"" << 2 << "a value is longer than 32767 characters";
        QTest::newRow("a bare value too long")
            << longest + "x" << 1 << "a value is longer than 32767 characters";
        // 23 commas separate 24 fields, one too many.
        QTest::newRow("too many fields")
            << QString(",").repeated(23) << 1 << "the record has more than 23 fields";
        QTest::newRow("too many records")
            << QString("\"1\"\r\n").repeated(32768) << 32768 << "the file holds more than 32767 records";
    }
    void refusesBrokenRecords()
    {
        QFETCH(QString, text);
        const ReadRecords read = readRecords(text);
        // Leaves the test when there is no fault, before the lines below dereference it.
        QVERIFY(read.fault);
        QTEST(read.fault->line, "line");
        QTEST(read.fault->what, "what");
    }

    void readsTruthWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("truth"); // -1: none
        for (const char *yes : {"Verdadero", "VERDADERO", "True", "true", "-1"})
            QTest::newRow(yes) << yes << 1;
        for (const char *no : {"Falso", "falso", "False", "FALSE", "0"})
            QTest::newRow(no) << no << 0;
        // "1" is no truth word although "-1" is. The "not " prefix also gives the empty word a row
        // name that can be seen.
        for (const char *neither : {"", "Sí", "1", "yes"})
            QTest::newRow(qPrintable(QString("not ") + neither)) << neither << -1;
    }
    void readsTruthWords()
    {
        QFETCH(QString, word);
        QFETCH(int, truth);
        const std::optional<bool> read = parseTruth(word);
        QCOMPARE(read ? int(*read) : -1, truth);
    }

    // A text element inserted at the origin and left as its template made it.
    void writesATemplateText()
    {
        // Only the box, the index and excelField are set; the rest is what the record supplies
        // itself. The box's 495 and 255 come out in the other order, 255 as field 5 and 495 as
        // field 6.
        TextRecord text;
        text.setBox({0, 0, 495, 255});
        text.index = 3;
        text.excelField = "Text(3)";
        QCOMPARE(recordFields(text), QStringList({"1", "3", "0", "0", "255", "495", "1", "3", "Segoe UI", "0",
                                                  "8,25", "Falso", "Falso", "Falso", "label", "Text(3)"}));
    }

    // To four decimals, as it is written back; a size that they make 0 could not be read again.
    void readsAFontSizeAsItIsKept()
    {
        QStringList fields{"1",        "3", "0",        "0",     "255",   "495",   "1",     "3",
                           "Segoe UI", "0", "8,123456", "Falso", "Falso", "Falso", "label", "Text(3)"};
        QCOMPARE(
            std::get<TextRecord>(std::get<Element>(elementFromRecord(ElementKind::Text, fields))).font.size,
            8.1235);
        // Messages count fields from 1, so fields[10] is field 11, and they quote the text as it
        // was read, not the rounded number.
        fields[10] = "0,00005";
        QCOMPARE(std::get<QString>(elementFromRecord(ElementKind::Text, fields)),
                 "field 11 is not a font size: \"0,00005\"");
    }

    void writesSinglePrecision_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("rescaled") << 611.08 << "611,08";
        // As a double this is about 611.080017; writing must stop at the digits single precision
        // can vouch for.
        QTest::newRow("as kept") << double(611.08f) << "611,08";
        // The product is about 3231.49606, cut to seven significant digits.
        QTest::newRow("canvas") << 57 * 56.6929133858158 << "3231,496";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -12.5 << "-12,5";
    }
    void writesSinglePrecision()
    {
        QFETCH(double, length);
        LineRecord line;
        line.index = 1;
        line.x1 = length;
        // x1 is the third field, after the leading "1" and the index.
        QTEST(recordFields(line).at(2), "text");
    }

    void refusesBadFields_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("what");
        const QStringList line{"1", "1", "100", "300", "200", "400"};
        QTest::newRow("too few") << line.mid(0, 5) << "the record has 5 fields where 6 are expected";
        QTest::newRow("too many") << line + QStringList{"x"}
                                  << "the record has 7 fields where 6 are expected";
        QTest::newRow("letters for an index")
            << QStringList{"1", "x", "0", "0", "0", "0"} << "field 2 is not an index from 1 to 32767: \"x\"";
        QTest::newRow("the template's index")
            << QStringList{"1", "0", "0", "0", "0", "0"} << "field 2 is not an index from 1 to 32767: \"0\"";
        // A decimal comma is fine in a length but not in an index.
        QTest::newRow("a fraction for an index") << QStringList{"1", "1,5", "0", "0", "0", "0"}
                                                 << "field 2 is not an index from 1 to 32767: \"1,5\"";
        QTest::newRow("no length") << QStringList{"1", "1", "12mm", "0", "0", "0"}
                                   << "field 3 is not a length: \"12mm\"";
        // A double could hold 1E39, but single precision ends near 3.4E38.
        QTest::newRow("beyond single precision")
            << QStringList{"1", "1", "1E39", "0", "0", "0"} << "field 3 is not a length: \"1E39\"";
    }
    void refusesBadFields()
    {
        QFETCH(QStringList, fields);
        const auto read = elementFromRecord(ElementKind::Line, fields);
        // Checked first because std::get would throw on the other alternative instead of reporting
        // a plain failure.
        QVERIFY(std::holds_alternative<QString>(read));
        QTEST(std::get<QString>(read), "what");
    }

    void readsAPointToo()
    {
        // Mixes point, comma and exponent in one record. The fields run x1, x2, y1, y2, not point
        // by point: 100.5 and 300,25 are the x values, -2 and 4E2 the y values.
        const auto read = elementFromRecord(ElementKind::Line, {"1", "4", "100.5", "300,25", "-2", "4E2"});
        const LineRecord line = std::get<LineRecord>(std::get<Element>(read));
        QCOMPARE(line.line(), QLineF(100.5, -2, 300.25, 400));
        QCOMPARE(line.index, 4);
        // A line's six fields carry no tag, so reading must leave the default one.
        QCOMPARE(line.tag, LineRecord().tag);
    }

    void refusesAShortWholeOutOfRange()
    {
        QStringList barcode{"1", "1", "0", "0",     "0", "0", "40000", "Verdadero",
                            "1", "0", "0", "Arial", "0", "6", "f",     "60"};
        QCOMPARE(std::get<QString>(elementFromRecord(ElementKind::Barcode, barcode)),
                 "field 7 is not a whole number from -32768 to 32767: \"40000\"");
        // Field 7 is made valid first, so that field 8 is the only one left to complain about.
        barcode[6] = "2";
        barcode[7] = "Sí";
        QCOMPARE(std::get<QString>(elementFromRecord(ElementKind::Barcode, barcode)),
                 "field 8 is not \"Verdadero\" or \"Falso\": \"Sí\"");
    }
};

// Supplies a main without a GUI application. The moc file has to be included because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(RecordTextTest)
#include "RecordTextTest.moc"
