#pragma once

#include "print/LabelSnapshot.h"
#include "print/SymbolCache.h"

class QPainter;

// Draws the label of a snapshot filled with one record: its texts and barcodes take their captions
// from their columns, a column the record lacks giving an empty caption; the other elements are drawn
// as designed. The painter counts in twips from the label's top left corner; nothing beyond the label
// is drawn.
class LabelPainter
{
public:
    explicit LabelPainter(const LabelSnapshot &label);

    // Row `record` of the records.
    void paint(QPainter &painter, const RecordTable &records, int record);

    const SymbolCache &symbols() const { return m_symbols; }

private:
    const LabelSnapshot &m_label;
    std::vector<int> m_columns; // per element, -1 where it is not bound
    bool m_overhangs = false;   // an element reaches beyond the label, which must cut it
    SymbolCache m_symbols;
};
