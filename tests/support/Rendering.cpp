/*
 * Paints a single canvas element into an image, and examines images by the bounds of their ink or
 * through two separate barcode decoders, the zbarimg program and the ZXing library.
 */
#include "support/Rendering.h"

#include "canvas/ElementPainter.h"
#include "common/Inset.h"
#include "common/Units.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <ZXing/ReadBarcode.h>

QImage render(const Element &element, int zoom, int marginPixels)
{
    // A negative inset grows the box, by the margin on each side.
    const QRectF area = inset(boundsOf(element), -marginPixels * twipsPerPixel);
    QImage image(twipsToPixels(area.size() * zoom), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom / twipsPerPixel, zoom / twipsPerPixel);
    // Comes after the scaling, so the offset is in twips and the area's corner lands on pixel (0,
    // 0).
    painter.translate(-area.topLeft());
    paintElement(painter, element);
    return image;
}

QRect inkBounds(const QImage &image)
{
    // Stays null when the image is all white.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString decodeWithZbar(const QImage &image)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("symbol.png");
    image.save(path);
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--nodbus", "-Supca.enable", path});
    if (!zbar.waitForFinished())
        qFatal("zbarimg did not run: %s", qPrintable(zbar.errorString()));
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QString decodeWithZXing(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // ZXing looks straight into grey's pixels, so grey must live through the call. The line length
    // is passed because QImage pads rows to four bytes: 101 pixels take 104.
    const ZXing::Result result = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())});
    return QString::fromStdString(result.text());
}
