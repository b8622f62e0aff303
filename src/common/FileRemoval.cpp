#include "common/FileRemoval.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

// unlink() never removes a folder nor follows a link: should the file be replaced after the look,
// at worst a link of that name goes, never what it leads to.
void removeRegularFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(native.constData(), &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(native.constData());
}
