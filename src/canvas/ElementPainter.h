#pragma once

#include "canvas/Element.h"

class QPainter;

// Draws an element where it lies on the label. The painter's unit must be the twip, its origin the
// label's top left corner; its state is left as it was. Nothing depends on the device's resolution.
void paintElement(QPainter &painter, const Element &element);

// The rectangle that painting may touch: the element's bounds and the overhang of its pen.
QRectF paintedBounds(const Element &element);
