/*
 * Drives a motion card by reading and writing its numbered registers over one shared link. A poll
 * by UpdateStatus copies the card's status and parameter block into a cache, and getters called
 * without a refresh answer from that cache, so their values are as old as the last good poll.
 * Setters write straight to the card and leave the cached words as they were until the next poll.
 * Cutting items go out as numbered frames built by an encoder that carries state from item to
 * item, so frames must be encoded in the order in which the card takes them. Most calls report
 * success as 1.
 */
#include "devices/CAtlasMCDevice.h"

#include "devices/CardFrame.h"
#include "devices/CardLink.h"
#include "devices/CardRegisterMap.h"
#include "devices/DeviceWord.h"
#include "devices/SeekWeldSeamInfo.h"
#include "nc/InterpItem.h"

#include <array>
#include <cstdint>
#include <limits>
#include <mutex>

namespace {

// Command registers.
constexpr int RegFifoData = 100;
constexpr int RegFifoDataExtended = 101;
constexpr int RegFifoControl = 104;
constexpr int RegOutputControl = 108;
constexpr int RegAxisRun = 116;
constexpr int RegAxisRunGroup = 118;
constexpr int RegAxisStop = 120;
constexpr int RegWeldSeamSeek = 121;
// The first word written here selects the command: 1 clears the warning, 4 switches axes, 5 sets
// the homed word, and 6 and 7 pass on the caller's values. The command's arguments follow in the
// next words.
constexpr int RegStandardControl = 124;
constexpr int RegAdvancedControl = 128;
constexpr int RegEncoderFifo = 132;
constexpr int RegDateTime = 148;

// Status and parameter registers.
constexpr int RegStatusBase = 1000;
constexpr int RegSoftwareVersion = 1004;
constexpr int RegAxisHomed = 1012;
constexpr int RegRunState = 1020;
constexpr int RegFifoSpace = 1024;
constexpr int RegFifoStatus = 1028;
constexpr int RegFifoFrameIndex = 1088;
constexpr int RegEncoderFifoNumber = 1108;
constexpr int RegFifoLastRunCmd = 1116;
constexpr int RegCurrentContourIndex = 1184;
constexpr int RegParameterBase = 1200;
// Channel 1's output in millivolts; channel 2's register is the next one, 1212.
constexpr int RegDA1 = 1208;
constexpr int RegPwmDivisor = 1216;
constexpr int RegPwmDuty = 1220;
constexpr int RegEnableFlag1 = 1240;
constexpr int RegEnableFlag2 = 1244;
constexpr int RegSafeStopFactor = 1308;
constexpr int RegPwmOutputEnabled = 1344;
constexpr int RegOutputOwner = 1376;
constexpr int RegAxisPulseOffsets = 1412;
constexpr int RegTubeCurveFlag = 1552;
constexpr int RegWeldSeamSeekResult = 1612;
constexpr int RegUnnamed1620 = 1620;

// The whole block 1000-1620 in one read: 48 status words, two unkept, 106 parameters.
constexpr int StatusBlockRegisters = 156;
// Registers are numbered in steps of 4, so the parameters at 1200 start (1200 - 1000) / 4 = 50
// words into the block. 48 status words and the two unkept ones fill 0 to 49, and 50 + 106 gives
// the 156 words read.
constexpr int ParameterOffsetInBlock = 50;

constexpr int FifoStart = 1, FifoStop = 2, FifoClear = 3, FifoContinue = 4, FifoPause = 5;
constexpr int PwmClock = 62500;

// The status and parameter blocks as the last poll read them: written by
// UpdateStatus on the kernel thread, read by any thread.  One lock for the
// whole, so that a reader of several words has them from one poll.
class StatusCache
{
public:
    // The index is not checked here: the caller must keep it within 0 to StatusCount - 1.
    int status(int p_index) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_status[size_t(p_index)];
    }

    int parameter(int p_index) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_parameters[size_t(p_index)];
    }

    // Overwrites one cached word between polls; the next good poll replaces it with the card's own
    // value.
    void setStatus(int p_index, int p_value)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_status[size_t(p_index)] = p_value;
    }

    // A poll's reply to the read of the whole block.
    void store(const QList<int> &p_block)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (int i = 0; i < CAtlasMCDevice::StatusCount; ++i)
            m_status[size_t(i)] = p_block[i];
        // Copied under the same lock as the status words, so that no reader sees new status beside
        // old parameters.
        for (int j = 0; j < CAtlasMCDevice::ParameterCount; ++j)
            m_parameters[size_t(j)] = p_block[ParameterOffsetInBlock + j];
    }

    CAxisPulse pulses() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return pulsesLocked();
    }

    // Takes pulses, contour and item under one lock. Fetched by separate calls they could come
    // from two polls, and the position would not belong to the item.
    CCardProgress progress() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        CCardProgress progress;
        progress.pulses = pulsesLocked();
        progress.contour = m_status[CardStatus::CurrentContourIndex];
        progress.item = m_status[CardStatus::CurrentItemIndex];
        return progress;
    }

private:
    // The caller must hold m_lock already. The mutex is not recursive, so locking it again here
    // would hang progress() and pulses().
    CAxisPulse pulsesLocked() const
    {
        CAxisPulse pulses;
        for (int axis = 0; axis < 4; ++axis)
            pulses[axis] = m_status[size_t(CardStatus::XAxisPulse + axis)];
        return pulses;
    }

    mutable std::mutex m_lock;
    // Zero until the first good poll, so a getter called before it without a refresh reads 0.
    std::array<int, CAtlasMCDevice::StatusCount> m_status{};
    std::array<int, CAtlasMCDevice::ParameterCount> m_parameters{};
};

// One cache for the whole process, like the link: every CAtlasMCDevice object sees the same card
// state.
StatusCache s_cache;

// Position of a status register in the cache: 1020 gives (1020 - 1000) / 4 = 5. Valid for
// registers below 1192, the end of the 48 kept words.
int statusIndex(int p_register)
{
    return (p_register - RegStatusBase) / 4;
}

// The same for parameters, counted from 1200: 1240 gives 10, and 1620 gives 105, the last one
// kept.
int parameterIndex(int p_register)
{
    return (p_register - RegParameterBase) / 4;
}

// The card derives a move's ramp and a stop's second word from the caller's
// acceleration by a factor.  Computed wide: false when the card's 32-bit word
// cannot hold the product, which in int would wrap into a wrong ramp.
bool scaledCardWord(int p_value, int p_factor, int &p_word)
{
    // With a factor of 20 the largest acceleration that fits is 107,374,182, whose product is
    // 2,147,483,640; one more is refused. p_word is left untouched on refusal.
    const int64_t word = int64_t(p_value) * p_factor;
    if (word > std::numeric_limits<int32_t>::max() || word < std::numeric_limits<int32_t>::min())
        return false;
    p_word = int(word);
    return true;
}

// The same for a stop, which must reach the card: beyond its range the word
// is sent as the steepest it takes.
int saturatedCardWord(int p_value, int p_factor)
{
    int word = 0;
    if (scaledCardWord(p_value, p_factor, word))
        return word;
    // The product overflowed, so neither operand is 0 and their signs decide the end of the range:
    // unlike signs give the minimum, like signs the maximum. A deceleration of 300,000,000 times
    // 10 is sent as 2,147,483,647.
    return (p_value < 0) != (p_factor < 0) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

constexpr int CardSilenceLimitMs = 1000;

} // namespace

// The link is created at the first call and shared by all objects of this class, so opening or
// closing through one of them does so for the others.
CCardLink &CAtlasMCDevice::link()
{
    // The card answers every few ms while it runs: one that has answered
    // nothing for a second is lost, whatever its connection shows.
    static CCardLink s_link(CardSilenceLimitMs);
    return s_link;
}

int CAtlasMCDevice::Open(const CDeviceSettings &p_settings)
{
    return link().Open(p_settings);
}

int CAtlasMCDevice::Reopen()
{
    return link().Reopen();
}

int CAtlasMCDevice::Close()
{
    return link().Close();
}

// A lost link also marks the cached warning state as -1, so that GetWarningState does not go on
// reporting the last poll's value. The mark stays until a poll succeeds again.
int CAtlasMCDevice::IsConnected()
{
    const int connected = link().IsConnected();
    if (connected == 0)
        s_cache.setStatus(CardStatus::WarningState, -1);
    return connected;
}

// Sends the function code, the byte offset and the byte count, then the bytes, one list entry for
// each. The reply's content is not looked at; the caller gets the transaction's result.
int CAtlasMCDevice::WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes)
{
    QList<int> reply;
    return link().cardTransaction(QList<int>{CardFunctionWriteBlock, p_byteOffset, int(p_bytes.size())} + p_bytes, reply);
}

int CAtlasMCDevice::RestartHardware()
{
    return WriteRegister(RegAdvancedControl, 1, 0);
}

// Reads the card itself, not the cache; 0 means that the read failed.
int CAtlasMCDevice::GetHardwareVersion()
{
    int version = 0;
    return ReadRegister(RegSoftwareVersion, version) == 1 ? version : 0;
}

int CAtlasMCDevice::UpdateStatus()
{
    QList<int> reply;
    const int result = link().cardTransaction({CardFunctionRead, RegStatusBase, StatusBlockRegisters}, reply);
    // The reply carries three leading words before the data, so a full one has 3 + 156 = 159
    // words. The size is checked before store(), which indexes the list without a check. On
    // failure the cache keeps the previous poll.
    if (result != 1 || reply.size() != 3 + StatusBlockRegisters)
        return 0;
    s_cache.store(reply.mid(3));
    return 1;
}

// Bank 0 is the status words and bank 1 the parameters. Another bank or an index out of range
// gives 0, which a valid word can also hold.
int CAtlasMCDevice::GetStatusValue(int p_bank, int p_index)
{
    if (p_bank == 0 && p_index >= 0 && p_index < StatusCount)
        return s_cache.status(p_index);
    if (p_bank == 1 && p_index >= 0 && p_index < ParameterCount)
        return s_cache.parameter(p_index);
    return 0;
}

int CAtlasMCDevice::ClearWarning()
{
    return WriteRegister(RegStandardControl, 1, 0);
}

int CAtlasMCDevice::GetWarningState()
{
    return s_cache.status(CardStatus::WarningState);
}

int CAtlasMCDevice::AxisSwitchEnd()
{
    return WriteRegisters(RegStandardControl, {4, 0}, 0);
}

int CAtlasMCDevice::AxisSwitchBegin()
{
    return WriteRegisters(RegStandardControl, {4, 1}, 0);
}

int CAtlasMCDevice::ClearAxisHomed(int p_axis)
{
    return writeHomedBit(p_axis, 0);
}

int CAtlasMCDevice::IsAxisHomed(int p_axis)
{
    int homed = 0;
    // Asks the card, not the cache. A failed read counts as not homed, as does an axis outside the
    // word's 32 bits.
    if (p_axis < 0 || p_axis > 31 || ReadRegister(RegAxisHomed, homed) != 1)
        return 0;
    return (uint32_t(homed) >> p_axis) & 1;
}

int CAtlasMCDevice::SetAxisHomed(int p_axis, int p_state)
{
    return writeHomedBit(p_axis, p_state);
}

// Changes one axis's bit of the homed word.  Without a good read of the word
// nothing is written: a word built from 0 would clear the other axes' bits.
int CAtlasMCDevice::writeHomedBit(int p_axis, int p_state)
{
    if (p_axis < 0 || p_axis > 31)
        return 0;
    int homed = 0;
    const int read = ReadRegister(RegAxisHomed, homed);
    if (read != 1)
        return read;
    // Unsigned, so that axis 31 can use the top bit without shifting into a sign. A state other
    // than 0 or 1 changes no bit, and the word is written back as it was read.
    uint32_t word = uint32_t(homed);
    if (p_state == 0)
        word &= ~(1u << p_axis);
    else if (p_state == 1)
        word |= 1u << p_axis;
    return WriteRegisters(RegStandardControl, {5, int(word)}, 0);
}

int CAtlasMCDevice::SendCommand7(int p_a, int p_value)
{
    return WriteRegisters(RegStandardControl, {7, p_a, p_value}, 0);
}

int CAtlasMCDevice::SendCommand6(int p_value)
{
    return WriteRegisters(RegStandardControl, {6, p_value}, 0);
}

int CAtlasMCDevice::SetDateTime(int p_value)
{
    return WriteRegister(RegDateTime, p_value, 0);
}

// Packs four words per axis, in the order of the group: speed, acceleration, ramp and pulses. The
// ramp is 20 times the acceleration. If one axis's ramp does not fit, 0 is returned before
// anything is sent, so the other axes do not start without it.
int CAtlasMCDevice::AxisMoveGroup(const CAxisRunGroup &p_axes)
{
    QList<int> words;
    for (const CAxisRunRecord &axis : p_axes) {
        int ramp = 0;
        if (!scaledCardWord(axis.acceleration, 20, ramp))
            return 0;
        words << axis.speed << axis.acceleration << ramp << axis.pulses;
    }
    return WriteRegisters(RegAxisRunGroup, words, 0);
}

// One speed and one ramp for all four axes. An acceleration too large for the ramp word refuses
// the move with 0, and nothing is sent.
int CAtlasMCDevice::AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration)
{
    int ramp = 0;
    if (!scaledCardWord(p_acceleration, 20, ramp))
        return 0;
    return WriteRegisters(RegAxisRun, {p_speed, p_acceleration, ramp, p_x, p_y, p_b2, p_b1}, 0);
}

// Writes to the same register as AxisMoveRel but with one more word at the end, and with a ramp of
// 10 times the acceleration instead of 20.
int CAtlasMCDevice::AxisMoveRelEx(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int p_acceleration, int p_extra)
{
    int ramp = 0;
    if (!scaledCardWord(p_acceleration, 10, ramp))
        return 0;
    return WriteRegisters(RegAxisRun, {p_speed, p_acceleration, ramp, p_x, p_y, p_b2, p_b1, p_extra}, 0);
}

// Unlike a move, a stop is not refused for too large a value: its second word is saturated, so the
// command still goes out.
int CAtlasMCDevice::AxisStop(int p_deceleration)
{
    return WriteRegisters(RegAxisStop, {p_deceleration, saturatedCardWord(p_deceleration, 10)}, 0);
}

int CAtlasMCDevice::ZeroAxisPositions()
{
    WriteRegister(RegEnableFlag1, int(uint32_t(s_cache.parameter(parameterIndex(RegEnableFlag1))) | 0xF000u), 0);
    WriteRegister(RegEnableFlag1, 0, 0);
    return WriteRegisters(RegAxisPulseOffsets, {0, 0, 0, 0}, 0);
}

// If the refresh fails, the pulses are those of the last good poll.
CAxisPulse CAtlasMCDevice::GetAxisPulses(bool p_refresh)
{
    if (p_refresh)
        UpdateStatus();
    return s_cache.pulses();
}

int CAtlasMCDevice::WriteRegister(int p_address, int p_value, int p_wait)
{
    return link().writeRegisters(p_address, {p_value}, p_wait);
}

int CAtlasMCDevice::WriteRegisters(int p_address, const QList<int> &p_values, int p_wait)
{
    return link().writeRegisters(p_address, p_values, p_wait);
}

int CAtlasMCDevice::ReadRegister(int p_address, int &p_value)
{
    return link().readRegister(p_address, p_value);
}

int CAtlasMCDevice::ReadRegisters(int p_address, int p_count, QList<int> &p_values)
{
    return link().readRegisters(p_address, p_count, p_values);
}

int CAtlasMCDevice::SetDO(int p_output, bool p_on)
{
    // A port number that is not one of the card's is passed over as a success, with nothing sent.
    if (!isCardPort(p_output))
        return 1;
    // Ports count from 1 and bits from 0: output 3 is bit value 4.
    const int bit = 1 << (p_output - 1);
    int owner = 0;
    int result = ReadRegister(RegOutputOwner, owner);
    if (result != 1)
        return result;
    // The output's bit is added to the owner word just read from the card, so the bits of the
    // other outputs stay. This comes before the output is switched, and a failure here leaves the
    // output alone.
    result = WriteRegister(RegOutputOwner, owner | bit, 0);
    if (result != 1)
        return result;
    // The first word is the mask of outputs to change, the second their new states. For output 3,
    // {4, 4} switches it on and {4, 0} off, and the others are not in the mask.
    return WriteRegisters(RegOutputControl, {bit, p_on ? bit : 0}, 0);
}

// The state as of the last poll: a SetDO just sent shows here after the next UpdateStatus.
bool CAtlasMCDevice::GetDO(int p_output)
{
    return cardPortState(s_cache.status(CardStatus::DOState), p_output);
}

bool CAtlasMCDevice::GetDI(int p_input)
{
    return cardPortState(s_cache.status(CardStatus::DIState), p_input);
}

int CAtlasMCDevice::SetPCOutputControl(int p_mode)
{
    if (p_mode != 0 && p_mode != 1)
        return 0;
    // The flag word changed below is taken from the cache, so it is polled first to keep its other
    // bits current.
    UpdateStatus();
    const int result = WriteRegister(RegOutputOwner, -1, 0);
    if (result != 1)
        return result;
    uint32_t flags = uint32_t(s_cache.parameter(parameterIndex(RegEnableFlag2)));
    // Changes the two lowest bits together and keeps the rest: a word of 12 becomes 15 in mode 1,
    // and 15 becomes 12 in mode 0.
    flags = p_mode == 1 ? (flags | 0x3u) : (flags & ~0x3u);
    return WriteRegister(RegEnableFlag2, int(flags), 0);
}

int CAtlasMCDevice::SetDA(int p_channel, double p_volts)
{
    if (p_channel != 1 && p_channel != 2)
        return 1;
    const std::optional<int32_t> millivolts = DeviceWord::Scaled(p_volts, CardParameter::MillivoltsPerVolt);
    // Without a millivolt value nothing is written and 0 is returned. A channel other than 1 or 2
    // returned 1 above, also without a write.
    return millivolts ? WriteRegister(RegDA1 + 4 * (p_channel - 1), *millivolts, 0) : 0;
}

double CAtlasMCDevice::GetDA(int p_channel)
{
    if (p_channel != 1 && p_channel != 2)
        return 0.0;
    return s_cache.parameter(parameterIndex(RegDA1) + p_channel - 1) / CardParameter::MillivoltsPerVolt;
}

// The card takes a divisor of its 62,500 clock, not a frequency. The integer division drops the
// remainder: 5,000 gives 12, not 12.5. A frequency of 0 would divide by zero, so it means that the
// divisor stays and just the duty is written.
int CAtlasMCDevice::SetPWM(int p_frequency, int p_duty)
{
    if (p_frequency == 0)
        return WriteRegister(RegPwmDuty, p_duty, 0);
    return WriteRegisters(RegPwmDivisor, {PwmClock / p_frequency, p_duty}, 0);
}

int CAtlasMCDevice::SetPWMOutputEnabled(int p_flag)
{
    // Keeps the low byte alone, so a flag of 256 is written as 0.
    return WriteRegister(RegPwmOutputEnabled, p_flag & 0xFF, 0);
}

int CAtlasMCDevice::AddFifoItems(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame)
{
    return addFifoItems(p_items, p_baseFrameIndex, p_itemsPerFrame, false);
}

int CAtlasMCDevice::AddFifoItemsEx(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame)
{
    return addFifoItems(p_items, p_baseFrameIndex, p_itemsPerFrame, true);
}

// Frames of at most p_itemsPerFrame items, numbered from p_baseFrameIndex + 1,
// so that the card can tell a frame it holds already from a new one.  The
// first frame that fails ends the write with its result; unless the card took
// it all the same (its reply lost), the encoder goes back to where the card
// stands, so that the frame sent again is the same frame.  When the index
// cannot be read the encoder goes back too: the caller then sends the batch
// again whole under the same indexes, and encoding again the frames the card
// holds (whose copies it drops) brings the encoder to the card's state,
// since what an item carries over is only the last frequency and direction
// it set.
int CAtlasMCDevice::addFifoItems(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame, bool p_extended)
{
    if (p_items.isEmpty())
        return 0;
    // The whole batch is checked before the first frame is encoded. One item that cannot be
    // encoded refuses the batch with -1002, with no frame sent and the encoder unchanged.
    for (const CInterpItem &item : p_items)
        if (!CCardFifoEncoder::canEncode(item, p_extended))
            return -1002;
    // At least 1, because a step of 0 would keep the loop below on the first item for ever.
    const int perFrame = qMax(1, p_itemsPerFrame);
    const int dataRegister = p_extended ? RegFifoDataExtended : RegFifoData;
    int frameIndex = p_baseFrameIndex;
    for (int first = 0; first < p_items.size(); first += perFrame) {
        // The frame's index is its first word. With a base of 7, five items and two per frame,
        // frames 8, 9 and 10 hold items 0-1, 2-3 and 4.
        QList<int> words{++frameIndex};
        // Saved before the items are encoded, since the append calls below change the state.
        const CCardFifoEncoder::CarriedState before = m_encoder.carriedState();
        const int end = qMin(int(p_items.size()), first + perFrame);
        for (int position = first; position < end; ++position) {
            if (p_extended)
                m_encoder.appendExtended(p_items[position], position, words);
            else
                m_encoder.appendStandard(p_items[position], words);
        }
        const int result = WriteRegisters(dataRegister, words, 0);
        if (result != 1) {
            // Reads the index from the card, as the cached one predates this frame. A failed read
            // gives 0, which differs from the frame's index and so restores the encoder.
            if (GetFifoFrameIndex(true) != frameIndex)
                m_encoder.restoreCarriedState(before);
            return result;
        }
    }
    return 1;
}

int CAtlasMCDevice::writeFifoControl(int p_command)
{
    return WriteRegister(RegFifoControl, p_command, 0);
}

// The encoder's carried frequency is reset here and not in writeFifoControl, so pausing, stopping,
// clearing or continuing leaves it as it is.
int CAtlasMCDevice::StartFifo()
{
    m_encoder.resetFrequency();
    return writeFifoControl(FifoStart);
}

int CAtlasMCDevice::PauseFifo()
{
    return writeFifoControl(FifoPause);
}

// Sends the start command and then the continue command, and returns the result of the second. It
// does not go through StartFifo, which would reset the encoder's frequency in the middle of a run.
int CAtlasMCDevice::ContinueFifo()
{
    writeFifoControl(FifoStart);
    return writeFifoControl(FifoContinue);
}

int CAtlasMCDevice::StopFifo()
{
    return writeFifoControl(FifoStop);
}

int CAtlasMCDevice::ClearFifo()
{
    return writeFifoControl(FifoClear);
}

// The common path of the getters with a refresh flag. A refresh reads this one register from the
// card and does not store it in the cache, so a later call without a refresh may still give the
// older value. A failed read gives 0, the same as a register that holds 0.
int CAtlasMCDevice::statusWord(int p_register, bool p_refresh)
{
    if (p_refresh) {
        int value = 0;
        return ReadRegister(p_register, value) == 1 ? value : 0;
    }
    // The address picks the half of the cache: 1552 is parameter (1552 - 1200) / 4 = 88, while
    // 1024 is status word 6.
    if (p_register >= RegParameterBase)
        return s_cache.parameter(parameterIndex(p_register));
    return s_cache.status(statusIndex(p_register));
}

int CAtlasMCDevice::GetFifoSpace(bool p_refresh)
{
    return statusWord(RegFifoSpace, p_refresh);
}

int CAtlasMCDevice::GetFifoStatus(bool p_refresh)
{
    return statusWord(RegFifoStatus, p_refresh);
}

int CAtlasMCDevice::GetFifoLastRunCmd(bool p_refresh)
{
    return statusWord(RegFifoLastRunCmd, p_refresh);
}

int CAtlasMCDevice::GetFifoFrameIndex(bool p_refresh)
{
    return statusWord(RegFifoFrameIndex, p_refresh);
}

// Gives the read's result apart from the index, so a caller can tell a failed read from an index
// of 0, which GetFifoFrameIndex(true) cannot show.
int CAtlasMCDevice::ReadFifoFrameIndex(int &p_index)
{
    return ReadRegister(RegFifoFrameIndex, p_index);
}

int CAtlasMCDevice::GetRunState(bool p_refresh)
{
    return statusWord(RegRunState, p_refresh);
}

int CAtlasMCDevice::GetCurrentContourIndex(bool p_refresh)
{
    return statusWord(RegCurrentContourIndex, p_refresh);
}

CCardProgress CAtlasMCDevice::GetProgress()
{
    return s_cache.progress();
}

int CAtlasMCDevice::GetSafeStopFactor(bool p_refresh)
{
    return statusWord(RegSafeStopFactor, p_refresh);
}

// Asks first how many samples wait, then reads two words for each: 10 samples take 20 words. With
// none waiting it returns 1 and leaves p_samples untouched, so the caller must not take old
// contents of the list for new samples.
int CAtlasMCDevice::ReadEncoderFifo(QList<int> &p_samples)
{
    int samples = 0;
    const int result = ReadRegister(RegEncoderFifoNumber, samples);
    if (result != 1 || samples <= 0)
        return result;
    return ReadRegisters(RegEncoderFifo, 2 * samples, p_samples);
}

int CAtlasMCDevice::SetRegister1620(int p_value)
{
    return WriteRegister(RegUnnamed1620, p_value, 0);
}

int CAtlasMCDevice::GetTubeCurveFlag(bool p_refresh)
{
    return statusWord(RegTubeCurveFlag, p_refresh);
}

int CAtlasMCDevice::SetTubeCurveFlag(int p_value)
{
    return WriteRegister(RegTubeCurveFlag, p_value, 0);
}

int CAtlasMCDevice::SetWeldSeamSeek(const SeekWeldSeamInfo &p_info)
{
    // The card's flag is the inverse of the port's level: level 0 is sent as 1, and level 1 as 0.
    const auto activeFlag = [](const SeekWeldSeamInfo::Port &p_port) { return 1 - p_port.level; };
    // An output that is not to be restored is sent a pulse of 0, whatever pulse its settings hold.
    const auto pulseIfRestored = [](const SeekWeldSeamInfo::Port &p_port) {
        return p_port.restore ? p_port.pulse : 0;
    };
    // The position of a word is its meaning to the card, so the order and the count of 18 must
    // stay: ten for the seek itself, two for the input and three for each of the two outputs.
    const QList<int> words{
        p_info.mode, p_info.axisId, p_info.axisSpeed, p_info.axisAcc, p_info.axisJerk, p_info.returnLength,
        p_info.enableSecondCheck,
        p_info.secondCheckSpeed, p_info.checkTimeout, p_info.timeProcessMode,
        p_info.checkInput.port, activeFlag(p_info.checkInput),
        p_info.doneOutput.port, activeFlag(p_info.doneOutput), pulseIfRestored(p_info.doneOutput),
        p_info.errorOutput.port, activeFlag(p_info.errorOutput), pulseIfRestored(p_info.errorOutput),
    };
    return WriteRegisters(RegWeldSeamSeek, words, 0);
}

int CAtlasMCDevice::GetWeldSeamSeekResult(bool p_refresh)
{
    return statusWord(RegWeldSeamSeekResult, p_refresh);
}

// Makes a new object at each call and keeps no pointer to it, so deleting it is up to the caller.
// Several such objects still share one link and one cache.
IMCDevice *newAtlasMCDevice()
{
    return new CAtlasMCDevice();
}
