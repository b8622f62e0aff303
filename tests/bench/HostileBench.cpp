// hostile-bench [CASE...]: reads each input built to hurt the program as the program reads it, and
// prints a line for each: the wall time of the read, the peak memory of its process, and what came
// of it. Projects are opened as Open opens them, workbooks loaded as "Excel Loading" and a pick of
// the first worksheet load them, and the designs of 8,000 and 32,767 texts and one of eight large
// pictures are opened in the main window (offscreen), the last also a second time. Each input is built by one process and read by another, so that each peak is
// the read's own; the peak before the read is what the process held once it was ready to read.
// With names, only those cases; --list lists them.

#include "data/ProjectWorkbook.h"
#include "project/ProjectActions.h"
#include "project/WorkingFolders.h"
#include "support/HostileProjects.h"
#include "support/HostileWorkbooks.h"
#include "support/PeakMemory.h"
#include "support/RunningDesigner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A read that takes longer or more than this has failed anyway, and ends before it hurts the machine.
constexpr unsigned readSeconds = 300;
constexpr rlim_t readAddressSpace = rlim_t(8) << 30;

const QString workbookProject = "labels.bar";

// The time of a read, and the peak memory of its process before it.
class Measure
{
public:
    void start()
    {
        m_before = peakMegabytes();
        m_clock.start();
    }
    void stop() { m_seconds = double(m_clock.nsecsElapsed()) / 1e9; }

    double seconds() const { return m_seconds; }
    double before() const { return m_before; }

private:
    QElapsedTimer m_clock;
    double m_before = 0;
    double m_seconds = 0;
};

struct BenchCase {
    QString name;
    std::function<void(const QString &root)> build;              // writes the input into a working root
    std::function<QString(const QString &root, Measure &)> read; // reads it, and says what came of it
    bool inWindow = false;
};

QString opened(const Design &design, const std::optional<QString> &notice)
{
    return QString("opened %1 elements").arg(design.elements().size()) +
           (notice ? ", and said: " + *notice : QString());
}

BenchCase projectCase(const HostileProject &hostile)
{
    const auto build = [spoil = hostile.spoil](const QString &root) {
        copyFixtureProject(root);
        spoil(root);
    };
    const auto read = [](const QString &root, Measure &measure) {
        Project project;
        project.setWorkingRoot(root);
        measure.start();
        const Opened result = openProject(project, hostileMainPath(root));
        measure.stop();
        return result.failure ? "refused: " + *result.failure
                              : opened(project.design(), result.picturesNotice);
    };
    return {"project: " + hostile.name, build, read};
}

// Open, and the window painted; or, the second time, Open of the design while it is open already,
// which must not hold its pictures twice.
BenchCase windowCase(const HostileProject &design, bool again = false)
{
    BenchCase bench = projectCase(design);
    bench.name = (again ? "window: a second Open of " : "window: ") + design.name;
    bench.read = [again](const QString &root, Measure &measure) {
        RunningDesigner app(RunningDesigner::WithoutProject);
        app.project.setWorkingRoot(root);
        app.dialogs.file = hostileMainPath(root);
        const auto open = [&] {
            app.run(CommandId::Open);
            app.window.repaint();
        };
        if (again)
            open();
        app.dialogs.takeMessages();
        measure.start();
        open();
        measure.stop();
        const QStringList said = app.dialogs.takeMessages();
        return said.isEmpty() ? opened(app.design, std::nullopt) : "said: " + said.join(" / ");
    };
    bench.inWindow = true;
    return bench;
}

// As "Excel Loading" and then a pick of the first worksheet.
QString loadFirstSheet(Project &project)
{
    const ReadResult<QStringList> sheets = loadexcel(project);
    if (!sheets.error.isEmpty())
        return "refused by Excel Loading: " + sheets.error;
    const ReadResult<LoadLosses> losses = loadrows(project, sheets.value->first());
    if (!losses)
        return "refused by the pick: " + losses.error;
    const QString report = loadReport(*losses.value);
    return QString("loaded, records: %1, fields: %2")
               .arg(project.records().rowCount() - 1)
               .arg(project.records().columnCount() - 1) +
           (report.isEmpty() ? QString() : ", and said: " + report);
}

BenchCase workbookCase(const hostile::Case &workbook)
{
    const auto build = [workbook](const QString &root) {
        hostile::put(workbook, workbookPath(root, projectNameOf(workbookProject)));
    };
    const auto read = [](const QString &root, Measure &measure) {
        Project project;
        project.setWorkingRoot(root);
        project.setFileName(workbookProject);
        measure.start();
        const QString outcome = loadFirstSheet(project);
        measure.stop();
        return outcome;
    };
    return {"workbook: " + workbook.name, build, read};
}

std::vector<BenchCase> benchCases()
{
    std::vector<BenchCase> all;
    for (const HostileProject &project : hostileProjects())
        all.push_back(projectCase(project));
    all.push_back(projectCase(designOfTexts(Design::largestIndex)));
    const QList<hostile::Case> workbooks = hostile::cases() + hostile::notWorkbookFiles()
                                           << hostile::budgetRefusal() << hostile::wideHeaderOverEveryRow()
                                           << hostile::beyondTheLastRow();
    for (const hostile::Case &workbook : workbooks)
        all.push_back(workbookCase(workbook));
    for (int texts : {8000, Design::largestIndex})
        all.push_back(windowCase(designOfTexts(texts)));
    for (const QString name : {"one picture named by eight images", "sixteen different pictures of 8192 × 8192 pixels",
                               "eight different pictures of 4096 × 4096 pixels"}) {
        const HostileProject &filling = *std::ranges::find(hostileProjects(), name, &HostileProject::name);
        all.push_back(windowCase(filling));
        all.push_back(windowCase(filling, true));
    }
    return all;
}

const BenchCase &benchCase(const std::vector<BenchCase> &all, const QString &name)
{
    const auto found = std::ranges::find(all, name, &BenchCase::name);
    if (found == all.end())
        qFatal("No case %s: hostile-bench --list lists them", qPrintable(name));
    return *found;
}

int buildInput(const BenchCase &bench, const QString &folder)
{
    const QString root = workingRoot(folder);
    if (const std::optional<QString> failure = createWorkingFolders(root, [](const QString &) {}))
        qFatal("%s", qPrintable(*failure));
    bench.build(root);
    return 0;
}

// Prints the seconds, the peak before the read and what came of it, the working root left out.
int readInput(const BenchCase &bench, const QString &folder, int argc, char *argv[])
{
    alarm(readSeconds);
    const rlimit space{readAddressSpace, readAddressSpace};
    setrlimit(RLIMIT_AS, &space);
    if (bench.inWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = bench.inWindow ? std::make_unique<QApplication>(argc, argv)
                                            : std::make_unique<QCoreApplication>(argc, argv);
    const QString root = workingRoot(folder);
    Measure measure;
    const QString outcome = bench.read(root, measure).replace(root + '/', QString()).simplified();
    std::printf("%.3f\t%.1f\t%s\n", measure.seconds(), measure.before(), qPrintable(outcome));
    return 0;
}

struct Child {
    QByteArray output;
    int status = 0;
    rusage usage{};
};

// This program again with those arguments, its standard output read whole.
Child runChild(const QList<QByteArray> &arguments)
{
    std::vector<char *> argv;
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0)
        qFatal("No pipe: %s", std::strerror(errno));
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(ends[1]);
    Child child;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        child.output.append(buffer, count);
    close(ends[0]);
    wait4(pid, &child.status, 0, &child.usage);
    return child;
}

QString failureOf(const Child &child)
{
    if (WIFSIGNALED(child.status))
        return QString("ended by signal %1 (%2)")
            .arg(WTERMSIG(child.status))
            .arg(strsignal(WTERMSIG(child.status)));
    if (WEXITSTATUS(child.status) != 0)
        return QString("ended with exit code %1").arg(WEXITSTATUS(child.status));
    return {};
}

void report(const BenchCase &bench, const QString &seconds, double peak, const QString &before,
            const QString &outcome)
{
    std::printf("%-68s %8s s %8.1f MB %8s MB  %s\n", qPrintable(bench.name), qPrintable(seconds), peak,
                qPrintable(before), qPrintable(outcome));
    std::fflush(stdout);
}

void measureCase(const BenchCase &bench)
{
    QTemporaryDir folder;
    const QByteArray name = bench.name.toUtf8(), path = QFile::encodeName(folder.path());
    const Child built = runChild({"hostile-bench", "--build", name, path});
    if (const QString failure = failureOf(built); !failure.isEmpty())
        return report(bench, "-", 0, "-", "not built: " + failure);
    const Child read = runChild({"hostile-bench", "--read", name, path});
    const double peak = double(read.usage.ru_maxrss) / 1024;
    const QStringList fields = QString::fromUtf8(read.output).trimmed().split('\t');
    if (const QString failure = failureOf(read); !failure.isEmpty() || fields.size() != 3)
        return report(bench, "-", peak, "-", failure);
    report(bench, fields[0], peak, fields[1], fields[2]);
}

// The parent holds nothing big: a child's peak starts from its parent's.
int measureCases(const std::vector<BenchCase> &all, const QStringList &names)
{
    for (const QString &name : names)
        benchCase(all, name);
    std::printf("%-68s %10s %11s %11s  %s\n", "case", "read", "peak", "before", "outcome");
    for (const BenchCase &bench : all) {
        if (names.isEmpty() || names.contains(bench.name))
            measureCase(bench);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::vector<BenchCase> all = benchCases();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--list") {
        for (const BenchCase &bench : all)
            std::printf("%s\n", qPrintable(bench.name));
        return 0;
    }
    if ((mode == "--build" || mode == "--read") && argc == 4) {
        const BenchCase &bench = benchCase(all, QString::fromUtf8(argv[2]));
        const QString folder = QFile::decodeName(argv[3]);
        return mode == "--build" ? buildInput(bench, folder) : readInput(bench, folder, argc, argv);
    }
    QStringList names;
    for (int at = 1; at < argc; ++at)
        names.append(QString::fromUtf8(argv[at]));
    return measureCases(all, names);
}
