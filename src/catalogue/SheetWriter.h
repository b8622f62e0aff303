#pragma once

class Form2;
struct SheetGeometry;
struct SheetRef;
class stretch;

// Puts a sheet into the panel, the geometry and the canvas size. It leaves the design, the
// catalogue list and the panel's display labels alone.
void writeSheet(const SheetRef &ref, Form2 &panel, SheetGeometry &sheet, stretch &canvas);
