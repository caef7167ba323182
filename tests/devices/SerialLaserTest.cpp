// The serial laser source over a pseudo-terminal pair: the driver opens the
// terminal side as its serial port (through the COM-name setting), the test
// reads the exact bytes on the controlling side.

#include "devices/CPCSerialLaserDevice.h"
#include "devices/SerialPortPath.h"
#include "params/ParaDirs.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray LaserOnBytes("\x1B\x4F\x0D", 3);
const QByteArray LaserOffBytes("\x1B\x53\x0D", 3);
const QByteArray Power75Bytes("\x1B\x43\x50\x4B\x0D", 5);

// A serial port number of this process alone: test processes of this suite
// may run side by side and share the settings file.
int uniqueComNumber()
{
    return 1000 + int(QCoreApplication::applicationPid() % 100000);
}

void mapComPort(int p_number, const QString &p_path)
{
    QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
    settings.setValue(QString("SerialPorts/COM%1").arg(p_number), p_path);
    settings.sync();
}

class SerialLaser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[256] = {};
        ASSERT_EQ(openpty(&m_controller, &m_terminal, name, nullptr, nullptr), 0);
        fcntl(m_controller, F_SETFL, fcntl(m_controller, F_GETFL) | O_NONBLOCK);
        mapComPort(m_comNumber, QString::fromLocal8Bit(name));
    }
    void TearDown() override
    {
        m_laser.Close();
        if (m_controller >= 0)
            close(m_controller);
        close(m_terminal);
    }

    CDeviceSettings settings(int p_writes) const
    {
        CDeviceSettings settings;
        settings.port = m_comNumber;
        settings.ConnRetries = 2;
        settings.RetryInterval = 10;
        settings.SendRecvTimeout = 2000;
        settings.SendRecvRetries = p_writes;
        settings.BaudRate = 9600;
        return settings;
    }

    // Everything the driver has written so far: the writes are done when the
    // driver returns, so the bytes already wait on the controlling side.
    QByteArray received()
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

    const int m_comNumber = uniqueComNumber();
    int m_controller = -1;
    int m_terminal = -1;
    CPCSerialLaserDevice m_laser;
};

} // namespace

TEST_F(SerialLaser, OpenSetsTheLineTo8N1AtTheBaudRate)
{
    m_laser.Open(settings(1));
    ASSERT_EQ(m_laser.IsOpen(), 1);
    termios line{};
    ASSERT_EQ(tcgetattr(m_terminal, &line), 0);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), tcflag_t(0));
}

TEST_F(SerialLaser, CommandsGoOutAsTheirExactBytesOncePerWrite)
{
    m_laser.Open(settings(2));
    ASSERT_EQ(m_laser.IsOpen(), 1);

    EXPECT_TRUE(m_laser.SetPower(75));
    EXPECT_EQ(received(), Power75Bytes + Power75Bytes);
    EXPECT_EQ(m_laser.IsLaserOn(), 0);

    EXPECT_TRUE(m_laser.LaserOn());
    EXPECT_EQ(received(), LaserOnBytes + LaserOnBytes);
    EXPECT_EQ(m_laser.IsLaserOn(), 1);

    EXPECT_TRUE(m_laser.LaserOff());
    EXPECT_EQ(received(), LaserOffBytes + LaserOffBytes);
    EXPECT_EQ(m_laser.IsLaserOn(), 0);

    EXPECT_TRUE(m_laser.SetPower(0));
    EXPECT_TRUE(m_laser.SetPower(100));
    EXPECT_EQ(received(), QByteArray("\x1B\x43\x50\x00\x0D\x1B\x43\x50\x00\x0D\x1B\x43\x50\x64\x0D\x1B\x43\x50\x64\x0D", 20));
}

// A power outside 0..100 cannot be carried by the percent byte: refused,
// nothing is written.
TEST_F(SerialLaser, APowerOutsideThePercentRangeIsRefused)
{
    m_laser.Open(settings(1));
    ASSERT_EQ(m_laser.IsOpen(), 1);
    EXPECT_FALSE(m_laser.SetPower(101));
    EXPECT_FALSE(m_laser.SetPower(-1));
    EXPECT_TRUE(m_laser.LaserOff()); // the line is still in use afterwards
    EXPECT_EQ(received(), LaserOffBytes);
}

TEST_F(SerialLaser, WithNoWritesConfiguredNothingIsSentButTheFlagFollows)
{
    m_laser.Open(settings(0));
    ASSERT_EQ(m_laser.IsOpen(), 1);
    EXPECT_TRUE(m_laser.LaserOn());
    EXPECT_EQ(m_laser.IsLaserOn(), 1);
    EXPECT_EQ(received(), QByteArray());
}

TEST_F(SerialLaser, OnAClosedPortCommandsFailAndLeaveTheFlag)
{
    EXPECT_EQ(m_laser.IsOpen(), 0);
    EXPECT_FALSE(m_laser.LaserOn());
    EXPECT_FALSE(m_laser.SetPower(50));
    EXPECT_EQ(m_laser.IsLaserOn(), 0);

    m_laser.Open(settings(1));
    ASSERT_TRUE(m_laser.LaserOn());
    m_laser.Close();
    EXPECT_EQ(m_laser.IsOpen(), 0);
    EXPECT_FALSE(m_laser.LaserOff());
    EXPECT_EQ(m_laser.IsLaserOn(), 1);
}

TEST_F(SerialLaser, APortThatCannotBeOpenedLeavesTheDriverClosed)
{
    mapComPort(m_comNumber, "/nonexistent/tty");
    m_laser.Open(settings(1));
    EXPECT_EQ(m_laser.IsOpen(), 0);
    EXPECT_FALSE(m_laser.LaserOn());
}

// The far end went away: the write fails, and so must the command, without
// claiming the laser is on.
TEST_F(SerialLaser, AFailedWriteFailsTheCommandAndLeavesTheFlag)
{
    m_laser.Open(settings(1));
    ASSERT_EQ(m_laser.IsOpen(), 1);
    close(m_controller);
    m_controller = -1;
    EXPECT_FALSE(m_laser.LaserOn());
    EXPECT_EQ(m_laser.IsLaserOn(), 0);
}

TEST(SerialPortPath, ComNamesMapThroughTheSettingOrToTheOnBoardPorts)
{
    mapComPort(uniqueComNumber(), "/dev/ttyUSB3");
    EXPECT_EQ(SerialPortPath(uniqueComNumber()), QString("/dev/ttyUSB3"));
    EXPECT_EQ(SerialPortPath(3), QString("/dev/ttyS2"));
    EXPECT_EQ(SerialPortPath(0), QString());
}
