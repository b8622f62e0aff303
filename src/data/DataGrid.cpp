/*
 * Serves a RecordTable to Qt views, making each text on request.
 */
#include "data/DataGrid.h"

int DataGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, m_table.rowCount());
}

int DataGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, m_table.columnCount());
}

QVariant DataGrid::data(const QModelIndex &index, int role) const
{
    return role == Qt::DisplayRole ? text(index.row(), index.column()) : QVariant();
}

void DataGrid::setTable(RecordTable table)
{
    // Views drop their indexes on the reset, so the old and new tables may differ in size.
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}
