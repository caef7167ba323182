// The lists around a recovered cut: the paused state it waits in, the move
// back to the break point (letting a short tail's middle chuck go first) and
// the plain move to a position, as built and as the card receives them.

#include "ProcedureMachine.h"

namespace {

using VM = CVirtualMachine;

// Each test sets parameters, chuck signals and state on a simulated machine, asks it for a move or
// a recovery, and compares the action list it builds with one written out step by step. The
// starting state matters, since a move list ends by setting the state the machine had when the
// list was built. A second fixture lets a script carry the moves out and checks the pulses the
// card was sent and the end signal.
class RecoveryLists : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        CSysPara &sys = *GetRawSysPara();
        // The break point move is expected to carry the jump speed and acceleration, the plain
        // move the jog speed; distinct values make a mix-up show in the list.
        sys.m_jumpSpeed = 300.0;
        sys.m_jumpAcc = 1000.0;
        sys.m_jogSpeed = 20.0;
        sys.m_shortTailEnable = false;
        CHardPara &hard = *GetHardPara();
        WireMainAndMiddleChucks(hard);
        hard.m_chucks[ChuckMiddle].loose.delayAfter = 350;
        hard.m_shortTailTriggerYPosition = 500.0;
    }
    // The middle chuck's loose output (port 4) and its done input (port 12).
    void SetMiddleChuckLoose(bool p_output, bool p_doneInput)
    {
        // Both registers are written before the poll, so the machine sees output and input change
        // together.
        cardPeer.setRegister(CardOutputs, p_output ? PortBit(4) : 0);
        cardPeer.setRegister(CardInputs, p_doneInput ? PortBit(12) : 0);
        machine.PollMCStatus(true);
    }
    // The middle chuck's steps stand between the start of the Z move and the wait for its end, so
    // the chuck opens while Z is still rising, yet both are over before the axes move. The state
    // is put back before the end is signalled.
    std::vector<CVMStep> BreakPointList(const CAxisCoord &p_breakPt, int p_state, bool p_middleChuck)
    {
        std::vector<CVMStep> steps{Step(StepAlias::stepZFMoveToSafePos)};
        if (p_middleChuck) {
            steps.push_back(Step(&VM::stepChuckLoose, {int(ChuckMiddle)}, "Middle Chuck Loose"));
            steps.push_back(Step(&VM::stepWaitChuckLoose, {int(ChuckMiddle)}, "Wait Middle Chuck Loose Done"));
            steps.push_back(Step(&VM::stepDelay, {350}));
        }
        steps.push_back(Step(StepAlias::stepZFWaitMoveDone));
        steps.push_back(Step(StepAlias::stepAxisMoveToCoord, {Arg(p_breakPt), 300.0, 1000.0, true}));
        steps.push_back(Step(StepAlias::stepWaitAxisMoveDone));
        steps.push_back(Step(&VM::stepSetState, {p_state}));
        steps.push_back(Step(&VM::stepEmitMoveToBreakPtDone));
        return steps;
    }
};

// Short tail is off here, so no middle chuck steps get into the runs.
class RecoveryRuns : public ScriptedProcedureRun
{
protected:
    void BeforeInit() override
    {
        ScriptedProcedureRun::BeforeInit();
        GetRawSysPara()->m_jumpSpeed = 300.0;
        GetRawSysPara()->m_jumpAcc = 1000.0;
        GetRawSysPara()->m_jogSpeed = 20.0;
        GetRawSysPara()->m_shortTailEnable = false;
    }
};

} // namespace

// The middle chuck is let go only for a short tail beyond the trigger whose
// chuck reports it can loosen (done input active) and is driven loose.
TEST_F(RecoveryLists, TheBreakPointMoveLetsTheMiddleChuckGoOnlyForAShortTailBeyondTheTrigger)
{
    struct Case
    {
        const char *name;
        bool shortTail;
        double y;
        bool output;
        bool doneInput;
        bool middleChuck;
    };
    // Each refused row breaks exactly one condition and meets the others. The trigger itself
    // counts as beyond: 500.0 lets the chuck go, 499.0 does not.
    const Case cases[] = {
        {"short tail off", false, 800.0, true, true, false},
        {"Y below the trigger", true, 499.0, true, true, false},
        {"Y at the trigger", true, 500.0, true, true, true},
        {"loose output off", true, 800.0, false, true, false},
        {"done input off", true, 800.0, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GetRawSysPara()->m_shortTailEnable = c.shortTail;
        SetMiddleChuckLoose(c.output, c.doneInput);
        // Set anew for each case, because building the list leaves the machine in
        // VMStateActionList.
        machine.SetState(VMStatePaused);
        // The last argument is the 45 degrees in radians.
        const CAxisCoord breakPt = Coord(10.0, c.y, 2.0, 45.0, 0.7853981633974483);
        machine.StartMoveToBreakPoint(breakPt);
        EXPECT_EQ(machine.State(), VMStateActionList);
        ExpectSameSteps(ActionList(), BreakPointList(breakPt, VMStatePaused, c.middleChuck));
    }
}

TEST_F(RecoveryLists, TheMoveToAPositionTurnsByThePlainDifferenceAndKeepsTheState)
{
    machine.SetState(VMStateBusy);
    const CAxisCoord target = Coord(5.0, 6.0, 7.0, 270.0);
    machine.StartMoveToAxisCoord(target);
    ExpectSameSteps(ActionList(), {Step(StepAlias::stepAxisMoveToCoord, {Arg(target), 20.0, 200.0, false}),
                                   Step(StepAlias::stepWaitAxisMoveDone), Step(&VM::stepSetState, {1})});
}

TEST_F(RecoveryLists, ARecoveredRunWaitsPausedWithoutLaserAndTailMode)
{
    // Both flags start true, so that finding them false shows the recovery cleared them.
    machine.SetLaserProcess(true);
    machine.SetZeroTailModeStarted(true);
    machine.RecoverProcess();
    EXPECT_FALSE(machine.IsLaserProcess());
    EXPECT_FALSE(machine.IsZeroTailModeStarted());
    EXPECT_EQ(machine.State(), VMStateActionList);
    ExpectSameSteps(ActionList(), {Step(&VM::stepSetState, {int(VMStatePaused)})});
    EXPECT_EQ(RunList(), StepDone);
    EXPECT_EQ(machine.State(), VMStatePaused);
}

TEST_F(RecoveryLists, TheStateSettersWriteTheStateWord)
{
    struct Case
    {
        void (CVirtualMachine::*setter)();
        int state;
    };
    for (const Case &c : {Case{&VM::EnterSimulationState, VMStateSimulation}, Case{&VM::ResetState, VMStateIdle},
                          Case{&VM::ClearState, VMStateIdle}, Case{&VM::SetStateOne, VMStateBusy}}) {
        // None of the setters leads to the paused state, so a setter that did nothing would fail
        // the check.
        machine.SetState(VMStatePaused);
        machine.SetLaserProcess(true);
        (machine.*c.setter)();
        EXPECT_EQ(machine.State(), c.state);
    }
    machine.SetLaserProcess(true);
    machine.EnterSimulationState();
    EXPECT_FALSE(machine.IsLaserProcess());
}

// B at 0 and a break point at 270: the way back turns -90, the plain move
// the whole 270; both end in the state they were built in.
TEST_F(RecoveryRuns, TheBreakPointIsReachedTheShorterWayAndSignalsItsEnd)
{
    struct Case
    {
        bool breakPoint;
        int bPulses;
        int finalState;
    };
    for (const Case &c : {Case{true, -9000, VMStatePaused}, Case{false, 27000, VMStateBusy}}) {
        SCOPED_TRACE(c.breakPoint ? "break point" : "plain move");
        // The last case's script and requests go first, so that Moves() holds this case's single
        // move.
        script.reset();
        cardPeer.clearRequests();
        PlaceAxes(40, 20, 0, 0);
        StartScript();
        machine.SetState(c.finalState);
        // The slot has no receiver object, so it runs in whichever thread emits the signal; hence
        // the atomic.
        std::atomic<int> done{0};
        const QMetaObject::Connection connection = QObject::connect(
            &machine, &CVirtualMachine::SignalMoveToBreakPtDone, [&done] { ++done; });
        const CAxisCoord target = Coord(100.0, 250.0, 0.0, 270.0, 4.71238898038469);
        if (c.breakPoint)
            machine.StartMoveToBreakPoint(target);
        else
            machine.StartMoveToAxisCoord(target);
        WaitListDone(c.finalState);
        // The slot holds a reference to done, so it is cut off before an ASSERT below can leave
        // the scope.
        QObject::disconnect(connection);
        const auto moves = Moves();
        ASSERT_EQ(moves.size(), 1u);
        // Moves are relative, at 100 pulses a unit: X 100 - 40 = 60 gives 6000, Y 250 - 20 = 230
        // gives 23000, and B turns -90 or 270.
        EXPECT_EQ(moves[0][0], 6000);
        EXPECT_EQ(moves[0][1], 23000);
        EXPECT_EQ(moves[0][3], c.bPulses);
        EXPECT_EQ(done.load(), c.breakPoint ? 1 : 0);
    }
}
