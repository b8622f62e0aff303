#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Why a batch replaced nothing, or, when even its undoing failed, only some of its files.
struct BatchFailure {
    QString what;
    bool partly = false;
};

// Files written in full beside the ones they replace, each under its name followed by ".new", and
// only then moved over them, one after the other. A failed move undoes the moves made before it,
// so that either every file is replaced or none. A batch with a record keeps to that even when the
// program is killed midway: the record, written before the first move and removed after the last,
// lets the next run finish the moves or undo them (finishInterrupted). Dropping the batch before
// commit() leaves every file as it was.
class FileBatch
{
public:
    explicit FileBatch(QString recordPath = {});
    virtual ~FileBatch();

    // Each gives the message that says what failed.
    std::optional<QString> add(const QString &path, const QByteArray &bytes);
    // For a file that another writer makes: it is given the path to write to. A writer that leaves
    // that file empty replaces nothing.
    std::optional<QString> addWrittenBy(const QString &path,
                                        const std::function<std::optional<QString>(const QString &)> &writer);

    std::optional<BatchFailure> commit();

    // Finishes the batch whose record lies at `recordPath`, if there is one: makes the moves that
    // its commit left, or undoes them all when they cannot be made. Only the files at `paths` are
    // touched, whatever the record names. Gives the message that says what failed.
    static std::optional<QString> finishInterrupted(const QString &recordPath, const QStringList &paths);
    // Whether a batch whose record lies there was cut short: its record stands.
    static bool isLeftToFinish(const QString &recordPath);

    // Removes what batches of the files at `paths` left beside them once no record lies at
    // `recordPath`: each file's ".new", its ".old" where the file itself stands, and the record's own
    // ".new". An ".old" whose file is missing is the only copy of that file, and stays. Only regular
    // files go: a batch writes nothing else.
    static void removeLeftovers(const QString &recordPath, const QStringList &paths);

    // Where a batch writes the file at `path` before it moves it there.
    static QString newPathOf(const QString &path);
    // The name of the file that a batch left the file named `name` beside, when `name` is that
    // file's ".new" or ".old".
    static std::optional<QString> leftBeside(const QString &name);

    struct Member {
        QString path;
        bool existed = false; // a file stood there before the moves
    };

protected:
    // Gives what failed.
    virtual std::optional<QString> move(const QString &from, const QString &to);

private:
    std::optional<QString> prepare(const QString &path);
    std::optional<QString> writeRecord(const char *state);
    // A resumed commit finds the moves that the killed one made.
    enum class Moves { Fresh, Resumed };

    std::optional<BatchFailure> undoAfter(const QString &failure);
    std::optional<QString> moveAllIn(Moves moves);
    std::optional<QString> moveIn(const Member &member, Moves moves);
    std::optional<QString> moveBack(const Member &member);
    void finish();
    std::optional<QString> undo();

    QString m_record;
    std::vector<Member> m_members;
    bool m_committed = false;
};

// "The file ... cannot be written: ...".
QString cannotWriteMessage(const QString &path, const QString &reason);
