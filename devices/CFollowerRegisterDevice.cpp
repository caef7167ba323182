/*
 * Turns follower operations in millimetres and speed units into integer register words, and reads
 * the follower's state back into a cache owned elsewhere. Each motion or mode call builds a list
 * of a command code and its arguments, which command() checks as a whole and writes to the command
 * register. Reads and writes alike become a request list handed to exchange, whose result is 1 on
 * success. UpdateStatus and UpdateParams fill the cache, and the state getters answer from it
 * without any traffic, so they need a poll first.
 */
#include "CFollowerRegisterDevice.h"

#include "devices/CardFrame.h"
#include "devices/DeviceWord.h"
#include "devices/FollowerCache.h"
#include "params/ParaLiveValues.h"

#include <QtGlobal>

#include <cmath>

using namespace FollowerRegisters;

namespace {

constexpr int ReplyHeaderEntries = 3; // function, address, count
// One curve value to a word, in millionths; or two to a word, each in a
// signed 16-bit half, in micrometres.
constexpr double CurveWordScale = 1000 * 1000;
constexpr int CurveHalfBits = 16;

using Word = std::optional<int32_t>;

// An empty result means the value has no word, and it makes the whole command fail.
Word micrometres(double p_mm)
{
    return DeviceWord::Scaled(p_mm, MicrometresPerMm);
}

Word tenths(double p_speed)
{
    return DeviceWord::Scaled(p_speed, TenthsPerSpeedUnit);
}

// Not a number stays one, and is refused.
Word heightMicrometres(double p_mm)
{
    // Heights below MinHeight are raised to it. NaN is tested first, so that the outcome does not
    // depend on how qMax compares it.
    return micrometres(std::isnan(p_mm) ? p_mm : qMax(p_mm, MinHeight));
}

// The words, or none when a value has no word.
std::optional<QList<int>> allWords(std::initializer_list<Word> p_words)
{
    QList<int> words;
    for (const Word &word : p_words) {
        // One bad value drops the whole list, so a command never goes out with some of its
        // arguments missing.
        if (!word)
            return std::nullopt;
        words << *word;
    }
    return words;
}

} // namespace

// Only a reference is kept, so the cache must outlive this object.
CFollowerRegisterDevice::CFollowerRegisterDevice(CFollowerCache &p_cache) : m_cache(p_cache) {}

void CFollowerRegisterDevice::markLinkLost()
{
    // GetStateCode reads this same entry and so reports -1 for a lost link.
    m_cache.SetStatus(WarningStateIndex, -1);
}

// Plain integers convert to filled optionals, which lets callers mix codes and raw arguments with
// converted values. When a value has no word, the result is 0 and nothing is sent.
int CFollowerRegisterDevice::command(std::initializer_list<std::optional<int32_t>> p_words)
{
    const std::optional<QList<int>> words = allWords(p_words);
    return words ? WriteRegisters(CommandRegister, *words, 0) : 0;
}

int CFollowerRegisterDevice::readBlock(int p_address, int p_count, QList<int> &p_reply)
{
    return exchange({CardFunctionRead, p_address, p_count}, p_reply, 0);
}

int CFollowerRegisterDevice::WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes)
{
    // The byte offset takes the place of the register address, and the count is in bytes, with one
    // list entry for each.
    QList<int> request{CardFunctionWriteBlock, p_byteOffset, p_bytes.size()};
    request.append(p_bytes);
    QList<int> reply;
    return exchange(request, reply, 0);
}

int CFollowerRegisterDevice::GetHardwareVersion()
{
    // Starting at 0 covers a successful reply that carries no value, because ReadRegister then
    // leaves the variable alone.
    int version = 0;
    return ReadRegister(HardwareVersionRegister, version) == 1 ? version : 0;
}

int CFollowerRegisterDevice::UpdateStatus()
{
    QList<int> reply;
    // Only a reply of exactly the expected length reaches the cache; any other outcome becomes 0,
    // whatever exchange returned.
    if (readBlock(StatusBlock, StatusCount, reply) != 1 || reply.size() != ReplyHeaderEntries + StatusCount)
        return 0;
    m_cache.TakeStatusReply(reply);
    return 1;
}

int CFollowerRegisterDevice::UpdateParams()
{
    QList<int> reply;
    if (readBlock(ParamBlock, ParamCount, reply) != 1 || reply.size() != ReplyHeaderEntries + ParamCount)
        return 0;
    m_cache.TakeParamReply(reply);
    return 1;
}

int CFollowerRegisterDevice::GetStatusValue(int p_bank, int p_index)
{
    switch (p_bank) {
    case 0:
        return m_cache.Status(p_index);
    case 1:
        return m_cache.Param(p_index);
    default:
        // An unknown bank reads as 0, which cannot be told from a stored 0.
        return 0;
    }
}

int CFollowerRegisterDevice::FollowTo(double p_height, double p_speed)
{
    // On the wire the speed comes before the height, the reverse of the parameter order.
    return command({FollowCommand, tenths(p_speed), heightMicrometres(p_height)});
}

int CFollowerRegisterDevice::SendCommand19(int p_a, double p_b, int p_c, int p_d, int p_e)
{
    return command({Command19, p_a, micrometres(p_b), p_c, p_d, p_e});
}

int CFollowerRegisterDevice::SendCommand20(double p_a, double p_b, double p_c, int p_d, int p_e)
{
    return command({Command20, tenths(p_a), micrometres(p_b), micrometres(p_c), p_d, p_e});
}

int CFollowerRegisterDevice::SendCommand17(double p_a, double p_b, double p_c, double p_d, int p_e, double p_f,
                                           double p_g, int p_h)
{
    return command({Command17, tenths(p_a), micrometres(p_b), micrometres(p_c), tenths(p_d), p_e,
                    micrometres(p_f), micrometres(p_g), p_h});
}

// Encodes the curve in one of two layouts, and gives no list at all if any value does not fit. An
// empty curve is not refused: it yields an empty list.
std::optional<QList<int>> CFollowerRegisterDevice::EncodeCurveData(const QList<double> &p_values, bool p_wordPerValue)
{
    QList<int> words;
    if (p_wordPerValue) {
        for (double value : p_values) {
            // In this layout 0.25 becomes 250000.
            const Word word = DeviceWord::Scaled(value, CurveWordScale);
            if (!word)
                return std::nullopt;
            words << *word;
        }
        return words;
    }
    for (int i = 0; i < p_values.size(); i += 2) {
        const Word low = DeviceWord::ScaledInBits(p_values[i], MicrometresPerMm, CurveHalfBits);
        // With an odd number of values the last word has no partner, and its upper half is filled
        // with 0.
        const Word high =
            i + 1 < p_values.size() ? DeviceWord::ScaledInBits(p_values[i + 1], MicrometresPerMm, CurveHalfBits) : 0;
        if (!low || !high)
            return std::nullopt;
        // The cast to 16 bits keeps the sign extension of a negative low value out of the upper
        // half. The pair 1.5 and -0.001 becomes 1500 (0x05DC) and -1 (0xFFFF), packed as
        // 0xFFFF05DC.
        words << int(uint32_t(uint16_t(*low)) | (uint32_t(uint16_t(*high)) << 16));
    }
    return words;
}

int CFollowerRegisterDevice::WriteCurveData(const QList<double> &p_values)
{
    // The layout is looked up in the system parameters on each call, so a changed setting applies
    // from the next curve on.
    const std::optional<QList<int>> words = EncodeCurveData(p_values, GetRawSysPara()->m_followerCurveWordPerValue);
    return words ? WriteRegisters(CurveRegister, *words, 0) : 0;
}

int CFollowerRegisterDevice::Jog(double p_distance, double p_speed)
{
    // The distance is not clamped to MinHeight, so a negative one keeps its sign.
    return command({JogCommand, tenths(p_speed), micrometres(p_distance)});
}

int CFollowerRegisterDevice::JogDebug(double p_speed)
{
    return command({JogDebugCommand, tenths(p_speed)});
}

int CFollowerRegisterDevice::MoveAbs(double p_position, double p_speed)
{
    return command({MoveAbsCommand, tenths(p_speed), micrometres(p_position)});
}

int CFollowerRegisterDevice::MoveRel(double p_speed, double p_height)
{
    // Unlike in MoveAbs, the second argument is raised to MinHeight, so a negative value cannot be
    // sent.
    return command({MoveRelCommand, tenths(p_speed), heightMicrometres(p_height)});
}

int CFollowerRegisterDevice::LiftUp(double p_height, double p_speed, double p_followHeight)
{
    // Only the follow height has the lower limit; the lift height goes out as given. The closing 1
    // is the sole difference from LiftUpAlt, which sends 0.
    return command({LiftUpCommand, tenths(p_speed), micrometres(p_height), heightMicrometres(p_followHeight), 1});
}

int CFollowerRegisterDevice::LiftUpAlt(double p_height, double p_speed, double p_followHeight)
{
    return command({LiftUpCommand, tenths(p_speed), micrometres(p_height), heightMicrometres(p_followHeight), 0});
}

int CFollowerRegisterDevice::Stop()
{
    return command({StopCommand});
}

int CFollowerRegisterDevice::SetMode2(int p_value)
{
    // The mode command carries a selector as its second word, which tells this setting from curve
    // sampling and real-time monitoring.
    return command({ModeCommand, Mode2, p_value});
}

int CFollowerRegisterDevice::SetCurveSampling(int p_on, int p_period)
{
    return command({ModeCommand, CurveSamplingMode, p_on, p_period});
}

int CFollowerRegisterDevice::SetRealTimeMonitor(int p_on)
{
    return command({ModeCommand, RealTimeMonitorMode, p_on});
}

int CFollowerRegisterDevice::GoOrigin()
{
    return command({GoOriginCommand});
}

int CFollowerRegisterDevice::GetRunStateFlag()
{
    return m_cache.RunStateFlag();
}

int *CFollowerRegisterDevice::GetRunState(int p_state[2])
{
    return m_cache.RunState(p_state);
}

int CFollowerRegisterDevice::GetStateCode()
{
    return m_cache.Status(WarningStateIndex);
}

int CFollowerRegisterDevice::ReadRegister(int p_address, int &p_value)
{
    QList<int> reply;
    const int result = readBlock(p_address, 1, reply);
    // p_value is written only when the reply holds a value, so callers should set it beforehand.
    if (result == 1 && reply.size() > ReplyHeaderEntries)
        p_value = reply[ReplyHeaderEntries];
    return result;
}

int CFollowerRegisterDevice::ReadRegisters(int p_address, int p_count, QList<int> &p_values)
{
    QList<int> reply;
    const int result = readBlock(p_address, p_count, reply);
    if (result == 1)
        p_values.append(reply.mid(ReplyHeaderEntries));
    return result;
}

int CFollowerRegisterDevice::WriteRegister(int p_address, int p_value, int p_wait)
{
    return WriteRegisters(p_address, {p_value}, p_wait);
}

int CFollowerRegisterDevice::WriteRegisters(int p_address, const QList<int> &p_values, int p_wait)
{
    // The count is taken from the list itself, so header and data always agree.
    QList<int> request{CardFunctionWrite, p_address, p_values.size()};
    request.append(p_values);
    QList<int> reply;
    return exchange(request, reply, p_wait);
}
