// Restart program of the application, started by the parameter dialogs when
// a changed parameter takes effect only at the next start.
//
//     Reboot <process id> <program file name>
//
// Waits until the process with that id has ended, then starts the named
// program of its own folder, detached, without arguments, and ends.  The
// name is a plain file name: one with a folder in it is refused, so that only
// a program beside this one can be started.  Exit code 0 when the program
// was started, 1 for wrong arguments, 2 when it could not be started.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <signal.h>

namespace {

constexpr unsigned long PollMilliseconds = 100;

bool ProcessRuns(pid_t p_pid)
{
    return kill(p_pid, 0) == 0 || errno == EPERM;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const qint64 pid = arguments.size() == 3 ? arguments[1].toLongLong(&isNumber) : 0;
    const QString name = arguments.size() == 3 ? arguments[2] : QString();
    if (!isNumber || pid <= 0 || name.isEmpty() || name.contains('/') || name == "." || name == "..") {
        std::fputs("usage: Reboot <process id> <program file name>\n", stderr);
        return 1;
    }
    while (ProcessRuns(pid_t(pid)))
        QThread::msleep(PollMilliseconds);
    const QString program = QCoreApplication::applicationDirPath() + '/' + name;
    if (!QFileInfo(program).isExecutable() || !QProcess::startDetached(program, {})) {
        std::fprintf(stderr, "Reboot: cannot start %s\n", qPrintable(program));
        return 2;
    }
    return 0;
}
