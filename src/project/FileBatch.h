#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSaveFile;
class QTemporaryFile;

// Files written in full beside the ones they replace, and only then moved over them, one after
// the other. A file is never left empty or cut short, and none is replaced unless all of them
// were written. Dropping the batch before commit() leaves every file as it was.
class FileBatch
{
public:
    FileBatch();
    ~FileBatch();

    // Each gives the message that says what failed.
    std::optional<QString> add(const QString &path, const QByteArray &bytes);
    // For a file that another writer makes: it is given a path in the same folder to write to. A
    // writer that leaves that file empty replaces nothing.
    std::optional<QString> addWrittenBy(const QString &path,
                                        const std::function<std::optional<QString>(const QString &)> &writer);

    std::optional<QString> commit();

private:
    struct Move;

    std::vector<std::unique_ptr<QSaveFile>> m_files;
    std::vector<Move> m_moves;
};

// "The file ... cannot be written: ...".
QString cannotWriteMessage(const QString &path, const QString &reason);
