#include "print/Form7.h"
#include "support/Paper.h"
#include "support/PrintFixtures.h"
#include "support/RunningDesigner.h"

#include <QApplication>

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
    app.project.records().setTable(numberedRecords(12));
    app.dialogs.takeMessages();
}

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
    QStringList colours{colorText(app.canvas.BackColor()), colorText(app.handles.handleColor())};
    for (const QWidget *panel :
         std::initializer_list<const QWidget *>{&app.panel, &app.palette, &app.data, &app.catalogue}) {
        QList<const QWidget *> parts{panel};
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

} // namespace

class PrintStartTest : public QObject
{
    Q_OBJECT

private slots:
    void printsWithoutTouchingTheProject()
    {
        RunningDesigner app;
        prepare(app);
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
        QVERIFY(app.design.elements() == elements);
    }

    void theCanvasComesBackInTheme1WithItsGrid()
    {
        RunningDesigner app;
        prepare(app);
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
        QVERIFY(!app.splash.isVisible());
        QTRY_VERIFY(app.window.findChildren<Form7 *>().isEmpty());
    }

    void printerAgainRaisesTheOpenPreview()
    {
        RunningDesigner app;
        prepare(app);
        app.run(CommandId::Printer);
        Form7 *preview = previewOf(app);
        app.project.records().setTable(numberedRecords(40));
        app.run(CommandId::Printer);
        QCOMPARE(previewOf(app), preview);
        QCOMPARE(preview->document()->pages.size(), size_t(2));
        QVERIFY(app.splash.isVisible());

        preview->close();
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
        QTRY_COMPARE(QApplication::activeWindow(), preview);
    }

    void aFailingCompositionLeavesNoSplash()
    {
        RunningDesigner app;
        prepare(app);
        app.project.setGrid(false);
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
