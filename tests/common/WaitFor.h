#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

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
