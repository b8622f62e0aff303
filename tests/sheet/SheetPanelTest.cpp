/*
 * Drives the sheet panel of a running designer through clicks, keys and direct calls, then checks
 * the geometry, the canvas and the dialogs that result. Until a sheet is picked, a cover lies over
 * the panel; the first tests deal with that cover, the others lift it through OpenPanel and start
 * from 5 rows and 2 columns of labels 57 mm high and 105 mm wide. Tables address a field by its
 * place in fields(), counted from 0: rows, columns, height, width, top margin, left margin,
 * horizontal gap, vertical gap.
 */
#include "support/RunningDesigner.h"

#include "common/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QToolButton>

namespace {

// The designer with the sheet panel in front and uncovered, on the default sheet.
struct OpenPanel : RunningDesigner {
    // uncover() lifts the cover without picking a sheet, which is what leaves the default measures
    // in force.
    OpenPanel()
    {
        showPane("Dimensions Labels");
        panel.uncover();
    }

    // This name hides the base class's type, so the call has to be qualified to reach it.
    void type(SheetField *field, const QString &text) { RunningDesigner::type(field->edit, text); }
};

} // namespace

class SheetPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void theCoverExplainsItself()
    {
        RunningDesigner app;
        app.showPane("Dimensions Labels");
        app.click(app.panel.Image3);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{sheetNotPicked});
    }

    void theCoverComesBackOnTop_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("New") << int(CommandId::New);
        QTest::newRow("Open") << int(CommandId::Open);
    }
    void theCoverComesBackOnTop()
    {
        QFETCH(int, command);
        RunningDesigner app;
        app.showPane("Dimensions Labels");
        app.clickSheet("01283");
        app.clickSheet("01278");
        app.dialogs.file = app.documents.filePath("other.bar");
        app.run(CommandId(command));
        QVERIFY(app.panel.isCovered());
        // Whatever the command itself said is dropped here, so that the check below sees the
        // cover's message alone.
        app.dialogs.takeMessages();

        app.click(app.panel.Image3);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{sheetNotPicked});
    }

    // The panel's width changes while the cover is hidden, so the cover's resize is still pending when
    // a command shows it again.
    void theCoverShowsAfterAResizeWhileHidden_data()
    {
        QTest::addColumn<bool>("windowResized"); // else the pane is shown for the first time
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("fromDataPanel");
        QTest::addColumn<QString>("file"); // empty: the dialog is cancelled
        const int open = int(CommandId::Open), create = int(CommandId::New);
        QTest::newRow("ribbon's Open") << false << open << false << "labels.bar";
        QTest::newRow("ribbon's Open cancelled") << false << open << false << "";
        QTest::newRow("ribbon's New") << false << create << false << "other.bar";
        QTest::newRow("ribbon's New cancelled") << false << create << false << "";
        QTest::newRow("data panel's New") << false << create << true << "other.bar";
        QTest::newRow("data panel's New cancelled") << false << create << true << "";
        QTest::newRow("ribbon's Open after the window's resize") << true << open << false << "labels.bar";
        QTest::newRow("data panel's New after the window's resize") << true << create << true << "";
    }
    void theCoverShowsAfterAResizeWhileHidden()
    {
        QFETCH(bool, windowResized);
        QFETCH(int, command);
        QFETCH(bool, fromDataPanel);
        QFETCH(QString, file);
        RunningDesigner app;
        // In these cases the pane is laid out before the cover is hidden, so the width change has
        // to come from the window afterwards.
        if (windowResized)
            app.showPane("Dimensions Labels");
        app.clickSheet("01272"); // uncovers the panel
        if (windowResized)
            app.window.resize(1200, 1000);
        else
            app.showPane("Dimensions Labels");
        app.clickSheet("01278");
        if (!file.isEmpty())
            app.dialogs.file = app.documents.filePath(file);
        if (fromDataPanel) {
            // click() does nothing on a disabled button, so New is added to the enabled ones
            // first.
            app.data.setEnabledButtons(app.data.enabledButtons() | Form4::New);
            app.data.PushButton2->click();
        } else {
            app.run(CommandId(command));
        }
        QVERIFY(app.panel.isCovered());

        // Lets the pending resize reach the cover before it is drawn.
        QCoreApplication::processEvents();
        QWidget &cover = *app.panel.Image3;
        QImage shown(cover.size(), QImage::Format_RGB32);
        // Black marks what the cover leaves unpainted: a picture too small for the cover would
        // miss the right border, and one not drawn at all would fail the white check.
        shown.fill(Qt::black);
        cover.render(&shown);
        // The picture of the frame, faded: its border at both ends, white within.
        const int middle = cover.height() / 2;
        const QColor border = shown.pixelColor(0, middle);
        QCOMPARE(shown.pixelColor(cover.width() - 1, middle), border);
        QCOMPARE(shown.pixelColor(cover.width() - 3, cover.height() - 3), QColor(Qt::white));
        // Equal ends alone would also hold for an all-white picture.
        QVERIFY2(border != Qt::white, qPrintable(border.name()));
    }

    void aTypedSizeDerivesTheSheetAndResizesTheCanvas()
    {
        OpenPanel app;
        app.type(app.panel.Filas, "13");
        QCOMPARE(app.sheet.rows, 13);
        QCOMPARE(app.sheet.usedHeight, 2850); // until the height changes

        app.type(app.panel.Alto, "21,2");
        app.type(app.panel.columnas, "5");
        app.type(app.panel.Ancho, "38");
        QVERIFY(app.sheet == SheetGeometry({212, 380, 2756, 1900, 214, 200, 13, 5, 10, 10.7, 10, 0, 0}));
        QCOMPARE(app.panel.superior->text(), "10,7");
        // The upper bound of the top margin is the whole free height: 214 tenths are 21.4 mm.
        QCOMPARE(app.panel.superior->spinner.maximum, 21.4);
        // 21.2 mm * 1440 / 25.4 = 1201.89 twips; on screen, 38 by 21.2 mm at 96 pixels per inch
        // round to 144 by 80.
        QCOMPARE(singleText(app.canvas.Height()), "1201,89");
        QCOMPARE(app.canvas.size(), QSize(144, 80));
        QVERIFY(app.isCanvasCentred() && app.panel.fits());
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    // A load brings its own geometry: the fields only show the texts that were saved.
    void aLoadShowsItsTextsWithoutReacting()
    {
        OpenPanel app;
        // Five rows of 74 mm give a top margin of (297 - 370) / 2 = -36.5. As the indicator is
        // negative before the load, its change below is the load's doing.
        app.type(app.panel.Alto, "74"); // the margins no longer fit
        const SheetGeometry sheet = app.sheet;
        const CanvasLook canvas = app.project.canvas();
        const SheetPanelTexts texts{"13", "5", "21,2", "38", "7,5", "3", "2,65", "2,5"};
        app.project.replacePanelTexts(texts);
        QVERIFY(app.sheet == sheet);
        QVERIFY(app.project.canvas() == canvas);
        QStringList shown;
        for (const SheetField *field : app.panel.fields())
            shown << field->text();
        QCOMPARE(shown.join(' '), "13 5 21,2 38 7,5 3 2,65 2,5");
        QVERIFY(app.project.panelTexts() == texts);
        QVERIFY(app.panel.fits());
        // The step adds to the loaded 13, though the geometry still holds 5 rows.
        app.panel.Filas->step(+1); // from the number shown
        QCOMPARE(app.sheet.rows, 14);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    void gapsRecentreTheLabels()
    {
        OpenPanel app;
        app.type(app.panel.columnas, "3");
        app.type(app.panel.Ancho, "63,5");
        app.type(app.panel.horizontal, "2,65");
        QCOMPARE(app.sheet.horizontalGap, 2.65);
        QCOMPARE(app.sheet.leftMargin, 7.1);
        QCOMPARE(app.panel.Izquierdo->text(), "7,1");

        app.type(app.panel.vertical, "0,5");
        // Up goes from 0,5 to 1, and the four gaps between five rows leave (12 - 4 * 1) / 2 = 4.
        app.press(Qt::Key_Up);
        QCOMPARE(app.sheet.verticalGap, 1);
        QCOMPARE(app.sheet.topMargin, 4);
        QCOMPARE(app.panel.superior->text(), "4");
    }

    // What the panel shows is what gets printed.
    void everyEditReachesTheGeometry_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys"); // "-" alone steps the spinner down
        QTest::addColumn<double>("leftMargin");
        QTest::addColumn<double>("topMargin");
        QTest::addColumn<double>("verticalGap");
        QTest::newRow("left margin typed") << 5 << "8" << 8.0 << 6.0 << 0.0;
        QTest::newRow("left margin spun") << 5 << "-" << -1.0 << 6.0 << 0.0;
        // The gap recentres the rows, (12 - 4 * 0.5) / 2 = 5, whereas a left margin set by hand
        // leaves the top one alone.
        QTest::newRow("vertical gap typed") << 7 << "0,5" << 0.0 << 5.0 << 0.5;
    }
    void everyEditReachesTheGeometry()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        OpenPanel app;
        SheetField *target = app.panel.fields()[field];
        if (keys == "-") {
            // The key goes to the focused field, and Down takes the margin from 0 to -1, which the
            // arrows allow.
            target->edit->setFocus();
            app.press(Qt::Key_Down);
        } else {
            app.type(target, keys);
        }
        QTEST(app.sheet.leftMargin, "leftMargin");
        QTEST(app.sheet.topMargin, "topMargin");
        QTEST(app.sheet.verticalGap, "verticalGap");
        QCOMPARE(app.panel.superior->text(), numberText(app.sheet.topMargin));
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    // The indicator keeps the verdict of whichever rule ran last, not of the rules together.
    // Editing a height or margin asks whether the margins fit, editing a count whether the labels
    // fit, so the order of the edits decides what it shows.
    void theIndicatorShowsTheLastTest()
    {
        OpenPanel app;
        app.type(app.panel.Alto, "74");
        QCOMPARE(app.sheet.topMargin, -36.5);
        QVERIFY(!app.panel.fits());

        app.type(app.panel.Filas, "4");
        // Four rows of 74 mm take 296 of 297 mm, so the margin is 0.5 and the margin rule passes,
        // although the row rule's 290 mm are exceeded.
        app.type(app.panel.Alto, "74");
        QVERIFY(app.panel.fits());
        app.panel.setpanelspinner(app.panel.Filas, 4); // the same value reacts too: 296 mm is over 290
        QVERIFY(!app.panel.fits());

        app.type(app.panel.superior, "0");
        QVERIFY(app.panel.fits());
        app.panel.superior->step(-1);
        QVERIFY(!app.panel.fits());
        app.panel.superior->step(+1);
        QVERIFY(app.panel.fits());
        app.panel.columnas->step(+1);
        QVERIFY(!app.panel.fits());
    }

    // A spinner's bounds limit its steps but neither correct nor refuse a value that is already
    // outside them.
    void boundsOnlyStopTheArrows()
    {
        OpenPanel app;
        app.panel.Ancho->step(+1); // 105 is beyond the arrows' 100
        QCOMPARE(app.panel.Ancho->text(), "105");
        app.panel.Ancho->step(-1);
        QCOMPARE(app.sheet.labelWidth, 1040);

        // Five rows of 200 mm give (297 - 1000) / 2 = -351.5; the free height, which is the upper
        // bound, is then -703 against a lower bound of -100.
        app.type(app.panel.Alto, "200"); // the margin's upper bound falls below its lower one
        QCOMPARE(app.panel.superior->text(), "-351,5");
        QCOMPARE(app.panel.superior->spinner.minimum, -100);

        app.type(app.panel.Alto, "0");
        // At the lower bound the arrow does nothing, so no negative height arises and no refusal
        // appears.
        app.press(Qt::Key_Down);
        QCOMPARE(app.panel.Alto->text(), "0");
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }

    // Typed key by key, each key of a refused entry has reacted; none of them may stay in force.
    void refusesAnEntry_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed"); // else pasted
        QTest::addColumn<QString>("message");
        const QString lowerThanZero = "You cannot enter a numeric value lower than 0";
        const QString notANumber = "You must enter a numeric value";
        const QString notWhole = "You must enter a whole number";
        const QString beyond100 = "You must enter a numeric value between 0 and 100";
        QTest::newRow("negative height") << 2 << "-5" << false << lowerThanZero;
        QTest::newRow("negative width") << 3 << "-0,1" << false << lowerThanZero;
        QTest::newRow("empty height") << 2 << "" << false << notANumber;
        QTest::newRow("letters in a margin") << 4 << "six" << false << notANumber;
        QTest::newRow("half a row") << 0 << "2,5" << false << notWhole;
        QTest::newRow("too many columns") << 1 << "101" << false << beyond100;
        // The keys 1 and 15 are valid counts and take effect before the 0 makes 150.
        QTest::newRow("150 rows typed") << 0 << "150" << true << beyond100;
        QTest::newRow("2,5 rows typed") << 0 << "2,5" << true << notWhole;
        QTest::newRow("101 columns typed") << 1 << "101" << true << beyond100;
        QTest::newRow("a height of 10 m typed")
            << 2 << "10000" << true << "You must enter a numeric value between 0 and 9999";
    }
    void refusesAnEntry()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(QString, message);
        OpenPanel app;
        SheetField *target = app.panel.fields()[field];
        const QString previous = target->text();
        const SheetGeometry before = app.sheet;
        const QSize canvasSize = app.canvas.size();
        const SheetPanelTexts texts = app.project.panelTexts();
        const CanvasLook look = app.project.canvas();

        if (typed) {
            target->edit->setFocus();
            target->edit->selectAll();
            QTest::keyClicks(target->edit, text);
        } else {
            // Emptying the field and pasting brings the whole text in at one stroke, without the
            // shorter entries that keys pass through.
            app.type(target, "");
            QApplication::clipboard()->setText(text);
            app.press(Qt::Key_V, Qt::ControlModifier);
        }
        // Tab leaves the field, and by then one message must have come, not one for each key.
        app.press(Qt::Key_Tab);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{message});
        QCOMPARE(target->text(), previous);
        QVERIFY(app.sheet == before);
        QCOMPARE(app.canvas.size(), canvasSize);
        QVERIFY(app.project.panelTexts() == texts);
        QVERIFY(app.project.canvas() == look);
        // toInt() serves because the fields used here start on whole numbers (5, 2, 57, 105, 6); a
        // text with a comma would give 0.
        QCOMPARE(target->spinner.value, previous.toInt()); // the next step starts from the field's number
        QVERIFY(app.panel.fits());
    }

    void aPointIsNeverReadAsGrouping()
    {
        OpenPanel app;
        // Read as grouping, 1.5 would become 15 mm, which is 150 tenths.
        app.panel.setpanelfield(app.panel.Alto, "1.5");
        QCOMPARE(app.sheet.labelHeight, 15); // tenths

        app.type(app.panel.Ancho, "1.");
        QCOMPARE(app.panel.Ancho->text(), "1");
        QVERIFY(app.panel.superior->edit->hasFocus());
        app.type(app.panel.vertical, ".");
        QVERIFY(app.panel.Alto->edit->hasFocus());
        QCOMPARE(app.dialogs.takeMessages(), QStringList(2, "Use a comma instead of a period"));
    }

    void onlyTheGapFieldsLeaveTheirTextUnselected_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("selects");
        QTest::newRow("left margin") << 5 << true;
        QTest::newRow("horizontal gap") << 6 << false;
        QTest::newRow("vertical gap") << 7 << false;
    }
    void onlyTheGapFieldsLeaveTheirTextUnselected()
    {
        QFETCH(int, field);
        OpenPanel app;
        // Starting one field earlier makes Tab bring the focus in, so the table needs fields above
        // 0.
        app.panel.fields()[field - 1]->edit->setFocus();
        app.press(Qt::Key_Tab);
        const FlatEdit *edit = app.panel.fields()[field]->edit;
        QVERIFY(edit->hasFocus());
        QTEST(edit->hasSelectedText(), "selects");
    }

    void enterWalksRoundTheFields()
    {
        OpenPanel app;
        // vertical is the last field, so the first Return must wrap round to the first one.
        app.panel.vertical->edit->setFocus();
        for (const SheetField *field : app.panel.fields()) {
            app.press(Qt::Key_Return);
            QVERIFY(field->edit->hasFocus());
            // Return selects the text in the gap fields too, unlike Tab.
            QCOMPARE(field->edit->selectedText(), field->text());
        }
    }
};

QTEST_MAIN(SheetPanelTest)
#include "SheetPanelTest.moc"
