#include "data/RecordTable.h"

RecordTable RecordTable::fromRows(const QList<QStringList> &rows)
{
    RecordTable table(rows.isEmpty() ? 0 : int(rows.first().size()));
    for (const QStringList &row : rows) {
        for (int column = 0; column < table.m_columns; ++column)
            table.append(row.value(column).toStdString());
    }
    return table;
}

std::string_view RecordTable::utf8(int row, int column) const
{
    if (row < 0 || column < 0 || column >= m_columns || row >= rowCount())
        return {};
    const size_t cell = size_t(row) * m_columns + column;
    const std::uint32_t begin = cell ? m_ends[cell - 1] : 0;
    return std::string_view(m_text).substr(begin, m_ends[cell] - begin);
}

QString RecordTable::text(int row, int column) const
{
    const std::string_view cell = utf8(row, column);
    return QString::fromUtf8(cell.data(), qsizetype(cell.size()));
}

void RecordTable::append(std::string_view cell)
{
    m_text.append(cell);
    m_ends.push_back(std::uint32_t(m_text.size()));
}

void RecordTable::reserve(size_t cells, size_t bytes)
{
    m_ends.reserve(cells);
    m_text.reserve(bytes);
}
