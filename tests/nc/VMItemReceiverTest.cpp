/*
 * Drives a VMItemReceiver against a recording queue and compares the queue's call log, so the
 * order of calls counts as much as the items that arrive. A plan opens with StartInterp, takes
 * items through AddItem and closes with either EndInterp or AbortInterp. The hardware parameters
 * are process-wide state: the fixture gives them plain values, and single tests change them before
 * the call that depends on them. Messages sent through the system messenger are collected as well,
 * because an abort has to tell the operator why it happened.
 */
#include "RecordingItemQueue.h"
#include "ScopedLiveParameters.h"
#include "ScopedRegistration.h"
#include "Tools/MissingService.h"
#include "Tools/SysMessenger.h"
#include "nc/InterpItemQueue.h"
#include "nc/VMItemReceiver.h"
#include "params/ParaLiveValues.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace {

class VMItemReceiverTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With both times at 0, a start logs "reset 0 0", which the later tests rely on. Connect
        // type 0 leaves the Z pulses as they are.
        CHardPara &hard = *GetHardPara();
        hard.m_zfConnectType = 0;
        hard.m_interpCycle = 250;
        hard.m_curveFollowDelayTime = 0;
        hard.m_curveForwardTime = 0;
        m_messageConnection =
            QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                             [this](const CMsgInfo &p_msg) { messages.push_back(p_msg); });
    }
    void TearDown() override
    {
        // The messenger is shared by the whole process and the lambda captures this fixture, so a
        // connection left open would write into a destroyed messages vector.
        QObject::disconnect(m_messageConnection);
    }

    // Declared before the receiver, which keeps its address; members are destroyed in reverse, so
    // the queue outlives it.
    RecordingItemQueue queue;
    VMItemReceiver receiver{&queue};
    std::vector<CMsgInfo> messages;

private:
    // As a member it is constructed before SetUp writes the parameters and destroyed after
    // TearDown.
    ScopedLiveParameters m_saved;
    QMetaObject::Connection m_messageConnection;
};

TEST_F(VMItemReceiverTest, StartConvertsFollowerTimesToCyclesThenEmptiesTheQueue)
{
    // With -3 ms, 10 ms and a 250 us cycle, the delay is -3000 / 250 = -12 cycles and the
    // look-ahead 10000 / 250 + 12 = 52. In the last case 100000000 ms at 1 us would be 1e11
    // cycles, so the delay is held at the largest int.
    struct Case {
        int delayMs, forwardMs, cycleUs, lookAhead, delay;
    };
    // Integer division truncates toward zero; a leading follower (negative
    // delay) adds its lead to the look-ahead.
    const std::vector<Case> cases = {
        {-3, 10, 250, 52, -12}, {0, 0, 250, 0, 0}, {5, 2, 250, 8, 20},
        {7, 0, 3000, 0, 2},     {-7, 0, 3000, 2, -2}, {100000000, 0, 1, 0, 2147483647},
    };
    for (const Case &c : cases) {
        CHardPara &hard = *GetHardPara();
        hard.m_curveFollowDelayTime = c.delayMs;
        hard.m_curveForwardTime = c.forwardMs;
        hard.m_interpCycle = c.cycleUs;
        queue.calls.clear();
        // A leftover item put straight into the queue, so that the clear has something to remove.
        queue.items.push_back(CInterpItem::MakeMotion({1, 1, 1, 1}));
        receiver.StartInterp();
        EXPECT_EQ(queue.calls,
                  QStringList({QString("reset %1 %2").arg(c.lookAhead).arg(c.delay), "clear"}))
            << c.delayMs << " " << c.forwardMs << " " << c.cycleUs;
        EXPECT_TRUE(queue.planning);
        EXPECT_TRUE(queue.items.empty());
    }
}

TEST_F(VMItemReceiverTest, FollowerInsideTheCardNegatesZPulsesOnly)
{
    const CInterpItem motion = CInterpItem::MakeMotion({5, -7, 12, 3}, 40, 1000);
    const CInterpItem command = CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 4, 1);
    for (int connectType : {0, 1, 2}) {
        GetHardPara()->m_zfConnectType = connectType;
        queue.items.clear();
        receiver.AddItem(motion);
        receiver.AddItem(command);
        ASSERT_EQ(queue.items.size(), 2u);
        CInterpItem expectedMotion = motion;
        // Only type 2 turns Z from 12 to -12; the -7 on the second axis keeps its sign, and the
        // command passes unchanged for each type.
        if (connectType == 2)
            expectedMotion.axis[2] = -12;
        EXPECT_EQ(queue.items[0].ToBytes(), expectedMotion.ToBytes()) << connectType;
        EXPECT_EQ(queue.items[1].ToBytes(), command.ToBytes()) << connectType;
    }
}

TEST_F(VMItemReceiverTest, EndMarksThePlansEndThenEndsPlanning)
{
    GetHardPara()->m_zfConnectType = 2;
    receiver.StartInterp();
    receiver.AddItem(CInterpItem::MakeMotion({1, 2, 3, 4}));
    EXPECT_FALSE(queue.planEnded);
    receiver.EndInterp();
    // Planning ends last, after both markers are queued, so a reader that sees the flag drop can
    // already find the plan's end.
    EXPECT_EQ(queue.calls, QStringList({"reset 0 0", "clear", "add 0", "mark plan end", "add 10", "add 15",
                                        "end planning"}));
    ASSERT_EQ(queue.items.size(), 3u);
    EXPECT_EQ(queue.items[1].ToBytes(), CInterpItem::MakeMarker(CInterpItem::PlcResumeInterp, 0).ToBytes());
    EXPECT_EQ(queue.items[2].ToBytes(), CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0).ToBytes());
    EXPECT_TRUE(queue.planEnded);
    EXPECT_FALSE(queue.planning);
    EXPECT_FALSE(receiver.IsStopped());
    EXPECT_TRUE(messages.empty());
}

// A plan that throws half-way never reaches EndInterp; the feeder must not
// wait for ever with the planning flag set.
TEST_F(VMItemReceiverTest, AbortOfAnOpenPlanEndsPlanningStopsTheRunAndSaysWhy)
{
    receiver.StartInterp();
    receiver.AddItem(CInterpItem::MakeMotion({1, 2, 3, 4}));
    receiver.AbortInterp("segments need start from 0.");
    // Unlike a normal end, an abort adds no markers, and planning ends before the run is stopped.
    EXPECT_EQ(queue.calls, QStringList({"reset 0 0", "clear", "add 0", "end planning", "stop run"}));
    EXPECT_FALSE(queue.planning);
    EXPECT_TRUE(receiver.IsStopped());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("segments need start from 0.")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].color, QColor(255, 97, 2));
    EXPECT_TRUE(messages[0].toConsole);
    EXPECT_FALSE(messages[0].showMsgBox);

    // The plan is closed now: a second abort, or one after a normal end,
    // leaves the machine alone.
    queue.calls.clear();
    receiver.AbortInterp("again");
    // Clears the stop state left by the first abort before a new plan is opened.
    receiver.SetStopState(false);
    receiver.StartInterp();
    receiver.EndInterp();
    receiver.AbortInterp("after the end");
    EXPECT_EQ(queue.calls, QStringList({"reset 0 0", "clear", "mark plan end", "add 10", "add 15", "end planning"}));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(VMItemReceiverTest, RefusedStartLeavesTheMachineAsItWas)
{
    // The cycle time is the divisor of the conversion, so 0 is refused before the queue is
    // touched. No plan is open then, and the abort that follows neither calls the queue nor sends
    // a message.
    GetHardPara()->m_interpCycle = 0;
    EXPECT_THROW(receiver.StartInterp(), std::runtime_error);
    receiver.AbortInterp("Interp Cycle must be greater than 0.");
    EXPECT_TRUE(queue.calls.isEmpty());
    EXPECT_FALSE(queue.planning);
    EXPECT_TRUE(messages.empty());

    // A valid cycle again, so the next exceptions can only come from the absent queue.
    GetHardPara()->m_interpCycle = 250;
    VMItemReceiver unregistered(nullptr);
    EXPECT_THROW(unregistered.StartInterp(), MissingService);
    EXPECT_THROW(unregistered.AddItem(CInterpItem::MakeMotion({1, 0, 0, 0})), MissingService);
    unregistered.AbortInterp("no queue");
    EXPECT_TRUE(unregistered.IsStopped());
}

TEST_F(VMItemReceiverTest, ProcessWideReceiverForwardsToTheRegisteredQueue)
{
    // Constant-initialised: no queue until the program registers one.
    ASSERT_EQ(g_vmItemReceiver.ItemQueue(), nullptr);
    {
        // The inner block ends the registration before the fixture's queue is destroyed, so the
        // global receiver keeps no dangling pointer.
        const ScopedRegistration<IInterpItemQueue> registration(
            [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &queue);
        g_vmItemReceiver.StartInterp();
        g_vmItemReceiver.EndInterp();
    }
    EXPECT_EQ(g_vmItemReceiver.ItemQueue(), nullptr);
    EXPECT_EQ(queue.calls, QStringList({"reset 0 0", "clear", "mark plan end", "add 10", "add 15", "end planning"}));
}

} // namespace
