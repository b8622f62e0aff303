#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text cells in rows of equal length. The texts lie end to end in one UTF-8 buffer, so that a
// hundred thousand records cost little more than their text and fill without an allocation each.
class RecordTable
{
public:
    RecordTable() = default;
    explicit RecordTable(int columns) : m_columns(columns) {}

    // As many columns as the first row has; shorter rows are filled with empty texts.
    static RecordTable fromRows(const QList<QStringList> &rows);

    int rowCount() const { return m_columns ? int(m_ends.size() / m_columns) : 0; }
    int columnCount() const { return m_columns; }

    // Empty outside the table.
    std::string_view utf8(int row, int column) const;
    QString text(int row, int column) const;

    // The next cell, row by row.
    void append(std::string_view cell);
    void reserve(size_t cells, size_t bytes);

    bool operator==(const RecordTable &) const = default;

private:
    int m_columns = 0;
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
};
