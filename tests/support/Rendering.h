#pragma once

#include "canvas/Element.h"

#include <QImage>

// The element's box, with a margin, painted on white at `zoom` image pixels per canvas pixel.
QImage render(const Element &element, int zoom = 1, int marginPixels = 0);

// The smallest rectangle that holds every pixel that is not white.
QRect inkBounds(const QImage &image);

// What an independent decoder reads from the image; empty when it finds no symbol.
QString decodeWithZbar(const QImage &image);
QString decodeWithZXing(const QImage &image);
