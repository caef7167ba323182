// The actions of the groups "Axis Motion" and "Extend Card".

#include "vm/CVirtualMachine.h"

#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CardPulses.h"
#include "vm/MachineSettingCodes.h"
#include "vm/SwitchableDrives.h"
#include "vm/VMColors.h"

#include <algorithm>
#include <iterator>

namespace {

// The axis options of an action: the seven card axes, then the extension
// axes, which have no card channel.
constexpr int FirstExtensionAxisOption = 7;
constexpr int LastAxisOption = 10;
// Differs from the -1 of a refused axis, so a caller can tell an axis without a card channel from
// one that may not move. Both are negative, so a plain test for less than zero catches both.
constexpr int NoCardChannel = -2;
constexpr int CardChannelY = 1;
constexpr int CardChannelB = 3;
constexpr int SingleAxisHomingTail = 10000;
constexpr int SampleSignalHome = 0;
constexpr int SampleSignalLimit = 1;
// The extension card moves in thousandths of its units.
constexpr double ExtensionUnitsPerUnit = 1000.0;
constexpr int MarkPointOptionCount = 7;

// Indexed by the axis option, so the order must follow the option numbers: seven card axes first,
// then the extension axes from index 7.
const char *const ActionAxisShortNames[] = {"X",  "Y1", "B2/Z/V", "B1",    "B3",
                                            "Y2", "Y3", "Ext-U",  "Ext-V", "Ext-W"};

QString ActionAxisShortName(int p_axis)
{
    // An option beyond the table is shown as its number: 10 gives "10", so the refusal still names
    // something.
    if (p_axis >= 0 && p_axis < int(std::size(ActionAxisShortNames)))
        return ActionAxisShortNames[p_axis];
    return QString::number(p_axis);
}

} // namespace

// Turns an axis option into the card channel that drives it. The Y drives share channel 1 and the
// B drives channel 3, and only the drive that is active at the moment gets the channel: with Y1
// active, Y2 is refused. The refusal text needs a %1 for the axis name.
int CVirtualMachine::cardChannelOfAction(int p_axis, const QString &p_refusal, bool p_extensionAxesPass)
{
    int channel = -1;
    // The slot value is returned unchanged as the channel, so these two slots must carry the
    // card's own channel numbers.
    if (p_axis == AxisSlotX || p_axis == AxisSlotB2ZV)
        channel = p_axis;
    else if (IsYDrive(p_axis) && p_axis == GetActiveYAxis())
        channel = CardChannelY;
    else if (IsBDrive(p_axis) && p_axis == GetActiveBAxis())
        channel = CardChannelB;
    else if (p_extensionAxesPass && p_axis >= FirstExtensionAxisOption && p_axis <= LastAxisOption)
        channel = NoCardChannel;
    // Only a refusal is reported here. NoCardChannel goes back silently, and the caller decides
    // what it means.
    if (channel == -1)
        ReportLine(p_refusal.arg(ActionAxisShortName(p_axis)), VMAlarmColor());
    return channel;
}

int CVirtualMachine::actAxisMoveRel(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double length = p_arguments.at(1).toDouble();
    const double speed = p_arguments.at(2).toDouble();
    // The card has no channel for an extension axis.
    const int channel =
        cardChannelOfAction(axis, tr("The %1 axis is not enabled, relative move can not process"), false);
    if (channel < 0)
        return StepFailed;
    // The action has no acceleration argument, so ten times the speed is used: speed 20 gives
    // acceleration 200. moveAxisBy turns all three values into pulses.
    return moveAxisBy(channel, length, speed, speed * 10.0);
}

int CVirtualMachine::actAxisMoveAbs(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double position = p_arguments.at(1).toDouble();
    const double speed = p_arguments.at(2).toDouble();
    // The card has no channel for an extension axis.
    const int channel =
        cardChannelOfAction(axis, tr("The %1 axis is not enabled, absolute move can not process"), false);
    if (channel < 0)
        return StepFailed;
    // The card is sent relative moves, so the current coordinate is subtracted: target 150 with
    // the axis at 120 gives a distance of 30. The coordinate is indexed by channel, not by the
    // axis option.
    return moveAxisBy(channel, position - GetAxisCoord(true)[channel], speed, speed * 10.0);
}

// The card homes the one channel; the values of each channel end in a
// constant the card's single-axis homing expects.
int CVirtualMachine::actAxisSingleGoOrigin(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const int channel = cardChannelOfAction(axis, tr("The %1 axis is not enabled, go origin can not process"), true);
    // Must come before the test for less than zero, because NoCardChannel is negative too and an
    // extension axis would then fail the step instead of passing it.
    if (channel == NoCardChannel)
        return StepDone;
    if (channel < 0)
        return StepFailed;
    // The block takes a bit mask of channels, so channel 3 becomes 8.
    return writeGoOriginBlock(1 << channel, true, SingleAxisHomingTail);
}

int CVirtualMachine::actAxisWaitMotionDone(std::vector<QVariant> &)
{
    // Does not loop until the axes stand: while one still moves, the answer is StepNotYet.
    return cardAxesStill() ? StepDone : StepNotYet;
}

int CVirtualMachine::actAxisReturnCenter(std::vector<QVariant> &)
{
    const CSysPara &sys = *GetSysPara();
    // Starting from the current coordinate keeps Y and Z as their own targets, so only X and B get
    // a new one.
    CAxisCoord target = GetAxisCoord(true);
    target[0] = sys.m_mechCenterX;
    target[3] = sys.m_levelFaceB;
    // The order must match what moveToCoord reads: target, speed, acceleration, shortest way. The
    // fifth value, keepZ, is left out and counts as false.
    std::vector<QVariant> arguments{QVariant::fromValue(target), sys.m_returnJumpSpeed, sys.m_jumpAcc, true};
    return stepAxisMoveTo(arguments);
}

int CVirtualMachine::actAxisReturnMarkPt(std::vector<QVariant> &p_arguments)
{
    const int option = p_arguments.at(0).toInt();
    if (option < 0 || option >= MarkPointOptionCount)
        return reportBadOption(tr("Return Mark Pt"), tr("mark point"), option);
    // Option 0 takes the mark point index stored in the system parameters; options 1 to 6 stand
    // for indexes 0 to 5.
    const int markPoint = option > 0 ? option - 1 : GetSysPara()->m_markPointIndex;
    std::vector<QVariant> arguments{markPoint};
    return stepReturnMarkPoint(arguments);
}

int CVirtualMachine::actAxisChange(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    // An unknown option or an absent card ends the step as done, with nothing switched.
    if (axis < 0 || axis > LastAxisOption || !m_card)
        return StepDone;
    if (IsYDrive(axis)) {
        // Choosing the drive that is already active returns before the homed mark is cleared, so
        // the axis keeps its homing.
        if (axis == GetActiveYAxis())
            return StepDone;
        // The homed mark belongs to the channel, not to the drive. Another drive is about to take
        // the channel over, so homing done with the previous one no longer counts.
        m_card->ClearAxisHomed(CardChannelY);
    } else if (IsBDrive(axis)) {
        if (axis == GetActiveBAxis())
            return StepDone;
        m_card->ClearAxisHomed(CardChannelB);
    }
    switchCardDrive(axis);
    return StepDone;
}

int CVirtualMachine::actECAxisMoveRel(std::vector<QVariant> &p_arguments)
{
    // Without a connected extension card the step counts as done, so a list that contains it
    // carries on. The other extension card actions begin with the same rule.
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return StepDone;
    int distance = 0;
    int speed = 0;
    // A distance of 2.5 is sent as 2500. Both values must fit before anything goes to the card.
    if (!ToCardPulses(ExtensionUnitsPerUnit * p_arguments.at(1).toDouble(), distance) ||
        !ToCardPulses(ExtensionUnitsPerUnit * p_arguments.at(2).toDouble(), speed))
        return reportPulseRange();
    return commandResult(tr("Extension Axis Move Rel"), m_extensionCard->AxisMoveRel(p_arguments.at(0).toInt(), distance, speed));
}

int CVirtualMachine::actECAxisMoveAbs(std::vector<QVariant> &p_arguments)
{
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return StepDone;
    const double speedUnits = p_arguments.at(2).toDouble();
    int position = 0;
    int speed = 0;
    int acceleration = 0;
    if (!ToCardPulses(ExtensionUnitsPerUnit * p_arguments.at(1).toDouble(), position) ||
        !ToCardPulses(ExtensionUnitsPerUnit * speedUnits, speed) || !ToCardPulses(10.0 * speedUnits, acceleration))
        return reportPulseRange();
    return commandResult(tr("Extension Axis Move Abs"),
                         m_extensionCard->AxisMoveAbs(p_arguments.at(0).toInt(), position, speed, acceleration));
}

int CVirtualMachine::actECAxisGoOrigin(std::vector<QVariant> &p_arguments)
{
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return StepDone;
    const int axis = p_arguments.at(0).toInt();
    if (axis < 0 || axis >= ExtensionAxisCount)
        return reportBadOption(tr("Axis Go Origin"), tr("extension axis"), axis);
    const CHardPara &hard = *GetHardPara();
    // The extension axes count from 0 in the action but share one parameter array with the card
    // axes, hence the shift by AxisSlotExtU.
    const CAxisPara &record = hard.m_axes[AxisSlotExtU + axis];
    const double f = GetExtAxisPulseEquivalent(axis);
    const int sample = record.goOriginSampleSignal;
    // The signal type has to belong to the sampled signal: the limit type for the limit signal,
    // the home type for the home signal, and 0 for any other setting.
    const int level = sample == SampleSignalLimit ? record.limitType : sample == SampleSignalHome ? record.homeType : 0;
    int fast = 0;
    int slow = 0;
    int fastTimes10 = 0;
    int fastTimes100 = 0;
    int offset = 0;
    // The fast speed must be converted first, since its two multiples are built from the resulting
    // pulse count. They are widened to 64 bits so that a large product reaches the range check
    // intact: 30000000 times 100 is 3000000000, more than a 32-bit int holds.
    if (!ToCardPulses(f * record.goOriginFastSpeed, fast) || !ToCardPulses(f * record.goOriginSlowSpeed, slow) ||
        !ToCardPulses(int64_t(fast) * 10, fastTimes10) || !ToCardPulses(int64_t(fast) * 100, fastTimes100) ||
        !ToCardPulses(f * record.goOriginOffset, offset))
        return reportPulseRange();
    return commandResult(tr("Axis Go Origin"),
                         m_extensionCard->SetControlBit(axis, sample, level, record.goOriginDirection, offset, 0,
                                                        hard.m_useDoubleGoOriginMode, record.goOriginUseZSignal, fast,
                                                        slow, fastTimes10, fastTimes100));
}

int CVirtualMachine::actECAxisWaitMoveDone(std::vector<QVariant> &p_arguments)
{
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return StepDone;
    // The status is updated before the state is read, so that the answer reflects this call. State
    // 0 ends the wait; any other value gives StepNotYet.
    m_extensionCard->UpdateStatus();
    return m_extensionCard->GetAxisState(p_arguments.at(0).toInt()) == 0 ? StepDone : StepNotYet;
}
