#pragma once

#include <QString>

#include <functional>
#include <optional>

// One writer at a time in the working folders. A save, a write of a workbook, and the finishing and
// removal of what earlier writes left each hold it, and Open holds it while it reads the files, so
// that a second running program never moves or removes the files that the first is writing. A
// program that dies, killed or not, lets it go: the system drops its hold on the lock file, and the
// next program to take the lock removes the file that it left.
//
// The lock file is a regular file in the working root, taken without following a link and opened
// read-only where it cannot be written: a lock needs no write. Where it cannot be had at all, by
// anyone, nobody writes: a command that writes refuses, and says why.
class WritingLock
{
public:
    enum class Wait { No, AFewSeconds };
    // Told true once the lock is found held by another program and waited for, and false once the
    // wait is over, so that a window can show that it waits.
    using Waiting = std::function<void(bool waiting)>;

    WritingLock(const QString &root, Wait wait, const Waiting &waiting = {});
    ~WritingLock();
    WritingLock(const WritingLock &) = delete;
    WritingLock &operator=(const WritingLock &) = delete;

    bool isHeld() const { return m_descriptor >= 0; }
    // Another running program holds it, and kept it for as long as this one waited.
    bool isHeldElsewhere() const { return m_heldElsewhere; }
    // Why nobody can have it, where no other program holds it: "it is a folder", or the system's
    // reason why it cannot be made or opened.
    const std::optional<QString> &unavailable() const { return m_unavailable; }

    // What a command that writes says when it does not hold the lock, and so changed nothing.
    std::optional<QString> refusal() const;

    static QString pathIn(const QString &root);

private:
    enum class Try { Held, HeldElsewhere, Unavailable, Again };

    Try tryOnce();
    Try unavailableFor(const QString &cause);

    QString m_path;
    int m_descriptor = -1; // while it is held
    bool m_heldElsewhere = false;
    std::optional<QString> m_unavailable;
};

// What a command that waited for the lock in vain says; it changed nothing.
QString heldElsewhereMessage();
