#include "canvas/PictureFile.h"

#include "common/NumberText.h"
#include "common/RegularFile.h"

#include <QImageReader>

#include <sys/stat.h>

#include <cerrno>

namespace {

// A file beyond this holds no picture that fits the bound below.
constexpr qint64 largestPictureFile = qint64(256) << 20;
// A picture may have as many pixels as an A4 sheet at 600 dpi, and more: 256 MB once decoded at
// four bytes a pixel, twice that for the rare picture of 16 bits a channel.
constexpr qint64 largestPixels = qint64(8192) * 8192;
// Qt's readers refuse to allocate more than their own limit for one picture, 128 MB unless told.
// Every picture within the bound above is let through, at the widest pixel they decode to, which
// is also all the room that the pictures of a design have.
constexpr qint64 widestPixelBytes = 8;
static_assert(picturesRoom == largestPixels * widestPixelBytes);
constexpr int decodeLimitMegabytes = int(picturesRoom >> 20);

PictureFault faultOf(const FileRefusal &refusal)
{
    switch (refusal.kind) {
    case FileRefusal::Missing:
        return {PictureFault::Missing, "not found"};
    case FileRefusal::NotRegular:
        return {PictureFault::Unreadable, "not a regular file"};
    case FileRefusal::TooLarge:
        return {PictureFault::TooLarge, "the file is larger than " + sizeText(largestPictureFile)};
    case FileRefusal::Unreadable:
        break;
    }
    return {PictureFault::Unreadable, "it cannot be read: " + refusal.reason};
}

PictureSource sourceOf(const struct stat &status)
{
    constexpr qint64 billion = 1'000'000'000;
    return {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * billion + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * billion + status.st_ctim.tv_nsec};
}

PictureFault unreadable(const QString &what)
{
    return {PictureFault::Unreadable, what};
}

QString pixelsText(QSize size)
{
    return QString("%1 × %2 pixels").arg(size.width()).arg(size.height());
}

bool hasTooManyPixels(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() > largestPixels;
}

// As a QImage lays them out, each line padded to whole 32-bit words.
qint64 decodedBytes(QSize size, QImage::Format format)
{
    const qint64 lineBits = qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel();
    return (lineBits + 31) / 32 * 4 * size.height();
}

// The need rounded up and the room down, so that the need reads as the larger.
PictureFault beyondRoom(QSize size, qint64 bytes, qint64 room)
{
    return {PictureFault::BeyondRoom, QString("%1 take %2 once decoded, more than the %3 left")
                                          .arg(pixelsText(size), sizeText(bytes, SizeRounding::Up),
                                               sizeText(room, SizeRounding::Down))};
}

// What the header told of the picture before it was decoded; a kind of pixel that the reader does
// not tell before is taken as the most common one.
struct Header {
    QSize size;
    QImage::Format format;
};

// Qt's words for a picture that it cannot decode say no more than which of these it is. A reader
// that cannot allocate the picture says what it says of a damaged one: when the picture's pixels
// cannot be had even now, it was memory that lacked.
QString decodeFault(const QImageReader &reader, const QByteArray &format, const Header &header)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return "not a picture";
    if (header.size.isValid() && QImage(header.size, header.format).isNull()) {
        return QString("there is not enough memory for its %1, %2 once decoded")
            .arg(pixelsText(header.size), sizeText(decodedBytes(header.size, header.format)));
    }
    if (format.isEmpty())
        return "its picture is damaged or incomplete";
    return QString("its %1 picture is damaged or incomplete").arg(QString::fromLatin1(format).toUpper());
}

std::variant<QImage, PictureFault> decode(QImageReader &reader, qint64 room)
{
    // Asked first: a reader that fails on the header forgets the format that its signature told.
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (hasTooManyPixels(size)) {
        return PictureFault{PictureFault::TooLarge, QString("%1, more than the %2 pixels that a picture may have")
                                                        .arg(pixelsText(size))
                                                        .arg(largestPixels)};
    }
    const QImage::Format told = reader.imageFormat();
    const bool toldBoth = size.isValid() && told != QImage::Format_Invalid;
    if (toldBoth && decodedBytes(size, told) > room)
        return beyondRoom(size, decodedBytes(size, told), room);
    QImage picture;
    if (!reader.read(&picture))
        return unreadable(decodeFault(reader, format, {size, toldBoth ? told : QImage::Format_ARGB32}));
    if (picture.sizeInBytes() > room)
        return beyondRoom(picture.size(), picture.sizeInBytes(), room);
    return picture;
}

} // namespace

std::optional<PictureSource> pictureSourceAt(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return sourceOf(status);
}

// Decoded from the file itself, which is read only as far as the decoder needs. The file is told as
// it stands once opened, so that a change after it is taken for one.
std::variant<DecodedPicture, PictureFault> pictureFromFile(const QString &path, qint64 room)
{
    std::variant<std::unique_ptr<QFile>, FileRefusal> file = openRegularFile(path, largestPictureFile);
    if (const auto *refusal = std::get_if<FileRefusal>(&file))
        return faultOf(*refusal);
    QFile &opened = *std::get<std::unique_ptr<QFile>>(file);
    struct stat status {
    };
    if (::fstat(opened.handle(), &status) != 0)
        return unreadable("it cannot be read: " + systemReason(errno));
    // A file that fails to be read is told apart from one that holds no picture, which is all that
    // its reader would see in it.
    if (opened.peek(1).isEmpty() && opened.error() != QFileDevice::NoError)
        return unreadable("it cannot be read: " + opened.errorString());
    QImageReader::setAllocationLimit(decodeLimitMegabytes);
    QImageReader reader(&opened);
    reader.setAutoTransform(true);
    std::variant<QImage, PictureFault> decoded = decode(reader, room);
    if (auto *fault = std::get_if<PictureFault>(&decoded))
        return std::move(*fault);
    return DecodedPicture{std::get<QImage>(std::move(decoded)), sourceOf(status)};
}
