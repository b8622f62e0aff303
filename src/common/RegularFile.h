#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

// Why a file was not read.
struct FileRefusal {
    enum Kind { Missing, NotRegular, TooLarge, Unreadable };

    Kind kind;
    QString reason = {}; // the system's words, for a file that is missing or cannot be read
};

// The system's words for an error number.
QString systemReason(int error);

// A regular file of at most `largest` bytes, open for reading. A FIFO, a device or a directory is
// refused without being read or waited on. A link that leads nowhere is missing; a loop of links
// is refused with the system's reason.
std::variant<std::unique_ptr<QFile>, FileRefusal> openRegularFile(const QString &path, qint64 largest);

// Why the path leads to no regular file, if it does not: missing, when nothing stands there or a
// link there leads nowhere; not regular, for a FIFO, a device or a folder; or else unreadable for
// the system's reason, as through a loop of links. Nothing is opened.
std::optional<FileRefusal> noRegularFileAt(const QString &path);

// The bytes of such a file. No more than `largest` bytes are ever read, even from a file whose
// size says less than it holds.
std::variant<QByteArray, FileRefusal> readRegularFile(const QString &path, qint64 largest);
