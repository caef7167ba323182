#pragma once

#include "nc/InterpItem.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

// The items of a simulated plan that the animation has not shown yet.  The
// planner's thread appends, the GUI thread takes from the front.  The planner
// produces far faster than the animation shows, so the queue is bounded: a
// producer at the bound waits until the animation has taken items, instead
// of holding the whole plan in memory.  Closing releases a waiting producer
// and drops what it appends from then on, so that stopping a simulation
// never waits on an animation that no longer runs.
class SimulatorItemQueue
{
public:
    explicit SimulatorItemQueue(std::size_t p_capacity);

    // Appends the item, waiting while the queue is full.  False when the
    // queue is closed: the item is dropped.
    bool Push(const CInterpItem &p_item);
    // Appends the item at once, past the bound if need be: for a producer
    // that must not wait where it stands.  False when the queue is closed.
    bool PushPastBound(const CInterpItem &p_item);
    // Moves up to p_count items from the front to the end of p_out; returns
    // how many it moved.
    std::size_t TakeFront(std::size_t p_count, std::vector<CInterpItem> &p_out);
    // The front item; false when the queue is empty.
    bool TakeOne(CInterpItem &p_item);

    // Empties the queue, releases a waiting producer and drops later items.
    void Close();
    // Accepts items again.
    void Open();

    std::size_t Size() const;
    std::size_t Capacity() const { return m_capacity; }
    // Whether a producer waits at the bound (for tests and diagnostics).
    bool HasWaitingProducer() const;

private:
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_spaceFreed;
    std::deque<CInterpItem> m_items;
    bool m_closed = false;
    int m_waitingProducers = 0;
};
