#pragma once

#include "canvas/Element.h"
#include "platform/BarcodeSymbol.h"

#include <functional>

class QPainter;

// Where a painter takes the symbol of a barcode's data from: a cache can stand in for the encoder.
using SymbolSource = std::function<BarcodeSymbol(int barcodeType, const QString &data)>;

// Draws an element where it lies on the label. The painter's unit must be the twip, its origin the
// label's top left corner; its state is left as it was. Nothing depends on the device's resolution.
void paintElement(QPainter &painter, const Element &element, const SymbolSource &symbols = encodeBarcode);

// The rectangle that painting may touch: the element's bounds and the overhang of its pen.
QRectF paintedBounds(const Element &element);
