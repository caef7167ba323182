#include "FaultWake.h"

#include "FaultWakeProtocol.h"

#include <QFile>

#include <Standard_ErrorHandler.hxx>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

// Everything the handlers touch is a lock-free atomic or written before they
// are installed: they run inside a signal, on any thread.
namespace {

const time_t DumpWaitSeconds = 120;
const long PollNanoseconds = 10 * 1000 * 1000;

std::atomic<pid_t> tool{0};
// The sender of each reply: the tool may report before its id is known here,
// and a reply counts only when it came from the tool now given.
std::atomic<pid_t> readySender{0};
std::atomic<pid_t> writtenSender{0};
// One dump for the process: a second thread that faults meanwhile waits for
// the same dump.
std::atomic_flag toolWoken = ATOMIC_FLAG_INIT;

struct sigaction previousActions[NSIG];
bool installed = false;
// The file that takes the line of a fault without a dump; -1 for none.
std::atomic<int> noteFile{-1};

// Why a fatal fault leaves no dump.
enum class NoDump { NoWaitingTool, WakeRefused, ToolEnded, TooLong };

const char *reasonText(NoDump p_reason)
{
    switch (p_reason) {
    case NoDump::NoWaitingTool:
        return "procdump does not watch the program";
    case NoDump::WakeRefused:
        return "procdump cannot be woken";
    case NoDump::ToolEnded:
        return "procdump ended before it wrote the dump";
    case NoDump::TooLong:
        return "procdump did not write the dump within 120 s";
    }
    return "";
}

void onToolReply(int, siginfo_t *p_info, void *)
{
    if (p_info->si_code != SI_QUEUE)
        return;
    if (p_info->si_value.sival_int == ToolReady)
        readySender = p_info->si_pid;
    else if (p_info->si_value.sival_int == DumpWritten)
        writtenSender = p_info->si_pid;
}

bool hasHandlerFunction(const struct sigaction &p_action)
{
    if (p_action.sa_flags & SA_SIGINFO)
        return p_action.sa_sigaction != nullptr;
    return p_action.sa_handler != SIG_DFL && p_action.sa_handler != SIG_IGN;
}

// A fault inside a guarded OpenCASCADE algorithm becomes that algorithm's
// exception, and the run goes on.
bool caughtByGuard(int p_signal)
{
    return hasHandlerFunction(previousActions[p_signal]) && Standard_ErrorHandler::IsInTryBlock();
}

bool hasPassed(const timespec &p_deadline)
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec > p_deadline.tv_sec ||
           (now.tv_sec == p_deadline.tv_sec && now.tv_nsec >= p_deadline.tv_nsec);
}

// True once the tool has written the dump; otherwise the reason why not.
bool wakeToolAndWait(int p_signal, NoDump &p_reason)
{
    const pid_t watcher = tool;
    if (watcher <= 0 || readySender != watcher) {
        p_reason = NoDump::NoWaitingTool;
        return false;
    }
    if (!toolWoken.test_and_set()) {
        sigval value = {};
        value.sival_int = p_signal;
        if (::sigqueue(watcher, WakeToolSignal, value) != 0) {
            p_reason = NoDump::WakeRefused;
            return false;
        }
    }
    timespec deadline = {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += DumpWaitSeconds;
    const timespec poll = {0, PollNanoseconds};
    while (writtenSender != watcher) {
        if (::kill(watcher, 0) != 0) {
            p_reason = NoDump::ToolEnded;
            return false;
        }
        if (hasPassed(deadline)) {
            p_reason = NoDump::TooLong;
            return false;
        }
        ::nanosleep(&poll, nullptr);
    }
    return true;
}

// Appends p_text to the line being built in p_line (of p_size bytes).
void appendText(char *p_line, size_t p_size, const char *p_text)
{
    const size_t used = std::strlen(p_line);
    size_t index = 0;
    while (p_text[index] != '\0' && used + index + 1 < p_size) {
        p_line[used + index] = p_text[index];
        ++index;
    }
    p_line[used + index] = '\0';
}

void appendNumber(char *p_line, size_t p_size, unsigned p_number)
{
    char digits[12] = {};
    int index = int(sizeof digits) - 1;
    unsigned value = p_number;
    do {
        digits[--index] = char('0' + value % 10);
        value /= 10;
    } while (value != 0 && index > 0);
    appendText(p_line, p_size, digits + index);
}

void writeWhole(int p_file, const char *p_text)
{
    size_t left = std::strlen(p_text);
    while (left > 0) {
        const ssize_t written = ::write(p_file, p_text, left);
        if (written <= 0)
            return;
        p_text += written;
        left -= size_t(written);
    }
}

// Built from the signal's number and name and the fixed reasons only: no
// allocation, no lock, nothing but write() inside the signal.
void noteNoDump(int p_signal, NoDump p_reason)
{
    char text[256] = {};
    appendText(text, sizeof text, "Fatal signal ");
    appendNumber(text, sizeof text, unsigned(p_signal));
    const char *name = ::sigabbrev_np(p_signal);
    appendText(text, sizeof text, " (SIG");
    appendText(text, sizeof text, name ? name : "?");
    appendText(text, sizeof text, "), no dump: ");
    appendText(text, sizeof text, reasonText(p_reason));
    appendText(text, sizeof text, ".");
    char logLine[300] = {};
    appendText(logLine, sizeof logLine, "[Info] -> ");
    appendText(logLine, sizeof logLine, text);
    appendText(logLine, sizeof logLine, "\r\n");
    const int file = noteFile;
    if (file >= 0)
        writeWhole(file, logLine);
    appendText(text, sizeof text, "\n");
    writeWhole(STDERR_FILENO, text);
}

// The handler the signal had before: a guarded algorithm's fault becomes its
// exception there.
void passToGuard(int p_signal, siginfo_t *p_info, void *p_context)
{
    const struct sigaction &previous = previousActions[p_signal];
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(p_signal, p_info, p_context);
    else
        previous.sa_handler(p_signal);
}

// Ends the process by the signal's default action.  Raised while the handler
// blocks it, the signal arrives as the handler returns, also when it came
// from outside or from abort().  The previous handler is not asked: outside a
// guard OpenCASCADE's raises an exception that nothing catches and calls
// exit() inside the signal, which runs the static destructors while the other
// threads go on and may hang on a lock the faulting thread holds.
void endBySignal(int p_signal)
{
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(p_signal, &defaultAction, nullptr);
    ::raise(p_signal);
}

void onFatalFault(int p_signal, siginfo_t *p_info, void *p_context)
{
    if (caughtByGuard(p_signal)) {
        passToGuard(p_signal, p_info, p_context);
        return;
    }
    NoDump reason = NoDump::NoWaitingTool;
    if (!wakeToolAndWait(p_signal, reason))
        noteNoDump(p_signal, reason);
    endBySignal(p_signal);
}

} // namespace

void InstallFaultWake()
{
    if (installed)
        return;
    struct sigaction reply = {};
    reply.sa_sigaction = onToolReply;
    reply.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&reply.sa_mask);
    ::sigaction(ToolReplySignal, &reply, nullptr);
    for (int signal : FatalFaultSignals) {
        ::sigaction(signal, nullptr, &previousActions[signal]);
        // The previous handler's mask and flags hold while it runs inside
        // this one; the tool's reply is never blocked here.
        struct sigaction fault = previousActions[signal];
        fault.sa_sigaction = onFatalFault;
        fault.sa_flags = (fault.sa_flags | SA_SIGINFO) & ~SA_RESETHAND;
        sigdelset(&fault.sa_mask, ToolReplySignal);
        ::sigaction(signal, &fault, nullptr);
    }
    installed = true;
}

void WakeToolAtFatalFault(qint64 p_toolPid)
{
    tool = pid_t(p_toolPid);
    toolWoken.clear();
}

bool IsFaultToolReady()
{
    const pid_t watcher = tool;
    return watcher > 0 && readySender == watcher;
}

void NoteFaultsWithoutDumpIn(const QString &p_path)
{
    const int file = p_path.isEmpty()
                         ? -1
                         : ::open(QFile::encodeName(p_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const int previous = noteFile.exchange(file);
    if (previous >= 0)
        ::close(previous);
}
