/*
 * Keeps a local copy of the head's status and parameters and carries register reads and writes
 * over one Modbus link. UpdateStatus and UpdateParams run exchanges and store the decoded values;
 * GetStatusValue, GetRunState and GetStateCode then answer from those caches without touching the
 * link. Open empties the caches before it connects, so values of an earlier connection are not
 * carried over. A failed status poll or a lost connection shows as state code -1.
 */
#include "PRXSerialAFDevice.h"

#include "devices/ModbusRtuFrame.h"
#include "devices/ModbusRtuLink.h"

#include <QtGlobal>

#include <array>
#include <atomic>

namespace {

constexpr int AfReadReplyHeader = 2; // function, byte count
// Bits 18 to 31 of the first parameter value count the parameter values.
constexpr int ParamCountShift = 18;
constexpr int ParamCountMask = 0x3FFF;

// The caches are written by the polling thread and read by any thread
// without a lock: each value is atomic on its own.
struct AutoFocusState
{
    CModbusRtuLink link;
    std::array<std::atomic<int>, PRXSerialAFDevice::StatusCount> status{};
    std::array<std::atomic<int>, PRXSerialAFDevice::ParamCount> params{};

    void clear()
    {
        for (std::atomic<int> &value : status)
            value = 0;
        for (std::atomic<int> &value : params)
            value = 0;
    }
    // The -1 stays until a successful poll or the next Open overwrites it; the other cached values
    // remain as last read.
    void markLost() { status[PRXSerialAFDevice::StateCodeIndex] = -1; }
};

AutoFocusState &state()
{
    static AutoFocusState s;
    return s;
}

// The 32-bit value of registers 2 i (low half) and 2 i + 1 (high half) of a read reply.
int valueAt(const QList<int> &p_reply, int p_index)
{
    const uint32_t low = uint32_t(p_reply[AfReadReplyHeader + 2 * p_index]);
    const uint32_t high = uint32_t(p_reply[AfReadReplyHeader + 2 * p_index + 1]);
    // Halves 0x5678 and 0x1234 give 0x12345678; the shift is unsigned because a high half of
    // 0x8000 or more would not fit a signed int.
    return int((high << 16) | low);
}

int readValues(int p_address, int p_count, QList<int> &p_reply)
{
    // Each value takes two registers, so the 13 status values ask for 26.
    return state().link.rtuTransaction({ModbusRtu::ReadRegisters, p_address, 2 * p_count}, p_reply, 0);
}

bool replyCarriesValues(const QList<int> &p_reply, int p_count)
{
    return p_reply.size() >= AfReadReplyHeader + 2 * p_count;
}

} // namespace

int PRXSerialAFDevice::Open(const CDeviceSettings &p_settings)
{
    state().clear();
    return state().link.Open(p_settings);
}

int PRXSerialAFDevice::Close()
{
    return state().link.Close();
}

int PRXSerialAFDevice::IsConnected()
{
    const int connected = state().link.IsConnected();
    // A result of -1, no connection object, leaves the cached state code alone.
    if (connected == 0)
        state().markLost();
    return connected;
}

int PRXSerialAFDevice::UpdateStatus()
{
    QList<int> reply;
    // The reply's length is checked before any value is stored, so a short one cannot leave the
    // cache half updated.
    if (readValues(StatusRegister, StatusCount, reply) != 1 || !replyCarriesValues(reply, StatusCount)) {
        state().markLost();
        return 0;
    }
    for (int i = 0; i < StatusCount; ++i)
        state().status[size_t(i)] = valueAt(reply, i);
    return 1;
}

int PRXSerialAFDevice::UpdateParams()
{
    int first = 0;
    if (ReadRegisters(ParamRegister, first) != 1)
        first = 0;
    // A first value of 5505024 (21 << 18) gives a count of 21. The mask drops the sign bits that
    // shifting a negative value brings in, and the cap keeps the loop below inside params.
    const int count = qMin((first >> ParamCountShift) & ParamCountMask, int(ParamCount));
    QList<int> reply;
    if (readValues(ParamRegister, count, reply) != 1 || !replyCarriesValues(reply, count))
        return 0;
    for (int i = 0; i < count; ++i)
        state().params[size_t(i)] = valueAt(reply, i);
    return 1;
}

int PRXSerialAFDevice::GetStatusValue(int p_bank, int p_index)
{
    if (p_bank == 0 && p_index >= 0 && p_index < StatusCount)
        return state().status[size_t(p_index)];
    if (p_bank == 1 && p_index >= 0 && p_index < ParamCount)
        return state().params[size_t(p_index)];
    return 0;
}

int PRXSerialAFDevice::ReadRegisters(int p_address, int &p_value)
{
    QList<int> reply;
    const int result = readValues(p_address, 1, reply);
    if (result == 1 && replyCarriesValues(reply, 1))
        p_value = valueAt(reply, 0);
    return result;
}

int PRXSerialAFDevice::WriteRegister(int p_address, int p_value, int p_wait)
{
    return WriteRegisters(p_address, {p_value}, p_wait);
}

int PRXSerialAFDevice::WriteRegisters(int p_address, const QList<int> &p_values, int p_wait)
{
    QList<int> request{ModbusRtu::WriteRegisters, p_address, 2 * p_values.size()};
    // The low half goes first, as valueAt expects it back; -1 is sent as 0xFFFF twice.
    for (int value : p_values)
        request << (value & 0xFFFF) << int((uint32_t(value) >> 16) & 0xFFFF);
    QList<int> reply;
    return state().link.rtuTransaction(request, reply, p_wait);
}

int *PRXSerialAFDevice::GetRunState(int p_state[2])
{
    p_state[0] = state().status[RunStateIndex];
    p_state[1] = state().status[RunCommandIndex];
    return p_state;
}

int PRXSerialAFDevice::GetStateCode()
{
    return state().status[StateCodeIndex];
}
