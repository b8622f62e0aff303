/*
 * Multiplies the positions and sizes of a design's elements by a horizontal and a vertical factor,
 * and undoes that again. One shared walk serves both directions, which differ only in the rule
 * passed in for a barcode's integer bar metrics. Scaling stores each metric's value before and
 * after rounding in the element; undoing uses up that memory.
 */
#include "sheet/DesignRescale.h"

#include "common/NumberText.h"
#include "common/Rounding.h"

#include <QSet>

namespace {

using MetricRule = void (*)(int &metric, std::optional<ScaledMetric> &memory, double factor);

int scaledMetric(int metric, double factor)
{
    // The lower bound keeps a bar from vanishing: 3 * 0.1 rounds to 0 and becomes 1.
    return std::clamp(roundHalfEven(metric * factor), 1, 32767);
}

void scaleMetric(int &metric, std::optional<ScaledMetric> &memory, double factor)
{
    memory = ScaledMetric{metric, scaledMetric(metric, factor)};
    metric = memory->after;
}

void unscaleMetric(int &metric, std::optional<ScaledMetric> &memory, double factor)
{
    // With factor 0.5, 5 becomes 2, and doubling 2 would give 4; the memory {5, 2} brings back 5.
    // A metric since edited to 6 no longer matches and is computed as 12.
    metric = memory && memory->after == metric ? memory->before : scaledMetric(metric, factor);
    memory.reset();
}

void rescale(Element &element, double x, double y, MetricRule metricRule)
{
    if (auto *line = std::get_if<LineRecord>(&element)) {
        line->setLine({line->x1 * x, line->y1 * y, line->x2 * x, line->y2 * y});
        return;
    }
    BoxElement &box = *boxOf(element);
    const QSizeF size = std::holds_alternative<TextRecord>(element) ? box.box().size()
                                                                    : QSizeF(box.width * x, box.height * y);
    box.setBox({QPointF(box.left * x, box.top * y), size});

    if (auto *barcode = std::get_if<BarcodeRecord>(&element)) {
        metricRule(barcode->barHeight, barcode->scaledBarHeight, y);
        metricRule(barcode->barNarrowWidth, barcode->scaledBarNarrowWidth, x);
    }
}

void rescale(Design &design, double x, double y, MetricRule metricRule)
{
    for (ElementKind kind : elementKinds) {
        const QList<int> &indices = design.state(kind).indices;
        // The set drops duplicates, since an index listed twice would be scaled twice.
        for (int index : QSet<int>(indices.begin(), indices.end()))
            design.edit({kind, index}, [&](Element &element) { rescale(element, x, y, metricRule); });
    }
}

} // namespace

void ScaleDesign(Design &design, double widthFactor, double heightFactor)
{
    rescale(design, widthFactor, heightFactor, scaleMetric);
}

void UnscaleDesign(Design &design, const QString &savedScaleWidth, const QString &savedScaleHeight)
{
    const double widthFactor = parseNumber(savedScaleWidth).value_or(0);
    const double heightFactor = parseNumber(savedScaleHeight).value_or(0);
    if (widthFactor > 0 && heightFactor > 0)
        rescale(design, widthFactor, heightFactor, unscaleMetric);
}

QString invertedFactor(const QString &saved)
{
    const double factor = parseNumber(saved).value_or(0);
    // The test also keeps zero out of the division.
    return factor > 0 ? numberText(1 / factor) : saved;
}
