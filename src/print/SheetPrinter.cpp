/*
 * Prints a composed document on a QPrinter. The printer is set up first, then orderOf turns its
 * page range and copy settings into a sequence of steps, and one PagePainter draws a page for each
 * step.
 */
#include "print/SheetPrinter.h"

#include "print/PagePainter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double tenthsPerInch = 254;

// The pages to print in their order. A printer that cannot make copies itself gets each page as often
// as asked.
struct PrintOrder {
    int first;
    int count;
    int copies = 1;
    bool collated = true;

    int total() const { return count * copies; }
    // For 3 pages in 2 copies, collated steps give 0, 1, 2, 0, 1, 2 and the others 0, 0, 1, 1, 2,
    // 2.
    int page(int step) const { return first + (collated ? step % count : step / copies); }
};

PrintOrder orderOf(const QPrinter &printer, int pages)
{
    PrintOrder order{0, pages};
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() >= 1) {
        order.first = printer.fromPage() - 1;
        // The printer counts pages from 1, the document from 0: pages 2 to 5 of 3 give first 1 and
        // count 2. A range past the end gives a count below 1, which printSheets refuses.
        order.count = std::min(printer.toPage(), pages) - order.first;
    }
    // A printer that makes the copies itself keeps one copy here, or they would be multiplied.
    if (!printer.supportsMultipleCopies()) {
        order.copies = std::max(1, printer.copyCount());
        order.collated = printer.collateCopies();
    }
    return order;
}

} // namespace

void prepareSheetPrinter(QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    printer.setDocName(SheetDocument::title);
}

std::optional<QString> printSheets(QPrinter &printer, const SheetDocument &document)
{
    prepareSheetPrinter(printer);
    const PrintOrder order = orderOf(printer, int(document.pages.size()));
    if (order.count < 1)
        return "The pages asked for are not in the document";

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (!printer.outputFileName().isEmpty())
            return QString("The file %1 could not be written").arg(printer.outputFileName());
        return QString("The printer %1 could not start").arg(printer.printerName());
    }
    // From dots to tenths: at 254 dots per inch one unit is one dot.
    painter.scale(printer.resolution() / tenthsPerInch, printer.resolution() / tenthsPerInch);
    PagePainter pages(document);
    for (int step = 0; step < order.total(); ++step) {
        // begin() has opened the first page already, so a new one is asked for only between pages.
        if (step > 0 && !printer.newPage())
            return "The printer stopped before the last page";
        pages.paint(painter, order.page(step));
    }
    if (!painter.end())
        return "The printer could not finish the document";
    return std::nullopt;
}
