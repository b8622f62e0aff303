#include "data/DataGrid.h"

#include <QSignalSpy>
#include <QTest>

class DataGridTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheRowsAsGiven()
    {
        DataGrid grid;
        QSignalSpy reset(&grid, &QAbstractItemModel::modelReset);
        grid.setRows({{"", "Code", "City"}, {"1", "A1"}, {"2", "B2", "Vigo", "beyond the header"}});
        QCOMPARE(reset.count(), 1);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.columnCount(), 3);
        QCOMPARE(grid.data(grid.index(2, 2), Qt::DisplayRole).toString(), "Vigo");
        QCOMPARE(grid.text(1, 2), ""); // a short row is filled with empty texts
        QCOMPARE(grid.data(grid.index(1, 1), Qt::EditRole), QVariant());
    }

    // A design may bind more elements than the sheet has columns: those print empty texts.
    void aCellOutsideTheGridIsAnEmptyText()
    {
        DataGrid grid;
        grid.setRows({{"", "Code"}, {"1", "A1"}});
        for (const auto &[row, column] : {std::pair{1, 2}, {1, 40}, {2, 1}, {-1, 0}, {0, -1}})
            QCOMPARE(grid.text(row, column), "");
    }

    void anEmptyGridShowsOneEmptyCell()
    {
        DataGrid grid;
        grid.setRows({{"", "Code"}, {"1", "A1"}});
        grid.clear();
        QCOMPARE(grid.rowCount(), 1);
        QCOMPARE(grid.columnCount(), 1);
        QCOMPARE(grid.text(0, 0), "");
    }
};

QTEST_GUILESS_MAIN(DataGridTest)
#include "DataGridTest.moc"
