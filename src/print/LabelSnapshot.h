#pragma once

#include "canvas/Element.h"
#include "data/RecordTable.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

#include <vector>

class Design;
class DataGrid;

// A text or a barcode that takes its caption from a column of the records.
struct ColumnBinding {
    size_t element; // position in LabelSnapshot::elements
    int column;     // of the records; column 0 holds the record numbers

    bool operator==(const ColumnBinding &) const = default;
};

// The label as printing sees it: a copy of the design, so that neither a later edit nor the print
// itself can reach the design.
struct LabelSnapshot {
    QSizeF size;                   // twips
    std::vector<Element> elements; // from the bottom up
    QList<ColumnBinding> bindings;
};

// Binds by position alone: the barcodes in the order of their kind's list take the columns from 1 on,
// the texts in the order of theirs the columns after them. Field names play no part.
LabelSnapshot snapshotLabel(const Design &design, QSizeF size);

// The records as printing sees them: the header row first, then one row per label, each with its
// record number in column 0.
RecordTable snapshotRecords(const DataGrid &records);
