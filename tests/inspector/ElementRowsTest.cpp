/*
 * Checks the property rows that categoryOf() builds for each kind of element and what applyRow()
 * does with an entered value. Most tests take a fresh element from inserted(), find a row by its
 * caption with rowOf(), put a value in it and apply it through enter(). The whole element is then
 * compared with the expected one, so an unwanted side change fails too. The picture tests instead
 * edit a Design with several images, using the files of PictureFolder, to check when pixels are
 * shared and when the memory limit refuses a picture.
 */
#include "inspector/ElementRows.h"

#include "support/DesignHelpers.h"
#include "support/HostileProjects.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Returns a copy, as the design ends with the call. The design is new, so the element is the first
// of its kind and gets a name such as "Text(1)".
Element inserted(ElementKind kind)
{
    Design design;
    return *design.find(*design.insert(kind));
}

// A newly inserted element after a change.
template <class Record>
Element changed(const std::function<void(Record &)> &change)
{
    // The kind comes from a default record of the type, so the std::get below finds the matching
    // alternative.
    Element element = inserted(idOf(Record()).kind);
    change(std::get<Record>(element));
    return element;
}

// The caption must match in case as well, and it depends on the fill: Fill::First has "BarHeight"
// where Fill::Rebuild has "barHeight". A caption without a row ends the whole run, since there is
// no row to return.
PropertyRow rowOf(const Element &element, const QString &caption, Fill fill = Fill::First)
{
    for (const PropertyRow &row : categoryOf(element, fill).rows) {
        if (row.caption == caption)
            return row;
    }
    qFatal("No row %s", qPrintable(caption));
}

// Into an element that is alone in its design.
Verdict enter(Element &element, const QString &caption, const PropertyValue &value, Fill fill = Fill::First)
{
    // Starts from the row as it was built and changes only its value, so identifier and kind are
    // those that applyRow() would get from the real rows.
    PropertyRow row = rowOf(element, caption, fill);
    row.value = value;
    // Holds no pictures of other images, so a picked picture has nothing to share and the full
    // room to itself.
    DesignPictures alone;
    return applyRow(element, row, alone);
}

// One text for every kind of value, so the rows can be compared as strings. A font gives name,
// size and colour, such as "Segoe UI 8.25 &H000000"; its style flags are left out. A value that is
// none of the four types makes std::get throw.
QString valueText(const PropertyValue &value)
{
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? "yes" : "no";
    if (const auto *color = std::get_if<Color>(&value))
        return colorText(*color);
    if (const auto *font = std::get_if<FontValue>(&value))
        return QString("%1 %2 %3").arg(font->font.name).arg(font->font.size).arg(colorText(font->color));
    return std::get<QString>(value);
}

// A picture file of 20 × 10 pixels, the same file cut in half and a GIF of one pixel, beside the
// pictures that the images of a design may hold.
struct PictureFolder {
    // A failed QVERIFY returns from the constructor, so the files after it are not made, and the
    // test is marked as failed.
    PictureFolder()
    {
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(filePath("logo.png")));
        // The copy must come before the cut, as logo.png has to stay whole. Half of the file still
        // begins as a PNG, so it is recognised and fails only for its missing rest.
        QVERIFY(QFile::copy(filePath("logo.png"), filePath("cut.png")));
        QVERIFY(QFile::resize(filePath("cut.png"), QFileInfo(filePath("logo.png")).size() / 2));
        // All the room, and more pixels than a picture may have, refused from their headers.
        for (const auto &[name, png] : {std::pair("deep16.png", pngOf(8192, 8192, 16, 2, 1)),
                                        std::pair("huge.png", pngOf(60000, 60000, 1, 0, 1))}) {
            // 8192 × 8192 is 67108864 pixels, which at 8 bytes each take 512 MB. 60000 × 60000 is
            // 3600000000 pixels, far beyond the number that a picture may have.
            QFile file(filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
        }
        // One pixel, in a format whose reader tells the kind of pixel only once it has decoded it.
        QFile dot(filePath("dot.gif"));
        // The bytes written below are sure to be on disk once the file closes at the end of the
        // constructor, before a test can read it.
        QVERIFY(dot.open(QIODevice::WriteOnly));
        dot.write(
            QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002"
                                "024401003b"));
    }

    QString filePath(const QString &name) const { return folder.filePath(name); }

    // "logo", decoded afresh, or one of the large pictures, each one of its own. The large ones are
    // never drawn, so their pixels are left unwritten.
    static QImage picture(const QString &name, const QString &logoPath)
    {
        // Static, so the large blocks are allocated once for all the rows. Copies of a QImage
        // share its pixels, so two images that hold the same one have one block between them.
        static const QImage deep(8192, 8192, QImage::Format_RGBA64); // 512 MB: all the room
        static const QImage large(8192, 8192, QImage::Format_RGB32); // 256 MB
        // As big as the one above but with a block of its own, so the two together take 2 × 256 MB
        // and fill the room.
        static const QImage wide(8192, 8192, QImage::Format_RGB32);
        // An unknown name makes at() throw, so a misspelt row cannot pass unnoticed.
        const std::map<QString, QImage> held{{"deep", deep}, {"large", large}, {"wide", wide}};
        return name == "logo" ? QImage(logoPath) : held.at(name);
    }

    // "file=picture": the picture that an image holds, and the file that it names. "logo" comes
    // with the file that it was decoded from, as it stands.
    void hold(Design &design, ElementId id, const QString &held) const
    {
        // The file named and the picture held are set apart from each other, so an image can name
        // a file that does not exist, such as "deep.png", or name one file while holding the
        // picture of another, as in "other.png=logo".
        design.edit(id, [&](Element &element) {
            auto &image = std::get<ImageRecord>(element);
            image.picturePath = filePath(held.section('=', 0, 0));
            image.picture = picture(held.section('=', 1), filePath("logo.png"));
            // The source is taken while the file is still as it was decoded. A later change() then
            // makes it out of date, which is what the last rows of the picture test rely on.
            if (held.endsWith("=logo"))
                image.pictureSource = *pictureSourceAt(filePath("logo.png"));
        });
    }

    // What befalls the logo's file once the others hold their pictures: "replaced" by a picture of
    // 40 × 20 pixels, "rewritten" in place with another of 20 × 10, "removed", or "damaged".
    void change(const QString &what) const
    {
        // Any other word, the empty one included, leaves the files alone.
        const QString logo = filePath("logo.png");
        // Blue, while the first logo is red, so a test can tell from one pixel which file was
        // decoded.
        QImage other(what == "replaced" ? QSize(40, 20) : QSize(20, 10), QImage::Format_RGB32);
        other.fill(Qt::blue);
        if (what == "replaced") {
            // The new picture is written beside the old one and then renamed, so another file
            // takes over the path. The old one has to go first, since QFile::rename does not
            // overwrite.
            QVERIFY(other.save(filePath("new.png")));
            QVERIFY(QFile::remove(logo) && QFile::rename(filePath("new.png"), logo));
        } else if (what == "rewritten") {
            // Path and picture size stay the same here, so neither can reveal that the file has
            // changed.
            QVERIFY(other.save(logo));
        } else if (what == "removed") {
            QVERIFY(QFile::remove(logo));
        } else if (what == "damaged") {
            QVERIFY(QFile::resize(logo, QFileInfo(logo).size() / 2));
        }
    }

    // Deleted with its files when the struct goes, so it has to outlive every use of the paths
    // made from it.
    QTemporaryDir folder;
};

} // namespace

// Most tests work on a single element outside any design. Only the picture test needs a Design,
// because sharing and the limit depend on the other images in it.
class ElementRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The row's tag is also the expected caption of the category, so it cannot be reworded freely.
    // The strings stand in the order in which the rows are shown.
    void showsANewElement_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QStringList>("rows"); // caption|identifier|kind|value
        QTest::newRow("Text Object") << ElementKind::Text
                                     << QStringList{"Name|0|0|Text(1)",  "Top|502|0|0",
                                                    "Left|503|0|0",      "Height|504|0|255",
                                                    "Width|505|0|495",   "Alignment|500|0|1",
                                                    "Direction|509|0|3", "Font|0|4|Segoe UI 8.25 &H000000",
                                                    "Text|507|0|label",  "Excel Sheet Field|508|0|Text(1)"};
        QTest::newRow("Barcode Object") << ElementKind::Barcode
                                        << QStringList{"Name|0|0|Barcode(1)",
                                                       "Top|700|0|0",
                                                       "Left|701|0|0",
                                                       "Height|702|0|1560",
                                                       "Width|703|0|1875",
                                                       "Font|0|4|Segoe UI 8.25 &H000000",
                                                       "BarcodeType|705|0|Bar128",
                                                       "Caption|706|0|123456",
                                                       "MessageDisplay|710|2|yes",
                                                       "BarHeight|707|0|60",
                                                       "BarNarrowWidth|704|0|1",
                                                       "BackColor|709|3|&HFFFFFF",
                                                       "BackStyle|727|0|1",
                                                       "Orientation|729|0|0",
                                                       "BorderStyle|711|0|0",
                                                       "Excel Sheet Field|728|0|Barcode(1)"};
        // The picture row is there from the start with no value, and Stretch is on, which decides
        // the box that loadsOnlyReadablePictures() expects.
        QTest::newRow("Image Object")
            << ElementKind::Image
            << QStringList{"Name|0|0|Image(1)", "Top|802|0|0",       "Left|803|0|50",
                           "Height|804|0|495",  "Width|805|0|735",   "BorderStyle|801|0|1-Fixed Single",
                           "Picture|809|7|",    "Stretch|810|2|yes", "Excel Sheet Field|808|0|Image(1)"};
        QTest::newRow("Shape Object") << ElementKind::Shape
                                      << QStringList{"Name|0|0|Shape(1)",
                                                     "Top|1107|0|0",
                                                     "Left|1108|0|0",
                                                     "Height|1109|0|615",
                                                     "Width|1110|0|855",
                                                     "Shape|1111|0|0",
                                                     "BackStyle|1101|0|0-Transparent",
                                                     "BackColor|1100|3|&HFFFFFF",
                                                     "BorderStyle|1103|0|1-Solid",
                                                     "BorderWidth|1105|0|1",
                                                     "BorderColor|1102|3|&H000000",
                                                     "FillStyle|1104|0|1-Transparent",
                                                     "FillColor|1106|3|&H000000"};
        QTest::newRow("Line Object") << ElementKind::Line
                                     << QStringList{"Name|0|0|Line(1)",
                                                    "BorderColor|2100|3|&H000000",
                                                    "BorderStyle|2102|0|1-Solid",
                                                    "BorderWidth|2103|0|1",
                                                    "X1|2104|0|0",
                                                    "X2|2105|0|360",
                                                    "Y1|2106|0|0",
                                                    "Y2|2107|0|200"};
    }
    void showsANewElement()
    {
        QFETCH(ElementKind, kind);
        const PropertyCategory category = categoryOf(inserted(kind), Fill::First);
        QCOMPARE(category.caption, QTest::currentDataTag());
        QStringList rows;
        for (const PropertyRow &row : category.rows)
            rows << QString("%1|%2|%3|%4")
                        .arg(row.caption)
                        .arg(row.id)
                        .arg(int(row.kind))
                        .arg(valueText(row.value));
        // Compares the complete list with the column, so a missing, added or moved row fails as
        // well as a wrong value.
        QTEST(rows, "rows");
    }

    void appliesAnEntry_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<PropertyValue>("value");
        QTest::addColumn<Element>("expected");
// One case: the row, what is entered, and the only change that this makes to a new record `r`.
#define CASE(Record, caption, value, change)                                                                 \
    QTest::newRow(#Record " " caption " " #value)                                                            \
        << caption << PropertyValue(value) << changed<Record>([]([[maybe_unused]] Record &r) { change; })

        // An empty change means that the entry is accepted but alters nothing: a name typed here
        // leaves the record as it was.
        CASE(TextRecord, "Name", u"Other"_s, );
        // A comma serves as the decimal sign just as the point does in the next case.
        CASE(TextRecord, "Top", u"12,5"_s, r.top = 12.5);
        CASE(TextRecord, "Left", u"-7.25"_s, r.left = -7.25);
        CASE(TextRecord, "Height", u"0"_s, r.height = 0);
        // The number passes through single precision, so the expected value is the float nearest
        // to 611.08 and not the double.
        CASE(TextRecord, "Width", u"611,08"_s, r.width = 611.08f);
        CASE(TextRecord, "Alignment", u"2"_s, r.alignment = 2);
        // A text that is no alignment is dropped without a refusal, and the alignment stays at 1.
        CASE(TextRecord, "Alignment", u"centre"_s, );
        // The number before the dash is what is stored, so "2-180" gives 2.
        CASE(TextRecord, "Direction", u"2-180"_s, r.direction = 2);
        // A bare 1 is not stored as 1 and does not keep the 3 of a new element either: it ends as
        // 0.
        CASE(TextRecord, "Direction", u"1"_s, r.direction = 0);
        // A text object has whole font sizes, and halves go to the even neighbour: 10.5 becomes 10
        // here and 11.5 becomes 12 in the next case. The colour travels with the font and ends in
        // foreColor.
        CASE(TextRecord, "Font", (FontValue{{"Serif", 10.5, true, false, true, false}, 255}),
             (r.font = {"Serif", 10, true, false, true, false}, r.foreColor = 255));
        CASE(TextRecord, "Font", (FontValue{{"Serif", 11.5, false, true, false, true}}),
             (r.font = {"Serif", 12, false, true, false, true}));
        // The caption is kept to the letter, with its outer spaces and its comma.
        CASE(TextRecord, "Text", u" a, b "_s, r.caption = " a, b ");
        CASE(TextRecord, "Excel Sheet Field", u"Price"_s, r.excelField = "Price");

        CASE(BarcodeRecord, "Top", u"-30"_s, r.top = -30);
        CASE(BarcodeRecord, "Width", u"3000"_s, r.width = 3000);
        // Unlike a text object, a barcode keeps the broken size 9.75. Of the four style flags
        // entered, the expected font sets only the first two.
        CASE(BarcodeRecord, "Font", (FontValue{{"Serif", 9.75, true, true, true, true}, 255}),
             (r.font = {"Serif", 9.75, true, true}, r.foreColor = 255));
        // Matching is by exact spelling: "CODABAR" gives 1, while "Codabar" in the next case
        // matches nothing and ends as 0, although that is how type 1 is shown.
        CASE(BarcodeRecord, "BarcodeType", u"CODABAR"_s, r.barcodeType = 1);
        CASE(BarcodeRecord, "BarcodeType", u"Codabar"_s, r.barcodeType = 0);
        // The number is not the place in the list of choices: there ExtBar39 comes before Bar39,
        // yet Bar39 is 3 and ExtBar39 is 4.
        CASE(BarcodeRecord, "BarcodeType", u"Bar39"_s, r.barcodeType = 3);
        CASE(BarcodeRecord, "BarcodeType", u"ExtBar39"_s, r.barcodeType = 4);
        // Accepted although the list of choices does not offer it, so the names understood are
        // more than the names listed.
        CASE(BarcodeRecord, "BarcodeType", u"Bar93"_s, r.barcodeType = 5);
        CASE(BarcodeRecord, "BarcodeType", u"BarMICROPDF417"_s, r.barcodeType = 27);
        CASE(BarcodeRecord, "Caption", u"007"_s, r.caption = "007");
        CASE(BarcodeRecord, "MessageDisplay", false, r.messageDisplay = false);
        // A whole number, with halves going to the even neighbour: 12.5 becomes 12, while 13.5 for
        // the narrow bar below becomes 14.
        CASE(BarcodeRecord, "BarHeight", u"12,5"_s, r.barHeight = 12);
        // The bar height takes a negative number, unlike the Height and Width of an element.
        CASE(BarcodeRecord, "BarHeight", u"-4"_s, r.barHeight = -4);
        CASE(BarcodeRecord, "BarNarrowWidth", u"13,5"_s, r.barNarrowWidth = 14);
        // A colour may be a negative number. It is stored as entered, not cut down to the 24 bits
        // of an ordinary red, green and blue value.
        CASE(BarcodeRecord, "BackColor", -2147483643, r.backColor = -2147483643);
        CASE(BarcodeRecord, "BackStyle", u"0"_s, r.backStyle = 0);
        // Only a known style is stored. Another number is passed over without a refusal, and the
        // style stays at 1.
        CASE(BarcodeRecord, "BackStyle", u"2"_s, );
        CASE(BarcodeRecord, "Orientation", u"270"_s, r.orientation = 270);
        CASE(BarcodeRecord, "BorderStyle", u"3-SSolidLines"_s, r.borderStyle = 3);
        CASE(BarcodeRecord, "Excel Sheet Field", u""_s, r.excelField = "");

        CASE(ImageRecord, "Height", u"100"_s, r.height = 100);
        CASE(ImageRecord, "BorderStyle", u"0-None"_s, r.borderStyle = 0);
        CASE(ImageRecord, "Stretch", false, r.stretch = false);
        CASE(ImageRecord, "Excel Sheet Field", u"Logo"_s, r.excelField = "Logo");

        CASE(ShapeRecord, "Left", u"90"_s, r.left = 90);
        CASE(ShapeRecord, "Shape", u"3-Circle"_s, r.shape = 3);
        CASE(ShapeRecord, "BackStyle", u"1-Opaque"_s, r.backStyle = 1);
        CASE(ShapeRecord, "BackColor", 0x123456, r.backColor = 0x123456);
        CASE(ShapeRecord, "BorderStyle", u"6-Inside Solid"_s, r.borderStyle = 6);
        // 2.5 goes to the even neighbour 2. The same rounding takes 0.5 to 0, which
        // refusesAnEntry() shows to be refused.
        CASE(ShapeRecord, "BorderWidth", u"2,5"_s, r.borderWidth = 2);
        CASE(ShapeRecord, "BorderColor", 0x123456, r.borderColor = 0x123456);
        CASE(ShapeRecord, "FillStyle", u"7-Diagonal Cross"_s, r.fillStyle = 7);
        CASE(ShapeRecord, "FillColor", 0x123456, r.fillColor = 0x123456);

        CASE(LineRecord, "BorderColor", 0x123456, r.borderColor = 0x123456);
        CASE(LineRecord, "BorderStyle", u"2-Dash"_s, r.borderStyle = 2);
        // The case of the letters counts. An unknown style does not keep the 1 of a new line but
        // gives 0, unlike the alignment of a text object, which stays.
        CASE(LineRecord, "BorderStyle", u"2-dash"_s, r.borderStyle = 0);
        CASE(LineRecord, "BorderWidth", u"4"_s, r.borderWidth = 4);
        CASE(LineRecord, "X1", u"1"_s, r.x1 = 1);
        CASE(LineRecord, "X2", u"2"_s, r.x2 = 2);
        CASE(LineRecord, "Y1", u"3"_s, r.y1 = 3);
        // The ends of a line may lie at negative coordinates.
        CASE(LineRecord, "Y2", u"-4"_s, r.y2 = -4);
#undef CASE
    }
    void appliesAnEntry()
    {
        QFETCH(QString, caption);
        QFETCH(PropertyValue, value);
        QFETCH(Element, expected);
        // Built in the same way as the expected element before its change, so the two can differ
        // only by what the entry does.
        Element element = inserted(idOf(expected).kind);
        // An empty verdict means that the entry was accepted, also where it changes nothing.
        QVERIFY(!enter(element, caption, value));
        QVERIFY(element == expected);
    }

    void refusesAnEntry_data()
    {
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const char *const belowOne = "You cannot enter a numeric value lower than 1";
        // The whole text has to be a number: the 12 at its start is not taken alone.
        QTest::newRow("letters") << ElementKind::Text << "Top"
                                 << "12mm"
                                 << "numeric value";
        QTest::newRow("empty") << ElementKind::Line << "X1"
                               << ""
                               << "numeric value";
        QTest::newRow("negative height") << ElementKind::Text << "Height"
                                         << "-1"
                                         << "lower than 0";
        // Any value below zero is refused, however small, while zero itself is allowed, as the
        // Height case of appliesAnEntry_data() shows.
        QTest::newRow("negative width") << ElementKind::Barcode << "Width"
                                        << "-0,1"
                                        << "lower than 0";
        // The largest single precision number is about 3.4E38, so 1E39 does not fit.
        QTest::newRow("beyond single precision") << ElementKind::Image << "Left"
                                                 << "1E39"
                                                 << "between";
        // The limit is 32767, the largest signed number of 16 bits. 32767.5 is already above it
        // and would round to 32768.
        QTest::newRow("beyond sixteen bits") << ElementKind::Barcode << "BarHeight"
                                             << "32767,5"
                                             << "between";
        // Half a unit is below the lowest width of 1 and would round to 0, so no border narrower
        // than 1 can be entered.
        QTest::newRow("half a shape border") << ElementKind::Shape << "BorderWidth"
                                             << "0,5" << belowOne;
        QTest::newRow("no line width") << ElementKind::Line << "BorderWidth"
                                       << "0" << belowOne;
    }
    void refusesAnEntry()
    {
        QFETCH(ElementKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Element element = inserted(kind);
        // The column holds only a part of the message. If the entry were accepted, value() would
        // throw on the empty verdict and the test would fail.
        QVERIFY(enter(element, caption, text).value().message.contains(message));
        // A refused entry leaves no trace, not even in part.
        QVERIFY(element == inserted(kind));
    }

    void namesTheSymbologies()
    {
        // The order of the list is checked too. It has 27 names, but their places are not the type
        // numbers: BarMICROPDF417 is last, at place 26 counted from 0, and stands for type 27.
        QCOMPARE(
            rowOf(BarcodeRecord(), "BarcodeType").choices.join(' '),
            "Bar11 CODABAR BarMSI ExtBar39 Bar39 Bar128 BarEAN128 BarUPCA BarUPCE BarEAN13 BarEAN8 BarJAN13 "
            "BarJAN8 BarHIBCLIC39 BarHIBCLIC128 BarHIBEAN128 BarHIBCIN25 Bar25 BarPOSTNET BarSCC14E BarSCC14I "
            "BarPDF417 BarMAXICODE BarDATAMATRIX BarQRCODE BarAZTECMESAS BarMICROPDF417");
        // Sets the type directly in the record, so numbers that no entry could produce can be
        // shown as well.
        const auto shown = [](int type, Fill fill) {
            BarcodeRecord barcode;
            barcode.barcodeType = type;
            return valueText(rowOf(barcode, "BarcodeType", fill).value);
        };
        // Shown in another spelling than the choice "CODABAR" that selects this type.
        QCOMPARE(shown(1, Fill::First), "Codabar");
        QCOMPARE(shown(5, Fill::First), "Bar93");
        // The two fills name different ranges: type 28 has no name on the first fill and has one
        // when the rows are rebuilt.
        QCOMPARE(shown(28, Fill::First), "");
        QCOMPARE(shown(28, Fill::Rebuild), "BarCODEONE");
        QCOMPARE(shown(29, Fill::Rebuild), "BarDOTCODEA");
        // 29 is the last type with a name here. One step beyond it and below zero the value is
        // blank, so a type out of range is never used as an index unchecked.
        QCOMPARE(shown(30, Fill::Rebuild), "");
        QCOMPARE(shown(-1, Fill::Rebuild), "");
    }

    void rebuiltRowsDifferButApplyAlike()
    {
        Element barcode = BarcodeRecord();
        // The rebuilt rows spell these two captions with a small first letter, and rowOf() would
        // end the run if they did not. The values checked below show that the entries still reach
        // the same fields.
        enter(barcode, "barHeight", u"33"_s, Fill::Rebuild);
        enter(barcode, "barNarrowWidth", u"3"_s, Fill::Rebuild);
        QCOMPARE(std::get<BarcodeRecord>(barcode).barHeight, 33);
        QCOMPARE(std::get<BarcodeRecord>(barcode).barNarrowWidth, 3);

        QStringList captions;
        for (const PropertyRow &row : categoryOf(ImageRecord(), Fill::Rebuild).rows)
            captions << row.caption;
        // On the first fill the position and size follow the name directly. After a rebuild
        // BorderStyle and Picture come before them, so code must not rely on the place of a row.
        QCOMPARE(captions.join(','),
                 "Name,BorderStyle,Picture,Top,Left,Height,Width,Stretch,Excel Sheet Field");
    }

    void aFontEditKeepsTheBarColour()
    {
        // The font row carries the record's colour along with the font. Were it filled with
        // another colour, applying a mere change to bold would recolour the bars.
        Element barcode = changed<BarcodeRecord>([](auto &record) { record.foreColor = 0x800000; });
        auto value = std::get<FontValue>(rowOf(barcode, "Font").value);
        value.font.bold = true;
        enter(barcode, "Font", value);
        QCOMPARE(std::get<BarcodeRecord>(barcode).foreColor, 0x800000);
    }

    void loadsOnlyReadablePictures()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("logo.png");
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        QFile broken(folder.filePath("broken.png"));
        // The flush puts the bytes on disk while the file is still open, so the reader finds a
        // file with content that is no picture, not an empty one.
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") && broken.flush());

        Element element = inserted(ElementKind::Image);
        // Refers to the record inside the element, so the checks below see the state after the
        // latest entry.
        const auto &image = std::get<ImageRecord>(element);
        QVERIFY(!enter(element, "Picture", path));
        // Three ways to fail: a file that is no picture, a file that does not exist and a folder.
        // Each message has to name the path.
        for (const QString &bad : {broken.fileName(), folder.filePath("missing.png"), folder.path()})
            QVERIFY(enter(element, "Picture", bad).value().message.contains(bad));
        // Checked after the refusals: the earlier picture and its path must both have survived
        // them.
        QCOMPARE(image.picture, picture);
        QCOMPARE(image.picturePath, path);
        // While stretched, the box has the element's own size, 735 by 495, whatever the size of
        // the picture.
        QCOMPARE(image.box(), QRectF(50, 0, 735, 495));

        enter(element, "Stretch", false);
        // Without stretching, the box follows the picture at 15 units a pixel: 20 × 15 = 300 and
        // 10 × 15 = 150. The position stays.
        QCOMPARE(image.box(), QRectF(50, 0, 300, 150));

        // An empty path is no failed load: it takes the picture away together with its path.
        enter(element, "Picture", QString());
        QVERIFY(image.picture.isNull() && image.picturePath.isEmpty());
    }

    // A picked picture is one of the design's pictures: it shares the pixels of another image that
    // names the same file, and they all, each shared one counted once, keep within 512 MB.
    void aPickedPictureJoinsTheDesignsPictures_data()
    {
        QTest::addColumn<QStringList>("others"); // what the design's other images hold: "file=picture"
        QTest::addColumn<QString>("own");        // what the image that changes holds
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("refusal"); // %1 for the picked file's path
        QTest::addColumn<bool>("shared");     // with the first of the others
        QTest::addColumn<QString>("change");  // what befell the logo's file after the others took it
        // The logo needs 20 × 10 × 4 = 800 bytes. The %1 is still open here and gets the path in
        // the test, as the folder has another name on each run.
        const QString beyond = "The picture goes beyond the 512 MB that the pictures of a design may take "
                               "together: %1 (20 × 10 pixels take 800 bytes once decoded, more than the 0 bytes "
                               "left)";
        QTest::newRow("shares the picture of another image that names the file")
            << QStringList{"logo.png=logo"} << ""
            << "logo.png"
            << "" << true << "";
        // The other image holds the logo's picture but names another file, so holding the same
        // picture is not enough for sharing.
        QTest::newRow("decodes a file that no other image names") << QStringList{"other.png=logo"} << ""
                                                                  << "logo.png"
                                                                  << "" << false << "";
        QTest::newRow("refuses a picture beyond the room that the others leave")
            << QStringList{"deep.png=deep"} << ""
            << "logo.png" << beyond << false << "";
        // The size is known only after decoding, so the room has to be checked again at that
        // point. Even 4 bytes are too many when none are left.
        QTest::newRow("refuses a picture beyond the room once it is decoded")
            << QStringList{"deep.png=deep"} << ""
            << "dot.gif"
            << "The picture goes beyond the 512 MB that the pictures of a design may take together: %1 (1 × 1 "
               "pixels take 4 bytes once decoded, more than the 0 bytes left)"
            << false << "";
        // The other image takes 800 bytes, which leaves a little less than 512 MB. Rounded down,
        // the message says 511 MB, as "512 MB, more than the 512 MB left" would make no sense.
        QTest::newRow("rounds the room left down and what a picture takes up")
            << QStringList{"logo.png=logo"} << ""
            << "deep16.png"
            << "The picture goes beyond the 512 MB that the pictures of a design may take together: %1 (8192 × "
               "8192 pixels take 512 MB once decoded, more than the 511 MB left)"
            << false << "";
        // 256 MB and 256 MB fill the room, though both pictures have the same size and format:
        // they are told apart by their pixel blocks.
        QTest::newRow("counts two different pictures apart")
            << QStringList{"large.png=large", "wide.png=wide"} << ""
            << "logo.png" << beyond << false << "";
        // Counted twice, the shared 256 MB would fill the room and the logo would be refused.
        // Counted once, they leave 256 MB.
        QTest::newRow("counts a picture that two images share once")
            << QStringList{"large.png=large", "large.png=large"} << ""
            << "logo.png"
            << "" << false << "";
        // The picture about to be replaced fills the room by itself. Were it counted, no image
        // that holds such a picture could ever get another.
        QTest::newRow("counts no picture of the image that changes") << QStringList{} << "deep.png=deep"
                                                                     << "logo.png"
                                                                     << "" << false << "";
        QTest::newRow("says why a damaged picture cannot be read")
            << QStringList{} << ""
            << "cut.png"
            << "The picture file cannot be read: %1 (its PNG picture is damaged or incomplete)" << false << "";
        QTest::newRow("says that a picture file cannot be found")
            << QStringList{} << ""
            << "missing.png"
            << "The picture file cannot be found: %1" << false << "";
        // The limit is 8192 × 8192 = 67108864 pixels. It applies to a single picture and holds
        // even though no other image takes up room here.
        QTest::newRow("says that a picture of too many pixels is too large")
            << QStringList{} << ""
            << "huge.png"
            << "The picture is too large: %1 (60000 × 60000 pixels, more than the 67108864 pixels that a picture "
               "may have)"
            << false << "";
        // Another image's picture of a file that has changed since is not the file's picture.
        QTest::newRow("decodes a file replaced since another image took its picture")
            << QStringList{"logo.png=logo"} << ""
            << "logo.png"
            << "" << false << "replaced";
        QTest::newRow("decodes a file written again since another image took its picture")
            << QStringList{"logo.png=logo"} << ""
            << "logo.png"
            << "" << false << "rewritten";
        // The other image still holds the pixels, but they must not stand in for a file that is no
        // longer there.
        QTest::newRow("refuses a file removed since another image took its picture")
            << QStringList{"logo.png=logo"} << ""
            << "logo.png"
            << "The picture file cannot be found: %1" << false << "removed";
        QTest::newRow("refuses a file damaged since another image took its picture")
            << QStringList{"logo.png=logo"} << ""
            << "logo.png"
            << "The picture file cannot be read: %1 (its PNG picture is damaged or incomplete)" << false
            << "damaged";
    }
    void aPickedPictureJoinsTheDesignsPictures()
    {
        QFETCH(QStringList, others);
        QFETCH(QString, own);
        QFETCH(QString, picked);
        QFETCH(QString, refusal);
        QFETCH(bool, shared);
        QFETCH(QString, change);
        const PictureFolder folder;
        Design design;
        // Inserted first, so it is image 1 and the first of the others is image 2, the index used
        // at the end of the test.
        const ElementId changing = *design.insert(ElementKind::Image);
        if (!own.isEmpty())
            folder.hold(design, changing, own);
        for (const QString &other : others)
            folder.hold(design, *design.insert(ElementKind::Image), other);
        // A copy, since the edit below changes the record and a refusal has to be measured against
        // the old state.
        const ImageRecord before = recordOf<ImageRecord>(design, changing.index);
        // Later than the clock that times the logo's first writing has moved on.
        QThread::msleep(change.isEmpty() ? 0 : 20);
        // Must follow the calls of hold(), which decode the logo and note its source, and come
        // before the pick, which has to notice the change.
        folder.change(change);

        const QString path = folder.filePath(picked);
        // Gathers the pictures of all the images except the one that changes, whose own picture is
        // on its way out.
        DesignPictures pictures(design.elements(), changing);
        Verdict verdict;
        // The row is built from the element under edit, and the verdict is handed out through the
        // capture to be checked afterwards.
        design.edit(changing, [&](Element &element) {
            PropertyRow row = rowOf(element, "Picture");
            row.value = path;
            verdict = applyRow(element, row, pictures);
        });
        const ImageRecord &image = recordOf<ImageRecord>(design, changing.index);
        // An accepted entry has an empty verdict, which becomes an empty message here, so one
        // comparison covers both outcomes.
        QCOMPARE(verdict.value_or(Refusal()).message, refusal.isEmpty() ? QString() : refusal.arg(path));
        // After a refusal, the path and the size of the picture have to be what they were before.
        QCOMPARE(image.picturePath, refusal.isEmpty() ? path : before.picturePath);
        const QSize size = change == "replaced" ? QSize(40, 20) : QSize(20, 10);
        QCOMPARE(image.picture.size(), refusal.isEmpty() ? size : before.picture.size());
        // The first logo was red, so blue proves that the changed file was decoded. For a file
        // written again in place, the size checked above could not tell.
        if (refusal.isEmpty() && !change.isEmpty())
            QCOMPARE(image.picture.pixelColor(0, 0), QColor(Qt::blue));
        // Equal addresses mean one shared block of pixels. Comparing the images would not do, as
        // two separate decodings of the logo are equal too. Without others there is no image 2 to
        // look up.
        const bool sharesPixels =
            !others.isEmpty() &&
            image.picture.constBits() == recordOf<ImageRecord>(design, 2).picture.constBits();
        QCOMPARE(sharesPixels, shared);
    }
};

// No widget is shown and QImage works without a GUI application, so the test runs without a
// display.
QTEST_GUILESS_MAIN(ElementRowsTest)
#include "ElementRowsTest.moc"
