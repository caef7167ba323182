// The indexed tasks: every index runs once, what the tasks wrote is seen on
// return, and a pool with every thread busy still gets the run done.

#include "Tools/IndexedTasks.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

TEST(IndexedTasks, EveryIndexRunsOnceAndItsResultIsSeenOnReturn)
{
    for (const int count : {0, 1, 3, 1000}) {
        // Plain values, one per index: a task that ran twice, or a write the
        // caller does not see, shows as a wrong count.
        std::vector<int> runs(size_t(count), 0);
        RunIndexedTasks(count, [&runs](int p_index) { ++runs[size_t(p_index)]; });
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(runs[size_t(i)], 1) << "index " << i << " of " << count;
    }
}

TEST(IndexedTasks, ABusyPoolLeavesTheTasksToTheCallingThread)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    std::mutex lock;
    std::condition_variable changed;
    int blocking = 0;
    bool release = false;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([&] {
            std::unique_lock<std::mutex> held(lock);
            ++blocking;
            changed.notify_all();
            changed.wait(held, [&] { return release; });
        });
    {
        std::unique_lock<std::mutex> held(lock);
        changed.wait(held, [&] { return blocking == threads; });
    }

    std::vector<int> runs(50, 0);
    RunIndexedTasks(int(runs.size()), [&runs](int p_index) { ++runs[size_t(p_index)]; });
    EXPECT_EQ(std::vector<int>(runs.size(), 1), runs);

    {
        const std::lock_guard<std::mutex> held(lock);
        release = true;
    }
    changed.notify_all();
    ASSERT_TRUE(pool->waitForDone());
}
