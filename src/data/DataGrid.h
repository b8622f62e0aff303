#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The spreadsheet field names of a design, in order.
using FieldList = QStringList;

// The records to print. Row 0 holds the field names and column 0 the record numbers, so there is
// always at least one of each.
class DataGrid : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The header row first.
    void setRows(const QList<QStringList> &rows);
    void clear() { setRows({}); }

private:
    QList<QStringList> m_rows;
};
