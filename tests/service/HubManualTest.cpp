// The machine by hand: the remote's key words through its report seam, the
// jog's soft limits on the card peer's positions, the manual panel's
// commands, the chuck and holder commands and the text server's moves.

#include "HubFixture.h"
#include "PeerRegisters.h"
#include "ScriptedHidRemote.h"

#include "devices/IECDevice.h"
#include "params/FlatConfig.h"
#include "vm/VMStepAliases.h"

#include <QApplication>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

constexpr int CardDualDriverRegister = 1228; // parameter 7
// The set-up of the remote cases copies these words into the saved joystick ids, and Press builds
// every report from them, so the reports come from the remote the hub is paired with.
const HidIdentity PairedRemote{{7, 8, 9, 0x00123456, 10}};

// The hub on the card peer with one pulse a unit on every axis; steps the
// commands post stay queued for the case to read.
class HubManualTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so without this
        // check the case would go on with devices that never opened.
        if (HasFatalFailure())
            return;
        CHardPara &hard = *GetHardPara();
        // With one pulse a unit, the counts given to SetCard read directly as positions, and each
        // axis travels from 0 to 100.
        for (CAxisPara &axis : hard.m_axes) {
            axis.pulsesPerUnit = 1.0;
            axis.maxLength = 100.0;
            axis.startPosition = 0.0;
        }
        hard.m_machineType = MachineOneChuck;
        hard.m_zfConnectType = 1;
        CSysPara &sys = *GetSysPara();
        // The defaults are a held jog at full speed: XPlus posts the whole 50, where a slow jog
        // would post a tenth of its speed.
        sys.m_stepMove = false;
        sys.m_fastMode = true;
        sys.m_jogSpeed = 50.0;
        sys.m_rotateSpeed = 30.0;
        // The soft limits are off so that a held jog can aim past the travel; JogLimits turns them
        // on again.
        sys.m_enableSoftLimit = false;
        sys.m_enableRotateSoftLimit = false;
        machine.SetState(VMStateIdle);
    }

    // Puts the card at the given counts of X, Y, Z and B. p_homed holds one bit per axis, bit 0
    // for X up to bit 3 for B, so 0x2 means that only Y is homed.
    void SetCard(int p_x, int p_y, int p_z, int p_b, int p_homed)
    {
        const int pulses[4] = {p_x, p_y, p_z, p_b};
        for (int axis = 0; axis < 4; ++axis)
            cardPeer.setRegister(CardPulses + 4 * axis, pulses[axis]);
        cardPeer.setRegister(CardHomedAxesRegister, p_homed);
        // The hub works from the machine's last polled status; without this poll a command would
        // still see the position before.
        machine.PollMCStatus(true);
    }

    // Returns a copy of the queue, so a list already taken is not changed by a later
    // ClearAllSteps.
    std::vector<CVMStep> Posted() { return machine.Steps().ImmediateSteps(); }

    // The target of the one move posted, or nothing.
    bool PostedMove(CAxisCoord &p_target, double *p_speed = nullptr)
    {
        // The first move in the queue wins, so a case that runs several commands has to clear the
        // steps between them. Without a move, p_target and p_speed stay as they were.
        for (const CVMStep &step : Posted())
            if (step.callback == StepAlias::stepAxisMoveToCoord) {
                p_target = step.arguments.at(0).value<CAxisCoord>();
                if (p_speed)
                    *p_speed = step.arguments.at(1).toDouble();
                return true;
            }
        return false;
    }

    // The mask of the homing procedure the command started.
    int HomingMask()
    {
        // Homing goes into the action list, not among the immediate steps that Posted reads. The
        // mask has one bit per axis, and -1, which no case expects, means that no homing was
        // started.
        for (int i = 0; i < machine.Steps().ActionCount(); ++i) {
            const CVMStep step = machine.Steps().ActionStepAt(i);
            if (step.callback == StepAlias::stepAxisGoOrigin)
                return step.arguments.at(0).toInt();
        }
        return -1;
    }

    // Makes room for the next command: the helpers read the first matching step, so one left
    // behind would pass for the new command's, and outside the idle state a jog is refused.
    void Reset()
    {
        machine.ClearAllSteps();
        machine.SetState(VMStateIdle);
    }
};

// One jog from a given position. The pulses are in the order X, Y, Z, B, and target is compared
// only where moves is true; the refused cases just fill it with 0.
struct JogCase
{
    const char *name;
    int axis;
    bool positive;
    int pulses[4];
    bool stepMode;
    bool moves;
    double target; // of the jogged axis
};

class JogLimits : public HubManualTest, public ::testing::WithParamInterface<JogCase>
{
};

} // namespace

// X travels [0, 100] with soft limits on; B's soft limit works in whole
// degrees of the card's count.
TEST_P(JogLimits, TheSoftLimitsBoundOrRefuseTheMove)
{
    const JogCase &c = GetParam();
    CSysPara &sys = *GetSysPara();
    // Both limits are needed, since the cases cover X as well as the rotation B, and the fixture's
    // set-up has turned them off.
    sys.m_enableSoftLimit = true;
    sys.m_enableRotateSoftLimit = true;
    sys.m_stepMove = c.stepMode;
    // Counts only for the step case: from 99 a step of 5 would end at 104, and the limit cuts it
    // to 100.
    sys.m_stepLength = 5.0;
    // X, Y and B are reported as homed, so the limits are checked on positions that have a
    // reference.
    SetCard(c.pulses[0], c.pulses[1], c.pulses[2], c.pulses[3], 0x1 | 0x2 | 0x8);
    hub->JogAxis(c.axis, c.positive);
    CAxisCoord target;
    ASSERT_EQ(PostedMove(target), c.moves);
    // A refused jog must leave the kind at 0, or the hub would take itself to be jogging with no
    // move under way.
    EXPECT_EQ(hub->JogKind(), c.moves ? 1 : 0);
    if (c.moves) {
        EXPECT_DOUBLE_EQ(target[c.axis], c.target);
    }
}

// The held X jog from 40 would aim at -160 and is cut to 0. The moving B cases expect the limit
// itself as the target: from -10 that is 720, although twice the travel would only reach 190. The
// case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hub, JogLimits,
    ::testing::Values(JogCase{"XAtUpperStays", 0, true, {100, 0, 0, 0}, false, false, 0},
                      JogCase{"XBelowUpperStopsAtUpper", 0, true, {99, 0, 0, 0}, true, true, 100},
                      JogCase{"XAtLowerStays", 0, false, {0, 0, 0, 0}, false, false, 0},
                      JogCase{"XHeldStopsAtLower", 0, false, {40, 0, 0, 0}, false, true, 0},
                      JogCase{"B359StopsAt360", 3, true, {0, 0, 0, 359}, false, true, 360},
                      JogCase{"BMinus10MayReach720", 3, true, {0, 0, 0, -10}, false, true, 720},
                      JogCase{"BAt360GoesNoFurther", 3, true, {0, 0, 0, 360}, false, false, 0},
                      JogCase{"BAtZeroNoNegativeMove", 3, false, {0, 0, 0, 0}, false, false, 0},
                      JogCase{"BAt360LimitedAtMinus360", 3, false, {0, 0, 0, 360}, false, true, -360},
                      JogCase{"BAt100LimitedAtZero", 3, false, {0, 0, 0, 100}, false, true, 0}),
    [](const ::testing::TestParamInfo<JogCase> &p_info) { return p_info.param.name; });

TEST_F(HubManualTest, AHeldJogStopsWith4000AndAStepJogIsNotStopped)
{
    SetCard(10, 0, 0, 0, 0);
    hub->XPlus();
    CAxisCoord target;
    double speed = 0;
    ASSERT_TRUE(PostedMove(target, &speed));
    EXPECT_DOUBLE_EQ(target[0], 10 + 200.0); // twice the travel: until released
    EXPECT_DOUBLE_EQ(speed, 50.0);
    // Clears the move, so that the one step counted next can only be the stop.
    machine.ClearAllSteps();
    hub->XStop();
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].callback, &CVirtualMachine::stepAxisStop);
    EXPECT_DOUBLE_EQ(Posted()[0].arguments.at(1).toDouble(), 4000.0);

    machine.ClearAllSteps();
    GetSysPara()->m_stepMove = true;
    GetSysPara()->m_stepLength = 2.0;
    // The posted move was never carried out, so the card still stands at 10 and the step of 2 aims
    // at 12.
    hub->XPlus();
    ASSERT_TRUE(PostedMove(target));
    EXPECT_DOUBLE_EQ(target[0], 12.0);
    machine.ClearAllSteps();
    // A step ends by itself at its target; a stop on releasing the key would cut it short.
    hub->XStop();
    EXPECT_TRUE(Posted().empty());
}

TEST_F(HubManualTest, TheJogKeysSwapAxesAndDirectionsByTheirParameters)
{
    // Both axes start at 50, so a step of 1 shows by 49 or 51 which way it went, and the axis not
    // meant to move can be checked as well.
    SetCard(50, 50, 0, 0, 0);
    GetSysPara()->m_stepMove = true;
    GetSysPara()->m_stepLength = 1.0;
    CHardPara &hard = *GetHardPara();
    struct Case
    {
        // change swaps the X and Y keys. A reversal belongs to the axis that moves, not to the key
        // pressed: with the keys swapped, XSub moves axis 1 and it is yReverse that turns 49 into
        // 51.
        bool change, xReverse, yReverse;
        void (CTQMainService::*command)();
        int axis;
        double target;
    } cases[] = {
        {false, false, false, &CTQMainService::XSub, 0, 49},  {false, true, false, &CTQMainService::XSub, 0, 51},
        {true, false, false, &CTQMainService::XSub, 1, 49},   {true, false, true, &CTQMainService::XSub, 1, 51},
        {true, false, false, &CTQMainService::YPlus, 0, 51},  {false, false, false, &CTQMainService::YPlus, 1, 51},
        {false, false, true, &CTQMainService::Y1Sub, 1, 51},
    };
    for (const Case &c : cases) {
        hard.m_xyManualJogChange = c.change;
        hard.m_xManualJogReverse = c.xReverse;
        hard.m_yManualJogReverse = c.yReverse;
        machine.ClearAllSteps();
        (hub.get()->*c.command)();
        CAxisCoord target;
        ASSERT_TRUE(PostedMove(target));
        EXPECT_DOUBLE_EQ(target[c.axis], c.target) << c.change << c.xReverse << c.yReverse << " axis " << c.axis;
        // The axis is 0 or 1 in these cases, so 1 - axis is the other one, which must keep its 50.
        EXPECT_DOUBLE_EQ(target[1 - c.axis], 50.0);
    }
}

TEST_F(HubManualTest, NoJogWhileTheMachineRuns)
{
    SetCard(10, 0, 0, 0, 0);
    machine.SetState(VMStateFifoRunning);
    hub->XPlus();
    hub->ZSub();
    // Output 3 is a configured port that the hub accepts when idle, so only the running state can
    // be the reason for the refusal here.
    hub->SetDO(3, true);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(hub->JogKind(), 0);
}

TEST_F(HubManualTest, HomingMasksFollowTheMachineType)
{
    struct Case
    {
        int type;
        bool asyncZ;
        void (CTQMainService::*command)();
        // The sum of the axis bits: 11 is 1 + 2 + 8 for X, Y and B, and the asynchronous Z option
        // adds 4 to make 15. On the six-axis machine bit 2 goes along with Y, so XY gives 7 and Y
        // alone 6.
        int mask;
    } cases[] = {
        {MachineOneChuck, false, &CTQMainService::AllGoOrigin, 11},
        {MachineOneChuck, true, &CTQMainService::AllGoOrigin, 15},
        {MachineOneChuckThreeAxesAutoFeed, false, &CTQMainService::AllGoOrigin, 15},
        {MachineOneChuckSixAxes, false, &CTQMainService::AllGoOrigin, 63},
        {MachineOneChuck, false, &CTQMainService::XYGoOrigin, 3},
        {MachineOneChuckSixAxes, false, &CTQMainService::XYGoOrigin, 7},
        {MachineOneChuck, false, &CTQMainService::YGoOrigin, 2},
        {MachineOneChuckSixAxes, false, &CTQMainService::YGoOrigin, 6},
        {MachineOneChuck, false, &CTQMainService::XBGoOrigin, 9},
        {MachineOneChuck, false, &CTQMainService::XGoOrigin, 1},
        {MachineOneChuck, false, &CTQMainService::B3GoOrigin, 8},
        {MachineOneChuck, false, &CTQMainService::Y1GoOrigin, 2},
        {MachineOneChuck, false, &CTQMainService::B2GoOrigin, 4},
    };
    for (const Case &c : cases) {
        GetHardPara()->m_machineType = c.type;
        GetSysPara()->m_allGoOriginTogetherAsynZ = c.asyncZ;
        // HomingMask returns the first homing step it finds, so without the reset every case would
        // read the mask of the first.
        Reset();
        (hub.get()->*c.command)();
        EXPECT_EQ(HomingMask(), c.mask) << "type " << c.type << " async " << c.asyncZ;
    }
}

TEST_F(HubManualTest, AFollowerOnTheCardJogsAxisTwoAndItsOwnCommandsDoNothing)
{
    SetCard(0, 0, 30, 0, 0);
    GetHardPara()->m_zfConnectType = 2;
    GetSysPara()->m_stepMove = true;
    GetSysPara()->m_stepLength = 1.0;
    hub->ZSub();
    CAxisCoord target;
    ASSERT_TRUE(PostedMove(target));
    EXPECT_DOUBLE_EQ(target[2], 31.0); // Sub is positive here
    // The height axis has a jog kind of its own, 2, where the jogs of X and B report 1.
    EXPECT_EQ(hub->JogKind(), 2);
    machine.ClearAllSteps();
    hub->ZPlus();
    ASSERT_TRUE(PostedMove(target));
    EXPECT_DOUBLE_EQ(target[2], 29.0);
    machine.ClearAllSteps();
    // With connect type 2 these three commands must neither post a step nor start an action list,
    // so both queues are checked.
    hub->ZCalib();
    hub->ZServoCalib();
    hub->ZFollow();
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(machine.Steps().ActionCount(), 0);

    // With connect type 1 the same key posts a step with a speed and a distance instead of a
    // target on axis 2: the slow speed is 40 / 10 = 4, and the positive distance means up.
    GetHardPara()->m_zfConnectType = 1;
    GetSysPara()->m_hvtJogSpeed = 40.0;
    GetSysPara()->m_fastMode = false;
    hub->ZSub();
    ASSERT_EQ(Posted().size(), 1u);
    // Speed, then distance: slow is a tenth, Sub moves up.
    EXPECT_DOUBLE_EQ(Posted()[0].arguments.at(1).toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(Posted()[0].arguments.at(2).toDouble(), 1000.0);
}

TEST_F(HubManualTest, AMarkPointNeverSavedReadsAsOnePulseAndIsNotInitialised)
{
    // Mark points count from 0 in the code and from 1 in the messages, so index 5 is reported as
    // point 6.
    hub->ReportMarkPoint(5);
    EXPECT_EQ(MessagesWith("Enable Mark Pt 6, the point has not been initialized").size(), 1u);
    // Three counts of exactly 1 read the same.
    for (const char *axis : {"X", "Y", "B"})
        WriteUIConfig(QString("MarkPt4_%1Pulse").arg(axis), 1);
    hub->ReportMarkPoint(4);
    EXPECT_EQ(MessagesWith("Enable Mark Pt 5, the point has not been initialized").size(), 1u);
}

TEST_F(HubManualTest, ASavedMarkPointIsReportedInUnits)
{
    RecordedBoxes boxes;
    boxes.Answer({"Yes"});
    // Only X gets two pulses a unit, so the report shows whether counts are converted: 20 pulses
    // read as 10.000, while Y and B keep their numbers.
    GetHardPara()->m_axes[AxisSlotX].pulsesPerUnit = 2.0;
    SetCard(20, 30, 0, 90, 0);
    GetSysPara()->m_markPointIndex = 2;
    hub->SaveMarkPt();
    EXPECT_EQ(boxes.Texts(), QStringList{"Save current position as mark point?"});
    // The counts are stored as raw pulses and turned into units only when reported.
    EXPECT_EQ(ReadUIConfig("MarkPt2_XPulse", 1).toInt(), 20);
    EXPECT_EQ(ReadUIConfig("MarkPt2_BPulse", 1).toInt(), 90);
    hub->ReportMarkPoint(2);
    EXPECT_EQ(MessagesWith("Enable Mark Pt 3, the point is X: 10.000 Y: 30.000 B: 90.000").size(), 1u);
}

TEST_F(HubManualTest, OutputsAboveSixteenAreTheExtensionCardsAndZeroAsksNoDevice)
{
    CardPeer extensionPeer{2, false};
    ASSERT_EQ(machine.CreateExtensionCard()->Open(loopbackSettings(extensionPeer.start())), 1);
    // The extension card's outputs follow the sixteen of the main card, so its bit 0 is the hub's
    // output 17 and the clear bit 1 is output 18.
    extensionPeer.setRegister(1006, 0b1); // extension output 1
    ASSERT_EQ(machine.ExtensionCard()->UpdateStatus(), 1);
    // Taken after the status update: the four queries below must be answered from the status
    // already read, so the peer's record may not grow.
    const size_t requests = extensionPeer.writes().size();
    EXPECT_TRUE(hub->GetDO(17));
    EXPECT_FALSE(hub->GetDO(18));
    EXPECT_FALSE(hub->GetDO(0));
    EXPECT_FALSE(hub->GetDO(-3));
    EXPECT_EQ(extensionPeer.writes().size(), requests);
    // Bit 2 is output 3 of the main card, which GetDO sees only after the poll.
    cardPeer.setRegister(CardOutputs, 0b100);
    machine.PollMCStatus(true);
    EXPECT_TRUE(hub->GetDO(3));
    EXPECT_FALSE(hub->GetDO(1));
    EXPECT_DOUBLE_EQ(hub->AxisGetPos(4), 0.0);
    EXPECT_DOUBLE_EQ(hub->AxisGetPos(-1), 0.0);
    // The peer is local to this case and is gone before TearDown runs, and TearDown closes only
    // the card and the follower, so the extension card is closed here.
    machine.ExtensionCard()->Close();
}

struct RemoteMoveCase
{
    const char *name;
    double x, y, speed;
    bool moves;
    const char *refusal;
};

class RemoteMoves : public HubManualTest, public ::testing::WithParamInterface<RemoteMoveCase>
{
};

// Values from a remote peer: the move runs only with numbers within the
// travel (X and Y each [0, 100]) and a speed above 0.
TEST_P(RemoteMoves, TheTextServersMoveChecksItsValues)
{
    const RemoteMoveCase &c = GetParam();
    CAxisCoord target;
    // The values beyond X and Y, among them the 45 for B, are there to show that the whole target
    // arrives unchanged.
    target.values = {c.x, c.y, 0, 45, 0, 0};
    hub->AxisMoveTo(target, c.speed);
    CAxisCoord posted;
    double speed = 0;
    ASSERT_EQ(PostedMove(posted, &speed), c.moves);
    if (c.moves) {
        EXPECT_EQ(posted.values, target.values);
        EXPECT_DOUBLE_EQ(speed, c.speed);
        // The third argument follows the speed at five times its value, so a speed of 30 gives
        // 150.
        EXPECT_DOUBLE_EQ(Posted()[0].arguments.at(2).toDouble(), 5 * c.speed);
    } else {
        EXPECT_EQ(MessagesWith(c.refusal).size(), 1u);
    }
}

// Values that are not numbers need cases of their own, because every ordered comparison with a NaN
// is false and a plain test for being outside the travel would let one through. Infinity is
// refused with the same message.
INSTANTIATE_TEST_SUITE_P(
    Hub, RemoteMoves,
    ::testing::Values(
        RemoteMoveCase{"Valid", 10, 20, 30, true, ""},
        RemoteMoveCase{"NotANumber", std::nan(""), 20, 30, false, "Axis move refused: a value is not a number"},
        RemoteMoveCase{"Infinite", 10, std::numeric_limits<double>::infinity(), 30, false,
                       "Axis move refused: a value is not a number"},
        RemoteMoveCase{"SpeedNotANumber", 10, 20, std::nan(""), false, "Axis move refused: a value is not a number"},
        RemoteMoveCase{"ZeroSpeed", 10, 20, 0, false, "Axis move refused: the speed must be above 0"},
        RemoteMoveCase{"NegativeSpeed", 10, 20, -5, false, "Axis move refused: the speed must be above 0"},
        RemoteMoveCase{"XBeyondTravel", 150, 20, 30, false, "Axis move refused: X 150.000 is outside the travel"},
        RemoteMoveCase{"YBelowTravel", 10, -1, 30, false, "Axis move refused: Y -1.000 is outside the travel"}),
    [](const ::testing::TestParamInfo<RemoteMoveCase> &p_info) { return p_info.param.name; });

TEST_F(HubManualTest, TheTextServersOutputNeedsAConfiguredPort)
{
    // The ports lie on both sides of the main card's 1 to 16; 17 would be an extension output, and
    // this case creates no extension card.
    for (int port : {0, -2, 17, 40}) {
        hub->SetDO(port, true);
        EXPECT_TRUE(Posted().empty()) << port;
        EXPECT_EQ(MessagesWith(QString("Output %1 is not a configured port").arg(port)).size(), 1u);
    }
    hub->SetDO(3, true);
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].callback, &CVirtualMachine::stepSetOutput);
    EXPECT_EQ(Posted()[0].arguments.at(0).toInt(), 3);
    EXPECT_TRUE(Posted()[0].arguments.at(1).toBool());
}

TEST_F(HubManualTest, TheCustomKeyRunsOnlyTheFunctionsItsDialogOffers)
{
    GetSysPara()->m_joystickCustomFn = "TailChuckSwitch";
    hub->JoystickCustomFn();
    EXPECT_TRUE(machine.IsChuckLoosened(ChuckTail));
    Reset();
    // A name edited into the settings file runs nothing, even a real command.
    for (const char *name : {"Reconnect", "XPlus", "NoSuchCommand"}) {
        GetSysPara()->m_joystickCustomFn = name;
        hub->JoystickCustomFn();
        EXPECT_TRUE(Posted().empty()) << name;
        EXPECT_EQ(MessagesWith(QString("Joystick custom function \"%1\" is not one of the offered functions").arg(name))
                      .size(),
                  1u);
    }
    GetSysPara()->m_joystickCustomFn.clear();
    hub->JoystickCustomFn();
    // Nothing has been reset since the refused names, so this count also shows that none of them
    // started an action list.
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

TEST_F(HubManualTest, ALayerButtonNamedByNoNumberMakesNoCommand)
{
    QPushButton button;
    // The layer comes from the object name of the button clicked, so the slot has to be reached
    // through a real click and not by a direct call.
    QObject::connect(&button, &QPushButton::clicked, hub.get(), &CTQMainService::SetLayer);
    GetSysPara()->m_currentLayer = 2;
    button.setObjectName("x");
    button.click();
    EXPECT_EQ(GetSysPara()->m_currentLayer, 2);
    EXPECT_EQ(MessagesWith("The layer button \"x\" names no layer").size(), 1u);
    button.setObjectName("9");
    button.click();
    // Names count from 1 and layers from 0, so "3" selects layer 2. A number past the end takes
    // the last layer, 6, which also lets the click on "3" show a change.
    EXPECT_EQ(GetSysPara()->m_currentLayer, 6);
    button.setObjectName("3");
    button.click();
    EXPECT_EQ(GetSysPara()->m_currentLayer, 2);
}

TEST_F(HubManualTest, HolderSafety)
{
    RecordedBoxes boxes;
    for (CHolderPara &holder : GetHardPara()->m_holders)
        holder.autoDownPosition = 100.0;
    // The holders are indexed from 0: this is holder 2 and the next line holder 3. The others keep
    // 100, so at Y 30 holder 3 alone is in the way.
    GetHardPara()->m_holders[1].autoDownPosition = 40.0;
    GetHardPara()->m_holders[2].autoDownPosition = 20.0;
    SetCard(0, 30, 0, 0, 0x2);
    hub->Holder2Lift(); // Y 30 below holder 2's 40: moves
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    Reset();
    hub->AllHolderDown(); // holder 3 at 20 is exceeded: none lowered
    EXPECT_EQ(boxes.Texts(), QStringList{"Y Axis is not in safe position, the holder 3 can not action"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    // Y 80 is past holder 2's 40, but with no axis homed that position proves nothing, so a
    // question comes in place of the refusal.
    SetCard(0, 80, 0, 0, 0);
    boxes.Answer({"No"});
    hub->Holder2Down(); // Y not homed: the operator is asked, whatever Y
    EXPECT_EQ(boxes.Texts().last(),
              "The Y axis is not go origin, the axis has the risk of crash, are you sure continue?");
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

TEST_F(HubManualTest, TheChuckSwitchFollowsItsOwnLastAction)
{
    hub->MainChuckSwitch();
    EXPECT_TRUE(machine.IsChuckLoosened(ChuckMain));
    // Clears the steps and the state only; the machine still remembers the chuck as loosened,
    // which is what makes the second switch clamp it.
    Reset();
    hub->MainChuckSwitch();
    EXPECT_FALSE(machine.IsChuckLoosened(ChuckMain));
    Reset();
    hub->Holder1Switch();
    EXPECT_TRUE(machine.IsHolderLifted(0));
    Reset();
    // Only holder 1 was lifted. Since it decides for all four, the switch lowers them all and does
    // not toggle each one.
    hub->AllHolderSwitch(); // follows holder 1: all down
    for (int holder = 0; holder < 4; ++holder)
        EXPECT_FALSE(machine.IsHolderLifted(holder));
}

// The remote's key words through its report seam -------------------------------

namespace {

class HubRemoteTest : public HubManualTest
{
protected:
    void SetUp() override
    {
        HubManualTest::SetUp();
        if (HasFatalFailure())
            return;
        // The ids have to be in place before the remote is opened and reports start to arrive.
        std::copy_n(PairedRemote.words, JoystickIdCount, GetSysPara()->m_joystickIds);
        remoter = std::make_unique<CSysRemoter>(std::make_unique<ScriptedReportSource>(shared));
        remoter->Open();
        hub->ConnectRemoter(remoter.get());
    }
    void TearDown() override
    {
        // The remote goes first, while the hub it is connected to still exists; the base tear-down
        // then destroys the hub.
        remoter.reset();
        HubManualTest::TearDown();
    }

    // Queues one report and returns without waiting for it to be handled; a key word of 0 releases
    // all keys. The lock ends before the notification, so the woken reader can take the mutex at
    // once.
    void Press(uint32_t p_keyWord)
    {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->queue.emplace_back(CSysRemoter::ReportSize, makeReport(PairedRemote, p_keyWord));
        }
        shared->arrived.notify_all();
    }
    // Waits for a line the hub posts, the mark that every key word before
    // it was handled.
    bool Posts(const QString &p_line, size_t p_count = 1)
    {
        // The hub's lines appear only while this thread handles events, so each try pumps them
        // first. p_count is the total since the case began, not the number of new lines.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return MessagesWith(p_line).size() >= p_count;
            },
            HubPatienceMs);
    }

    // Held by the case as well as by the report source, so the queue and the counters can be used
    // whatever becomes of the remote.
    std::shared_ptr<ScriptedReportSource::Shared> shared = std::make_shared<ScriptedReportSource::Shared>();
    std::unique_ptr<CSysRemoter> remoter;
};

} // namespace

TEST_F(HubRemoteTest, WithTheFnOptionOffTheBreakPointKeyNeedsNoFn)
{
    GetHardPara()->m_advancedJoystickNeedFn = false;
    // The option takes effect when the key map is built, so the map is built again after each
    // change.
    hub->BuildHidKeyMap();
    // The word 0x202000 is the break point key 0x2000 together with Fn. With the option off this
    // pair must do nothing and the plain key must work.
    Press(0x202000);
    Press(0);
    Press(0x2000);
    ASSERT_TRUE(Posts("Hid Break Point"));
    EXPECT_EQ(MessagesWith("Hid ").size(), 1u);

    GetHardPara()->m_advancedJoystickNeedFn = true;
    hub->BuildHidKeyMap();
    // The last word still holds the break point key, so it is released before the same key is
    // pressed again.
    Press(0);
    Press(0x2000);
    Press(0);
    Press(0x202000);
    ASSERT_TRUE(Posts("Hid Break Point", 2));
    // The key that works is sent last in both halves, so once its line is there the other word has
    // been handled too, and a total of two proves that it posted nothing.
    EXPECT_EQ(MessagesWith("Hid ").size(), 2u);
}

TEST_F(HubRemoteTest, TheStepSwitchMakesTheAPlusKeyAStepMove)
{
    hub->BuildHidKeyMap();
    GetSysPara()->m_rotateStepAngle = 15.0;
    GetSysPara()->m_fastMode = true; // the remote's own switches count
    SetCard(0, 0, 0, 100, 0);
    // The word carries the step switch and the A Plus key 0x4 but no fast switch: the move goes
    // from 100 by the step angle of 15 to 115, at 30 / 10 = 3 in spite of the fast mode set above.
    Press(0x01000004);
    ASSERT_TRUE(Posts("Hid A Plus"));
    EXPECT_TRUE(hub->IsStepJog());
    CAxisCoord target;
    double speed = 0;
    ASSERT_TRUE(PostedMove(target, &speed));
    EXPECT_DOUBLE_EQ(target[3], 115.0);
    EXPECT_DOUBLE_EQ(speed, 3.0); // not fast: a tenth of 30
}

TEST_F(HubRemoteTest, KeysAreIgnoredDuringAJogAndTheReleaseStopsIt)
{
    hub->BuildHidKeyMap();
    SetCard(10, 0, 0, 0, 0);
    Press(0x20000); // X Plus, held
    ASSERT_TRUE(Posts("Hid X Plus"));
    EXPECT_EQ(hub->JogKind(), 1);
    machine.ClearAllSteps();
    // The word still includes the X Plus bit 0x20000, so the jog key stays held while the gas key
    // 0x10 is added.
    Press(0x20010); // the gas key on top
    Press(0);
    // The release was queued after the gas key, so when its line arrives the gas key has been
    // handled, and the missing gas line means that it was ignored.
    ASSERT_TRUE(Posts("Axis Jog Stop"));
    EXPECT_TRUE(MessagesWith("Hid Gas").empty());
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].callback, &CVirtualMachine::stepAxisStop);
    EXPECT_EQ(hub->JogKind(), 0);
}

TEST_F(HubRemoteTest, ARemovedRemoteIsReportedAndOtherDevicesAreIgnored)
{
    EXPECT_TRUE(remoter->IsConnected());
    // The first path differs in the vendor number and the second has the right numbers but lacks
    // the rest of the path; neither may close the remote.
    hub->SlotDeviceChanged(0x8004, "\\\\?\\HID#VID_1001&PID_2016#1&2#{4d1e55b2-f16f-11cf-88cb-001111000030}");
    hub->SlotDeviceChanged(0x8004, "\\\\?\\HID#VID_1000&PID_2016");
    EXPECT_TRUE(remoter->IsConnected());
    EXPECT_TRUE(MessagesWith("Remoter disconnected").empty());
    hub->SlotDeviceChanged(0x8004, "\\\\?\\HID#VID_1000&PID_2016#1&2#{4d1e55b2-f16f-11cf-88cb-001111000030}");
    EXPECT_FALSE(remoter->IsConnected());
    ASSERT_TRUE(Posts("Remoter disconnected"));
    // Read before the device comes back, so that the return can be seen to open the source exactly
    // once more.
    const int opens = shared->opens;
    hub->SlotDeviceChanged(0x8000, "\\\\?\\HID#VID_1000&PID_2016#1&2#{4d1e55b2-f16f-11cf-88cb-001111000030}");
    EXPECT_EQ(shared->opens, opens + 1);
    EXPECT_TRUE(remoter->IsConnected());
}
