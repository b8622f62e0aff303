#pragma once

#include "canvas/Element.h"
#include "platform/BarcodeSymbol.h"

class QPainter;

// The symbol is centred in the element's box with its quiet zones. It has the narrow-bar width and
// the bar height asked for where they fit and shrinks where they do not: a cut symbol cannot be
// scanned. A metric below 1 takes all the room there is.
void paintRecord(QPainter &painter, const BarcodeRecord &barcode);

// The same from the symbol of the barcode's data, encoded beforehand.
void paintRecord(QPainter &painter, const BarcodeRecord &barcode, const BarcodeSymbol &symbol);
