#pragma once

// The serial laser's far end for the tests: a pseudo-terminal pair whose
// terminal side the driver opens as its serial port (through the COM-name
// setting of "SysConfig.ini"), while the test reads the exact bytes on the
// controlling side.

#include "params/ParaDirs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

// A serial port number of this process alone: test processes may run side by
// side and share the settings file.
inline int UniqueComNumber()
{
    return 1000 + int(QCoreApplication::applicationPid() % 100000);
}

inline void MapComPort(int p_number, const QString &p_path)
{
    QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
    settings.setValue(QString("SerialPorts/COM%1").arg(p_number), p_path);
    settings.sync();
}

class PseudoTerminal
{
public:
    // Opens the pair and maps the COM number to its terminal side; Opened()
    // tells whether it worked.
    explicit PseudoTerminal(int p_comNumber)
    {
        char name[256] = {};
        if (openpty(&m_controller, &m_terminal, name, nullptr, nullptr) != 0)
            return;
        fcntl(m_controller, F_SETFL, fcntl(m_controller, F_GETFL) | O_NONBLOCK);
        MapComPort(p_comNumber, QString::fromLocal8Bit(name));
    }
    ~PseudoTerminal()
    {
        CloseController();
        if (m_terminal >= 0)
            close(m_terminal);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool Opened() const { return m_controller >= 0 && m_terminal >= 0; }
    int Terminal() const { return m_terminal; }
    // The far end goes away.
    void CloseController()
    {
        if (m_controller >= 0)
            close(m_controller);
        m_controller = -1;
    }

    // Everything the driver has written so far: its writes are done when it
    // returns, so the bytes already wait on the controlling side.
    QByteArray Received()
    {
        QByteArray bytes;
        char buffer[256];
        pollfd ready{m_controller, POLLIN, 0};
        while (poll(&ready, 1, 200) > 0 && (ready.revents & POLLIN)) {
            const ssize_t size = read(m_controller, buffer, sizeof buffer);
            if (size <= 0)
                break;
            bytes.append(buffer, int(size));
        }
        return bytes;
    }

private:
    int m_controller = -1;
    int m_terminal = -1;
};
