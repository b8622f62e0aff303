/*
 * Turns a printed PDF page back into pixels with pdftoppm and measures where its ink lies against
 * the SheetDocument it came from. checkPaper tests the page size first, then the block rectangle,
 * then each label, so a wrong scale shows before any position is judged. Expected places and
 * measured ink are compared in tenths of a millimetre; only Raster converts to pixels.
 */
#include "support/Paper.h"

#include "common/Units.h"
#include "support/Rendering.h"

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr double tolerance = 1; // a tenth of a millimetre

// Keeps a reference, so the image must outlive it, and reads one byte per pixel, which is why
// rasterisedPage converts to Grayscale8.
struct Raster {
    const QImage &image;
    double pixelsPerTenth;

    // The bounds test comes first, so a place off the paper counts as blank and its row is never
    // read.
    bool ink(int x, int y) const { return image.rect().contains(x, y) && image.constScanLine(y)[x] < 128; }

    // Inside a filled area, not on a thin line: ink for half a millimetre to the right and down.
    bool solid(int x, int y) const
    {
        // At 600 dpi a tenth is 2.36 pixels, so reach is 11. Only the pixel's row and column are
        // followed. The last 10 pixels before a fill's right or bottom edge therefore don't count
        // as solid, and only the top left of a solid area is exact.
        const int reach = int(5 * pixelsPerTenth);
        for (int step = 0; step < reach; ++step) {
            if (!ink(x + step, y) || !ink(x, y + step))
                return false;
        }
        return true;
    }

    QRect pixels(const QRectF &tenths) const
    {
        const QRectF scaled(tenths.topLeft() * pixelsPerTenth, tenths.size() * pixelsPerTenth);
        // Rounds outwards, so pixels that the area only touches are included, then clips what
        // hangs over the paper's edge.
        return scaled.toAlignedRect() & image.rect();
    }

    // In tenths, right and bottom past the last ink.
    QRectF inkIn(const QRectF &tenths, bool onlySolid = false) const
    {
        const QRect area = pixels(tenths);
        // Starts inside out, so the first ink pixel sets all four sides; without ink left stays
        // above right, and the result is an invalid rectangle that checkBlock can test for.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (onlySolid ? solid(x, y) : ink(x, y)) {
                    left = std::min(left, x), right = std::max(right, x + 1);
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
                }
            }
        }
        if (left > right)
            return {};
        return {QPointF(left, top) / pixelsPerTenth, QPointF(right, bottom) / pixelsPerTenth};
    }
};

bool near(QPointF actual, QPointF expected)
{
    return std::abs(actual.x() - expected.x()) <= tolerance &&
           std::abs(actual.y() - expected.y()) <= tolerance;
}

QString pointText(QPointF point)
{
    return QString("(%1, %2)").arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2);
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A failure only warns. Callers notice it by what is missing: a null image, or no entries from
    // pdfinfo.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

void checkBlock(const Raster &paper, const SheetDocument &document, const SheetPage &sheet)
{
    const QSizeF label = document.label.size * 10 / twipsPerMillimetre;
    const QPointF first = sheet.labels.first().corner;
    // Along the top edge of the first label, right of its square, only a rectangle leaves ink.
    const QRectF edge(first + QPointF(30, -2), QSizeF(label.width() - 40, 4));
    QVERIFY2(paper.inkIn(edge).isValid() == sheet.block.has_value(),
             sheet.block ? "the rectangle is missing" : "a rectangle where gaps part the labels");
    if (!sheet.block)
        return;
    // The rectangle encloses the labels, so the outermost ink on the whole paper must be its own.
    const QRectF ink = paper.inkIn(QRectF(QPointF(), SheetDocument::paperSize));
    const QRectF block(*sheet.block);
    QVERIFY2(near(ink.topLeft(), block.topLeft()), qPrintable(pointText(ink.topLeft())));
    QVERIFY2(near(ink.bottomRight(), block.bottomRight()), qPrintable(pointText(ink.bottomRight())));
}

void checkLabel(const Raster &paper, const SheetDocument &document, const LabelPlacement &label)
{
    const QSizeF size = document.label.size * 10 / twipsPerMillimetre;
    const QPointF corner = label.corner;
    // The window reaches 10 before the corner, to catch a label that is shifted up or left, and 15
    // into it. Asking for solid ink passes over the thin line of the block rectangle.
    const QRectF ink = paper.inkIn(QRectF(corner - QPointF(10, 10), QSizeF(25, 25)), true);
    QVERIFY2(
        near(ink.topLeft(), corner),
        qPrintable(QString("label at %1 starts at %2").arg(pointText(corner), pointText(ink.topLeft()))));

    // Cut to this label alone, so that a neighbour's barcode cannot be read in its place.
    const QImage crop = paper.image.copy(paper.pixels(QRectF(corner, size)));
    QCOMPARE(decodeWithZXing(crop), document.records.text(label.record, 1));
}

} // namespace

QImage rasterisedPage(const QString &pdfFile, int page, int dpi)
{
    // The folder goes when the function returns, so the page must be loaded before then.
    const QTemporaryDir folder;
    const QString prefix = folder.filePath("page");
    // Pages count from 1 here, as in pdftoppm, while checkPaper takes an index from 0.
    const QString number = QString::number(page);
    run("pdftoppm",
        {"-gray", "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", pdfFile, prefix});
    QImageReader::setAllocationLimit(1024); // a page at 600 dpi, and more
    return QImage(prefix + ".pgm").convertToFormat(QImage::Format_Grayscale8);
}

QMap<QString, QString> pdfInfo(const QString &pdfFile)
{
    QMap<QString, QString> info;
    for (const QString &line : run("pdfinfo", {pdfFile}).split('\n'))
        info[line.section(':', 0, 0)] = line.section(':', 1).trimmed();
    return info;
}

void checkPaper(const QImage &paper, const SheetDocument &document, int page, int dpi)
{
    QVERIFY2(!paper.isNull(), "no page");
    // An inch is 254 tenths of a millimetre.
    const Raster raster{paper, dpi / 254.0};
    // PDF pages measure whole points, which puts A4 a little off 210 x 297 mm.
    const QSizeF paperTenths = QSizeF(paper.size()) / raster.pixelsPerTenth;
    // A page of 595 x 842 points comes to 2099.0 x 2970.4 tenths, just within the tolerance.
    QVERIFY2(near(QPointF(paperTenths.width(), paperTenths.height()), QPointF(2100, 2970)),
             qPrintable(pointText({paperTenths.width(), paperTenths.height()})));
    const SheetPage &sheet = document.pages.at(page);
    checkBlock(raster, document, sheet);
    for (const LabelPlacement &label : sheet.labels) {
        checkLabel(raster, document, label);
        // A failed check returns only from checkLabel, so the loop has to ask, or one shift would
        // be reported for label after label.
        if (QTest::currentTestFailed())
            return;
    }
}
