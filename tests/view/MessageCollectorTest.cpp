// The list of user messages a case reads: what another thread says reaches
// it once the case's events are handled, and nothing reaches it after its
// collector went, even what was said just before.

#include "MessageCollector.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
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
