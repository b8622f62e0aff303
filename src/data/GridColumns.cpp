/*
 * Measures a sample of rows and keeps, per column, the largest text width in pixels.
 */
#include "data/GridColumns.h"

namespace {

constexpr int sampledRows = 100;

void widen(QList<int> &widths, const RecordTable &table, const QFontMetrics &metrics, int row)
{
    for (int column = 0; column < widths.size(); ++column) {
        // An empty cell is skipped before a QString is made for it.
        if (!table.utf8(row, column).empty())
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(table.text(row, column)));
    }
}

} // namespace

QList<int> widestTexts(const RecordTable &table, const QFontMetrics &metrics, int cells)
{
    const int columns = table.columnCount();
    // With 50,000 cells, 1,000 columns give at most 50 rows, and 60,000 columns still give 1.
    const int rows = std::min({table.rowCount(), sampledRows, std::max(1, cells / std::max(1, columns))});
    QList<int> widths(columns, 0);
    for (int row = 0; row < rows; ++row)
        widen(widths, table, metrics, row);
    if (rows < table.rowCount())
        widen(widths, table, metrics, table.rowCount() - 1);
    return widths;
}
