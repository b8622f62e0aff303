#pragma once

#include <QString>

// One writer at a time in the working folders. A save, a write of a workbook, and the finishing and
// removal of what earlier writes left each hold it, so that a second running program never moves
// or removes the files that the first is writing. A program that dies, killed or not, lets it go:
// the system drops its hold on the lock file, and the next program to take the lock removes the
// file that it left.
class WritingLock
{
public:
    enum class Wait { No, AFewSeconds };

    WritingLock(const QString &root, Wait wait);
    ~WritingLock();
    WritingLock(const WritingLock &) = delete;
    WritingLock &operator=(const WritingLock &) = delete;

    // Another running program holds it. A lock that cannot be made at all, in a working folder that
    // is missing or cannot be written or that takes no locks, keeps nobody out: no program writes
    // there under a lock either.
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    enum class Try { Held, HeldElsewhere, Unavailable, Again };

    Try tryOnce();

    QString m_path;
    int m_descriptor = -1; // while it is held
    bool m_heldElsewhere = false;
};

// What a command that waited for the lock in vain says; it changed nothing.
QString heldElsewhereMessage();
