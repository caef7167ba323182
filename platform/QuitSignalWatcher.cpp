/*
 * Carries quit signals from the handler to Qt through a non-blocking pipe. The pipe is global
 * because a signal handler gets no object; the notifier and IsQuitRequested both drain it through
 * readSignals.
 */
#include "QuitSignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int QuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe between the handler and the event loop: [0] is read, [1] written.
int signalPipe[2] = {-1, -1};

void writeSignalNumber(int p_signal)
{
    // The handler can interrupt code that is about to look at errno, so the value is put back.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(p_signal);
    // A full pipe already holds a quit request: losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

void setHandler(void (*p_handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = p_handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : QuitSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

CQuitSignalWatcher::CQuitSignalWatcher(QObject *p_parent)
    : QObject(p_parent)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CQuitSignalWatcher::readSignals);
    // Comes last: the handler needs the open pipe.
    setHandler(writeSignalNumber);
}

CQuitSignalWatcher::~CQuitSignalWatcher()
{
    if (!m_notifier)
        return;
    // Default actions return before the pipe closes, so that no later signal writes to a closed
    // descriptor.
    setHandler(SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void CQuitSignalWatcher::readSignals()
{
    unsigned char number = 0;
    // On an empty pipe the non-blocking read fails and ends the loop; a blocking one would hang
    // here.
    while (::read(signalPipe[0], &number, 1) == 1) {
        m_quitRequested = true;
        emit SignalQuitRequested(number);
    }
}

bool CQuitSignalWatcher::IsQuitRequested()
{
    if (m_notifier)
        readSignals();
    return m_quitRequested;
}
