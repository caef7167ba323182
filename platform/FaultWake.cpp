#include "FaultWake.h"

#include "FaultWakeProtocol.h"

#include <Standard_ErrorHandler.hxx>

#include <atomic>
#include <csignal>
#include <ctime>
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

void wakeToolAndWait(int p_signal)
{
    const pid_t watcher = tool;
    if (watcher <= 0 || readySender != watcher)
        return;
    if (!toolWoken.test_and_set()) {
        sigval value = {};
        value.sival_int = p_signal;
        if (::sigqueue(watcher, WakeToolSignal, value) != 0)
            return;
    }
    timespec deadline = {};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += DumpWaitSeconds;
    const timespec poll = {0, PollNanoseconds};
    while (writtenSender != watcher && ::kill(watcher, 0) == 0 && !hasPassed(deadline))
        ::nanosleep(&poll, nullptr);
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
    wakeToolAndWait(p_signal);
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
