#include "data/ProjectWorkbook.h"
#include "help/WebDocuments.h"
#include "support/ProjectFolders.h"
#include "support/RunningDesigner.h"
#include "support/Workbooks.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QToolButton>

#include <csignal>
#include <unistd.h>

// The real xdg-open hands the workbook and the web documents on, in a desktop of the test's own: its
// own folders, settings and type database, no mail capabilities and no browser but a stand-in
// program, so that nothing of the machine's is ever started. The designer runs in a program of its
// own, so that it can end while the stand-in runs.
//
// On a desktop of no known kind, xdg-mime tells the workbook's type with mimetype where it is
// installed, and with file otherwise: the workbook's rows run both ways.

namespace {

const QString guideAddress = "https://example.org/files/guide.pdf";
const QByteArray workbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Writes its process, its parent (the xdg-open that started it) and its arguments, then ends or
// keeps running until it is ended.
QByteArray standInScript(const QString &record, bool keepsRunning)
{
    const QByteArray quoted = "'" + QFile::encodeName(record) + "'";
    return "#!/bin/sh\n"
           "printf '%s\\n' \"$$\" \"$PPID\" \"$@\" > " +
           quoted +
           ".part\n"
           "mv " +
           quoted + ".part " + quoted + "\n" + (keepsRunning ? "exec sleep 600\n" : "exit 0\n");
}

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

struct OwnDesktop {
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }

    // A script of the desktop's, that only its owner may run.
    void writeProgram(const QString &name, const QByteArray &script) const
    {
        writeBytes(path(name), script);
        QVERIFY(QFile::setPermissions(path(name), ownerOnly));
    }

    // What mimetype reads; file knows the workbook's type by itself.
    void writeTypes() const
    {
        QVERIFY(QDir().mkpath(path("system-data/mime")));
        writeBytes(path("system-data/mime/globs"), workbookType + ":*.xlsx\n");
    }

    // A mimetype that is not there to xdg-mime, which then asks file.
    void hideMimetype() const
    {
        QVERIFY(QDir().mkpath(path("tools")));
        writeProgram("tools/mimetype", "#!/bin/sh\nexit 127\n");
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                 "DESKTOP_SESSION", "LXQT_SESSION_CONFIG", "DESKTOP", "WAYLAND_DISPLAY"})
            environment.remove(name);
        environment.insert("XDG_CURRENT_DESKTOP", "X-Generic");
        environment.insert("DISPLAY", ":9999"); // only for xdg-open to ask the desktop's settings
        environment.insert("HOME", path("home"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_CONFIG_DIRS", path("system-config"));
        environment.insert("XDG_DATA_HOME", path("data"));
        environment.insert("XDG_DATA_DIRS", path("system-data"));
        environment.insert("XDG_RUNTIME_DIR", path("runtime"));
        environment.insert("MAILCAPS", path("mailcap"));
        environment.insert("BROWSER", "no-browser-of-the-test");
        return environment;
    }

    // The stand-in becomes the desktop's program for that type.
    void setProgram(const QByteArray &type, bool keepsRunning) const
    {
        QVERIFY(QDir().mkpath(path("data/applications")) && QDir().mkpath(path("config")));
        writeProgram("stand-in", standInScript(path("record"), keepsRunning));
        writeBytes(path("data/applications/stand-in.desktop"),
                   "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=" +
                       QFile::encodeName(path("stand-in")) + " %f\nMimeType=" + type + ";\n");
        writeBytes(path("config/mimeapps.list"), "[Default Applications]\n" + type + "=stand-in.desktop\n");
    }
};

bool isRunning(pid_t process)
{
    return ::kill(process, 0) == 0;
}

// Ends every program that runs in the row's desktop, whatever became of the row: a stand-in left
// running would hold the test's error channel, and the test run would wait for it. Each program
// is known by the home folder that it was given; one that is ended shows no settings any more.
void endProgramsOf(const OwnDesktop &desktop)
{
    const QByteArray home = "HOME=" + QFile::encodeName(desktop.path("home"));
    for (int round = 0; round < 100; ++round) {
        bool found = false;
        const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : processes) {
            bool isNumber = false;
            const pid_t process = pid_t(name.toInt(&isNumber));
            QFile settings("/proc/" + name + "/environ");
            if (!isNumber || process == ::getpid() || !settings.open(QIODevice::ReadOnly))
                continue;
            if (settings.readAll().split('\0').contains(home)) {
                ::kill(process, SIGKILL);
                found = true;
            }
        }
        if (!found)
            return;
        QThread::msleep(10);
    }
    qWarning("programs of the test's desktop at %s are still running", home.constData());
}

// The designer's side: Open Excel or Help, then whatever it says, until the desktop has answered.
int handOff(const QString &document, const QString &record, bool keepsRunning)
{
    RunningDesigner app(RunningDesigner::WithoutProject);
    QToolButton *button = app.data.PushButton7;
    QString path;
    if (document == "workbook") {
        path = workbookPath(app.project.state());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xlsxRows({{"Code"}, {"1"}})) <= 0)
            return 2;
        file.close();
        button = app.data.PushButton5;
    } else {
        webAddresses().userGuideAddress = guideAddress;
    }
    app.click(button);

    // Once the stand-in has run, its xdg-open is gone when the designer has taken its status.
    QStringList messages;
    const auto answered = [&] {
        messages += app.dialogs.takeMessages();
        if (!messages.isEmpty())
            return true;
        QFile ran(record);
        if (!ran.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> lines = ran.readAll().split('\n');
        return keepsRunning || (lines.size() > 1 && !isRunning(pid_t(lines[1].toInt())));
    };
    if (!QTest::qWaitFor(answered, 30000))
        return 3;
    QTextStream(stdout) << path << '\n' << messages.join('\n');
    return 0;
}

} // namespace

class DesktopOpenerTest : public QObject
{
    Q_OBJECT

private slots:
    void handsOnAndSaysWhatTheDesktopCannotOpen_data()
    {
        QTest::addColumn<QString>("document"); // "workbook", or "guide" for the user guide
        QTest::addColumn<QString>("program");  // none, ends, keeps running, or no opener
        QTest::addColumn<QString>("types");    // what tells the workbook's type: file or mimetype
        QTest::addColumn<QString>("message");  // empty when nothing is said; %1 the workbook's path
        const auto row = [](const QString &name, const char *document, const char *program, const char *types,
                            const QString &message) {
            QTest::newRow(qPrintable(name))
                << QString(document) << QString(program) << QString(types) << message;
        };
        for (const char *types : {"file", "mimetype"}) {
            const QString by = QString(", type from ") + types;
            row("no program for .xlsx" + by, "workbook", "none", types,
                "The desktop has no program to open the workbook %1. Open it by hand in your spreadsheet "
                "program.");
            row("a program that opens it and ends" + by, "workbook", "ends", types, {});
            row("a program that keeps running" + by, "workbook", "keeps running", types, {});
        }
        row("no xdg-open", "workbook", "no opener", "file",
            "The workbook %1 could not be handed to the desktop: xdg-open is not installed. Open it by hand in "
            "your spreadsheet program.");
        row("no browser for the user guide", "guide", "none", "file",
            "The desktop has no program to open the address " + guideAddress +
                ". Open it by hand in your web browser.");
        row("a browser that shows the user guide", "guide", "ends", "file", {});
    }

    void handsOnAndSaysWhatTheDesktopCannotOpen()
    {
        QFETCH(QString, document);
        QFETCH(QString, program);
        QFETCH(QString, types);
        QFETCH(QString, message);
        if (types == "mimetype" && QStandardPaths::findExecutable("mimetype").isEmpty())
            QSKIP("mimetype is not installed (Debian's libfile-mimeinfo-perl)");
        OwnDesktop desktop;
        const auto endPrograms = qScopeGuard([&] { endProgramsOf(desktop); });
        desktop.writeTypes();
        writeBytes(desktop.path("mailcap"), {});
        QVERIFY(QDir().mkdir(desktop.path("runtime")));
        QVERIFY(QFile::setPermissions(desktop.path("runtime"), ownerOnly));
        const bool keepsRunning = program == "keeps running";
        const bool standsIn = program == "ends" || keepsRunning;
        if (standsIn)
            desktop.setProgram(document == "workbook" ? workbookType : "x-scheme-handler/https",
                               keepsRunning);

        QProcess designer;
        QProcessEnvironment environment = desktop.environment();
        if (program == "no opener") {
            environment.insert("PATH", desktop.path("home"));
        } else if (types == "file") {
            desktop.hideMimetype();
            environment.insert("PATH", desktop.path("tools") + ':' + environment.value("PATH"));
        }
        designer.setProcessEnvironment(environment);
        designer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        designer.start(QCoreApplication::applicationFilePath(),
                       {"--hand-off", document, desktop.path("record"), program});
        QVERIFY(designer.waitForFinished(60000));
        QCOMPARE(designer.exitCode(), 0);
        const QString output = QString::fromUtf8(designer.readAllStandardOutput());
        const QString workbook = output.section('\n', 0, 0);
        QCOMPARE(output.section('\n', 1), QString(message).replace("%1", workbook));

        QFile record(desktop.path("record"));
        if (!standsIn) {
            QVERIFY(!record.exists());
            return;
        }
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(record.readAll()).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[2], document == "workbook" ? workbook : guideAddress);
        QCOMPARE(isRunning(pid_t(lines[0].toInt())), keepsRunning);
    }
};

int main(int argc, char **argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--hand-off") {
        QApplication application(argc, argv);
        return handOff(argv[2], QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]) == "keeps running");
    }
    QApplication application(argc, argv);
    DesktopOpenerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "DesktopOpenerTest.moc"
