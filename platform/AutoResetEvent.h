#pragma once

#include <condition_variable>
#include <mutex>

namespace Platform {

// An event that lets one waiter through per signal and then resets itself.
// A signal given while nobody waits is kept for the next wait.
class AutoResetEvent
{
public:
    void Set();
    // True when the event was signalled, false when the time ran out.
    bool Wait(int p_milliseconds);

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled = false;
};

} // namespace Platform
