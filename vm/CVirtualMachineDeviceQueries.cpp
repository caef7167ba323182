// What the machine reads of its devices: the axes' pulse equivalents and the
// logical-to-physical axis map, the positions the card reports as
// coordinates, and the status words and registers of the card, the
// follower, the auto-focus head and the extension card.

#include "vm/CVirtualMachine.h"

#include "devices/CardRegisterMap.h"
#include "devices/FollowerRegisters.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/MachineSettingCodes.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// Card status words and parameter registers the queries read.
constexpr int CardStopPulseFirst = 23;
// A word of status bank 1, read bit by bit by IsAxisSyncOn and IsY1Y2AxisSyncOn.
constexpr int CardDualDriverPara = 7;
constexpr int CardEdgeSeekRegister = 1532;
constexpr int HomeSignalB2Bit = 24;
constexpr int HomeSignalB1Bit = 27;
// Follower registers the queries read.
constexpr int FollowerRegister1076 = 1076;
constexpr int FollowerSampleRegister = 105;
constexpr int FollowerMostSamples = 300;
constexpr int FollowerStateCodeIndex = 4;
constexpr int FollowerPositionIndex = 9;
constexpr int AutoFocusPositionIndex = 7;
constexpr int ExtensionRunStateIndex = 4;

// Divisor and factor of the conversions below. The floor of 1.0 keeps an unset or zero entry from
// dividing by zero; an entry of 0.5 counts as 1 too.
double PulseEquivalentOf(int p_physicalAxis)
{
    return std::max(1.0, GetHardPara()->m_axes[p_physicalAxis].pulsesPerUnit);
}

} // namespace

// The range is tested before mapping because MapToPhysicalAxis answers 0 for an axis above 3,
// which would pass for a real axis. An axis without a record gives 1.0, so a caller can still
// divide by it.
double CVirtualMachine::GetAxisPulseEquivalent(int p_logicalAxis) const
{
    const int physical = p_logicalAxis >= 0 && p_logicalAxis <= 3 ? MapToPhysicalAxis(p_logicalAxis) : -1;
    return physical < 0 ? 1.0 : PulseEquivalentOf(physical);
}

// Relies on the four extension axes having consecutive slots from AxisSlotExtU on.
double CVirtualMachine::GetExtAxisPulseEquivalent(int p_extAxis) const
{
    return p_extAxis >= 0 && p_extAxis <= 3 ? PulseEquivalentOf(AxisSlotExtU + p_extAxis) : 1.0;
}

double CVirtualMachine::GetAFAxisPulseEquivalent() const
{
    return PulseEquivalentOf(AxisSlotAutoFocus);
}

// Of the Y and B slots listed here, only the one now active has a logical number; the others give
// -1. The remaining slots up to AxisSlotAutoFocus keep their own number, so the answer can lie
// above 3.
int CVirtualMachine::MapToLogicalAxis(int p_physicalAxis) const
{
    if (p_physicalAxis > AxisSlotAutoFocus)
        return -1;
    switch (p_physicalAxis) {
    case AxisSlotY1:
    case AxisSlotY2:
    case AxisSlotY3:
        return p_physicalAxis == GetActiveYAxis() ? 1 : -1;
    case AxisSlotB1:
    case AxisSlotB3:
        return p_physicalAxis == GetActiveBAxis() ? 3 : -1;
    default:
        return p_physicalAxis;
    }
}

// The answer for axes 1 and 3 follows the active drive, so it must not be kept across a drive
// change. An axis above 3 gives 0, the same answer as axis 0: callers check the range first.
int CVirtualMachine::MapToPhysicalAxis(int p_logicalAxis) const
{
    if (p_logicalAxis > 3)
        return 0;
    if (p_logicalAxis == 1)
        return GetActiveYAxis();
    if (p_logicalAxis == 3)
        return GetActiveBAxis();
    return p_logicalAxis;
}

CAxisCoord CVirtualMachine::coordFromPulses(const int p_pulses[4], bool p_oneTurnPositive) const
{
    CAxisCoord coord;
    // Channels 1 and 3 are scaled by the drive active at this moment, not the one active when the
    // pulses were read.
    const int records[4] = {AxisSlotX, GetActiveYAxis(), AxisSlotB2ZV, GetActiveBAxis()};
    for (int channel = 0; channel < 4; ++channel)
        coord[channel] = p_pulses[channel] / PulseEquivalentOf(records[channel]);
    // The rotary axis within one turn.
    coord[3] -= 360.0 * std::trunc(coord[3] / 360.0);
    // After the cut to one turn the angle keeps its sign: -370 degrees became -10. With the flag
    // it turns into 350, without it -10 stays.
    if (p_oneTurnPositive && coord[3] < 0)
        coord[3] += 360.0;
    return coord;
}

CAxisCoord CVirtualMachine::GetAxisCoord(bool p_refresh)
{
    if (!m_card)
        return CAxisCoord();
    return GetAxisCoord(m_card->GetAxisPulses(p_refresh));
}

// Angles come out from 0 up to 360, unlike the stop and edge-seek coordinates, which keep their
// sign.
CAxisCoord CVirtualMachine::GetAxisCoord(const CAxisPulse &p_pulses) const
{
    const int channels[4] = {p_pulses[0], p_pulses[1], p_pulses[2], p_pulses[3]};
    return coordFromPulses(channels, true);
}

CAxisCoord CVirtualMachine::GetAxisStopCoord()
{
    if (!m_card)
        return CAxisCoord();
    int channels[4];
    // Four consecutive status words, 23 to 26, one for each channel.
    for (int channel = 0; channel < 4; ++channel)
        channels[channel] = m_card->GetStatusValue(0, CardStopPulseFirst + channel);
    return coordFromPulses(channels, false);
}

CAxisCoord CVirtualMachine::GetEdgeSeekCoord()
{
    QList<int> values;
    // The comma runs the read before the size is tested. The list's length alone decides: a reply
    // shorter than four values gives the default coordinate instead of an index past the end.
    if (!m_card || (m_card->ReadRegisters(CardEdgeSeekRegister, 4, values), values.size() < 4))
        return CAxisCoord();
    const int channels[4] = {values[0], values[1], values[2], values[3]};
    return coordFromPulses(channels, false);
}

// Copies the first four channels only; the others keep their default.
CAxisPulse CVirtualMachine::GetAxisPulses(bool p_refresh)
{
    CAxisPulse pulses;
    if (m_card) {
        const CAxisPulse card = m_card->GetAxisPulses(p_refresh);
        for (int channel = 0; channel < 4; ++channel)
            pulses[channel] = card[channel];
    }
    return pulses;
}

int CVirtualMachine::UpdateCardStatus()
{
    return m_card ? m_card->UpdateStatus() : 0;
}

// Without a card the answer is 0, which a caller can't tell from a status word that holds 0.
int CVirtualMachine::GetCardStatusValue(int p_bank, int p_index)
{
    return m_card ? m_card->GetStatusValue(p_bank, p_index) : 0;
}

double CVirtualMachine::GetDA(int p_channel)
{
    return m_card && (p_channel == 1 || p_channel == 2) ? m_card->GetDA(p_channel) : 0.0;
}

// Blocks the calling thread for 10 ms on each call when there is a card.
int CVirtualMachine::ReadCurrentContourIndex(bool p_refresh)
{
    if (!m_card)
        return 0;
    // The card may be switching contours: the second read is the settled one.
    m_card->GetCurrentContourIndex(p_refresh);
    QThread::msleep(10);
    return m_card->GetCurrentContourIndex(p_refresh);
}

int CVirtualMachine::GetCurrentItemIndex()
{
    return GetCardStatusValue(0, CardStatus::CurrentItemIndex);
}

int CVirtualMachine::GetFifoSpace()
{
    return m_card ? m_card->GetFifoSpace(false) : 0;
}

int CVirtualMachine::GetSafeStopFactor()
{
    return m_card ? m_card->GetSafeStopFactor(true) : 0;
}

int CVirtualMachine::ReadEncoderFifo(QList<int> &p_values)
{
    return m_card ? m_card->ReadEncoderFifo(p_values) : 0;
}

int CVirtualMachine::SetRegister1620(int p_value)
{
    return m_card ? m_card->SetRegister1620(p_value) : 0;
}

int CVirtualMachine::GetWarningState()
{
    return m_card ? m_card->GetWarningState() : 0;
}

int CVirtualMachine::GetRunState()
{
    return m_card ? m_card->GetRunState(true) : 0;
}

// Tests one axis per call: with both mask bits set, 4 wins and 8 is not looked at. The home type
// sets the polarity: at type 0 a set input bit means active, at any other type a cleared one does.
bool CVirtualMachine::IsAxisHomeSignalActive(int p_axisMask)
{
    const uint32_t inputs = uint32_t(GetCardStatusValue(0, CardStatus::DIState));
    const CAxisPara *axes = GetHardPara()->m_axes;
    if (p_axisMask & 4)
        return (axes[AxisSlotB2ZV].homeType != 0) != bool((inputs >> HomeSignalB2Bit) & 1);
    if (p_axisMask & 8)
        return (axes[AxisSlotB1].homeType != 0) != bool((inputs >> HomeSignalB1Bit) & 1);
    return false;
}

bool CVirtualMachine::IsAxisSyncOn()
{
    // Both bits must be set: 0x40 alone is not enough. Bit 0x40 also counts in the Y1/Y2 test, so
    // 0xE0 satisfies both.
    return (GetCardStatusValue(1, CardDualDriverPara) & 0xC0) == 0xC0;
}

bool CVirtualMachine::IsY1Y2AxisSyncOn()
{
    return (GetCardStatusValue(1, CardDualDriverPara) & 0x60) == 0x60;
}

// Stricter than a test of the pointer: a follower object may exist while the connect type is 0.
// GetZFStatusValue, GetZFPosition and the reads of 1062 and 1016 test the pointer only.
bool CVirtualMachine::followerInUse() const
{
    return m_follower && GetHardPara()->m_zfConnectType != 0;
}

// Folds two state words into one code. The first decides while it is not negative (5) or when its
// low byte is 4 (2); only then does the second choose. For example, 0x80000004 gives 2 whatever
// the second holds, while 0x80000000 with a second word of 3 gives 4.
int CVirtualMachine::GetZFRunState()
{
    if (!followerInUse())
        return 0;
    // A state code of -1 is passed on before the run state is asked for.
    if (m_follower->GetStatusValue(0, FollowerStateCodeIndex) == -1)
        return -1;
    int state[2] = {0, 0};
    m_follower->GetRunState(state);
    if (state[0] >= 0)
        return 5;
    if ((state[0] & 0xFF) == 4)
        return 2;
    switch (state[1]) {
    case 2: return 6;
    case 3: return 4;
    case 4: return 1;
    case 6: return 8;
    case 7: return 7;
    default: return 0;
    }
}

int CVirtualMachine::GetZFStatusValue(int p_bank, int p_index)
{
    return m_follower ? m_follower->GetStatusValue(p_bank, p_index) : 0;
}

int CVirtualMachine::GetZFStateCode()
{
    return followerInUse() ? m_follower->GetStatusValue(0, FollowerStateCodeIndex) : 0;
}

double CVirtualMachine::GetZFPosition(bool p_readNow)
{
    // Starts from 0, so a read that delivers nothing gives 0.0. A raw 12345 becomes 12.345.
    if (!m_follower)
        return 0.0;
    int micrometres = 0;
    if (p_readNow)
        m_follower->ReadRegister(FollowerRegisters::AxisPositionRegister, micrometres);
    else
        micrometres = m_follower->GetStatusValue(0, FollowerPositionIndex);
    return micrometres * 0.001;
}

double CVirtualMachine::ReadZFRegister1062()
{
    int value = 0;
    if (m_follower)
        m_follower->ReadRegister(FollowerRegisters::EdgeZRegister, value);
    return value * 0.001;
}

// Both outputs stay untouched without a follower or on a short reply, so the caller sets them
// beforehand. The first value read goes to the second parameter.
void CVirtualMachine::ReadZFRegisters1016(double &p_value1018, double &p_value1016)
{
    QList<int> values;
    if (!m_follower || (m_follower->ReadRegisters(FollowerRegisters::SignalHeightRegister, 2, values), values.size() < 2))
        return;
    p_value1018 = values[1] * 0.001;
    p_value1016 = values[0] * 0.001;
}

int CVirtualMachine::ReadZFRegister1076()
{
    int value = 0;
    if (followerInUse())
        m_follower->ReadRegister(FollowerRegister1076, value);
    return value;
}

int CVirtualMachine::ReadZFSamples(int p_count, QList<int> &p_values)
{
    if (!followerInUse() || p_count <= 0)
        return 0;
    // A request for 1000 samples is cut to 300, so the caller goes by the list's size, not by its
    // own count.
    return m_follower->ReadRegisters(FollowerSampleRegister, std::min(p_count, FollowerMostSamples), p_values);
}

int CVirtualMachine::GetAFStatusValue(int p_bank, int p_index)
{
    if (!m_autoFocus || GetHardPara()->m_afConnectType == 0 || m_autoFocus->IsConnected() != 1)
        return 0;
    return m_autoFocus->GetStatusValue(p_bank, p_index);
}

// Unlike GetAFStatusValue, this does not ask whether the head is connected.
int CVirtualMachine::GetAFStateCode()
{
    return m_autoFocus && GetHardPara()->m_afConnectType != 0 ? m_autoFocus->GetStateCode() : 0;
}

// The connect type picks the source; a source that is absent or not connected gives 0.0.
double CVirtualMachine::GetAFPosition()
{
    const int connectType = GetHardPara()->m_afConnectType;
    if (connectType == FocusOnHead && m_autoFocus && m_autoFocus->IsConnected() == 1)
        return m_autoFocus->GetStatusValue(0, AutoFocusPositionIndex) * 0.001;
    if (connectType == FocusOnExtensionCard && m_extensionCard && m_extensionCard->IsConnected() == 1) {
        const int index = GetHardPara()->m_axes[AxisSlotAutoFocus].axisIndex;
        const CAxisPulse positions = m_extensionCard->GetAxisPositions(false);
        // An axis index outside 1 to 5 falls back to position 0.
        return positions[index >= 1 && index <= 5 ? index : 0] / 1000.0;
    }
    return 0.0;
}

CAxisCoord CVirtualMachine::GetExtAxisCoord(bool p_refresh)
{
    CAxisCoord coord;
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return coord;
    const CAxisPulse positions = m_extensionCard->GetAxisPositions(p_refresh);
    // Scaled by a fixed 1000, not by GetExtAxisPulseEquivalent.
    for (int axis = 0; axis < 4; ++axis)
        coord[axis] = positions[axis] / 1000.0;
    return coord;
}

int CVirtualMachine::GetExtRunState()
{
    return GetExtStatusValue(ExtensionRunStateIndex);
}

// Needs only the card object, while GetExtAxisCoord also wants it connected.
int CVirtualMachine::GetExtStatusValue(int p_index)
{
    return m_extensionCard ? m_extensionCard->GetStatusValue(p_index) : 0;
}
