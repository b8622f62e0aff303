#include "data/WorkbookWriter.h"
#include "project/ProjectActions.h"
#include "project/ProjectReader.h"
#include "project/WritingLock.h"
#include "support/HostileProjects.h"
#include "support/ProjectFolders.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace {

const QString fileName = "Big.bar";

// Two large designs, some megabytes each, that differ in every file.
void fill(Project &project, const QString &version, int count)
{
    project.replacePanelTexts({version, "2", "57", "105", "6", "0", "0", "0"});
    for (int index = 1; index <= count; ++index) {
        TextRecord text;
        BarcodeRecord barcode;
        text.excelField = barcode.excelField = QString("%1 field %2, \"quoted\"").arg(version).arg(index);
        text.caption = barcode.caption = QString(2000, version[0]);
        ShapeRecord shape;
        shape.setBox({index * 1.5, index * 0.25, 100.0 + index % 7, 200});
        LineRecord line;
        line.setLine({index * 1.5, 0, 20, index * 0.75});
        for (Element element : std::initializer_list<Element>{text, barcode, ImageRecord(), shape, line}) {
            std::visit([&](DesignElement &record) { record.index = index; }, element);
            project.design().add(element);
        }
    }
}

struct Versions {
    explicit Versions(const QString &root)
    {
        a.setWorkingRoot(root);
        b.setWorkingRoot(root);
        fill(a, "A", 250);
        fill(b, "B", 300);
    }
    Project a;
    Project b;
};

std::optional<QString> save(Project &project)
{
    return saveProject(project, {fileName}, writeTextWorkbook);
}

// The child: saves the two versions in turn until it is killed.
int saveForever(const QString &root)
{
    Versions versions(root);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        if (save(versions.b) || save(versions.a))
            return 1;
    }
}

// A design of many fields, so that each write of the workbook lasts long enough to be killed midway.
void fillFields(Project &project)
{
    for (int index = 1; index <= 4000; ++index) {
        TextRecord text;
        text.index = index;
        text.excelField = QString("field %1").arg(index);
        project.design().add(text);
    }
}

// What the program does with the workbook: a save writes it beside itself, the data panel's New
// Excel over itself.
std::optional<QString> writeWorkbooks(Project &project)
{
    if (auto failure = saveProject(project, {fileName}, writeWorkbookFile))
        return failure;
    return writeWorkbookFile(workbookPath(project.state().root, "Big"), fieldListOf(project.design()));
}

// The child: writes the workbook in both ways until it is killed.
int writeWorkbooksForever(const QString &root)
{
    Project project;
    project.setWorkingRoot(root);
    fillFields(project);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        if (writeWorkbooks(project))
            return 1;
    }
}

// The design that the first of two running programs saves, and the one that the second saves.
constexpr int twoProgramsCount = 60;

// The child: saves the second version once and says how it went. Stopped before its record, it
// stops itself once it has written everything; else its parent stops it once its record stands.
int saveOnce(const QString &root, const QString &stop)
{
    Project project;
    project.setWorkingRoot(root);
    fill(project, "B", twoProgramsCount);
    std::puts("ready");
    std::fflush(stdout);
    const WorkbookWriter writer = [&](const QString &path, const FieldList &fieldNames) {
        const std::optional<QString> failure = writeTextWorkbook(path, fieldNames);
        if (stop == "record")
            std::raise(SIGSTOP);
        return failure;
    };
    const std::optional<QString> failure = saveProject(project, {fileName}, writer);
    std::printf("%s\n", failure ? qPrintable("failed: " + *failure) : "done");
    return 0;
}

bool isStopped(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "T";
}

// Within ten seconds.
bool waitUntilStopped(qint64 pid)
{
    for (int wait = 0; wait < 10000 && !isStopped(pid); ++wait)
        QThread::msleep(1);
    return isStopped(pid);
}

// Sees files arrive in a folder as the inotify events asked for tell of them.
class FolderWatch
{
public:
    FolderWatch(const QString &folder, uint32_t events) : m_descriptor(inotify_init1(IN_CLOEXEC))
    {
        inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), events);
    }
    ~FolderWatch() { ::close(m_descriptor); }

    // Within ten seconds.
    bool waitFor(const std::function<bool(const QByteArray &name)> &arrived) const
    {
        alignas(inotify_event) char events[4096];
        pollfd watched{m_descriptor, POLLIN, 0};
        while (::poll(&watched, 1, 10000) > 0) {
            const ssize_t size = ::read(m_descriptor, events, sizeof events);
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                if (event->len && arrived(QByteArray(event->name)))
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int m_descriptor;
};

// What writes cut short may leave in the working folders: hidden files, and files named as a save
// names what it writes before it moves it there, what it keeps aside and its record.
QStringList leftoversIn(const QString &root)
{
    static const QRegularExpression leftover(R"(^\.|\.(new|old|saving)$)");
    QStringList left;
    QDirIterator each(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = each.next();
        if (leftover.match(QFileInfo(path).fileName()).hasMatch())
            left.append(QDir(root).relativeFilePath(path));
    }
    return left;
}

QList<QByteArray> filesOf(const QString &root)
{
    QList<QByteArray> files;
    for (const QByteArray &text : savedTexts(root, fileName))
        files.append(text);
    files.append(bytesOf(workbookPath(root, "Big")));
    return files;
}

} // namespace

class SaveKillTest : public QObject
{
    Q_OBJECT

private slots:
    // Once the next Open has finished what a killed save left, the project is wholly one save or
    // wholly the other, it opens, and nothing that the save wrote lies beside its files.
    void aKilledSaveLeavesOneSaveOrTheOther()
    {
        WorkingRoot a, b, killed;
        QList<QByteArray> oldFiles, newFiles;
        QElapsedTimer timer;
        qint64 preparing = 0;
        qint64 saving = 0;
        {
            Versions versions(a.root);
            QCOMPARE(save(versions.a), std::nullopt);
            versions.b.setWorkingRoot(b.root);
            timer.start();
            projectTexts(versions.b, fieldListOf(versions.b.design()));
            preparing = timer.nsecsElapsed() / 1000;
            timer.start();
            QCOMPARE(save(versions.b), std::nullopt);
            saving = timer.nsecsElapsed() / 1000;
            versions.a.setWorkingRoot(killed.root);
            QCOMPARE(save(versions.a), std::nullopt);
        }
        oldFiles = filesOf(a.root);
        newFiles = filesOf(b.root);

        constexpr int kills = 50;
        int interrupted = 0;
        int mixed = 0;
        for (int kill = 0; kill < kills; ++kill) {
            const FolderWatch watch(projectFolder(killed.root), IN_MOVED_TO);
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--save-forever", killed.root});
            QVERIFY(child.waitForReadyRead(60000));
            // Every other kill comes as the files are moved, up to half a millisecond after the record.
            if (kill % 2)
                QVERIFY(watch.waitFor(
                    [](const QByteArray &name) { return name == (fileName + ".saving").toUtf8(); }));
            QThread::usleep(kill % 2 ? kill * 10 : 2 * saving * kill / kills);
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            interrupted += QFile::exists(projectFolder(killed.root) + "/" + fileName + ".saving");
            const QList<QByteArray> left = filesOf(killed.root);
            mixed += left != oldFiles && left != newFiles;
            Project opened;
            opened.setWorkingRoot(killed.root);
            QCOMPARE(openProject(opened, projectFolder(killed.root) + "/" + fileName).failure, std::nullopt);
            const QList<QByteArray> files = filesOf(killed.root);
            QVERIFY2(files == oldFiles || files == newFiles, qPrintable(QString("after kill %1").arg(kill)));
            QVERIFY2(
                leftoversIn(killed.root).isEmpty(),
                qPrintable(QString("after kill %1: %2").arg(kill).arg(leftoversIn(killed.root).join(", "))));
        }
        qInfo("%d kills; a save takes %lld us, %lld of them preparing; %d left a save to finish, %d of them "
              "between two files",
              kills, saving, preparing, interrupted, mixed);
    }

    // Writes of the workbook killed as they write, every other one in a save and the others by the
    // data panel: after the next start nothing that they wrote lies beside the files, and the
    // project opens.
    void aKilledWorkbookWriteLeavesNothingAfterTheNextStart()
    {
        WorkingRoot timed, killed;
        Project project;
        project.setWorkingRoot(timed.root);
        fillFields(project);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(writeWorkbookFile(workbookPath(timed.root, "Big"), fieldListOf(project.design())),
                 std::nullopt);
        const qint64 writing = timer.nsecsElapsed() / 1000;

        constexpr int kills = 30;
        int temporaries = 0;
        for (int kill = 0; kill < kills; ++kill) {
            // A write begins with its hidden temporary file, a save's beside the workbook's ".new".
            const FolderWatch watch(killed.root + "/Excel", IN_CREATE);
            const bool inSave = kill % 2;
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--write-workbooks-forever", killed.root});
            QVERIFY(child.waitForReadyRead(60000));
            QVERIFY(watch.waitFor([&](const QByteArray &name) {
                return name.startsWith('.') && name.contains(".new.") == inSave;
            }));
            QThread::usleep(writing * (kill / 2) / (kills / 2));
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            temporaries += !leftoversIn(killed.root).filter(QRegularExpression("^Excel/\\.")).isEmpty();
            finishInterruptedSaves(killed.root);
            QVERIFY2(
                leftoversIn(killed.root).isEmpty(),
                qPrintable(QString("after kill %1: %2").arg(kill).arg(leftoversIn(killed.root).join(", "))));
            Project opened;
            opened.setWorkingRoot(killed.root);
            if (QFile::exists(projectFolder(killed.root) + "/" + fileName))
                QCOMPARE(openProject(opened, projectFolder(killed.root) + "/" + fileName).failure,
                         std::nullopt);
        }
        qInfo("%d kills; a workbook takes %lld us to write; %d kills left its temporary file", kills, writing,
              temporaries);
    }

    // A second running program while the first saves: its start, its Open of the same project or
    // its save of it, while the first is stopped before its record or as it commits, and the first
    // goes on during the second's wait for it or after. The second never touches what the first
    // writes: a save that says it is done has all its files in, one that waited in vain changed
    // nothing, and the next Open gives a whole project.
    void aSecondProgramBreaksNoSave_data()
    {
        QTest::addColumn<QString>("stop");       // "record": before its record; "commit": as it commits
        QTest::addColumn<QString>("second");     // "start", "Open" or "save"
        QTest::addColumn<bool>("goesOnDuring");  // the first goes on while the second waits
        QTest::addColumn<QString>("outcome");    // of the second's Open or save
        QTest::addColumn<QString>("final");      // the version whose files stand at the end
        const QString busy = heldElsewhereMessage();
        for (const auto &[stop, when] : {std::pair("record", "before its record"), {"commit", "as it commits"}}) {
            QTest::addRow("start, the first stopped %s", when) << stop << "start" << false << "" << "B";
            QTest::addRow("Open, the first stopped %s and going on during the wait", when)
                << stop << "Open" << true << "" << "B";
            QTest::addRow("Open, the first stopped %s until after the wait", when)
                << stop << "Open" << false << busy << "B";
            QTest::addRow("save, the first stopped %s and going on during the wait", when)
                << stop << "save" << true << "" << "C";
            QTest::addRow("save, the first stopped %s until after the wait", when)
                << stop << "save" << false << busy << "B";
        }
    }
    void aSecondProgramBreaksNoSave()
    {
        QFETCH(QString, stop);
        QFETCH(QString, second);
        QFETCH(bool, goesOnDuring);
        QMap<QString, QList<QByteArray>> versions;
        Project c; // the second program's design
        fill(c, "C", twoProgramsCount + 1);
        for (const QString version : {"A", "B", "C"}) {
            WorkingRoot saved;
            Project project;
            fill(project, version, twoProgramsCount + (version == "C"));
            project.setWorkingRoot(saved.root);
            QCOMPARE(save(project), std::nullopt);
            versions[version] = filesOf(saved.root);
        }

        std::unique_ptr<WorkingRoot> working;
        std::unique_ptr<QProcess> first;
        const QString record = "/" + fileName + ".saving";
        // A stop as it commits lands before the commit ends, or it is tried again.
        for (int attempt = 0; attempt < 20; ++attempt) {
            working = std::make_unique<WorkingRoot>();
            Project a;
            a.setWorkingRoot(working->root);
            fill(a, "A", twoProgramsCount);
            QCOMPARE(save(a), std::nullopt);
            const FolderWatch watch(projectFolder(working->root), IN_MOVED_TO);
            first = std::make_unique<QProcess>();
            first->start(QCoreApplication::applicationFilePath(), {"--save-once", working->root, stop});
            QVERIFY(first->waitForReadyRead(60000));
            if (stop == "commit") {
                QVERIFY(watch.waitFor([&](const QByteArray &name) { return "/" + name == record.toUtf8(); }));
                ::kill(pid_t(first->processId()), SIGSTOP);
            }
            QVERIFY(waitUntilStopped(first->processId()));
            if (QFile::exists(projectFolder(working->root) + record) == (stop == "commit"))
                break;
            qInfo("attempt %d: the first program was stopped once its commit had ended", attempt);
            ::kill(pid_t(first->processId()), SIGCONT);
            QVERIFY(first->waitForFinished(10000));
            first.reset();
        }
        QVERIFY2(first, "the first program was never stopped as it committed");

        const QString root = working->root;
        const qint64 pid = first->processId();
        std::thread goOn;
        if (goesOnDuring)
            goOn = std::thread([pid] {
                QThread::msleep(500);
                ::kill(pid_t(pid), SIGCONT);
            });
        Project opened;
        opened.setWorkingRoot(root);
        std::optional<QString> said;
        if (second == "start") {
            const QStringList before = folderFingerprint(root);
            finishInterruptedSaves(root);
            QCOMPARE(folderFingerprint(root), before);
        } else if (second == "Open") {
            said = openProject(opened, projectFolder(root) + "/" + fileName).failure;
        } else {
            c.setWorkingRoot(root);
            said = save(c);
        }
        if (goOn.joinable())
            goOn.join();
        else
            ::kill(pid_t(pid), SIGCONT);
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(first->readAllStandardOutput()).split('\n').value(1), "done");

        QFETCH(QString, outcome);
        QVERIFY2(outcome.isEmpty() ? !said : said.value_or("").endsWith(outcome),
                 qPrintable(said.value_or("(nothing)")));
        if (second == "Open" && !said)
            QCOMPARE(int(opened.design().elements().size()), 5 * twoProgramsCount);
        QFETCH(QString, final);
        QVERIFY(filesOf(root) == versions[final]);
        Project next;
        next.setWorkingRoot(root);
        QCOMPARE(openProject(next, projectFolder(root) + "/" + fileName).failure, std::nullopt);
        QVERIFY(filesOf(root) == versions[final]);
        QCOMPARE(leftoversIn(root), QStringList());
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--save-once")
        return saveOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--save-forever")
        return saveForever(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--write-workbooks-forever")
        return writeWorkbooksForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    SaveKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SaveKillTest.moc"
