/*
 * Picks each of six colour themes on the page and checks what changes, both in the whole designer
 * and on the page alone. designerColors() and pageColors() reduce either side to a short list of
 * colour texts, one entry per role in a fixed order, which the tests compare with literal lists.
 * OpenBackstage runs the designer with the page open in its backstage view; ShownPage holds just
 * the page and records the canvas colour of each theme the page announces. Theme buttons are
 * numbered from 1, while the lists looked up with them, such as pageThemes, start at 0.
 */
#include "platform/BackstageView.h"
#include "platform/RibbonBar.h"
#include "platform/ShapeFrame.h"
#include "support/RunningDesigner.h"
#include "support/Screens.h"
#include "themes/pageBackstageInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The one colour that all of them show, or all of their colours when they differ.
QString common(const QList<Color> &colors)
{
    QStringList texts;
    for (Color color : colors)
        texts << colorText(color);
    // The first of each text stays, in order: &HC0FFC0, &HC0FFC0, &H80FFC0 give "&HC0FFC0
    // &H80FFC0". That equals no single expected colour, so one control out of step fails the
    // comparison and the message shows the stray value.
    texts.removeDuplicates();
    return texts.join(' ');
}

// The colour that the theme gives the role, whether or not the widget is enabled.
Color colorOf(const QWidget *widget, QPalette::ColorRole role)
{
    // Without the group named, a disabled widget's palette would answer with its Disabled colours.
    return fromQColor(widget->palette().color(QPalette::Active, role));
}

// Beside the icon or the caption, where only the face shows.
QColor faceOf(QWidget *button)
{
    // Reads a painted pixel, not the palette, so it sees how the style draws a disabled button,
    // which colorOf() leaves out on purpose.
    return button->grab().toImage().pixelColor(3, button->height() / 2);
}

Color background(const QWidget *widget)
{
    return colorOf(widget, QPalette::Window);
}

// Takes any range of pointers that convert to QAbstractButton, so it serves both the palette's
// optTools and the lists from findChildren().
QList<Color> buttonColors(const auto &buttons)
{
    QList<Color> colors;
    for (const QAbstractButton *button : buttons)
        colors << colorOf(button, QPalette::Button);
    return colors;
}

// Canvas, panel, accent, dark, backdrop, button and handles, each as the controls of its role show it.
QStringList designerColors(const RunningDesigner &app)
{
    const Form4 &data = app.data;
    const Form6 &catalogue = app.catalogue;
    const InspectorGrid &grid = app.grid;
    // The order must match themeOne and the "designer" column of the test data, since the lists
    // are compared entry by entry.
    return {
        colorText(app.canvas.BackColor()),
        common(QList{background(&app.panel), background(&app.palette), background(&data),
                     background(&catalogue), colorOf(data.Grid1, QPalette::Base), background(&grid)} +
               buttonColors(app.palette.optTools)),
        common(QList{colorOf(data.Grid1, QPalette::Highlight), colorOf(&grid, QPalette::Mid)} +
               buttonColors(data.Frame2->findChildren<QToolButton *>())),
        common({colorOf(data.Label1, QPalette::WindowText), colorOf(catalogue.Label1, QPalette::WindowText),
                colorOf(catalogue.List1, QPalette::Text)}),
        colorText(background(data.Label2)),
        colorText(colorOf(catalogue.PushButton1, QPalette::Button)),
        colorText(app.handles.handleColor())};
}

// Background, frames and theme labels, lines and borders, titles, preview frame.
QStringList pageColors(const pageBackstageInfo &p)
{
    // Same order as the "page" column and createdLook. One test also reads entry 1, the panel
    // colour, by its index, so a new entry belongs at the end.
    return {
        colorText(background(&p)),
        common({p.Shape2->fillColor(), p.Shape3->fillColor(), p.Shape4->fillColor(), p.Shape5->fillColor(),
                background(p.Label1), background(p.Label2), background(p.Label3), background(p.Label4),
                background(p.Label5), background(p.Label6), background(p.Label7), background(p.Label8),
                background(p.Label9), background(p.Label10), background(p.Label11), background(p.Label12)}),
        common({p.lineColor(), p.Shape1->borderColor(), p.Shape2->borderColor(), p.Shape3->borderColor(),
                p.Shape4->borderColor(), p.Shape5->borderColor()}),
        common({background(p.Label13), background(p.Label14), background(p.Label15), background(p.label16)}),
        colorText(p.Shape1->fillColor())};
}

QToolButton *themeButton(const pageBackstageInfo &page, int number)
{
    // The number must be 1 to 6: 1 gives PushButton1 at index 0, and 0 or 7 would index outside
    // the list.
    return QList{page.PushButton1, page.PushButton2, page.PushButton3,
                 page.PushButton4, page.PushButton5, page.PushButton6}[number - 1];
}

// The designer with its backstage view open on the "Label Color" page, maximized on the screen if
// one is named.
struct OpenBackstage : RunningDesigner {
    explicit OpenBackstage(const QString &screen = {}, Start start = WithNewProject) : RunningDesigner(start)
    {
        // With no name given the window stays as RunningDesigner set it up; a name that matches no
        // screen ends the test through qFatal.
        if (!screen.isEmpty())
            maximizeOn(screenNamed(screen));
        click(window.MyRibbonBar()->systemButton());
    }

    // These references are bound after the base is built but before the constructor body, so the
    // page and the view must already exist in the window before the click that opens them.
    pageBackstageInfo &page = partOf<pageBackstageInfo>(window);
    BackstageView &view = *window.MyRibbonBar()->backstageView();
};

// The page alone, the previews taken from the source tree.
struct ShownPage {
    explicit ShownPage(const QString &folder = PICTURES_FOLDER) : page(folder)
    {
        page.resize(1190, 641);
        page.show();
        // The lambda keeps a pointer to this object, which therefore must stay where it was built;
        // the widget member already rules out copying it.
        QObject::connect(&page, &pageBackstageInfo::themePicked,
                         [this](const ColorTheme &theme) { picked << colorText(theme.canvas); });
    }
    void pick(int number) { QTest::mouseClick(themeButton(page, number), Qt::LeftButton); }

    pageBackstageInfo page;
    QStringList picked;
};

// Colours read blue, green, red from left to right: &H0000FF is pure red and &H008000 a dark
// green. This list is both what the green theme must give and what the designer shows before any
// pick.
const QStringList themeOne{"&H80FF80", "&HC0FFC0", "&H80FF80", "&H008000",
                           "&H008000", "&H008000", "&H00FF00"};
// Differs from the page after a pick of green only in the last entry, the preview frame: &H80FFC0
// here, &H80FF80 there. That entry tells an untouched page from a green one.
const QStringList createdLook{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FFC0"};

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data fills the rows for the test
// named before it. Each test builds its own OpenBackstage or ShownPage, anew for each row.
class LabelColorPageTest : public QObject
{
    Q_OBJECT

private slots:
    void recoloursTheDesignerAndThePage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("designer"); // canvas panel accent dark backdrop button handles
        QTest::addColumn<QStringList>("page");     // back, panel, line, title, preview fill
        QTest::newRow("green") << 1 << "Green Color Label"
                               << "Change the color of the label. Green color theme" << themeOne
                               << QStringList{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FF80"};
        // The texts are compared letter for letter, and this description has no space after its
        // full stop.
        QTest::newRow("yellow") << 2 << "Yellow Color Label"
                                << "Change the color of the label.Yellow color theme"
                                << QStringList{"&H00C0C0", "&HC0FFFF", "&H80FFFF", "&H008080",
                                               "&H008080", "&H00C0C0", "&H00FFFF"}
                                << QStringList{"&HC0FFFF", "&H80FFFF", "&H00C0C0", "&H00FFFF", "&H00FFFF"};
        QTest::newRow("pink") << 3 << "Pink Color Label"
                              << "Change the color of the label. Pink color theme"
                              << QStringList{"&HFF80FF", "&HFFC0FF", "&HFF80FF", "&HFF00FF",
                                             "&HFF80FF", "&HFF80FF", "&HFF00FF"}
                              << QStringList{"&HFFC0FF", "&HFF80FF", "&HC000C0", "&HFFC0FF", "&HFF80FF"};
        // The accent is the system's menu background.
        QTest::newRow("white")
            << 4 << "White Color Label"
            << "Change the color of the label. White color theme"
            << QStringList{"&HC0C0C0", "&HFFFFFF", colorText(fromQColor(toQColor(systemColor(4)))),
                           "&H808080", "&H808080", "&HC0C0C0",
                           "&HFFFFFF"}
            << QStringList{"&HFFFFFF", "&HFFFFFF", "&H808080", "&HE0E0EE", "&HE0E0EE"};
        // The catalogue's button is the grey &HC0C0C0 here, as in the white and red rows.
        QTest::newRow("blue") << 5 << "Blue Color Label"
                              << "Change the color of the label. Blue color theme"
                              << QStringList{"&HFF8080", "&HFFC0C0", "&HFF8080", "&HC00000",
                                             "&HC00000", "&HC0C0C0", "&H800000"}
                              << QStringList{"&HFFC0C0", "&HFFC0C0", "&HFF8080", "&HFF8000", "&HFF8000"};
        QTest::newRow("red") << 6 << "Red Color Label"
                             << "Change the color of the label. Red color theme"
                             << QStringList{"&H8080FF", "&HC0C0FF", "&H8080FF", "&H0000FF",
                                            "&H0000FF", "&HC0C0C0", "&H0000C0"}
                             << QStringList{"&HC0C0FF", "&HC0C0FF", "&H0000C0", "&H8080FF", "&H8080FF"};
    }
    void recoloursTheDesignerAndThePage()
    {
        QFETCH(int, button);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        QFETCH(QStringList, designer);
        QFETCH(QStringList, page);
        OpenBackstage app;
        const pageBackstageInfo &p = app.page;
        // One pair per button, caption first and description second. The label numbers follow no
        // pattern, so the pairs are spelled out: button 2 has Label4 as caption and Label3 as
        // description.
        const QList<std::pair<QLabel *, QLabel *>> texts{{p.Label1, p.Label2},  {p.Label4, p.Label3},
                                                         {p.Label7, p.Label6},  {p.Label5, p.Label8},
                                                         {p.Label9, p.Label10}, {p.Label11, p.Label12}};
        QCOMPARE(texts[button - 1].first->text(), caption);
        QCOMPARE(texts[button - 1].second->text(), description);
        QCOMPARE(themeButton(p, button)->toolTip(), caption);
        // Starting from theme 1 makes the comparison after the click show a real change for the
        // other five; the green row expects themeOne itself.
        if (button != 1)
            QCOMPARE(designerColors(app), themeOne);

        app.click(themeButton(p, button));
        QCOMPARE(designerColors(app), designer);
        QCOMPARE(pageColors(p), page);
        // Picking a theme leaves the view open; the click on the preview closes it and must keep
        // the colours.
        QVERIFY(app.view.isVisible());

        app.click(p.ImagePreview);
        QVERIFY(app.view.isHidden());
        QCOMPARE(designerColors(app), designer);
    }

    void letsNoDisabledButtonLookEnabled_data()
    {
        QTest::addColumn<int>("button");
        // Each row is named after the theme's preview file.
        for (int button = 1; button <= 6; ++button)
            QTest::newRow(qPrintable(pageThemes[button - 1].preview)) << button;
    }
    // Before the first New or Open, the datasheet button and the data panel's workbook buttons are
    // disabled: a face of a colour fades, a grey one stays as it is, and the datasheet button's
    // caption greys too.
    void letsNoDisabledButtonLookEnabled()
    {
        QFETCH(int, button);
        OpenBackstage app({}, RunningDesigner::WithoutProject);
        app.click(themeButton(app.page, button));
        QList<QToolButton *> buttons = app.data.Frame2->findChildren<QToolButton *>();
        buttons << app.catalogue.PushButton1;
        // Drops the enabled buttons, so that only those whose disabled face can be judged remain.
        buttons.removeIf([](const QToolButton *each) { return each->isEnabled(); });
        // Guards against a loop over nothing: the catalogue's button and at least one of the data
        // panel must be disabled.
        QCOMPARE_GE(buttons.size(), 2);
        QVERIFY(buttons.contains(app.catalogue.PushButton1));
        // Taken while the buttons are still disabled; the calls below enable them, and the same
        // buttons are then measured again.
        QList<QColor> faces;
        for (QToolButton *each : buttons)
            faces << faceOf(each);
        const QImage datasheet = app.catalogue.PushButton1->grab().toImage();
        app.catalogue.setFramesEnabled(true);
        app.data.setEnabledButtons(~0);
        for (qsizetype each = 0; each < buttons.size(); ++each) {
            // Saturation runs from 0 for grey to 255. A face of &H80FF80 has about 127 and must
            // have less when disabled; &HC0C0C0 has 0, which cannot drop, so the second condition
            // lets it pass.
            const int colour = faceOf(buttons[each]).hsvSaturation();
            QVERIFY2(faces[each].hsvSaturation() < colour || colour == 0,
                     qPrintable(buttons[each]->objectName()));
        }
        // Compares the whole picture, caption included, because a grey face may look the same in
        // both states.
        QVERIFY(app.catalogue.PushButton1->grab().toImage() != datasheet);
    }

    // Each preview is the designer in its theme's canvas, panel and handle colours, unscaled.
    void showsEachThemesPreview()
    {
        ShownPage shown;
        for (int button = 1; button <= 6; ++button) {
            const ColorTheme &theme = pageThemes[button - 1];
            shown.pick(button);
            const QToolButton &preview = *shown.page.ImagePreview;
            // An icon gives a pixmap no larger than asked for, and the size check below pins what
            // was asked, so the sample points keep their meaning.
            const QImage picture = preview.icon().pixmap(preview.iconSize()).toImage();
            QCOMPARE(preview.iconSize(), QSize(342, 183));
            // The three points are fixed pixels of the preview pictures: one on the canvas, one on
            // the panel, one inside a handle. Pictures drawn anew with another layout need new
            // points.
            QCOMPARE(fromQColor(picture.pixelColor(102, 60)), theme.canvas);
            QCOMPARE(fromQColor(picture.pixelColor(2, 150)), theme.panel);
            QCOMPARE(fromQColor(picture.pixelColor(116, 62)), theme.handles);
        }
    }

    // Every preview as large as its picture and all of it on the page; no title cut or squeezed.
    void isWholeOnEachScreen_data() { addScreenRows(); }
    void isWholeOnEachScreen()
    {
        QFETCH(QString, screen);
        OpenBackstage app(screen);
        const pageBackstageInfo &p = app.page;
        // Round 0 is the page before any pick, which must show verde.png; rounds 1 to 6 click the
        // buttons in turn.
        for (int button = 0; button <= 6; ++button) {
            if (button > 0)
                app.click(themeButton(p, button));
            const QString file = button == 0 ? "verde.png" : pageThemes[button - 1].preview;
            const QImage picture =
                QImage(QString(PICTURES_FOLDER) + '/' + file).convertToFormat(QImage::Format_RGB32);
            // Checked apart from the pixels, because grab() also paints the parts of a widget that
            // are cut off on screen.
            QVERIFY2(isWhollyShown(p.ImagePreview), qPrintable(file));
            // Images are equal only if their sizes match too, so a scaled preview or a border
            // around it fails. Both sides are brought to one format so that only the visible
            // colours count.
            QCOMPARE(p.ImagePreview->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
        }
        // The four page titles and the six captions; showsAllOfItsText() measures a single line,
        // and the descriptions are not among them.
        for (QLabel *title : {p.Label13, p.Label14, p.Label15, p.label16, p.Label1, p.Label4, p.Label7,
                              p.Label5, p.Label9, p.Label11})
            QVERIFY2(showsAllOfItsText(title), qPrintable(title->text()));
    }

    void startsInItsOwnLook()
    {
        ShownPage shown;
        QCOMPARE(pageColors(shown.page), createdLook);
        QVERIFY(!shown.page.ImagePreview->icon().isNull());
        // Only the horizontal centring is tested; the mask leaves the vertical alignment free.
        QCOMPARE(shown.page.Label14->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        for (QLabel *title : {shown.page.Label13, shown.page.Label15})
            QCOMPARE(title->text(), "Press Image and Return Menu");
        for (QLabel *title : {shown.page.Label14, shown.page.label16})
            QCOMPARE(title->text(), "Change the color of theme");
    }

    void aMissingPreviewStillAppliesTheTheme()
    {
        // Declared before the page, so the folder outlives it.
        QTemporaryDir empty;
        ShownPage shown(empty.path());
        shown.pick(6);
        // One entry means the theme was announced exactly once, with the canvas colour of the red
        // row.
        QCOMPARE(shown.picked, QStringList{"&H8080FF"});
        QCOMPARE(pageColors(shown.page)[1], "&HC0C0FF");
        QVERIFY(shown.page.ImagePreview->icon().isNull());
        QCOMPARE(shown.page.ImagePreview->size(), QSize(342, 183)); // still there to click
    }

    void greenAfterYellowBringsTheGreenPageBack()
    {
        ShownPage shown;
        shown.pick(2);
        shown.pick(1);
        // The same list as the green row, so nothing of yellow stays behind, and the last entry is
        // green's own rather than that of createdLook.
        QCOMPARE(pageColors(shown.page),
                 (QStringList{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FF80"}));
    }

    void thePreviewAloneReturnsAndChangesNoColour()
    {
        OpenBackstage app;
        app.click(app.page.ImagePreview);
        QVERIFY(app.view.isHidden());
        QCOMPARE(designerColors(app), themeOne);
        // The preview frame still has &H80FFC0, so closing the view did not count as picking
        // green.
        QCOMPARE(pageColors(app.page), createdLook);
    }

    // As after a print: the designer is in theme 1 again and the page keeps the look picked on it.
    void themeOneLeavesThePageAsPicked()
    {
        OpenBackstage app;
        app.click(app.page.PushButton5);
        // Read from the page rather than written out, as this test asks only that it stays the
        // same; the blue row checks the values.
        const QStringList blueLook = pageColors(app.page);
        // Called on the window directly, so no theme button is clicked on the page.
        app.window.tema1();
        QCOMPARE(designerColors(app), themeOne);
        QCOMPARE(pageColors(app.page), blueLook);
    }
};

// Supplies main() with an application object and runs the tests. The include after it is needed
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(LabelColorPageTest)
#include "LabelColorPageTest.moc"
