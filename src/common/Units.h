/*
 * Converts lengths between millimetres, twips and whole pixels; points and sizes are converted one
 * coordinate at a time through the bounded scalar version.
 */
#pragma once

#include "common/Rounding.h"

#include <QPoint>
#include <QRect>

inline constexpr double twipsPerMillimetre = 56.6929133858158;
inline constexpr double twipsPerPixel = 15;
inline constexpr double twipsPerPoint = 20;

inline double millimetresToTwips(double millimetres)
{
    return toSingle(millimetres * twipsPerMillimetre);
}

// Bounded, so that an absurd length can never overflow a widget's geometry.
inline int twipsToPixels(double twips)
{
    constexpr int limit = 1'000'000;
    return std::clamp(roundHalfEven(twips / twipsPerPixel), -limit, limit);
}

inline QPoint twipsToPixels(QPointF twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y())};
}

inline QSize twipsToPixels(QSizeF twips)
{
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

inline QRect twipsToPixels(const QRectF &twips)
{
    // QRect counts its bottom-right pixel as inside, hence the step back: edges at 0 and 150 twips
    // give pixels 0 to 9, a width of 10.
    return {twipsToPixels(twips.topLeft()), twipsToPixels(twips.bottomRight()) - QPoint(1, 1)};
}
