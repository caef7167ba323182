// The steps that move an axis to a sensor, stop and home the card's axes, set
// its soft limits, couple two drives to one channel, switch a channel to
// another drive, and reset, restart and update the card.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CardPulses.h"
#include "vm/FirmwareTransfer.h"
#include "vm/StepWait.h"
#include "vm/SwitchableDrives.h"
#include "vm/VMMetaTypes.h"
#include "vm/VMColors.h"

namespace {

// Sizes the pulse array and the go-origin block, and bounds the bits read from a homing mask.
constexpr int CardChannelCount = 4;
// Milliseconds stepStopAtSensor waits after its stop command, so that the next step does not
// follow while the axis is still slowing down.
constexpr int SensorStopSettleMs = 500;
constexpr int AxisSwitchSettleMs = 200;
constexpr int CardFirmwareBlockBytes = 1400;
// Two still polls in a row: the axes have stopped, not paused between moves.
constexpr int StillPollsForMotionDone = 2;

// Words of the card's parameter registers.
constexpr int DoubleGoOriginBit = 0x80;
constexpr int YDoubleDriverBits = 0x60;
constexpr int BDoubleDriverBits = 0xC0;
constexpr int DoubleDriverAlarmBit = 0x8000;
constexpr int AxisResetBits = 0xF000;

// Guards the indexing of the pulse array and of the coordinates by an axis taken from step
// arguments.
bool IsCardChannel(int p_axis)
{
    return p_axis >= 0 && p_axis < CardChannelCount;
}

// The go-origin command word's bits of logical axis n that takes part.
uint32_t GoOriginBits(const CAxisPara &p_axis, int p_n)
{
    // Each property has its own group of bits, offset by the axis number: taking part at 0,
    // direction at 8, switch type at 12, sampled signal at 16, Z signal at 20. Axis 1 with
    // direction 1, sample signal 1, limit type 1 and no Z signal gives 0x2 + 0x200 + 0x20000 +
    // 0x2000 = 0x22202.
    uint32_t bits = 1u << p_n;
    if (p_axis.goOriginDirection == 1)
        bits |= 1u << (p_n + 8);
    if (p_axis.goOriginSampleSignal == 1) {
        bits |= 1u << (p_n + 16);
        // The group at 12 is shared: it follows limitType when the sample signal is 1 and homeType
        // when it is 0.
        if (p_axis.limitType == 1)
            bits |= 1u << (p_n + 12);
    } else if (p_axis.goOriginSampleSignal == 0 && p_axis.homeType == 1) {
        bits |= 1u << (p_n + 12);
    }
    if (p_axis.goOriginUseZSignal)
        bits |= 1u << (p_n + 20);
    return bits;
}

} // namespace

// Only starts the move towards the target and returns; stepStopAtSensor has to follow to halt the
// axis at the sensor. The arguments are axis, target, speed, acceleration and sensor.
int CVirtualMachine::stepMoveUntilSensor(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double target = p_arguments.at(1).toDouble();
    const double speed = p_arguments.at(2).toDouble();
    const double acceleration = p_arguments.at(3).toDouble();
    const CIOInfo sensor = p_arguments.at(4).value<CIOInfo>();
    // Tested before the axis and the card, so an active sensor ends the step as done even without
    // a card.
    if (IsInputActive(sensor, false)) {
        ReportLine(tr("Sensor is valid, the axis does not need move"), VMNormalColor());
        return StepDone;
    }
    if (!IsCardChannel(axis) || !m_card)
        return reportNoAxis(axis);
    const double perUnit = GetAxisPulseEquivalent(axis);
    // The card takes a distance for each channel; the ones left at 0 do not move.
    int pulses[CardChannelCount] = {0, 0, 0, 0};
    int pulseSpeed = 0;
    int pulseAcceleration = 0;
    // The target is absolute but the card's move is relative, so the present coordinate is
    // subtracted. At 100 pulses per unit, a target of 500 from 120 gives 38000 pulses. A value out
    // of range ends the step before anything is sent.
    if (!ToCardPulses(perUnit * (target - GetAxisCoord(true)[axis]), pulses[axis]) ||
        !ToCardPulses(perUnit * speed, pulseSpeed) || !ToCardPulses(perUnit * acceleration, pulseAcceleration))
        return reportPulseRange();
    const int result = m_card->AxisMoveRel(pulses[0], pulses[1], pulses[2], pulses[3], pulseSpeed, pulseAcceleration);
    ReportLine(tr("Sensor is not valid, the axis start move"), VMNormalColor());
    return moveResult(result);
}

// Polled until it gives a verdict: sensor active is done, axes still moving is not yet, axes at
// rest without the sensor is failed.
int CVirtualMachine::stepStopAtSensor(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double deceleration = p_arguments.at(1).toDouble();
    const CIOInfo sensor = p_arguments.at(2).value<CIOInfo>();
    if (!m_card)
        return StepDone;
    // Tested before the standstill, so an axis that reaches the sensor just at the end of its
    // travel still succeeds.
    if (IsInputActive(sensor, false)) {
        m_card->AxisStop(ToStopPulses(GetAxisPulseEquivalent(axis) * deceleration));
        ReportLine(tr("Wait sensor is valid, the axis stop move"), VMNormalColor());
        StepWait(SensorStopSettleMs);
        return StepDone;
    }
    if (!cardAxesStill())
        return StepNotYet;
    ReportLine(tr("Axis move done, and sensor is not valid, the process failed"), VMNormalColor());
    return StepFailed;
}

// Does not wait for the standstill; a step that needs the axes at rest has to wait for it
// separately.
int CVirtualMachine::stepAxisStop(std::vector<QVariant> &p_arguments)
{
    const int axis = p_arguments.at(0).toInt();
    const double deceleration = p_arguments.at(1).toDouble();
    return m_card ? m_card->AxisStop(ToStopPulses(GetAxisPulseEquivalent(axis) * deceleration)) : StepDone;
}

int CVirtualMachine::stepGoOrigin(std::vector<QVariant> &p_arguments)
{
    const int mask = p_arguments.at(0).toInt();
    // Without "all" only the axes not yet homed are homed again.
    const bool all = p_arguments.size() < 2 || p_arguments.at(1).toBool();
    // The mask holds one bit for each logical channel, bit 0 for channel 0. The last argument
    // fills the closing word of each channel's entry with 0.
    return writeGoOriginBlock(mask, all, 0);
}

// Builds one command word and six words for each of the four channels, 25 in all, and sends them
// in a single write. A value out of range returns before that write, so the card never gets half a
// block.
int CVirtualMachine::writeGoOriginBlock(int p_mask, bool p_all, int p_channelTail)
{
    const int mask = p_mask;
    const bool all = p_all;
    if (!m_card)
        return StepDone;
    // The homed bits decide below which axes are left out, so they are polled anew first. With
    // p_all they count as 0 and leave out no axis.
    if (!all)
        PollMCStatus(true);
    const uint32_t homed = all ? 0 : uint32_t(m_card->GetStatusValue(0, CardStatus::AxisGoOriginState));
    const CHardPara &hard = *GetHardPara();
    uint32_t command = 0;
    QList<int> block{0};
    for (int n = 0; n < CardChannelCount; ++n) {
        // The parameter record comes from MapToPhysicalAxis, while the mask, the command bits and
        // the pulse equivalent use the logical number n.
        const CAxisPara &axis = hard.m_axes[MapToPhysicalAxis(n)];
        // An axis takes part if its mask bit is set, its type is 0, its sample signal is not 2 and
        // it does not count as homed.
        const bool takesPart = ((mask >> n) & 1) && axis.axisType == 0 && axis.goOriginSampleSignal != 2 &&
                               !((homed >> n) & 1);
        if (takesPart)
            command |= GoOriginBits(axis, n);
        // The values are computed for axes that do not take part as well, since the block has a
        // fixed place for each channel.
        const double perUnit = GetAxisPulseEquivalent(n);
        int fast = 0;
        int slow = 0;
        int fastTimes10 = 0;
        int fastTimes100 = 0;
        int offset = 0;
        // The products are formed in 64 bits: a fast speed of 30000000 pulses times 100 is
        // 3000000000, more than an int holds, and must reach the range check unwrapped.
        if (!ToCardPulses(perUnit * axis.goOriginFastSpeed, fast) || !ToCardPulses(perUnit * axis.goOriginSlowSpeed, slow) ||
            !ToCardPulses(int64_t(fast) * 10, fastTimes10) || !ToCardPulses(int64_t(fast) * 100, fastTimes100) ||
            !ToCardPulses(perUnit * axis.goOriginOffset, offset))
            return reportPulseRange();
        block << fast << slow << fastTimes10 << fastTimes100 << offset << p_channelTail;
    }
    // No axis takes part, for instance because all asked for are homed already: nothing is
    // written.
    if (command == 0)
        return StepDone;
    // Added after the test for 0, so the mode bit alone never sends a command without an axis.
    if (hard.m_useDoubleGoOriginMode)
        command |= DoubleGoOriginBit;
    // Fills the place held by the leading 0, now that the channels' bits are collected.
    block[0] = int(command);
    const int result = m_card->WriteRegisters(CardRegister::GoOriginBlock, block, 0);
    // The simulated card has no switches to find: it is at its origin at once.
    if (hard.m_enableVirtualMode)
        m_card->ZeroAxisPositions();
    return result;
}

// The count lives in m_stillPolls between calls and returns to 0 on movement and on success, so
// the next wait starts afresh. Polls of still, moving, still, still finish on the fourth.
int CVirtualMachine::stepWaitMotionDone(std::vector<QVariant> &)
{
    if (!cardAxesStill()) {
        m_stillPolls = 0;
        return StepNotYet;
    }
    if (++m_stillPolls < StillPollsForMotionDone)
        return StepNotYet;
    m_stillPolls = 0;
    return StepDone;
}

int CVirtualMachine::stepResetCardAxes(std::vector<QVariant> &)
{
    if (!m_card)
        return StepDone;
    const int flags = m_card->GetStatusValue(1, CardRegister::ParameterIndex(CardRegister::EnableFlag1));
    // The reset is a pulse: the bits are raised here and the next write takes the register to 0.
    // The order of the two writes matters.
    m_card->WriteRegister(CardRegister::EnableFlag1, flags | AxisResetBits, 0);
    m_card->WriteRegister(CardRegister::EnableFlag1, 0, 0);
    return m_card->WriteRegisters(CardRegister::AxisPulseOffsets, {0, 0, 0, 0}, 0);
}

// Switching on sets bits 8 and 9, switching off clears bits 8 to 11. 0x001 becomes 0x301 when
// switched on, and 0xF01 becomes 0x001 when switched off.
int CVirtualMachine::SoftLimitFlags(int p_flags, bool p_on)
{
    constexpr int SoftLimitOnBits = 0x300;
    constexpr int SoftLimitBits = 0xF00;
    return p_on ? p_flags | SoftLimitOnBits : p_flags & ~SoftLimitBits;
}

// Changes only the enabling bits and writes the other flags back as read. The limits themselves
// come from stepSetSoftLimits.
int CVirtualMachine::stepSoftLimitOn(std::vector<QVariant> &)
{
    if (!m_card)
        return StepDone;
    const int flags = m_card->GetStatusValue(1, CardRegister::ParameterIndex(CardRegister::EnableFlag2));
    return m_card->WriteRegister(CardRegister::EnableFlag2, SoftLimitFlags(flags, true), 0);
}

int CVirtualMachine::stepSoftLimitOff(std::vector<QVariant> &)
{
    if (!m_card)
        return StepDone;
    const int flags = m_card->GetStatusValue(1, CardRegister::ParameterIndex(CardRegister::EnableFlag2));
    return m_card->WriteRegister(CardRegister::EnableFlag2, SoftLimitFlags(flags, false), 0);
}

// The range runs from half a unit below the start position to half a unit above its far end, plus
// the extra length. With start 10, length 6000, no extra and 100 pulses per unit, that is 950 to
// 601050 pulses. Returns false if either end does not fit.
bool CVirtualMachine::softLimitPulses(int p_axis, double p_extraLength, int &p_positive, int &p_negative) const
{
    const CAxisPara &record = GetHardPara()->m_axes[p_axis == 1 ? AxisSlotY1 : AxisSlotX];
    const double perUnit = GetAxisPulseEquivalent(p_axis);
    return ToCardPulses(perUnit * (record.maxLength + record.startPosition + 0.5 + p_extraLength), p_positive) &&
           ToCardPulses((record.startPosition - 0.5) * perUnit, p_negative);
}

// The middle chuck stands open for a short tail: Y may go past the chuck.
bool CVirtualMachine::yPassesMiddleChuck()
{
    const CChuckAction &loose = GetHardPara()->m_chucks[ChuckMiddle].loose;
    // The loosening's output and its done input are both asked, so the command alone is not enough
    // to lengthen the range.
    return GetRawSysPara()->m_shortTailEnable && GetHardPara()->m_straddleChuckAction == 0 &&
           IsInputActive(loose.doneInput, true) && IsOutputActive(loose.output, true);
}

int CVirtualMachine::stepSetSoftLimits(std::vector<QVariant> &p_arguments)
{
    const int mask = p_arguments.at(0).toInt();
    if (!m_card)
        return StepDone;
    // Polled anew because the homed bits usually change just before this step, in the homing
    // procedure.
    PollMCStatus(true);
    const int homed = m_card->GetStatusValue(0, CardStatus::AxisGoOriginState);
    int result = StepDone;
    // The rotary channels get none.
    for (int axis = 0; axis <= 1; ++axis) {
        // Limits are positions counted from the origin, so an axis that is not homed gets none;
        // its registers keep what they held.
        if (!((mask >> axis) & 1) || !((homed >> axis) & 1))
            continue;
        // Only Y can gain the extra length, and the chuck is judged at this moment: a later change
        // of the chuck needs this step again.
        const double extra = axis == 1 && yPassesMiddleChuck() ? GetHardPara()->m_shortTailYExtraDistance : 0.0;
        int positive = 0;
        int negative = 0;
        if (!softLimitPulses(axis, extra, positive, negative))
            return reportPulseRange();
        // The axes' limit pairs lie 8 registers apart, so Y is written at SoftLimitBase + 8.
        result = m_card->WriteRegisters(CardRegister::SoftLimitBase + 8 * axis, {positive, negative}, 0);
    }
    return result;
}

int CVirtualMachine::stepNoteAxesHomed(std::vector<QVariant> &)
{
    if (!m_card)
        return StepDone;
    PollMCStatus(true);
    // A poll that failed would leave old homed bits behind, so only a fresh status is noted. The
    // step is done either way.
    if (IsStatusFresh(PolledCard))
        m_cardPlace.NoteHomingDone(m_card->GetStatusValue(0, CardStatus::AxisGoOriginState));
    return StepDone;
}

// A failed read leaves the word as it is.
int CVirtualMachine::changeDualDriverBits(int p_set, int p_clear)
{
    if (!m_card)
        return StepDone;
    int word = 0;
    const int read = m_card->ReadRegister(CardRegister::DualDriverPara, word);
    // A return of 1 means the word was read; any other code goes back to the caller as the step's
    // result.
    if (read != 1)
        return read;
    // Clearing comes after setting, so a bit in both masks ends cleared. With 0x60 to set, a word
    // of 0x01 becomes 0x61.
    return m_card->WriteRegister(CardRegister::DualDriverPara, (word | p_set) & ~p_clear, 0);
}

int CVirtualMachine::stepYDoubleDriverOn(std::vector<QVariant> &)
{
    // The alarm bit is set only if the parameter asks for it, whereas stepYDoubleDriverOff clears
    // it regardless.
    const int alarm = GetHardPara()->m_enableDoubleDriverAlarm ? DoubleDriverAlarmBit : 0;
    return changeDualDriverBits(YDoubleDriverBits | alarm, 0);
}

int CVirtualMachine::stepYDoubleDriverOff(std::vector<QVariant> &)
{
    return changeDualDriverBits(0, YDoubleDriverBits | DoubleDriverAlarmBit);
}

int CVirtualMachine::stepBDoubleDriverOn(std::vector<QVariant> &)
{
    const int alarm = GetHardPara()->m_enableDoubleDriverAlarm ? DoubleDriverAlarmBit : 0;
    return changeDualDriverBits(BDoubleDriverBits | alarm, 0);
}

int CVirtualMachine::stepBDoubleDriverOff(std::vector<QVariant> &)
{
    return changeDualDriverBits(0, BDoubleDriverBits | DoubleDriverAlarmBit);
}

bool CVirtualMachine::isSwitchableDrive(int p_record) const
{
    // The drive test comes first, so the record is a known Y or B drive before it indexes the
    // axes.
    return (IsYDrive(p_record) || IsBDrive(p_record)) && GetHardPara()->m_axes[p_record].axisType != 1;
}

// A record that is no Y drive is compared with the active B drive, so the answer has a meaning
// only for records that passed isSwitchableDrive.
bool CVirtualMachine::isActiveDrive(int p_record) const
{
    return IsYDrive(p_record) ? GetActiveYAxis() == p_record : GetActiveBAxis() == p_record;
}

// Done as soon as the outputs are switched; stepWaitAxisEnabled waits until the new drive is the
// active one. A drive already active is not switched again.
int CVirtualMachine::stepEnableAxis(std::vector<QVariant> &p_arguments)
{
    const int record = p_arguments.at(0).toInt();
    if (!isSwitchableDrive(record) || isActiveDrive(record) || !m_card)
        return StepDone;
    switchCardDrive(record);
    return StepDone;
}

// Does not check the card or the record: stepEnableAxis has done both.
void CVirtualMachine::switchCardDrive(int p_record)
{
    const CAxisPara &axis = GetHardPara()->m_axes[p_record];
    m_card->AxisSwitchBegin();
    ActivateOutput(axis.enableLowBitOutput, true);
    ActivateOutput(axis.enableHighBitOutput, true);
    // The outputs need time to take effect before the card is told that the switch has ended.
    StepWait(AxisSwitchSettleMs);
    m_card->AxisSwitchEnd();
    // Comes last, so that warnings raised during the switch are cleared as well.
    m_card->ClearWarning();
}

// The drive watch of the kernel cycle reports the switch; a record that does
// not exist would be waited for in every cycle for ever: it fails.
int CVirtualMachine::stepWaitAxisEnabled(std::vector<QVariant> &p_arguments)
{
    const int record = p_arguments.at(0).toInt();
    if (record < 0 || record >= AxisSlotCount) {
        ReportLine(tr("The axis %1 does not exist, its switch can not be waited for").arg(record), VMAlarmColor());
        return StepFailed;
    }
    // A fixed drive has no switch to wait for. The range check above must precede this.
    if (!isSwitchableDrive(record))
        return StepDone;
    if (!isActiveDrive(record))
        return StepNotYet;
    // Y drives share channel 1 and B drives channel 3, so that channel is the one marked as not
    // homed, with the 0.
    const int machineType = GetHardPara()->m_machineType;
    // After a switch the channel's position belongs to another drive.
    if (SwitchesDrives(machineType) && m_card)
        m_card->SetAxisHomed(IsYDrive(record) ? 1 : 3, 0);
    return StepDone;
}

int CVirtualMachine::stepSendCardCommand6(std::vector<QVariant> &p_arguments)
{
    const int value = p_arguments.at(0).toInt();
    return m_card ? m_card->SendCommand6(value) : StepDone;
}

int CVirtualMachine::stepRestartCard(std::vector<QVariant> &)
{
    return m_card ? m_card->RestartHardware() : StepDone;
}

int CVirtualMachine::stepWriteCardFirmware(std::vector<QVariant> &p_arguments)
{
    const QByteArray image = p_arguments.at(0).toByteArray();
    // Tested before the card. Both refusals call RefuseFirmwareTransfer, so a waiting dialog ends
    // in either case, but only a busy machine returns its result.
    if (refuseFirmwareWhileBusy())
        return RefuseFirmwareTransfer();
    if (!m_card) {
        // Nothing is written; the update dialog waiting on the transfer ends.
        RefuseFirmwareTransfer();
        return StepDone;
    }
    // Bound after the null check, so the block writer below need not test the pointer.
    IMCDevice &card = *m_card;
    return TransferFirmware(image, CardFirmwareBlockBytes,
                            [&card](int p_offset, const QList<int> &p_bytes) { return card.WriteFirmwareBlock(p_offset, p_bytes); });
}

bool CVirtualMachine::refuseFirmwareWhileBusy()
{
    // A download holds the kernel cycle: no FIFO feeding, no polls, no list.
    const int state = State();
    // Relies on the order of the state values: those below VMStateActionList allow a download,
    // while that state and the ones above it refuse.
    if (state < VMStateActionList)
        return false;
    ReportLine(tr("The firmware can not be downloaded while the machine is busy (state %1), please stop process first")
                   .arg(state),
               VMAlarmColor());
    return true;
}
