/*
 * Turns a sheet's geometry and the records into placed labels. labelCorners is the one source of
 * positions: composeSheets places labels by it and labelsOnPaper checks the same corners, so the
 * check and the print agree. Input that cannot be composed comes back as a fault text instead of a
 * document.
 */
#include "print/SheetDocument.h"

#include "common/Rounding.h"
#include "sheet/SheetGeometry.h"

#include <algorithm>

namespace {

// Every coordinate is rounded on its own, a half to the even neighbour.
int tenths(double value)
{
    return roundHalfEven(withoutNoise(value));
}

QString faultOf(const SheetGeometry &sheet, const RecordTable &records)
{
    if (sheet.rows < 1 || sheet.columns < 1)
        return "The label sheet has no labels: it needs at least one row and one column";
    if (records.rowCount() < 2)
        return "The list is empty";
    return {};
}

} // namespace

int pageCount(qint64 records, qint64 labelsPerSheet)
{
    // Also keeps the division below from a zero divisor.
    if (records < 1 || labelsPerSheet < 1)
        return 1;
    // Rounds up: 25 records on 10 labels give 34 / 10, so 3 pages. The cap keeps the result within
    // an int.
    return int(
        std::min<qint64>((records + labelsPerSheet - 1) / labelsPerSheet, std::numeric_limits<int>::max()));
}

QList<QPoint> labelCorners(const SheetGeometry &sheet)
{
    // Margins and gaps are multiplied by 10 to reach tenths, while label sizes are used as they
    // are: a margin of 5, a width of 700 and a gap of 2 put the columns at 50 and 770.
    const double left = 10 * sheet.leftMargin, top = 10 * sheet.topMargin;
    const double across = sheet.labelWidth + 10 * sheet.horizontalGap;
    const double down = sheet.labelHeight + 10 * sheet.verticalGap;
    QList<QPoint> corners;
    for (int column = 0; column < sheet.columns; ++column) {
        // Counted from the margin each time, so that rounding does not add up from label to label.
        for (int row = 0; row < sheet.rows; ++row)
            corners.append({tenths(left + column * across), tenths(top + row * down)});
    }
    return corners;
}

// Measured from the corners as placed, so that a sheet that is exactly full stays on the paper.
bool labelsOnPaper(const SheetGeometry &sheet)
{
    const QSize paper = SheetDocument::paperSize;
    // A sheet without labels passes here; faultOf is what refuses it.
    return std::ranges::all_of(labelCorners(sheet), [&](QPoint corner) {
        const QPoint far(tenths(corner.x() + sheet.labelWidth), tenths(corner.y() + sheet.labelHeight));
        return corner.x() >= 0 && corner.y() >= 0 && far.x() <= paper.width() && far.y() <= paper.height();
    });
}

std::optional<QRect> blockRectangle(const SheetGeometry &sheet)
{
    if (sheet.horizontalGap > 0 || sheet.verticalGap > 0)
        return std::nullopt;
    const double left = 10 * sheet.leftMargin, top = 10 * sheet.topMargin;
    const QPoint topLeft(tenths(left), tenths(top));
    // Both corners are rounded and the size is their difference, so the far edge stays where it
    // rounds to. Building the QRect from two corners would make it one tenth larger each way, as
    // QRect counts its last point in.
    const QPoint bottomRight(tenths(left + sheet.usedWidth), tenths(top + sheet.usedHeight));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

Composition composeSheets(LabelSnapshot label, RecordTable records, const SheetGeometry &sheet, int pages)
{
    if (QString fault = faultOf(sheet, records); !fault.isEmpty())
        return {std::nullopt, fault};

    const QList<QPoint> corners = labelCorners(sheet);
    const std::optional<QRect> block = blockRectangle(sheet);
    // Read before the records are moved into the document; row 0 is the header, so this is also
    // the last row's number.
    const qint64 lastRecord = records.rowCount() - 1;
    SheetDocument document{std::move(label), std::move(records), {}};
    document.pages.reserve(pages);
    qint64 record = 1;
    for (int page = 0; page < pages; ++page) {
        SheetPage &sheetPage = document.pages.emplace_back(SheetPage{block, {}});
        sheetPage.labels.reserve(corners.size());
        // The record number runs on across pages and is held at the last: 3 records on two pages
        // of 2 labels give 1, 2 and 3, 3.
        for (const QPoint &corner : corners)
            sheetPage.labels.append({corner, int(std::min(record++, lastRecord))});
    }
    return {std::move(document), {}};
}
