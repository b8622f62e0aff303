#pragma once

#include "print/SheetDocument.h"

#include <QImage>

// A page of a PDF file rasterised as a printer at `dpi` would put it on paper, in grey. Null when
// the page cannot be read.
QImage rasterisedPage(const QString &pdfFile, int page, int dpi = 600);

// What pdfinfo says of the file: "Pages", "Page size", "Title"...
QMap<QString, QString> pdfInfo(const QString &pdfFile);

// Checks the paper as a printer would show it: the block rectangle where the document has one and none
// elsewhere, each label's corner (the square of markedLabel) within 0,1 mm of its place, and each
// label's barcode read back to the record it shows in column 1. Fails the running test otherwise.
void checkPaper(const QImage &paper, const SheetDocument &document, int page, int dpi = 600);
