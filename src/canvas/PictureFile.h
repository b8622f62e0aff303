#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <variant>

// Why a file gives no picture.
struct PictureFault {
    bool missing; // there is no such file
    QString what; // "not a picture", "not a regular file", ...
};

// The picture in a file, whatever its name says it is. Only a regular file is read, and a picture
// with more pixels than a label can use is refused from its header, before it is decoded.
std::variant<QImage, PictureFault> pictureFromFile(const QString &path);

// Nothing when the file gives no picture.
std::optional<QImage> readPicture(const QString &path);
