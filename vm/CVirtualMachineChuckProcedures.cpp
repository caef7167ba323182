// The operator's chuck, holder and offloader commands: short procedures
// that clamp or open one chuck and lift or lay down holders, the toggles that
// remember what they did last, and the offloaders' outputs.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMStepAliases.h"

// The clamp is queued as a short action list: act, wait until the chuck reports clamped, then put
// back the state the machine had before. An index that names no chuck counts as done, while a busy
// machine or a refused middle chuck gives StepFailed. StepDone from here means the procedure was
// started, not that the chuck is closed.
int CVirtualMachine::ChuckClamp(int p_chuck)
{
    if (!IsChuckIndex(p_chuck))
        return StepDone;
    if (RefuseProcedureWhileBusy(tr("Chuck clamp")))
        return StepFailed;
    // Only the middle chuck has a refusal of its own, asked before any step is queued.
    if (p_chuck == ChuckMiddle && refuseMiddleChuckClamp())
        return StepFailed;
    startProcedure({{&CVirtualMachine::stepChuckClamp, {p_chuck}, tr("Chuck Clamp")},
                    {&CVirtualMachine::stepWaitChuckClamped, {p_chuck}, tr("Wait Chuck Clamp Done")},
                    restoreStateStep()});
    return StepDone;
}

void CVirtualMachine::ChuckLoose(int p_chuck)
{
    if (!IsChuckIndex(p_chuck) || RefuseProcedureWhileBusy(tr("Chuck loose")))
        return;
    startProcedure({{&CVirtualMachine::stepChuckLoose, {p_chuck}, tr("Chuck Loose")},
                    {&CVirtualMachine::stepWaitChuckLoose, {p_chuck}, tr("Wait Chuck Loose Done")},
                    restoreStateStep()});
}

// Unlike the command for all holders, this list has no separate wait step before the state is
// restored.
void CVirtualMachine::HolderLiftUp(int p_holder)
{
    if (RefuseProcedureWhileBusy(tr("Holder lift up")))
        return;
    startProcedure({{&CVirtualMachine::actHolderLiftUp, {p_holder}, tr("Holder Lift Up")}, restoreStateStep()});
}

void CVirtualMachine::HolderLayDown(int p_holder)
{
    if (RefuseProcedureWhileBusy(tr("Holder lay down")))
        return;
    startProcedure({{&CVirtualMachine::actHolderLayDown, {p_holder}, tr("Holder Lay Down")}, restoreStateStep()});
}

void CVirtualMachine::AllHolderLiftUp()
{
    if (RefuseProcedureWhileBusy(tr("All holders lift up")))
        return;
    startProcedure({{&CVirtualMachine::stepAllHolderLiftUp, {}, tr("All Holder Lift Up")},
                    {StepAlias::stepWaitAllHolderLiftUp, {}, tr("Wait All Holder Lift Up Done")},
                    restoreStateStep()});
}

void CVirtualMachine::AllHolderLayDown()
{
    if (RefuseProcedureWhileBusy(tr("All holders lay down")))
        return;
    startProcedure({{&CVirtualMachine::stepAllHolderLayDown, {}, tr("All Holder Lay Down")},
                    {StepAlias::stepWaitAllHolderLayDown, {}, tr("Wait All Holder Lay Down Done")},
                    restoreStateStep()});
}

// The remembered state turns whether the procedure starts or not: the next
// toggle offers the other action.
void CVirtualMachine::ToggleChuck(int p_chuck)
{
    if (!IsChuckIndex(p_chuck))
        return;
    // A reference into the array, so that the flip at the end lands in the remembered slot. It is
    // a memory of the last command, not a reading of the chuck's sensors.
    bool &loosened = m_chuckLoosened[p_chuck];
    if (loosened)
        ChuckClamp(p_chuck);
    else
        ChuckLoose(p_chuck);
    loosened = !loosened;
}

void CVirtualMachine::ToggleHolder(int p_holder)
{
    if (!IsHolderIndex(p_holder))
        return;
    bool &up = m_holderLifted[p_holder];
    if (up)
        HolderLayDown(p_holder);
    else
        HolderLiftUp(p_holder);
    up = !up;
}

bool CVirtualMachine::ToggleAllHolders()
{
    // Holder 0 speaks for all of them: with holder 0 down and holder 1 up, both are sent up.
    // Writing the same value to every slot then brings individually toggled holders back into
    // step.
    const bool up = !m_holderLifted[0];
    if (up)
        AllHolderLiftUp();
    else
        AllHolderLayDown();
    for (bool &lifted : m_holderLifted)
        lifted = up;
    return up;
}

bool CVirtualMachine::IsChuckLoosened(int p_chuck) const
{
    // The index is checked before the array is read, so a number that names no chuck answers
    // false.
    return IsChuckIndex(p_chuck) && m_chuckLoosened[p_chuck];
}

bool CVirtualMachine::IsHolderLifted(int p_holder) const
{
    return IsHolderIndex(p_holder) && m_holderLifted[p_holder];
}

void CVirtualMachine::TubeOffloaderLift()
{
    AutoLiftTubeOffloader();
}

void CVirtualMachine::TubeOffloaderDown()
{
    // Lowering starts no action list: each configured output is switched off directly, without the
    // busy check of the chuck commands.
    for (const CIOInfo &offloader : GetHardPara()->m_offloaderOutputs)
        DeactivateOutput(offloader, false);
}
