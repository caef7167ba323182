// The output, chuck, holder and offloader steps.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CardPulses.h"
#include "vm/MachineSettingCodes.h"
#include "vm/StepWait.h"
#include "vm/VMColors.h"


namespace {

// The card's parameter register "Y Axis Positive Soft Limit".
constexpr int CardYPositiveSoftLimit = 1260;
constexpr int YHomedBit = 1 << 1;

} // namespace

void CVirtualMachine::AutoLiftTubeOffloader()
{
    // The feeder must not wait for the outputs: the pool writes them.
    for (const CIOInfo &offloader : GetHardPara()->m_offloaderOutputs)
        ActivateOutput(offloader, false);
}

int CVirtualMachine::stepLoadTubeOutputsPulse(std::vector<QVariant> &)
{
    for (const CIOInfo &output : GetHardPara()->m_loadTubeOutputs)
        ActivateOutput(output, true);
    return StepDone;
}

int CVirtualMachine::stepLoadTubeOutputsOff(std::vector<QVariant> &)
{
    for (const CIOInfo &output : GetHardPara()->m_loadTubeOutputs)
        DeactivateOutput(output, true);
    return StepDone;
}

int CVirtualMachine::stepClearDustOn(std::vector<QVariant> &)
{
    ActivateOutput(GetHardPara()->m_clearDustOutput, true);
    return StepDone;
}

int CVirtualMachine::stepClearDustOff(std::vector<QVariant> &)
{
    DeactivateOutput(GetHardPara()->m_clearDustOutput, true);
    return StepDone;
}

int CVirtualMachine::stepAutoLoadDoneOutputOn(std::vector<QVariant> &)
{
    ActivateOutput(GetHardPara()->m_afterAutoLoadTubeDoneOutput, true);
    return StepDone;
}

int CVirtualMachine::stepAutoLoadDoneOutputOff(std::vector<QVariant> &)
{
    DeactivateOutput(GetHardPara()->m_afterAutoLoadTubeDoneOutput, true);
    return StepDone;
}

int CVirtualMachine::stepReleasePressCylinders(std::vector<QVariant> &)
{
    if (CheckStartConditions())
        for (int cylinder = 0; cylinder < PressCylinderCount; ++cylinder)
            PressCylinderRelease(cylinder, true);
    return StepDone;
}

int CVirtualMachine::stepNormalModeDoneOutput(std::vector<QVariant> &)
{
    ActivateOutput(GetHardPara()->m_afterNormalModeOutput, true);
    return StepDone;
}

int CVirtualMachine::stepTailModeDoneOutput(std::vector<QVariant> &)
{
    ActivateOutput(GetHardPara()->m_afterTailModeOutput, true);
    return StepDone;
}

int CVirtualMachine::stepBasicLoadDoneOutput(std::vector<QVariant> &)
{
    ActivateOutput(GetHardPara()->m_afterLoadTubeDoneOutput, true);
    return StepDone;
}

int CVirtualMachine::stepSeekTubeDoneOutput(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetSysPara();
    CIOInfo output;
    output.port = sys.m_seekHeadDonePort;
    output.pulseTime = sys.m_seekHeadDoneOutputDelay;
    output.restore = sys.m_seekHeadDoneAutoClose;
    ActivateOutput(output, true);
    return StepDone;
}

// A main chuck of the other logic clamps with its loose output and the reverse.
const CChuckAction &CVirtualMachine::chuckAction(int p_chuck, bool p_clamp) const
{
    const CChuckPara &chuck = GetHardPara()->m_chucks[p_chuck];
    const bool swapped = p_chuck == ChuckMain && GetRawSysPara()->m_mainChuckLogic != 0;
    return p_clamp != swapped ? chuck.clamp : chuck.loose;
}

bool CVirtualMachine::isYAxisHomed()
{
    return (GetCardStatusValue(0, CardStatus::AxisGoOriginState) & YHomedBit) != 0;
}

// A homed Y beyond its length stands where the middle chuck closes.
bool CVirtualMachine::refuseMiddleChuckClamp()
{
    // The coordinate read refreshes the card's status, the homed bits too.
    const double y = GetAxisCoord(true)[1];
    if (!isYAxisHomed() || !(y > GetHardPara()->m_axes[AxisSlotY1].maxLength))
        return false;
    ReportLine(tr("Y axis may have the risk of clash, the middle chuck can not clamp"), VMAlarmColor());
    return true;
}

int CVirtualMachine::stepChuckClamp(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    if (!IsChuckIndex(chuck))
        return StepDone;
    if (chuck == ChuckMiddle && refuseMiddleChuckClamp())
        return StepFailed;
    ActivateOutput(chuckAction(chuck, true).output, true);
    return StepDone;
}

int CVirtualMachine::stepChuckLoose(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    if (IsChuckIndex(chuck))
        ActivateOutput(chuckAction(chuck, false).output, true);
    return StepDone;
}

int CVirtualMachine::stepWaitChuckClamped(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    if (!IsChuckIndex(chuck))
        return StepDone;
    if (!IsChuckClamped(chuck, true))
        return StepNotYet;
    return finishChuckAction(chuck, true);
}

int CVirtualMachine::stepWaitChuckLoose(std::vector<QVariant> &p_arguments)
{
    const int chuck = p_arguments.at(0).toInt();
    if (!IsChuckIndex(chuck))
        return StepDone;
    if (!IsChuckLoose(chuck, true))
        return StepNotYet;
    return finishChuckAction(chuck, false);
}

// A clamp or release confirmed: its output closed when it closes after
// done, the Y soft limit of the middle chuck set, then the chuck's own wait.
int CVirtualMachine::finishChuckAction(int p_chuck, bool p_clamp)
{
    closeAfterDone(chuckAction(p_chuck, p_clamp).output);
    if (p_chuck == ChuckMiddle) {
        const CHardPara &hard = *GetHardPara();
        const CSysPara &sys = *GetSysPara();
        const bool clampLimit = p_clamp && sys.m_enableSoftLimit;
        // Released with a short tail, Y may reach over the chuck.
        const bool looseLimit =
            !p_clamp && sys.m_shortTailEnable && sys.m_enableSoftLimit && hard.m_straddleChuckAction == 0;
        if ((clampLimit || looseLimit) && isYAxisHomed() &&
            writeYSoftLimit(p_clamp ? 0.0 : hard.m_shortTailYExtraDistance) == StepFailed)
            return StepFailed;
    }
    // The chuck's own wait, also for a main chuck of the other logic.
    const CChuckPara &chuck = GetHardPara()->m_chucks[p_chuck];
    const int wait = p_clamp ? chuck.clamp.delayAfter : chuck.loose.delayAfter;
    StepWait(wait);
    return StepDone;
}

// The write's result; -2 when the limit does not fit the card's int.
int CVirtualMachine::writeYSoftLimit(double p_extraLength)
{
    int limit = 0;
    int negative = 0;
    if (!softLimitPulses(1, p_extraLength, limit, negative)) {
        ReportLine(tr("The Y axis soft limit does not fit the card's pulse range; it was not written."),
                   VMAlarmColor());
        return StepFailed;
    }
    return m_card ? m_card->WriteRegister(CardYPositiveSoftLimit, limit, 0) : StepFailed;
}

int CVirtualMachine::stepExtendYSoftLimit(std::vector<QVariant> &)
{
    PollMCStatus(true);
    if (!isYAxisHomed())
        return StepNotYet;
    return writeYSoftLimit(GetHardPara()->m_shortTailYExtraDistance);
}

int CVirtualMachine::stepAllHolderLiftUp(std::vector<QVariant> &)
{
    const CHardPara &hard = *GetHardPara();
    for (const CHolderPara &holder : hard.m_holders)
        ActivateOutput(holder.liftUpOutput, true);
    if (hard.m_offloadMode == OffloadModeIO)
        for (const CIOInfo &offloader : hard.m_offloaderOutputs)
            ActivateOutput(offloader, true);
    return StepDone;
}

int CVirtualMachine::stepAllHolderLayDown(std::vector<QVariant> &)
{
    const CHardPara &hard = *GetHardPara();
    for (const CHolderPara &holder : hard.m_holders)
        ActivateOutput(holder.layDownOutput, true);
    if (hard.m_offloadMode == OffloadModeIO)
        for (const CIOInfo &offloader : hard.m_offloaderOutputs)
            DeactivateOutput(offloader, true);
    return StepDone;
}

// Every holder must confirm, each in its own poll: a holder confirmed once
// counts for the rest of this wait, as an output that closes after done no
// longer reads active.  The confirmed holders are kept in the step's own
// argument (a bit each) and forgotten once the wait ends, so that a list
// that comes back to the step waits again.  A holder without ports counts
// as confirmed.
int CVirtualMachine::waitHolders(std::vector<QVariant> &p_arguments, bool p_up)
{
    if (p_arguments.empty())
        p_arguments.push_back(0);
    int confirmed = p_arguments[0].toInt();
    const CHolderPara *holders = GetHardPara()->m_holders;
    for (int index = 0; index < HolderCount; ++index) {
        const int bit = 1 << index;
        if (confirmed & bit)
            continue;
        const CIOInfo &output = p_up ? holders[index].liftUpOutput : holders[index].layDownOutput;
        const CIOInfo &done = p_up ? holders[index].liftUpDoneInput : holders[index].layDownDoneInput;
        if (!IsInputActive(done, true) || !IsOutputActive(output, true))
            continue;
        confirmed |= bit;
        closeAfterDone(output);
    }
    const bool all = confirmed == (1 << HolderCount) - 1;
    p_arguments[0] = all ? 0 : confirmed;
    return all ? StepDone : StepNotYet;
}

int CVirtualMachine::stepWaitAllHolderUp(std::vector<QVariant> &p_arguments)
{
    return waitHolders(p_arguments, true);
}

int CVirtualMachine::stepWaitAllHolderDown(std::vector<QVariant> &p_arguments)
{
    return waitHolders(p_arguments, false);
}

int CVirtualMachine::stepOffloaderDown(std::vector<QVariant> &)
{
    if (m_card)
        for (const CIOInfo &offloader : GetHardPara()->m_offloaderOutputs)
            m_card->SetDO(offloader.port, !CMachinePorts::ActiveSignal(offloader));
    return StepDone;
}

int CVirtualMachine::stepDelay(std::vector<QVariant> &p_arguments)
{
    StepWait(p_arguments.at(0).toInt());
    return StepDone;
}

int CVirtualMachine::stepLoopBack(std::vector<QVariant> &p_arguments)
{
    const bool *repeat = static_cast<const bool *>(p_arguments.at(0).value<void *>());
    const int target = p_arguments.at(1).toInt();
    const int most = p_arguments.at(2).toInt();
    int &counter = Steps().LoopCounterOfRunningActionStep();
    ++counter;
    if (repeat && *repeat && counter <= most)
        return StepJumpBase + target;
    counter = 0;
    return StepDone;
}
