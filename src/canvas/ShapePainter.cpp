#include "canvas/ShapePainter.h"

#include "common/Inset.h"
#include "common/Units.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double hatchSpacing = 8 * twipsPerPixel;

Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case Stroke::NoStroke:
        return Qt::NoPen;
    case Stroke::Dash:
        return Qt::DashLine;
    case Stroke::Dot:
        return Qt::DotLine;
    case Stroke::DashDot:
        return Qt::DashDotLine;
    case Stroke::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The middle of the border: half a pixel inside the box, so that a thin border covers the box's
// outermost pixels, or far enough inside for the whole of an "inside solid" one.
QPainterPath outline(const ShapeRecord &shape)
{
    QRectF box = shape.box();
    const double side = std::min(box.width(), box.height());
    if (shape.shape == ShapeRecord::Square || shape.shape == ShapeRecord::Circle ||
        shape.shape == ShapeRecord::RoundedSquare)
        box = QRectF(box.center() - QPointF(side, side) / 2, QSizeF(side, side));

    const double border =
        shape.borderStyle == Stroke::InsideSolid ? strokePen(shape).widthF() : twipsPerPixel;
    box = inset(box, std::min(border, side) / 2);

    QPainterPath path;
    switch (shape.shape) {
    case ShapeRecord::Oval:
    case ShapeRecord::Circle:
        path.addEllipse(box);
        break;
    case ShapeRecord::RoundedRectangle:
    case ShapeRecord::RoundedSquare:
        path.addRoundedRect(box, side / 8, side / 8);
        break;
    default:
        path.addRect(box);
    }
    return path;
}

// Lines of our own, because a pattern brush follows the device's pixels and vanishes on a printer.
// They are anchored to the label, so the hatching of neighbouring shapes lines up.
QList<QLineF> hatchLines(int fillStyle, const QRectF &area)
{
    QList<QLineF> lines;
    const auto every = [&](double from, double to, const auto &lineAt) {
        for (double step = std::floor(from / hatchSpacing); step * hatchSpacing <= to; ++step)
            lines.append(lineAt(step * hatchSpacing + twipsPerPixel / 2));
    };
    const double left = area.left(), right = area.right(), top = area.top(), bottom = area.bottom();

    if (fillStyle == ShapeRecord::Horizontal || fillStyle == ShapeRecord::Cross)
        every(top, bottom, [&](double y) { return QLineF(left, y, right, y); });
    if (fillStyle == ShapeRecord::Vertical || fillStyle == ShapeRecord::Cross)
        every(left, right, [&](double x) { return QLineF(x, top, x, bottom); });
    if (fillStyle == ShapeRecord::Upward || fillStyle == ShapeRecord::DiagonalCross)
        every(left + top, right + bottom, [&](double x) { return QLineF(x - top, top, x - bottom, bottom); });
    if (fillStyle == ShapeRecord::Downward || fillStyle == ShapeRecord::DiagonalCross)
        every(left - bottom, right - top, [&](double x) { return QLineF(x + top, top, x + bottom, bottom); });
    return lines;
}

void paintHatching(QPainter &painter, const ShapeRecord &shape, const QPainterPath &path)
{
    // Only what the device can show is hatched: a shape can be far larger than its label.
    const QRectF visible = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setPen(strokePen({.borderColor = shape.fillColor}));
    painter.drawLines(hatchLines(shape.fillStyle, path.boundingRect() & visible));
    painter.restore();
}

} // namespace

QPen strokePen(const Stroke &stroke)
{
    return {toQColor(stroke.borderColor), std::max(stroke.borderWidth, 1) * twipsPerPixel,
            penStyle(stroke.borderStyle), Qt::FlatCap, Qt::MiterJoin};
}

void paintRecord(QPainter &painter, const ShapeRecord &shape)
{
    const QPainterPath path = outline(shape);
    if (shape.backStyle == 1)
        painter.fillPath(path, toQColor(shape.backColor));
    if (shape.fillStyle == ShapeRecord::SolidFill)
        painter.fillPath(path, toQColor(shape.fillColor));
    else if (shape.fillStyle != ShapeRecord::NoFill)
        paintHatching(painter, shape, path);
    painter.setPen(strokePen(shape));
    painter.drawPath(path);
}

void paintRecord(QPainter &painter, const LineRecord &line)
{
    // Through the middle of the end points' pixels, like the border of a shape at the same place.
    painter.setPen(strokePen(line));
    painter.drawLine(line.line().translated(twipsPerPixel / 2, twipsPerPixel / 2));
}
