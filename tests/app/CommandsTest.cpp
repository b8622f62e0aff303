/*
 * Drives a whole designer through its ribbon, data panel, backstage and keyboard, and checks which
 * commands are offered, refused or run. The tests act as a user would, then read the messages
 * collected by the dialogs, the design, the records and the tab's name. Availability is compared
 * as a string of ones and zeros, so that one table can describe long sequences of commands. Each
 * test builds its own RunningDesigner, and nothing carries over from one to the next.
 */
#include "support/RunningDesigner.h"

#include "platform/BackstageView.h"
#include "platform/RibbonBar.h"
#include "print/Form7.h"
#include "print/Form9.h"
#include "project/WritingLock.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Asks for the state relative to the parent, so a button counts as enabled even while a panel
// around it is disabled.
QString flags(const QList<QAbstractButton *> &buttons)
{
    QString text;
    for (const QAbstractButton *button : buttons)
        text += button->isEnabledTo(button->parentWidget()) ? '1' : '0';
    return text;
}

// The ribbon's seven buttons, then the data panel's six from left to right.
QString availability(const RunningDesigner &app)
{
    // The position in the text tells the button. In "1110011 100001" the ribbon offers New, Open,
    // Save, Grid and Label but neither Save As nor Printer, and the data panel offers only its
    // first and last button.
    QList<QAbstractButton *> ribbon;
    for (const char *caption : {"&New", "&Open", "&Save", "&Save As", "&Printer", "&Grid", "&Label"})
        ribbon << findButton(app.window.MyRibbonBar(), caption);
    const Form4 &data = app.data;
    return flags(ribbon) + ' ' +
           flags({data.PushButton1, data.PushButton2, data.PushButton3, data.PushButton4, data.PushButton6,
                  data.PushButton5});
}

void loadRecords(RunningDesigner &app, int count)
{
    // One row more than the count, because the first row holds the field names: three records make
    // four rows, and a count of 0 still leaves one.
    app.project.records().setRows(QList<QStringList>(count + 1, {"", "field"}));
}

} // namespace

// Drives the commands in the ways a user can reach them and checks both what they do and what they
// must leave alone.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void availabilityFollowsTheCommands_data()
    {
        // Ribbon buttons, or "panel " and a data panel button; "!" cancels the dialog, "#" keeps the
        // writing lock from being taken, a number picks a sheet.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        // The steps also name the row, so a failure shows the whole sequence that led to it.
        const auto row = [](const char *steps, const char *expected) {
            QTest::newRow(steps) << steps << expected;
        };
        row("Save", "1100000 100001"); // disabled at the start
        row("New", "1110011 100001");
        // A cancelled dialog can move the flags all the same: "New!" ends exactly like "New".
        row("New!", "1110011 100001");
        row("New,Save", "1110111 100011"); // Save stays on for the edits to come
        row("Open", "1101111 100011");
        row("Open!", "1101111 100011");
        row("Open,Save As", "1110111 100001");
        row("Open,Save As,Save", "1110111 100011");
        // Compare with the confirmed Save As above: the ribbon stays as Open left it, with Save
        // off and Save As on, while the data panel changes as if the dialog had been confirmed.
        row("Open,Save As!", "1101111 100001");
        row("Open,New", "1110011 100001");
        // Away from sheet 01278 the project commands are refused, so the flags stay those of the
        // last command that ran, here New. Going back to 01278 lets Save run again, and the flags
        // become those of "New,Save".
        row("New,01283,Save", "1110011 100001");
        row("New,01283,Open", "1110011 100001");
        row("New,Open,01283,New", "1101111 111011");
        row("New,Open,01283,Save As", "1101111 111011");
        row("New,01283,01278,Save", "1110111 100011");
        // A command refused for the lock leaves the availability as it was.
        row("New,Open", "1101111 111011");
        row("New,Open,New#", "1101111 111011");
        row("New,Open,panel New#", "1101111 111011");
    }
    void availabilityFollowsTheCommands()
    {
        QFETCH(QString, steps);
        RunningDesigner app(RunningDesigner::WithoutProject);
        // The path depends on the root of this designer, so it is taken only after the designer
        // exists.
        const QString lock = WritingLock::pathIn(app.project.state().root);
        for (QString step : steps.split(',')) {
            app.dialogs.file =
                step.endsWith('!') ? std::nullopt : std::optional(app.documents.filePath("a.bar"));
            // A folder standing at the path of the lock prevents the lock file from being made
            // there.
            if (step.endsWith('#'))
                QVERIFY(QDir().mkpath(lock));
            // Both marks have been read by now and must go, or the step would match no button's
            // caption.
            step.remove('!').remove('#');
            if (step.front().isDigit())
                app.clickSheet(step);
            else if (step == "panel New")
                app.click(app.data.PushButton2);
            else
                app.click(findButton(app.window.MyRibbonBar(), '&' + step));
            // Frees the path for the next step. After a step without "#" there is no folder to
            // remove, and rmdir does nothing.
            QDir().rmdir(lock);
        }
        QTEST(availability(app), "expected");
    }

    void projectCommandsNeedTheDefaultSheet()
    {
        RunningDesigner app;
        app.window.textma();
        app.clickSheet("01283");
        app.dialogs.file = app.documents.filePath("other.bar");
        for (CommandId id : {CommandId::New, CommandId::Open, CommandId::Save, CommandId::SaveAs}) {
            // The commands are switched on by hand, so a refusal comes from the sheet check and
            // not from a disabled action.
            app.commands.action(id)->setEnabled(true);
            app.run(id);
        }
        Form4 &data = app.data;
        data.setEnabledButtons(Form4::New | Form4::Open | Form4::SaveAs);
        for (QToolButton *button : {data.PushButton2, data.PushButton3, data.PushButton6})
            button->click();
        // Seven messages in the order of the calls: four from the commands, then three from the
        // data panel, whose wording is its own.
        QCOMPARE(
            app.dialogs.takeMessages(),
            QStringList(
                {":] :] Click on the label list.The 01278 BEFORE creating a NEW project file [: [:",
                 ":] :] Click on the label list.The 01278 BEFORE OPENING a project file [: [:",
                 ":] :] Click on the label list.The 01278 BEFORE SAVING a project file [: [:",
                 ":] :] Click on the label list.The 01278 BEFORE SAVCING AS... a project file [: [:",
                 ":] :]   Click on the label list.The 01278 label BEFORE creating a NEW PROJECT file   [: [:",
                 ":] :]   Click on the label list.Click on the 01278 label BEFORE OPENING a project file   [: [:",
                 ":] :] Click on the label list.Click on the 01278 label BEFORE SAVING AS... a project file [: [:"}));
        QVERIFY(app.design.find(text1));
        QCOMPARE(app.tabStrip.tabText(0), "labels");
    }

    // Cancelling must cost nothing: the text and the three records survive, and only a file name
    // given to New empties the project.
    void onlyAConfirmedDialogDiscardsAnything()
    {
        RunningDesigner app;
        app.window.textma();
        loadRecords(app, 3);
        for (CommandId id : {CommandId::New, CommandId::Open, CommandId::SaveAs})
            app.run(id);
        // Two questions for three commands: New and Open announce that the project will close, and
        // Save As adds no such message.
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList(2, "You are about to close the project, do you agree?labels"));
        QVERIFY(app.design.find(text1));
        QCOMPARE(app.project.records().rowCount(), 4);

        // The project's name stops at the first dot, so "box.barcode.bar" becomes "box" on the
        // tab.
        app.dialogs.file = app.documents.filePath("box.barcode.bar");
        app.run(CommandId::New);
        QVERIFY(app.design.elements().empty() && app.canvas.children().isEmpty());
        QCOMPARE(app.project.records().rowCount(), 1);
        QCOMPARE(app.tabStrip.tabText(0), "box");
    }

    void printerChecksInOrder_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("topMargin");
        QTest::addColumn<QString>("message");
        const char *const offSheet = "The values on the label sheet are not within an DIM A4 sheet";
        // This row would fail the later checks as well, with no records and a negative margin.
        // Only the first message may appear, which proves the order.
        QTest::newRow("no sheet") << false << 0 << "-1" << sheetNotPicked;
        QTest::newRow("no records") << true << 0 << "-1"
                                    << "The list is empty";
        // Sheet 01292 holds eight labels, so seven records are one too few and the eight of the
        // next row just pass.
        QTest::newRow("one record short") << true << 7 << "-1"
                                          << "There are fewer records than the first sheet of barcode labels";
        QTest::newRow("negative margin") << true << 8 << "-1" << offSheet;
        QTest::newRow("letters") << true << 8 << "abc" << offSheet;
    }
    void printerChecksInOrder()
    {
        QFETCH(bool, picked);
        QFETCH(int, records);
        QFETCH(QString, topMargin);
        QFETCH(QString, message);
        RunningDesigner app;
        app.run(CommandId::Open);
        if (picked)
            app.clickSheet("01292"); // eight labels
        loadRecords(app, records);
        app.panel.setpanelfield(app.panel.superior, topMargin);
        app.run(CommandId::Printer);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{message});
        QVERIFY(!app.splash.isVisible());
    }

    // Rows typed beyond what the paper holds: a sixth row of 57 mm would start at 291 mm.
    void refusesLabelsOffThePaper()
    {
        RunningDesigner app;
        app.run(CommandId::Open);
        app.clickSheet("01283");
        app.clickSheet("01278");
        loadRecords(app, 25);
        // Five rows take 5 x 57 = 285 of the 297 mm and leave a margin of 6, so the sixth starts
        // at 6 + 285 = 291 and would end at 348.
        app.type(app.panel.Filas->edit, "6");
        app.run(CommandId::Printer);
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList{"The values on the label sheet are not within an DIM A4 sheet"});
        QVERIFY(!app.splash.isVisible());
        QVERIFY(app.window.findChildren<Form7 *>().isEmpty());
    }

    // The values pass each check, so no message comes, and the splash must still be gone once the
    // command returns.
    void noSplashStaysWithoutAPreview()
    {
        RunningDesigner app;
        app.run(CommandId::Open);
        app.clickSheet("01292");
        loadRecords(app, 8);
        // The records are compared with the catalogue's eight labels, not with the typed rows, so
        // eight records still suffice. Five rows of 50 mm take 250 of the 297 mm.
        app.panel.setpanelspinner(app.panel.Filas, 5);        // now ten labels, more than the records
        app.panel.setpanelfield(app.panel.Alto, "50");        // which the paper holds
        app.panel.setpanelfield(app.panel.superior, "-0,04"); // rounds to zero and passes
        app.run(CommandId::Printer);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        QVERIFY(!app.splash.isVisible());
        // Polls, because the panel may come into view again only after further events.
        QTRY_VERIFY(!app.panel.visibleRegion().isEmpty());
    }

    void backstageTabsRunNoCommand()
    {
        RunningDesigner app;
        BackstageView *view = app.window.MyRibbonBar()->backstageView();
        QSignalSpy executed(&app.commands, &CommandBarManager::executed);
        app.click(app.window.MyRibbonBar()->systemButton());
        QCOMPARE(view->geometry(), app.window.rect());
        app.click(findButton(view, "Help"));
        QVERIFY(findButton(view, "Help")->isChecked() && executed.isEmpty());
        // Tab must go round inside the backstage and not reach the covered window behind it.
        for (int tabs = 0; tabs < 8; ++tabs) {
            app.press(Qt::Key_Tab);
            QVERIFY(view->isAncestorOf(QApplication::focusWidget()));
        }
        app.press(Qt::Key_Escape);
        QVERIFY(view->isHidden());

        // Opened a second time, because Escape has just closed it; this button, unlike Help, both
        // closes the view and runs a command.
        view->open();
        app.click(findButton(view, "Open"));
        QVERIFY(view->isHidden());
        QCOMPARE(executed.takeFirst().first().value<CommandId>(), CommandId::Open);
    }

    // The shortcuts must neither run a command nor act on the selected shape, yet cut and paste
    // must still work within text fields.
    void keyBindingsRunNothingAndLeaveTheClipboardKeysAlone()
    {
        RunningDesigner app;
        app.window.shapema();
        app.clickCanvas({20, 20});
        app.dialogs.file = app.documents.filePath("other.bar");
        const QString before = availability(app);
        for (Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_X, Qt::Key_C, Qt::Key_V})
            app.press(key, Qt::ControlModifier);
        QCOMPARE(availability(app), before);
        QCOMPARE(app.design.elements().size(), 1);

        QLineEdit *box = app.catalogue.UlvoVistaTextBox1;
        box->setFocus();
        app.press(Qt::Key_X, Qt::ControlModifier);
        // An empty box shows that its whole text was cut; the paste below then carries that text
        // into the shape's "Top", which becomes 1278.
        QCOMPARE(box->text(), "");
        app.type(app.grid.findChildren<QLineEdit *>().at(1), ""); // "Top"
        app.press(Qt::Key_V, Qt::ControlModifier);
        app.press(Qt::Key_Return);
        QCOMPARE(recordOf<ShapeRecord>(app.design).top, 1278);
    }

    void exitEndsTheProgramWithoutAQuestion()
    {
        RunningDesigner app;
        app.window.textma();
        // The click waits in the queue until exec runs, since a loop that has not started cannot
        // be ended.
        QTimer::singleShot(0, findButton(&app.window, "EXIT App"), &QAbstractButton::click);
        // Should the button fail to end the loop, this ends it after five seconds with 1, so the
        // test fails instead of hanging. The window as context drops the timer when the designer
        // goes.
        QTimer::singleShot(5000, &app.window, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
