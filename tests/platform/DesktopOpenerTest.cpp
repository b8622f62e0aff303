#include "data/ProjectWorkbook.h"
#include "help/WebDocuments.h"
#include "support/ProjectFolders.h"
#include "support/RunningDesigner.h"
#include "support/Workbooks.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTextStream>
#include <QToolButton>

#include <csignal>

// The real xdg-open hands the workbook and the web documents on, in a desktop of the test's own: its
// own folders and settings, no mail capabilities and no browser but a stand-in program, so that
// nothing of the machine's is ever started. The designer runs in a program of its own, so that it
// can end while the stand-in runs.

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

struct OwnDesktop {
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }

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
        const QString program = path("stand-in");
        QVERIFY(QDir().mkpath(path("data/applications")) && QDir().mkpath(path("config")));
        writeBytes(program, standInScript(path("record"), keepsRunning));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        writeBytes(path("data/applications/stand-in.desktop"),
                   "[Desktop Entry]\nType=Application\nName=Stand-in\nExec=" + QFile::encodeName(program) +
                       " %f\nMimeType=" + type + ";\n");
        writeBytes(path("config/mimeapps.list"), "[Default Applications]\n" + type + "=stand-in.desktop\n");
    }
};

bool isRunning(pid_t process)
{
    return ::kill(process, 0) == 0;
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
        QTest::addColumn<QString>("message");  // empty when nothing is said; %1 the workbook's path
        const auto row = [](const char *name, const char *document, const char *program,
                            const QString &message) {
            QTest::newRow(name) << QString(document) << QString(program) << message;
        };
        row("no program for .xlsx", "workbook", "none",
            "The desktop has no program to open the workbook %1. Open it by hand in your spreadsheet program.");
        row("a program that opens it and ends", "workbook", "ends", {});
        row("a program that keeps running", "workbook", "keeps running", {});
        row("no xdg-open", "workbook", "no opener",
            "The workbook %1 could not be handed to the desktop: xdg-open is not installed. Open it by hand in "
            "your spreadsheet program.");
        row("no browser for the user guide", "guide", "none",
            "The desktop has no program to open the address " + guideAddress +
                ". Open it by hand in your web browser.");
        row("a browser that shows the user guide", "guide", "ends", {});
    }

    void handsOnAndSaysWhatTheDesktopCannotOpen()
    {
        QFETCH(QString, document);
        QFETCH(QString, program);
        QFETCH(QString, message);
        OwnDesktop desktop;
        writeBytes(desktop.path("mailcap"), {});
        QVERIFY(QDir().mkdir(desktop.path("runtime")));
        QVERIFY(QFile::setPermissions(desktop.path("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const bool keepsRunning = program == "keeps running";
        const bool standsIn = program == "ends" || keepsRunning;
        if (standsIn)
            desktop.setProgram(document == "workbook" ? workbookType : "x-scheme-handler/https",
                               keepsRunning);

        QProcess designer;
        QProcessEnvironment environment = desktop.environment();
        if (program == "no opener")
            environment.insert("PATH", desktop.path("home"));
        designer.setProcessEnvironment(environment);
        designer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        designer.start(QCoreApplication::applicationFilePath(),
                       {"--hand-off", document, desktop.path("record"), program});
        pid_t standIn = 0;
        const auto endStandIn = qScopeGuard([&] {
            if (standIn > 0)
                ::kill(standIn, SIGKILL);
        });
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
        standIn = pid_t(lines[0].toInt());
        QCOMPARE(lines[2], document == "workbook" ? workbook : guideAddress);
        QCOMPARE(isRunning(standIn), keepsRunning);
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
