#pragma once

#include "data/PlainArray.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <string_view>

// What a table may hold: as many cells and bytes of text as its budget counts. No table holds more
// than its 32-bit offsets reach, whatever its budget and whatever it counts.
struct TableBudget {
    qint64 cells = std::numeric_limits<std::int32_t>::max();
    qint64 bytes = std::numeric_limits<std::uint32_t>::max();
};

// What a table's budget counts as its cells and text.
enum class TableCounting {
    RowsAndCells,       // each row and each stored cell as a cell, and all of the text
    Rows,               // each row as a cell, and all of the text: a table of one text a row
    CellsAfterTheFirst, // the stored cells after each row's first, and their text: the first is the
                        // table's own, such as a record's number
};

// Text cells in rows of one width. The texts lie end to end in one UTF-8 buffer, so that a million
// records cost little more than their text and fill without an allocation each. A row holds its
// cells up to its last filled one: the empty cells after it take no room.
class RecordTable
{
public:
    RecordTable() = default;
    explicit RecordTable(int columns, TableBudget budget = {},
                         TableCounting counting = TableCounting::RowsAndCells);

    // As many columns as the first row has; shorter rows are filled with empty texts.
    static RecordTable fromRows(const QList<QStringList> &rows);

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }

    // Empty outside the table.
    std::string_view utf8(int row, int column) const;
    QString text(int row, int column) const;

    // Starts the next row, which the cells appended after it fill from its first column on; the
    // cells beyond the last column are dropped. Each is false, with nothing added, when what it
    // adds would go beyond the budget or beyond the memory to be had.
    [[nodiscard]] bool startRow();
    [[nodiscard]] bool append(std::string_view cell);

    // Takes the first columns alone, while no row holds a cell beyond them.
    void narrowTo(int columns);

    // What the table holds, counted as its budget counts.
    TableBudget used() const { return m_used; }
    const TableBudget &budget() const { return m_budget; }

    // By content: the budget is no part of it.
    bool operator==(const RecordTable &other) const;

private:
    TableBudget countOf(std::string_view cell) const;
    bool withinOffsets(size_t cells, size_t bytes) const;

    int m_columns = 0;
    TableBudget m_budget;
    TableCounting m_counting = TableCounting::RowsAndCells;
    TableBudget m_used{0, 0};
    PlainArray<char> m_text;
    PlainArray<std::uint32_t> m_ends; // of the stored cells, row after row
    PlainArray<std::uint32_t> m_rows; // the first stored cell of each row
    int m_filled = 0;                 // the cells given to the last row, stored or not
    int m_unstored = 0;               // the empty ones among them after its last stored cell
};
