#include "data/DataGrid.h"

int DataGrid::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_rows.size()));
}

int DataGrid::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_rows.value(0).size()));
}

QVariant DataGrid::data(const QModelIndex &index, int role) const
{
    return role == Qt::DisplayRole ? m_rows.value(index.row()).value(index.column()) : QVariant();
}

void DataGrid::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}
