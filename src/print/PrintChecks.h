#pragma once

#include "sheet/SheetGeometry.h"

#include <QStringList>

#include <optional>

struct PrintRequest {
    bool sheetPanelCovered; // no sheet was picked yet
    int rowCount;           // of the data grid: the records and the header row
    int labelsPerSheet;
    QStringList lengthTexts; // label height and width, top and left margin, as the sheet panel shows them
    SheetGeometry sheet;     // in force, which places the labels
};

// The message of the first check that fails; nothing when printing may start.
std::optional<QString> printRefusal(const PrintRequest &request);
