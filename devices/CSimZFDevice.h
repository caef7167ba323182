#pragma once

#include "devices/IZFDevice.h"

#include "devices/FollowerCache.h"

#include <atomic>

// The height follower of a simulated machine: answers at once and keeps just
// the run state and run command a machine procedure looks at.  Operations
// without an effect here succeed.
class CSimZFDevice : public IZFDevice
{
public:
    using IZFDevice::ReadRegister;
    using IZFDevice::ReadRegisters;

    CSimZFDevice() = default;

    int Open(const CDeviceSettings &p_settings) override;
    int Close() override;
    int IsConnected() override;
    int WriteFirmwareBlock(int, const QList<int> &) override { return 1; }
    int GetHardwareVersion() override;
    int UpdateStatus() override { return 1; }
    int UpdateParams() override { return 1; }
    int GetStatusValue(int p_bank, int p_index) override;
    int FollowTo(double p_height, double p_speed) override;
    int SendCommand19(int, double, int, int, int) override { return 1; }
    int SendCommand20(double p_a, double p_b, double p_c, int p_d, int p_e) override;
    int SendCommand17(double, double, double, double, int, double, double, int) override { return 1; }
    int WriteCurveData(const QList<double> &) override { return 1; }
    int Jog(double p_distance, double p_speed) override;
    int JogDebug(double) override { return 1; }
    int MoveAbs(double p_position, double p_speed) override;
    int MoveRel(double, double) override { return 1; }
    int LiftUp(double, double, double) override { return 1; }
    int LiftUpAlt(double, double, double) override { return 1; }
    int Stop() override;
    int SetMode2(int) override { return 1; }
    int SetCurveSampling(int, int) override { return 1; }
    int SetRealTimeMonitor(int) override { return 1; }
    int GoOrigin() override;
    int GetRunStateFlag() override;
    int *GetRunState(int p_state[2]) override;
    int GetStateCode() override;
    int ReadRegister(int p_address, int &p_value) override;
    int ReadRegisters(int, int, QList<int> &) override { return 1; }
    int WriteRegister(int, int, int) override { return 1; }
    int WriteRegisters(int, const QList<int> &, int) override { return 1; }

private:
    // Keeps the run-state bits of p_keepMask, sets those of p_setMask and
    // makes p_command the run command.
    int changeRunState(uint32_t p_keepMask, uint32_t p_setMask, int p_command);

    CFollowerCache m_image; // the follower's status and parameter blocks
    std::atomic<bool> m_connected{false};
};
