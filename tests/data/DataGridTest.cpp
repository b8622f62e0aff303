#include "data/DataGrid.h"
#include "data/GridColumns.h"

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

    void aRowTakesNoRoomForItsEmptyCellsAfterTheLastFilledOne()
    {
        RecordTable table(16385);
        for (int row = 0; row < 1000; ++row) {
            QVERIFY(table.startRow());
            for (const char *cell : {"", "key", "", ""})
                QVERIFY(table.append(cell));
        }
        QCOMPARE(table.used().cells, 1000 * 3);
        QCOMPARE(table.used().bytes, 1000 * 3);
        QCOMPARE(table.text(999, 1), "key");
        QCOMPARE(table.text(999, 2), "");
        QCOMPARE(table.text(999, 16384), "");
    }

    // What goes beyond the budget is not added, and leaves the table as it was.
    void refusesWhatGoesBeyondItsBudget()
    {
        RecordTable table(4, {6, 7});
        QVERIFY(table.startRow() && table.append("abc") && table.append("") && table.append("de"));
        const RecordTable before = table;
        QVERIFY(!table.append("xyz")); // beyond the bytes
        QCOMPARE(table, before);
        QVERIFY(table.startRow() && table.append(""));
        QVERIFY(!table.append("f")); // beyond the cells, the empty one before it counted
        QCOMPARE(table.used().cells, 5);
        QCOMPARE(table.used().bytes, 5);
        QCOMPARE(table.text(0, 2), "de");
        QCOMPARE(table.text(1, 1), "");
        // No budget reaches beyond the 32-bit offsets of the texts.
        QCOMPARE(RecordTable(1, {qint64(1) << 40, qint64(1) << 40}).budget().bytes, qint64(0xFFFFFFFF));
    }

    // What a table's budget counts: the rows and stored cells, each string of a one-column table of
    // strings once, or the cells after each row's own number.
    void countsWhatItsBudgetCounts_data()
    {
        QTest::addColumn<int>("counting");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<qint64>("cells");
        QTest::addColumn<qint64>("bytes");
        const QList<QStringList> numbered{{"", "Code", "", "City"}, {"1", "A", "", "B"}, {"2"}};
        QTest::newRow("rows and cells")
            << int(TableCounting::RowsAndCells) << numbered << qint64(3 + 9) << qint64(12);
        QTest::newRow("a string a row")
            << int(TableCounting::Rows) << QList<QStringList>{{"abc"}, {""}, {"de"}} << qint64(3)
            << qint64(5);
        QTest::newRow("the cells after the number")
            << int(TableCounting::CellsAfterTheFirst) << numbered << qint64(6) << qint64(10);
    }

    void countsWhatItsBudgetCounts()
    {
        QFETCH(int, counting);
        QFETCH(QList<QStringList>, rows);
        QFETCH(qint64, cells);
        QFETCH(qint64, bytes);
        const auto filled = [&](RecordTable &table) {
            bool held = true;
            for (const QStringList &row : rows) {
                held = held && table.startRow();
                for (const QString &cell : row)
                    held = held && table.append(cell.toStdString());
            }
            return held;
        };
        RecordTable table(int(rows.first().size()), {cells, bytes}, TableCounting(counting));
        QVERIFY(filled(table));
        QCOMPARE(table.used().cells, cells);
        QCOMPARE(table.used().bytes, bytes);
        RecordTable fewerCells(int(rows.first().size()), {cells - 1, bytes}, TableCounting(counting));
        QVERIFY(!filled(fewerCells));
        RecordTable lessText(int(rows.first().size()), {cells, bytes - 1}, TableCounting(counting));
        QVERIFY(!filled(lessText));
    }

    // A header of 16,384 fields over a million records weighs a few rows, not every row; the last row
    // has the longest record number.
    void columnsWeighTheirFirstRowsAndTheLast()
    {
        const QFontMetrics metrics{QFont()};
        QList<QStringList> rows{{"", "Code", "A longer header"}, {"1", "8412345678905", "x"}};
        for (int record = 2; record <= 200; ++record)
            rows.append({QString::number(record % 10), record == 150 ? QString(40, 'W') : "1",
                         record == 50 ? "a long value" : ""});
        rows.last()[0] = "200";
        const RecordTable table = RecordTable::fromRows(rows);
        const auto width = [&](const QString &text) { return metrics.horizontalAdvance(text); };
        QCOMPARE(widestTexts(table, metrics),
                 (QList<int>{width("200"), width("8412345678905"), width("A longer header")}));
        rows[50][2] = QString(40, 'W');
        QCOMPARE(widestTexts(RecordTable::fromRows(rows), metrics, 6),
                 (QList<int>{width("200"), width("8412345678905"), width("A longer header")}));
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

QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
