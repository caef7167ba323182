// The short lists around the recovery of an interrupted cut: the paused
// state a recovered run waits in, the move back to where the cut stopped, and
// a plain move to a position.  Built on the GUI thread, run by the kernel.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMStepAliases.h"

void CVirtualMachine::RecoverProcess()
{
    ClearActionSteps();
    appendStep(&CVirtualMachine::stepSetState, {int(VMStatePaused)});
    SetLaserProcess(false);
    SetZeroTailModeStarted(false);
    StartProcessActionSteps();
}

// A short tail held by the middle chuck is let go before the head moves back
// along the tube; a chuck that is loose already (or has no ports) needs no
// steps.
bool CVirtualMachine::middleChuckToLooseForBreakPoint(const CAxisCoord &p_breakPt)
{
    const CHardPara &hard = *GetHardPara();
    const CChuckAction &loose = hard.m_chucks[ChuckMiddle].loose;
    return GetRawSysPara()->m_shortTailEnable && p_breakPt[CAxisCoord::Y] >= hard.m_shortTailTriggerYPosition &&
           IsInputActive(loose.doneInput, true) && IsOutputActive(loose.output, false);
}

void CVirtualMachine::StartMoveToBreakPoint(const CAxisCoord &p_breakPt)
{
    const int state = State();
    const CSysPara &sys = *GetRawSysPara();
    const bool looseMiddleChuck = middleChuckToLooseForBreakPoint(p_breakPt);
    ClearActionSteps();
    appendStep(StepAlias::stepZFMoveToSafePos);
    if (looseMiddleChuck) {
        appendStep(&CVirtualMachine::stepChuckLoose, {int(ChuckMiddle)}, tr("Middle Chuck Loose"));
        appendStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMiddle)}, tr("Wait Middle Chuck Loose Done"));
        appendStep(&CVirtualMachine::stepDelay, {GetHardPara()->m_chucks[ChuckMiddle].loose.delayAfter});
    }
    appendStep(StepAlias::stepZFWaitMoveDone);
    appendMoveToCoord(StepAlias::stepAxisMoveToCoord, p_breakPt, sys.m_jumpSpeed, sys.m_jumpAcc, true);
    appendStep(&CVirtualMachine::stepSetState, {state});
    appendStep(&CVirtualMachine::stepEmitMoveToBreakPtDone);
    StartActionSteps();
}

void CVirtualMachine::StartMoveToAxisCoord(const CAxisCoord &p_coord)
{
    const int state = State();
    const double jogSpeed = GetRawSysPara()->m_jogSpeed;
    ClearActionSteps();
    appendMoveToCoord(StepAlias::stepAxisMoveToCoord, p_coord, jogSpeed, 10.0 * jogSpeed, false);
    appendStep(&CVirtualMachine::stepSetState, {state});
    StartActionSteps();
}

void CVirtualMachine::EnterSimulationState()
{
    SetLaserProcess(false);
    SetState(VMStateSimulation);
}
