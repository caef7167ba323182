#include "DetachedStart.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Everything the forked processes use is prepared before the fork: a process
// forked from a program with threads may only call what a signal handler may.
struct ExecPlan
{
    QByteArray program;
    std::vector<QByteArray> arguments;
    std::vector<char *> argv;
    QByteArray outputPath;
    bool ownSession = false;
};

ExecPlan planOf(const QString &p_program, const QStringList &p_arguments, const QString &p_outputPath,
                bool p_ownSession)
{
    ExecPlan plan;
    plan.ownSession = p_ownSession;
    plan.program = QFile::encodeName(p_program);
    plan.arguments.push_back(plan.program);
    for (const QString &argument : p_arguments)
        plan.arguments.push_back(argument.toLocal8Bit());
    for (QByteArray &argument : plan.arguments)
        plan.argv.push_back(argument.data());
    plan.argv.push_back(nullptr);
    plan.outputPath = QFile::encodeName(p_outputPath);
    return plan;
}

void writeAll(int p_fd, const void *p_data, size_t p_size)
{
    while (::write(p_fd, p_data, p_size) < 0 && errno == EINTR) {
    }
}

// The started program: its files in place, this process's blocked signals
// let go, then the program itself.  A failure is sent up the error pipe.
[[noreturn]] void execProgram(const ExecPlan &p_plan, int p_report)
{
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int output = ::open(p_plan.outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (input >= 0 && output >= 0 && ::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
        ::dup2(output, STDERR_FILENO) >= 0) {
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(p_plan.program.constData(), p_plan.argv.data());
    }
    const int error = errno;
    writeAll(p_report, &error, sizeof error);
    ::_exit(127);
}

void closePipe(const int p_pipe[2])
{
    ::close(p_pipe[0]);
    ::close(p_pipe[1]);
}

bool readAll(int p_fd, void *p_data, size_t p_size)
{
    ssize_t count;
    while ((count = ::read(p_fd, p_data, p_size)) < 0 && errno == EINTR) {
    }
    return count == ssize_t(p_size);
}

qint64 startDetached(const ExecPlan &p_plan)
{
    // The middle process reports the program's id on one pipe, the program
    // a failed start on the other, which closes at the program's start.
    int idPipe[2];
    int errorPipe[2];
    if (::pipe2(idPipe, O_CLOEXEC) != 0)
        return 0;
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        const int error = errno;
        closePipe(idPipe);
        errno = error;
        return 0;
    }
    const pid_t middle = ::fork();
    if (middle == 0) {
        // The middle process leads the new session: the program it starts
        // is then in that session without leading it.
        if (p_plan.ownSession)
            ::setsid();
        const pid_t program = ::fork();
        if (program == 0)
            execProgram(p_plan, errorPipe[1]);
        writeAll(idPipe[1], &program, sizeof program);
        ::_exit(0);
    }
    const int forkError = errno;
    ::close(idPipe[1]);
    ::close(errorPipe[1]);
    pid_t program = 0;
    int error = middle < 0 ? forkError : EAGAIN; // EAGAIN: the middle process could not fork
    if (middle > 0) {
        while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    const bool started = middle > 0 && readAll(idPipe[0], &program, sizeof program) && program > 0 &&
                         !readAll(errorPipe[0], &error, sizeof error);
    ::close(idPipe[0]);
    ::close(errorPipe[0]);
    if (started)
        return program;
    errno = error;
    return 0;
}

} // namespace

qint64 StartDetachedInThisSession(const QString &p_program, const QStringList &p_arguments,
                                  const QString &p_outputPath)
{
    return startDetached(planOf(p_program, p_arguments, p_outputPath, false));
}

qint64 StartDetachedInItsOwnSession(const QString &p_program, const QStringList &p_arguments)
{
    return startDetached(planOf(p_program, p_arguments, QStringLiteral("/dev/null"), true));
}
