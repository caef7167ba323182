// The mode switches of a three-chuck machine and the change of the enabled
// axis: their lists with every condition and with none, the refusal of a
// list that would wait for a drive the machine type never switches in, and
// the homed flag a drive change clears.

#include "CardIOModel.h"
#include "ProcedureMachine.h"

#include "vm/SwitchableDrives.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using namespace StepAlias;

class ModeSwitch : public ProcedureMachine
{
protected:
    // Every condition of both switches true, or every one false.
    void SetConditions(bool p_all)
    {
        CHardPara &hard = *GetHardPara();
        CSysPara &sys = *GetRawSysPara();
        hard.m_machineType = p_all ? MachineThreeChuckCutterMove : MachineTwoChuck;
        hard.m_enableXAvoid = p_all;
        sys.m_enableSignalCorrection = p_all;
        hard.m_axes[AxisSlotY2].axisType = p_all ? 0 : 1;
        hard.m_axes[AxisSlotY3].axisType = p_all ? 0 : 1;
        // On a machine that never switches B3 in, only a disabled B3 lets the
        // tail list through.
        hard.m_axes[AxisSlotB3].axisType = p_all ? 0 : 1;
        hard.m_enableY3DockInNormalMode = p_all;
    }
    bool Refused(const QString &p_drive)
    {
        return WaitFor(
            [&] {
                for (const QString &line : console.Lines())
                    if (line.contains("does not switch to the " + p_drive + " axis"))
                        return true;
                return false;
            },
            VMPatienceMs);
    }
};

} // namespace

TEST_F(ModeSwitch, WithEveryConditionTheTailListHas27StepsAndTheNormalList39)
{
    SetConditions(true);
    CHardPara &hard = *GetHardPara();
    hard.m_xAvoidPosition = -50.0;
    hard.m_xCutPosition = 75.0;
    hard.m_y2TailModeDockPosition = 2500.0;
    hard.m_y2NormalModeDockPosition = 1500.0;
    hard.m_y3DockPositionInNormalMode = 3210.1234;
    hard.m_y1CutStartPosition = 400.0;
    GetRawSysPara()->m_jumpSpeed = 300.0;
    GetRawSysPara()->m_jumpAcc = 1000.0;

    machine.SwitchTailMode();
    ASSERT_EQ(machine.Steps().ActionCount(), 27);
    EXPECT_EQ(Descriptions(),
              (QStringList{"ZF Move To Safe Position", "X Axis Move To Avoid Position", "Main Chuck Loose",
                           "Tail Chuck Loose", "ZF Wait Move Done", "ZF Correct Signal", "Wait X1 Axis Move Done",
                           "Wait Main Chuck Loose Done", "Wait Tail Chuck Loose Done", "Enable Y2 Axis",
                           "Wait Enable Y2 Axis Done", "Y2 Axis Go Origin", "Wait Y2 Axis Go Origin Done",
                           "Y2 Axis Move To Tail Mode Position", "Wait Y2 Axis Move Done", "Enable Y3 Axis",
                           "Wait Enable Y3 Axis Done", "Enable B3 Axis", "Wait Enable B3 Axis Done",
                           "B2/B3 double driver disabled", "B2, B3, Y3 Axis Go Origin",
                           "Wait B2, B3, Y3 Axis Go Origin Done", "B2/B3 double driver enabled",
                           "X Axis Move To Cut Position", "Wait X Axis Move Done", "Switch To Tail Mode Done", ""}));
    const std::vector<CVMStep> tail = ActionList();
    EXPECT_EQ(tail[1].arguments, (std::vector<QVariant>{0, -50.0, 300.0, 1000.0}));
    EXPECT_EQ(tail[11].arguments, (std::vector<QVariant>{2, false}));
    // The tail moves accelerate at ten times the jump speed.
    EXPECT_EQ(tail[13].arguments, (std::vector<QVariant>{1, 2500.0, 300.0, 3000.0}));
    EXPECT_EQ(tail[20].arguments, (std::vector<QVariant>{14, false}));
    EXPECT_EQ(tail[23].arguments, (std::vector<QVariant>{0, 75.0, 300.0, 3000.0}));
    EXPECT_TRUE(tail[25].callback == &CVirtualMachine::stepSetState);
    EXPECT_EQ(tail[25].arguments, std::vector<QVariant>{0});
    EXPECT_TRUE(tail[26].callback == stepAfterSwitchTailModeDone);

    machine.SetState(VMStateIdle);
    machine.SwitchNormalMode();
    ASSERT_EQ(machine.Steps().ActionCount(), 39);
    const QStringList normal = Descriptions();
    EXPECT_EQ(normal.mid(6, 1), QStringList{"Wait X Axis Move Done"});
    EXPECT_EQ(normal.mid(9, 6), (QStringList{"Enable Y2 Axis", "Wait Enable Y2 Axis Done", "Y2 Axis Go Origin",
                                             "Wait Y2 Axis Go Origin Done", "Y2 Axis Move To Normal Mode Position",
                                             "Wait Y2 Axis Move Done"}));
    EXPECT_EQ(normal.mid(15, 10),
              (QStringList{"Enable Y1 Axis", "Wait Enable Y1 Axis Done", "Enable B1 Axis", "Wait Enable B1 Axis Done",
                           "B1/B2 double driver disabled", "B1, B2, Y1 Axis Go Origin",
                           "Wait B1, B2, Y1 Axis Go Origin Done", "B1/B2 double driver enabled",
                           "X Axis Move To Cut Position", "Wait X Axis Move Done"}));
    EXPECT_EQ(normal.mid(25, 14),
              (QStringList{"Enable Y3 Axis", "Wait Enable Y3 Axis Done", "Y3 Axis Go Origin",
                           "Wait Y3 Axis Go Origin Done", "Y3 Axis Move To Dock Position 3210.123",
                           "Wait Y3 Axis Move Done", "Enable Y1 Axis", "Wait Enable Y1 Axis Done",
                           "Y1 Axis Go Origin", "Wait Y1 Axis Go Origin Done", "Y1 Axis Move To Cut StartPosition",
                           "Wait Y1 Axis Move Done", "Switch To Normal Mode Done", ""}));
    const std::vector<CVMStep> list = ActionList();
    // The normal moves accelerate at the jump acceleration.
    EXPECT_EQ(list[13].arguments, (std::vector<QVariant>{1, 1500.0, 300.0, 1000.0}));
    EXPECT_EQ(list[23].arguments, (std::vector<QVariant>{0, 75.0, 300.0, 1000.0}));
    EXPECT_EQ(list[29].arguments, (std::vector<QVariant>{1, 3210.1234, 300.0, 1000.0}));
    EXPECT_EQ(list[35].arguments, (std::vector<QVariant>{1, 400.0, 300.0, 1000.0}));
    EXPECT_TRUE(list[38].callback == stepAfterSwitchNormalModeDone);
}

TEST_F(ModeSwitch, WithNoConditionTheTailListHas12StepsAndTheNormalList20)
{
    SetConditions(false);
    machine.SwitchTailMode();
    EXPECT_EQ(Descriptions(),
              (QStringList{"ZF Move To Safe Position", "Main Chuck Loose", "Tail Chuck Loose", "ZF Wait Move Done",
                           "Wait Main Chuck Loose Done", "Wait Tail Chuck Loose Done", "Enable B3 Axis",
                           "Wait Enable B3 Axis Done", "B2, B3, Y3 Axis Go Origin",
                           "Wait B2, B3, Y3 Axis Go Origin Done", "Switch To Tail Mode Done", ""}));
    machine.SetState(VMStateIdle);
    machine.SwitchNormalMode();
    EXPECT_EQ(machine.Steps().ActionCount(), 20);
    EXPECT_EQ(Descriptions().mid(6, 8),
              (QStringList{"Enable Y1 Axis", "Wait Enable Y1 Axis Done", "Enable B1 Axis", "Wait Enable B1 Axis Done",
                           "B1, B2, Y1 Axis Go Origin", "Wait B1, B2, Y1 Axis Go Origin Done", "Enable Y1 Axis",
                           "Wait Enable Y1 Axis Done"}));
    // The Y3 dock needs a three-chuck machine as well as its option.
    machine.SetState(VMStateIdle);
    GetHardPara()->m_enableY3DockInNormalMode = true;
    GetHardPara()->m_axes[AxisSlotY3].axisType = 0;
    machine.SwitchNormalMode();
    EXPECT_EQ(machine.Steps().ActionCount(), 20);
}

// Only machine types 2 and 6 switch drives in: elsewhere a wait for Y2, Y3
// or B3 would never end, so such a list is refused and the running one stays.
TEST_F(ModeSwitch, AListThatWouldWaitForADriveNeverSwitchedInIsRefused)
{
    SetConditions(false);
    GetHardPara()->m_axes[AxisSlotY2].axisType = 0;
    machine.AddActionStep(CVMStep{&CVirtualMachine::stepDelay, {0}, "Running"});
    machine.SwitchNormalMode();
    EXPECT_TRUE(Refused("Y2"));
    EXPECT_EQ(Descriptions(), QStringList{"Running"});
    EXPECT_EQ(machine.State(), VMStateIdle);

    SetConditions(false);
    GetHardPara()->m_axes[AxisSlotB3].axisType = 0;
    machine.SwitchTailMode();
    EXPECT_TRUE(Refused("B3"));
    EXPECT_EQ(Descriptions(), QStringList{"Running"});
    GetHardPara()->m_axes[AxisSlotY3].axisType = 0;
    machine.ChangeEnableAxis(AxisSlotY3);
    EXPECT_TRUE(Refused("Y3"));
    EXPECT_EQ(Descriptions(), QStringList{"Running"});

    // The drive already switched in is no wait: Y1 on any machine.
    machine.ChangeEnableAxis(AxisSlotY1);
    EXPECT_EQ(ActionList().size(), 3u);
    // On a three-chuck machine the drive watch answers: nothing is refused.
    machine.SetState(VMStateIdle);
    GetHardPara()->m_machineType = MachineThreeChuckMiddleChuckMove;
    machine.ChangeEnableAxis(AxisSlotY3);
    EXPECT_EQ(ActionList().size(), 3u);
}

// A change to the Y2 already switched in: the enable step does nothing, the
// wait clears the Y channel's homed flag on types 2 and 6 (its position
// belongs to another drive now) and the state comes back.
TEST_F(ModeSwitch, ChangingToTheActiveY2ClearsTheYHomedFlagOnThreeChuckMachines)
{
    const std::pair<int, std::vector<std::vector<int32_t>>> cases[] = {
        {MachineThreeChuckCutterMove, {{5, 0b1101}}},
        {MachineThreeChuckMiddleChuckMove, {{5, 0b1101}}},
        {MachineTwoChuck, {}},
    };
    machine.SetActiveAxes(AxisSlotY2, AxisSlotB1);
    for (const auto &[type, expected] : cases) {
        SCOPED_TRACE(type);
        GetHardPara()->m_machineType = type;
        cardPeer.setRegister(CardHomedAxes, 0b1111);
        cardPeer.clearRequests();
        machine.SetState(VMStateBusy);
        machine.ChangeEnableAxis(AxisSlotY2);
        EXPECT_EQ(Callbacks(), (std::vector<CVMStep::Callback>{&CVirtualMachine::stepEnableAxis,
                                                               &CVirtualMachine::stepWaitAxisEnabled,
                                                               &CVirtualMachine::stepSetState}));
        EXPECT_EQ(Descriptions(), (QStringList{"", "", ""}));
        ASSERT_EQ(RunList(), StepDone);
        EXPECT_EQ(machine.State(), VMStateBusy);
        EXPECT_EQ(WritesTo(cardPeer, CardStandardControl), expected);
        EXPECT_EQ(machine.GetActiveYAxis(), AxisSlotY2);
    }
}

namespace {

// A three-chuck machine on the kernel cycle: the IO model answers the chucks'
// outputs and each drive's enable output with its check input, which the
// drive watch of the kernel cycle follows.  Outputs: main chuck clamp 1 and
// loose 2, tail chuck clamp 3 and loose 4, the enables of Y1, Y2, Y3, B1 and
// B3 on 5 to 9, the tail mode's done output 10; each done or check input on
// the port of its output.
class ModeSwitchRun : public ProcedureRun
{
protected:
    static constexpr int TailModeDone = 10;

    void BeforeInit() override
    {
        ProcedureRun::BeforeInit();
        CHardPara &hard = *GetHardPara();
        hard.m_machineType = MachineThreeChuckCutterMove;
        hard.m_enableXAvoid = false;
        hard.m_chucks[ChuckMain].clamp = {PortRecord(1), PortRecord(1), 0};
        hard.m_chucks[ChuckMain].loose = {PortRecord(2), PortRecord(2), 0};
        hard.m_chucks[ChuckTail].clamp = {PortRecord(3), PortRecord(3), 0};
        hard.m_chucks[ChuckTail].loose = {PortRecord(4), PortRecord(4), 0};
        int port = 5;
        for (int drive : Drives()) {
            CAxisPara &axis = hard.m_axes[drive];
            axis.axisType = 0;
            axis.enableLowBitOutput = PortRecord(port);
            axis.enableHighBitOutput = PortRecord(0);
            axis.enableCheckInput = PortRecord(port);
            ++port;
        }
        hard.m_afterTailModeOutput = PortRecord(TailModeDone);
        hard.m_y2TailModeDockPosition = 25.0;
        hard.m_axes[AxisSlotY2].pulsesPerUnit = 10.0;
        GetRawSysPara()->m_enableSignalCorrection = false;
        GetRawSysPara()->m_jumpSpeed = 10.0;
    }
    void SetUp() override
    {
        ProcedureRun::SetUp();
        const CHardPara &hard = *GetHardPara();
        model.AnswerChucks(hard);
        for (int drive : Drives())
            for (int other : Drives())
                if (IsYDrive(drive) == IsYDrive(other))
                    model.Answer(hard.m_axes[drive].enableLowBitOutput.port, true, hard.m_axes[other].enableCheckInput,
                                 other == drive);
        // The state word when the done output is switched on.
        model.Install(cardPeer, [this](const CardPeer::Request &p_request, std::map<int, int32_t> &) {
            if (p_request.address == CardIOModel::OutputControl && p_request.values.size() >= 2 &&
                p_request.values[0] == PortBit(TailModeDone) && p_request.values[1] != 0)
                stateAtDoneOutput.store(machine.State());
        });
        cardPeer.setRegister(CardRunState, 0);
        cardPeer.setRegister(CardInputs, PortBit(5) | PortBit(8)); // Y1 and B1 switched in
        followerPeer.setRegister(FollowerRunState, int32_t(0x80000002u)); // its moves end at once
    }
    static std::vector<int> Drives() { return {AxisSlotY1, AxisSlotY2, AxisSlotY3, AxisSlotB1, AxisSlotB3}; }

    CardIOModel model;
    std::atomic<int> stateAtDoneOutput{-1};
};

} // namespace

// The switch to tail mode parks Y2, switches Y3 and B3 in, homes them and
// sets its done output once the machine is idle again.
TEST_F(ModeSwitchRun, TheTailSwitchRunsThroughAndSignalsWhenIdleAgain)
{
    ASSERT_TRUE(WaitFor([&] { return machine.GetActiveYAxis() == AxisSlotY1; }, VMPatienceMs));
    machine.SwitchTailMode();
    WaitListDone();
    EXPECT_EQ(machine.GetActiveYAxis(), AxisSlotY3);
    EXPECT_EQ(machine.GetActiveBAxis(), AxisSlotB3);
    EXPECT_TRUE(machine.IsChuckLoose(ChuckMain, false));
    EXPECT_TRUE(machine.IsChuckLoose(ChuckTail, false));
    EXPECT_TRUE(WaitFor([&] { return stateAtDoneOutput.load() != -1; }, VMPatienceMs));
    EXPECT_EQ(stateAtDoneOutput.load(), VMStateIdle);
    // Y2 went to its dock while it was switched in: 25 units of its 10 pulses.
    const auto moves = Moves();
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front()[1], 250);
}
