// workbook-bench [--panel] FILE: reads worksheet 1 of FILE into the data grid as a pick of it in the
// data panel does, and prints the records read, the wall time and the peak memory of the process.
// With --panel, the data panel shows the records too, and the time runs until it has painted them.

#include "data/Form4.h"
#include "data/WorkbookReader.h"
#include "project/Project.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

ReadResult<SheetRecords> firstSheet(const QString &path)
{
    const ReadResult<WorkbookReader> reader = WorkbookReader::open(path);
    return reader ? reader.value->readSheet(reader.value->sheetNames().value(0), SheetPart::Records)
                  : ReadResult<SheetRecords>::failure(reader.error);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool panel = argc == 3 && std::strcmp(argv[1], "--panel") == 0;
    if (argc != 2 && !panel) {
        std::fprintf(stderr, "usage: workbook-bench [--panel] FILE\n");
        return 2;
    }
    const auto application =
        panel ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    Project project;
    std::unique_ptr<Form4> form;
    if (panel) {
        form = std::make_unique<Form4>(project);
        form->resize(1366, 200);
        form->show();
        QApplication::processEvents();
    }
    QElapsedTimer clock;
    clock.start();
    ReadResult<SheetRecords> records = firstSheet(QString::fromLocal8Bit(argv[argc - 1]));
    if (!records) {
        std::fprintf(stderr, "%s\n", qPrintable(records.error));
        return 1;
    }
    project.records().setTable(std::move(records.value->table));
    if (panel)
        QApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("records read: %d\nwall time: %.3f s\npeak memory: %.1f MB\n",
                project.records().rowCount() - 1, double(elapsed) / 1000, double(usage.ru_maxrss) / 1024);
    return 0;
}
