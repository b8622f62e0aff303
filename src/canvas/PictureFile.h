#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <variant>

// Why a file gives no picture.
struct PictureFault {
    enum Kind {
        Missing,
        Unreadable,
        TooLarge,  // read, or its size told, and refused for its size
        BeyondRoom // within the bound, but beyond what the other pictures of the design leave
    };

    Kind kind;
    QString what; // "not a picture", "not a regular file", ...
};

// The file that a picture was decoded from, as it stood then: its place on its disk, its size and
// its times of change. Another image may share the picture only while the file still stands so.
struct PictureSource {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // of its status, which a write that sets the time of change back still moves

    bool operator==(const PictureSource &) const = default;
};

struct DecodedPicture {
    QImage image;
    PictureSource source;
};

// How the file at a path stands now, links followed as a read follows them; nothing where no file is.
std::optional<PictureSource> pictureSourceAt(const QString &path);

// What the decoded pictures of a design may take together, 512 MB: one picture of the most pixels
// that a picture may have, at the widest pixel that Qt's readers decode to.
inline constexpr qint64 picturesRoom = qint64(8192) * 8192 * 8;

// The picture in a file, whatever its name says it is, if its decoded pixels take no more than
// `room` bytes, and how the file stood as it was read. Only a regular file is read, and a picture
// with more pixels than a label can use, or one beyond the room, is refused from its header, before
// it is decoded, where its reader tells its size and kind of pixel there.
std::variant<DecodedPicture, PictureFault> pictureFromFile(const QString &path, qint64 room);
