#pragma once

#include <QString>

// Gives a file written beside `target`, to be moved over it, the permissions it is to have there:
// those of the old file, or, for a new one, those of any new document, which others may read.
// By path: a temporary file's own setter may act on a file that a rename has already replaced.
bool takePermissionsOf(const QString &target, const QString &written);
