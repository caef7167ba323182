#pragma once

#include "devices/CardLink.h"
#include "devices/IECDevice.h"

#include <array>
#include <atomic>

// The EtherCAT extension card over its own TCP link (kept in the object).
// Registers lie 2 apart: 101 commands, 106 digital outputs, 1000 the status
// block (32 registers), 1002 the hardware version, 2000 + 40 k (k 0..3) the
// parameter blocks of 25 registers.  The status cache holds the decoded
// status block in positions 0-28 and the parameter registers in 100-184.
class CCobaltECDevice : public IECDevice
{
public:
    static constexpr int CacheSize = 200;

    using IECDevice::GetAxisState;
    using IECDevice::ResetCommand;
    using IECDevice::SetControlBit;

    int Open(const CDeviceSettings &p_settings) override;
    int Close() override;
    int IsConnected() override;
    int Reserved4() override { return 0; }
    int Reserved5() override { return 0; }
    int GetHardwareVersion() override;
    int UpdateStatus() override;
    int GetStatusValue(int p_index) override;
    int Reserved9() override { return 0; }
    int GetRunState() override;
    int Reserved11(int) override { return 0; }
    int GetAxisState() override;
    int GetStatusBit(int p_bit) override;
    int Reserved14() override { return 0; }
    int AxisMoveRel(int p_axis, int p_distance, int p_speed) override;
    int AxisMoveAbs(int p_axis, int p_position, int p_speed, int p_extra) override;
    int SetControlBit(int p_bit, int p_value) override;
    int ResetCommand() override;
    int Reserved19() override { return 0; }
    CAxisPulse GetAxisPositions(bool p_refresh) override;
    int WriteRegister(int p_address, int p_value, int p_wait) override;
    int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) override;
    int ReadRegister(int p_address, int &p_value) override;
    int ReadRegisters(int p_address, int p_count, QList<int> &p_values) override;
    int SetDO(int p_output, bool p_on) override;
    bool GetDO(int p_output) override;
    bool GetDI(int p_input) override;
    int Reserved28() override { return 0; }
    double Reserved29() override { return 0.0; }
    int Reserved30() override { return 0; }
    int Reserved31() override { return 0; }

private:
    void decodeStatus(const QList<int> &p_values);
    int readParameterBlock(int p_block);

    CCardLink m_link;
    // Written by UpdateStatus, read by any thread without a lock.
    std::array<std::atomic<int>, CacheSize> m_cache{};
};
