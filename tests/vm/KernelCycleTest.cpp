// The kernel cycle, run cycle by cycle on the test's thread while the kernel
// thread itself only sleeps.

#include "PaceKernelLoop.h"
#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "PeerRegisters.h"
#include "devices/IMCDevice.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>


namespace {

class KernelCycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetHardPara()->m_enableVirtualMode = false;
        GetHardPara()->m_machineType = 1;
        // The kernel thread only idles (recording nothing); the test runs the cycles.
        PaceKernelLoop(machine);
        machine.Init();
    }
    void Connect()
    {
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
        machine.SetVersionsAccepted(true, true);
    }
    void TearDown() override { machine.Card()->Close(); }

    void BuildActions(std::initializer_list<int> p_results)
    {
        machine.ClearActionSteps();
        for (int result : p_results)
            machine.AddActionStep(TestStep(&TestMachine::stepReturn, {result}, "Action"));
        machine.StartActionSteps();
    }
    void BuildPlc(std::initializer_list<int> p_results)
    {
        for (int result : p_results)
            machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {result}, "Plc"));
        machine.StartPLCSteps();
        machine.SetState(VMStatePlcList);
    }
    // How long one cycle took, in milliseconds.
    qint64 TimedCycle()
    {
        QElapsedTimer clock;
        clock.start();
        machine.RunKernelCycle();
        return clock.elapsed();
    }

    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    ConsoleRecord console;
    TestMachine machine{console};
};

} // namespace

TEST_F(KernelCycle, AFailingPlcStepPausesTheProcess)
{
    Connect();
    BuildPlc({-2});
    machine.RunKernelCycle();
    EXPECT_TRUE(HoldsPauseList(machine));
    EXPECT_FALSE(HoldsStopList(machine));
    EXPECT_EQ(machine.State(), VMStatePaused);
}

TEST_F(KernelCycle, AFailingActionStepSetsIdleAndStopsTheProcess)
{
    Connect();
    BuildActions({-2});
    machine.RunKernelCycle();
    // Set idle, the stop of an idle machine halts it (state 9) and ends idle.
    EXPECT_TRUE(HoldsStopList(machine));
    EXPECT_FALSE(HoldsPauseList(machine));
    EXPECT_EQ(machine.State(), VMStateHalting);
    EXPECT_EQ(machine.Steps().ActionStepAt(machine.Steps().ActionCount() - 1).arguments.at(0).toInt(), VMStateIdle);
}

TEST_F(KernelCycle, AFailingHaltStepEndsItsListQuietly)
{
    Connect();
    BuildActions({-2});
    machine.StartHaltSteps();
    machine.RunKernelCycle();
    EXPECT_EQ(machine.State(), VMStateIdle);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

TEST_F(KernelCycle, ACompletedStepStartsTheNextCycleWithoutSleeping)
{
    Connect();
    BuildActions({1, 0});
    const qint64 sleepsBefore = machine.Lateness().Count();
    machine.RunKernelCycle();
    EXPECT_EQ(machine.Lateness().Count(), sleepsBefore);
    EXPECT_EQ(machine.Steps().ActionIndex(), 1);
    // A step that is not yet done ends the cycle with the 1 ms sleep.
    EXPECT_GE(TimedCycle(), 1);
    EXPECT_EQ(machine.Lateness().Count(), sleepsBefore + 1);
    // A completed PLC step skips the action step of its cycle.
    BuildPlc({1});
    machine.RunKernelCycle();
    EXPECT_EQ(machine.Steps().PLCIndex(), 1);
    EXPECT_EQ(machine.Steps().ActionIndex(), 1);
}

TEST_F(KernelCycle, WithoutTheCardOnlyTheImmediateQueueAndTheActionListRunEveryThirtyMilliseconds)
{
    machine.PostImmediateStep(TestStep(&TestMachine::stepRecordPair, {1, 1}));
    BuildActions({-2});
    BuildPlc({-2});
    EXPECT_GE(TimedCycle(), 30);
    EXPECT_EQ(machine.Recorded().size(), 1u);
    // The action step ran and failed; the PLC list did not run; nothing was started.
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(machine.Steps().PLCIndex(), 0);
}

TEST_F(KernelCycle, TheCardIsPolledOnlyAfterItsVersionWasAccepted)
{
    ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
    auto statusReads = [&] {
        int reads = 0;
        for (const CardPeer::Request &request : cardPeer.requests())
            reads += request.address == 1000 ? 1 : 0;
        return reads;
    };
    for (int cycle = 0; cycle < 10; ++cycle)
        machine.RunKernelCycle();
    EXPECT_EQ(statusReads(), 0);
    machine.SetVersionsAccepted(true, false);
    for (int cycle = 0; cycle < 10; ++cycle)
        machine.RunKernelCycle();
    EXPECT_EQ(statusReads(), 2);
}

struct DriveCase
{
    const char *name;
    int machineType;
    int inputs;  // card input bits
    int outputs; // card output bits
    int activeY;
    int activeB;
};

class DriveWatch : public KernelCycle, public ::testing::WithParamInterface<DriveCase>
{
};

// Y1 and B1 have no ports (they count as switched in); Y2 has a check input
// on port 3; Y3 and B3 have two enable outputs each (ports 5 and 6, 7 and 8).
TEST_P(DriveWatch, TheSwitchedInDrivesAreFoundInTheirOrder)
{
    const DriveCase c = GetParam();
    CAxisPara *axes = GetHardPara()->m_axes;
    axes[AxisSlotY2].enableCheckInput.port = 3;
    axes[AxisSlotY3].enableLowBitOutput.port = 5;
    axes[AxisSlotY3].enableHighBitOutput.port = 6;
    axes[AxisSlotB3].enableLowBitOutput.port = 7;
    axes[AxisSlotB3].enableHighBitOutput.port = 8;
    GetHardPara()->m_machineType = c.machineType;
    Connect();
    cardPeer.setRegister(CardInputs, c.inputs);
    cardPeer.setRegister(CardOutputs, c.outputs);
    machine.WatchInputs();
    EXPECT_EQ(machine.GetActiveYAxis(), c.activeY);
    EXPECT_EQ(machine.GetActiveBAxis(), c.activeB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriveWatch,
    ::testing::Values(DriveCase{"Defaults", 2, 0, 0, 1, 3}, DriveCase{"Y2ByItsInput", 2, 1 << 2, 0, 5, 3},
                      DriveCase{"Y3OverridesY2", 6, 1 << 2, (1 << 4) | (1 << 5), 6, 3},
                      DriveCase{"OneOutputIsNotEnough", 6, 0, 1 << 4, 1, 3},
                      DriveCase{"B3ByItsOutputs", 2, 0, (1 << 6) | (1 << 7), 1, 4},
                      DriveCase{"OtherMachinesKeepTheirDrives", 1, 1 << 2, (1 << 6) | (1 << 7), 1, 3}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

// The card peer, as a card may, still reports the halt its sequence has let
// go: the same command at the same item is built once; the same command
// after the card ran on (another item) is a new halt.
TEST_F(KernelCycle, AHaltTheCardStillReportsIsBuiltOnce)
{
    Connect();
    int builds = 0;
    machine.SetPlcCommandBuilder([&](int, int) {
        ++builds;
        machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, "Resume"});
    });
    constexpr int LastRunCommand = 1116;
    constexpr int CurrentItemIndex = 1188;
    cardPeer.setRegister(LastRunCommand, int32_t((uint32_t(CInterpItem::PlcFindFollowPos) << 28) + 0));
    cardPeer.setRegister(CurrentItemIndex, 7);
    const auto feedInRunState = [&] {
        machine.SetState(VMStateFifoRunning);
        machine.PollMCStatus(true);
        machine.FeedFifo();
    };
    feedInRunState();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(machine.State(), VMStatePlcList);
    feedInRunState();
    feedInRunState();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
    cardPeer.setRegister(CurrentItemIndex, 9);
    feedInRunState();
    EXPECT_EQ(builds, 2);
}
