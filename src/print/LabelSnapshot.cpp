/*
 * Ties barcodes and texts to record columns by counting places in each kind's list, in a copy of
 * the elements.
 */
#include "print/LabelSnapshot.h"

#include "canvas/Design.h"
#include "data/DataGrid.h"

#include <algorithm>

namespace {

void bindKind(LabelSnapshot &label, const Design &design, ElementKind kind, int firstColumn)
{
    const QList<int> &indices = design.state(kind).indices;
    for (qsizetype position = 0; position < indices.size(); ++position) {
        const auto found = std::ranges::find(label.elements, ElementId{kind, indices[position]}, idOf);
        // An index without an element is skipped, yet its column stays used: with 2 barcodes the
        // first text takes column 3 even if one barcode was not found.
        if (found != label.elements.end())
            label.bindings.append({size_t(found - label.elements.begin()), firstColumn + int(position)});
    }
}

} // namespace

LabelSnapshot snapshotLabel(const Design &design, QSizeF size)
{
    LabelSnapshot label{size, design.elements(), {}};
    const int barcodes = int(design.state(ElementKind::Barcode).indices.size());
    bindKind(label, design, ElementKind::Barcode, 1);
    bindKind(label, design, ElementKind::Text, barcodes + 1);
    return label;
}

RecordTable snapshotRecords(const DataGrid &records)
{
    return records.table();
}
