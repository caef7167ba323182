// The output, chuck, holder and offloader steps against the card and
// extension-card peers; chained steps on the kernel with the simulated card.

#include "PeerMachine.h"

#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <QElapsedTimer>

namespace {

using Writes = std::vector<std::pair<int, bool>>;
using Words = std::vector<int32_t>;

CIOInfo Pulse(int p_port, int p_milliseconds, bool p_restore)
{
    CIOInfo record = PortRecord(p_port);
    record.pulseTime = p_milliseconds;
    record.restore = p_restore;
    return record;
}

class OutputSteps : public PeerMachine
{
protected:
    void SetInputs(std::initializer_list<int> p_ports)
    {
        int word = 0;
        for (int port : p_ports)
            word |= PortBit(port);
        cardPeer.setRegister(CardInputs, word);
    }
    void SetOutputs(std::initializer_list<int> p_ports)
    {
        int word = 0;
        for (int port : p_ports)
            word |= PortBit(port);
        cardPeer.setRegister(CardOutputs, word);
    }
    // Y at p_y (1 pulse a unit), homed or not.
    void SetY(int p_y, bool p_homed)
    {
        SetCardPulses(0, p_y, 0, 0);
        cardPeer.setRegister(CardHomedAxes, p_homed ? 0b10 : 0);
    }
    // The middle chuck clamped and loose at once: both done inputs active
    // (their reads refresh the card's status, the homed bits too).
    void ConfirmMiddleChuck()
    {
        CChuckPara &chuck = GetHardPara()->m_chucks[ChuckMiddle];
        chuck.clamp.doneInput = PortRecord(9);
        chuck.loose.doneInput = PortRecord(10);
        SetInputs({9, 10});
    }
};

} // namespace

// Each output step writes its output's active (or inactive) level, as its
// logic says.
TEST_F(OutputSteps, EachOutputStepWritesItsOwnOutput)
{
    CHardPara &hard = *GetHardPara();
    hard.m_clearDustOutput = PortRecord(2);
    hard.m_afterAutoLoadTubeDoneOutput = PortRecord(3, 1);
    hard.m_afterNormalModeOutput = PortRecord(4);
    hard.m_afterTailModeOutput = PortRecord(5);
    hard.m_afterLoadTubeDoneOutput = PortRecord(6);
    GetRawSysPara()->m_seekHeadDonePort = 7;
    GetRawSysPara()->m_seekHeadDoneOutputDelay = 0;
    GetRawSysPara()->m_seekHeadDoneAutoClose = false;
    const std::pair<CVMStep::Callback, std::pair<int, bool>> cases[] = {
        {&CVirtualMachine::stepClearDustOn, {2, true}},
        {&CVirtualMachine::stepClearDustOff, {2, false}},
        {&CVirtualMachine::stepAutoLoadDoneOutputOn, {3, false}},
        {&CVirtualMachine::stepAutoLoadDoneOutputOff, {3, true}},
        {&CVirtualMachine::stepNormalModeDoneOutput, {4, true}},
        {&CVirtualMachine::stepTailModeDoneOutput, {5, true}},
        {&CVirtualMachine::stepBasicLoadDoneOutput, {6, true}},
        {&CVirtualMachine::stepSeekTubeDoneOutput, {7, true}},
        // The procedures' names of the same steps.
        {StepAlias::stepOpenClearDust, {2, true}},
        {StepAlias::stepAfterSwitchTailModeDone, {5, true}},
    };
    for (const auto &c : cases) {
        cardPeer.clearRequests();
        EXPECT_EQ(Run(c.first), 1);
        EXPECT_EQ(OutputWrites(), Writes{c.second}) << c.second.first;
    }
}

// The load outputs pulse one after the other, each for its own delay.
TEST_F(OutputSteps, TheLoadTubeOutputsPulseInTurnAndGoOffTogether)
{
    CHardPara &hard = *GetHardPara();
    hard.m_loadTubeOutputs[0] = Pulse(9, 80, true);
    hard.m_loadTubeOutputs[1] = Pulse(10, 0, false);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepLoadTubeOutputsPulse), 1);
    EXPECT_GE(clock.elapsed(), 80);
    EXPECT_EQ(OutputWrites(), (Writes{{9, true}, {9, false}, {10, true}}));
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepLoadTubeOutputsOff), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{9, false}, {10, false}}));
}

// "Main Chuck Logic" swaps the main chuck's clamp and loose: clamping drives
// the loose output and waits on its done input, but waits the clamp's delay.
TEST_F(OutputSteps, TheMainChuckLogicSwapsClampAndLooseButKeepsTheClampsDelay)
{
    CChuckPara &chuck = GetHardPara()->m_chucks[ChuckMain];
    chuck.clamp = {PortRecord(3), PortRecord(5), 150};
    chuck.loose = {PortRecord(4), PortRecord(6), 0};
    chuck.loose.output.closeAfterDone = true;
    GetRawSysPara()->m_mainChuckLogic = 1;
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckMain}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{4, true}}));
    // The clamp's own done input means nothing now.
    SetInputs({5});
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}), 0);
    SetInputs({6});
    cardPeer.clearRequests();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}), 1);
    EXPECT_GE(clock.elapsed(), 150);
    // The output that clamped closes after done.
    EXPECT_EQ(OutputWrites(), (Writes{{4, false}}));
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckLoose, {ChuckMain}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{3, true}}));
    // The logic swaps the main chuck only.
    GetHardPara()->m_chucks[ChuckTail].clamp.output = PortRecord(8);
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckTail}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{8, true}}));
}

TEST_F(OutputSteps, AChuckTypeOutsideTheFiveDoesNothing)
{
    for (const int chuck : {5, -1, 1000}) {
        EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {chuck}), 1);
        EXPECT_EQ(Run(&CVirtualMachine::stepChuckLoose, {chuck}), 1);
        EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {chuck}), 1);
        EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckLoose, {chuck}), 1);
    }
    EXPECT_EQ(cardPeer.requestCount(), 0);
}

// A homed Y beyond its length would run into the middle chuck.
TEST_F(OutputSteps, TheMiddleChuckRefusesToClampWithAHomedYBeyondItsLength)
{
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotY1].maxLength = 1000.0;
    hard.m_chucks[ChuckMiddle].clamp.output = PortRecord(11);
    SetY(1001, true);
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckMiddle}), -2);
    EXPECT_TRUE(OutputWrites().empty());
    ASSERT_EQ(Lines(1).size(), 1);
    EXPECT_EQ(console.Lines().front(), "Y axis may have the risk of clash, the middle chuck can not clamp");
    EXPECT_EQ(console.Colors().front(), VMAlarmColor());
    // Not homed, the position means nothing: it clamps.
    SetY(1001, false);
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckMiddle}), 1);
    SetY(1000, true);
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckMiddle}), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{11, true}, {11, true}}));
}

// The Y soft limit follows the middle chuck: its length (plus the short
// tail's extra length once released), in pulses of the active Y axis.
TEST_F(OutputSteps, TheMiddleChuckSetsTheYSoftLimitWhenYIsHomed)
{
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotY1].maxLength = 1000.0;
    hard.m_axes[AxisSlotY1].startPosition = -1000.0;
    hard.m_axes[AxisSlotY1].pulsesPerUnit = 100.0;
    hard.m_shortTailYExtraDistance = 200.0;
    hard.m_straddleChuckAction = 0;
    GetRawSysPara()->m_enableSoftLimit = true;
    GetRawSysPara()->m_shortTailEnable = true;
    ConfirmMiddleChuck();
    SetY(0, true);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMiddle}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckLoose, {ChuckMiddle}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepExtendYSoftLimit), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardYSoftLimit), (std::vector<Words>{{50}, {20050}, {20050}}));
    // A straddling chuck keeps the limit on release; without a homed Y
    // nothing is written and the extension waits.
    hard.m_straddleChuckAction = 1;
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckLoose, {ChuckMiddle}), 1);
    SetY(0, false);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMiddle}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepExtendYSoftLimit), 0);
    EXPECT_EQ(WritesTo(cardPeer, CardYSoftLimit).size(), 3u);
}

// A limit beyond the card's int would wrap into a limit at the other end.
TEST_F(OutputSteps, AYSoftLimitBeyondTheCardsRangeIsNotWritten)
{
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotY1].maxLength = 1e7;
    hard.m_axes[AxisSlotY1].pulsesPerUnit = 1000.0;
    GetRawSysPara()->m_enableSoftLimit = true;
    ConfirmMiddleChuck();
    SetY(0, true);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMiddle}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepExtendYSoftLimit), -2);
    EXPECT_TRUE(WritesTo(cardPeer, CardYSoftLimit).empty());
}

// Holder by holder: holder 2 keeps the step waiting although 3 and 4 are up;
// a holder without ports counts as up.
TEST_F(OutputSteps, WaitingForTheHoldersWaitsOnTheFirstNotUp)
{
    CHardPara &hard = *GetHardPara();
    for (int holder = 0; holder < 3; ++holder) {
        hard.m_holders[holder].liftUpOutput = PortRecord(1 + holder);
        hard.m_holders[holder].liftUpDoneInput = PortRecord(5 + holder);
    }
    hard.m_holders[0].liftUpOutput.closeAfterDone = true;
    SetOutputs({1, 2, 3});
    SetInputs({5, 7});
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAllHolderUp), 0);
    SetInputs({5, 6, 7});
    EXPECT_EQ(Run(StepAlias::stepWaitAllHolderLiftUp), 1);
    // Holder 1's output closes after done, at each confirmation.
    EXPECT_EQ(OutputWrites(), (Writes{{1, false}, {1, false}}));
    // Laying down is watched the same way on its own ports.
    hard.m_holders[1].layDownOutput = PortRecord(12);
    hard.m_holders[1].layDownDoneInput = PortRecord(13);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAllHolderDown), 0);
    SetOutputs({12});
    SetInputs({13});
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAllHolderDown), 1);
}

// In the "IO" offload mode the offloaders go up and down with the holders;
// an offloader above 16 is the extension card's.
TEST_F(OutputSteps, TheHoldersTakeTheOffloadersAlongInIoMode)
{
    OpenExtensionCard();
    CHardPara &hard = *GetHardPara();
    hard.m_holders[0].liftUpOutput = Pulse(1, 50, true);
    hard.m_holders[2].liftUpOutput = PortRecord(3);
    hard.m_holders[1].layDownOutput = PortRecord(2, 1);
    hard.m_offloaderOutputs[0] = PortRecord(14);
    hard.m_offloaderOutputs[2] = PortRecord(18);
    hard.m_offloadMode = 0;
    EXPECT_EQ(Run(&CVirtualMachine::stepAllHolderLiftUp), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{1, true}, {1, false}, {3, true}}));
    hard.m_offloadMode = 1;
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepAllHolderLiftUp), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{1, true}, {1, false}, {3, true}, {14, true}}));
    EXPECT_EQ(WritesTo(extensionPeer, ExtensionOutputs), (std::vector<Words>{{(1 << 17) + 4, 1 << 1}}));
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepAllHolderLayDown), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{2, false}, {14, false}}));
    EXPECT_EQ(WritesTo(extensionPeer, ExtensionOutputs).back(), (Words{(1 << 17) + 4, 0}));
    // Laying the offloaders down hands every port to the card.
    cardPeer.clearRequests();
    EXPECT_EQ(Run(StepAlias::stepLayDownTubeOffloader), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{14, false}}));
}

// The feeder's lift does not wait for the outputs: they are written on the
// global thread pool.
TEST_F(OutputSteps, TheOffloaderLiftRaisesTheOffloadersOnThePool)
{
    OpenExtensionCard();
    CHardPara &hard = *GetHardPara();
    hard.m_offloaderOutputs[0] = PortRecord(14, 1);
    hard.m_offloaderOutputs[1] = PortRecord(19);
    machine.AutoLiftTubeOffloader();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(OutputWrites(), (Writes{{14, false}}));
    EXPECT_EQ(WritesTo(extensionPeer, ExtensionOutputs), (std::vector<Words>{{(1 << 18) + 4, 1 << 2}}));
}

TEST_F(OutputSteps, ThePressCylindersAreReleasedOnlyWhenTheStartConditionsHold)
{
    CHardPara &hard = *GetHardPara();
    hard.m_pressCylinders[0].output = PortRecord(3);
    hard.m_pressCylinders[2].output = PortRecord(4);
    hard.m_loadTubeSensors[0] = PortRecord(9);
    hard.m_noTubeCheckSensorTypes[0] = 1; // a tube must be there
    SetOutputs({3, 4});
    EXPECT_EQ(Run(&CVirtualMachine::stepReleasePressCylinders), 1);
    EXPECT_TRUE(OutputWrites().empty());
    SetInputs({9});
    EXPECT_EQ(Run(StepAlias::stepReleasePressTubeCylinders), 1);
    EXPECT_EQ(OutputWrites(), (Writes{{3, false}, {4, false}}));
}

TEST_F(OutputSteps, ADelayWaitsOnlyForAPositiveTime)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepDelay, {0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepDelay, {-5}), 1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(&CVirtualMachine::stepDelay, {60}), 1);
    EXPECT_GE(clock.elapsed(), 60);
}

namespace {

// Chained steps on the kernel cycle, with the simulated card.
class ChainedSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_machineType = MachineOneChuck;
        for (CAxisPara &axis : hard.m_axes)
            axis.pulsesPerUnit = 1.0;
        hard.m_axes[AxisSlotX].pulsesPerUnit = 10.0;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
    }
    void TearDown() override { machine.Card()->Close(); }

    void RunList(const std::vector<CVMStep> &p_steps) { RunActionList(machine, p_steps); }

    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
};

} // namespace

// Flattening repeats its probe while the face is not level, at most m times
// in a row; the count then starts again.
TEST_F(ChainedSteps, ALoopBackJumpsAtMostItsMaximumAndThenStartsCountingAgain)
{
    bool repeat = true;
    const CVMStep loop{&CVirtualMachine::stepLoopBack, {QVariant::fromValue(static_cast<void *>(&repeat)), 0, 3},
                       "Loop"};
    const CVMStep count = TestStep(&TestMachine::stepRecordPair, {1, 0}, "Count");
    RunList({count, loop});
    EXPECT_EQ(machine.Recorded().size(), 4u);
    EXPECT_EQ(machine.Steps().ActionLoopCounter(), 0);
    RunList({count, loop});
    EXPECT_EQ(machine.Recorded().size(), 8u);
    // A flag that turns false ends the loop at once.
    repeat = false;
    RunList({count, loop});
    EXPECT_EQ(machine.Recorded().size(), 9u);
}

TEST_F(ChainedSteps, MovesAndOutputsOfAListReachTheSimulatedCardInOrder)
{
    GetHardPara()->m_chucks[ChuckMain].clamp.output = PortRecord(2);
    CAxisCoord target;
    target[0] = 30.0;
    target[3] = 350.0;
    // The simulated card moves at the move's speed: each move is waited for,
    // as a machine's list waits before it moves on from a position.
    RunList({CVMStep{&CVirtualMachine::stepAxisMoveAbs, {0, 50.0, 1000.0, 10000.0}, "X to 50"},
             CVMStep{&CVirtualMachine::stepWaitMotionDone, {}, QString()},
             CVMStep{&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(target), 1000.0, 10000.0, true},
                     "To target"},
             CVMStep{&CVirtualMachine::stepWaitMotionDone, {}, QString()},
             CVMStep{&CVirtualMachine::stepChuckClamp, {ChuckMain}, "Clamp"},
             CVMStep{&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}, "Clamped"},
             CVMStep{&CVirtualMachine::stepSetOutput, {5, true}, "Output 5"}});
    const CAxisPulse pulses = machine.Card()->GetAxisPulses(false);
    EXPECT_EQ(pulses[0], 300);
    EXPECT_EQ(pulses[3], -10);
    EXPECT_TRUE(machine.Card()->GetDO(2));
    EXPECT_TRUE(machine.Card()->GetDO(5));
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    const QStringList lines = console.Lines();
    EXPECT_EQ(lines.mid(lines.size() - 5), (QStringList{"To target", "", "Clamp", "Clamped", "Output 5"}));
}
