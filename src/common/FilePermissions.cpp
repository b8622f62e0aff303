/*
 * Copies the old file's permissions onto the written one, or sets 0644 when there is no old file;
 * false means that failed.
 */
#include "common/FilePermissions.h"

#include <QFile>
#include <QFileInfo>

bool takePermissionsOf(const QString &target, const QString &written)
{
    const QFileInfo old(target);
    return QFile::setPermissions(written, old.exists() ? old.permissions()
                                                       : QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ReadGroup | QFile::ReadOther);
}
