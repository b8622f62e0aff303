#pragma once

#include "canvas/Element.h"

#include <QFont>

class QPainter;

struct TextPlacement {
    int angle;    // tenths of a degree, counter-clockwise
    QPoint start; // the first character cell's top left corner in the turned text's own frame
};

// Where a caption of the given extent starts in an element's box; everything in pixels.
TextPlacement placeText(int direction, int alignment, QSizeF box, QSizeF extent);

// The font for a painter that counts in twips. It is unhinted, so that a text has the same extent
// on the screen and on paper.
QFont twipFont(const ElementFont &font);

void paintRecord(QPainter &painter, const TextRecord &text);
