#include "nc/SimulatorItemQueue.h"

#include <algorithm>

SimulatorItemQueue::SimulatorItemQueue(std::size_t p_capacity) : m_capacity(std::max<std::size_t>(p_capacity, 1))
{
}

bool SimulatorItemQueue::Push(const CInterpItem &p_item)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_closed && m_items.size() >= m_capacity) {
        ++m_waitingProducers;
        m_spaceFreed.wait(lock, [this] { return m_closed || m_items.size() < m_capacity; });
        --m_waitingProducers;
    }
    if (m_closed)
        return false;
    m_items.push_back(p_item);
    return true;
}

bool SimulatorItemQueue::PushPastBound(const CInterpItem &p_item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
        return false;
    m_items.push_back(p_item);
    return true;
}

std::size_t SimulatorItemQueue::TakeFront(std::size_t p_count, std::vector<CInterpItem> &p_out)
{
    std::size_t taken = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        taken = std::min(p_count, m_items.size());
        const auto end = m_items.begin() + std::ptrdiff_t(taken);
        p_out.insert(p_out.end(), m_items.begin(), end);
        m_items.erase(m_items.begin(), end);
    }
    if (taken > 0)
        m_spaceFreed.notify_all();
    return taken;
}

bool SimulatorItemQueue::TakeOne(CInterpItem &p_item)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty())
            return false;
        p_item = m_items.front();
        m_items.pop_front();
    }
    m_spaceFreed.notify_all();
    return true;
}

void SimulatorItemQueue::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_items.clear();
    }
    m_spaceFreed.notify_all();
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

bool SimulatorItemQueue::HasWaitingProducer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waitingProducers > 0;
}
