#pragma once

#include "devices/CDeviceSettings.h"

#include <QObject>

// The laser source on a serial port.  Callers test IsOpen after Open; while
// the port is closed every command returns false.
class ILaserDevice : public QObject
{
public:
    virtual int Open(const CDeviceSettings &p_settings) = 0;
    virtual void Close() = 0;
    virtual int IsOpen() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual bool LaserOn() = 0;
    virtual bool LaserOff() = 0;
    virtual int IsLaserOn() = 0;
    virtual void Reserved9() = 0;
    virtual void Reserved10() = 0;
    // p_percent 0 to 100.
    virtual bool SetPower(int p_percent) = 0;
};
