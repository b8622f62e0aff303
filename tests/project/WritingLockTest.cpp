#include "project/WritingLock.h"
#include "data/ProjectWorkbook.h"
#include "project/ProjectActions.h"
#include "project/ProjectReader.h"
#include "support/HostileProjects.h"
#include "support/ProjectFolders.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entry lets nothing change it: a folder takes no new file, a file no write. Root passes every
// permission, so for root it is made immutable; anyone else loses the right to write.
class Sealed
{
public:
    explicit Sealed(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (setImmutable(true))
            m_immutable = true;
        else if (geteuid() != 0)
            m_sealed = ::chmod(m_path.constData(), QFileInfo(path).isDir() ? 0555 : 0444) == 0;
        m_sealed = m_sealed || m_immutable;
    }
    ~Sealed()
    {
        if (m_immutable)
            setImmutable(false);
        else if (m_sealed)
            ::chmod(m_path.constData(), 0755);
    }
    Sealed(const Sealed &) = delete;
    Sealed &operator=(const Sealed &) = delete;

    bool sealed() const { return m_sealed; }

private:
    bool setImmutable(bool on) const
    {
        const int descriptor = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }

    QByteArray m_path;
    bool m_immutable = false;
    bool m_sealed = false;
};

// What can stand at the lock's path, or be wrong with its folder, so that nobody can take the lock.
// Gives whether it was made: a root can be sealed only where the system lets it.
bool makeObstacle(const QString &kind, const QString &root, const QString &outside,
                  std::unique_ptr<Sealed> &seal)
{
    const QString lock = WritingLock::pathIn(root);
    if (kind == "folder")
        return QDir().mkpath(lock + "/inside");
    if (kind == "FIFO")
        return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0;
    if (kind == "link nowhere")
        return QFile::link(outside + "/made-there", lock);
    if (kind == "link to a file")
        return QFile::link(outside + "/kept", lock);
    seal = std::make_unique<Sealed>(root);
    return seal->sealed() && !QFile(root + "/probe").open(QIODevice::WriteOnly);
}

QString projectMain(const QString &root)
{
    return hostileMainPath(root);
}

// Events of an inotify watch, in the order they came.
class Watch
{
public:
    Watch() : m_descriptor(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {}
    ~Watch() { ::close(m_descriptor); }

    void add(const QString &folder, uint32_t events)
    {
        m_folders.insert(inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), events),
                         folder);
    }

    // "created <path>", "deleted <path>", "opened <path>", those queued so far.
    QStringList events() const
    {
        QStringList seen;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t size; (size = ::read(m_descriptor, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                const QString what = event->mask & IN_CREATE   ? "created"
                                     : event->mask & IN_DELETE ? "deleted"
                                                               : "opened";
                if (event->len)
                    seen.append(what + ' ' + m_folders.value(event->wd) + '/' +
                                QFile::decodeName(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return seen;
    }

private:
    int m_descriptor;
    QHash<int, QString> m_folders;
};

} // namespace

class WritingLockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Where nobody can have the lock, nobody writes: a save, a New and a workbook write refuse and
    // say why, a start removes nothing, Open reads but leaves a save cut short alone, and whatever
    // stands at the lock's path stays as it is, as does what a link there leads to.
    void aLockThatCannotBeTakenLetsNothingWrite_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a folder at the lock's path") << "folder"
                                                     << "it is a folder";
        QTest::newRow("a FIFO at the lock's path") << "FIFO"
                                                   << "it is not a regular file";
        QTest::newRow("a link that leads nowhere") << "link nowhere"
                                                   << "it is a link";
        QTest::newRow("a link to a file") << "link to a file"
                                          << "it is a link";
        QTest::newRow("a working root that takes no new file") << "sealed root"
                                                               << "it cannot be made there (";
    }
    void aLockThatCannotBeTakenLetsNothingWrite()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, cause);
        WorkingRoot working;
        const QString root = working.root;
        const QString outside = working.documents.filePath("outside");
        QVERIFY(QDir().mkpath(outside));
        writeBytes(outside + "/kept", "kept");
        copyFixtureProject(root);
        // What a killed save of another project left, which a start would remove.
        writeBytes(companionPath(root, ProjectFile::Text, "Other.bar") + ".new", "left");
        std::unique_ptr<Sealed> seal;
        if (!makeObstacle(obstacle, root, outside, seal))
            QSKIP("The working root cannot be kept from taking a file here");
        const QStringList before = folderFingerprint(working.documents.path());

        Project project;
        project.setWorkingRoot(root);
        const auto refused = [&](const std::optional<QString> &said, const QString &start) {
            QVERIFY2(said && said->startsWith(start), qPrintable(said.value_or("(nothing)")));
            QVERIFY2(said->contains(QDir::toNativeSeparators(WritingLock::pathIn(root)) + ", ") &&
                         said->contains("cannot be taken: " + cause) &&
                         said->endsWith("Nothing was changed."),
                     qPrintable(*said));
        };
        finishInterruptedSaves(root);
        const Opened opened = openProject(project, projectMain(root));
        QCOMPARE(opened.failure, std::nullopt);
        QCOMPARE(int(project.design().elements().size()), 6);
        project.design().insert(ElementKind::Shape);
        refused(saveProject(project, {hostileFileName}, writeTextWorkbook), "The project was not saved. ");
        refused(newProject(project, {root + "/project/New.bar", "New.bar"}), "The project was not created. ");
        refused(newexcel(project), "The workbook ");
        QCOMPARE(folderFingerprint(working.documents.path()), before);

        // A save of the project cut short.
        const bool sealed = seal != nullptr;
        seal.reset();
        writeBytes(projectFolder(root) + "/" + hostileFileName + ".saving", "");
        if (sealed)
            QVERIFY(makeObstacle(obstacle, root, outside, seal));
        const QStringList cutShort = folderFingerprint(working.documents.path());
        Project again;
        again.setWorkingRoot(root);
        refused(
            openProject(again, projectMain(root)).failure,
            "The project cannot be opened: its last save was cut short and cannot be finished or undone. ");
        QVERIFY(again.design().elements().empty());
        QCOMPARE(folderFingerprint(working.documents.path()), cutShort);
    }

    // A lock file that cannot be written still keeps a second taker out: it is opened read-only.
    void aLockFileThatCannotBeWrittenStillLocks()
    {
        WorkingRoot working;
        writeBytes(WritingLock::pathIn(working.root), "");
        const Sealed seal(WritingLock::pathIn(working.root));
        if (!seal.sealed() || QFile(WritingLock::pathIn(working.root)).open(QIODevice::WriteOnly))
            QSKIP("The lock file cannot be kept from being written here");
        {
            const WritingLock first(working.root, WritingLock::Wait::No);
            QVERIFY(first.isHeld());
            const WritingLock second(working.root, WritingLock::Wait::No);
            QVERIFY(!second.isHeld());
            QVERIFY(second.isHeldElsewhere());
            QCOMPARE(second.refusal(), heldElsewhereMessage());
        }
        const WritingLock third(working.root, WritingLock::Wait::No);
        QVERIFY(third.isHeld());
    }

    // Letting the lock go removes the lock file that the program holds and nothing that has come
    // to stand in its place.
    void removesOnlyTheLockFileThatItHolds()
    {
        WorkingRoot working;
        const QString path = WritingLock::pathIn(working.root);
        {
            const WritingLock lock(working.root, WritingLock::Wait::No);
            QVERIFY(lock.isHeld());
            QVERIFY(QFileInfo(path).isFile());
        }
        QVERIFY(!QFileInfo::exists(path));
        {
            const WritingLock lock(working.root, WritingLock::Wait::No);
            QVERIFY(lock.isHeld());
            writeBytes(path + ".other", "another's");
            QCOMPARE(
                ::rename(QFile::encodeName(path + ".other").constData(), QFile::encodeName(path).constData()),
                0);
        }
        QCOMPARE(bytesOf(path), QByteArray("another's"));
    }

    // Open holds the lock while it finishes a save and reads the files, and decodes the pictures
    // once it has let it go.
    void openDecodesThePicturesOnceTheLockIsLetGo()
    {
        WorkingRoot working;
        const QString root = working.root;
        copyFixtureProject(root);
        const QString pictures = working.documents.filePath("pictures");
        QVERIFY(QDir().mkpath(pictures));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QVERIFY(picture.save(pictures + "/pic.png"));
        writeBytes(companionPath(root, ProjectFile::Image, hostileFileName),
                   "\"1\",\"1\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" + QFile::encodeName(pictures) +
                       "/pic.png\",\"1\",\"Image(1)\"\r\n");
        Watch watch;
        watch.add(root, IN_CREATE | IN_DELETE);
        watch.add(pictures, IN_OPEN);
        Project project;
        project.setWorkingRoot(root);
        const Opened opened = openProject(project, projectMain(root));
        QCOMPARE(opened.failure, std::nullopt);
        QCOMPARE(opened.picturesNotice, std::nullopt);
        const QString lock = WritingLock::pathIn(root);
        QCOMPARE(watch.events(),
                 QStringList({"created " + lock, "deleted " + lock, "opened " + pictures + "/pic.png"}));
    }

    // The wait is told as it begins and as it ends, and only when there is one.
    void tellsItsWait()
    {
        WorkingRoot working;
        QList<bool> told;
        const auto tell = [&](bool waiting) { told.append(waiting); };
        {
            const WritingLock alone(working.root, WritingLock::Wait::AFewSeconds, tell);
            QVERIFY(alone.isHeld());
        }
        QCOMPARE(told, QList<bool>());
        auto first = std::make_unique<WritingLock>(working.root, WritingLock::Wait::No);
        QList<bool> toldFirst;
        const WritingLock second(working.root, WritingLock::Wait::AFewSeconds, [&](bool waiting) {
            toldFirst.append(waiting);
            if (waiting)
                first.reset(); // the other program lets it go
        });
        QVERIFY(second.isHeld());
        QCOMPARE(toldFirst, QList<bool>({true, false}));
    }
};

QTEST_GUILESS_MAIN(WritingLockTest)
#include "WritingLockTest.moc"
