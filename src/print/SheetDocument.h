#pragma once

#include "print/LabelSnapshot.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

struct SheetGeometry;

// Lengths are whole tenths of a millimetre on the A4 portrait paper, from its top left corner.

struct LabelPlacement {
    QPoint corner; // the label's top left corner
    int record;    // the row of the records it shows, from 1

    bool operator==(const LabelPlacement &) const = default;
};

struct SheetPage {
    std::optional<QRect> block; // around all labels, only on a sheet without gaps
    QList<LabelPlacement> labels;
};

// The printed sheets: what every label shows and where it stands. It holds its own copy of the label
// and the records, so that it prints the same whatever happens to the project meanwhile.
struct SheetDocument {
    static constexpr QSize paperSize{2100, 2970};
    static constexpr const char *title = "Quorvadine";

    LabelSnapshot label;
    RecordTable records;
    std::vector<SheetPage> pages;
};

// The sheets, or why there are none.
struct Composition {
    std::optional<SheetDocument> document;
    QString fault;
};

// The sheets needed for the records: the last one is filled up with repeats of the last record.
int pageCount(qint64 records, qint64 labelsPerSheet);

// The labels' corners in the order they are filled: down the first column, then down the next.
QList<QPoint> labelCorners(const SheetGeometry &sheet);

// Whether every label lies wholly on the paper where the sheets place it.
bool labelsOnPaper(const SheetGeometry &sheet);

// The rectangle around the block of labels; none where a gap parts them.
std::optional<QRect> blockRectangle(const SheetGeometry &sheet);

// Fills `pages` sheets with the records in turn, from the first; every label after the last record
// repeats it.
Composition composeSheets(LabelSnapshot label, RecordTable records, const SheetGeometry &sheet, int pages);
