#pragma once

#include "devices/IAFDevice.h"

// The auto-focus cutting head: Modbus RTU over TCP.  Its 32-bit values are
// pairs of 16-bit registers, the low half first.  One link and one pair of
// caches per process, shared by every instance.
class PRXSerialAFDevice : public IAFDevice
{
public:
    static constexpr int StatusRegister = 1000;
    static constexpr int ParamRegister = 2000;
    static constexpr int StatusCount = 13;
    static constexpr int ParamCount = 21;
    static constexpr int StateCodeIndex = 4;
    static constexpr int RunStateIndex = 5;
    static constexpr int RunCommandIndex = 6;

    int Open(const CDeviceSettings &p_settings) override;
    int Close() override;
    int IsConnected() override;
    int UpdateStatus() override;
    int UpdateParams() override;
    int GetStatusValue(int p_bank, int p_index) override;
    int Reserved7() override { return 0; }
    int Reserved8() override { return 0; }
    int Reserved9() override { return 0; }
    int Reserved10() override { return 0; }
    int ReadRegisters(int p_address, int &p_value) override;
    int WriteRegister(int p_address, int p_value, int p_wait) override;
    int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) override;
    int *GetRunState(int p_state[2]) override;
    int GetStateCode() override;
};
