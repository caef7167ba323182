#pragma once

#include <functional>

// The thread that reads the shapes of the shape reader's hand-backs
// (CShapeSetArrival) for every ".tbf" open of the program's run, started by
// the first and kept, as the reader process is: a thread of its own per
// open was given an allocator arena of its own each time, whose memory the
// document's teardown handed back to the system, and every other open faulted
// it in again page by page, which cost as much as the read itself.  Reads
// run one after the other, in the order they were posted; the thread waits
// for the next one without holding its lock, and stays until the process
// ends.
class CShapeReadingThread
{
public:
    static void Post(std::function<void()> p_read);
};
