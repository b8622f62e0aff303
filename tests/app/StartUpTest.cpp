/*
 * Runs the real main window and checks what a user meets at start: the locked default sheet, the
 * docked panes, the placing of the canvas, the fit on small screens and the folders made on disk.
 * The window tests each build a fresh RunningDesigner, so no state passes between them. The two
 * folder tests build Form1 on a Project themselves and read its messages through ScriptedDialogs.
 * Layout may settle only after events have run, so sizes that follow a resize or a dock move are
 * awaited with the QTRY macros.
 */
#include "support/RunningDesigner.h"

#include "common/NumberText.h"

#include "platform/Ampliador.h"

#include <QDockWidget>
#include <QTabBar>
#include <QToolButton>

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void startsLockedOnTheDefaultSheet()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        const Form1 &window = app.window;
        QCOMPARE(window.windowTitle(), "Quorvadine  Ex");
        QCOMPARE(app.tabStrip.tabText(0), "Quorvadine Ex");
        // Lengths here are ten times those the panel shows: 570 and 1050 appear below as 57 and
        // 105, and 120 as the maximum 12. The figures also agree among themselves: 5 × 570 = 2850
        // and 2 × 1050 = 2100.
        QVERIFY(app.sheet == SheetGeometry({570, 1050, 2850, 2100, 120, 0, 5, 2, 10, 6, 0, 0, 0}));
        // The width follows from the 105 shown in the panel: 105 / 25.4 × 1440 = 5952.756. The
        // height follows likewise from 57.
        QCOMPARE(singleText(app.canvas.Width()), "5952,756");
        QCOMPARE(singleText(app.canvas.Height()), "3231,496");
        QVERIFY(app.canvas.Grid());
        QCOMPARE(app.canvas.Image().pixelColor(3, 3), QColor(0x80, 0xFF, 0x80));

        QStringList texts;
        for (const SheetField *field : app.panel.fields())
            texts << field->text();
        QCOMPARE(texts.join(' '), "5 2 57 105 6 0 0 0");
        QCOMPARE(app.panel.superior->spinner.maximum, 12);
        QCOMPARE(app.panel.Izquierdo->spinner.maximum, 0);
        QVERIFY(app.panel.isCovered() && app.panel.Frame1->isHidden() && app.panel.fits());

        const QList<QWidget *> locked{&app.host,       app.panel.Frame1,     app.palette.Frame1,
                                      app.data.Frame3, app.catalogue.Frame1, app.catalogue.Frame2};
        // isEnabled() is also false when only an ancestor is disabled, so the same list is checked
        // again after New, when one widget left locked fails the test.
        QVERIFY(std::ranges::none_of(locked, &QWidget::isEnabled));
        app.run(CommandId::New);
        QVERIFY(std::ranges::all_of(locked, &QWidget::isEnabled));
    }

    void docksTheFivePanes()
    {
        RunningDesigner app;
        // The blank first name lets the ids 1 to 5 index the list directly.
        const QStringList names{"", "Tools", "Excel", "Dimensions Labels", "Help", "Properties"};
        const auto pane = [&](int id) { return &app.pane(names[id]); };
        QStringList titles;
        for (int id = 1; id <= 5; ++id)
            titles << pane(id)->windowTitle();
        QCOMPARE(titles.join(','), "Tools,Excel,Dimensions Labels,Help,Properties");
        // tabifiedDockWidgets() leaves out the pane it is asked about, so a pair of tabs gives a
        // list of one.
        QCOMPARE(app.window.tabifiedDockWidgets(pane(2)), QList{pane(3)});
        QCOMPARE(app.window.tabifiedDockWidgets(pane(4)), QList{pane(5)});
        QVERIFY(!pane(2)->visibleRegion().isEmpty() && pane(3)->visibleRegion().isEmpty());
    }

    void keepsTheCanvasCentredInTheFreeRoom()
    {
        RunningDesigner app;
        const QWidget &host = app.host;
        QVERIFY(app.isCanvasCentred());
        const QSize before = host.size();

        app.window.resize(app.window.size() + QSize(200, 100));
        // The host must take the whole growth, which holds only while the docks around it keep
        // their size.
        QTRY_COMPARE(host.size(), before + QSize(200, 100));
        QVERIFY(app.isCanvasCentred());
        QCOMPARE(app.tabStrip.width(), host.width());

        app.window.addDockWidget(Qt::RightDockWidgetArea, &app.pane("Tools"));
        QTRY_COMPARE(host.x(), 0);
        QVERIFY(app.isCanvasCentred());
    }

    void theCanvasLeavesTheTabInSight()
    {
        RunningDesigner app;
        app.panel.uncover();
        app.panel.setpanelfield(app.panel.Alto, "400");
        app.panel.setpanelfield(app.panel.Ancho, "400");
        // Without a canvas taller than its host, the check below would prove nothing.
        QVERIFY(app.canvas.height() > app.host.height());
        QVERIFY(!app.canvas.geometry().intersects(app.tabStrip.geometry()));
    }

    // The window as a maximised one on a screen of 1366 x 768 and of 1280 x 1024.
    void fitsAnOrdinaryScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366 x 768") << QSize(1366, 700);
        QTest::newRow("1280 x 1024") << QSize(1280, 960);
    }
    void fitsAnOrdinaryScreen()
    {
        QFETCH(QSize, size);
        RunningDesigner app;
        app.window.resize(size);
        // A window cannot shrink below its minimum size, so this fails if the contents demand more
        // room than the screen gives.
        QTRY_COMPARE(app.window.size(), size);
        const auto whollyShown = [](const QWidget *widget) {
            return widget->visibleRegion() == QRegion(widget->rect());
        };
        QList<QWidget *> dataParts;
        for (QToolButton *button : app.data.findChildren<QToolButton *>())
            dataParts << button;
        // findChild() gives null when there is no match and whollyShown dereferences its argument,
        // so the data pane must hold an Ampliador.
        dataParts << app.data.findChild<Ampliador *>();
        QVERIFY(std::ranges::all_of(dataParts, whollyShown));

        app.showPane("Dimensions Labels");
        QTRY_VERIFY(whollyShown(app.panel.Image3));
        QVERIFY(app.panel.Image3->width() > app.panel.width() - 30);
    }

    void announcesOnlyTheFoldersItCreates()
    {
        ScriptedDialogs dialogs;
        Project project;
        const QTemporaryDir home;
        const QString documents = home.filePath("Documents");
        const auto companion = [](const QString &name) {
            return "The " + name + " folder has been created in \\Documents\\QuorvadineEx\\project";
        };

        // Documents does not exist yet; it is made along the way without a message. The temporary
        // Form1 ends with the statement, so each Load below is a new window over the same folders.
        QVERIFY(Form1(project).Load(documents));
        QCOMPARE(dialogs.takeMessages(),
                 QStringList({"The QuorvadineEx folder has been created in my documents",
                              "The project folder has been created inside the QuorvadineEx folder",
                              "The Excel folder has been created inside the QuorvadineEx folder",
                              companion("000"), companion("001"), companion("002"), companion("003"),
                              companion("004"), companion("005")}));
        QCOMPARE(dialogs.lastTitle, "Quorvadine");
        QVERIFY(QDir(documents).exists("QuorvadineEx/Excel"));

        QVERIFY(Form1(project).Load(documents));
        QCOMPARE(dialogs.takeMessages(), QStringList());

        // rmdir() removes only an empty folder, so this also shows that nothing was put in 004.
        QVERIFY(QDir(documents).rmdir("QuorvadineEx/project/004"));
        QVERIFY(Form1(project).Load(documents));
        QCOMPARE(dialogs.takeMessages(), QStringList{companion("004")});
    }

    // Below a file no folder can be made, not even by root.
    void stopsWhenTheFoldersCannotBeMade()
    {
        ScriptedDialogs dialogs;
        Project project;
        const QString documents = QCoreApplication::applicationFilePath();
        QVERIFY(!Form1(project).Load(documents));
        const QStringList messages = dialogs.takeMessages();
        // A single message shows that Load stops at the first folder that fails.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith("The folder " + documents + "/QuorvadineEx cannot be created: "));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
