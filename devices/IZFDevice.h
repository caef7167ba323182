#pragma once

#include "devices/CDeviceSettings.h"

#include <QList>
#include <QObject>

#include <vector>

// The height follower, on its own controller or inside the card, or its
// simulation.  Heights and positions in mm, speeds in the follower's speed
// unit; the drivers scale them.  Results as for IMCDevice.
class IZFDevice : public QObject
{
public:
    virtual int Open(const CDeviceSettings &p_settings) = 0;
    virtual int Close() = 0;
    virtual int IsConnected() = 0;
    virtual int WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes) = 0;
    virtual int GetHardwareVersion() = 0;
    virtual int UpdateStatus() = 0;
    virtual int UpdateParams() = 0;
    virtual int GetStatusValue(int p_bank, int p_index) = 0;
    virtual int FollowTo(double p_height, double p_speed) = 0;
    virtual int SendCommand19(int p_a, double p_b, int p_c, int p_d, int p_e) = 0;
    virtual int SendCommand20(double p_a, double p_b, double p_c, int p_d, int p_e) = 0;
    virtual int SendCommand17(double p_a, double p_b, double p_c, double p_d, int p_e, double p_f, double p_g, int p_h) = 0;
    virtual int WriteCurveData(const QList<double> &p_values) = 0;
    virtual int Jog(double p_distance, double p_speed) = 0;
    virtual int JogDebug(double p_speed) = 0;
    virtual int MoveAbs(double p_position, double p_speed) = 0;
    virtual int MoveRel(double p_speed, double p_height) = 0;
    virtual int LiftUp(double p_height, double p_speed, double p_followHeight) = 0;
    virtual int LiftUpAlt(double p_height, double p_speed, double p_followHeight) = 0;
    virtual int Stop() = 0;
    virtual int SetMode2(int p_value) = 0;
    virtual int SetCurveSampling(int p_on, int p_period) = 0;
    virtual int SetRealTimeMonitor(int p_on) = 0;
    virtual int GoOrigin() = 0;
    virtual int GetRunStateFlag() = 0;
    // Fills p_state[0] and p_state[1] and returns p_state.
    virtual int *GetRunState(int p_state[2]) = 0;
    virtual int GetStateCode() = 0;
    virtual int ReadRegister(int p_address, int &p_value) = 0;
    virtual int ReadRegisters(int p_address, int p_count, QList<int> &p_values) = 0;
    virtual int WriteRegister(int p_address, int p_value, int p_wait) = 0;
    virtual int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) = 0;

    // The forms the dialogs call: out-values by pointer (null: read and
    // drop), the registers appended to a standard vector on success.
    int ReadRegister(int p_address, int *p_value);
    int ReadRegisters(int p_address, int p_count, std::vector<int> *p_values);
};
