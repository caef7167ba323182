/*
 * Answers each follower call at once from a register image held in memory, with no device behind
 * it. Motion commands do not move anything: they rewrite the run-state word and the run command
 * through changeRunState, and the status getters read the same image back. Opening and closing
 * only switch the connected flag, so the image survives both.
 */
#include "CSimZFDevice.h"

#include <climits>

using namespace FollowerRegisters;

namespace {

constexpr uint32_t Bit31 = 0x80000000u;
constexpr uint32_t Bits28To31 = 0xF0000000u;
constexpr uint32_t Bits0And1 = 0x3u;
constexpr uint32_t Bit1 = 0x2u;
constexpr uint32_t Bit3 = 0x8u;

// Run commands the simulation reports: following, command 20, none.
constexpr int FollowingCommand = 4;
constexpr int NoCommand = 0;

} // namespace

int CSimZFDevice::Open(const CDeviceSettings &)
{
    m_connected = true;
    return 1;
}

int CSimZFDevice::Close()
{
    m_connected = false;
    return 1;
}

int CSimZFDevice::IsConnected()
{
    if (m_connected)
        return 1;
    // Asking while closed also writes the warning state, so GetStateCode returns -1 afterwards.
    m_image.SetStatus(WarningStateIndex, -1);
    return 0;
}

int CSimZFDevice::GetHardwareVersion()
{
    return INT_MAX;
}

int CSimZFDevice::GetStatusValue(int p_bank, int p_index)
{
    switch (p_bank) {
    case 0:
        return m_image.Status(p_index);
    case 1:
        return m_image.Param(p_index);
    default:
        return 0;
    }
}

// Bits outside p_keepMask are dropped before p_setMask is added: FollowTo turns 0x8000000A into
// 0x80000003, as bits 31 and 1 stay, bit 3 goes and bit 0 is set.
int CSimZFDevice::changeRunState(uint32_t p_keepMask, uint32_t p_setMask, int p_command)
{
    const uint32_t state = uint32_t(m_image.Status(RunStateIndex));
    m_image.SetStatus(RunStateIndex, int((state & p_keepMask) | p_setMask));
    m_image.SetStatus(RunCommandIndex, p_command);
    return 1;
}

int CSimZFDevice::FollowTo(double, double)
{
    return changeRunState(Bits28To31 | Bits0And1, Bits0And1, FollowingCommand);
}

int CSimZFDevice::SendCommand20(double, double, double, int, int)
{
    return changeRunState(Bits28To31 | Bit3, Bit3, Command20);
}

int CSimZFDevice::Jog(double, double)
{
    return changeRunState(Bit31 | Bit1, Bit1, NoCommand);
}

int CSimZFDevice::MoveAbs(double, double)
{
    return changeRunState(Bit31 | Bit1, Bit1, NoCommand);
}

int CSimZFDevice::Stop()
{
    return changeRunState(Bit31, 0, NoCommand);
}

int CSimZFDevice::GoOrigin()
{
    // Only adds bit 31 and leaves the run command alone; every mask passed to changeRunState keeps
    // this bit, so even Stop preserves it.
    m_image.SetStatus(RunStateIndex, int(uint32_t(m_image.Status(RunStateIndex)) | Bit31));
    return 1;
}

int CSimZFDevice::GetRunStateFlag()
{
    return m_image.RunStateFlag();
}

int *CSimZFDevice::GetRunState(int p_state[2])
{
    return m_image.RunState(p_state);
}

int CSimZFDevice::GetStateCode()
{
    return m_image.Status(WarningStateIndex);
}

int CSimZFDevice::ReadRegister(int, int &p_value)
{
    p_value = 0;
    return 1;
}
