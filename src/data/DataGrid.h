#pragma once

#include "data/RecordTable.h"

#include <QAbstractTableModel>
#include <QStringList>

// The spreadsheet field names of a design, in order.
using FieldList = QStringList;

// The records to print. Row 0 holds the field names and column 0 the record numbers, so there is
// always at least one of each. The texts are held compactly, so that a hundred thousand records
// load and scroll without delay.
class DataGrid : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The text of a cell; empty outside the grid.
    QString text(int row, int column) const { return m_table.text(row, column); }
    const RecordTable &table() const { return m_table; }

    // The header row first.
    void setRows(const QList<QStringList> &rows) { setTable(RecordTable::fromRows(rows)); }
    void setTable(RecordTable table);
    void clear() { setTable({}); }

private:
    RecordTable m_table;
};
