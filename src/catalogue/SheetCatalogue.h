#pragma once

#include "sheet/SheetGeometry.h"

#include <QString>

#include <optional>
#include <span>

// One pre-cut A4 sheet. Lengths are millimetres.
struct SheetRef {
    // The half of a margin's pair in the sheet panel through which the margin is written.
    enum class Control { Field, Spinner };

    // What is set to the sheet's fixed margin once more after the gaps have centred the labels.
    enum AfterGaps { PanelLeftMargin = 1, GeometryTopMargin = 2, GeometryLeftMargin = 4 };

    // The few values that only one sheet has.
    struct Irregular {
        std::optional<double> panelWidth = {};       // shown in place of labelWidth
        std::optional<double> panelVerticalGap = {}; // shown in place of verticalGap
        bool roundsCorners = false;
    };

    QString reference;
    std::optional<int> listPosition; // none for the default sheet
    QString dimensionsText;
    int rows;
    int columns;
    double labelHeight;
    double labelWidth;
    int labelsPerSheet;
    std::optional<double> topMargin; // none: centred
    Control topMarginControl;
    std::optional<double> leftMargin; // none: centred
    Control leftMarginControl;
    double horizontalGap = 0;
    double verticalGap = 0;
    int afterGaps = 0;
    Irregular irregular = {};
};

// The geometry in force once the sheet is applied: the gaps centre the labels, unless the sheet
// insists on its fixed margin.
SheetGeometry appliedGeometry(const SheetRef &ref);

// The built-in sheets.
namespace SheetCatalogue {

// 01278, the sheet on which every design is made.
const SheetRef &defaultSheet();

// The 35 other sheets in list order.
std::span<const SheetRef> listed();

// By exact comparison of the whole reference.
const SheetRef *find(const QString &reference);

} // namespace SheetCatalogue
