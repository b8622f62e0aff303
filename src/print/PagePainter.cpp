/*
 * Paints a page in tenths of a millimetre, the block outline first and the labels over it.
 */
#include "print/PagePainter.h"

#include "common/Units.h"

#include <QPainter>

namespace {

constexpr double tenthsPerTwip = 10 / twipsPerMillimetre;

// A tenth of a millimetre on paper, but never thinner than a pixel of the screen.
void paintBlock(QPainter &painter, const QRect &block)
{
    // The inverse of the scale is one device pixel in tenths: at a scale of 0.5 the pen is 2 wide.
    const double pixel = 1 / std::max(painter.transform().m11(), 1e-9);
    painter.setPen(QPen(Qt::black, std::max(1.0, pixel), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(block));
}

} // namespace

void PagePainter::paint(QPainter &painter, int page)
{
    const SheetPage &sheet = m_document.pages.at(page);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (sheet.block)
        paintBlock(painter, *sheet.block);
    for (const LabelPlacement &label : sheet.labels) {
        painter.save();
        painter.translate(label.corner);
        // Labels are drawn in twips; scaling after the move keeps the corner itself in tenths.
        painter.scale(tenthsPerTwip, tenthsPerTwip);
        m_labels.paint(painter, m_document.records, label.record);
        painter.restore();
    }
    painter.restore();
}
