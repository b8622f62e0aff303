// Measures printing: print-bench N OUT.pdf composes N records of the job "A4, 2 x 5 labels of
// 105 x 57 mm, a text and a Code 128 each, bound to two columns" and prints them to OUT.pdf;
// print-bench --preview N [SECONDS] opens the print preview of them instead and keeps it open for
// SECONDS after its first page is painted. Both print the wall time and the peak memory.

#include "canvas/Design.h"
#include "common/Units.h"
#include "data/DataGrid.h"
#include "platform/PreviewDisplay.h"
#include "print/Form7.h"
#include "print/SheetDocument.h"
#include "print/SheetPrinter.h"
#include "sheet/SheetGeometry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Five rows of 57 mm take 285 of the 297 mm of A4, so a top margin of 6 leaves 6 below as well,
// and two columns of 105 mm fill the width of 210. Job repeats the label size and the 10 labels to
// a sheet, so a change here has to be made there and in report() too.
SheetGeometry defaultSheet()
{
    SheetGeometry sheet;
    sheet.rows = 5;
    sheet.columns = 2;
    sheet.setLabelHeight(57);
    sheet.setLabelWidth(105);
    sheet.topMargin = 6;
    return sheet;
}

// The design and the records of the job.
struct Job {
    explicit Job(int records) : records(records)
    {
        const ElementId barcode = design.insert(ElementKind::Barcode).value();
        design.edit(barcode, [](Element &element) { boxOf(element)->setBox({600, 300, 4800, 1800}); });
        const ElementId text = design.insert(ElementKind::Text).value();
        design.edit(text, [](Element &element) { boxOf(element)->setBox({600, 2300, 4800, 400}); });

        // The first row is the header with the names of the columns. Each later row starts with
        // its number: record 7 gives 7, QV00000007 and Label number 7.
        QList<QStringList> rows{{"", "Barcode(1)", "Text(1)"}};
        rows.reserve(records + 1);
        for (int record = 1; record <= records; ++record)
            rows.append({QString::number(record), QString("QV%1").arg(record, 8, 10, QChar('0')),
                         QString("Label number %1").arg(record)});
        grid.setRows(rows);
    }

    LabelSnapshot label() const { return snapshotLabel(design, QSizeF(105, 57) * twipsPerMillimetre); }
    int pages() const { return pageCount(records, 10); }

    int records;
    Design design;
    DataGrid grid;
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so it includes the
    // building of the job, which the clock leaves out.
    return usage.ru_maxrss / 1024.0;
}

void report(const char *what, int records, const QElapsedTimer &clock)
{
    std::printf("%s %d records (%d sheets): %.3f s, peak memory %.1f MB\n", what, records,
                pageCount(records, 10), clock.nsecsElapsed() / 1e9, peakMegabytes());
}

int printToPdf(int records, const QString &file)
{
    // The job is built before the clock starts, so the time covers the snapshots, the composing
    // and the printing only.
    const Job job(records);
    QElapsedTimer clock;
    clock.start();
    const Composition composition =
        composeSheets(job.label(), snapshotRecords(job.grid), defaultSheet(), job.pages());
    if (!composition.document) {
        std::fprintf(stderr, "%s\n", qPrintable(composition.fault));
        return 1;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(file);
    if (const std::optional<QString> fault = printSheets(printer, *composition.document)) {
        std::fprintf(stderr, "%s\n", qPrintable(*fault));
        return 1;
    }
    report("Printed", records, clock);
    return 0;
}

// Sees the first paint of a widget.
struct PaintWatch : QObject {
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget handles the event, and returning false lets the paint
        // go on to the widget.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

int openPreview(int records, int seconds)
{
    const Job job(records);
    QElapsedTimer clock;
    clock.start();
    auto *preview = new Form7;
    preview->buildpages(job.label(), snapshotRecords(job.grid), defaultSheet(), job.pages());
    PaintWatch watch;
    // Installed before show(), so that the first paint cannot be missed. The watch lives on the
    // stack until exec() has returned.
    preview->AllBox1->view()->viewport()->installEventFilter(&watch);
    preview->show();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One more pass handles the events still queued after the first paint before the time is
    // taken.
    QApplication::processEvents();
    report("Preview of", records, clock);
    // The preview is the context of the timer, so closing the window earlier by hand cancels it.
    // Closing the last window ends exec().
    QTimer::singleShot(seconds * 1000, preview, &QWidget::close);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display the offscreen platform is used. QApplication picks its platform when
    // constructed, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication takes out the options it handles itself, such as -platform, so the positions
    // below count only the arguments of the bench.
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 3 && arguments[1] == "--preview")
        return openPreview(arguments[2].toInt(), arguments.value(3, "0").toInt());
    // toInt() gives 0 for text that is no number, which leads to the usage line and exit code 2. A
    // failed print exits with 1.
    if (arguments.size() == 3 && arguments[1].toInt() > 0)
        return printToPdf(arguments[1].toInt(), arguments[2]);
    std::fprintf(stderr, "usage: print-bench N OUT.pdf | print-bench --preview N [SECONDS]\n");
    return 2;
}
