/*
 * Feeds damaged projects and workbooks to a running designer and checks that it either takes them
 * in or refuses them with a message, and that no file in the project folder changes. Both entry
 * points set the same scene, put the input in place, record files and design, act, and compare. A
 * workbook is followed through two steps, Excel Loading and the pick of a worksheet; its reach
 * tells how far it gets.
 */
#include "support/HostileInputs.h"

#include "data/ProjectWorkbook.h"
#include "support/RunningDesigner.h"
#include "support/Workbooks.h"

#include <QComboBox>
#include <QDir>
#include <QTableView>
#include <QToolButton>

namespace {

// The scene's two rows as gridText writes them: a bar between cells, a line per row.
const QString recordsBefore = "|Old\n1|record";
const QStringList chooserBefore{"kept"};

// What a hostile input comes over.
void setScene(RunningDesigner &app)
{
    drawDesign(app);
    app.project.records().setRows({{"", "Old"}, {"1", "record"}});
    app.data.cmbequipo->addItem(chooserBefore.first());
}

QString gridOf(const RunningDesigner &app)
{
    return gridText(app.project.records().table());
}

// The fixture's field list heads the grid; a picture that is not loaded leaves its image empty.
void verifyOpened(RunningDesigner &app, const HostileProject &hostile, const QStringList &messages)
{
    QCOMPARE(messages.size(), hostile.message.isEmpty() ? 0 : 1);
    const QString notice = QDir::fromNativeSeparators(messages.value(0));
    QVERIFY2(notice.contains(hostile.message), qPrintable(notice));
    verifyPictures(app.design, hostile, notice);
    QCOMPARE(app.tabStrip.tabText(0), "Etiqueta");
    QCOMPARE(int(app.design.elements().size()), hostile.elements);
    // Just the header row: opening brings the fields but no records.
    QCOMPARE(gridOf(app), "|Código|Text(3)|Descripción");
    QVERIFY(!app.canvas.grab().toImage().isNull());
}

// The refusal names the workbook, and a refused worksheet too.
void verifyRefusal(const QStringList &messages, const hostile::Case &wanted, const QString &path)
{
    const QString lead =
        wanted.reach == hostile::Reach::Unlisted ? QString() : "The worksheet Sheet1 cannot be loaded. ";
    // A failed check returns from this function alone, so it guards the index below while the
    // callers run on.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(lead + "The workbook " + QDir::toNativeSeparators(path) + ' ') &&
                 messages[0].contains(wanted.refusal),
             qPrintable(messages[0]));
}

// Only a refusal of the workbook itself leaves the chooser as it was.
void verifyExcelLoading(RunningDesigner &app, const hostile::Case &wanted, const QString &path)
{
    app.click(app.data.PushButton1);
    const QStringList messages = app.dialogs.takeMessages();
    const bool listed = wanted.reach != hostile::Reach::Unlisted;
    QCOMPARE(app.worksheetsListed(), listed ? QStringList{"Sheet1"} : chooserBefore);
    // The order of Reach matters: up to Listed, loading itself refuses and the old records must
    // survive; beyond it, a single header row replaces them.
    if (wanted.reach <= hostile::Reach::Listed) {
        verifyRefusal(messages, wanted, path);
        QCOMPARE(gridOf(app), recordsBefore);
        return;
    }
    QCOMPARE(messages, QStringList());
    QVERIFY(gridOf(app).startsWith('|'));
    QCOMPARE(app.project.records().rowCount(), 1);
}

// A refused pick leaves the header row that Excel Loading showed.
void verifyPick(RunningDesigner &app, const hostile::Case &wanted, const QString &path)
{
    // Taken before the pick, since a refused pick has to leave this very header.
    const QString header = gridOf(app);
    app.pickWorksheet(0);
    const QStringList messages = app.dialogs.takeMessages();
    QCOMPARE(app.worksheetsListed(), QStringList{"Sheet1"});
    if (wanted.reach == hostile::Reach::HeaderShown) {
        verifyRefusal(messages, wanted, path);
        QCOMPARE(gridOf(app), header);
        return;
    }
    const QString report = loadReport({wanted.cuts, wanted.leftOut});
    QCOMPARE(messages, report.isEmpty() ? QStringList() : QStringList{report});
    // One row is the header and one column stands before the fields, hence the ones taken off.
    QCOMPARE(app.project.records().rowCount() - 1, wanted.records);
    QCOMPARE(app.project.records().columnCount() - 1, wanted.fields);
    QCOMPARE(app.data.Grid1->model()->rowCount() - 1, wanted.records);
}

} // namespace

void openHostileProject(RunningDesigner &app, const HostileProject &hostile)
{
    setScene(app);
    const QString root = app.project.state().root;
    copyFixtureProject(root);
    hostile.spoil(root);
    // The fingerprint comes after the spoiling, so that a later difference points to the Open
    // command.
    const QStringList files = folderFingerprint(root);
    const std::vector<Element> design = app.design.elements();
    const QImage canvas = app.canvas.grab().toImage();

    app.dialogs.file = hostileMainPath(root);
    app.run(CommandId::Open);
    QStringList messages = app.dialogs.takeMessages();
    // The question about closing the current project comes first; it is removed so that the rest
    // concerns the opening.
    QCOMPARE(messages.value(0), "You are about to close the project, do you agree?labels");
    messages.removeFirst();
    QCOMPARE(folderFingerprint(root), files);
    QCOMPARE(app.worksheetsListed(), chooserBefore);
    if (hostile.opens)
        return verifyOpened(app, hostile, messages);
    QCOMPARE(messages.size(), 1);
    const QString shown = QDir::fromNativeSeparators(messages[0]);
    QVERIFY2(shown.startsWith("The project cannot be opened: ") && shown.contains(hostile.message),
             qPrintable(shown));
    // A refusal must leave the old project on screen, although the closing question has already
    // been asked.
    QVERIFY(app.design.elements() == design);
    QCOMPARE(app.canvas.grab().toImage(), canvas);
    QCOMPARE(gridOf(app), recordsBefore);
    QCOMPARE(app.tabStrip.tabText(0), "labels");
}

void loadHostileWorkbook(RunningDesigner &app, const hostile::Case &wanted)
{
    setScene(app);
    const QString path = workbookPath(app.project.state());
    const QByteArray bytes = hostile::put(wanted, path);
    const QString root = app.project.state().root;
    const QStringList files = folderFingerprint(root);
    const std::vector<Element> design = app.design.elements();

    verifyExcelLoading(app, wanted, path);
    // The pick needs the worksheet in the chooser, so it is skipped for workbooks refused while
    // loading, and after a failed check, which has ended only the function above.
    if (!QTest::currentTestFailed() && wanted.reach >= hostile::Reach::HeaderShown)
        verifyPick(app, wanted, path);
    QCOMPARE(folderFingerprint(root), files);
    if (!wanted.place)
        QCOMPARE(readAll(path), bytes);
    QVERIFY(app.design.elements() == design);
}
