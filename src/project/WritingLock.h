#pragma once

#include <QLockFile>
#include <QString>

// One writer at a time in the working folders. A save, a write of a workbook, and the finishing and
// removal of what earlier writes left each hold it, so that a second running program never moves
// or removes the files that the first is writing. A program that dies, killed or not, lets it go:
// the system drops its hold on the file, and the next program to take the lock removes that file.
class WritingLock
{
public:
    enum class Wait { No, AFewSeconds };

    WritingLock(const QString &root, Wait wait);

    // Another running program holds it. A lock that cannot be made at all, in a working folder that
    // is missing or cannot be written, keeps nobody out: no program writes there.
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    QLockFile m_file;
    bool m_heldElsewhere = false;
};

// What a command that waited for the lock in vain says; it changed nothing.
QString heldElsewhereMessage();
