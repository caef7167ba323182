#include "WaitFor.h"
#include "nc/SimulatorItemQueue.h"

#include <gtest/gtest.h>

#include <atomic>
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

// A producer far ahead of the taker never waits: it appends a whole plan's
// worth while nobody takes, and every item arrives once, in order.
TEST(SimulatorItemQueueTest, AProducerNeverWaitsAndLosesNothing)
{
    const int produced = 300000;
    SimulatorItemQueue queue;
    std::atomic<int> pushed{0};
    std::thread producer([&] {
        for (int i = 0; i < produced; ++i) {
            if (queue.Push(NumberedItem(i)))
                ++pushed;
        }
    });
    // Nobody takes until the producer is done.
    ASSERT_TRUE(WaitForQueueState([&] { return pushed.load() == produced; })) << pushed.load();
    producer.join();
    EXPECT_EQ(queue.Size(), std::size_t(produced));

    std::vector<CInterpItem> taken;
    while (queue.TakeFront(5000, taken) > 0) {
    }
    EXPECT_EQ(queue.Size(), 0u);
    ASSERT_EQ(taken.size(), std::size_t(produced));
    for (int i = 0; i < produced; ++i)
        ASSERT_EQ(taken[std::size_t(i)].value, i) << i;
}

TEST(SimulatorItemQueueTest, ClosingDropsTheItemsAndLaterOnes)
{
    SimulatorItemQueue queue;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(queue.Push(NumberedItem(i)));
    queue.Close();
    EXPECT_EQ(queue.Size(), 0u);
    EXPECT_FALSE(queue.Push(NumberedItem(9)));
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
