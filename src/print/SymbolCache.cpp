/*
 * Looks symbols up by type and data, encoding on a miss.
 */
#include "print/SymbolCache.h"

BarcodeSymbol SymbolCache::symbol(int barcodeType, const QString &data)
{
    const QPair<int, QString> key(barcodeType, data);
    if (const BarcodeSymbol *known = m_symbols.object(key))
        return *known;
    ++m_encodings;
    auto *encoded = new BarcodeSymbol(encodeBarcode(barcodeType, data));
    // Copied first, because insert takes ownership and may delete the object at once.
    const BarcodeSymbol symbol = *encoded;
    m_symbols.insert(key, encoded);
    return symbol;
}
