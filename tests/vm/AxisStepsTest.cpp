// The axis move steps as the card peer receives them, the basic output steps
// and the work frame.

#include "PeerMachine.h"

#include "vm/AllAxisDistanceJogInfo.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include "LogTestSupport.h"

#include <cmath>

namespace {

using Words = std::vector<int32_t>;

CAxisCoord Coord(double p_x, double p_y, double p_z, double p_b)
{
    CAxisCoord coord;
    coord[0] = p_x;
    coord[1] = p_y;
    coord[2] = p_z;
    coord[3] = p_b;
    return coord;
}

class AxisSteps : public PeerMachine
{
protected:
    void SetPulseEquivalents(double p_x, double p_y, double p_z, double p_b)
    {
        CHardPara &hard = *GetHardPara();
        hard.m_axes[AxisSlotX].pulsesPerUnit = p_x;
        hard.m_axes[AxisSlotY1].pulsesPerUnit = p_y;
        hard.m_axes[AxisSlotB2ZV].pulsesPerUnit = p_z;
        hard.m_axes[AxisSlotB1].pulsesPerUnit = p_b;
    }
};

// The kernel thread runs its cycle: the action list with it.
class AxisStepsOnTheKernel : public AxisSteps
{
protected:
    void BeforeInit() override
    {
        AxisSteps::BeforeInit();
        machine.SetLoopBody([this] { machine.RunKernelCycle(); });
    }
};

} // namespace

// The rotation from 10 to 350 degrees: the shorter way is 20 back.
TEST_F(AxisSteps, AMoveToACoordinateTurnsTheShorterWayOnlyWhenAsked)
{
    SetPulseEquivalents(1, 1, 1, 100);
    SetCardPulses(0, 0, 0, 1000);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(Coord(0, 0, 0, 350)), 10.0, 20.0, true}), 1);
    SetCardPulses(0, 0, 0, 1000); // the peer ran the move
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(Coord(0, 0, 0, 350)), 10.0, 20.0, false}), 1);
    // Only B moves: its speed and acceleration in pulses.
    EXPECT_EQ(Moves(), (std::vector<Words>{{0, 0, 0, -2000, 1000, 2000}, {0, 0, 0, 34000, 1000, 2000}}));
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_TRUE(console.Lines().contains("Axis Move Rel Pulse X: 0, Y: 0, Z: 0 A: -2000 Speed 1000 Acc 2000"));
    EXPECT_EQ(console.Colors().front(), VMNormalColor());
}

TEST_F(AxisSteps, AZDistanceOfMinus270MovesZUpBy90TheShorterWayUnlessZIsKept)
{
    SetPulseEquivalents(1, 1, 10, 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(Coord(0, 0, -270, 0)), 5.0, 5.0, true}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo,
                  {QVariant::fromValue(Coord(3, 0, -270, 0)), 5.0, 5.0, true, true}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{0, 0, 900, 0, 50, 50}, {3, 0, 0, 0, 5, 5}}));
}

// The common speed is the smallest of the moving axes' speeds in pulses;
// an axis that does not move has no say.
TEST_F(AxisSteps, OnlyTheMovingAxesSetTheSpeedOfACoordinateMove)
{
    SetPulseEquivalents(100, 10, 1, 1);
    // From X 0, Y 50 each time (the peer runs the moves).
    const std::vector<CAxisCoord> targets = {Coord(2, 50, 0, 0), Coord(2, 51, 0, 0), Coord(0, 50, 0, 0)};
    for (const CAxisCoord &target : targets) {
        SetCardPulses(0, 500, 0, 0);
        EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(target), 3.0, 7.0, false}), 1);
    }
    // Nothing moves: speed and acceleration 1.
    EXPECT_EQ(Moves(), (std::vector<Words>{{200, 0, 0, 0, 300, 700}, {200, 10, 0, 0, 30, 70}, {0, 0, 0, 0, 1, 1}}));
}

TEST_F(AxisSteps, ARelativeCoordinateMoveNeverMovesZAndFoldsTheRotation)
{
    SetPulseEquivalents(2, 3, 4, 5);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRelCoord, {QVariant::fromValue(Coord(1, 2, 50, 270)), 10.0, 10.0}),
              1);
    // Z's distance still counts for the speed.
    EXPECT_EQ(Moves(), (std::vector<Words>{{2, 6, 0, -450, 20, 20}}));
}

TEST_F(AxisSteps, APulseEquivalentBelowOneCountsAsOne)
{
    SetPulseEquivalents(0.5, 0.0, -3.0, 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {0, 10.0, 20.0, 30.0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {1, -7.9, 20.0, 30.0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {2, 4.0, 20.0, 30.0}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{10, 0, 0, 0, 20, 30}, {0, -7, 0, 0, 20, 30}, {0, 0, 4, 0, 20, 30}}));
}

// An axis above 3 once kept its step list waiting for ever; every single
// axis form now fails it, with nothing sent.
TEST_F(AxisSteps, ASingleAxisMoveOfAnAxisOutsideTheCardFails)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {4, 10.0, 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {-1, 10.0, 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRelDirect, {7, 10.0, 1.0, 1.0, 3}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveAbs, {4, 10.0, 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMovePulseAbs, {5, 10, 1, 1}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRelAlt, {9, 10.0, 1.0, 1.0}), -2);
    EXPECT_EQ(cardPeer.requestCount(), 0);
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_TRUE(console.Lines().contains("Axis 4 is not an axis of the card; the move failed."));
    EXPECT_EQ(console.Colors().front(), VMAlarmColor());
}

// A catalogued length of 1e7 mm at 1000 pulses per mm is 1e10 pulses: it
// wrapped around in an int and moved the wrong way.
TEST_F(AxisSteps, PulsesBeyondTheCardsRangeFailTheMoveWithNothingSent)
{
    SetPulseEquivalents(1000, 1000, 1000, 1000);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {0, 1e7, 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {1, 1.0, 1e7, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {3, 1.0, 1.0, -1e7}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveAbs, {1, -1e7, 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveTo, {QVariant::fromValue(Coord(1e7, 0, 0, 0)), 1.0, 1.0, false}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRelCoord, {QVariant::fromValue(Coord(0, 1e7, 0, 0)), 1.0, 1.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveToGroup, {QVariant::fromValue(Coord(0, 0, 1e7, 0)), 1.0, 1.0, false}),
              -2);
    AllAxisDistanceJogInfo jog;
    jog.axes[2].distance = 1e7;
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisDistanceJogAll, {QVariant::fromValue(jog)}), -2);
    SetCardPulses(-2000000000, 0, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMovePulseAbs, {0, 2000000000, 1, 1}), -2);
    CAxisPulse far;
    far[0] = 2000000000;
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveToPulses, {QVariant::fromValue(far), 1, 1}), -2);
    EXPECT_TRUE(WritesTo(cardPeer, CardAxisMoveRel).empty());
    EXPECT_TRUE(WritesTo(cardPeer, CardAxisMoveGroup).empty());
    // The largest move that fits still goes.
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRel, {0, 2147483.0, 1.0, 1.0}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{2147483000, 0, 0, 0, 1000, 1000}}));
}

// A move the card did not confirm may have run: it fails the list (which
// stops the procedure) instead of counting as "not yet" and being sent
// again in the next cycle.  The
// link's own tries of the one exchange are all the card sees.
TEST_F(AxisStepsOnTheKernel, AMoveTheCardDidNotConfirmFailsItsListAndIsNotSentAgain)
{
    constexpr int TriesOfOneExchange = 3; // the loopback settings' tries
    struct Case
    {
        CVMStep step;
        int reads; // status reads before the move
        int moveRegister;
    };
    const Case cases[] = {
        {CVMStep{&CVirtualMachine::stepAxisMoveRel, {0, 5.0, 1.0, 1.0}, "Move"}, 0, CardAxisMoveRel},
        {CVMStep{&CVirtualMachine::stepAxisMoveToPulses, {QVariant::fromValue(CAxisPulse()), 1, 1}, "Move"}, 1,
         CardAxisMoveGroup},
    };
    for (const CardPeer::Fault fault : {CardPeer::Fault::Exception, CardPeer::Fault::WrongFunction}) {
        for (const Case &c : cases) {
            cardPeer.clearRequests();
            for (int i = 0; i < c.reads; ++i)
                cardPeer.pushFault({});
            for (int i = 0; i < TriesOfOneExchange; ++i)
                cardPeer.pushFault({fault, 0, 4});
            machine.ClearActionSteps();
            machine.AddActionStep(c.step);
            machine.StartActionSteps();
            // The stop list replaces the failed one and runs to its end.
            ASSERT_TRUE(
                WaitFor([&] { return HoldsStopList(machine) && machine.State() == VMStateIdle; }, VMPatienceMs));
            // Nothing can send the move again.
            EXPECT_FALSE(ActionDescriptions(machine).contains("Move"));
            // One exchange, whose tries the card took as one.
            EXPECT_EQ(WritesTo(cardPeer, c.moveRegister).size(), 1u);
            int tries = 0;
            for (const CardPeer::Request &request : cardPeer.requests())
                tries += request.function == 0x40 && request.address == c.moveRegister;
            EXPECT_EQ(tries, TriesOfOneExchange);
            machine.SetState(VMStateIdle);
        }
    }
}

TEST_F(AxisSteps, AbsoluteMovesGoFromTheFreshlyReadPosition)
{
    SetPulseEquivalents(10, 1, 1, 1);
    SetCardPulses(250, 0, 0, 0); // X at 25
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveAbs, {0, 40.0, 2.0, 3.0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMovePulseAbs, {0, 100, 7, 9}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveRelDirect, {0, -1.0, 2.0, 3.0, 5}), 1);
    // Each from where the one before took X: 40, then 10.
    EXPECT_EQ(Moves(), (std::vector<Words>{{150, 0, 0, 0, 20, 30}, {-300, 0, 0, 0, 7, 9}, {-10, 0, 0, 0, 20, 30}}));
}

// The procedures' names of the axis steps reach the members of that
// behaviour: their one-axis "move to" is this machine's absolute move.
TEST_F(AxisSteps, TheProceduresStepNamesReachTheStepsOfTheirBehaviour)
{
    SetPulseEquivalents(10, 1, 1, 1);
    SetCardPulses(250, 0, 0, 0);
    EXPECT_EQ(Run(StepAlias::stepAxisMoveTo, {0, 40.0, 2.0, 3.0}), 1);
    SetCardPulses(250, 0, 0, 0);
    EXPECT_EQ(Run(StepAlias::stepAxisMoveToCoord, {QVariant::fromValue(Coord(40, 0, 0, 0)), 2.0, 3.0, true}), 1);
    EXPECT_EQ(Run(StepAlias::stepSingleAxisMoveRel, {0, 1.0, 2.0, 3.0}), 1);
    EXPECT_EQ(Moves(), (std::vector<Words>{{150, 0, 0, 0, 20, 30}, {150, 0, 0, 0, 20, 30}, {10, 0, 0, 0, 20, 30}}));
}

// Grouped moves: per axis (pulses, speed, acceleration) in the card's
// order, the card's own third word between.
TEST_F(AxisSteps, GroupedMovesCarryEachAxisItsOwnSpeed)
{
    SetPulseEquivalents(2, 3, 4, 10);
    GetRawSysPara()->m_axisLimits[AxisLimitB].first.speed = 90.0;
    GetRawSysPara()->m_axisLimits[AxisLimitB].first.acc = 500.0;
    SetCardPulses(0, 30, 0, 100); // Y at 10, B at 10
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveToGroup,
                  {QVariant::fromValue(Coord(5, 99, -270, 350)), 6.0, 7.0, true}), 1);
    CAxisPulse target;
    target[0] = 8;
    target[1] = 40;
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisMoveToPulses, {QVariant::fromValue(target), 11, 12}), 1);
    AllAxisDistanceJogInfo jog;
    jog.axes[0] = {1.5, 2.0, 3.0};
    jog.axes[3] = {-4.0, 5.0, 6.0};
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisDistanceJogAll, {QVariant::fromValue(jog)}), 1);
    // Not a jog record: no distance, speed and acceleration 1, in pulses.
    EXPECT_EQ(Run(&CVirtualMachine::stepAxisDistanceJogAll, {QString("none")}), 1);
    const auto group = [](std::array<int, 12> p_values) {
        Words words;
        for (int axis = 0; axis < 4; ++axis) {
            const int *record = &p_values[size_t(3 * axis)];
            words.insert(words.end(), {record[1], record[2], record[2] * 20, record[0]});
        }
        return words;
    };
    EXPECT_EQ(WritesTo(cardPeer, CardAxisMoveGroup),
              (std::vector<Words>{group({10, 12, 14, 0, 18, 21, 360, 24, 28, -200, 900, 5000}),
                                  group({8, 11, 12, 10, 11, 12, 0, 11, 12, -100, 11, 12}),
                                  group({3, 4, 6, 0, 3, 3, 0, 4, 4, -40, 50, 60}),
                                  group({0, 2, 2, 0, 3, 3, 0, 4, 4, 0, 10, 10})}));
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_TRUE(console.Lines().contains("Axis Move Rel Pulse X: 10, Y: 0, Z: 360 A: -200 Speed 1 Acc 1"));
}

TEST_F(AxisSteps, BasicOutputStepsWriteTheCard)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {3, true}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {3, false}), 1);
    EXPECT_EQ(OutputWrites(), (std::vector<std::pair<int, bool>>{{3, true}, {3, false}}));
    EXPECT_EQ(Run(&CVirtualMachine::stepSetDA, {2, 1.5}), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardDA1 + 4), (std::vector<Words>{{1500}}));
    EXPECT_EQ(Run(&CVirtualMachine::stepSetPWM, {5000, 40}), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardPwm), (std::vector<Words>{{62500 / 5000, 40}}));
    EXPECT_EQ(Run(&CVirtualMachine::stepClearWarning), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardStandardControl), (std::vector<Words>{{1}}));
    EXPECT_EQ(Run(&CVirtualMachine::stepSetState, {VMStatePaused}), 1);
    EXPECT_EQ(machine.State(), VMStatePaused);
    machine.SetState(VMStateIdle);
}

// Port 0 is not configured; a port above 16 without an extension card has
// nowhere to go: both done, nothing written.
TEST_F(AxisSteps, AnOutputAbove16GoesToTheExtensionCardAndWithoutOneNowhere)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {20, true}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {0, true}), 1);
    EXPECT_EQ(cardPeer.requestCount(), 0);
    OpenExtensionCard();
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {20, true}), 1);
    EXPECT_EQ(WritesTo(extensionPeer, ExtensionOutputs), (std::vector<Words>{{(1 << 19) + 4, 1 << 3}}));
    EXPECT_EQ(cardPeer.requestCount(), 0);
}

TEST_F(AxisSteps, TheWorkFrameComesFromTheHubAndSetsTheOffloadReference)
{
    std::vector<std::vector<QVariant>> calls;
    machine.SetProcessFrameSources(
        [&](const CAxisCoord &p_position, bool p_flag, double p_offset) {
            calls.push_back({p_position[1], p_flag, p_offset});
            return Coord(1, 2, 3, 4);
        },
        [&](const CAxisCoord &p_position) {
            calls.push_back({p_position[1]});
            return Coord(5, 6, 7, 8);
        });
    SetCardPulses(0, 70, 0, 0);
    CHardPara &hard = *GetHardPara();
    hard.m_y1CutStartPosition = 100.0;
    hard.m_y1CutEndPosition = 900.0;
    hard.m_advancedDynamicFeedMinLength = 300.0;
    struct Case
    {
        bool loopFeed;
        bool dynamicFeed;
        double reference;
    };
    // Without loop feed the frame's origin Y; with it the cut start, or the
    // cut end less the shortest dynamic feed.
    for (const Case &c : {Case{false, true, 2.0}, Case{true, false, 100.0}, Case{true, true, 600.0}}) {
        hard.m_enableLoopFeed = c.loopFeed;
        hard.m_enableAdvancedDynamicFeed = c.dynamicFeed;
        EXPECT_EQ(Run(&CVirtualMachine::stepComputeProcessFrame, {true, 2.5}), 1);
        EXPECT_EQ(GetRawSysPara()->m_lastCutY, c.reference);
    }
    EXPECT_EQ(machine.WorkFrame()[3], 4.0);
    EXPECT_EQ(Run(&CVirtualMachine::stepComputeProcessFrameAt), 1);
    EXPECT_EQ(machine.WorkFrame()[0], 5.0);
    EXPECT_EQ(calls.back(), (std::vector<QVariant>{70.0}));
    EXPECT_EQ(calls.front(), (std::vector<QVariant>{70.0, true, 2.5}));
}

TEST_F(AxisSteps, WithoutTheHubsFrameTheFrameStepsFail)
{
    GetRawSysPara()->m_lastCutY = 12.0;
    EXPECT_EQ(Run(&CVirtualMachine::stepComputeProcessFrame, {true, 0.0}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepComputeProcessFrameAt), -2);
    EXPECT_EQ(GetRawSysPara()->m_lastCutY, 12.0);
}

TEST(MachineCoordinates, TheNCRotationInRadiansBecomesDegreesAtElementThree)
{
    CAxisCoord nc = Coord(1, 2, 3, 0);
    nc[CAxisCoord::A] = M_PI / 2;
    nc[5] = 9;
    const CAxisCoord machine = CVirtualMachine::ToMachineCoord(nc);
    EXPECT_EQ(machine[0], 1.0);
    EXPECT_EQ(machine[2], 3.0);
    EXPECT_DOUBLE_EQ(machine[3], 90.0);
    EXPECT_EQ(machine[4], nc[4]);
    EXPECT_EQ(machine[5], 9.0);
}

TEST(MachineCoordinates, SetMaskBitSetsOnlyForOne)
{
    int mask = 0b1001;
    EXPECT_EQ(CVirtualMachine::SetMaskBit(1, 2, mask), 1);
    EXPECT_EQ(mask, 0b1101);
    EXPECT_EQ(CVirtualMachine::SetMaskBit(2, 0, mask), 2);
    EXPECT_EQ(mask, 0b1100);
}

// An output or analogue value the card refuses fails its step, with the
// command and the card's answer named, instead of being written again every
// cycle.
TEST_F(AxisSteps, AnOutputTheCardRefusesFailsItsStepWithItsName)
{
    constexpr int TriesOfOneExchange = 3; // the loopback settings' tries
    const struct Case
    {
        CVMStep::Callback callback;
        std::vector<QVariant> arguments;
        const char *line;
    } cases[] = {
        {&CVirtualMachine::stepSetOutput, {3, true}, "\"Set DO 3\" was not confirmed (answer 1004); the step failed."},
        {&CVirtualMachine::stepSetDA, {1, 2.0}, "\"Set DA 1\" was not confirmed (answer 1004); the step failed."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        for (int i = 0; i < TriesOfOneExchange; ++i)
            cardPeer.pushFault({CardPeer::Fault::Exception, 0, 4});
        EXPECT_EQ(Run(c.callback, c.arguments), StepFailed);
        EXPECT_TRUE(Written(c.line));
        EXPECT_EQ(Run(c.callback, c.arguments), StepDone);
    }
}
