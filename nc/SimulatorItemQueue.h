#pragma once

#include "nc/InterpItem.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

// The items of a simulated plan that the animation has not shown yet.  The
// planner's thread appends, the GUI thread takes from the front.  The queue
// has no bound: the planner never waits for the animation, so a simulated
// plan takes no longer than a run's and the time estimate beside it never
// waits for a planner held up by the view; the queue holds what the
// animation has not reached (about 20 bytes an item).  Closing drops what
// it holds and what is appended from then on, so that a stopped simulation
// shows nothing more of its plan.
class SimulatorItemQueue
{
public:
    // Appends the item.  False when the queue is closed: the item is dropped.
    bool Push(const CInterpItem &p_item);
    // Moves up to p_count items from the front to the end of p_out; returns
    // how many it moved.
    std::size_t TakeFront(std::size_t p_count, std::vector<CInterpItem> &p_out);
    // The front item; false when the queue is empty.
    bool TakeOne(CInterpItem &p_item);

    // Empties the queue and drops later items.
    void Close();
    // Accepts items again.
    void Open();

    std::size_t Size() const;

private:
    mutable std::mutex m_mutex;
    std::deque<CInterpItem> m_items;
    bool m_closed = false;
};
