#include "project/FileBatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

namespace {

const QStringList names{"a", "b", "c", "d"}; // "d" is new in every batch

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QStringList pathsIn(const QString &folder)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(QDir(folder).filePath(name));
    return paths;
}

// The old files of a folder: "old a", "old b", "old c", and no d.
void writeOld(const QString &folder)
{
    for (const QString &name : names.mid(0, 3))
        write(QDir(folder).filePath(name), "old " + name.toUtf8());
}

// "old" or "new" for each file, as the two batches wrote it; d is old when it is not there.
QString versionOf(const QString &folder, const QString &name)
{
    const QByteArray bytes = read(QDir(folder).filePath(name));
    if (bytes == "new " + name.toUtf8())
        return "new";
    if (bytes == "old " + name.toUtf8() || (name == "d" && bytes == "(none)"))
        return "old";
    return name + ": " + bytes;
}

// "old" or "new" when every file is of that one batch.
QString stateOf(const QString &folder)
{
    std::set<QString> versions;
    for (const QString &name : names)
        versions.insert(versionOf(folder, name));
    return QStringList(versions.begin(), versions.end()).join('+');
}

QStringList leftBeside(const QString &folder)
{
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        left.removeAll(name);
    return left;
}

// Moves as a batch does, except for the calls that fail; before each call it copies the folder
// as a kill at that moment would leave it.
class FailingBatch : public FileBatch
{
public:
    FailingBatch(const QString &folder, std::set<int> failing)
        : FileBatch(QDir(folder).filePath("record")), m_folder(folder), m_failing(std::move(failing))
    {
    }

    QList<QString> killed; // a copy of the folder before each move
    QTemporaryDir copies;
    std::map<int, QString> removedAt; // by someone else, as the call begins: a name in the folder

protected:
    std::optional<QString> move(const QString &from, const QString &to) override
    {
        const int call = int(killed.size());
        if (removedAt.contains(call))
            QFile::remove(QDir(m_folder).filePath(removedAt[call]));
        const QString copy = QDir(copies.path()).filePath(QString::number(call));
        QDir().mkpath(copy);
        for (const QString &name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden))
            QFile::copy(QDir(m_folder).filePath(name), QDir(copy).filePath(name));
        killed.append(copy);
        if (m_failing.contains(call))
            return QString("no room for %1").arg(QFileInfo(to).fileName());
        return FileBatch::move(from, to);
    }

private:
    QString m_folder;
    std::set<int> m_failing;
};

std::optional<BatchFailure> commitNew(FailingBatch &batch, const QString &folder)
{
    for (const QString &name : names) {
        if (auto failure = batch.add(QDir(folder).filePath(name), "new " + name.toUtf8()))
            return BatchFailure{*failure};
    }
    return batch.commit();
}

} // namespace

class FileBatchTest : public QObject
{
    Q_OBJECT

private slots:
    // Each move of a commit, made or failed: the files are then those of one batch, the old or
    // the new, or the commit says that only some of them were replaced.
    void replacesAllOrNone_data()
    {
        QTest::addColumn<std::set<int>>("failing"); // move calls, from 0
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("partly");
        // Each old file is first moved aside: a, a.new, b, b.new, c, c.new, then d.new.
        QTest::newRow("all moves made") << std::set<int>{} << "new" << false;
        QTest::newRow("the first file kept aside fails") << std::set<int>{0} << "old" << false;
        QTest::newRow("a new file fails") << std::set<int>{3} << "old" << false;
        QTest::newRow("a file that did not stand there fails") << std::set<int>{6} << "old" << false;
        QTest::newRow("the undoing fails too") << std::set<int>{4, 5} << "new+old" << true;
    }
    void replacesAllOrNone()
    {
        QFETCH(std::set<int>, failing);
        QTemporaryDir folder;
        writeOld(folder.path());
        std::optional<BatchFailure> failure;
        {
            FailingBatch batch(folder.path(), failing);
            failure = commitNew(batch, folder.path());
        }
        QTEST(stateOf(folder.path()), "state");
        QCOMPARE(failure.has_value(), !failing.empty());
        QFETCH(bool, partly);
        if (failure) {
            QCOMPARE(failure->partly, partly);
            QVERIFY2(failure->what.startsWith("no room for "), qPrintable(failure->what));
        }
        // What is left for the next run ends in the old files.
        QCOMPARE(leftBeside(folder.path()).contains("record"), partly);
        QCOMPARE(FileBatch::finishInterrupted(QDir(folder.path()).filePath("record"), pathsIn(folder.path())),
                 std::nullopt);
        QCOMPARE(stateOf(folder.path()), failure ? "old" : "new");
        QCOMPARE(leftBeside(folder.path()), QStringList());
    }

    // A kill before any move of a commit, or of its undoing: the next run ends with the new files
    // while the record says that they are to be moved, and with the old ones once it says that the
    // moves are to be undone.
    void finishesAKilledCommit_data()
    {
        QTest::addColumn<int>("failing"); // -1: none
        QTest::newRow("made") << -1;
        QTest::newRow("undone") << 5;
    }
    void finishesAKilledCommit()
    {
        QFETCH(int, failing);
        QTemporaryDir folder;
        writeOld(folder.path());
        FailingBatch batch(folder.path(), {failing});
        commitNew(batch, folder.path());
        QCOMPARE(batch.killed.size(), failing < 0 ? 7 : 9);
        for (int kill = 0; kill < batch.killed.size(); ++kill) {
            const QString copy = batch.killed[kill];
            QCOMPARE(FileBatch::finishInterrupted(QDir(copy).filePath("record"), pathsIn(copy)),
                     std::nullopt);
            const QString expected = failing >= 0 && kill > failing ? "old" : "new";
            QVERIFY2(stateOf(copy) == expected,
                     qPrintable(QString("kill %1: %2").arg(kill).arg(stateOf(copy))));
            QCOMPARE(leftBeside(copy), QStringList());
        }
    }

    // The record is believed only for the files that its batch may replace.
    void aRecordNamesOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("state");
        QTest::newRow("commit") << QByteArray("commit\n1 a\n1 b\n1 c\n0 d\n") << "new";
        QTest::newRow("cut short") << QByteArray("comm") << "old";
        QTest::newRow("another file") << QByteArray("commit\n1 a\n1 ../elsewhere\n") << "old";
        QTest::newRow("a file twice") << QByteArray("commit\n1 a\n1 a\n") << "old";
        QTest::newRow("empty") << QByteArray() << "old";
    }
    void aRecordNamesOnlyItsOwnFiles()
    {
        QTemporaryDir folder;
        writeOld(folder.path());
        for (const QString &name : names)
            write(QDir(folder.path()).filePath(name + ".new"), "new " + name.toUtf8());
        const QString outside = QDir(folder.path()).filePath("../elsewhere");
        QFETCH(QByteArray, record);
        write(QDir(folder.path()).filePath("record"), record);
        QCOMPARE(FileBatch::finishInterrupted(QDir(folder.path()).filePath("record"), pathsIn(folder.path())),
                 std::nullopt);
        QTEST(stateOf(folder.path()), "state");
        QCOMPARE(leftBeside(folder.path()), QStringList());
        QVERIFY(!QFile::exists(outside));
    }

    // Once no record remains, what batches left beside the old files goes, and nothing else: an ".old"
    // whose file is missing is that file's only copy.
    void removesOnlyWhatBatchesLeft_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QString>("kind"); // "file", "link" (to a file outside) or "folder"
        QTest::addColumn<bool>("removed");
        QTest::newRow("a .new") << "a.new" << false << "file" << true;
        QTest::newRow("the .new of a file that did not stand there") << "d.new" << false << "file" << true;
        QTest::newRow("an .old beside its file") << "b.old" << false << "file" << true;
        QTest::newRow("an .old whose file is missing") << "d.old" << false << "file" << false;
        QTest::newRow("the record's .new") << "record.new" << false << "file" << true;
        QTest::newRow("a .new while the record stands") << "a.new" << true << "file" << false;
        QTest::newRow("an .old while the record stands") << "b.old" << true << "file" << false;
        QTest::newRow("the .new of another file") << "e.new" << false << "file" << false;
        QTest::newRow("a link named as a .new") << "a.new" << false << "link" << false;
        QTest::newRow("a folder named as a .new") << "c.new" << false << "folder" << false;
    }
    void removesOnlyWhatBatchesLeft()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, recorded);
        QFETCH(QString, kind);
        QTemporaryDir folder, outside;
        writeOld(folder.path());
        const QString path = QDir(folder.path()).filePath(leftover);
        const QString target = QDir(outside.path()).filePath("kept");
        write(target, "kept");
        if (kind == "link")
            QVERIFY(QFile::link(target, path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path + "/inside"));
        else
            write(path, "left");
        if (recorded)
            write(QDir(folder.path()).filePath("record"), "commit\n");
        FileBatch::removeLeftovers(QDir(folder.path()).filePath("record"), pathsIn(folder.path()));
        QFETCH(bool, removed);
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(stateOf(folder.path()), "old");
        QCOMPARE(read(target), "kept");
    }

    // A commit finds every new file where its batch wrote it; one that someone else removed fails
    // the commit, whose moves are undone, rather than letting the old file pass for the new one.
    void aNewFileRemovedByAnotherFailsTheCommit_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<int>("atCall"); // -1: before the commit
        QTest::newRow("the first, before the commit") << "a.new" << -1;
        QTest::newRow("the third, once two files are in") << "c.new" << 3;
    }
    void aNewFileRemovedByAnotherFailsTheCommit()
    {
        QFETCH(QString, removed);
        QFETCH(int, atCall);
        QTemporaryDir folder;
        writeOld(folder.path());
        std::optional<BatchFailure> failure;
        {
            FailingBatch batch(folder.path(), {});
            for (const QString &name : names)
                QCOMPARE(batch.add(QDir(folder.path()).filePath(name), "new " + name.toUtf8()), std::nullopt);
            if (atCall < 0)
                QVERIFY(QFile::remove(QDir(folder.path()).filePath(removed)));
            else
                batch.removedAt[atCall] = removed;
            failure = batch.commit();
        }
        QVERIFY(failure && !failure->partly);
        QVERIFY2(failure->what.contains(removed + ", written for it, was removed"), qPrintable(failure->what));
        QCOMPARE(stateOf(folder.path()), "old");
        QCOMPARE(leftBeside(folder.path()), QStringList());
    }

    // An ".old" whose file is missing is that file's only copy: a batch keeps it until its own
    // file is in, and a failed batch leaves it as it found it.
    void keepsTheOnlyCopyOfAFileUntilTheNewOneIsIn_data()
    {
        QTest::addColumn<std::set<int>>("failing"); // move calls, from 0
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QStringList>("left");
        // The moves: a, a.new, b, b.new, c, c.new, then d.new.
        QTest::newRow("dropped before its commit") << std::set<int>{} << false << QStringList{"d.old"};
        QTest::newRow("a move fails before that file's") << std::set<int>{3} << true << QStringList{"d.old"};
        QTest::newRow("that file's move fails") << std::set<int>{6} << true << QStringList{"d.old"};
        QTest::newRow("committed") << std::set<int>{} << true << QStringList{};
    }
    void keepsTheOnlyCopyOfAFileUntilTheNewOneIsIn()
    {
        QFETCH(std::set<int>, failing);
        QFETCH(bool, committed);
        QTemporaryDir folder;
        writeOld(folder.path());
        const QString only = QDir(folder.path()).filePath("d.old");
        write(only, "old d");
        std::optional<BatchFailure> failure;
        {
            FailingBatch batch(folder.path(), failing);
            for (const QString &name : names)
                QCOMPARE(batch.add(QDir(folder.path()).filePath(name), "new " + name.toUtf8()), std::nullopt);
            if (committed)
                failure = batch.commit();
        }
        const bool replaced = committed && failing.empty();
        QCOMPARE(stateOf(folder.path()), replaced ? "new" : "old");
        QTEST(leftBeside(folder.path()), "left");
        if (!replaced)
            QCOMPARE(read(only), "old d");
    }

    void dropsWhatItWroteWhenNotCommitted()
    {
        QTemporaryDir folder;
        writeOld(folder.path());
        {
            FailingBatch batch(folder.path(), {});
            QCOMPARE(batch.add(QDir(folder.path()).filePath("a"), "new a"), std::nullopt);
        }
        QCOMPARE(stateOf(folder.path()), "old");
        QCOMPARE(leftBeside(folder.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(FileBatchTest)
#include "FileBatchTest.moc"
