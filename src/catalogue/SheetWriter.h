#pragma once

class Project;
class SheetPanel;
struct SheetRef;

// Puts a sheet into the panel, the project's geometry and the canvas size. It leaves the design,
// the catalogue list and the panel's display labels alone.
void writeSheet(const SheetRef &ref, SheetPanel &panel, Project &project);
