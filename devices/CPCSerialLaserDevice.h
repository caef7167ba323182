#pragma once

#include "devices/CDeviceSettings.h"
#include "devices/ILaserDevice.h"

#include <QByteArray>

#include <memory>

class QSerialPort;

// The laser source on a serial line: ESC commands switch it on and off and set
// its power.  Nothing is read back; a command counts as sent when the port took
// all its bytes within the time-out, every one of the configured writes.
class CPCSerialLaserDevice : public ILaserDevice
{
public:
    CPCSerialLaserDevice();
    ~CPCSerialLaserDevice() override;

    int Open(const CDeviceSettings &p_settings) override;
    void Close() override;
    int IsOpen() override;
    void Reserved4() override {}
    void Reserved5() override {}
    bool LaserOn() override;
    bool LaserOff() override;
    int IsLaserOn() override;
    void Reserved9() override {}
    void Reserved10() override {}
    bool SetPower(int p_percent) override;

    static QByteArray LaserOnCommand();
    static QByteArray LaserOffCommand();
    static QByteArray SetPowerCommand(int p_percent);

private:
    void discardAndClose();
    void applyLineSettings();
    // Writes the command SendRecvRetries times; false as soon as one write is
    // refused or not done within SendRecvTimeout.
    bool writeCommand(const QByteArray &p_command);

    CDeviceSettings m_settings;
    std::unique_ptr<QSerialPort> m_port;
    bool m_laserOn = false;
};
