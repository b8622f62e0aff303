#include "project/WritingLock.h"

#include <QDir>

namespace {

// Long enough for another program's save of the largest project to end.
constexpr int fewSeconds = 5000;

} // namespace

WritingLock::WritingLock(const QString &root, Wait wait) : m_file(QDir(root).filePath(".writing.lock"))
{
    m_heldElsewhere = !m_file.tryLock(wait == Wait::No ? 0 : fewSeconds) &&
                      m_file.error() == QLockFile::LockFailedError;
}

QString heldElsewhereMessage()
{
    return "Another running program is writing the projects. Nothing was changed: try again once it is done.";
}
