/*
 * Paints an element by passing its record to the paintRecord overload for its kind; the one for
 * images stands here. The views size themselves by paintedBounds(), so what it leaves out would be
 * cut off on the canvas.
 */
#include "canvas/ElementPainter.h"

#include "canvas/BarcodePainter.h"
#include "canvas/ShapePainter.h"
#include "canvas/TextPainter.h"
#include "common/Inset.h"
#include "common/Units.h"

#include <QPainter>

namespace {

void paintRecord(QPainter &painter, const ImageRecord &image)
{
    const QRectF box = image.box();
    // An unstretched picture may be larger than its box and is cut off at the edge.
    painter.setClipRect(box, Qt::IntersectClip);
    if (!image.picture.isNull()) {
        const QSizeF size = image.stretch ? box.size() : image.pictureSize();
        painter.drawImage(QRectF(box.topLeft(), size), image.picture);
    }
    if (image.borderStyle == 1) {
        painter.setPen(strokePen({}));
        // A pen is centred on its path, so the path runs half a pixel inside the box; on the edge
        // itself the clip would take the line's outer half.
        painter.drawRect(inset(box, twipsPerPixel / 2));
    }
}

} // namespace

void paintElement(QPainter &painter, const Element &element, const SymbolSource &symbols)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    // Handled apart because its overload also needs the encoded symbol.
    if (const auto *barcode = std::get_if<BarcodeRecord>(&element))
        paintRecord(painter, *barcode, symbols(barcode->barcodeType, barcode->caption));
    else
        std::visit([&](const auto &record) { paintRecord(painter, record); }, element);
    painter.restore();
}

QRectF paintedBounds(const Element &element)
{
    const double overhang = std::visit(
        [](const auto &record) {
            if constexpr (requires { record.borderWidth; })
                return strokePen(record).widthF();
            else
                return 0.0;
        },
        element);
    return inset(boundsOf(element), -overhang);
}
