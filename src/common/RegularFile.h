#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// Why a file was not read.
struct FileRefusal {
    enum Kind { Missing, NotRegular, TooLarge, Unreadable };

    Kind kind;
    QString reason = {}; // the system's words, for a file that is missing or cannot be read
};

// The bytes of a regular file of at most `largest` bytes. A FIFO, a device or a directory is
// refused without being read or waited on, and no more than `largest` bytes are ever read, even
// from a file whose size says less than it holds.
std::variant<QByteArray, FileRefusal> readRegularFile(const QString &path, qint64 largest);
