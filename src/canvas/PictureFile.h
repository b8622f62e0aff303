#pragma once

#include <QImage>
#include <QString>

#include <variant>

// Why a file gives no picture.
struct PictureFault {
    enum Kind { Missing, Unreadable, BeyondRoom };

    Kind kind;
    QString what; // "not a picture", "not a regular file", ...
};

// What the decoded pictures of a design may take together, 512 MB: one picture of the most pixels
// that a picture may have, at the widest pixel that Qt's readers decode to.
inline constexpr qint64 picturesRoom = qint64(8192) * 8192 * 8;

// The picture in a file, whatever its name says it is, if its decoded pixels take no more than
// `room` bytes. Only a regular file is read, and a picture with more pixels than a label can use,
// or one beyond the room, is refused from its header, before it is decoded, where its reader tells
// its size and kind of pixel there.
std::variant<QImage, PictureFault> pictureFromFile(const QString &path, qint64 room);
