#pragma once

#include <functional>

class DockingPanes;
class Form9;
class Project;
class SelectionFrame;
class SheetPanel;
class stretch;

// What the Printer command acts on besides the project.
struct PrintPanels {
    const SheetPanel &sheet;
    stretch &canvas;
    SelectionFrame &handles;
    DockingPanes &panes;
    Form9 &splash;
    std::function<void()> tema1; // the designer's colours again
};

// The Printer command: the checks, then the splash and the print start.
void runPrintCommand(Project &project, const PrintPanels &panels);
