#include "project/FileBatch.h"

#include "common/FilePermissions.h"
#include "common/FileRemoval.h"
#include "common/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

// A record names a few files: it is small.
constexpr qint64 largestRecord = 64 << 10;
constexpr const char *committed = "commit";
constexpr const char *undoing = "undo";
const QString newSuffix = ".new";
const QString oldSuffix = ".old";

QString newPath(const QString &path)
{
    return path + newSuffix;
}

QString oldPath(const QString &path)
{
    return path + oldSuffix;
}

std::filesystem::path nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// Also a link that leads nowhere.
bool present(const QString &path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
}

std::optional<QString> renameFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    if (error)
        return cannotWriteMessage(to, QString::fromStdString(error.message()));
    return std::nullopt;
}

std::optional<QString> removeFile(const QString &path)
{
    std::error_code error;
    std::filesystem::remove(nativePath(path), error);
    if (error)
        return cannotWriteMessage(path, QString::fromStdString(error.message()));
    return std::nullopt;
}

// On the disk before anything that depends on it is written.
bool syncFile(const QString &path, int flags = O_RDONLY)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return synced;
}

// A new file, never one that stood there: a FIFO of that name would block the writing.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return cannotWriteMessage(path, file.errorString());
    return std::nullopt;
}

struct Record {
    bool committed = false;
    std::vector<FileBatch::Member> members;
};

std::optional<FileBatch::Member> memberOf(const QString &line, const QDir &folder, const QStringList &paths)
{
    const QString path = QDir::cleanPath(folder.filePath(line.mid(2)));
    if (line.size() < 3 || !QString("01").contains(line[0]) || line[1] != ' ' || !paths.contains(path))
        return std::nullopt;
    return FileBatch::Member{path, line[0] == '1'};
}

// Nothing when the record is not one that a batch wrote for these files.
std::optional<Record> parseRecord(const QByteArray &bytes, const QDir &folder, const QStringList &paths)
{
    QStringList lines = QFile::decodeName(bytes).split('\n', Qt::SkipEmptyParts);
    const QString state = lines.isEmpty() ? QString() : lines.takeFirst();
    if (state != committed && state != undoing)
        return std::nullopt;
    Record record{state == committed, {}};
    std::set<QString> named;
    for (const QString &line : lines) {
        const std::optional<FileBatch::Member> member = memberOf(line, folder, paths);
        if (!member || !named.insert(member->path).second)
            return std::nullopt;
        record.members.push_back(*member);
    }
    return record;
}

// A record that cannot be read or that names other files undoes whatever it may have begun.
Record readRecord(const QString &recordPath, const QStringList &paths)
{
    const std::variant<QByteArray, FileRefusal> bytes = readRegularFile(recordPath, largestRecord);
    std::optional<Record> record;
    if (const auto *read = std::get_if<QByteArray>(&bytes))
        record = parseRecord(*read, QFileInfo(recordPath).dir(), paths);
    if (record)
        return *record;
    Record undoAll;
    for (const QString &path : paths)
        undoAll.members.push_back({path, true});
    return undoAll;
}

} // namespace

FileBatch::FileBatch(QString recordPath) : m_record(std::move(recordPath)) {}

FileBatch::~FileBatch()
{
    if (m_committed)
        return;
    for (const Member &member : m_members)
        QFile::remove(newPath(member.path));
}

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return QString("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> FileBatch::add(const QString &path, const QByteArray &bytes)
{
    if (auto failure = prepare(path))
        return failure;
    if (auto failure = writeFile(newPath(path), bytes))
        return failure;
    takePermissionsOf(path, newPath(path));
    m_members.push_back({path});
    return std::nullopt;
}

std::optional<QString>
FileBatch::addWrittenBy(const QString &path,
                        const std::function<std::optional<QString>(const QString &)> &writer)
{
    if (auto failure = prepare(path))
        return failure;
    // The writer names the file it was given; the user knows the one it stands for.
    if (const std::optional<QString> failure = writer(newPath(path))) {
        QFile::remove(newPath(path));
        return QString(*failure).replace(QDir::toNativeSeparators(newPath(path)),
                                         QDir::toNativeSeparators(path));
    }
    // An empty file is no replacement for anything: the old one stays.
    if (QFileInfo(newPath(path)).size() == 0) {
        QFile::remove(newPath(path));
        return std::nullopt;
    }
    if (!syncFile(newPath(path)))
        return cannotWriteMessage(path, "it cannot be saved to the disk");
    takePermissionsOf(path, newPath(path));
    m_members.push_back({path});
    return std::nullopt;
}

// What an earlier batch left beside the file goes first. A folder in the file's place would be
// moved aside with all it holds. An ".old" with no file beside it is that file's only copy: it
// stays until the new file is in.
std::optional<QString> FileBatch::prepare(const QString &path)
{
    if (QFileInfo(path).isDir())
        return cannotWriteMessage(path, "a folder stands there");
    QStringList earlier{newPath(path)};
    if (present(path))
        earlier.prepend(oldPath(path));
    for (const QString &beside : earlier) {
        QFile::remove(beside);
        if (present(beside))
            return cannotWriteMessage(beside, "a folder stands there");
    }
    return std::nullopt;
}

std::optional<QString> FileBatch::move(const QString &from, const QString &to)
{
    return renameFile(from, to);
}

// The record lists every file before the first one is moved.
std::optional<BatchFailure> FileBatch::commit()
{
    for (Member &member : m_members)
        member.existed = present(member.path);
    std::optional<QString> failure = writeRecord(committed);
    if (!failure)
        failure = moveAllIn(Moves::Fresh);
    if (failure)
        return undoAfter(*failure);
    m_committed = true;
    finish();
    return std::nullopt;
}

// Written whole beside itself, so that a record is either there in full or not at all.
std::optional<QString> FileBatch::writeRecord(const char *state)
{
    if (m_record.isEmpty())
        return std::nullopt;
    const QDir folder = QFileInfo(m_record).dir();
    QByteArray text = QByteArray(state) + '\n';
    for (const Member &member : m_members)
        text +=
            (member.existed ? "1 " : "0 ") + QFile::encodeName(folder.relativeFilePath(member.path)) + '\n';
    if (auto failure = writeFile(newPath(m_record), text))
        return failure;
    if (auto failure = renameFile(newPath(m_record), m_record))
        return failure;
    syncFile(folder.path(), O_RDONLY | O_DIRECTORY);
    return std::nullopt;
}

std::optional<BatchFailure> FileBatch::undoAfter(const QString &failure)
{
    writeRecord(undoing);
    if (const std::optional<QString> undone = undo())
        return BatchFailure{failure + "\n" + *undone, true};
    return BatchFailure{failure, false};
}

std::optional<QString> FileBatch::moveAllIn(Moves moves)
{
    for (const Member &member : m_members) {
        if (auto failure = moveIn(member, moves))
            return failure;
    }
    return std::nullopt;
}

// The old file is kept beside the new one until every move is made. A commit of its own finds
// every new file where it wrote it; one that is gone was taken by someone else, and moving the
// others in would mix the two versions.
std::optional<QString> FileBatch::moveIn(const Member &member, Moves moves)
{
    if (!present(newPath(member.path))) {
        if (moves == Moves::Fresh)
            return cannotWriteMessage(member.path, QString("%1, written for it, was removed before it could "
                                                           "be moved there")
                                                       .arg(QDir::toNativeSeparators(newPath(member.path))));
        return std::nullopt; // moved already
    }
    if (present(member.path) && !present(oldPath(member.path))) {
        if (auto failure = move(member.path, oldPath(member.path)))
            return failure;
    }
    return move(newPath(member.path), member.path);
}

// A file that stood nowhere before the batch goes again; an ".old" beside it is none of the
// batch's. Gives what failed when the old file cannot be put back.
std::optional<QString> FileBatch::moveBack(const Member &member)
{
    const bool moved = !present(newPath(member.path));
    if (!moved)
        QFile::remove(newPath(member.path));
    if (member.existed && present(oldPath(member.path)))
        return move(oldPath(member.path), member.path);
    return moved && !member.existed ? removeFile(member.path) : std::nullopt;
}

// What is left beside the files is only in the way; the files themselves are whole.
void FileBatch::finish()
{
    for (const Member &member : m_members)
        QFile::remove(oldPath(member.path));
    if (!m_record.isEmpty())
        QFile::remove(m_record);
}

// Goes on past a file that cannot be moved back, so that as many as can be are. The record stays
// while one is left, so that the next run tries again.
std::optional<QString> FileBatch::undo()
{
    std::optional<QString> failure;
    for (const Member &member : m_members) {
        if (std::optional<QString> failed = moveBack(member); failed && !failure)
            failure = failed;
    }
    if (!failure && !m_record.isEmpty())
        QFile::remove(m_record);
    m_members.clear();
    return failure;
}

std::optional<QString> FileBatch::finishInterrupted(const QString &recordPath, const QStringList &paths)
{
    if (!present(recordPath))
        return std::nullopt;
    QStringList cleanPaths;
    for (const QString &path : paths)
        cleanPaths.append(QDir::cleanPath(path));
    const Record record = readRecord(recordPath, cleanPaths);
    FileBatch batch(recordPath);
    batch.m_members = record.members;
    batch.m_committed = true;
    if (!record.committed)
        return batch.undo();
    if (const std::optional<QString> failure = batch.moveAllIn(Moves::Resumed)) {
        const std::optional<BatchFailure> undone = batch.undoAfter(*failure);
        return undone->partly ? std::optional(undone->what) : std::nullopt;
    }
    batch.finish();
    return std::nullopt;
}

bool FileBatch::isLeftToFinish(const QString &recordPath)
{
    return present(recordPath);
}

void FileBatch::removeLeftovers(const QString &recordPath, const QStringList &paths)
{
    if (recordPath.isEmpty() || present(recordPath))
        return;
    removeRegularFile(newPath(recordPath));
    for (const QString &path : paths) {
        removeRegularFile(newPath(path));
        if (isRegularItself(path))
            removeRegularFile(oldPath(path));
    }
}

QString FileBatch::newPathOf(const QString &path)
{
    return newPath(path);
}

std::optional<QString> FileBatch::leftBeside(const QString &name)
{
    for (const QString &suffix : {newSuffix, oldSuffix}) {
        if (name.size() > suffix.size() && name.endsWith(suffix))
            return name.chopped(suffix.size());
    }
    return std::nullopt;
}
