#include "project/WritingLock.h"

#include "common/RegularFile.h"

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

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISLNK(mode))
        return "it is a link";
    return "it is not a regular file";
}

bool cannotWrite(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// Why an open failed, or a look at what it opened, when it was not for want of a right to write.
QString openFault(int error)
{
    if (error == ELOOP)
        return kindOf(S_IFLNK);
    if (error == EISDIR)
        return kindOf(S_IFDIR);
    if (error == ENOENT || error == ENOTDIR || error == ENOSPC || error == EDQUOT)
        return QString("it cannot be made there (%1)").arg(systemReason(error));
    return QString("it cannot be opened (%1)").arg(systemReason(error));
}

} // namespace

WritingLock::WritingLock(const QString &root, Wait wait, const Waiting &waiting) : m_path(pathIn(root))
{
    const QDeadlineTimer deadline(wait == Wait::No ? 0 : fewSeconds);
    bool waited = false;
    for (;;) {
        const Try tried = tryOnce();
        if (tried == Try::Held || tried == Try::Unavailable)
            break;
        if (deadline.hasExpired()) {
            m_heldElsewhere = true;
            break;
        }
        if (tried == Try::HeldElsewhere) {
            if (!waited && waiting)
                waiting(true);
            waited = true;
            QThread::msleep(pauseBetweenTries);
        }
    }
    if (waited && waiting)
        waiting(false);
}

// The file goes before the hold on it, so that whoever holds a lock holds the file at the path.
// Only the file that this program holds goes: whatever else has come to stand there stays.
WritingLock::~WritingLock()
{
    if (m_descriptor < 0)
        return;
    const QByteArray name = QFile::encodeName(m_path);
    struct stat held {
    }, atPath{};
    if (::fstat(m_descriptor, &held) == 0 && ::lstat(name.constData(), &atPath) == 0 &&
        sameFile(held, atPath))
        ::unlink(name.constData());
    ::close(m_descriptor);
}

std::optional<QString> WritingLock::refusal() const
{
    if (m_heldElsewhere)
        return heldElsewhereMessage();
    if (m_unavailable) {
        return QString("The lock file %1, which lets one running program at a time write the projects, "
                       "cannot be taken: %2. Nothing was changed.")
            .arg(QDir::toNativeSeparators(m_path), *m_unavailable);
    }
    return std::nullopt;
}

QString WritingLock::pathIn(const QString &root)
{
    return QDir(root).filePath(".writing.lock");
}

WritingLock::Try WritingLock::unavailableFor(const QString &cause)
{
    m_unavailable = cause;
    return Try::Unavailable;
}

// What stands at the path is looked at before it is opened, so that opening a FIFO or a device has
// no effect, and again once it is open, in case it was replaced in between. A link is never
// followed: the lock makes nothing outside the working root. A program that took the file just as
// its holder removed it holds a file that is no longer the lock, and tries again.
WritingLock::Try WritingLock::tryOnce()
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat standing {
    };
    if (::lstat(name.constData(), &standing) == 0 && !S_ISREG(standing.st_mode))
        return unavailableFor(kindOf(standing.st_mode));

    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0600);
    if (descriptor < 0) {
        const int error = errno;
        if (!cannotWrite(error))
            return unavailableFor(openFault(error));
        descriptor = ::open(name.constData(), O_RDONLY | flags);
        if (descriptor < 0 && errno == ENOENT)
            return unavailableFor(QString("it cannot be made there (%1)").arg(systemReason(error)));
        if (descriptor < 0)
            return unavailableFor(openFault(errno));
    }

    struct stat held {
    };
    const bool told = ::fstat(descriptor, &held) == 0;
    if (!told || !S_ISREG(held.st_mode)) {
        const QString cause = told ? kindOf(held.st_mode) : openFault(errno);
        ::close(descriptor);
        return unavailableFor(cause);
    }
    int locked;
    do
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return Try::HeldElsewhere;
        return unavailableFor(QString("the system takes no lock on it (%1)").arg(systemReason(error)));
    }

    struct stat atPath {
    };
    const bool found = ::lstat(name.constData(), &atPath) == 0;
    if (found && sameFile(held, atPath)) {
        m_descriptor = descriptor;
        return Try::Held;
    }
    const int error = errno;
    ::close(descriptor);
    if (found || error == ENOENT)
        return Try::Again;
    return unavailableFor(openFault(error));
}

// Open holds the lock while it reads, the others while they write.
QString heldElsewhereMessage()
{
    return "Another running program is reading or writing the project files. Nothing was changed: try again "
           "once it is done.";
}
