#include "canvas/PictureFile.h"

#include "common/NumberText.h"
#include "common/RegularFile.h"

#include <QImageReader>

namespace {

// A file beyond this holds no picture that fits the bound below.
constexpr qint64 largestPictureFile = qint64(256) << 20;
// A picture may have as many pixels as an A4 sheet at 600 dpi, and more: 256 MB once decoded at
// four bytes a pixel, twice that for the rare picture of 16 bits a channel.
constexpr qint64 largestSide = 8192;
// Qt's readers refuse to allocate more than their own limit for one picture, 128 MB unless told.
// Every picture within the bound above is let through, at the widest pixel they decode to.
constexpr qint64 widestPixelBytes = 8;
constexpr int decodeLimitMegabytes = int(largestSide * largestSide * widestPixelBytes >> 20);

QString faultOf(const FileRefusal &refusal)
{
    switch (refusal.kind) {
    case FileRefusal::Missing:
        return "not found";
    case FileRefusal::NotRegular:
        return "not a regular file";
    case FileRefusal::TooLarge:
        return "larger than " + sizeText(largestPictureFile);
    case FileRefusal::Unreadable:
        break;
    }
    return "it cannot be read: " + refusal.reason;
}

constexpr qint64 largestPixels = largestSide * largestSide;

bool hasTooManyPixels(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() > largestPixels;
}

// Qt's words for a picture that it cannot decode say no more than which of these it is.
QString decodeFault(const QImageReader &reader, const QByteArray &format)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "not a picture";
    if (format.isEmpty())
        return "its picture is damaged or incomplete";
    return QString("its %1 picture is damaged or incomplete").arg(QString::fromLatin1(format).toUpper());
}

} // namespace

// Decoded from the file itself, which is read only as far as the decoder needs.
std::variant<QImage, PictureFault> pictureFromFile(const QString &path)
{
    std::variant<std::unique_ptr<QFile>, FileRefusal> file = openRegularFile(path, largestPictureFile);
    if (const auto *refusal = std::get_if<FileRefusal>(&file))
        return PictureFault{refusal->kind == FileRefusal::Missing, faultOf(*refusal)};
    QFile &opened = *std::get<std::unique_ptr<QFile>>(file);
    // A file that fails to be read is told apart from one that holds no picture, which is all that
    // its reader would see in it.
    if (opened.peek(1).isEmpty() && opened.error() != QFileDevice::NoError)
        return PictureFault{false, "it cannot be read: " + opened.errorString()};
    QImageReader::setAllocationLimit(decodeLimitMegabytes);
    QImageReader reader(&opened);
    reader.setAutoTransform(true);
    // Asked first: a reader that fails on the header forgets the format that its signature told.
    const QByteArray format = reader.format();
    if (hasTooManyPixels(reader.size())) {
        return PictureFault{false, QString("%1 × %2 pixels, more than the %3 pixels that a picture may have")
                                       .arg(reader.size().width())
                                       .arg(reader.size().height())
                                       .arg(largestPixels)};
    }
    QImage picture;
    if (!reader.read(&picture))
        return PictureFault{false, decodeFault(reader, format)};
    return picture;
}

std::optional<QImage> readPicture(const QString &path)
{
    std::variant<QImage, PictureFault> picture = pictureFromFile(path);
    if (auto *image = std::get_if<QImage>(&picture))
        return std::move(*image);
    return std::nullopt;
}
