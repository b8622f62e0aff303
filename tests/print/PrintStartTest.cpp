/*
 * Runs the Printer command in a complete designer and checks the preview, the splash and the state
 * in which the designer is left. Each test starts with prepare(), runs the command and finds the
 * result with previewOf(). The project must stay as it was except for its look, which returns to
 * theme 1 with the grid on, even when composing fails. The splash stays as long as the preview is
 * open, and its picture and lines are checked pixel by pixel on a grab of the window.
 */
#include "print/Form7.h"
#include "support/Paper.h"
#include "support/PrintFixtures.h"
#include "support/RunningDesigner.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>

namespace {

const QString noLabels =
    "The sheets could not be composed. The label sheet has no labels: it needs at least one "
    "row and one column";

// On a sheet of eight labels: a barcode and a text, and twelve records for them.
void prepare(RunningDesigner &app)
{
    app.run(CommandId::Open); // which makes Printer available
    app.clickSheet("01292");
    insertAt(app.design, ElementKind::Barcode, {600, 300, 4800, 1800});
    insertAt(app.design, ElementKind::Text, {600, 2300, 4800, 400});
    // Twelve records on eight labels to a sheet make the two pages that the tests expect.
    app.project.records().setTable(numberedRecords(12));
    // Messages from the setting up are dropped, so that a test later sees only those of the
    // Printer command.
    app.dialogs.takeMessages();
}

// Null both for no preview and for more than one, so a second window opened by mistake fails the
// tests as well. A closed preview still counts until the event loop has deleted it.
Form7 *previewOf(const RunningDesigner &app)
{
    const QList<Form7 *> open = app.window.findChildren<Form7 *>();
    return open.size() == 1 ? open.front() : nullptr;
}

bool showsTheme1WithItsGrid(const RunningDesigner &app)
{
    return app.canvas.BackColor() == greenTheme.canvas && app.canvas.Grid() &&
           app.handles.handleColor() == greenTheme.handles;
}

// The colours that a theme gives the designer: the canvas, the handles and every panel with its parts.
QStringList themeColours(const RunningDesigner &app)
{
    // Colours are kept as text in a fixed order, so two lists compare entry by entry and a
    // mismatch can be read in the test output.
    QStringList colours{colorText(app.canvas.BackColor()), colorText(app.handles.handleColor())};
    for (const QWidget *panel :
         std::initializer_list<const QWidget *>{&app.panel, &app.palette, &app.data, &app.catalogue}) {
        QList<const QWidget *> parts{panel};
        // findChildren() also reaches nested widgets, so a part that kept an old colour deep
        // inside a panel shows up.
        for (const QWidget *part : panel->findChildren<QWidget *>())
            parts << part;
        for (const QWidget *part : parts) {
            for (QPalette::ColorRole role :
                 {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Highlight, QPalette::Mid,
                  QPalette::Text, QPalette::WindowText})
                colours << part->palette().color(QPalette::Active, role).name();
        }
    }
    return colours;
}

// What one line of the splash must look like, with its place in twips relative to the window.
struct SplashLine {
    QString text;
    QRect twips;
    int points;
    Color color;
};

const QList<SplashLine> splashLines{{"LOADING DATA...", {-960, 1920, 18255, 2535}, 72, 0x80FF80},
                                    {" Showing Print Form !!!", {1200, 3960, 18255, 3735}, 48, 0x00FF00},
                                    {"please...", {-5160, 5160, 17175, 2535}, 72, 0x00C000},
                                    {"a few seconds", {0, 6840, 18255, 3735}, 48, 0x008000}};

const QLabel *labelOf(const QWidget &window, const QString &text)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // The text has to match exactly, including the leading blank of the second line.
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Where the middle of the letters of a centred line falls, after a leading blank and with the side
// bearings of its first and last letter.
int middleOfLetters(const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    const QString letters = label.text().trimmed();
    // The leading blank takes part in the centring but leaves no ink. With a text of 410 pixels,
    // 10 of them blank, around x = 600, the letters start at 600 - 205 + 10 = 405 and their middle
    // lies near 605, not 600.
    const int blank = metrics.horizontalAdvance(label.text()) - metrics.horizontalAdvance(letters);
    const int start = label.geometry().center().x() - metrics.horizontalAdvance(label.text()) / 2 + blank;
    return start + metrics.tightBoundingRect(letters).center().x();
}

// The bounds of the pixels of exactly that colour within the rectangle.
QRect inkOf(const QImage &shot, QRgb color, const QRect &within)
{
    QRect ink;
    // Some lines reach beyond the window, one starting at -960 twips, so the area is cut to the
    // picture before pixels are read.
    const QRect area = within & shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Smoothed edge pixels are blended with the picture and do not match, so the bounds
            // can lie slightly inside the letters. Without a match the result is a null rectangle.
            if (shot.pixel(x, y) == color)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// How much of the picture, where it is not white, the shot shows unchanged.
double shareSeen(const QImage &picture, const QImage &shot)
{
    int drawn = 0;
    int seen = 0;
    const QRect area = picture.rect() & shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // White is left out, as a blank area would match without the picture being there.
            // Pixels are compared at equal coordinates, so the picture must stand unscaled in the
            // top left corner.
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                ++drawn;
                seen += shot.pixel(x, y) == picture.pixel(x, y);
            }
        }
    }
    // An entirely white or empty picture gives 0 instead of a division by zero, and so fails a
    // test for a high share.
    return drawn ? double(seen) / drawn : 0;
}

} // namespace

class PrintStartTest : public QObject
{
    Q_OBJECT

private slots:
    void printsWithoutTouchingTheProject()
    {
        RunningDesigner app;
        prepare(app);
        // Copies taken before the command, since the comparison needs the state that the command
        // found.
        const std::vector<Element> elements = app.design.elements();
        const RecordTable records = snapshotRecords(app.project.records());
        const CanvasLook canvas = app.project.canvas();

        app.run(CommandId::Printer);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        Form7 *preview = previewOf(app);
        QVERIFY(preview && preview->isVisible() && app.splash.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(preview->document()->pages.size(), size_t(2));
        QVERIFY(app.design.elements() == elements);
        QCOMPARE(snapshotRecords(app.project.records()), records);
        QVERIFY(app.project.canvas() == canvas);

        app.dialogs.printFile = app.documents.filePath("sheets.pdf");
        preview->print();
        QCOMPARE(pdfInfo(*app.dialogs.printFile)["Pages"], "2");
        // Printing from the preview must leave the design alone too, not only opening it.
        QVERIFY(app.design.elements() == elements);
    }

    void theCanvasComesBackInTheme1WithItsGrid()
    {
        RunningDesigner app;
        prepare(app);
        // Grid, canvas and handles are first moved away from theme 1, otherwise the check would
        // pass even if the command restored nothing.
        app.project.setGrid(false);
        app.project.setCanvasBackColor(0x4080C0);
        app.handles.setHandleColor(0x0000FF);
        app.run(CommandId::Printer);
        QVERIFY(previewOf(app));
        QVERIFY(showsTheme1WithItsGrid(app));
    }

    void theDesignerComesBackInTheme1()
    {
        RunningDesigner app;
        prepare(app);
        const QStringList theme1 = themeColours(app);
        const ColorTheme other{0x4080C0, 0xE0E0E0, 0xFFC080, 0x800000, 0x400000, 0x200000, 0x0000FF};
        for (Themed *target : std::initializer_list<Themed *>{&app.canvas, &app.panel, &app.palette,
                                                              &app.data, &app.catalogue, &app.handles})
            target->setThemeColors(other);
        // Makes sure that the other theme really changed the colours read, as the last comparison
        // would prove nothing without it.
        QVERIFY(themeColours(app) != theme1);

        app.run(CommandId::Printer);
        QVERIFY(previewOf(app));
        QCOMPARE(themeColours(app), theme1);
    }

    void closingThePreviewClosesTheSplash()
    {
        RunningDesigner app;
        prepare(app);
        app.run(CommandId::Printer);
        QVERIFY(app.splash.isVisible());
        previewOf(app)->close();
        // The splash goes at once with the close, while the deletion of the preview takes a turn
        // of the event loop.
        QVERIFY(!app.splash.isVisible());
        QTRY_VERIFY(app.window.findChildren<Form7 *>().isEmpty());
    }

    void printerAgainRaisesTheOpenPreview()
    {
        RunningDesigner app;
        prepare(app);
        app.run(CommandId::Printer);
        Form7 *preview = previewOf(app);
        // 40 records would need five sheets, so the two pages found below show that the second
        // command raised the open preview and did not compose again.
        app.project.records().setTable(numberedRecords(40));
        app.run(CommandId::Printer);
        QCOMPARE(previewOf(app), preview);
        QCOMPARE(preview->document()->pages.size(), size_t(2));
        QVERIFY(app.splash.isVisible());

        preview->close();
        // Waits for the old window to be deleted, because previewOf() gives null while two exist.
        // The next command then composes afresh: 40 / 8 = 5 pages.
        QTRY_VERIFY(!previewOf(app));
        app.run(CommandId::Printer);
        QCOMPARE(previewOf(app)->document()->pages.size(), size_t(5));
    }

    void printerAgainRestoresAMinimisedPreview()
    {
        RunningDesigner app;
        prepare(app);
        app.run(CommandId::Printer);
        Form7 *preview = previewOf(app);
        preview->showMinimized();
        QTRY_VERIFY(preview->isMinimized());
        app.run(CommandId::Printer);
        QCOMPARE(previewOf(app), preview);
        QVERIFY(!preview->isMinimized() && preview->isMaximized());
        // The window system grants activation later, so this is polled, while the window state is
        // already right when the command returns.
        QTRY_COMPARE(QApplication::activeWindow(), preview);
    }

    // Each line where it belongs, in its font and colour, centred, over the picture; DejaVu Sans stands
    // in for Snap ITC where it is missing.
    void theSplashShowsItsLinesOverItsPicture_data() { addScreenRows(); }
    void theSplashShowsItsLinesOverItsPicture()
    {
        QFETCH(QString, screen);
        RunningDesigner app;
        // The designer is put on the screen before the command runs, since the splash is expected
        // to fill the available area of that same screen.
        app.maximizeOn(screenNamed(screen));
        prepare(app);
        app.run(CommandId::Printer);
        QVERIFY(previewOf(app) && app.splash.isVisible());
        QCOMPARE(app.splash.frameGeometry(), screenNamed(screen)->availableGeometry());
        // In this format each pixel reads as opaque, so it can be compared directly with the
        // colour values of the lines and of the picture.
        const QImage shot = app.splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(app.splash.findChildren<QLabel *>().size(), splashLines.size());
        for (const SplashLine &line : splashLines) {
            const QLabel *label = labelOf(app.splash, line.text);
            QVERIFY2(label, qPrintable(line.text));
            // 15 twips make a pixel at 96 dots to the inch. The first line becomes (-64, 128) with
            // 1217 x 169, and all the values divide evenly, so no rounding enters.
            const QRect place(line.twips.topLeft() / 15, line.twips.size() / 15);
            QCOMPARE(label->geometry(), place);
            // QFontInfo tells the font really in use, where QFont would only repeat the one asked
            // for.
            const QFontInfo font(label->font());
            QVERIFY2(QStringList({"Snap ITC", "DejaVu Sans"}).contains(font.family()),
                     qPrintable(font.family()));
            QCOMPARE(font.pointSize(), line.points);
            QVERIFY(!font.bold());
            const QRect ink = inkOf(shot, toQColor(line.color).rgb(), place);
            QVERIFY2(std::abs(ink.center().x() - middleOfLetters(*label)) <= 2, qPrintable(line.text));
            // The height is checked loosely, as the ink depends on which letters rise or descend:
            // an eighth of 169 pixels allows 21 either way.
            QVERIFY2(std::abs(ink.center().y() - place.center().y()) <= place.height() / 8,
                     qPrintable(line.text));
        }
        const QImage picture(":/splash/background.png");
        QVERIFY(!picture.isNull());
        // The lines cover a part of the picture, so less than the whole can be seen.
        QVERIFY(shareSeen(picture.convertToFormat(QImage::Format_RGB32), shot) > 0.9);
    }

    void aFailingCompositionLeavesNoSplash()
    {
        RunningDesigner app;
        prepare(app);
        app.project.setGrid(false);
        // Without rows there are no labels, so composing fails. The grid was turned off above to
        // show that the look is restored on this path too.
        app.sheet.rows = 0;
        app.run(CommandId::Printer);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{noLabels});
        QVERIFY(!app.splash.isVisible());
        QVERIFY(!previewOf(app));
        QVERIFY(showsTheme1WithItsGrid(app));
    }
};

QTEST_MAIN(PrintStartTest)
#include "PrintStartTest.moc"
