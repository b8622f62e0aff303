/*
 * Drives the property grid of a running designer through clicks, keys and dialogs, then compares
 * what the rows show with what the design's records hold. Tests that use the grid build their own
 * fixture, which inserts one element and clicks it so that the rows show it. Typed text reaches
 * the design when Return is pressed or the row is left, and a refused entry leaves the record as
 * it was. The record references read the live design, so they are fetched once and checked again
 * after later edits.
 */
#include "support/RunningDesigner.h"

#include "platform/FontDialog.h"
#include "platform/RowEditor.h"
#include "support/Rendering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The designer with one element of a kind selected.
struct Inspecting : RunningDesigner {
    explicit Inspecting(ElementKind kind)
    {
        // The canvas shows 15 of these units per pixel, so the element covers x 100 to 340 and y
        // 20 to 180.
        insertAt(design, kind, {1500, 300, 3600, 2400});
        select();
    }

    // Clicks the middle of that element, (100 + 340) / 2 = 220 and (20 + 180) / 2 = 100. Clicking
    // again takes the focus from a row and refreshes the rows, which several tests rely on.
    void select() { clickCanvas({220, 100}); }

    // Searches below the row's editor for the first child of the type. A type the row lacks gives
    // null, which callers use unchecked, so it must match the kind of row.
    template <class Control = QLineEdit>
    Control *control(const QString &caption) const
    {
        return grid.editor(caption)->findChild<Control *>();
    }

    // Return is what commits the text here; type() alone leaves the entry pending.
    void enter(const QString &caption, const QString &text)
    {
        type(control(caption), text);
        press(Qt::Key_Return);
    }
};

} // namespace

class InspectorTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEachRealEditOnce()
    {
        Inspecting app(ElementKind::Text);
        const auto &text = recordOf<TextRecord>(app.design);
        QSignalSpy edits(&app.grid, &InspectorGrid::valueChanged);

        // A new text element already holds "label", so this Return changes nothing and must not be
        // reported.
        app.enter("Text", "label");
        app.enter("Name", "Other");
        app.type(app.control("Top"), "1");
        app.press(Qt::Key_Escape);
        app.control<QComboBox>("Direction")->setFocus(); // shows a bare code, which is no choice
        app.select();
        QCOMPARE(edits.size(), 0);
        QCOMPARE(text.direction, 3);

        app.enter("Text", "Price");
        // Leaving the row after Return must not report the same edit a second time.
        app.select();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(text.caption, "Price");

        app.control<QComboBox>("Direction")->setFocus();
        // The key picks the entry that starts with 1. The row shows the full entry until the next
        // selection brings back the bare code.
        app.press(Qt::Key_1);
        QCOMPARE(text.direction, 1);
        QCOMPARE(app.rowText("Direction"), "1-Down");
        app.select();
        QCOMPARE(app.rowText("Direction"), "1");
    }

    void aNewThemeRecoloursTheCategoryAtOnce()
    {
        Inspecting app(ElementKind::Barcode);
        // The same button is read before and after the change, so the theme must recolour it in
        // place; replacing it would leave this pointer dangling.
        const QAbstractButton *header = findButton(&app.grid, "Barcode Object");
        QCOMPARE(fromQColor(header->palette().color(QPalette::Button)), greenTheme.accent);
        ColorTheme other = greenTheme;
        other.accent = 0xFFC080;
        app.catalogue.setThemeColors(other);
        QCOMPARE(fromQColor(header->palette().color(QPalette::Button)), other.accent);
    }

    void typingIsNotLostToAClickElsewhere()
    {
        Inspecting app(ElementKind::Text);
        app.window.textma();
        app.type(app.control("Text"), "first");
        // Adding the second text did not select it, so "first" was typed for element 1. This click
        // selects element 2 and has to store the pending text in the element being left.
        app.clickCanvas({15, 8});
        app.type(app.control("Text"), "second");
        app.run(CommandId::Grid);
        QCOMPARE(recordOf<TextRecord>(app.design, 1).caption, "first");
        QCOMPARE(recordOf<TextRecord>(app.design, 2).caption, "second");
    }

    void aRefusedEntryShowsTheCurrentValueAgain()
    {
        Inspecting app(ElementKind::Shape);
        app.enter("Top", "abc");
        app.enter("FillColor", "red");
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList({"You must enter a numeric value", "You must enter a color as &HBBGGRR"}));
        QCOMPARE(app.control("Top")->text(), "300");
        QCOMPARE(app.control("FillColor")->text(), "&H000000");
    }

    void aRefusedBorderWidthOffersOne()
    {
        Inspecting app(ElementKind::Line);
        app.enter("BorderWidth", "5");
        app.enter("BorderWidth", "0");
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"You cannot enter a numeric value lower than 1"});
        // The row now offers 1 while the record still holds 5; the offer counts once it is
        // entered.
        QCOMPARE(app.rowText("BorderWidth"), "1");
        QCOMPARE(recordOf<LineRecord>(app.design).borderWidth, 5);
        app.enter("BorderWidth", "1");
        QCOMPARE(recordOf<LineRecord>(app.design).borderWidth, 1);
    }

    void dialogsAndSwitchesReachTheElement()
    {
        Inspecting app(ElementKind::Barcode);
        const auto &barcode = recordOf<BarcodeRecord>(app.design);
        // A copy, unlike the reference above, so a cancelled dialog that changed any compared
        // field would show up.
        const BarcodeRecord before = barcode;
        app.click(app.control<QToolButton>("BackColor")); // cancelled
        app.click(app.control<QToolButton>("Font"));
        QVERIFY(barcode == before);

        app.dialogs.color = 0x00FFFF;
        app.dialogs.font = FontValue{{"Serif", 9.75, true}, 0x800000};
        app.click(app.control<QToolButton>("BackColor"));
        app.click(app.control<QToolButton>("Font"));
        app.control<QCheckBox>("MessageDisplay")->click();
        QCOMPARE(barcode.backColor, 0x00FFFF);
        QVERIFY(FontValue({barcode.font, barcode.foreColor}) == app.dialogs.font);
        QVERIFY(!barcode.messageDisplay);
    }

    void fontDialogKeepsWhatWasNotTouched()
    {
        ScriptedDialogs dialogs;
        const FontValue value{{"No Such Family", 8.25, true, false, true, false}, -2147483640};
        FontDialog dialog(value);
        QVERIFY(dialog.value() == value);
        // The second combo box now holds text that is no number. accept() must then give one
        // message and leave the result at Rejected, its starting value.
        dialog.findChildren<QComboBox *>().at(1)->setEditText("big");
        dialog.accept();
        QCOMPARE(dialog.result(), QDialog::Rejected);
        QCOMPARE(dialogs.takeMessages().size(), 1);
    }

    void sizeRowsFollowAnUnstretchedPicture()
    {
        Inspecting app(ElementKind::Image);
        app.dialogs.file = app.documents.filePath("logo.png");
        QVERIFY(app.canvas.grab({0, 0, 20, 10}).save(*app.dialogs.file));
        app.click(app.control<QToolButton>("Picture"));
        app.grid.edit("Stretch", false);
        // Unstretched, the 20 pixel wide picture sets the width: 20 * 15 = 300.
        QCOMPARE(app.rowText("Width"), "300");

        app.enter("Picture", app.documents.filePath("missing.png"));
        QCOMPARE(app.dialogs.takeMessages().size(), 1);
        QCOMPARE(app.rowText("Picture"), *app.dialogs.file);
    }

    // A picked file that gives no picture is refused with the reason that Open's notice gives. One
    // that another image shows already is not decoded again: the two share its pixels.
    void aPickedPictureJoinsTheDesignsPictures()
    {
        Inspecting app(ElementKind::Image);
        const QString logo = app.documents.filePath("logo.png");
        QVERIFY(app.canvas.grab({0, 0, 20, 10}).save(logo));
        // Starts at pixel 6000 / 15 = 400, clear of the click that selects the first image.
        const ElementId other = insertAt(app.design, ElementKind::Image, {6000, 300, 1500, 1500});
        app.design.edit(other, [&](Element &element) {
            auto &image = std::get<ImageRecord>(element);
            const auto decoded = std::get<DecodedPicture>(pictureFromFile(logo, picturesRoom));
            image.picture = decoded.image;
            image.pictureSource = decoded.source;
            image.picturePath = logo;
        });
        app.select();
        const QString cut = app.documents.filePath("cut.png");
        // Half the file keeps the PNG header, so the format is recognised but the decoding fails.
        QVERIFY(QFile::copy(logo, cut) && QFile::resize(cut, QFileInfo(logo).size() / 2));
        app.enter("Picture", cut);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{"The picture file cannot be read: " + cut +
                                                         " (its PNG picture is damaged or incomplete)"});
        QCOMPARE(app.rowText("Picture"), "");

        app.enter("Picture", logo);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        // Compares addresses, not contents: equal pointers prove one shared buffer. constBits() is
        // needed because bits() would detach a copy.
        QCOMPARE(recordOf<ImageRecord>(app.design).picture.constBits(),
                 recordOf<ImageRecord>(app.design, other.index).picture.constBits());
    }

    void anEmptiedFieldGetsItsDefaultAtTheNextSelection()
    {
        Inspecting app(ElementKind::Text);
        app.enter("Excel Sheet Field", "");
        QCOMPARE(recordOf<TextRecord>(app.design).excelField, "");
        app.select();
        QCOMPARE(recordOf<TextRecord>(app.design).excelField, "Text(1)");
    }

    void editsReachOnlyTheElementOnShow()
    {
        Inspecting app(ElementKind::Text);
        app.window.textma();
        app.grid.edit("Text", u"shown"_s);
        QCOMPARE(recordOf<TextRecord>(app.design, 1).caption, "shown");
        QCOMPARE(recordOf<TextRecord>(app.design, 2).caption, "label");

        app.dialogs.file = app.documents.filePath("next.bar");
        app.run(CommandId::New);
        app.grid.edit("Text", u"nobody"_s);
        // The new text gets index 1, as the old element had. The edit after it must still be
        // dropped, so an index alone cannot identify the element on show.
        app.window.textma(); // takes the index that the rows name
        app.grid.edit("Text", u"stale"_s);
        QCOMPARE(recordOf<TextRecord>(app.design, 1).caption, "label");
    }

    // The row name is also the barcode type to set. The EAN-13 row gives 12 digits and expects the
    // check digit: 20 + 3 * 23 = 89, and 1 more makes 90.
    void aNewSymbologyRedraws_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("read");
        QTest::newRow("Bar39") << "ABC-1"
                               << "CODE-39:ABC-1";
        QTest::newRow("Bar128") << "abc 1"
                                << "CODE-128:abc 1";
        QTest::newRow("BarEAN13") << "400638133393"
                                  << "EAN-13:4006381333931";
        QTest::newRow("BarQRCODE") << "abc 1"
                                   << "QR-Code:abc 1";
        QTest::newRow("BarPDF417") << "abc 1"
                                   << "abc 1";
        QTest::newRow("BarUPCA") << "letters"
                                 << ""; // the placeholder
    }
    void aNewSymbologyRedraws()
    {
        QFETCH(QString, data);
        QFETCH(QString, read);
        Inspecting app(ElementKind::Barcode);
        app.grid.edit("Caption", data);
        app.grid.edit("BarcodeType", QString(QTest::currentDataTag()));
        // Enlarged three times without smoothing, so the bars get wider for the reader and keep
        // sharp edges.
        const QImage shown = app.canvas.grab().toImage().scaled(app.canvas.size() * 3);
        // ZBar puts the symbology before the text and ZXing gives the bare text, so a row whose
        // two columns match goes to ZXing.
        QCOMPARE(read == data ? decodeWithZXing(shown) : decodeWithZbar(shown), read);
        QCOMPARE(recordOf<BarcodeRecord>(app.design).caption, data);
    }
};

QTEST_MAIN(InspectorTest)
#include "InspectorTest.moc"
