/*
 * Sends short commands, ESC to carriage return, to a laser over a serial port. Open creates the
 * port on first use, sets up the line and tries to connect; switching and power commands then need
 * an open port and go out through writeCommand. The on/off flag records the last switching command
 * written in full, not an answer from the laser.
 */
#include "CPCSerialLaserDevice.h"

#include "devices/SerialPortPath.h"

#include <QSerialPort>
#include <QThread>

namespace {

const char Esc = 0x1B;
const char Cr = 0x0D;
const int MaxPowerPercent = 100;

} // namespace

CPCSerialLaserDevice::CPCSerialLaserDevice() = default;

CPCSerialLaserDevice::~CPCSerialLaserDevice() = default;

QByteArray CPCSerialLaserDevice::LaserOnCommand()
{
    const char command[] = {Esc, 'O', Cr};
    return QByteArray(command, sizeof command);
}

QByteArray CPCSerialLaserDevice::LaserOffCommand()
{
    const char command[] = {Esc, 'S', Cr};
    return QByteArray(command, sizeof command);
}

QByteArray CPCSerialLaserDevice::SetPowerCommand(int p_percent)
{
    // The percent goes out as one raw byte, not as digits: 50 becomes 0x32. SetPower checks the
    // range, not this method.
    const char command[] = {Esc, 'C', 'P', char(p_percent), Cr};
    return QByteArray(command, sizeof command);
}

int CPCSerialLaserDevice::Open(const CDeviceSettings &p_settings)
{
    if (!m_port)
        m_port = std::make_unique<QSerialPort>();
    discardAndClose();
    m_settings = p_settings;
    applyLineSettings();
    // With ConnRetries 3 the port is tried at most three times, with a pause after each failure,
    // the last included; with 0 it stays closed and Open returns 0.
    for (int attempt = 0; attempt < m_settings.ConnRetries; ++attempt) {
        if (m_port->open(QIODevice::ReadWrite))
            break;
        QThread::msleep(unsigned(qMax(0, m_settings.RetryInterval)));
    }
    return IsOpen();
}

void CPCSerialLaserDevice::Close()
{
    if (m_port)
        discardAndClose();
}

int CPCSerialLaserDevice::IsOpen()
{
    return m_port && m_port->isOpen() ? 1 : 0;
}

bool CPCSerialLaserDevice::LaserOn()
{
    if (!IsOpen() || !writeCommand(LaserOnCommand()))
        return false;
    m_laserOn = true;
    return true;
}

bool CPCSerialLaserDevice::LaserOff()
{
    if (!IsOpen() || !writeCommand(LaserOffCommand()))
        return false;
    m_laserOn = false;
    return true;
}

int CPCSerialLaserDevice::IsLaserOn()
{
    return m_laserOn ? 1 : 0;
}

bool CPCSerialLaserDevice::SetPower(int p_percent)
{
    // The power travels as one byte of percent: a value outside 0..100 would
    // reach the laser as some other power.
    if (!IsOpen() || p_percent < 0 || p_percent > MaxPowerPercent)
        return false;
    return writeCommand(SetPowerCommand(p_percent));
}

void CPCSerialLaserDevice::discardAndClose()
{
    if (!m_port->isOpen())
        return;
    m_port->clear(QSerialPort::AllDirections);
    m_port->close();
}

void CPCSerialLaserDevice::applyLineSettings()
{
    m_port->setPortName(SerialPortPath(m_settings.port));
    m_port->setBaudRate(m_settings.BaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

bool CPCSerialLaserDevice::writeCommand(const QByteArray &p_command)
{
    // These are repeats, not retries: with SendRecvRetries 3 the same command goes out three
    // times, and the first failure ends the loop.
    for (int i = 0; i < m_settings.SendRecvRetries; ++i) {
        if (m_port->write(p_command) != p_command.size())
            return false;
        // Qt takes -1 as no time limit, so a negative time-out is raised to 0.
        if (!m_port->waitForBytesWritten(qMax(0, m_settings.SendRecvTimeout)))
            return false;
    }
    return true;
}
