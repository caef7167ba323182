#pragma once

#include "devices/CDeviceSettings.h"

#include <QList>
#include <QObject>

// The auto-focus head.  The reserved operations keep their slots; they do
// nothing and return 0.  Results as for IMCDevice.
class IAFDevice : public QObject
{
public:
    virtual int Open(const CDeviceSettings &p_settings) = 0;
    virtual int Close() = 0;
    virtual int IsConnected() = 0;
    virtual int UpdateStatus() = 0;
    virtual int UpdateParams() = 0;
    virtual int GetStatusValue(int p_bank, int p_index) = 0;
    virtual int Reserved7() = 0;
    virtual int Reserved8() = 0;
    virtual int Reserved9() = 0;
    virtual int Reserved10() = 0;
    // Reads one 32-bit value.
    virtual int ReadRegisters(int p_address, int &p_value) = 0;
    virtual int WriteRegister(int p_address, int p_value, int p_wait) = 0;
    virtual int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) = 0;
    // Fills p_state[0] and p_state[1] and returns p_state.
    virtual int *GetRunState(int p_state[2]) = 0;
    virtual int GetStateCode() = 0;
};
