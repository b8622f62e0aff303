#include "canvas/BarcodePainter.h"

#include "canvas/ShapePainter.h"
#include "canvas/TextPainter.h"
#include "common/Inset.h"
#include "common/Units.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// A matrix cell one narrow bar wide would be too small for most scanners.
constexpr int narrowBarsPerCell = 3;

// Gives the room left inside the border.
QRectF paintBorder(QPainter &painter, const BarcodeRecord &barcode)
{
    const int style = barcode.borderStyle;
    const bool doubled = style == BarcodeRecord::DoubleDash || style == BarcodeRecord::DoubleSolid;
    const bool single = style == BarcodeRecord::SingleDash || style == BarcodeRecord::SingleSolid;
    const bool dashed = style == BarcodeRecord::SingleDash || style == BarcodeRecord::DoubleDash;
    painter.setPen(
        strokePen({.borderStyle = dashed ? Stroke::Dash : Stroke::Solid, .borderColor = barcode.foreColor}));

    QRectF room = barcode.box();
    for (int lines = doubled ? 2 : single ? 1 : 0; lines > 0; --lines) {
        painter.drawRect(inset(room, twipsPerPixel / 2));
        room = inset(room, 2 * twipsPerPixel);
    }
    return room;
}

void paintPlaceholder(QPainter &painter, const QRectF &box, const QString &error)
{
    constexpr Color ink = 0x0000C0;
    painter.fillRect(box, QColor(255, 235, 235));
    painter.setPen(strokePen({.borderColor = ink}));
    painter.drawRect(inset(box, twipsPerPixel / 2));
    painter.setFont(twipFont({.size = 7}));
    painter.drawText(inset(box, 2 * twipsPerPixel), Qt::AlignCenter | Qt::TextWordWrap, error);
}

// Turns the painter and puts its origin at the top left corner of the room as the symbol sees it.
QSizeF turn(QPainter &painter, const QRectF &room, int orientation)
{
    const bool sideways = orientation == 90 || orientation == 270;
    const QSizeF size = sideways ? room.size().transposed() : room.size();
    painter.translate(room.center());
    if (sideways || orientation == 180)
        painter.rotate(orientation);
    painter.translate(-size.width() / 2, -size.height() / 2);
    return size;
}

double fitted(double pixels, double room)
{
    return pixels < 1 ? room : std::min(pixels * twipsPerPixel, room);
}

QSizeF symbolSize(const BarcodeSymbol &symbol, const BarcodeRecord &barcode, QSizeF room)
{
    const double widestModule = room.width() / symbol.size.width();
    if (symbol.layout == BarcodeSymbol::Layout::Linear) {
        return {fitted(barcode.barNarrowWidth, widestModule) * symbol.size.width(),
                fitted(barcode.barHeight, room.height())};
    }
    const double bars = symbol.layout == BarcodeSymbol::Layout::Matrix ? narrowBarsPerCell : 1;
    return symbol.size * fitted(barcode.barNarrowWidth * bars,
                                std::min(widestModule, room.height() / symbol.size.height()));
}

// Centres on a whole pixel, which keeps bars of whole pixels sharp on the screen.
double centred(double length, double room)
{
    return std::floor(std::max(room - length, 0.0) / 2 / twipsPerPixel) * twipsPerPixel;
}

void paintMarks(QPainter &painter, const BarcodeSymbol &symbol, const QTransform &toRoom, const QColor &color)
{
    if (symbol.bars.isEmpty())
        return painter.fillPath(toRoom.map(symbol.marks), color);
    QList<QRectF> bars;
    bars.reserve(symbol.bars.size());
    for (const QRectF &bar : symbol.bars)
        bars.append(toRoom.mapRect(bar));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRects(bars.constData(), int(bars.size()));
}

void paintSymbol(QPainter &painter, const BarcodeSymbol &symbol, const BarcodeRecord &barcode, QSizeF room)
{
    painter.setFont(twipFont(barcode.font));
    const QFontMetricsF metrics(painter.font());
    const double textWidth = metrics.horizontalAdvance(symbol.text);

    // The readable text shrinks rather than being cut or crowding out the bars.
    const double textScale =
        barcode.messageDisplay && textWidth > 0
            ? std::min({1.0, room.width() / textWidth, room.height() / 2 / metrics.height()})
            : 0;
    const double textHeight = metrics.height() * textScale;
    const QSizeF size = symbolSize(symbol, barcode, {room.width(), room.height() - textHeight});
    const QPointF corner(centred(size.width(), room.width()),
                         centred(size.height() + textHeight, room.height()));

    QTransform toRoom = QTransform::fromTranslate(corner.x(), corner.y());
    toRoom.scale(size.width() / symbol.size.width(), size.height() / symbol.size.height());
    paintMarks(painter, symbol, toRoom, toQColor(barcode.foreColor));

    if (textScale > 0) {
        painter.translate(room.width() / 2, corner.y() + size.height());
        painter.scale(textScale, textScale);
        painter.setPen(toQColor(barcode.foreColor));
        painter.drawText(QPointF(-textWidth / 2, metrics.ascent()), symbol.text);
    }
}

} // namespace

void paintRecord(QPainter &painter, const BarcodeRecord &barcode)
{
    paintRecord(painter, barcode, encodeBarcode(barcode.barcodeType, barcode.caption));
}

void paintRecord(QPainter &painter, const BarcodeRecord &barcode, const BarcodeSymbol &symbol)
{
    painter.setClipRect(barcode.box(), Qt::IntersectClip);
    if (!symbol.error.isEmpty()) {
        paintPlaceholder(painter, barcode.box(), symbol.error);
        return;
    }
    if (barcode.backStyle != 0)
        painter.fillRect(barcode.box(), toQColor(barcode.backColor));
    const QRectF room = paintBorder(painter, barcode);
    if (!room.isEmpty())
        paintSymbol(painter, symbol, barcode, turn(painter, room, barcode.orientation));
}
