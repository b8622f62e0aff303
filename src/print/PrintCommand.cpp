#include "print/PrintCommand.h"

#include "app/Form1.h"
#include "canvas/stretch.h"
#include "data/Form4.h"
#include "platform/Dialogs.h"
#include "project/Project.h"
#include "platform/SelectionFrame.h"
#include "print/Form9.h"
#include "print/PrintChecks.h"
#include "sheet/Form2.h"

namespace {

// The splash is closed whenever no preview opens, for nothing else would close it.
void printstart(Form1 &window)
{
    stretch &canvas = *window.picture2;
    canvas.setBackColor(whiteColor);
    canvas.setPicture({});
    window.sizer1->release();

    if (window.form4->dataGrid->rowCount() <= window.m_project.sheet().rows * window.m_project.sheet().columns) {
        window.form9->close();
        window.DockingPaneManager.showPane(PaneId::Dimensions);
        return;
    }

    // TODO: open the print preview, which then closes the splash.
    window.form9->close();
    Dialogs::instance().information("This version cannot show the print preview yet. Nothing was printed");

    window.tema1();
    canvas.setGrid(true);
}

} // namespace

void runPrintCommand(Form1 &window)
{
    const Form2 &panel = *window.form2;
    const std::optional<QString> refusal = printRefusal(
        {panel.isCovered(),
         window.form4->dataGrid->rowCount(),
         window.m_project.sheet().labelsPerSheet,
         {panel.Alto->text(), panel.Ancho->text(), panel.superior->text(), panel.Izquierdo->text()}});
    if (refusal) {
        Dialogs::instance().information(*refusal);
        return;
    }
    window.form9->show();
    printstart(window);
}
