// The returns to saved points and to the rotation centre, the cross marked
// with the laser and the border trace: the lists their builders make, the
// moves the card receives when the kernel runs them, and the refusals of
// values a remote request may carry.

#include "ProcedureMachine.h"

#include <cmath>
#include <limits>

namespace {

using VM = CVirtualMachine;

// The values differ where it matters, so an expected step shows which setting reached it: ordinary
// jumps carry 300 and 1000, returns to the rotation centre 250 and 1000, laser strokes an
// acceleration of 800. Changing a number here means changing the expected lists and moves below.
void SetMoveSpeeds()
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_jumpSpeed = 300.0;
    sys.m_jumpAcc = 1000.0;
    sys.m_returnJumpSpeed = 250.0;
    sys.m_cutAcc = 800.0;
}

class ReturnLists : public ProcedureMachine
{
protected:
    // These settings show up again as step arguments: the index 2 in stepReturnMarkPoint, and 120
    // and 350 as the X and B that StartReturnRotateCenterEx aims for.
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        SetMoveSpeeds();
        CSysPara &sys = *GetRawSysPara();
        sys.m_markPointIndex = 2;
        sys.m_mechCenterX = 120.0;
        sys.m_levelFaceB = 350.0;
    }
    // The two steps that must open each return and border list, so that no axis move starts before
    // the follower has finished rising. The mark cross does not begin with them.
    const std::vector<CVMStep> Lift{Step(StepAlias::stepZFMoveToSafePos), Step(StepAlias::stepZFWaitMoveDone)};
};

// Only the speeds are set for the tests that run their lists; a test that needs the mechanical
// centre or the level face sets them itself before it starts.
class ReturnRuns : public ScriptedProcedureRun
{
protected:
    void BeforeInit() override
    {
        ScriptedProcedureRun::BeforeInit();
        SetMoveSpeeds();
    }
};

// The first list is taken by value and extended as a copy, so shared lists such as Lift and cross
// stay unchanged and calls can be nested.
std::vector<CVMStep> Concat(std::vector<CVMStep> p_first, const std::vector<CVMStep> &p_second)
{
    p_first.insert(p_first.end(), p_second.begin(), p_second.end());
    return p_first;
}

} // namespace

TEST_F(ReturnLists, ReturnsToTheMarkAndDockPointsLiftTheFollowerFirst)
{
    struct Case
    {
        const char *name;
        bool correction;
        // The state the machine is in when the list is built, which the last step of that list
        // must put back.
        int state;
        std::function<void(VM &)> build;
        // The steps expected between the lift and the final wait, with the signal correction ahead
        // of the return when it is enabled.
        std::vector<CVMStep> point;
    };
    const std::vector<CVMStep> correct{Step(StepAlias::stepZFCorrectSignal, {}, "ZF Correct Signal")};
    const Case cases[] = {
        {"mark point", false, VMStateIdle, [](VM &m) { m.StartReturnMarkPoint(); },
         {Step(&VM::stepReturnMarkPoint, {2})}},
        {"mark point, corrected", true, VMStateIdle, [](VM &m) { m.StartReturnMarkPoint(); },
         Concat(correct, {Step(&VM::stepReturnMarkPoint, {2})})},
        {"mark point while paused", false, VMStatePaused, [](VM &m) { m.StartReturnMarkPoint(); },
         {Step(&VM::stepReturnMarkPoint, {2})}},
        {"dock point", false, VMStateBusy, [](VM &m) { m.StartReturnDockPoint(); },
         {Step(&VM::stepReturnDockPoint)}},
        {"dock point, corrected", true, VMStateIdle, [](VM &m) { m.StartReturnDockPoint(); },
         Concat(correct, {Step(&VM::stepReturnDockPoint)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GetRawSysPara()->m_enableSignalCorrection = c.correction;
        // The state has to be set before the builder runs, because the builder saves it as the
        // argument of the closing stepSetState. A return started while paused therefore ends
        // paused, although the machine is in VMStateActionList meanwhile.
        machine.SetState(c.state);
        c.build(machine);
        EXPECT_EQ(machine.State(), VMStateActionList);
        ExpectSameSteps(ActionList(), Concat(Concat(Lift, c.point), {Step(StepAlias::stepWaitAxisMoveDone),
                                                                     Step(&VM::stepSetState, {c.state})}));
    }
    // The last case left the correction on. With it off again the list has two lift steps, the
    // return, the wait and the state step, 5 in all; a correction that lingered would make it 6.
    GetRawSysPara()->m_enableSignalCorrection = false;
    machine.SetState(VMStateIdle);
    machine.StartReturnMarkPoint();
    EXPECT_EQ(ActionList().size(), 5u);
    machine.SetState(VMStateIdle);
}

TEST_F(ReturnLists, TheRotationCentreReturnsTurnBAndMoveXOnly)
{
    PlaceAxes(10, 20, 5, 30);
    // The target's Y 7 and Z 3 must not reach the move, which keeps the placed 20 and 5. Its last
    // value is an angle in radians, so M_PI / 2 becomes B 90, an absolute position and not a turn
    // added to the present 30.
    machine.StartReturnRotateCenter(Coord(100, 7, 3, 0, M_PI / 2));
    const auto expected = [&](double p_x, double p_b) {
        return Concat(Lift, {Step(StepAlias::stepAxisMoveToCoordEx, {Arg(Coord(p_x, 20, 5, p_b)), 250.0, 1000.0, true}),
                             Step(StepAlias::stepWaitAxisMoveDone), Step(&VM::stepSetState, {0})});
    };
    ExpectSameSteps(ActionList(), expected(100, 90));
    machine.SetState(VMStateIdle);
    // Here the target comes from the parameters. The list carries B as the plain 350; the shorter
    // way round is only seen once the list runs, as the next test shows.
    machine.StartReturnRotateCenterEx();
    ExpectSameSteps(ActionList(), expected(120, 350));
    machine.SetState(VMStateIdle);
}

// The pulses are relative to the starting position at 100 per unit: X goes from 40 to 120, which
// gives 8000, and B turns from 10 down to -10, which gives -2000 instead of the 34000 of the long
// way round.
TEST_F(ReturnRuns, TheMechanicalCentreFromBTenToTheLevelFaceAtThreeHundredFiftyTurnsBackTwenty)
{
    GetRawSysPara()->m_mechCenterX = 120.0;
    GetRawSysPara()->m_levelFaceB = 350.0;
    PlaceAxes(40, 20, 5, 10);
    StartScript();
    machine.StartReturnRotateCenterEx();
    WaitListDone();
    const auto groups = WritesTo(cardPeer, CardAxisMoveGroup);
    // A single group write means X and B travel together in one move. The check is an assertion
    // because groups[0] is read next.
    ASSERT_EQ(groups.size(), 1u);
    // Each channel's record ends with its pulses: X, Y, the third, B.
    EXPECT_EQ((std::vector<int32_t>{groups[0][3], groups[0][7], groups[0][11], groups[0][15]}),
              (std::vector<int32_t>{8000, 0, 0, -2000}));
    const std::array<double, 4> axes = script->Axes();
    EXPECT_DOUBLE_EQ(axes[0], 120.0);
    EXPECT_DOUBLE_EQ(axes[1], 20.0);
    EXPECT_DOUBLE_EQ(axes[3], -10.0); // 350 within one turn
}

TEST_F(ReturnLists, AMarkCrossStrokesAlongXThenYAndEndsOverTheCameraWhenItIsOffsetInThePlane)
{
    const CAxisCoord c = Coord(100, 50, 7, 30);
    // With width 10 each stroke reaches 5 to either side of the centre: X 95 to 105 at Y 50, then
    // Y 45 to 55 at X 100. The approach to a stroke uses the jump speed, the stroke itself the
    // given 12 with the cutting acceleration. A wait precedes each change of current, so the laser
    // settings change only between moves.
    const std::vector<CVMStep> cross{
        Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(95, 50, 7, 30)), 300.0, 1000.0, false}),
        Step(StepAlias::stepWaitAxisMoveDone),
        Step(StepAlias::stepSetCutPeakCurrent, {4, 60}),
        Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(105, 50, 7, 30)), 12.0, 800.0, false}),
        Step(StepAlias::stepWaitAxisMoveDone),
        Step(StepAlias::stepSetPeakCurrent, {4}),
        Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(100, 45, 7, 30)), 300.0, 1000.0, false}),
        Step(StepAlias::stepWaitAxisMoveDone),
        Step(StepAlias::stepSetCutPeakCurrent, {4, 60}),
        Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(100, 55, 7, 30)), 12.0, 800.0, false}),
        Step(StepAlias::stepWaitAxisMoveDone),
        Step(StepAlias::stepSetPeakCurrent, {4}),
    };
    const std::vector<CVMStep> end{Step(&VM::stepSetState, {0})};
    struct Case
    {
        double dx, dy, dz;
        std::vector<CVMStep> expected;
    };
    // The camera move depends on X and Y alone, but once it is made it takes the Z offset along:
    // -3, 0, 4 ends at X 97 and Z 11.
    const Case cases[] = {
        {0, 0, 0, Concat(cross, end)},
        {0, 0, 5, Concat(cross, end)}, // a camera offset in Z alone makes no move
        {0, 2, 0,
         Concat(Concat(cross, {Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(100, 52, 7, 30)), 300.0, 1000.0, false}),
                               Step(StepAlias::stepWaitAxisMoveDone)}),
                end)},
        {-3, 0, 4,
         Concat(Concat(cross, {Step(StepAlias::stepAxisMoveToCoord, {Arg(Coord(97, 50, 11, 30)), 300.0, 1000.0, false}),
                               Step(StepAlias::stepWaitAxisMoveDone)}),
                end)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy << ", " << k.dz);
        machine.SetState(VMStateIdle);
        machine.MarkCross(c, 10.0, 12.0, 60, k.dx, k.dy, k.dz);
        ExpectSameSteps(ActionList(), k.expected);
    }
    machine.SetState(VMStateIdle);
}

TEST_F(ReturnRuns, AMarkCrossRunsItsStrokesAndEndsTwoOffInYOverTheCamera)
{
    PlaceAxes(0, 0, 7, 30);
    StartScript();
    machine.MarkCross(Coord(100, 50, 7, 30), 10.0, 12.0, 60, 0, 2, 0);
    WaitListDone();
    // The card receives relative moves, so the starting position is needed to add them up into
    // absolute positions.
    const auto positions = PositionsAfterMoves({0, 0, 7, 30});
    using P = std::array<double, 4>;
    EXPECT_EQ(positions, (std::vector<P>{{95, 50, 7, 30}, {105, 50, 7, 30}, {100, 45, 7, 30}, {100, 55, 7, 30},
                                         {100, 52, 7, 30}}));
    EXPECT_EQ(script->Axes(), (P{100, 52, 7, 30}));
}

// The values of a remote request reach the moves and the laser only once
// checked: each refusal names its reason and leaves the running list.
TEST_F(ReturnLists, AMarkCrossRefusesValuesThatCannotBeMarked)
{
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotX].maxLength = 1000.0;
    hard.m_axes[AxisSlotX].startPosition = 0.0;
    hard.m_axes[AxisSlotY1].maxLength = 3000.0;
    hard.m_axes[AxisSlotY1].startPosition = 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        CAxisCoord centre;
        double width, speed;
        int power;
        double dx, dy, dz;
        QString reason;
    };
    // Each case expects one definite reason. An infinite width would also overrun the travel, yet
    // it must be reported as not finite, so that check comes first. The travel is checked for the
    // stroke ends, as 998 + 5 = 1003 and 2 - 5 = -3, and for the camera move: 990 + 15 = 1005 is
    // refused although the strokes end at 995.
    const Case cases[] = {
        {"centre not a number", Coord(nan, 50, 0, 0), 10, 12, 60, 0, 0, 0, "a value is not a finite number"},
        {"infinite B", Coord(100, 50, 0, inf), 10, 12, 60, 0, 0, 0, "a value is not a finite number"},
        {"infinite width", Coord(100, 50, 0, 0), inf, 12, 60, 0, 0, 0, "a value is not a finite number"},
        {"camera offset not a number", Coord(100, 50, 0, 0), 10, 12, 60, 0, 0, nan, "a value is not a finite number"},
        {"power below 0", Coord(100, 50, 0, 0), 10, 12, -1, 0, 0, 0, "laser power -1 is outside 0 to 100"},
        {"power above 100", Coord(100, 50, 0, 0), 10, 12, 101, 0, 0, 0, "laser power 101 is outside 0 to 100"},
        {"width 0", Coord(100, 50, 0, 0), 0, 12, 60, 0, 0, 0, "cross width 0 is not above 0"},
        {"negative width", Coord(100, 50, 0, 0), -4, 12, 60, 0, 0, 0, "cross width -4 is not above 0"},
        {"speed 0", Coord(100, 50, 0, 0), 10, 0, 60, 0, 0, 0, "mark speed 0 is not above 0"},
        {"stroke beyond X", Coord(998, 50, 0, 0), 10, 12, 60, 0, 0, 0, "X 1003 is outside the axis travel 0 to 1000"},
        {"stroke below Y", Coord(100, 2, 0, 0), 10, 12, 60, 0, 0, 0, "Y -3 is outside the axis travel 0 to 3000"},
        {"camera beyond X", Coord(990, 50, 0, 0), 10, 12, 60, 15, 0, 0, "X 1005 is outside the axis travel 0 to 1000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearActionSteps();
        // One known step stands in for the running list. After the refusal it must still be the
        // only step and the state must still be idle, which shows that nothing was cleared or
        // added.
        machine.AddActionStep(TestStep(&TestMachine::stepReturn, {1}));
        const int linesBefore = console.Lines().size();
        machine.MarkCross(c.centre, c.width, c.speed, c.power, c.dx, c.dy, c.dz);
        EXPECT_EQ(machine.State(), VMStateIdle);
        ASSERT_EQ(machine.Steps().ActionCount(), 1);
        EXPECT_TRUE(machine.Steps().ActionStepAt(0).callback == TestStep(&TestMachine::stepReturn).callback);
        const QStringList lines = Lines(linesBefore + 1);
        ASSERT_GT(lines.size(), linesBefore);
        EXPECT_EQ(lines.back(), "Mark Cross refused: " + c.reason);
    }
    // The travel's ends themselves are marked.
    machine.MarkCross(Coord(995, 5, 0, 0), 10, 12, 100, 0, -5, 0);
    // The strokes reach X 1000 and Y 0, the camera move ends at Y 0 and the power is 100, all
    // limits that are still accepted. The 15 steps are 12 for the cross, 2 for the camera move and
    // 1 for the state, so the step left from the last refusal has been replaced.
    EXPECT_EQ(machine.Steps().ActionCount(), 15);
    machine.SetState(VMStateIdle);
}

TEST_F(ReturnLists, ABorderVisitsTheFourCornersAndReturnsToItsStart)
{
    PlaceAxes(30, 40, 5, 15);
    machine.StartBorder(10, 60, 20, 90);
    std::vector<CVMStep> expected = Lift;
    // The arguments are the two X limits followed by the two Y limits. The path runs up Y at X 10,
    // across to X 60 and down again, then straight from the fourth corner to the starting point,
    // with Z and B held throughout. The moves use the jump speed but an acceleration of 3000, not
    // the 1000 of the other jumps.
    for (const CAxisCoord &corner : {Coord(10, 20, 5, 15), Coord(10, 90, 5, 15), Coord(60, 90, 5, 15),
                                     Coord(60, 20, 5, 15), Coord(30, 40, 5, 15)}) {
        expected.push_back(Step(StepAlias::stepAxisMoveToCoord, {Arg(corner), 300.0, 3000.0, true}));
        expected.push_back(Step(StepAlias::stepWaitAxisMoveDone));
    }
    expected.push_back(Step(&VM::stepSetState, {0}));
    ExpectSameSteps(ActionList(), expected);
    machine.SetState(VMStateIdle);
}

TEST_F(ReturnRuns, ABorderOfNoWidthTracesAlongYAndStillReturnsToItsStart)
{
    PlaceAxes(30, 40, 5, 15);
    StartScript();
    machine.StartBorder(50, 50, 10, 90);
    WaitListDone();
    const auto positions = PositionsAfterMoves({30, 40, 5, 15});
    using P = std::array<double, 4>;
    // With both X limits at 50 the corners coincide in pairs, so the third position repeats the
    // second. That empty move is still sent, and the trace keeps its five moves.
    EXPECT_EQ(positions, (std::vector<P>{{50, 10, 5, 15}, {50, 90, 5, 15}, {50, 90, 5, 15}, {50, 10, 5, 15},
                                         {30, 40, 5, 15}}));
    // Moves 0 and 4 are left out because they do travel in X, from 30 to 50 and back.
    for (size_t move = 1; move < 4; ++move)
        EXPECT_EQ(Moves()[move][0], 0) << move; // the X moves are empty
    EXPECT_EQ(script->Axes(), (P{30, 40, 5, 15}));
}
