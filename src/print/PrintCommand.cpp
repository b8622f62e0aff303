/*
 * Carries the Printer command from its checks to an open preview. A refusal ends it before the
 * splash shows; after that printstart clears the canvas, has openPreview compose the pages from
 * snapshots and restores the canvas. Every way out either leaves a preview open, whose closing
 * takes the splash with it, or closes the splash directly.
 */
#include "print/PrintCommand.h"

#include "canvas/SelectionFrame.h"
#include "canvas/stretch.h"
#include "platform/Dialogs.h"
#include "platform/DockingPanes.h"
#include "print/Form7.h"
#include "print/Form9.h"
#include "print/PrintChecks.h"
#include "print/SheetDocument.h"
#include "project/Project.h"
#include "sheet/SheetPanel.h"

namespace {

// Whatever theme and grid were in force, the canvas comes back in theme 1 with its grid.
void restoreCanvas(Project &project, const PrintPanels &panels)
{
    project.setGrid(true);
    project.setGrid(false);
    panels.tema1();
    project.setGrid(true);
}

// A minimised window comes back as it was before, maximised or not.
void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

// The preview keeps the splash until it closes. Gives why there is none.
std::optional<QString> openPreview(Project &project, const PrintPanels &panels, int pages)
{
    if (panels.preview) {
        // An open preview keeps the pages it was built with; changes made to the project since
        // then do not reach it.
        bringToFront(*panels.preview);
        return std::nullopt;
    }
    auto *preview = new Form7(&panels.owner);
    const std::optional<QString> fault =
        preview->buildpages(snapshotLabel(project.design(), project.canvas().size),
                            snapshotRecords(project.records()), project.sheet(), pages);
    if (fault) {
        // Deleted here because it was never shown, and panels.preview is set only once the pages
        // are built, so it cannot point to a failed preview.
        delete preview;
        return fault;
    }
    QObject::connect(preview, &Form7::unloaded, &panels.splash, &QWidget::close);
    panels.preview = preview;
    preview->show();
    preview->raise();
    return std::nullopt;
}

// The splash is closed whenever no preview opens, for nothing else would close it.
void printstart(Project &project, const PrintPanels &panels)
{
    panels.canvas.setBackColor(whiteColor);
    panels.canvas.setPicture({});
    panels.handles.release();

    const SheetGeometry &sheet = project.sheet();
    const qint64 rowCount = project.records().rowCount();
    // Widened before the multiplication, so that large row and column counts do not overflow an
    // int.
    const qint64 labels = qint64(sheet.rows) * sheet.columns;
    // The row count includes the header: with 10 labels, 10 rows are only 9 records and end here,
    // while 11 rows go on. A sheet without labels passes this test, and pageCount answers 1 for
    // it.
    if (labels > 0 && rowCount <= labels) {
        panels.splash.close();
        panels.panes.showPane(PaneId::Dimensions);
        return;
    }
    if (const std::optional<QString> fault = openPreview(project, panels, pageCount(rowCount - 1, labels))) {
        panels.splash.close();
        restoreCanvas(project, panels);
        Dialogs::instance().message(Dialogs::Icon::Error, Dialogs::programTitle,
                                    "The sheets could not be composed. " + *fault);
        return;
    }
    restoreCanvas(project, panels);
}

} // namespace

void runPrintCommand(Project &project, const PrintPanels &panels)
{
    using enum PanelField;
    const std::optional<QString> refusal =
        printRefusal({panels.sheet.isCovered(),
                      project.records().rowCount(),
                      project.sheet().labelsPerSheet,
                      {project.panelText(LabelHeight), project.panelText(LabelWidth),
                       project.panelText(TopMargin), project.panelText(LeftMargin)},
                      project.sheet()});
    if (refusal) {
        Dialogs::instance().information(*refusal);
        return;
    }
    panels.splash.show();
    printstart(project, panels);
}
