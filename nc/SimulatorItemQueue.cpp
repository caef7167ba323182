/*
 * Runs each operation on the deque and its closed flag under one mutex, though a result of Size()
 * may be outdated once the lock is released.
 */
#include "nc/SimulatorItemQueue.h"

#include <algorithm>

bool SimulatorItemQueue::Push(const CInterpItem &p_item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return false;
    m_items.push_back(p_item);
    return true;
}

std::size_t SimulatorItemQueue::TakeFront(std::size_t p_count, std::vector<CInterpItem> &p_out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Never waits for more: asking for 200 with 30 queued takes 30.
    const std::size_t taken = std::min(p_count, m_items.size());
    const auto end = m_items.begin() + std::ptrdiff_t(taken);
    p_out.insert(p_out.end(), m_items.begin(), end);
    m_items.erase(m_items.begin(), end);
    return taken;
}

bool SimulatorItemQueue::TakeOne(CInterpItem &p_item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty())
        return false;
    p_item = m_items.front();
    m_items.pop_front();
    return true;
}

void SimulatorItemQueue::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Flag and clear share one lock, so no Push can leave an item behind in the closed queue.
    m_closed = true;
    m_items.clear();
}

void SimulatorItemQueue::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = false;
}

std::size_t SimulatorItemQueue::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
}
