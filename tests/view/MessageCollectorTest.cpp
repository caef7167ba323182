// The list of user messages a case reads: what another thread says reaches
// it once the case's events are handled, and nothing reaches it after its
// collector went, even what was said just before.

#include "MessageCollector.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

void SayOnAnotherThread(const QString &p_text)
{
    std::thread([p_text] { CSysMessenger::GetInstance()->OutputMsg(p_text, Qt::red, false, true); }).join();
}

} // namespace

TEST(MessageCollector, AMessageOfAnotherThreadArrivesWithTheEvents)
{
    std::vector<CMsgInfo> messages;
    MessageCollector collector(messages);
    SayOnAnotherThread("said by a worker");
    // Queued: the list changes only on the collecting thread.
    EXPECT_TRUE(messages.empty());
    QCoreApplication::processEvents();
    const auto said = std::count_if(messages.begin(), messages.end(),
                                    [](const CMsgInfo &p_message) { return p_message.text == "said by a worker"; });
    EXPECT_EQ(said, 1);
}

// The case's list goes right after its collector: a message still queued
// then would be added to a list that is gone.
TEST(MessageCollector, AMessageStillQueuedWhenTheCollectorGoesIsDropped)
{
    std::vector<CMsgInfo> messages;
    auto collector = std::make_unique<MessageCollector>(messages);
    SayOnAnotherThread("said as the case ends");
    collector.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty());
}

// Collectors of cases that follow each other while a worker keeps talking:
// none of them adds to its list once it went, and none leaves its slot
// behind (the leak checker of the sanitizer build sees that one).
TEST(MessageCollector, CollectorsThatGoWhileAnotherThreadTalksLeaveNothingBehind)
{
    std::vector<CMsgInfo> messages;
    std::atomic<bool> stop{false};
    std::atomic<bool> talking{false};
    std::thread worker([&stop, &talking] {
        CMsgInfo info;
        info.text = "said while the cases change";
        // The messenger's signal itself: the log file stays out of the loop.
        while (!stop.load()) {
            emit CSysMessenger::GetInstance()->SignalOutputMsg(info);
            talking = true;
        }
    });
    while (!talking.load())
        std::this_thread::yield();
    for (int round = 0; round < 100000; ++round) {
        {
            const MessageCollector collector(messages);
        }
        // What was queued to the collectors that went would run here.
        if (round % 1000 == 0)
            QCoreApplication::processEvents();
    }
    stop = true;
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty());
}
