/*
 * Opens and reads files on the condition that they are regular and within a size bound, and
 * otherwise says why not. openRegularFile checks the path, opens it and checks the descriptor;
 * readRegularFile then reads through that same descriptor. System errors go through refusalOf,
 * which sorts them into missing and unreadable.
 */
#include "common/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace {

FileRefusal refusalOf(int error)
{
    // ENOTDIR means that a part of the path which should be a folder is something else, so nothing
    // can stand at the path.
    const bool missing = error == ENOENT || error == ENOTDIR;
    const QString reason = systemReason(error);
    return {missing ? FileRefusal::Missing : FileRefusal::Unreadable, reason};
}

std::optional<FileRefusal> checkStatus(const struct stat &status, qint64 largest)
{
    // The type comes first, since the size says nothing useful about a FIFO or a device.
    if (!S_ISREG(status.st_mode))
        return FileRefusal{FileRefusal::NotRegular};
    if (status.st_size > largest)
        return FileRefusal{FileRefusal::TooLarge};
    return std::nullopt;
}

// Reads in steps, so that a file whose size lies costs no more than the bound.
std::variant<QByteArray, FileRefusal> readAll(int descriptor, qint64 expected, qint64 largest)
{
    constexpr qint64 step = 1 << 20;
    QByteArray bytes;
    bytes.reserve(expected + 1);
    for (;;) {
        const qsizetype start = bytes.size();
        // Asks for up to one byte beyond the bound, so that a file which grew or understated its
        // size is noticed: with a bound of 10, an eleventh byte means TooLarge.
        bytes.resize(start + qsizetype(std::min<qint64>(step, largest + 1 - start)));
        const ssize_t count = ::read(descriptor, bytes.data() + start, bytes.size() - start);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return refusalOf(errno);
        bytes.resize(start + count);
        if (bytes.size() > largest)
            return FileRefusal{FileRefusal::TooLarge};
        if (count == 0)
            return bytes;
    }
}

} // namespace

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Tested before it is opened, so that opening a FIFO or a device has no effect; opened without
// waiting, and tested again, in case the file was replaced in between.
std::variant<std::unique_ptr<QFile>, FileRefusal> openRegularFile(const QString &path, qint64 largest)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {
    };
    if (::stat(name.constData(), &status) != 0)
        return refusalOf(errno);
    if (const std::optional<FileRefusal> refusal = checkStatus(status, largest))
        return *refusal;
    // O_CLOEXEC keeps the descriptor from leaking into programs started meanwhile.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refusalOf(errno);
    std::optional<FileRefusal> refusal;
    // fstat asks about the open descriptor, so the answer holds for the very file that will be
    // read, whatever the path names by now.
    if (::fstat(descriptor, &status) != 0)
        refusal = refusalOf(errno);
    else
        refusal = checkStatus(status, largest);
    auto file = std::make_unique<QFile>(path);
    if (!refusal && !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal = FileRefusal{FileRefusal::Unreadable, file->errorString()};
    if (refusal) {
        // Until the QFile has taken over the descriptor, nothing else would close it.
        if (!file->isOpen())
            ::close(descriptor);
        return *refusal;
    }
    return file;
}

std::optional<FileRefusal> noRegularFileAt(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return refusalOf(errno);
    // No size exceeds this bound, so TooLarge is never the answer here.
    return checkStatus(status, std::numeric_limits<qint64>::max());
}

std::variant<QByteArray, FileRefusal> readRegularFile(const QString &path, qint64 largest)
{
    std::variant<std::unique_ptr<QFile>, FileRefusal> opened = openRegularFile(path, largest);
    if (const auto *refusal = std::get_if<FileRefusal>(&opened))
        return *refusal;
    // The variant owns the QFile until the return, which keeps the handle open during the read and
    // closes it afterwards.
    const QFile &file = *std::get<std::unique_ptr<QFile>>(opened);
    return readAll(file.handle(), file.size(), largest);
}
