/*
 * Draws a caption on a single line, turned to one of four reading directions. The caption is
 * measured in the painter's twips, both sizes are divided down to pixels, and placeText answers
 * with an angle and a whole-pixel start. The painter is then moved and turned so that the text
 * itself is drawn as if it were horizontal.
 */
#include "canvas/TextPainter.h"

#include "common/Units.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The distance from the edge at which reading starts to the start of the text.
double lead(int alignment, double room, double length)
{
    // With a room of 100 and a length of 40, End gives 60 and the default gives 30. A text longer
    // than its room gives a negative lead, so it starts before the edge.
    switch (alignment) {
    case TextRecord::Start:
        return 0;
    case TextRecord::End:
        return room - length;
    default:
        return (room - length) / 2;
    }
}

TextPlacement placement(int angle, double x, double y)
{
    return {angle, {roundHalfEven(x), roundHalfEven(y)}};
}

} // namespace

TextPlacement placeText(int direction, int alignment, QSizeF box, QSizeF extent)
{
    const double across = lead(alignment, box.width(), extent.width());
    // Turned text runs along the box's height, so its length is still extent.width() here. For Up
    // the lead counts from the bottom: in a box 200 high, a centred text 80 long has a lead of 60
    // and starts at y = 140.
    const double along = lead(alignment, box.height(), extent.width());
    switch (direction) {
    case TextRecord::Up:
        return placement(900, (box.width() - extent.height()) / 2 - 3, box.height() - along);
    case TextRecord::Down:
        return placement(2700, (box.width() + extent.height()) / 2 + 2, along);
    case TextRecord::UpsideDown:
        return placement(1800, box.width() - across, extent.height());
    case TextRecord::Horizontal:
        return placement(0, across, 0);
    default:
        return placement(0, 0, 0);
    }
}

QFont twipFont(const ElementFont &font)
{
    QFont result(font.name);
    result.setStyleHint(QFont::SansSerif);
    result.setHintingPreference(QFont::PreferNoHinting);
    // A pixel of this font is one twip, because the painter's unit is the twip. The lower bound
    // matters because Qt rejects a pixel size of zero or less.
    result.setPixelSize(std::clamp(roundHalfEven(font.size * twipsPerPoint), 1, 32767));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikethrough);
    return result;
}

void paintRecord(QPainter &painter, const TextRecord &text)
{
    painter.setFont(twipFont(text.font));
    const QFontMetricsF metrics(painter.font());
    const QSizeF extent(metrics.horizontalAdvance(text.caption), metrics.height());
    const TextPlacement place =
        placeText(text.direction, text.alignment, text.box().size() / twipsPerPixel, extent / twipsPerPixel);

    // The clip is the unturned box, so it has to be set before the painter is moved and rotated.
    painter.setClipRect(text.box(), Qt::IntersectClip);
    painter.translate(text.box().topLeft() + QPointF(place.start) * twipsPerPixel);
    // QPainter turns clockwise for positive degrees, so 900 tenths counter-clockwise becomes -90.
    painter.rotate(-place.angle / 10.0);
    painter.setPen(toQColor(text.foreColor));
    // drawText expects the baseline, which lies one ascent below the top of the character cell.
    painter.drawText(QPointF(0, metrics.ascent()), text.caption);
}
