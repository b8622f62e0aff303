#pragma once

#include <QString>

// Whether the entry at `path` is a regular file itself, not a link to one.
bool isRegularItself(const QString &path);

// Removes the file at `path` when it is a regular file itself. A link stays, and so does what it
// leads to; a folder, a FIFO or a device stays too. What cannot be removed stays.
void removeRegularFile(const QString &path);
