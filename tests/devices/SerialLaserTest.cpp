// The serial laser source over a pseudo-terminal pair: the driver opens the
// terminal side as its serial port (through the COM-name setting), the test
// reads the exact bytes on the controlling side.

#include "devices/CPCSerialLaserDevice.h"
#include "devices/SerialPortPath.h"
#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <termios.h>

namespace {

const QByteArray LaserOnBytes("\x1B\x4F\x0D", 3);
const QByteArray LaserOffBytes("\x1B\x53\x0D", 3);
// The fourth byte carries the percent as a plain binary number: 0x4B is 75.
const QByteArray Power75Bytes("\x1B\x43\x50\x4B\x0D", 5);

class SerialLaser : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no case runs against a terminal
    // pair that did not open.
    void SetUp() override { ASSERT_TRUE(m_peer.Opened()); }
    void TearDown() override { m_laser.Close(); }

    // p_writes becomes SendRecvRetries, which the cases below use as the number of times each
    // command is written: 2 doubles the bytes, 0 sends none.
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

    QByteArray received() { return m_peer.Received(); }

    // Must stay declared above m_peer, whose initialiser uses it, because members are initialised
    // in declaration order.
    const int m_comNumber = UniqueComNumber();
    PseudoTerminal m_peer{m_comNumber};
    CPCSerialLaserDevice m_laser;
};

} // namespace

TEST_F(SerialLaser, OpenSetsTheLineTo8N1AtTheBaudRate)
{
    m_laser.Open(settings(1));
    ASSERT_EQ(m_laser.IsOpen(), 1);
    termios line{};
    ASSERT_EQ(tcgetattr(m_peer.Terminal(), &line), 0);
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
    // All three bits clear means no parity, one stop bit and no RTS/CTS handshake.
    EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), tcflag_t(0));
}

TEST_F(SerialLaser, CommandsGoOutAsTheirExactBytesOncePerWrite)
{
    m_laser.Open(settings(2));
    ASSERT_EQ(m_laser.IsOpen(), 1);

    EXPECT_TRUE(m_laser.SetPower(75));
    EXPECT_EQ(received(), Power75Bytes + Power75Bytes);
    // Setting a power does not count as switching the laser on.
    EXPECT_EQ(m_laser.IsLaserOn(), 0);

    EXPECT_TRUE(m_laser.LaserOn());
    EXPECT_EQ(received(), LaserOnBytes + LaserOnBytes);
    EXPECT_EQ(m_laser.IsLaserOn(), 1);

    EXPECT_TRUE(m_laser.LaserOff());
    EXPECT_EQ(received(), LaserOffBytes + LaserOffBytes);
    EXPECT_EQ(m_laser.IsLaserOn(), 0);

    EXPECT_TRUE(m_laser.SetPower(0));
    EXPECT_TRUE(m_laser.SetPower(100));
    // Two commands written twice at five bytes each make 20. The explicit length is needed because
    // power 0 puts a zero byte in the command, where a plain C string would end.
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

// Covers a driver that was never opened and one closed while the laser was on. In the second, the
// failed LaserOff leaves the flag at 1, since no off command went out.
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
    // Has to come before Open: the fixture has already tied this number to the pseudo-terminal,
    // and the new path takes its place.
    MapComPort(m_comNumber, "/nonexistent/tty");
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
    // Closed only after Open has succeeded, so the failure comes from the write and not from
    // opening the port.
    m_peer.CloseController();
    EXPECT_FALSE(m_laser.LaserOn());
    EXPECT_EQ(m_laser.IsLaserOn(), 0);
}

TEST(SerialPortPath, ComNamesMapThroughTheSettingOrToTheOnBoardPorts)
{
    MapComPort(UniqueComNumber(), "/dev/ttyUSB3");
    EXPECT_EQ(SerialPortPath(UniqueComNumber()), QString("/dev/ttyUSB3"));
    // Without a mapping, COM numbers count from 1 and ttyS devices from 0, so 3 gives ttyS2 and 0
    // has no port, hence the empty path.
    EXPECT_EQ(SerialPortPath(3), QString("/dev/ttyS2"));
    EXPECT_EQ(SerialPortPath(0), QString());
}
