#pragma once

#include "print/LabelPainter.h"
#include "print/SheetDocument.h"

class QPainter;

// Draws the pages of a document. The painter counts in tenths of a millimetre from the paper's top
// left corner, on any device: the screen, a printer or a PDF file.
class PagePainter
{
public:
    explicit PagePainter(const SheetDocument &document) : m_document(document), m_labels(document.label) {}

    int pageCount() const { return int(m_document.pages.size()); }

    // From 0.
    void paint(QPainter &painter, int page);

    const SymbolCache &symbols() const { return m_labels.symbols(); }

private:
    const SheetDocument &m_document;
    LabelPainter m_labels;
};
