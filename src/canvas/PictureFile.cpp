#include "canvas/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

std::optional<QImage> readPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture;
    if (!QFileInfo(path).isFile() || !reader.read(&picture))
        return std::nullopt;
    return picture;
}
