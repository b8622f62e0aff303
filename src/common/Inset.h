#pragma once

#include <QRectF>

// The rectangle with every side moved inwards; a negative distance moves them outwards.
inline QRectF inset(const QRectF &rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}
