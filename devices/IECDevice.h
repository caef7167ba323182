#pragma once

#include "devices/CAxisPulse.h"
#include "devices/CDeviceSettings.h"

#include <QList>
#include <QObject>

// The EtherCAT extension card: servo axes U and V and twelve digital inputs
// and outputs.  The reserved operations keep their slots for callers that
// ask them; they do nothing and return 0.  Results as for IMCDevice.
class IECDevice : public QObject
{
public:
    virtual int Open(const CDeviceSettings &p_settings) = 0;
    virtual int Close() = 0;
    virtual int IsConnected() = 0;
    virtual int Reserved4() = 0;
    virtual int Reserved5() = 0;
    virtual int GetHardwareVersion() = 0;
    virtual int UpdateStatus() = 0;
    virtual int GetStatusValue(int p_index) = 0;
    virtual int Reserved9() = 0;
    virtual int GetRunState() = 0;
    virtual int Reserved11(int p_axis) = 0;
    virtual int GetAxisState() = 0;
    virtual int GetStatusBit(int p_bit) = 0;
    virtual int Reserved14() = 0;
    virtual int AxisMoveRel(int p_axis, int p_distance, int p_speed) = 0;
    virtual int AxisMoveAbs(int p_axis, int p_position, int p_speed, int p_extra) = 0;
    virtual int SetControlBit(int p_bit, int p_value) = 0;
    virtual int ResetCommand() = 0;
    virtual int Reserved19() = 0;
    virtual CAxisPulse GetAxisPositions(bool p_refresh) = 0;
    virtual int WriteRegister(int p_address, int p_value, int p_wait) = 0;
    virtual int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) = 0;
    virtual int ReadRegister(int p_address, int &p_value) = 0;
    virtual int ReadRegisters(int p_address, int p_count, QList<int> &p_values) = 0;
    virtual int SetDO(int p_output, bool p_on) = 0;
    virtual bool GetDO(int p_output) = 0;
    virtual bool GetDI(int p_input) = 0;
    virtual int Reserved28() = 0;
    virtual double Reserved29() = 0;
    virtual int Reserved30() = 0;
    virtual int Reserved31() = 0;

    // The forms the machine's procedures call.  The card keeps one axis-state
    // word for all its axes.  Homing takes the axis and its sample-signal mode
    // (2: the axis is not homed, nothing is sent); the card plans the homing
    // run itself, so the reference level, direction, offset, speeds and ramps
    // travel only for the sake of one call form.  Stopping takes no axis or
    // ramp either: the card stops with its own deceleration.
    int GetAxisState(int p_axis);
    int SetControlBit(int p_axis, int p_sampleSignal, int p_level, int p_direction, int p_offset, int p_reserved,
                      int p_doubleHoming, int p_useZSignal, int p_fastSpeed, int p_slowSpeed, int p_acceleration,
                      int p_jerk);
    int AxisGoOrigin(int p_axis, int p_sampleSignal, int p_level, int p_direction, int p_offset, int p_reserved,
                     int p_doubleHoming, int p_useZSignal, int p_fastSpeed, int p_slowSpeed, int p_acceleration,
                     int p_jerk);
    int ResetCommand(int p_axis, int p_deceleration, int p_jerk);
};
