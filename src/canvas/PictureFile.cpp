#include "canvas/PictureFile.h"

#include "common/NumberText.h"
#include "common/RegularFile.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A picture file is read whole before it is decoded.
constexpr qint64 largestPictureFile = qint64(256) << 20;
// 256 MB once decoded at four bytes a pixel, as much as Qt's readers allocate for one picture;
// a whole A4 sheet at 600 dpi takes half of it.
constexpr qint64 largestSide = 8192;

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

bool hasTooManyPixels(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() > largestSide * largestSide;
}

} // namespace

std::variant<QImage, PictureFault> pictureFromFile(const QString &path)
{
    std::variant<QByteArray, FileRefusal> bytes = readRegularFile(path, largestPictureFile);
    if (const auto *refusal = std::get_if<FileRefusal>(&bytes))
        return PictureFault{refusal->kind == FileRefusal::Missing, faultOf(*refusal)};
    QBuffer buffer(&std::get<QByteArray>(bytes));
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (hasTooManyPixels(reader.size())) {
        return PictureFault{false, QString("%1 × %2 pixels, more than the %3 × %3 that a picture may have")
                                       .arg(reader.size().width())
                                       .arg(reader.size().height())
                                       .arg(largestSide)};
    }
    QImage picture;
    if (!reader.read(&picture))
        return PictureFault{false, "not a picture"};
    return picture;
}

std::optional<QImage> readPicture(const QString &path)
{
    std::variant<QImage, PictureFault> picture = pictureFromFile(path);
    if (auto *image = std::get_if<QImage>(&picture))
        return std::move(*image);
    return std::nullopt;
}
