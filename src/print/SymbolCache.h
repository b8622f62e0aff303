#pragma once

#include "platform/BarcodeSymbol.h"

#include <QCache>
#include <QPair>

// The symbols of the barcode values painted last, so that a repaint encodes nothing again. Bounded,
// so that the memory of a long print stays flat.
class SymbolCache
{
public:
    explicit SymbolCache(int capacity = 1024) { m_symbols.setMaxCost(capacity); }

    // Encodes the data on a miss.
    BarcodeSymbol symbol(int barcodeType, const QString &data);

    int encodings() const { return m_encodings; }

private:
    QCache<QPair<int, QString>, BarcodeSymbol> m_symbols;
    int m_encodings = 0;
};
