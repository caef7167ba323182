#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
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

// Watches, from a thread of its own, for a condition that may hold only
// briefly: a state that lasts less than one pass of the calling thread's
// events (a short cut on a slowed machine, under a repaint that takes longer)
// is still seen. The condition must only read what is safe to read from
// another thread (atomics, values behind a lock).
class ConditionWatch
{
public:
    explicit ConditionWatch(std::function<bool()> p_condition)
        : m_condition(std::move(p_condition)), m_thread([this] { Watch(); })
    {
    }
    ~ConditionWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    ConditionWatch(const ConditionWatch &) = delete;
    ConditionWatch &operator=(const ConditionWatch &) = delete;

    bool Seen() const { return m_seen.load(); }

private:
    void Watch()
    {
        while (!m_stop.load()) {
            if (m_condition()) {
                m_seen = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::function<bool()> m_condition;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_seen{false};
    std::thread m_thread;
};
