#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The picture in a file, whatever its name says it is; nothing when it cannot be read.
std::optional<QImage> readPicture(const QString &path);
