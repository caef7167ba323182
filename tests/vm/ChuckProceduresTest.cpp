// The chuck, holder and offloader commands run against the card peer with
// its IO model: the middle chuck's clash refusal, the swapped main chuck,
// the toggles, the offloaders that go with the holders, and holders that
// confirm at different polls.

#include "CardIOModel.h"
#include "ProcedureMachine.h"

#include <QThreadPool>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace StepAlias;
using Writes = std::vector<std::pair<int, bool>>;

Writes Sorted(Writes p_writes)
{
    std::sort(p_writes.begin(), p_writes.end());
    return p_writes;
}

// The ports: main chuck clamp 1 / loose 2 (done 9 / 10), middle chuck clamp
// 3 / loose 4 (done 11 / 12), holders 1 and 2 lift 5 and 6 (done 13 and 14)
// and lay down 7 and 8 (done 15 and 16); holders 3 and 4 have no ports.
class ChuckProcedures : public ProcedureMachine
{
protected:
    void SetUp() override
    {
        ProcedureMachine::SetUp();
        CHardPara &hard = *GetHardPara();
        WireMainAndMiddleChucks(hard);
        for (int holder = 0; holder < 2; ++holder) {
            hard.m_holders[holder].liftUpOutput = PortRecord(5 + holder);
            hard.m_holders[holder].liftUpDoneInput = PortRecord(13 + holder);
            hard.m_holders[holder].layDownOutput = PortRecord(7 + holder);
            hard.m_holders[holder].layDownDoneInput = PortRecord(15 + holder);
        }
        hard.m_axes[AxisSlotY1].maxLength = 2000.0;
        GetRawSysPara()->m_enableSoftLimit = false;
        GetRawSysPara()->m_mainChuckLogic = 0;
        hard.m_offloadMode = 0;
        model.AnswerChucks(hard);
        model.AnswerHolders(hard);
        model.Install(cardPeer);
        cardPeer.setRegister(CardRunState, 0);
    }
    // Y at p_y units, homed or not.
    void PlaceY(double p_y, bool p_homed)
    {
        PlaceAxes(0.0, p_y, 0.0, 0.0);
        cardPeer.setRegister(CardHomedAxes, p_homed ? 0b10 : 0);
    }
    // The card's output writes as (port, on), once the pool's tasks are through.
    Writes SwitchedOutputs()
    {
        QThreadPool::globalInstance()->waitForDone();
        return OutputWrites();
    }

    CardIOModel model;
};

} // namespace

// A homed Y beyond its length stands where the middle chuck closes: the
// clamp is refused (-2) with its message and the running list stays; an
// unhomed Y, or one within its length, lets it clamp.
TEST_F(ChuckProcedures, TheMiddleChuckIsRefusedWhereYWouldClash)
{
    machine.AddActionStep(CVMStep{&CVirtualMachine::stepDelay, {0}, "Running"});
    PlaceY(2000.01, true);
    EXPECT_EQ(machine.ChuckClamp(ChuckMiddle), -2);
    EXPECT_EQ(Descriptions(), QStringList{"Running"});
    EXPECT_EQ(machine.State(), VMStateIdle);
    EXPECT_TRUE(WaitFor([&] { return console.Lines().contains("Y axis may have the risk of clash, the middle chuck can not clamp"); },
                        VMPatienceMs));
    EXPECT_EQ(console.Colors().back(), QColor(255, 97, 2));

    for (const auto &[y, homed] : {std::pair<double, bool>{2000.01, false}, {2000.0, true}}) {
        SCOPED_TRACE(y);
        machine.SetState(VMStateIdle);
        PlaceY(y, homed);
        EXPECT_EQ(machine.ChuckClamp(ChuckMiddle), 1);
        EXPECT_EQ(Descriptions(), (QStringList{"Chuck Clamp", "Wait Chuck Clamp Done", ""}));
        ASSERT_EQ(RunList(), StepDone);
        EXPECT_TRUE(machine.IsChuckClamped(ChuckMiddle, false));
    }
}

// A chuck index beyond the five neither builds nor touches a running list.
TEST_F(ChuckProcedures, AnIndexBeyondTheChucksLeavesARunningListAlone)
{
    machine.AddActionStep(CVMStep{&CVirtualMachine::stepDelay, {0}, "Running"});
    machine.StartActionSteps();
    EXPECT_EQ(machine.ChuckClamp(5), 1);
    machine.ChuckLoose(5);
    machine.ToggleChuck(5);
    machine.ToggleHolder(4);
    EXPECT_EQ(Descriptions(), QStringList{"Running"});
    EXPECT_EQ(machine.State(), VMStateActionList);
    EXPECT_FALSE(machine.IsChuckLoosened(5));
}

// "Main Chuck Logic" swaps the main chuck's records: it clamps through its
// loose output and waits for the loose-done input, and the reverse.
TEST_F(ChuckProcedures, TheMainChuckOfTheOtherLogicClampsThroughItsLooseRecords)
{
    GetRawSysPara()->m_mainChuckLogic = 1;
    machine.ChuckClamp(ChuckMain);
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{2, true}}));
    EXPECT_TRUE(machine.IsChuckClamped(ChuckMain, false));
    EXPECT_EQ(cardPeer.getRegister(CardInputs) & (PortBit(9) | PortBit(10)), PortBit(10));
    cardPeer.clearRequests();
    machine.ChuckLoose(ChuckMain);
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{1, true}}));
    EXPECT_TRUE(machine.IsChuckLoose(ChuckMain, false));
}

// The first toggle of a chuck opens it, the next closes it; the holders'
// toggles lift first, then lay down; all holders go together by holder 1's
// flag.
TEST_F(ChuckProcedures, TogglesAlternateFromTheirRememberedState)
{
    const CVMStep::Callback clamp = &CVirtualMachine::stepChuckClamp;
    const CVMStep::Callback loose = &CVirtualMachine::stepChuckLoose;
    machine.ToggleChuck(ChuckMain);
    EXPECT_TRUE(ActionList().at(0).callback == loose);
    EXPECT_TRUE(machine.IsChuckLoosened(ChuckMain));
    ASSERT_EQ(RunList(), StepDone);
    machine.ToggleChuck(ChuckMain);
    EXPECT_TRUE(ActionList().at(0).callback == clamp);
    EXPECT_FALSE(machine.IsChuckLoosened(ChuckMain));
    ASSERT_EQ(RunList(), StepDone);

    // The flag turns also when the procedure is refused.
    PlaceY(2500.0, true);
    machine.ToggleChuck(ChuckMiddle); // opens
    ASSERT_EQ(RunList(), StepDone);
    machine.ToggleChuck(ChuckMiddle); // the clamp is refused
    EXPECT_FALSE(machine.IsChuckLoosened(ChuckMiddle));
    EXPECT_TRUE(ActionList().at(0).callback == loose);

    machine.ToggleHolder(1);
    EXPECT_TRUE(ActionList().at(0).callback == &CVirtualMachine::actHolderLiftUp);
    EXPECT_EQ(ActionList().at(0).arguments, std::vector<QVariant>{1});
    EXPECT_EQ(Descriptions(), (QStringList{"Holder Lift Up", ""}));
    ASSERT_EQ(RunList(), StepDone);
    machine.ToggleHolder(1);
    EXPECT_TRUE(ActionList().at(0).callback == &CVirtualMachine::actHolderLayDown);
    EXPECT_EQ(Descriptions(), (QStringList{"Holder Lay Down", ""}));
    ASSERT_EQ(RunList(), StepDone);

    // A single holder's action switches its output on a task of the pool:
    // it must have switched before the next procedure's wait reads the inputs.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(machine.ToggleAllHolders());
    EXPECT_EQ(Descriptions(), (QStringList{"All Holder Lift Up", "Wait All Holder Lift Up Done", ""}));
    ASSERT_EQ(RunList(), StepDone);
    for (int holder = 0; holder < HolderCount; ++holder)
        EXPECT_TRUE(machine.IsHolderLifted(holder));
    EXPECT_FALSE(machine.ToggleAllHolders());
    EXPECT_EQ(Descriptions(), (QStringList{"All Holder Lay Down", "Wait All Holder Lay Down Done", ""}));
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_TRUE(machine.IsHolderDown(0));
    EXPECT_TRUE(machine.IsHolderDown(1));
}

// In offload mode 1 the offloaders rise with the holders and go down with
// them; the offloader commands switch them alone.
TEST_F(ChuckProcedures, InOffloadModeOneTheOffloadersGoWithTheHolders)
{
    CHardPara &hard = *GetHardPara();
    hard.m_offloaderOutputs[0] = PortRecord(16);
    hard.m_offloaderOutputs[1] = PortRecord(15, 1);
    hard.m_offloadMode = 1;
    machine.AllHolderLiftUp();
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{5, true}, {6, true}, {16, true}, {15, false}}));
    EXPECT_TRUE(machine.IsHolderUp(0));
    EXPECT_TRUE(machine.IsHolderUp(1));
    cardPeer.clearRequests();
    machine.AllHolderLayDown();
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{7, true}, {8, true}, {16, false}, {15, true}}));

    hard.m_offloadMode = 0;
    cardPeer.clearRequests();
    // On tasks of the pool, in any order.
    machine.TubeOffloaderLift();
    EXPECT_EQ(Sorted(SwitchedOutputs()), (Writes{{15, false}, {16, true}}));
    cardPeer.clearRequests();
    machine.TubeOffloaderDown();
    EXPECT_EQ(Sorted(SwitchedOutputs()), (Writes{{15, true}, {16, false}}));
}

// A holder without a lift port is skipped by the lift and counts as up.
TEST_F(ChuckProcedures, AHolderWithoutALiftPortCountsAsUp)
{
    GetHardPara()->m_holders[1].liftUpOutput.port = 0;
    GetHardPara()->m_holders[1].liftUpDoneInput.port = 0;
    EXPECT_TRUE(machine.IsHolderUp(1));
    EXPECT_TRUE(machine.IsHolderUp(3));
    machine.AllHolderLiftUp();
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{5, true}}));
}

// Holders whose outputs close once confirmed, confirming at different
// polls: the first stays confirmed after its output closed, so the wait
// ends when the second confirms.
TEST_F(ChuckProcedures, HoldersConfirmedAtDifferentPollsAllCount)
{
    CHardPara &hard = *GetHardPara();
    hard.m_holders[0].liftUpOutput.closeAfterDone = true;
    hard.m_holders[1].liftUpOutput.closeAfterDone = true;
    // Holder 2 answers late: its done input is the test's, not the model's.
    hard.m_holders[1].liftUpDoneInput = PortRecord(4);
    machine.AllHolderLiftUp();
    EXPECT_EQ(machine.RunActionStep(), StepDone);  // both lifted
    EXPECT_EQ(machine.RunActionStep(), StepNotYet); // holder 1 confirmed and closed
    EXPECT_EQ(cardPeer.getRegister(CardOutputs) & PortBit(5), 0);
    cardPeer.setRegister(CardInputs, cardPeer.getRegister(CardInputs) | PortBit(4));
    EXPECT_EQ(machine.RunActionStep(), StepDone);
    EXPECT_EQ(RunList(), StepDone);
    EXPECT_EQ(SwitchedOutputs(), (Writes{{5, true}, {6, true}, {5, false}, {6, false}}));
    EXPECT_EQ(machine.State(), VMStateIdle);

    // The wait forgets its holders once it ends: a list that comes back to
    // it waits for every holder again.
    EXPECT_EQ(machine.Steps().ActionStepAt(1).arguments, std::vector<QVariant>{0});
}
