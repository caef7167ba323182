#include "WaitFor.h"
#include "nc/SimulatorItemQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Waits for a condition another thread brings about.
bool WaitForQueueState(const std::function<bool()> &p_condition)
{
    return WaitFor(p_condition, 60000);
}

CInterpItem NumberedItem(int p_number)
{
    return CInterpItem::MakeMarker(CInterpItem::ItemStart, p_number);
}

} // namespace

TEST(SimulatorItemQueueTest, FastProducerWaitsAtTheBoundAndLosesNothing)
{
    const std::size_t capacity = 64;
    const int produced = 1000;
    SimulatorItemQueue queue(capacity);
    std::atomic<int> pushed{0};
    std::thread producer([&] {
        for (int i = 0; i < produced; ++i) {
            if (queue.Push(NumberedItem(i)))
                ++pushed;
        }
    });

    // Nobody takes: the producer fills the queue to the bound and waits there.
    ASSERT_TRUE(WaitForQueueState([&] { return queue.HasWaitingProducer(); }));
    EXPECT_EQ(queue.Size(), capacity);
    EXPECT_EQ(pushed.load(), int(capacity));

    // Taking in small chunks lets the producer go on; every item arrives once, in order.
    std::vector<CInterpItem> taken;
    while (taken.size() < std::size_t(produced)) {
        ASSERT_TRUE(WaitForQueueState([&] { return queue.Size() > 0; })) << taken.size();
        EXPECT_LE(queue.Size(), capacity);
        queue.TakeFront(5, taken);
    }
    producer.join();
    EXPECT_EQ(pushed.load(), produced);
    EXPECT_EQ(queue.Size(), 0u);
    ASSERT_EQ(taken.size(), std::size_t(produced));
    for (int i = 0; i < produced; ++i)
        EXPECT_EQ(taken[std::size_t(i)].value, i) << i;
}

TEST(SimulatorItemQueueTest, ClosingReleasesAWaitingProducerAndDropsLaterItems)
{
    SimulatorItemQueue queue(4);
    std::atomic<int> accepted{0};
    std::atomic<int> refused{0};
    std::thread producer([&] {
        for (int i = 0; i < 10; ++i)
            (queue.Push(NumberedItem(i)) ? accepted : refused)++;
    });
    ASSERT_TRUE(WaitForQueueState([&] { return queue.HasWaitingProducer(); }));
    queue.Close();
    producer.join();
    EXPECT_EQ(accepted.load(), 4);
    EXPECT_EQ(refused.load(), 6);
    EXPECT_EQ(queue.Size(), 0u);

    // Opened again it accepts items, and single takes come in order.
    queue.Open();
    EXPECT_TRUE(queue.Push(NumberedItem(20)));
    EXPECT_TRUE(queue.Push(NumberedItem(21)));
    CInterpItem item;
    ASSERT_TRUE(queue.TakeOne(item));
    EXPECT_EQ(item.value, 20);
    ASSERT_TRUE(queue.TakeOne(item));
    EXPECT_EQ(item.value, 21);
    EXPECT_FALSE(queue.TakeOne(item));
}

TEST(SimulatorItemQueueTest, APushPastTheBoundNeverWaitsAndKeepsTheOrder)
{
    SimulatorItemQueue queue(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(queue.PushPastBound(NumberedItem(i))) << i;
    EXPECT_EQ(queue.Size(), 5u);
    std::vector<CInterpItem> taken;
    EXPECT_EQ(queue.TakeFront(10, taken), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(taken[std::size_t(i)].value, i) << i;
    queue.Close();
    EXPECT_FALSE(queue.PushPastBound(NumberedItem(9)));
    EXPECT_EQ(queue.Size(), 0u);
}
