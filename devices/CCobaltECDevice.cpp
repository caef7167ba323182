/*
 * Drives the extension card by writing command words to its registers and answers state queries
 * from a cache. UpdateStatus is the one path that fills the cache from the card: it reads the
 * status block, unpacks it, then copies the four parameter blocks. The getters for run state, axis
 * state, status bits and ports read only that cache, so they are as old as the last successful
 * poll. Moves, control bits and outputs go straight to the link and leave the cache alone. Calls
 * that return a result use 1 for success.
 */
#include "devices/CCobaltECDevice.h"

#include "devices/CardFrame.h"

namespace {

constexpr int RegCommand = 101;
constexpr int RegOutputs = 106;
constexpr int RegStatus = 1000;
// Registers lie 2 apart, so this is also word 1 of the status block, which a poll stores in cache
// position 1.
constexpr int RegHardwareVersion = 1002;
constexpr int RegParameters = 2000;

constexpr int StatusRegisters = 32;
constexpr int ParameterBlocks = 4;
constexpr int ParameterBlockRegisters = 25;
// A block of 25 registers spans 50 numbers, so with a stride of 40 the last five registers of one
// block are the first five of the next.
constexpr int ParameterBlockStride = 40; // register numbers between two blocks
constexpr int ParameterCacheStart = 100;
// Half the register stride, because registers lie 2 apart. Register 2040 therefore lands in cache
// position 120 both as entry 20 of block 0 and as entry 0 of block 1. Changing one stride without
// the other breaks this match.
constexpr int ParameterCacheStride = 20; // cache positions between two blocks: blocks overlap by five

constexpr int CacheDIState = 2;
constexpr int CacheDOState = 3;
constexpr int CacheRunState = 4;
constexpr int CacheStatusBits = 5;
constexpr int CacheAxisState = 6;
constexpr int CacheAxisPositions = 17;

constexpr int CommandReset = 1;
constexpr int CommandControlBit = 2;
constexpr int CommandMoveRel = 3;
constexpr int CommandMoveAbs = 0x10010;
constexpr int ControlBitUnchanged = 2;

bool isPort(int p_port)
{
    return p_port >= 1 && p_port <= 12;
}

} // namespace

int CCobaltECDevice::Open(const CDeviceSettings &p_settings)
{
    return m_link.Open(p_settings);
}

int CCobaltECDevice::Close()
{
    return m_link.Close();
}

int CCobaltECDevice::IsConnected()
{
    const int connected = m_link.IsConnected();
    // A lost link shows up in GetRunState as -1, which stays until the next decoded status block
    // overwrites it.
    if (connected == 0)
        m_cache[CacheRunState] = -1;
    return connected;
}

int CCobaltECDevice::GetHardwareVersion()
{
    int version = 0;
    return ReadRegister(RegHardwareVersion, version) == 1 ? version : 0;
}

// The status block, then the four parameter blocks, each its own exchange.
// A reply that does not hold exactly the registers asked for is a failure
// and leaves the cache as it was.
int CCobaltECDevice::UpdateStatus()
{
    QList<int> reply;
    const int result = m_link.cardTransaction({CardFunctionRead, RegStatus, StatusRegisters}, reply);
    if (result != 1)
        return result;
    // The three leading entries are the reply header; the registers follow.
    if (reply.size() != 3 + StatusRegisters)
        return 0;
    // The status words are stored before the parameter blocks are read, so they stay fresh even
    // when a later block fails and its result is returned.
    decodeStatus(reply.mid(3));
    for (int block = 0; block < ParameterBlocks; ++block) {
        const int blockResult = readParameterBlock(block);
        if (blockResult != 1)
            return blockResult;
    }
    return 1;
}

void CCobaltECDevice::decodeStatus(const QList<int> &p_values)
{
    for (int n = 0; n <= 4; ++n)
        m_cache[size_t(n)] = p_values[n];
    for (int n = 5; n <= 9; ++n) {
        // Unsigned, so that the shift brings in zeros and the upper half is not sign-extended. For
        // n = 5, the word 0x00030001 puts 1 in position 5 and 3 in position 6; n = 9 ends at
        // position 14.
        const uint32_t word = uint32_t(p_values[n]);
        m_cache[size_t(5 + 2 * (n - 5))] = int(word & 0xFFFF);
        m_cache[size_t(6 + 2 * (n - 5))] = int(word >> 16);
    }
    m_cache[15] = p_values[10];
    m_cache[16] = p_values[11];
    // The first and third groups take every second word (12, 14, 16, 18 and 24, 26, 28, 30), the
    // middle group takes 20 to 23 in a row. They fill positions 17 to 28.
    for (int k = 0; k < 4; ++k) {
        m_cache[size_t(17 + k)] = p_values[12 + 2 * k];
        m_cache[size_t(21 + k)] = p_values[20 + k];
        m_cache[size_t(25 + k)] = p_values[24 + 2 * k];
    }
}

int CCobaltECDevice::readParameterBlock(int p_block)
{
    QList<int> reply;
    const int result = m_link.cardTransaction(
        {CardFunctionRead, RegParameters + ParameterBlockStride * p_block, ParameterBlockRegisters}, reply);
    if (result != 1)
        return result;
    if (reply.size() != 3 + ParameterBlockRegisters)
        return 0;
    const int first = ParameterCacheStart + ParameterCacheStride * p_block;
    for (int i = 0; i < ParameterBlockRegisters; ++i)
        m_cache[size_t(first + i)] = reply[3 + i];
    return 1;
}

int CCobaltECDevice::GetStatusValue(int p_index)
{
    if (p_index < 0 || p_index >= CacheSize)
        return 0;
    return m_cache[size_t(p_index)];
}

int CCobaltECDevice::GetRunState()
{
    return m_cache[CacheRunState];
}

int CCobaltECDevice::GetAxisState()
{
    // The cached value is the upper half of status word 5; only its low four bits count here.
    return m_cache[CacheAxisState] & 0xF;
}

int CCobaltECDevice::GetStatusBit(int p_bit)
{
    if (p_bit < 0 || p_bit > 31)
        return 0;
    // The decoder keeps 16 bits in this position, so bits 16 to 31 read as 0.
    return (uint32_t(m_cache[CacheStatusBits].load()) >> p_bit) & 1;
}

int CCobaltECDevice::AxisMoveRel(int p_axis, int p_distance, int p_speed)
{
    // The axis sits in the upper 16 bits of the first word: axis 2 gives 0x20003.
    return WriteRegisters(RegCommand, {p_axis * 65536 + CommandMoveRel, p_speed, p_distance}, 0);
}

int CCobaltECDevice::AxisMoveAbs(int p_axis, int p_position, int p_speed, int p_extra)
{
    return WriteRegisters(RegCommand, {p_axis * 65536 + CommandMoveAbs, p_speed, p_extra, p_position}, 0);
}

int CCobaltECDevice::SetControlBit(int p_bit, int p_value)
{
    // Nothing is sent, and the call counts as done.
    if (p_value == ControlBitUnchanged)
        return 1;
    if (p_bit < 0 || p_bit > 15)
        return 0; // the bit would fall outside the command word
    // The upper half selects the bit and the lower half is the command: bit 3 gives 0x80002. The
    // unsigned constant lets bit 15 reach the top of the word without signed overflow.
    return WriteRegister(RegCommand, int((0x10000u << p_bit) + CommandControlBit), 0);
}

int CCobaltECDevice::ResetCommand()
{
    return WriteRegister(RegCommand, CommandReset, 0);
}

CAxisPulse CCobaltECDevice::GetAxisPositions(bool p_refresh)
{
    // The result is not passed on: after a failed poll the positions are the ones last decoded.
    if (p_refresh)
        UpdateStatus();
    CAxisPulse positions;
    for (int axis = 0; axis < 4; ++axis)
        positions[axis] = m_cache[size_t(CacheAxisPositions + axis)];
    return positions;
}

int CCobaltECDevice::WriteRegister(int p_address, int p_value, int p_wait)
{
    return m_link.writeRegisters(p_address, {p_value}, p_wait);
}

int CCobaltECDevice::WriteRegisters(int p_address, const QList<int> &p_values, int p_wait)
{
    return m_link.writeRegisters(p_address, p_values, p_wait);
}

int CCobaltECDevice::ReadRegister(int p_address, int &p_value)
{
    return m_link.readRegister(p_address, p_value);
}

int CCobaltECDevice::ReadRegisters(int p_address, int p_count, QList<int> &p_values)
{
    return m_link.readRegisters(p_address, p_count, p_values);
}

int CCobaltECDevice::SetDO(int p_output, bool p_on)
{
    // A port outside 1 to 12 is skipped and still reported as success.
    if (!isPort(p_output))
        return 1;
    // The first word marks the output in its upper half, the second carries the level at the same
    // place in its lower half. Output 3 switched on sends 0x40004 and 4; switched off, 0x40004 and
    // 0.
    return WriteRegisters(RegOutputs, {(1 << (p_output + 15)) + 4, (int(p_on) & 0xFF) << (p_output - 1)}, 0);
}

bool CCobaltECDevice::GetDO(int p_output)
{
    // Port 1 is bit 0. A change made by SetDO appears here only after a later UpdateStatus.
    return isPort(p_output) && ((uint32_t(m_cache[CacheDOState].load()) >> (p_output - 1)) & 1);
}

bool CCobaltECDevice::GetDI(int p_input)
{
    return isPort(p_input) && ((uint32_t(m_cache[CacheDIState].load()) >> (p_input - 1)) & 1);
}
