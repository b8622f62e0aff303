#pragma once

#include "canvas/Element.h"

#include <QPen>

class QPainter;

// The stroke as a pen for a painter that counts in twips.
QPen strokePen(const Stroke &stroke);

void paintRecord(QPainter &painter, const ShapeRecord &shape);
void paintRecord(QPainter &painter, const LineRecord &line);
