#include "common/FileRemoval.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool isRegularItself(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// unlink() never removes a folder nor follows a link: should the file be replaced after the look,
// at worst a link of that name goes, never what it leads to.
void removeRegularFile(const QString &path)
{
    if (isRegularItself(path))
        ::unlink(QFile::encodeName(path).constData());
}
