// The actions of the groups "Z-Follower", "Chuck", "Holder", "Logic" and
// "Auxiliary Function".

#include "vm/CVirtualMachine.h"

#include "devices/FollowerRegisters.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/VMColors.h"

namespace {

using FollowerRegisters::FollowingState;
using FollowerRegisters::FollowingSubState;
using FollowerRegisters::MoveEndedState;
constexpr int MoveEndedSubState = 0;

} // namespace

// The starting actions and their waits must share this one test. If only the start were skipped,
// the wait would poll for a state that nothing brings about. Once it has passed, the callers use
// m_follower without a check of their own.
bool CVirtualMachine::followerActionsApply() const
{
    return isFollowerPresent() && !GetSysPara()->m_dryCut;
}

int CVirtualMachine::actZFCustomFollow(std::vector<QVariant> &p_arguments)
{
    // The argument is read before the test, and at() throws on an empty list, so a missing height
    // shows up in a dry cut too.
    const double height = p_arguments.at(0).toDouble();
    if (!followerActionsApply())
        return StepDone;
    return m_follower->FollowTo(height, GetSysPara()->m_hvtFollowSpeed);
}

int CVirtualMachine::actZFWaitCustomFollowDone(std::vector<QVariant> &)
{
    if (!followerActionsApply())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    // Only the low byte of the first word counts, so a value of 0x0105 is compared as 0x05; the
    // second word must match in full. Until both fit, the action asks to be called again.
    return (state[0] & 0xFF) == FollowingState && state[1] == FollowingSubState ? StepDone : StepNotYet;
}

int CVirtualMachine::actZFMoveUp(std::vector<QVariant> &p_arguments)
{
    const double lift = p_arguments.at(0).toDouble();
    if (!followerActionsApply())
        return StepDone;
    // The lift is negated for the jog: a lift of 5 becomes Jog(-5). The absolute move below passes
    // its position with the sign unchanged.
    return m_follower->Jog(-lift, GetSysPara()->m_hvtFollowSpeed);
}

int CVirtualMachine::actZFAbsoluteMove(std::vector<QVariant> &p_arguments)
{
    const double position = p_arguments.at(0).toDouble();
    if (!followerActionsApply())
        return StepDone;
    return m_follower->MoveAbs(position, GetSysPara()->m_hvtFollowSpeed);
}

// No target position is compared, only the follower's run state, so the same wait serves after a
// lift and after an absolute move.
int CVirtualMachine::actZFWaitZFMoveDone(std::vector<QVariant> &)
{
    if (!followerActionsApply())
        return StepDone;
    int state[2] = {0, 0};
    readFollowerRunState(state);
    return (state[0] & 0xFF) == MoveEndedState && state[1] == MoveEndedSubState ? StepDone : StepNotYet;
}

// Once the position is confirmed, an output that closes after done goes back
// to its inactive level.
void CVirtualMachine::closeAfterDone(const CIOInfo &p_output)
{
    // The level written is the opposite of the output's active signal: an output that is active at
    // false is released by writing true. Outputs without the flag keep their level.
    if (p_output.closeAfterDone)
        ports().WriteOutput(p_output.port, !CMachinePorts::ActiveSignal(p_output));
}

int CVirtualMachine::actChuckClampOn(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    // A bad index is skipped and the action still reports done; the matching wait is what reports
    // it as a bad option.
    if (IsChuckIndex(chuck))
        ActivateOutput(chuckAction(chuck, true).output, true);
    return StepDone;
}

int CVirtualMachine::actChuckLooseOff(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    if (IsChuckIndex(chuck))
        ActivateOutput(chuckAction(chuck, false).output, true);
    return StepDone;
}

// A wait for a chuck or holder that does not exist would never end.
int CVirtualMachine::waitChuckAction(const QString &p_action, int p_chuck, bool p_clamp)
{
    if (!IsChuckIndex(p_chuck))
        return reportBadOption(p_action, tr("chuck"), p_chuck);
    const bool reached = p_clamp ? IsChuckClamped(p_chuck, true) : IsChuckLoose(p_chuck, true);
    if (!reached)
        return StepNotYet;
    // Reached only on the call that finds the position confirmed, so the output stays driven
    // during the earlier calls.
    closeAfterDone(chuckAction(p_chuck, p_clamp).output);
    return StepDone;
}

int CVirtualMachine::actChuckWaitClampOn(std::vector<QVariant> &p_arguments)
{
    return waitChuckAction(tr("Wait Chuck Clamp Done"), p_arguments.at(0).toInt(), true);
}

int CVirtualMachine::actChuckWaitLooseOff(std::vector<QVariant> &p_arguments)
{
    return waitChuckAction(tr("Wait Chuck Loose Done"), p_arguments.at(0).toInt(), false);
}

// The holders' pulses run on the global thread pool: the action returns at once.
int CVirtualMachine::actHolderLiftUp(std::vector<QVariant> &p_arguments)
{
    const int holder = p_arguments.at(0).toInt();
    if (IsHolderIndex(holder))
        ActivateOutput(GetHardPara()->m_holders[holder].liftUpOutput, false);
    return StepDone;
}

int CVirtualMachine::actHolderLayDown(std::vector<QVariant> &p_arguments)
{
    const int holder = p_arguments.at(0).toInt();
    if (IsHolderIndex(holder))
        ActivateOutput(GetHardPara()->m_holders[holder].layDownOutput, false);
    return StepDone;
}

// One flag selects both the sensor check and the output, so a finished lift releases the lift
// output and not the lay-down one.
int CVirtualMachine::waitHolderAction(const QString &p_action, int p_holder, bool p_up)
{
    if (!IsHolderIndex(p_holder))
        return reportBadOption(p_action, tr("holder"), p_holder);
    if (!(p_up ? IsHolderUp(p_holder) : IsHolderDown(p_holder)))
        return StepNotYet;
    const CHolderPara &holder = GetHardPara()->m_holders[p_holder];
    closeAfterDone(p_up ? holder.liftUpOutput : holder.layDownOutput);
    return StepDone;
}

int CVirtualMachine::actHolderWaitLiftUpDone(std::vector<QVariant> &p_arguments)
{
    return waitHolderAction(tr("Wait Holder Lift Up Done"), p_arguments.at(0).toInt(), true);
}

int CVirtualMachine::actHolderWaitLayDownDone(std::vector<QVariant> &p_arguments)
{
    return waitHolderAction(tr("Wait Holder Lay Down Done"), p_arguments.at(0).toInt(), false);
}

// Nothing sleeps here: the action is called again until the span has passed, so the delay can run
// over by the time between two calls. A span of 0 ends on the first call.
int CVirtualMachine::actLogicDelay(std::vector<QVariant> &p_arguments)
{
    // The span in 64 bits: the epoch's milliseconds do not fit 32.
    return stepElapsedMs() >= p_arguments.at(0).toInt() ? StepDone : StepNotYet;
}

// Loop times n: the steps from the jump index up to the loop run n + 1
// times; a negative n repeats them until the machine is paused.
int CVirtualMachine::actLogicLoop(std::vector<QVariant> &p_arguments)
{
    const int times = p_arguments.at(0).toInt();
    const int jumpIndex = p_arguments.at(1).toInt();
    // Checked before the counter is touched. A negative index would also put the result below
    // StepJumpBase, where it could no longer be told apart as a jump.
    if (jumpIndex < 0)
        return reportBadOption(tr("Start Loop"), tr("jump index"), jumpIndex);
    // The reference is needed because the count must outlast this call: the loop step is entered
    // afresh after every pass.
    int &counter = m_steps.LoopCounterOfRunningStep();
    ++counter;
    m_loopLimit.store(times);
    // With times 2 the counter reads 1 and 2 on the jumps and 3 on the way out, so the steps run
    // three times in all. The test for times >= 0 keeps -1 from ending at once, since 1 > -1. The
    // reset to 0 lets the same loop start afresh when an outer loop comes round again; a pause
    // resets it too.
    if ((counter > times && times >= 0) || State() == VMStatePaused) {
        counter = 0;
        return StepDone;
    }
    ReportLine(tr("Start Loop %1 / %2").arg(counter).arg(times), VMNormalColor());
    // The target travels in the result itself: jump index 3 returns StepJumpBase + 3.
    return StepJumpBase + jumpIndex;
}

int CVirtualMachine::actLogicResumeProcess(std::vector<QVariant> &)
{
    emit SignalResumeProcess();
    return StepDone;
}

int CVirtualMachine::actAuxiliaryFunctionSeekTubeHead(std::vector<QVariant> &p_arguments)
{
    // The seeking is done by the steps appended here; the result of appending them becomes the
    // result of this action.
    return AppendSeekTubeHeadSteps(p_arguments.at(0).toBool());
}
