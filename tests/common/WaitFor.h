#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>
#include <functional>
#include <thread>

// Waits until the condition holds, at most p_milliseconds (a limit far above
// any real wait: it only keeps a broken run from hanging); false when it
// never did.  The calling thread's events are handled meanwhile, so queued
// signals arrive; a condition another thread brings about is looked at again
// each millisecond, without spinning a core.
inline bool WaitFor(const std::function<bool()> &p_condition, int p_milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!p_condition()) {
        if (clock.hasExpired(p_milliseconds))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

// As WaitFor, without handling the calling thread's events: for a thread
// without an event loop, or a case in which handling them would change what
// it watches (a view that would take queued items).
inline bool PollFor(const std::function<bool()> &p_condition, int p_milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_milliseconds);
    while (!p_condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
