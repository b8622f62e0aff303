#pragma once

// The layout of the A4 sheet in force. The derived fields change only when a writer asks for it:
// a new row count alone leaves the used height and the margins as they were.
struct SheetGeometry {
    // Tenths of a millimetre.
    static constexpr double sheetHeight = 2970;
    static constexpr double sheetWidth = 2100;
    double labelHeight = 0;
    double labelWidth = 0;
    double usedHeight = 0;
    double usedWidth = 0;
    double freeHeight = 0; // negative when the labels do not fit
    double freeWidth = 0;

    int rows = 0;
    int columns = 0;
    int labelsPerSheet = 10; // of the catalogue sheet last applied, whatever rows and columns say

    // Millimetres.
    double topMargin = 0;
    double leftMargin = 0;
    double horizontalGap = 0;
    double verticalGap = 0;

    // Set the label's length and derive the used and the free length on that side.
    void setLabelHeight(double millimetres);
    void setLabelWidth(double millimetres);
    // Both used and free lengths again, from the counts and the label's size.
    void deriveLengths();

    bool operator==(const SheetGeometry &) const = default;
};

// The margin (mm) that centres `count` labels with gaps (mm) between them in a free length (0,1 mm).
double centredMargin(double freeLength, double count = 1, double gap = 0);

// The rules behind the fit indicator; lengths in millimetres.
bool marginsFit(double topMargin, double leftMargin);
bool rowsFit(double labelHeight, double rows);
bool columnsFit(double labelWidth, double columns);
