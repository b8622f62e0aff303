#pragma once

#include "support/HostileProjects.h"
#include "support/HostileWorkbooks.h"

struct RunningDesigner;

// Hostile inputs through the program's own Open and "Excel Loading", each coming over a design on
// the canvas, records in the grid and an entry in the worksheet chooser. What is refused is said
// with its message and leaves them, and every file of the working root, as they were; what opens
// or loads shows what it holds.

// Open, with the spoiled project's main file picked.
void openHostileProject(RunningDesigner &app, const HostileProject &hostile);

// "Excel Loading" of the workbook as the project's own, and a pick of Sheet1 once its header shows.
void loadHostileWorkbook(RunningDesigner &app, const hostile::Case &wanted);
