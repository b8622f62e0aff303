// design-bench [N...]: opens a project of N texts (by default 8000 and then 32767), first through
// the core alone and then in the main window, and prints the wall time of each step and the peak
// memory of the process. The texts lie spread over the label in twelve rows of twelve places.

#include "app/Form1.h"
#include "canvas/stretch.h"
#include "platform/CommandBarManager.h"
#include "project/ProjectActions.h"
#include "project/ProjectWriter.h"
#include "support/HostileProjects.h"
#include "support/PeakMemory.h"
#include "support/ProjectFolders.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const QString fileName = "bench.bar";

void report(const char *step, int texts, QElapsedTimer &clock)
{
    std::printf("%6d texts, %-36s %8.3f s   peak memory %6.1f MB\n", texts, step, clock.nsecsElapsed() / 1e9,
                peakMegabytes());
    std::fflush(stdout);
    clock.restart();
}

// The project's seven files, all empty but the texts'. Gives the path of the main file.
QString writeProject(const QString &root, int texts)
{
    const QString mainPath = companionPath(root, ProjectFile::Main, fileName);
    if (const std::optional<QString> failure = createEmptyProject(root, mainPath, fileName))
        qFatal("%s", qPrintable(*failure));
    QFile file(companionPath(root, ProjectFile::Text, fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(textsFile(texts)) < 0)
        qFatal("The text file cannot be written");
    return mainPath;
}

void openInCore(int texts)
{
    WorkingRoot working;
    const QString mainPath = writeProject(working.root, texts);
    Project project;
    project.setWorkingRoot(working.root);
    QElapsedTimer clock;
    clock.start();
    if (const Opened opened = openProject(project, mainPath); opened.failure)
        qFatal("%s", qPrintable(*opened.failure));
    report("opened in the core", texts, clock);
    openProject(project, mainPath);
    report("opened again over them", texts, clock);
}

void openInWindow(int texts)
{
    ScriptedDialogs dialogs;
    QTemporaryDir documents;
    Project project;
    Form1 window(project);
    if (!window.Load(documents.path()))
        qFatal("The designer did not start");
    window.setWindowState(Qt::WindowNoState);
    window.resize(1400, 1000);
    window.show();
    QApplication::processEvents();
    dialogs.file = writeProject(project.state().root, texts);
    auto &canvas = *window.findChild<stretch *>();

    QElapsedTimer clock;
    clock.start();
    window.findChild<CommandBarManager *>()->execute(CommandId::Open);
    report("opened in the window", texts, clock);
    window.repaint();
    report("the window painted", texts, clock);
    for (int paint = 0; paint < 10; ++paint)
        canvas.repaint();
    std::printf("%6d texts, %-36s %8.3f s\n", texts, "a repaint of the whole canvas (mean)",
                clock.nsecsElapsed() / 1e10);
    clock.restart();
    canvas.repaint(QRect(canvas.rect().center(), QSize(40, 20)));
    report("a repaint of 40 x 20 pixels", texts, clock);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QList<int> counts;
    for (const QString &argument : application.arguments().mid(1))
        counts.append(argument.toInt());
    if (counts.isEmpty())
        counts = {8000, 32767};
    if (std::ranges::any_of(counts, [](int count) { return count < 1 || count > Design::largestIndex; })) {
        std::fprintf(stderr, "usage: design-bench [N...], each N from 1 to 32767\n");
        return 2;
    }
    for (int texts : counts)
        openInCore(texts);
    for (int texts : counts)
        openInWindow(texts);
    return 0;
}
