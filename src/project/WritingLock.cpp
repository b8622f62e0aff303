#include "project/WritingLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Long enough for another program's save of the largest project to end.
constexpr int fewSeconds = 5000;
constexpr int pauseBetweenTries = 20; // milliseconds

bool sameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

WritingLock::WritingLock(const QString &root, Wait wait) : m_path(QDir(root).filePath(".writing.lock"))
{
    const QDeadlineTimer deadline(wait == Wait::No ? 0 : fewSeconds);
    for (;;) {
        const Try tried = tryOnce();
        if (tried == Try::Held || tried == Try::Unavailable)
            return;
        if (deadline.hasExpired()) {
            m_heldElsewhere = true;
            return;
        }
        if (tried == Try::HeldElsewhere)
            QThread::msleep(pauseBetweenTries);
    }
}

// The file goes before the hold on it, so that whoever holds a lock holds the file at the path.
WritingLock::~WritingLock()
{
    if (m_descriptor < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

// A program that took the file just as its holder removed it holds a file that is no longer the
// lock, and tries again.
WritingLock::Try WritingLock::tryOnce()
{
    const QByteArray name = QFile::encodeName(m_path);
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return Try::Unavailable;
    int locked;
    do
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(descriptor);
        return elsewhere ? Try::HeldElsewhere : Try::Unavailable;
    }
    struct stat held {
    }, atPath{};
    if (::fstat(descriptor, &held) != 0) {
        ::close(descriptor);
        return Try::Unavailable;
    }
    const bool found = ::stat(name.constData(), &atPath) == 0;
    if (found && sameFile(held, atPath)) {
        m_descriptor = descriptor;
        return Try::Held;
    }
    const bool replaced = found || errno == ENOENT;
    ::close(descriptor);
    return replaced ? Try::Again : Try::Unavailable;
}

QString heldElsewhereMessage()
{
    return "Another running program is writing the projects. Nothing was changed: try again once it is done.";
}
