#include "print/PrintCommand.h"

#include "canvas/SelectionFrame.h"
#include "canvas/stretch.h"
#include "platform/Dialogs.h"
#include "platform/DockingPanes.h"
#include "print/Form9.h"
#include "print/PrintChecks.h"
#include "project/Project.h"
#include "sheet/SheetPanel.h"

namespace {

// The splash is closed whenever no preview opens, for nothing else would close it.
void printstart(Project &project, const PrintPanels &panels)
{
    panels.canvas.setBackColor(whiteColor);
    panels.canvas.setPicture({});
    panels.handles.release();

    const SheetGeometry &sheet = project.sheet();
    if (project.records().rowCount() <= sheet.rows * sheet.columns) {
        panels.splash.close();
        panels.panes.showPane(PaneId::Dimensions);
        return;
    }

    // TODO: open the print preview, which then closes the splash.
    panels.splash.close();
    Dialogs::instance().information("This version cannot show the print preview yet. Nothing was printed");

    panels.tema1();
    project.setGrid(true);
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
                       project.panelText(TopMargin), project.panelText(LeftMargin)}});
    if (refusal) {
        Dialogs::instance().information(*refusal);
        return;
    }
    panels.splash.show();
    printstart(project, panels);
}
