// The steps that drive the cutting head's focus lens, on an auto-focus head
// of its own ("Hardware.AF Connect Type" 1) or as an axis of the extension
// card (2), and the stop of an extension-card axis.  A focus axis that is
// switched off, missing or not connected makes a step return 1 without
// acting, so that a procedure never hangs on it.

#include "vm/CVirtualMachine.h"

#include "devices/FollowerCodes.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CardPulses.h"
#include "vm/CurrentLayer.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"

namespace {


// Auto-focus head registers: the command block (its first word the command),
// the code register, and parameter i at 2000 + 2 i.
constexpr int HeadCommandRegister = 101;
constexpr int HeadCodeRegister = 100;
constexpr int HeadParameterBase = 2000;
// The value goes to HeadCommandRegister as the first word. The two moves need their speed and then
// their distance or target in the words after it, so a move is sent as one write of three words.
enum HeadCommand { HeadStop = 1, HeadGoOrigin = 2, HeadMoveAbs = 3, HeadMoveRel = 4 };

// Run state of the head: its first word's low byte, and the second word.
constexpr int HeadStandingState = 2;

int FocusConnectType()
{
    return GetHardPara()->m_afConnectType;
}

// Lengths and speeds go to both focus devices in thousandths.
bool ToThousandths(double p_value, int &p_result)
{
    // A speed of 12.345 becomes 12345. Callers take false to mean that the value does not fit the
    // device, and they then send nothing.
    return ToCardPulses(p_value * 1000.0, p_result);
}

} // namespace

// Returns null unless the head exists, a connect type is set and IsConnected() gives exactly 1.
// The motion steps pass false, so that under type 2 they get null here and turn to the extension
// card. The parameter and code-register steps pass true and reach a connected head under any type
// but 0.
IAFDevice *CVirtualMachine::connectedFocusHead(bool p_anyConnectType) const
{
    const int type = FocusConnectType();
    if (!m_autoFocus || type == 0 || (!p_anyConnectType && type != FocusOnHead))
        return nullptr;
    // m_autoFocus keeps ownership; callers use the pointer within the step and do not store it.
    return m_autoFocus->IsConnected() == 1 ? m_autoFocus.get() : nullptr;
}

// Accepts a different connect type from connectedFocusHead(false), so for one setting at most one
// of the two returns a device. The steps below rely on this when they try the head first and then
// take the card for granted.
IECDevice *CVirtualMachine::connectedFocusCard() const
{
    if (FocusConnectType() != FocusOnExtensionCard || !m_extensionCard)
        return nullptr;
    return m_extensionCard->IsConnected() == 1 ? m_extensionCard.get() : nullptr;
}

// "AF Axis.Axis Index" addresses the card's registers: one outside the
// card's axes is a configuration fault, never a register to write.
bool CVirtualMachine::focusAxisIndex(int &p_axis)
{
    // p_axis is set before the check and holds the bad index when the result is false, so a caller
    // must leave without using it.
    p_axis = GetHardPara()->m_axes[AxisSlotAutoFocus].axisIndex;
    if (p_axis >= 0 && p_axis < ExtensionAxisCount)
        return true;
    ReportLine(tr("The auto-focus axis index %1 is not an axis of the extension card (0 to 3)").arg(p_axis),
               VMAlarmColor());
    return false;
}

// Returns StepFailed in every case, so that a step can report and leave in a single return
// statement.
int CVirtualMachine::reportFocusRange()
{
    ReportLine(tr("The focus move does not fit the device's range; it failed."), VMAlarmColor());
    return StepFailed;
}

int CVirtualMachine::stepAFRefreshParams(std::vector<QVariant> &)
{
    IAFDevice *head = connectedFocusHead(true);
    // The device's own result becomes the step's result; it does not pass through commandResult as
    // the writes do.
    return head ? head->UpdateParams() : StepDone;
}

int CVirtualMachine::stepAFWriteParam(std::vector<QVariant> &p_arguments)
{
    const int index = p_arguments.at(0).toInt();
    const int value = p_arguments.at(1).toInt();
    IAFDevice *head = connectedFocusHead(true);
    // Parameters lie two registers apart: index 3 is written to register 2006.
    return head ? commandResult(tr("AF Write Parameter"), head->WriteRegister(HeadParameterBase + 2 * index, value, 0))
                : StepDone;
}

int CVirtualMachine::stepAFSaveParams(std::vector<QVariant> &)
{
    IAFDevice *head = connectedFocusHead(true);
    // The code is fetched when the step runs, and it goes to the code register, not to the command
    // block that starts moves.
    return head ? commandResult(tr("AF Save Parameters"), head->WriteRegister(HeadCodeRegister, ReadAutoFocusCodes().save, 0))
                : StepDone;
}

int CVirtualMachine::stepAFRestart(std::vector<QVariant> &)
{
    IAFDevice *head = connectedFocusHead(true);
    return head ? commandResult(tr("AF Restart"), head->WriteRegister(HeadCodeRegister, ReadAutoFocusCodes().restart, 0))
                : StepDone;
}

int CVirtualMachine::stepAFJog(std::vector<QVariant> &p_arguments)
{
    IAFDevice *head = connectedFocusHead(false);
    IECDevice *card = connectedFocusCard();
    // The device is looked for before the values are converted, so a missing focus axis ends the
    // step as done even if its arguments would be out of range.
    if (!head && !card)
        return StepDone;
    int speed = 0;
    int distance = 0;
    // The arguments are speed, then distance: 10 and -0.5 become 10000 and -500. Both must fit
    // before anything is sent.
    if (!ToThousandths(p_arguments.at(0).toDouble(), speed) || !ToThousandths(p_arguments.at(1).toDouble(), distance))
        return reportFocusRange();
    if (head)
        return commandResult(tr("AF Jog"), head->WriteRegisters(HeadCommandRegister, {HeadMoveRel, speed, distance}, 0));
    int axis = 0;
    // Only the card is addressed by axis, so a wrong axis index does not stop a jog on the head.
    // The card takes the distance before the speed, the head the other way round.
    return focusAxisIndex(axis) ? commandResult(tr("AF Jog"), card->AxisMoveRel(axis, distance, speed)) : StepFailed;
}

int CVirtualMachine::stepAFMoveToFocus(std::vector<QVariant> &p_arguments)
{
    const int kind = StageKind(p_arguments);
    IAFDevice *head = connectedFocusHead(false);
    IECDevice *card = connectedFocusCard();
    if (!head && !card)
        return StepDone;
    // Stays 0 for a kind that is neither a layer stage nor explicit, so such a step moves to
    // position 0.
    double position = 0.0;
    if (IsLayerStage(kind))
        position = CurrentLayerStage(kind).focusPosition;
    else if (kind == ExplicitStage)
        position = p_arguments.at(2).toDouble();
    int speed = 0;
    int target = 0;
    if (!ToThousandths(p_arguments.at(1).toDouble(), speed) || !ToThousandths(position, target))
        return reportFocusRange();
    if (head)
        return commandResult(tr("AF Move To Focus Pos"),
                             head->WriteRegisters(HeadCommandRegister, {HeadMoveAbs, speed, target}, 0));
    int axis = 0;
    if (!focusAxisIndex(axis))
        return StepFailed;
    return commandResult(tr("AF Move To Focus Pos"), card->AxisMoveAbs(axis, target, speed, int(GetHardPara()->m_afMoveAcc)));
}

// Looks once and returns. StepNotYet makes the step list call it again, so the waiting happens
// there and not in here.
int CVirtualMachine::stepAFWaitMoveDone(std::vector<QVariant> &)
{
    if (FocusConnectType() == FocusOnExtensionCard) {
        IECDevice *card = connectedFocusCard();
        if (!card)
            return StepDone;
        // The status is updated first, so that the state tested next is not one from before the
        // move.
        card->UpdateStatus();
        return card->GetAxisState() == 0 ? StepDone : StepNotYet;
    }
    IAFDevice *head = connectedFocusHead(false);
    if (!head)
        return StepDone;
    PollAFStatus(true);
    // The zeros matter if GetRunState leaves the words alone: a low byte of 0 is not the standing
    // state, so the step goes on waiting.
    int words[2] = {0, 0};
    head->GetRunState(words);
    // Only the low byte counts: 0x0102 gives 2 and is standing. The second word must also be 0, 3
    // or 4, so the pair 2 and 1 still waits.
    const bool standing = (words[0] & 0xFF) == HeadStandingState;
    const bool settled = words[1] == 0 || words[1] == 3 || words[1] == 4;
    return standing && settled ? StepDone : StepNotYet;
}

int CVirtualMachine::stepAFStop(std::vector<QVariant> &)
{
    if (IAFDevice *head = connectedFocusHead(false))
        return commandResult(tr("AF Stop"), head->WriteRegister(HeadCommandRegister, HeadStop, 0));
    IECDevice *card = connectedFocusCard();
    int axis = 0;
    if (!card)
        return StepDone;
    if (!focusAxisIndex(axis))
        return StepFailed;
    // With 1000 pulses per unit and an m_afMoveAcc of 500 this gives 500000. The last argument of
    // ResetCommand is ten times that, the ratio stepAFGoOrigin uses for its jerk. Unlike the
    // moves, a stop has no branch that refuses it for its range.
    const int deceleration = ToStopPulses(GetAFAxisPulseEquivalent() * GetHardPara()->m_afMoveAcc);
    return commandResult(tr("AF Stop"), card->ResetCommand(axis, deceleration, ToStopPulses(10.0 * deceleration)));
}

int CVirtualMachine::stepAFGoOrigin(std::vector<QVariant> &)
{
    if (IAFDevice *head = connectedFocusHead(false))
        return commandResult(tr("AF Go Origin"), head->WriteRegister(HeadCommandRegister, HeadGoOrigin, 0));
    IECDevice *card = connectedFocusCard();
    int axis = 0;
    if (!card)
        return StepDone;
    if (!focusAxisIndex(axis))
        return StepFailed;
    const CHardPara &hard = *GetHardPara();
    const CAxisPara &focus = hard.m_axes[AxisSlotAutoFocus];
    const int sample = focus.goOriginSampleSignal;
    // The level must belong to the switch that is sampled: the limit switch's type for sample
    // signal 1, the home switch's for 0, and 0 for any other signal.
    const int level = sample == 1 ? focus.limitType : sample == 0 ? focus.homeType : 0;
    const double perUnit = GetAFAxisPulseEquivalent();
    int offset = 0;
    int fast = 0;
    int slow = 0;
    int acceleration = 0;
    int jerk = 0;
    // The jerk is worked out from the converted acceleration, so it has to come last: 500000 gives
    // 5000000. If one value does not fit, the rest are not converted and the homing is not sent.
    if (!ToCardPulses(perUnit * focus.goOriginOffset, offset) || !ToCardPulses(perUnit * focus.goOriginFastSpeed, fast) ||
        !ToCardPulses(perUnit * focus.goOriginSlowSpeed, slow) || !ToCardPulses(perUnit * hard.m_afMoveAcc, acceleration) ||
        !ToCardPulses(10.0 * acceleration, jerk))
        return reportFocusRange();
    return commandResult(tr("AF Go Origin"),
                         card->SetControlBit(axis, sample, level, focus.goOriginDirection, offset, 0,
                                             hard.m_useDoubleGoOriginMode, focus.goOriginUseZSignal, fast, slow,
                                             acceleration, jerk));
}

int CVirtualMachine::stepExtAxisStop(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double deceleration = p_arguments.at(1).toDouble();
    // The focus connect type is not asked here, since the step may stop any axis of the card and
    // not just the focus axis.
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return StepDone;
    const int pulses = ToStopPulses(GetExtAxisPulseEquivalent(axis) * deceleration);
    return commandResult(tr("Extension Axis Stop"), m_extensionCard->ResetCommand(axis, pulses, ToStopPulses(10.0 * pulses)));
}
