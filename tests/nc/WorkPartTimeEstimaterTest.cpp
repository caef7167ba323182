/*
 * Runs the time estimator over scripted, endless, throwing and real work parts and checks the
 * message it writes at the end. The estimator takes over a list of parts, directs them to its own
 * receiver and adds up the item times on its own thread. The fixture collects messages under a
 * mutex, and the tests wait for the thread to end before they read them. The open document path is
 * process-wide and names the estimate in the message, so the fixture resets it around each test.
 */
#include "EstimateRule.h"
#include "RecordingItemStore.h"
#include "RecordingReceiver.h"
#include "ScopedRegistration.h"
#include "WaitFor.h"

#include "Tools/SysMessenger.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/MotionWorkPart.h"
#include "nc/OpenDocumentPath.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/WorkPartTimeEstimater.h"

#include <gtest/gtest.h>

#include <QColor>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace NCAlgorithm;

namespace {

// A work part that emits a fixed mix of items: what a cut emits, without
// the geometry behind it.
class ScriptedWorkPart : public MotionWorkPart
{
public:
    explicit ScriptedWorkPart(std::vector<CInterpItem> p_items) : MotionWorkPart(0), m_items(std::move(p_items)) {}

    void Start() override
    {
        // Each run emits the same list, so items recorded from one clone can predict the estimate
        // made from another.
        for (const CInterpItem &item : m_items)
            EmitItem(item);
    }
    void Resume() override { Start(); }
    void RestoreState() override {}
    std::shared_ptr<IWorkPart> Clone() const override { return std::make_shared<ScriptedWorkPart>(*this); }

private:
    std::vector<CInterpItem> m_items;
};

// Cuts until it is stopped, counting the motion items it emitted.
class EndlessWorkPart : public MotionWorkPart
{
public:
    EndlessWorkPart() : MotionWorkPart(0) {}
    void Start() override
    {
        // Only the receiver's stop flag ends this loop, and a receiver must be set before Start is
        // called.
        while (!GetReceiver()->IsStopped()) {
            EmitItem(CInterpItem::MakeMotion({1, 0, 0, 0}, 50, 1000));
            // Counted after the emit, so the count can lag by one while the part runs; it is exact
            // once the thread has ended.
            ++emitted;
        }
    }
    void Resume() override { Start(); }
    void RestoreState() override {}
    // The atomic member rules out a copy, so a clone is a fresh part with a count of 0 and none of
    // the base settings.
    std::shared_ptr<IWorkPart> Clone() const override { return std::make_shared<EndlessWorkPart>(); }

    // Atomic because the test thread polls it while the estimator's thread counts.
    std::atomic<long long> emitted{0};
};

// Emits one marker and then throws, so the failure comes when the estimate is already under way.
// The template parameter fixes the thrown type, which lets a test throw an exception class or a
// plain int.
template <typename Exception>
class ThrowingWorkPart : public MotionWorkPart
{
public:
    explicit ThrowingWorkPart(Exception p_exception) : MotionWorkPart(0), m_exception(p_exception) {}
    void Start() override
    {
        EmitItem(CInterpItem::MakeMarker(CInterpItem::PlcStandardCut, 0));
        throw m_exception;
    }
    void Resume() override { Start(); }
    void RestoreState() override {}
    std::shared_ptr<IWorkPart> Clone() const override { return std::make_shared<ThrowingWorkPart>(*this); }

private:
    Exception m_exception;
};

// Builds a list whose time can be worked out by hand. The 1234 + 4000 motion items are 5234 cycles
// of 0.00025 s, which is 1.3085 s; with 1.5 s of dwell and 4 s for the sequences the list takes
// 6.8085 s.
std::vector<CInterpItem> CutLikeItems()
{
    std::vector<CInterpItem> items;
    items.push_back(CInterpItem::MakeMarker(CInterpItem::ItemStart, 8));
    // The steps vary, for example {2, -1, 0, 1} for i = 7, yet each item counts as one cycle
    // whatever its size.
    for (int i = 0; i < 1234; ++i)
        items.push_back(CInterpItem::MakeMotion({i % 5, -(i % 3), 0, 1}));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::PlcPierce, 2));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::PlcStandardCut, 2));
    items.push_back(CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 1500));
    // An output has no share in the expected time, nor has the dwell of 0 further down.
    items.push_back(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 0, 1));
    for (int i = 0; i < 4000; ++i)
        items.push_back(CInterpItem::MakeMotion({3, 3, 0, 0}, 80, 5000));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::PlcStandardClose, 2));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::PlcFindFollowPos, 2));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::PlcEdgeCut, 2));
    items.push_back(CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 0));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::ArcMarking, 1));
    items.push_back(CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, 0));
    return items;
}

class WorkPartTimeEstimaterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The estimator writes from its own thread: the handler runs there.
        m_connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &p_msg) {
                                            // Messages() takes the same lock, since the list is
                                            // filled from another thread.
                                            std::lock_guard<std::mutex> lock(m_mutex);
                                            m_messages.push_back(p_msg);
                                        });
        SetOpenDocumentPath(QString());
    }
    void TearDown() override
    {
        // The handler captures this fixture while the messenger lives on after it, so the
        // connection must be cut before the fixture goes away.
        QObject::disconnect(m_connection);
        SetOpenDocumentPath(QString());
    }

    // Runs an estimate of clones of the parts to its end.
    void Estimate(const std::vector<std::shared_ptr<IWorkPart>> &p_parts)
    {
        std::vector<std::shared_ptr<IWorkPart>> clones;
        for (const auto &part : p_parts)
            clones.push_back(part->Clone());
        // The constructor empties the vector it is given and changes the parts in it; working on
        // clones leaves the caller's parts as they were.
        WorkPartTimeEstimater estimater(clones);
        estimater.start();
        // The thread must have ended before the estimator is destroyed and the messages are read.
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(estimater.wait(QDeadlineTimer(std::chrono::minutes(5))));
    }

    std::vector<CMsgInfo> Messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

private:
    std::mutex m_mutex;
    std::vector<CMsgInfo> m_messages;
    QMetaObject::Connection m_connection;
};

} // namespace

TEST_F(WorkPartTimeEstimaterTest, ClonesFeedTheEstimatorsOwnReceiverAndTheCallerKeepsNone)
{
    std::vector<std::shared_ptr<IWorkPart>> clones = {std::make_shared<FeedInitWorkPart>(),
                                                      std::make_shared<TubeCutForwardWorkPart>(5.0)};
    // A second list of the same parts, because the constructor empties clones and they could not
    // be inspected otherwise.
    const std::vector<std::shared_ptr<IWorkPart>> parts = clones;
    WorkPartTimeEstimater estimater(clones);
    EXPECT_TRUE(clones.empty());
    for (const auto &part : parts) {
        EXPECT_TRUE(part->IsEstimating());
        EXPECT_EQ(part->GetReceiver(), &estimater.Receiver());
    }
    EXPECT_STREQ(estimater.metaObject()->className(), "WorkPartTimeEstimater");
}

TEST_F(WorkPartTimeEstimaterTest, EstimateIsTheSumOfTheItemTimesOfThePlan)
{
    SetOpenDocumentPath("/jobs/frames/rack-upright.tbf");
    const std::vector<std::shared_ptr<IWorkPart>> plan = {
        std::make_shared<FeedInitWorkPart>(), std::make_shared<ScriptedWorkPart>(CutLikeItems()),
        std::make_shared<TubeCutForwardWorkPart>(120.0), std::make_shared<ScriptedWorkPart>(CutLikeItems())};

    // The items the plan emits, recorded from another set of clones.
    RecordingReceiver recorder;
    // These clones run on the test's thread with the recorder as receiver, so the parts in plan
    // stay untouched for the estimate.
    for (const auto &part : plan) {
        const std::shared_ptr<IWorkPart> clone = part->Clone();
        clone->SetReceiver(&recorder);
        clone->Run();
    }
    const double expected = EstimateSeconds(recorder.items);
    // 2 x (5234 cycles, 1.5 s dwell, five sequences of which four count).
    ASSERT_NEAR(expected, 2 * (5234 * 0.00025 + 1.5 + 4.0), 1e-9);

    // The expected sum is 2 x 6.8085 = 13.617 s, shown as 13.6; the feed-in and the forward move
    // add nothing to it.
    Estimate(plan);
    const std::vector<CMsgInfo> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QString("rack-upright.tbf: Estimate Time: %1 s").arg(QString::number(expected, 'f', 1)));
    EXPECT_EQ(messages[0].color, QColor(0, 200, 0));
    EXPECT_TRUE(messages[0].toConsole);
    EXPECT_FALSE(messages[0].showMsgBox);
}

TEST_F(WorkPartTimeEstimaterTest, AFeedInAloneTakesNoTimeAndANewDocumentIsNamedNewFile)
{
    Estimate({std::make_shared<FeedInitWorkPart>()});
    const std::vector<CMsgInfo> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "new file: Estimate Time: 0.0 s");
}

TEST_F(WorkPartTimeEstimaterTest, AStoppedEstimateReportsTheTimeSummedUntilTheStop)
{
    std::vector<std::shared_ptr<IWorkPart>> clones = {std::make_shared<EndlessWorkPart>()};
    // The pointer has to be taken before the constructor below empties clones.
    auto *part = static_cast<EndlessWorkPart *>(clones[0].get());
    WorkPartTimeEstimater estimater(clones);
    estimater.start();
    // 10000 items stand for 2.5 s of estimated machine time, so the stop comes when there is a sum
    // to report.
    ASSERT_TRUE(PollFor([part] { return part->emitted.load() >= 10000; }, 300000));
    // As the planner stops it: no more connections, the stop flag, the wait.
    QObject::disconnect(&estimater, nullptr, nullptr, nullptr);
    // The disconnect above cuts only the estimator's own signals. The message comes through
    // CSysMessenger and still arrives.
    estimater.Receiver().Stop();
    ASSERT_TRUE(estimater.wait(QDeadlineTimer(std::chrono::minutes(5))));

    // Read after the wait, when the count no longer changes, so it matches the items the receiver
    // has summed.
    const double summed = part->emitted.load() * 0.00025;
    EXPECT_NEAR(estimater.Receiver().TotalSeconds(), summed, 1e-6);
    const std::vector<CMsgInfo> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString("new file: Estimate Time: %1 s").arg(summed, 0, 'f', 1));
}

TEST_F(WorkPartTimeEstimaterTest, AnExceptionEndsTheEstimateWithItsTextAndNoTime)
{
    // Estimate returns when the thread has ended, which fixes the order of the two messages.
    Estimate({std::make_shared<ThrowingWorkPart<std::runtime_error>>(std::runtime_error("no path for contour 7."))});
    Estimate({std::make_shared<ThrowingWorkPart<int>>(42)});
    const std::vector<CMsgInfo> messages = Messages();
    // One message for each estimate: after an error no time is reported, although an item was
    // already emitted.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Time Estimate Error: no path for contour 7.");
    // A thrown int carries no text, so a fixed one is used; its spelling must match the message
    // exactly.
    EXPECT_EQ(messages[1].text, "Time Estimate Error: UnKnow error");
    for (const CMsgInfo &message : messages)
        EXPECT_EQ(message.color, QColor(80, 127, 128));
}

// The clones run the same Start as the live parts; only the live run may
// write the values a resume reads back.
TEST_F(WorkPartTimeEstimaterTest, TheEstimateWritesNoRecoveryValues)
{
    RecordingItemStore store;
    // Declared after the store, so it is destroyed first and the store outlives its registration.
    const ScopedRegistration<IRecoveryItemStore> registration(RegisterRecoveryItemStore, &store);
    std::vector<std::shared_ptr<IWorkPart>> plan = {
        std::make_shared<FeedTubeWorkPart>(850.0, -120.0), std::make_shared<TubeCutForwardWorkPart>(40.0),
        std::make_shared<TailAxisChangeWorkPart>(AxisConfigs{}, 1.0, 2.0, 3.0, 4.0)};
    // The ids 3, 4 and 5 end up as the suffixes of the recovery keys, as in "movepos.3". The
    // clones copy them.
    for (size_t i = 0; i < plan.size(); ++i)
        plan[i]->SetFirstItemId(int(i) + 3);

    Estimate(plan);
    EXPECT_TRUE(store.writtenKeys.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "new file: Estimate Time: 0.0 s");

    // The live run of the same parts writes them.
    RecordingReceiver receiver;
    // Only the clones were set to estimating, so these parts still run as live ones. That they do
    // write shows that the empty list above is not due to a store that was never reached.
    for (const auto &part : plan) {
        part->SetReceiver(&receiver);
        part->Run();
    }
    // The keys come in plan order: two from the feed, one from the forward move and four from the
    // tail change.
    EXPECT_EQ(store.writtenKeys, (std::vector<QString>{"movepos.3", "nexty.3", "movepos.4", "y1pos.5", "y3pos.5",
                                                       "nextypos.5", "nextoriginy.5"}));
}
