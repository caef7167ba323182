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
};
