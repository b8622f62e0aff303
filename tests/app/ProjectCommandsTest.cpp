/*
 * Runs New, Open, Save and Save As against real project folders and compares what reaches the
 * disk, the canvas and the user. A project here is a main file beside numbered folders that hold a
 * file of the same name for each kind of element, and the tests read or damage those files
 * directly. Most tests save first, clear the collected messages with takeMessages, then run the
 * command in question and check its messages alone. The answers to questions and file dialogs are
 * set beforehand through app.dialogs.
 */
#include "support/HostileInputs.h"
#include "support/ProjectFolders.h"
#include "support/RunningDesigner.h"

#include "project/ProjectActions.h"
#include "project/WritingLock.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

namespace {

const QString saved = "The data was saved correctly";

// The name may include a folder, as in "004/labels.bar", which reaches the file of one kind of
// element.
QString projectPath(const RunningDesigner &app, const QString &fileName)
{
    return QDir(projectFolder(app.project.state().root)).filePath(fileName);
}

// Runs a command whether or not the availability of the commands so far offers it.
void runAnyway(RunningDesigner &app, CommandId id)
{
    app.commands.action(id)->setEnabled(true);
    app.run(id);
}

// Copies files first, then each subfolder by calling itself. A failed QVERIFY marks the test as
// failed but leaves only this function, so the caller goes on.
void copyProjectFolder(const QString &from, const QString &to)
{
    QVERIFY(QDir().mkpath(to));
    // QFile::copy never overwrites, so the target must not hold files of these names yet.
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
    // Without NoDotAndDotDot the list would include the folder itself and its parent, and the
    // recursion would not end.
    for (const QString &name : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyProjectFolder(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace

// Checks that the project commands keep, replace or refuse whole projects and tell the user which
// of these happened.
class ProjectCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Save, quit, start again and Open: the same canvas.
    void opensTheSavedDesignInANewRun()
    {
        QImage before;
        // Declared outside the inner block, so the copied project outlives the first designer.
        QTemporaryDir kept;
        {
            RunningDesigner app;
            drawDesign(app);
            app.run(CommandId::Save);
            QCOMPARE(app.dialogs.takeMessages(), QStringList{saved});
            // Taken while the first designer still exists; the folder is copied out for the same
            // reason.
            before = app.canvas.grab().toImage();
            copyProjectFolder(projectFolder(app.project.state().root), kept.path());
        }
        RunningDesigner app(RunningDesigner::WithoutProject);
        // The files are put in place before Open, at the root of the second designer, which may
        // differ from that of the first.
        copyProjectFolder(kept.path(), projectFolder(app.project.state().root));
        app.dialogs.file = projectPath(app, "labels.bar");
        app.run(CommandId::Open);
        QCOMPARE(app.dialogs.takeMessages(), QStringList());
        QCOMPARE(app.tabStrip.tabText(0), "labels");
        QCOMPARE(app.design.elements().size(), 4);
        // The comma, the quotes and the ñ would be damaged by a fault in the quoting of fields or
        // in the encoding.
        QCOMPARE(recordOf<TextRecord>(app.design).caption, "Año, \"5\"");
        QVERIFY(app.host.isEnabled());
        // The two pictures must agree in each pixel, which covers position, size and colours
        // without naming them one by one.
        QCOMPARE(app.canvas.grab().toImage(), before);
        // The first row of the records carries the field names, so the barcode's field has come
        // back too.
        QCOMPARE(app.project.records().index(0, 1).data().toString(), "Barcode(1)");
    }

    // Margins typed after the gaps, as a user sets a sheet of his own.
    void reopensTheSheetAsItWasSaved()
    {
        RunningDesigner app;
        app.clickSheet("01283");
        app.clickSheet("01278");
        app.type(app.panel.Ancho->edit, "100");
        app.type(app.panel.horizontal->edit, "2,65");
        app.type(app.panel.Izquierdo->edit, "4");
        app.type(app.panel.vertical->edit, "2,5");
        app.type(app.panel.superior->edit, "7,5");
        app.press(Qt::Key_Tab);
        app.run(CommandId::Save);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{saved});
        // A copy, so that Open cannot change it. The later comparison is exact for each double, so
        // the reopened sheet must arrive at the same derived lengths and not merely close ones.
        const SheetGeometry sheet = app.sheet;
        const ProjectTexts files = savedTexts(app.project.state().root, "labels.bar");
        // Numbers keep their decimal comma in the file. The quotes make "7,5" one field, although
        // commas also separate the fields.
        QVERIFY(textOf(files, ProjectFile::Main)
                    .contains(R"("100","7,5","4","2,65","2,5","7,5","2,65","2,5","4")"));

        app.dialogs.file = projectPath(app, "labels.bar");
        app.run(CommandId::Open);
        QCOMPARE(app.panel.superior->text(), "7,5");
        QCOMPARE(app.panel.Izquierdo->text(), "4");
        QVERIFY(app.sheet == sheet);
        QVERIFY(app.isCanvasCentred() && app.panel.fits());
        // Saving what was just opened must give the same files again, so no value may drift
        // through reading and writing. Save is forced because Open switches it off.
        runAnyway(app, CommandId::Save);
        QCOMPARE(app.dialogs.takeMessages().last(), saved); // after the question about the workbook
        QCOMPARE(savedTexts(app.project.state().root, "labels.bar"), files);
    }

    // A Save without a project behaves like the creation of one: it asks for a file, completes
    // "Plan" to "Plan.bar" and writes the main file as well as those of the elements.
    void saveWithoutAFileNameAsksForOne()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        app.commands.action(CommandId::Save)->setEnabled(true);
        app.dialogs.file = app.documents.filePath("Plan");
        app.run(CommandId::Save);
        QCOMPARE(app.dialogs.takeMessages(), QStringList{saved});
        QCOMPARE(app.dialogs.lastRequest.title, "Create project");
        QCOMPARE(app.tabStrip.tabText(0), "Plan");
        QVERIFY(QFile::exists(projectPath(app, "Plan.bar")));
        QVERIFY(QFile::exists(projectPath(app, "004/Plan.bar")));
    }

    // The one file dialog keeps the title that Save As gave it.
    void newAndOpenShowTheTitleOfTheLastSaveAs()
    {
        RunningDesigner app;
        QCOMPARE(app.dialogs.lastRequest.title, QString());
        app.dialogs.file = app.documents.filePath("Plan.bar");
        runAnyway(app, CommandId::SaveAs);
        // Without a file the next dialogs count as cancelled, so New and Open leave only their
        // request behind.
        app.dialogs.file.reset();
        app.run(CommandId::New);
        QCOMPARE(app.dialogs.lastRequest.title, "Create project");
        // The dialog starts from the whole path picked last, file name included, and not just from
        // its folder.
        QCOMPARE(app.dialogs.lastRequest.folder, app.documents.filePath("Plan.bar"));
        app.run(CommandId::Open);
        QCOMPARE(app.dialogs.lastRequest.title, "Create project");
    }

    void asksBeforeEmptyingAnotherProject()
    {
        RunningDesigner app;
        drawDesign(app);
        app.dialogs.file = projectPath(app, "Plan.bar");
        runAnyway(app, CommandId::SaveAs);
        // The state of the files before the refusals, to be compared once both projects have been
        // offered for replacement.
        const ProjectTexts plan = savedTexts(app.project.state().root, "Plan.bar");
        app.dialogs.takeMessages();

        // The name comes without its suffix, and the question about the existing project appears
        // all the same.
        app.dialogs.file = projectPath(app, "labels");
        app.dialogs.answer = false;
        runAnyway(app, CommandId::SaveAs); // over the files that New made
        app.run(CommandId::New);           // over the open project's own files
        // The first line comes from Save As and the other two from New. The closing notice does
        // not stop New even when the answer is no; the question about replacing the files does.
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList({"The project labels already exists. Do you want to replace its files?",
                              "You are about to close the project, do you agree?Plan",
                              "The project labels already exists. Do you want to replace its files?"}));
        app.dialogs.file = projectPath(app, "Plan.bar");
        app.run(CommandId::New);
        QCOMPARE(app.dialogs.takeMessages().last(),
                 "The project Plan already exists. Do you want to replace its files?");
        // After the refusals the files, the four elements and the name on the tab must be those of
        // Plan.
        QCOMPARE(savedTexts(app.project.state().root, "Plan.bar"), plan);
        QCOMPARE(app.design.elements().size(), 4);
        QCOMPARE(app.tabStrip.tabText(0), "Plan");

        // The same command with a yes: the design is emptied, and the text file of the project no
        // longer holds a byte.
        app.dialogs.answer = true;
        app.run(CommandId::New);
        QVERIFY(app.design.elements().empty());
        QCOMPARE(bytesOf(projectPath(app, "005/Plan.bar")), QByteArray());
    }

    // The answer concerns the workbook only: after a no the project itself is saved, and a second
    // message says that the workbook was kept.
    void asksBeforeReplacingAWorkbook()
    {
        RunningDesigner app;
        app.window.BarCode1();
        const QString workbook = workbookPath(app.project.state().root, "labels");
        // These bytes are no real workbook; they only have to be found again unchanged.
        writeBytes(workbook, "records typed by hand");
        app.dialogs.answer = false;
        app.run(CommandId::Save);
        QCOMPARE(app.dialogs.takeMessages(),
                 QStringList({"The workbook " + QDir::toNativeSeparators(workbook) +
                                  " already exists.\n\nReplacing it writes a new workbook with the field "
                                  "names only: the records typed in the old workbook will be lost.\n\nDo "
                                  "you want to replace it?",
                              "The project was saved. The workbook labels.xlsx was kept as it was."}));
        QCOMPARE(bytesOf(workbook), "records typed by hand");
        // The field of the new barcode is in the project's file although the workbook was left
        // alone.
        QCOMPARE(bytesOf(projectPath(app, "004/labels.bar")), "Barcode(1)\r\n");
    }

    void aFailedSaveSaysWhichFile()
    {
        RunningDesigner app;
        app.window.shapema();
        // With its folder gone, the file in 002 cannot be written, so the save fails on a file
        // whose name is known.
        QVERIFY(QDir(projectPath(app, "002")).removeRecursively());
        app.run(CommandId::Save);
        const QStringList messages = app.dialogs.takeMessages();
        QCOMPARE(messages.size(), 1);
        // The message shows the path with the platform's separators, so it is turned back to
        // slashes before the comparison. Only the end of the path is checked, since the root
        // differs from run to run.
        QVERIFY2(messages[0].startsWith("The project was not saved. The file ") &&
                     QDir::fromNativeSeparators(messages[0]).contains("project/002/labels.bar"),
                 qPrintable(messages[0]));
        QCOMPARE(bytesOf(projectPath(app, "003/labels.bar")), QByteArray());
        QVERIFY(app.commands.action(CommandId::Save)->isEnabled()); // it can be tried again
        // A save that succeeds switches the printer on, so the printer staying off shows that the
        // failure did not count as a save.
        QVERIFY(!app.commands.action(CommandId::Printer)->isEnabled());
    }

    void aBadProjectLeavesTheDesign()
    {
        RunningDesigner app;
        drawDesign(app);
        app.run(CommandId::Save);
        // A record with only two fields takes the place of the saved file, and the refusal has to
        // name the line where it stands.
        writeBytes(projectPath(app, "000/labels.bar"), "\"1\",\"uno\"\r\n");
        // An image added after the save sets the open design apart from the saved one: 4 + 1 = 5
        // elements. Had Open replaced the design, the count below would differ.
        app.window.imama();
        const QImage before = app.canvas.grab().toImage();
        app.dialogs.takeMessages();
        app.dialogs.file = projectPath(app, "labels.bar");
        app.run(CommandId::Open);
        const QStringList messages = app.dialogs.takeMessages();
        QCOMPARE(messages.size(), 2); // the closing notice first
        QVERIFY2(messages[1].startsWith("The project cannot be opened: ") && messages[1].contains("line 1"),
                 qPrintable(messages[1]));
        QCOMPARE(app.design.elements().size(), 5);
        QCOMPARE(app.canvas.grab().toImage(), before);
    }

    void aPictureThatIsGoneIsNamedOnce()
    {
        RunningDesigner app;
        // The comma and the quotes in the name also test that a path survives the quoting of the
        // saved record.
        const QString picture = app.documents.filePath("logo, \"new\".png");
        QImage(8, 8, QImage::Format_RGB32).save(picture);
        // Two images share one picture, so a message built per image would name the file twice.
        // Their indices start at 1.
        for (int image = 0; image < 2; ++image) {
            app.window.imama();
            app.design.edit({ElementKind::Image, image + 1},
                            [&](Element &element) { std::get<ImageRecord>(element).picturePath = picture; });
        }
        app.run(CommandId::Save);
        // Removed after the save and before Open, so only the opening meets the missing file.
        QVERIFY(QFile::remove(picture));
        app.dialogs.takeMessages();
        app.dialogs.file = projectPath(app, "labels.bar");
        app.run(CommandId::Open);
        QCOMPARE(
            app.dialogs.takeMessages(),
            QStringList{"The project was opened, but these pictures cannot be found; their images are shown "
                        "without them:\n" +
                        picture});
        // The record keeps its path though the picture is gone.
        QCOMPARE(recordOf<ImageRecord>(app.design, 2).picturePath, picture);
    }

    void newAndOpenClearTheSelection()
    {
        RunningDesigner app;
        app.window.shapema();
        app.run(CommandId::Save);
        // New comes first and empties the design, so its pass draws and saves a shape again for
        // the pass of Open to select.
        for (CommandId id : {CommandId::New, CommandId::Open}) {
            app.clickCanvas({20, 20});
            QCOMPARE(app.grid.category().caption, "Shape Object");
            app.dialogs.file = projectPath(app, "labels.bar");
            // The project of this name already exists, and New asks before it replaces the files;
            // a no would leave the selection as it was.
            app.dialogs.answer = true;
            app.run(id);
            QCOMPARE(app.grid.category().rows.size(), 0);
            // For Open the condition holds whatever the flag says, so the flag is really checked
            // only after New; the grid and the handles are checked for both.
            QVERIFY(!app.design.state(ElementKind::Shape).isSelected || id == CommandId::Open);
            QVERIFY(app.handles.isHidden());
            if (id == CommandId::New) {
                app.window.shapema();
                app.run(CommandId::Save);
            }
        }
    }

    // While a command waits for another running program to let the writing lock go, the cursor
    // says so; once the other lets it go, the command goes on and the cursor comes back.
    void showsABusyCursorWhileItWaitsForTheLock_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::addColumn<QString>("fileName"); // that the dialog gives
        QTest::addColumn<QString>("said");     // the command's last message
        QTest::addColumn<QString>("tab");      // the project's name afterwards
        QTest::newRow("Save") << CommandId::Save << "labels.bar" << saved << "labels";
        QTest::newRow("Save As") << CommandId::SaveAs << "copy.bar" << saved << "copy";
        // An empty text stands for a command that ends without any message, as New and Open do
        // here.
        QTest::newRow("New") << CommandId::New << "fresh.bar"
                             << ""
                             << "fresh";
        QTest::newRow("Open") << CommandId::Open << "labels.bar"
                              << ""
                              << "labels";
    }
    void showsABusyCursorWhileItWaitsForTheLock()
    {
        QFETCH(CommandId, command);
        RunningDesigner app;
        app.window.shapema();
        app.run(CommandId::Save);
        app.dialogs.takeMessages();
        // Taken after the Save above, which needs the lock itself. With Wait::No the attempt
        // returns at once, and the next line makes sure that it succeeded.
        auto other = std::make_unique<WritingLock>(app.project.state().root, WritingLock::Wait::No);
        QVERIFY(other->isHeld());
        std::optional<Qt::CursorShape> shown;
        // Runs inside the command while that is waiting, so one thread can play both programs. The
        // signal also reports the end of the wait, which is ignored.
        connect(&app.project, &Project::waitingForWritingLock, this, [&](bool waiting) {
            if (!waiting)
                return;
            // The cursor is read before the lock is let go, while the wait still lasts. Without an
            // override cursor the arrow is recorded, and the comparison below fails.
            shown =
                QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            other.reset();
        });
        QFETCH(QString, fileName);
        app.dialogs.file = projectPath(app, fileName);
        app.dialogs.answer = true;
        runAnyway(app, command);
        // If the command never waited, shown is still empty and the comparison fails too.
        QCOMPARE(shown, Qt::WaitCursor);
        // No override cursor may remain, or the whole program would go on looking busy.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        const QStringList messages = app.dialogs.takeMessages();
        QTEST(messages.isEmpty() ? QString() : messages.last(), "said");
        QTEST(app.tabStrip.tabText(0), "tab");
    }

    // The main file cannot stand in a folder of the element files, which hold a file of its name
    // for each kind: New and Save As refuse it before any file is touched.
    void refusesAMainFileAmongTheElementFiles_data()
    {
        QTest::addColumn<CommandId>("command");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("refusal");
        const QString created = "The project was not created: ";
        for (const char *folder : {"000", "001", "002", "003", "004", "005"})
            QTest::addRow("New in %s", folder) << CommandId::New << folder << created;
        // The folder is reached here under another name, so comparing the text of the paths would
        // not be enough to refuse it.
        QTest::newRow("New through a link to 005") << CommandId::New << "link" << created;
        QTest::newRow("Save As in 005") << CommandId::SaveAs << "005"
                                        << "The project was not saved: ";
    }
    void refusesAMainFileAmongTheElementFiles()
    {
        QFETCH(CommandId, command);
        QFETCH(QString, folder);
        RunningDesigner app;
        app.window.shapema();
        app.run(CommandId::Save);
        app.dialogs.takeMessages();
        if (folder == "link") {
            // From here on folder is the path of the link, and the refusal must name that path, as
            // the user gave it, and not the folder behind it.
            folder = app.documents.filePath("texts");
            QVERIFY(QFile::link(projectPath(app, "005"), folder));
        } else {
            folder = projectPath(app, folder);
        }
        // Taken after the link is made, so that the link belongs to both sides of the comparison.
        const QStringList before = folderFingerprint(app.documents.path());
        app.dialogs.file = folder + "/x.bar";
        // Even a yes to each question must not let the command through. The single message
        // expected below shows that no question was asked at all.
        app.dialogs.answer = true;
        runAnyway(app, command);
        QFETCH(QString, refusal);
        const QStringList said = app.dialogs.takeMessages();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(refusal + "its main file cannot stand in " +
                                    QDir::toNativeSeparators(folder) +
                                    ", where the element files of the projects go."),
                 qPrintable(said[0]));
        QCOMPARE(folderFingerprint(app.documents.path()), before);
        QCOMPARE(app.tabStrip.tabText(0), "labels");
        QCOMPARE(app.design.elements().size(), 1);
    }

    // No file is given to the dialog, so Save As ends as cancelled; the field names, the one
    // record and the project's name must remain.
    void aCancelledSaveAsKeepsTheData()
    {
        RunningDesigner app;
        app.project.setFieldList({"Code"});
        app.project.records().setRows({{"", "Code"}, {"1", "A1"}});
        runAnyway(app, CommandId::SaveAs);
        // One row of field names and one record.
        QCOMPARE(app.project.records().rowCount(), 2);
        QCOMPARE(app.project.fieldList(), FieldList{"Code"});
        QCOMPARE(app.tabStrip.tabText(0), "labels");
    }

    // Through the program's own Open: the message, and the design, the grid and the files as they
    // were; a picture that cannot be read leaves its image empty.
    void refusesHostileProjects_data()
    {
        QTest::addColumn<QString>("name");
        // Each name must match that of an entry in hostileProjects() letter for letter, since the
        // test finds its input by it.
        for (const char *name :
             {"FIFO for a companion file", "main file of 200 MB", "main file of two records",
              "record of 10 million fields", "a million field names", "picture of 60000 × 60000 pixels"})
            QTest::newRow(name) << QString(name);
    }
    void refusesHostileProjects()
    {
        QFETCH(QString, name);
        RunningDesigner app;
        openHostileProject(app, *std::ranges::find(hostileProjects(), name, &HostileProject::name));
    }
};

QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"
