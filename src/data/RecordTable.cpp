#include "data/RecordTable.h"

RecordTable::RecordTable(int columns, TableBudget budget)
    : m_columns(columns), m_budget{std::min(budget.cells, qint64(std::numeric_limits<std::int32_t>::max())),
                                   std::min(budget.bytes, qint64(std::numeric_limits<std::uint32_t>::max()))}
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
    if (used().cells + 1 > m_budget.cells || !m_rows.push(std::uint32_t(m_ends.size())))
        return false;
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
    const TableBudget wanted{used().cells + m_unstored + 1, used().bytes + qint64(cell.size())};
    if (wanted.cells > m_budget.cells || wanted.bytes > m_budget.bytes)
        return false;
    const size_t start = m_text.size();
    for (; m_unstored > 0; --m_unstored) {
        if (!m_ends.push(std::uint32_t(start)))
            return false;
    }
    if (!m_text.append(cell.data(), cell.size()))
        return false;
    if (!m_ends.push(std::uint32_t(m_text.size()))) {
        m_text.truncate(start);
        return false;
    }
    ++m_filled;
    return true;
}

void RecordTable::narrowTo(int columns)
{
    m_columns = std::max(columns, 0);
    m_filled = std::min(m_filled, m_columns);
    m_unstored = std::min(m_unstored, m_filled);
}

bool RecordTable::operator==(const RecordTable &other) const
{
    return m_columns == other.m_columns && m_rows == other.m_rows && m_ends == other.m_ends &&
           m_text == other.m_text;
}
