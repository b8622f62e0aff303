/*
 * Stores rows of text cells in three flat arrays: the joined text, the end offset of each stored
 * cell, and the index of each row's first stored cell. Filling runs strictly forward: startRow
 * opens a row, append adds to the last one, and both check the budget and the offset reach before
 * they store anything. Reading derives a cell's place from neighbouring offsets, so no start or
 * length is kept.
 */
#include "data/RecordTable.h"

namespace {

// What the 32-bit offsets of a table reach, whatever its budget counts.
constexpr TableBudget offsetReach{};

} // namespace

RecordTable::RecordTable(int columns, TableBudget budget, TableCounting counting)
    : m_columns(columns), m_budget{std::min(budget.cells, offsetReach.cells),
                                   std::min(budget.bytes, offsetReach.bytes)},
      m_counting(counting)
{
}

RecordTable RecordTable::fromRows(const QList<QStringList> &rows)
{
    RecordTable table(rows.isEmpty() ? 0 : int(rows.first().size()));
    for (const QStringList &row : rows) {
        bool held = table.startRow();
        for (int column = 0; column < table.m_columns && held; ++column)
            held = table.append(row.value(column).toStdString());
    }
    return table;
}

std::string_view RecordTable::utf8(int row, int column) const
{
    if (row < 0 || column < 0 || column >= m_columns || row >= rowCount())
        return {};
    // With width 3, the rows "a", "", "b" and then "c" give m_rows {0, 3} and m_ends {1, 1, 2, 3}.
    // Cell (1, 0) has index 3 and runs from byte 2 up to 3; cell (1, 1) would have index 4, the
    // end of its row, so it reads as empty.
    const size_t cell = size_t(m_rows[size_t(row)]) + size_t(column);
    const size_t end = size_t(row) + 1 < m_rows.size() ? m_rows[size_t(row) + 1] : m_ends.size();
    if (cell >= end)
        return {};
    const std::uint32_t begin = cell ? m_ends[cell - 1] : 0;
    return std::string_view(m_text.data() + begin, m_ends[cell] - begin);
}

QString RecordTable::text(int row, int column) const
{
    const std::string_view cell = utf8(row, column);
    return QString::fromUtf8(cell.data(), qsizetype(cell.size()));
}

bool RecordTable::startRow()
{
    const qint64 cells = m_used.cells + (m_counting == TableCounting::CellsAfterTheFirst ? 0 : 1);
    // The push stands last, so a row refused by a limit leaves the array and the counters as they
    // were.
    if (cells > m_budget.cells || !withinOffsets(1, 0) || !m_rows.push(std::uint32_t(m_ends.size())))
        return false;
    m_used.cells = cells;
    m_filled = 0;
    m_unstored = 0;
    return true;
}

// An empty cell is stored only once a filled one follows it in its row.
bool RecordTable::append(std::string_view cell)
{
    if (m_rows.size() == 0)
        return false;
    if (m_filled >= m_columns)
        return true;
    if (cell.empty()) {
        ++m_filled;
        ++m_unstored;
        return true;
    }
    const TableBudget counted = countOf(cell);
    const TableBudget wanted{m_used.cells + counted.cells, m_used.bytes + counted.bytes};
    if (wanted.cells > m_budget.cells || wanted.bytes > m_budget.bytes ||
        !withinOffsets(size_t(m_unstored) + 1, cell.size()))
        return false;
    const size_t start = m_text.size();
    // The waiting empty cells all end where the text now stops, which gives them length zero.
    for (; m_unstored > 0; --m_unstored) {
        if (!m_ends.push(std::uint32_t(start)))
            return false;
    }
    if (!m_text.append(cell.data(), cell.size()))
        return false;
    if (!m_ends.push(std::uint32_t(m_text.size()))) {
        // Left in place, these bytes would become part of the next stored cell, which begins at
        // the last end offset.
        m_text.truncate(start);
        return false;
    }
    m_used = wanted;
    ++m_filled;
    return true;
}

// What storing a cell adds to the count, with the empty cells before it in its row that are stored
// with it.
TableBudget RecordTable::countOf(std::string_view cell) const
{
    switch (m_counting) {
    case TableCounting::RowsAndCells:
        return {m_unstored + 1, qint64(cell.size())};
    case TableCounting::Rows:
        return {0, qint64(cell.size())};
    case TableCounting::CellsAfterTheFirst:
        break;
    }
    // While all cells given are still waiting empties, none of the row is stored. Two empty cells
    // and then "x" count here as 2 cells and 1 byte, but as 3 cells under RowsAndCells.
    const bool withFirst = m_filled == m_unstored; // the row's first cell is stored now
    return {m_unstored + 1 - (withFirst ? 1 : 0), m_filled == 0 ? 0 : qint64(cell.size())};
}

bool RecordTable::withinOffsets(size_t cells, size_t bytes) const
{
    return qint64(m_rows.size() + m_ends.size() + cells) <= offsetReach.cells &&
           qint64(m_text.size() + bytes) <= offsetReach.bytes;
}

void RecordTable::narrowTo(int columns)
{
    m_columns = std::max(columns, 0);
    m_filled = std::min(m_filled, m_columns);
    m_unstored = std::min(m_unstored, m_filled);
}

bool RecordTable::operator==(const RecordTable &other) const
{
    // Empty cells at a row's end are not stored, so with equal widths a row given as "a", ""
    // equals one given as "a" alone.
    return m_columns == other.m_columns && m_rows == other.m_rows && m_ends == other.m_ends &&
           m_text == other.m_text;
}
