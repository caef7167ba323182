/*
 * Set raises a flag under the mutex and wakes one waiter; Wait sleeps until the flag is up or time
 * runs out.
 */
#include "AutoResetEvent.h"

#include <chrono>

namespace Platform {

void AutoResetEvent::Set()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    m_condition.notify_one();
}

bool AutoResetEvent::Wait(int p_milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool signalled = m_condition.wait_for(lock, std::chrono::milliseconds(p_milliseconds),
                                                [this] { return m_signalled; });
    // Several signals before this wait count as one.
    m_signalled = false;
    return signalled;
}

} // namespace Platform
