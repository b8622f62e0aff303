// workbook-bench FILE: reads worksheet 1 of FILE into the data grid as a pick of it in the data
// panel does, and prints the records read, the wall time and the peak memory of the process.

#include "data/DataGrid.h"
#include "data/WorkbookReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: workbook-bench FILE\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    DataGrid grid;
    const ReadResult<WorkbookReader> reader = WorkbookReader::open(QString::fromLocal8Bit(argv[1]));
    ReadResult<SheetRecords> records =
        reader ? reader.value->readSheet(reader.value->sheetNames().value(0), SheetPart::Records)
               : ReadResult<SheetRecords>::failure(reader.error);
    if (!records) {
        std::fprintf(stderr, "%s\n", qPrintable(records.error));
        return 1;
    }
    grid.setTable(std::move(records.value->table));
    const qint64 elapsed = clock.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("records read: %d\nwall time: %.3f s\npeak memory: %.1f MB\n", grid.rowCount() - 1,
                double(elapsed) / 1000, double(usage.ru_maxrss) / 1024);
    return 0;
}
