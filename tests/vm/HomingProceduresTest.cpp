// The homing procedures: the list for each mask and option, the move-off
// jogs, the rotate-centre move, and whole runs against the card and follower
// peers (the card homes the masked axes and gets its soft limits; the
// follower calibrates and its table lands in "calib.csv").

#include "ProcedureMachine.h"

#include "Tools/AppDirs.h"
#include "devices/FollowerRegisters.h"
#include "vm/AllAxisDistanceJogInfo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace StepAlias;
using CallbackList = std::vector<CVMStep::Callback>;

// Has bit 31 set, so the literal is unsigned and is cast to the int that the peer's registers
// take. The whole run below loads it as the follower's run state so that the wait for the
// follower's homing can end.
constexpr int FollowerHomedWord = int(0x80000001u);
// Bit positions in the card's inputs word. The first belongs to the axis at index 3 of a jog, the
// second to the axis at index 2.
constexpr int B1HomeSwitchBit = 27;
constexpr int ThirdHomeSwitchBit = 24;

// Member pointers under short names, so that these steps can stand beside the StepAlias ones in
// the expected lists, which are compared pointer by pointer and in order.
const CVMStep::Callback holderDown = &CVirtualMachine::stepAllHolderLayDown;
const CVMStep::Callback holderUp = &CVirtualMachine::stepAllHolderLiftUp;
const CVMStep::Callback setState = &CVirtualMachine::stepSetState;
const CVMStep::Callback noteHomed = &CVirtualMachine::stepNoteAxesHomed;
const CVMStep::Callback afGoOrigin = &CVirtualMachine::stepAFGoOrigin;
const CVMStep::Callback extGoOrigin = &CVirtualMachine::actECAxisGoOrigin;
const CVMStep::Callback extWait = &CVirtualMachine::actECAxisWaitMoveDone;

// Gives the cases one plain baseline with the optional steps switched off, so that an extra step
// in a list can come only from the option the case itself sets.
class HomingProcedures : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        // Later numbers derive from these: a fast speed of 20 gives a jog acceleration of 200,
        // direction 0 gives a move-off of +15, and a start of 0 with a length of 1000 gives the
        // two soft limits.
        for (CAxisPara &axis : hard.m_axes) {
            axis.goOriginFastSpeed = 20.0;
            axis.goOriginDirection = 0;
            axis.homeType = 0;
            axis.doubleDriver = false;
            axis.maxLength = 1000.0;
            axis.startPosition = 0.0;
        }
        hard.m_afConnectType = 0;
        CSysPara &sys = *GetRawSysPara();
        sys.m_enableSoftLimit = false;
        sys.m_enableRotateSoftLimit = false;
        // A recorded position of 0 keeps the unwinding jog out of the lists of B.
        sys.m_axisBRecordPulse = 0.0;
        sys.m_holderLiftUpAfterGoOrigin = false;
        sys.m_allGoOriginTogetherEch = false;
        sys.m_allGoOriginDoubleDriveAsyn = false;
        sys.m_moveXToStandardCenterAfterGoOrigin = false;
        sys.m_moveBToStandardCenterAfterGoOrigin = false;
    }
    // The card's inputs word, read into its status as the builder finds it.
    void SetHomeSwitches(bool p_b1, bool p_third)
    {
        // Replaces the whole word, so a switch passed as false is cleared and the other inputs
        // read 0: (true, false) gives 1 << 27. The poll must follow, because the list is built
        // from the polled status and not from the peer's register.
        cardPeer.setRegister(CardInputs, (p_b1 ? 1 << B1HomeSwitchBit : 0) | (p_third ? 1 << ThirdHomeSwitchBit : 0));
        machine.PollMCStatus(true);
    }
    // The index counts actions from 0 and so depends on the optional steps before the jog. An
    // index past the end throws; a step whose first argument is of another type gives a
    // default-constructed jog instead of an error.
    AllAxisDistanceJogInfo JogAt(int p_index) { return ActionList().at(size_t(p_index)).arguments.at(0).value<AllAxisDistanceJogInfo>(); }
};

// In the mask, 1 is X, 2 is Y, 4 the third axis, 8 is B, and 16 and 32 are the extension axes U
// and V. The options run just before the list is built.
struct HomingCase
{
    const char *name;
    int mask;
    std::function<void()> options;
    CallbackList expected;
};

} // namespace

TEST_F(HomingProcedures, EachMaskAndOptionGivesItsList)
{
    // For the cases that stay on the fixture's baseline.
    const auto none = [] {};
    const HomingCase cases[] = {
        {"X alone", 1, none,
         {stepDisableSoftLimit, stepZFGoOrigin, stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone,
          stepWriteSoftLimits, noteHomed, setState}},
        {"X with soft limits and the rotate centre", 1,
         [] {
             // Soft limits add their enable step right after the limits are written, so they are
             // on again before the move to the rotate centre, which comes with its own wait.
             GetRawSysPara()->m_enableSoftLimit = true;
             GetRawSysPara()->m_moveXToStandardCenterAfterGoOrigin = true;
         },
         {stepDisableSoftLimit, stepZFGoOrigin, stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone,
          stepWriteSoftLimits, stepEnableSoftLimit, stepAxisMoveRelByCoord, stepWaitAxisMoveDone, noteHomed, setState}},
        {"Y lays the holders down", 2, none,
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"Y lifts them after homing when asked", 2, [] { GetRawSysPara()->m_holderLiftUpAfterGoOrigin = true; },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, holderUp, stepWaitAllHolderLiftUp, noteHomed, setState}},
        {"X and Y on the six-axis machine", 3, [] { GetHardPara()->m_machineType = MachineOneChuckSixAxes; },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepDisableY1Y2DoubleDriver,
          stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"B off its switch", 8, [this] { SetHomeSwitches(true, false); },
         {stepDisableSoftLimit, stepZFGoOrigin, stepZFWaitGoOriginDone, stepAxisDistanceJog, stepWaitAxisMoveDone,
          stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"B not on its switch", 8, [this] { SetHomeSwitches(false, true); },
         {stepDisableSoftLimit, stepZFGoOrigin, stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone,
          stepWriteSoftLimits, noteHomed, setState}},
        {"X and B with both centres", 9,
         [] {
             // Both options together still give a single move with a single wait, since one
             // coordinate carries X and B.
             GetRawSysPara()->m_moveXToStandardCenterAfterGoOrigin = true;
             GetRawSysPara()->m_moveBToStandardCenterAfterGoOrigin = true;
         },
         {stepDisableSoftLimit, stepZFGoOrigin, stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone,
          stepWriteSoftLimits, stepAxisMoveRelByCoord, stepWaitAxisMoveDone, noteHomed, setState}},
        {"all axes with the focus axis on the extension card", 11,
         [] {
             // Takes both settings: homing together, and the focus axis connected as type 2. Its
             // step starts before the wait for the follower and has no wait step of its own in the
             // list.
             GetRawSysPara()->m_allGoOriginTogetherEch = true;
             GetHardPara()->m_afConnectType = 2;
         },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, afGoOrigin,
          stepZFWaitGoOriginDone, stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"the focus head of its own is not homed with them", 11, [] { GetRawSysPara()->m_allGoOriginTogetherEch = true; },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"a double-driven B together", 15,
         [] {
             // The two halves are uncoupled before the jog and coupled again only after homing and
             // the soft limits. The jog is listed although both switches are clear here; its
             // distances are then 0.
             GetRawSysPara()->m_allGoOriginDoubleDriveAsyn = true;
             GetHardPara()->m_axes[AxisSlotB1].doubleDriver = true;
             GetHardPara()->m_axes[AxisSlotB2ZV].doubleDriver = true;
         },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepDisableBDoubleDriver, stepAxisDistanceJog, stepWaitAxisMoveDone, stepAxisGoOrigin,
          stepWaitAxisMoveDone, stepWriteSoftLimits, stepEnableBDoubleDriver, noteHomed, setState}},
        {"a double drive without the third axis in the mask", 11,
         [] {
             // Same options as the case before, but 11 is 1 + 2 + 8 and lacks the 4 of the third
             // axis, so B is homed the ordinary way without uncoupling or jog.
             GetRawSysPara()->m_allGoOriginDoubleDriveAsyn = true;
             GetHardPara()->m_axes[AxisSlotB1].doubleDriver = true;
             GetHardPara()->m_axes[AxisSlotB2ZV].doubleDriver = true;
         },
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepAxisGoOrigin, stepWaitAxisMoveDone, stepWriteSoftLimits, noteHomed, setState}},
        {"all six axes", 63, none,
         {stepDisableSoftLimit, stepZFGoOrigin, holderDown, stepWaitAllHolderLayDown, stepZFWaitGoOriginDone,
          stepAxisGoOrigin, extGoOrigin, extGoOrigin, extWait, extWait, stepWaitAxisMoveDone, stepWriteSoftLimits,
          noteHomed, setState}},
    };
    for (const HomingCase &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // A case's options must not reach the next one: the second case turns soft limits on,
            // and the third expects no enable step. The list is built inside this scope; the
            // checks after it read only the finished list.
            ScopedLiveParameters caseParameters;
            // The switches live in the card peer and not in the parameters, so they are cleared
            // separately. This has to come before the options, which may set a switch themselves.
            SetHomeSwitches(false, false);
            c.options();
            machine.StartGoOrigin(c.mask);
        }
        EXPECT_EQ(Callbacks(), c.expected);
        // The mask reaches both steps unchanged, even where it holds the extension axes' bits, as
        // 63 does.
        EXPECT_EQ(Find(stepAxisGoOrigin).arguments, std::vector<QVariant>{c.mask});
        EXPECT_EQ(Find(stepWriteSoftLimits).arguments, std::vector<QVariant>{c.mask});
        EXPECT_EQ(ActionList().back().arguments, std::vector<QVariant>{0});
        EXPECT_EQ(ActionList().back().description, "All Go Origin Done");
        // Nothing runs the list here, so the machine stays in this state and is set back to idle
        // by hand before the next start.
        EXPECT_EQ(machine.State(), VMStateActionList);
        machine.SetState(VMStateIdle);
    }
}

TEST_F(HomingProcedures, TheDescriptionsOfAFullList)
{
    // Both options are on so that the texts of the optional steps appear too. The empty texts
    // belong to the steps that write the soft limits and note the homed axes.
    GetRawSysPara()->m_holderLiftUpAfterGoOrigin = true;
    GetRawSysPara()->m_moveXToStandardCenterAfterGoOrigin = true;
    machine.StartGoOrigin(63);
    EXPECT_EQ(Descriptions(),
              (QStringList{"Axis Disable Soft Limit", "All Go Origin Start", "All Holder Lay Down",
                           "Wait All Holder Lay Down", "ZF Wait Go Origin Done", "Axis Go Origin",
                           "Ext U Axis Go Origin", "Ext V Axis Go Origin", "Ext U Axis Go Origin Done",
                           "Ext V Axis Go Origin Done", "Axis Wait Move Done", "", "Axis Move to Rotate Center",
                           "Axis Move to Rotate Center Done", "All Holder Lift Up", "Wait All Holder Lift Up", "",
                           "All Go Origin Done"}));
    // U is extension axis 0 and V is 1.
    EXPECT_EQ(Find(extGoOrigin).arguments, std::vector<QVariant>{0});
    // The second argument is the index where the search begins. U's step is at 6, so starting at 7
    // finds V's.
    EXPECT_EQ(Find(extGoOrigin, 7).arguments, std::vector<QVariant>{1});
    // Starting at 13 skips the wait for homing at 10 and finds the one after the centre move. It
    // waits on the full mask, although only X and B can take part in that move.
    EXPECT_EQ(Find(stepWaitAxisMoveDone, 13).arguments, std::vector<QVariant>{63});
}

// Each axis on its switch moves 15 off it, against its search direction, at
// its fast speed; both halves of a double-driven B together.
TEST_F(HomingProcedures, TheMoveOffJogsLeaveTheSwitchesAgainstTheSearch)
{
    CHardPara &hard = *GetHardPara();
    // B1 searches in direction 1 and the other half keeps 0, so the two must leave with opposite
    // signs. The speeds of 30 and 40 differ so that swapped axes would show.
    hard.m_axes[AxisSlotB1].goOriginDirection = 1;
    hard.m_axes[AxisSlotB1].goOriginFastSpeed = 30.0;
    hard.m_axes[AxisSlotB2ZV].goOriginFastSpeed = 40.0;
    GetRawSysPara()->m_allGoOriginDoubleDriveAsyn = true;
    hard.m_axes[AxisSlotB1].doubleDriver = true;
    hard.m_axes[AxisSlotB2ZV].doubleDriver = true;
    SetHomeSwitches(true, true);
    machine.StartGoOrigin(15);
    // Six steps come first: soft limits off, follower homing, holders down and their wait, the
    // follower's wait, and the uncoupling of B.
    AllAxisDistanceJogInfo j1 = JogAt(6);
    EXPECT_EQ(j1.axes[3].distance, -15.0);
    EXPECT_EQ(j1.axes[3].speed, 30.0);
    // Ten times the axis's fast speed: 30 gives 300, and 40 gives 400 below.
    EXPECT_EQ(j1.axes[3].acceleration, 300.0);
    EXPECT_EQ(j1.axes[2].distance, 15.0);
    EXPECT_EQ(j1.axes[2].speed, 40.0);
    EXPECT_EQ(j1.axes[2].acceleration, 400.0);
    EXPECT_EQ(j1.axes[0].distance, 0.0);
    // An axis that does not jog has distance 0 but still a speed of 1.
    EXPECT_EQ(j1.axes[0].speed, 1.0);

    // Neither switch active: the jog is there and moves nothing.
    machine.SetState(VMStateIdle);
    SetHomeSwitches(false, false);
    machine.StartGoOrigin(15);
    j1 = JogAt(6);
    EXPECT_EQ(j1.axes[2].distance, 0.0);
    EXPECT_EQ(j1.axes[3].distance, 0.0);

    // A B of "Home Type" 1 is on its switch when the bit is clear.
    machine.SetState(VMStateIdle);
    // Back to the ordinary path of B, where no holder or uncoupling steps precede the jog, so it
    // sits at index 3. The switches are still clear from above, which type 1 takes as being on the
    // switch; direction 1 again gives -15.
    GetRawSysPara()->m_allGoOriginDoubleDriveAsyn = false;
    hard.m_axes[AxisSlotB1].homeType = 1;
    machine.StartGoOrigin(8);
    const AllAxisDistanceJogInfo j2 = JogAt(3);
    EXPECT_EQ(j2.axes[3].distance, -15.0);
    EXPECT_EQ(j2.axes[2].distance, 0.0);
}

// Only a recorded B beyond half a turn unwinds: 180 adds nothing, 180.001
// turns back half a turn, the reverse of the move-off's sign.
TEST_F(HomingProcedures, ARecordedBBeyondHalfATurnUnwindsFirst)
{
    // At 100 pulses a unit, 18000 pulses are exactly 180 and 18000.1 are 180.001. The last case
    // shows that the same distance on the negative side adds no jog.
    GetHardPara()->m_axes[AxisSlotB1].pulsesPerUnit = 100.0;
    GetRawSysPara()->m_enableRotateSoftLimit = true;
    const struct
    {
        double recorded;
        int direction;
        double unwind; // 0: no jog
    } cases[] = {{18000.0, 0, 0.0}, {18000.1, 0, -180.0}, {18000.1, 1, 180.0}, {-18000.1, 0, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.recorded);
        GetRawSysPara()->m_axisBRecordPulse = c.recorded;
        GetHardPara()->m_axes[AxisSlotB1].goOriginDirection = c.direction;
        machine.SetState(VMStateIdle);
        machine.StartGoOrigin(8);
        // Find gives a step with a null callback when the list has none. The assertion must stop
        // the test on a mismatch, because without a jog index 3 holds the homing step, whose
        // argument is the mask.
        const bool jogs = Find(stepAxisDistanceJog).callback != nullptr;
        ASSERT_EQ(jogs, c.unwind != 0.0);
        if (jogs) {
            const AllAxisDistanceJogInfo jog = JogAt(3);
            EXPECT_EQ(jog.axes[3].distance, c.unwind);
            EXPECT_EQ(jog.axes[3].speed, 20.0);
            EXPECT_EQ(jog.axes[3].acceleration, 200.0);
        }
    }
    // Moved off its switch first, then unwound.
    machine.SetState(VMStateIdle);
    GetRawSysPara()->m_axisBRecordPulse = 18000.1;
    GetHardPara()->m_axes[AxisSlotB1].goOriginDirection = 0;
    SetHomeSwitches(true, false);
    machine.StartGoOrigin(8);
    // The move-off is at 3 and its wait at 4, so the unwinding follows at 5. With direction 0 the
    // signs differ: +15, then -180.
    EXPECT_EQ(JogAt(3).axes[3].distance, 15.0);
    EXPECT_EQ(JogAt(5).axes[3].distance, -180.0);
}

TEST_F(HomingProcedures, TheRotateCentreMoveTakesTheStandardOriginAtTheXFastSpeed)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_standardOriginX = 12.5;
    sys.m_standardOriginB = 90.0;
    sys.m_moveXToStandardCenterAfterGoOrigin = true;
    sys.m_moveBToStandardCenterAfterGoOrigin = true;
    GetHardPara()->m_axes[AxisSlotX].goOriginFastSpeed = 25.0;
    // The option for X is on, but mask 8 lacks its bit, so its coordinate stays 0.
    machine.StartGoOrigin(8); // B only: X stays
    CVMStep move = Find(stepAxisMoveRelByCoord);
    CAxisCoord centre = move.arguments.at(0).value<CAxisCoord>();
    EXPECT_EQ(centre[0], 0.0);
    EXPECT_EQ(centre[3], 90.0);
    // The speed is X's 25 even though only B moves here, not the 20 of B; the acceleration is
    // again ten times the speed.
    EXPECT_EQ(move.arguments.at(1), QVariant(25.0));
    EXPECT_EQ(move.arguments.at(2), QVariant(250.0));
    machine.SetState(VMStateIdle);
    machine.StartGoOrigin(9);
    centre = Find(stepAxisMoveRelByCoord).arguments.at(0).value<CAxisCoord>();
    EXPECT_EQ(centre[0], 12.5);
    EXPECT_EQ(centre[3], 90.0);
}

TEST_F(HomingProcedures, TheFollowerAndExtensionAxisHomings)
{
    machine.StartZFGoOrigin();
    EXPECT_EQ(Callbacks(), (CallbackList{stepZFGoOrigin, stepZFWaitGoOriginDone, setState}));
    EXPECT_EQ(Descriptions(), (QStringList{"ZF Go Origin Start", "ZF Go Origin Done", ""}));
    machine.SetState(VMStateIdle);
    // The follower is first sent to its safe position and waited for, and only then does the
    // extension axis home. The axis number goes to both the homing step and its wait.
    machine.StartExtAxisGoOrigin(1);
    EXPECT_EQ(Callbacks(), (CallbackList{stepZFMoveToSafePos, stepZFWaitMoveDone, extGoOrigin, extWait, setState}));
    EXPECT_EQ(Descriptions(), (QStringList{"ZF Move To Safe Pos", "ZF Wait Move Done", "Ext Axis 1 Go Origin",
                                           "Ext Axis Wait Move Done", "All Go Origin Done"}));
    EXPECT_EQ(Find(extGoOrigin).arguments, std::vector<QVariant>{1});
    EXPECT_EQ(Find(extWait).arguments, std::vector<QVariant>{1});
}

// The card homes X and Y (the follower first), and once it reports them homed
// gets their soft limits; the soft limits go off first and back on last.
TEST_F(HomingProcedures, TheCardHomesTheMaskedAxesAndGetsTheirSoftLimits)
{
    GetRawSysPara()->m_enableSoftLimit = true;
    for (int axis : {AxisSlotX, AxisSlotY1})
        GetHardPara()->m_axes[axis].pulsesPerUnit = 100.0;
    // The peers are loaded with the finished state before the start, so the waits in the list can
    // end: the card at run state 0 with X and Y homed, the follower with its homed word.
    cardPeer.setRegister(CardRunState, 0);
    cardPeer.setRegister(CardHomedAxes, 0b11);
    followerPeer.setRegister(FollowerRunState, FollowerHomedWord);
    machine.StartGoOrigin(3);
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(machine.State(), VMStateIdle);
    // The first command the follower gets is 2, its homing.
    EXPECT_EQ(WritesTo(followerPeer, FollowerCommand).front(), std::vector<int32_t>{2});
    const auto homing = WritesTo(cardPeer, CardGoOriginBlock);
    ASSERT_EQ(homing.size(), 1u);
    EXPECT_EQ(homing[0].at(0), 0b11);
    // The travel of 0 to 1000 at 100 pulses a unit is 0 to 100000, widened by 50 pulses at each
    // end. The upper limit comes first, and Y's pair starts 8 addresses after X's.
    EXPECT_EQ(WritesTo(cardPeer, CardSoftLimits), (std::vector<std::vector<int32_t>>{{100050, -50}}));
    EXPECT_EQ(WritesTo(cardPeer, CardSoftLimits + 8), (std::vector<std::vector<int32_t>>{{100050, -50}}));
    const auto flags = WritesTo(cardPeer, CardEnableFlag2);
    ASSERT_EQ(flags.size(), 2u);
    // The first write clears all four bits from 8 to 11; the second must set bits 8 and 9, the
    // mask 0b11 moved up by eight.
    EXPECT_EQ(flags[0].at(0) & 0xF00, 0);
    EXPECT_EQ(flags[1].at(0) & 0x300, 0x300);
}

// "General.Safe Position" 2.7 passes 2000 micrometres: truncated, then scaled.
TEST_F(HomingProcedures, TheCalibrationPassesTheTruncatedSafePosition)
{
    GetRawSysPara()->m_safePosition = 2.7;
    GetRawSysPara()->m_enableSignalCorrection = true;
    machine.StartZFCalibration();
    EXPECT_EQ(Callbacks(), (CallbackList{stepZFStartCalibration, stepZFWaitCalibrationDone, stepZFOpenSuppression, setState}));
    EXPECT_EQ(Descriptions(), (QStringList{"HVT start calibration", "HVT calibration Done", "ZF Open Suppression", ""}));
    EXPECT_EQ(ActionList().at(0).arguments, std::vector<QVariant>{2000});
    EXPECT_EQ(ActionList().at(2).arguments, std::vector<QVariant>{0});
    machine.SetState(VMStateIdle);
    GetRawSysPara()->m_enableSignalCorrection = false;
    machine.StartZFCalibration();
    // Without signal correction the step gets no argument at all, rather than a 0.
    EXPECT_TRUE(ActionList().at(0).arguments.empty());
}

// Each grade of the follower's calibration gives its text and the table in
// "calib.csv"; until a grade arrives the list waits.
TEST_F(HomingProcedures, EachCalibrationGradeReportsItsTextAndWritesTheTable)
{
    // The words differ only in their low bits and have bit 31 set, so they are kept unsigned and
    // cast when loaded into the peer.
    const std::pair<uint32_t, const char *> grades[] = {
        {0x80000010u, "HVT calibration done, the result is excellence"},
        {0x80000011u, "HVT calibration done, the result is good"},
        {0x80000012u, "HVT calibration done, the result is bad"}};
    GetRawSysPara()->m_safePosition = 2.7;
    GetRawSysPara()->m_enableSignalCorrection = true;
    int grade = 0;
    for (const auto &[word, text] : grades) {
        SCOPED_TRACE(text);
        // Two hundred values, two addresses apart, shifted by 100 for each grade. The first row is
        // "0,1" for the first grade and "100,101" for the second, so a table left from the round
        // before would be noticed.
        for (int i = 0; i < 200; ++i)
            followerPeer.setRegister(FollowerRegisters::CalibrationTableRegister + 2 * i, 100 * grade + i);
        // Clears the word of the round before, which would otherwise end the wait at once. The
        // requests are cleared too, so that the first command found below is this round's.
        followerPeer.setRegister(FollowerRunState, 0);
        followerPeer.clearRequests();
        machine.StartZFCalibration();
        // With no grade yet, the list must stay at action 1, the wait for the calibration.
        EXPECT_EQ(RunList(20), StepNotYet);
        EXPECT_EQ(machine.Steps().ActionIndex(), 1);
        followerPeer.setRegister(FollowerRunState, int(word));
        ASSERT_EQ(RunList(), StepDone);
        EXPECT_EQ(WritesTo(followerPeer, FollowerCommand).front(), (std::vector<int32_t>{7, 2000}));
        // The text is waited for instead of read at once. The capture copies it under a new name
        // because a lambda in C++17 cannot capture a structured binding.
        EXPECT_TRUE(WaitFor([&, expected = text] { return console.Lines().contains(expected); }, VMPatienceMs));
        const QStringList rows = TextFileLines(GetSysLoggerDir() + "/calib.csv");
        // Two values to a row make 100 rows. The same count in the later rounds shows that the
        // file is replaced and not appended to.
        ASSERT_EQ(rows.size(), 100);
        EXPECT_EQ(rows.front(), QString("%1,%2").arg(100 * grade).arg(100 * grade + 1));
        EXPECT_EQ(rows.back(), QString("%1,%2").arg(100 * grade + 198).arg(100 * grade + 199));
        ++grade;
    }
}
