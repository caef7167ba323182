#include "geometry/ShapeReadingThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

class ReadQueue
{
public:
    ReadQueue()
    {
        // It serves until the process ends: nothing waits for it at exit.
        std::thread([this] { Serve(); }).detach();
    }

    void Post(std::function<void()> p_read)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reads.push_back(std::move(p_read));
        }
        m_posted.notify_one();
    }

private:
    void Serve()
    {
        while (true) {
            std::function<void()> read;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_posted.wait(lock, [this] { return !m_reads.empty(); });
                read = std::move(m_reads.front());
                m_reads.pop_front();
            }
            read();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_reads;
};

ReadQueue &TheReadQueue()
{
    // Never destroyed: the thread may still wait on it while statics go.
    static ReadQueue *const queue = new ReadQueue;
    return *queue;
}

} // namespace

void CShapeReadingThread::Post(std::function<void()> p_read)
{
    TheReadQueue().Post(std::move(p_read));
}
