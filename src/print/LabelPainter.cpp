/*
 * Draws one label per call from a design and a row of records. The constructor settles once what
 * is the same for every record, namely each element's column and whether a clip is needed. The
 * snapshot is held by reference and must outlive the painter.
 */
#include "print/LabelPainter.h"

#include "canvas/ElementPainter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Kinds of element without a caption pass through unchanged.
void setCaption(Element &element, const QString &caption)
{
    std::visit(
        [&](auto &record) {
            if constexpr (requires { record.caption; })
                record.caption = caption;
        },
        element);
}

} // namespace

LabelPainter::LabelPainter(const LabelSnapshot &label) : m_label(label), m_columns(label.elements.size(), -1)
{
    // binding.element is used as an index unchecked, so it must lie within the elements; of two
    // bindings for one element the last counts.
    for (const ColumnBinding &binding : label.bindings)
        m_columns[binding.element] = binding.column;
    const QRectF whole(QPointF(), label.size);
    m_overhangs = std::ranges::any_of(
        label.elements, [&](const Element &element) { return !whole.contains(paintedBounds(element)); });
}

void LabelPainter::paint(QPainter &painter, const RecordTable &records, int record)
{
    const SymbolSource symbols = [this](int type, const QString &data) {
        return m_symbols.symbol(type, data);
    };
    // Keeps this label's clip from reaching the next one.
    painter.save();
    // A clip costs a printer time on every label; most designs need none.
    if (m_overhangs)
        painter.setClipRect(QRectF(QPointF(), m_label.size), Qt::IntersectClip);
    for (size_t position = 0; position < m_label.elements.size(); ++position) {
        if (m_columns[position] < 0) {
            paintElement(painter, m_label.elements[position], symbols);
            continue;
        }
        // A copy takes the caption, so the design stays untouched for the next record.
        Element filled = m_label.elements[position];
        setCaption(filled, records.text(record, m_columns[position]));
        paintElement(painter, filled, symbols);
    }
    painter.restore();
}
