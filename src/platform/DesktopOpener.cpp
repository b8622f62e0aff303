#include "platform/DesktopOpener.h"

#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Refusal = DesktopOpener::Refusal;

// What xdg-open's exit statuses mean; 3 is its "no method available".
constexpr int noMethodStatus = 3;

QString statusDetail(int status)
{
    QString meaning;
    switch (status) {
    case 1:
        meaning = " (an error in its command line)";
        break;
    case 2:
        meaning = " (the file does not exist)";
        break;
    case 4:
        meaning = " (the action failed)";
        break;
    case 5:
        meaning = " (no permission to read the file)";
        break;
    }
    return QString("xdg-open ended with status %1%2").arg(status).arg(meaning);
}

// Waits for one xdg-open to end without holding the window up, and tells its failure once. On a
// plain desktop xdg-open waits for the program that it starts, so this may last as long as that
// program runs. It goes with the application, which leaves xdg-open and its program running.
class OpenerWatch : public QObject
{
public:
    OpenerWatch(pid_t pid, DesktopOpener::Refused refused)
        : QObject(QCoreApplication::instance()), m_pid(pid), m_refused(std::move(refused)),
          m_descriptor(int(::syscall(SYS_pidfd_open, pid, 0)))
    {
        if (m_descriptor >= 0) {
            m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &OpenerWatch::reap);
        } else {
            // A kernel without process descriptors: look now and then.
            m_timer = new QTimer(this);
            connect(m_timer, &QTimer::timeout, this, &OpenerWatch::reap);
            m_timer->start(250);
        }
    }
    ~OpenerWatch() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

private:
    // The refusal is told last, as its message box runs an event loop of its own.
    void reap()
    {
        siginfo_t ended{};
        int result;
        do
            result = ::waitid(P_PID, m_pid, &ended, WEXITED | WNOHANG);
        while (result < 0 && errno == EINTR);
        if (result == 0 && ended.si_pid == 0)
            return;
        if (m_notifier)
            m_notifier->setEnabled(false);
        if (m_timer)
            m_timer->stop();
        deleteLater();
        // Without a status (another part of the program took it) there is nothing true to say.
        if (result < 0)
            return;
        if (ended.si_code == CLD_EXITED && ended.si_status == 0)
            return;
        if (ended.si_code == CLD_EXITED && ended.si_status == noMethodStatus)
            m_refused({Refusal::NoProgram, {}});
        else if (ended.si_code == CLD_EXITED)
            m_refused({Refusal::Reported, statusDetail(ended.si_status)});
        else
            m_refused({Refusal::Reported, QString("xdg-open was ended by signal %1").arg(ended.si_status)});
    }

    pid_t m_pid;
    DesktopOpener::Refused m_refused;
    int m_descriptor;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_timer = nullptr;
};

// Starts xdg-open directly, in a session of its own and with no input or output of ours but the
// error channel, so that the program that it starts neither holds our files open nor ends with
// our terminal.
class XdgOpener : public DesktopOpener
{
public:
    void open(const QUrl &url, Refused refused) override
    {
        const QString program = QStandardPaths::findExecutable("xdg-open");
        if (program.isEmpty()) {
            refused({Refusal::NotHanded, "xdg-open is not installed"});
            return;
        }
        const QByteArray path = QFile::encodeName(program);
        QByteArray name = "xdg-open";
        QByteArray argument = url.toEncoded();
        char *arguments[] = {name.data(), argument.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t mask;
        sigemptyset(&mask);
        posix_spawnattr_setsigmask(&attributes, &mask);
        sigfillset(&mask);
        posix_spawnattr_setsigdefault(&attributes, &mask);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        pid_t pid = 0;
        const int error = ::posix_spawn(&pid, path.constData(), &actions, &attributes, arguments, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            refused(
                {Refusal::NotHanded, QString("xdg-open cannot be started (%1)").arg(systemReason(error))});
        else if (QCoreApplication::instance())
            new OpenerWatch(pid, std::move(refused));
    }
};

DesktopOpener *replacement = nullptr;

QString capitalized(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

DesktopOpener &DesktopOpener::instance()
{
    static XdgOpener desktop;
    return replacement ? *replacement : desktop;
}

void DesktopOpener::replace(DesktopOpener *opener)
{
    replacement = opener;
}

QString handOffMessage(const DesktopOpener::Refusal &refusal, const QString &what, const QString &byHand)
{
    switch (refusal.kind) {
    case DesktopOpener::Refusal::NoProgram:
        return QString("The desktop has no program to open %1. %2.").arg(what, capitalized(byHand));
    case DesktopOpener::Refusal::Reported:
        return QString("The desktop reports that it could not open %1: %2. If it did not open, %3.")
            .arg(what, refusal.detail, byHand);
    case DesktopOpener::Refusal::NotHanded:
        break;
    }
    return QString("%1 could not be handed to the desktop: %2. %3.")
        .arg(capitalized(what), refusal.detail, capitalized(byHand));
}
