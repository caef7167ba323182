#include "Tools/IndexedTasks.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Shared by the caller and the pool threads; a pool thread may hold it after
// the caller returned, but then only to find that no task is left.
struct IndexedTaskRun
{
    std::function<void(int)> task;
    int count = 0;
    std::mutex lock;
    std::condition_variable idle;
    int next = 0;
    int running = 0;
};

// Takes tasks until none is left; a plain std::mutex, so that a thread
// sanitizer sees every hand-over.
void TakeTasks(IndexedTaskRun &p_run)
{
    std::unique_lock<std::mutex> lock(p_run.lock);
    while (p_run.next < p_run.count) {
        const int index = p_run.next++;
        ++p_run.running;
        lock.unlock();
        p_run.task(index);
        lock.lock();
        --p_run.running;
    }
    p_run.idle.notify_all();
}

} // namespace

void RunIndexedTasks(int p_count, const std::function<void(int)> &p_task)
{
    if (p_count <= 0)
        return;
    const auto run = std::make_shared<IndexedTaskRun>();
    run->task = p_task;
    run->count = p_count;
    const int helpers = std::min(QThread::idealThreadCount(), p_count) - 1;
    for (int i = 0; i < helpers; ++i)
        QThreadPool::globalInstance()->start([run] { TakeTasks(*run); });
    TakeTasks(*run);
    std::unique_lock<std::mutex> lock(run->lock);
    run->idle.wait(lock, [&run] { return run->running == 0; });
}
