// The height-follower drivers against a follower peer on 127.0.0.1: over TCP
// (follower on its own controller) and over UDP (follower inside the card),
// the same registers, commands, scaling and caches; then what only the UDP
// link does, and the simulated follower.

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "LoopbackSocket.h"
#include "RunLog.h"
#include "WaitFor.h"

#include "devices/CLumaZFDevice.h"
#include "devices/CLumaZFUDevice.h"
#include "devices/CSimZFDevice.h"
#include "devices/FollowerCodes.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "Tools/SysLogger.h"

#include <QCoreApplication>
#include <QDate>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <set>

namespace {

using Fault = CardPeer::Fault;

enum class Transport { Tcp, Udp };

std::string transportName(const ::testing::TestParamInfo<Transport> &p_info)
{
    return p_info.param == Transport::Tcp ? "Tcp" : "Udp";
}

class FollowerOverLink : public ::testing::TestWithParam<Transport>
{
protected:
    void SetUp() override
    {
        GetRawSysPara()->m_followerCurveWordPerValue = false;
        port = GetParam() == Transport::Tcp ? peer.start() : peer.startUdp();
        if (GetParam() == Transport::Tcp)
            device = std::make_unique<CLumaZFDevice>();
        else
            device = std::make_unique<CLumaZFUDevice>();
        ASSERT_EQ(device->Open(loopbackSettings(port)), 1);
    }
    void TearDown() override
    {
        device->Close();
        GetRawSysPara()->m_followerCurveWordPerValue = false;
    }

    // The last request the peer received, as {function, address, values...}.
    std::vector<int32_t> lastRequest()
    {
        const std::vector<CardPeer::Request> requests = peer.requests();
        if (requests.empty())
            return {};
        std::vector<int32_t> words{requests.back().function, requests.back().address};
        words.insert(words.end(), requests.back().values.begin(), requests.back().values.end());
        return words;
    }

    CardPeer peer{2, false};
    int port = 0;
    std::unique_ptr<IZFDevice> device;
};

struct CommandCase
{
    const char *name;
    std::function<int(IZFDevice &)> call;
    std::vector<int32_t> words; // written to the command register 101
};

// Expected words worked out by hand: mm x 1000 and speeds x 10, truncated
// toward zero, heights raised to 0.3 mm first.
const std::vector<CommandCase> &commandCases()
{
    static const std::vector<CommandCase> cases{
        {"FollowTo", [](IZFDevice &d) { return d.FollowTo(0.1, 50); }, {0x10004, 500, 300}},
        {"FollowToHigh", [](IZFDevice &d) { return d.FollowTo(1.2345, 7.77); }, {0x10004, 77, 1234}},
        {"MoveRel", [](IZFDevice &d) { return d.MoveRel(20, 0.25); }, {5, 200, 300}},
        {"Jog", [](IZFDevice &d) { return d.Jog(-2.5, 12.34); }, {9, 123, -2500}},
        {"MoveAbs", [](IZFDevice &d) { return d.MoveAbs(10.0015, 7); }, {3, 70, 10001}},
        {"LiftUp", [](IZFDevice &d) { return d.LiftUp(5, 100, 0.1); }, {8, 1000, 5000, 300, 1}},
        {"LiftUpAlt", [](IZFDevice &d) { return d.LiftUpAlt(5, 100, 0.8); }, {8, 1000, 5000, 800, 0}},
        {"Stop", [](IZFDevice &d) { return d.Stop(); }, {1}},
        {"GoOrigin", [](IZFDevice &d) { return d.GoOrigin(); }, {2}},
        {"SetMode2", [](IZFDevice &d) { return d.SetMode2(7); }, {18, 2, 7}},
        {"SendCommand19", [](IZFDevice &d) { return d.SendCommand19(1, 2.5, 3, 4, 5); }, {19, 1, 2500, 3, 4, 5}},
        {"SendCommand20", [](IZFDevice &d) { return d.SendCommand20(1.5, 2, 3, 4, 5); }, {20, 15, 2000, 3000, 4, 5}},
        {"SendCommand17", [](IZFDevice &d) { return d.SendCommand17(1, 2, 3, 4, 5, 6, 7, 8); },
         {17, 10, 2000, 3000, 40, 5, 6000, 7000, 8}},
    };
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Links, FollowerOverLink, ::testing::Values(Transport::Tcp, Transport::Udp), transportName);

TEST_P(FollowerOverLink, CommandsAreWrittenToTheCommandRegisterScaled)
{
    for (const CommandCase &c : commandCases()) {
        EXPECT_EQ(c.call(*device), 1) << c.name;
        std::vector<int32_t> expected{0x40, 101};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(lastRequest(), expected) << c.name;
    }
}

TEST_P(FollowerOverLink, CurveDataIsPackedTwoToAWordOrOneWordPerValue)
{
    EXPECT_EQ(device->WriteCurveData({1.5, 2.0, 0.25}), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x40, 103, 0x07D005DC, 0x000000FA}));

    GetRawSysPara()->m_followerCurveWordPerValue = true;
    EXPECT_EQ(device->WriteCurveData({1.5, 2.0, 0.25}), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x40, 103, 1500000, 2000000, 250000}));
}

// A value that is no number, or whose micrometres or tenths the follower's
// 32-bit word cannot hold, refuses its command: 0, nothing sent.  The words
// at the edge of the range still go out.
TEST_P(FollowerOverLink, AValueItsWordCannotHoldRefusesTheCommandUnsent)
{
    EXPECT_EQ(device->MoveAbs(2147483.6475, 1), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x40, 101, 3, 10, 2147483647}));
    EXPECT_EQ(device->MoveAbs(-2147483.6485, 1), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x40, 101, 3, 10, -2147483648}));
    const size_t sent = peer.requests().size();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        std::function<int(IZFDevice &)> call;
    } cases[] = {
        {"edge seek uplift 1e300", [](IZFDevice &d) { return d.SendCommand17(1, 2, 1e300, 4, 5, 6, 7, 8); }},
        {"edge seek target -1e300", [](IZFDevice &d) { return d.SendCommand17(1, 2, 3, 4, 5, 6, -1e300, 8); }},
        {"edge seek speed", [](IZFDevice &d) { return d.SendCommand17(214748364.85, 2, 3, 4, 5, 6, 7, 8); }},
        {"position just beyond", [](IZFDevice &d) { return d.MoveAbs(2147483.6485, 1); }},
        {"position just below", [](IZFDevice &d) { return d.MoveAbs(-2147483.6495, 1); }},
        {"height no number", [](IZFDevice &d) { return d.FollowTo(nan, 1); }},
        {"speed infinite", [](IZFDevice &d) { return d.Jog(1, std::numeric_limits<double>::infinity()); }},
        {"lift", [](IZFDevice &d) { return d.LiftUp(1e10, 1, 1); }},
        {"command 19", [](IZFDevice &d) { return d.SendCommand19(1, 1e12, 3, 4, 5); }},
        {"command 20", [](IZFDevice &d) { return d.SendCommand20(1, 2, -1e12, 4, 5); }},
        {"relative", [](IZFDevice &d) { return d.MoveRel(1, 1e9); }},
        {"curve, two to a word", [](IZFDevice &d) { return d.WriteCurveData({1.5, 32.7685}); }},
        {"curve, two to a word, below", [](IZFDevice &d) { return d.WriteCurveData({-32.7695}); }},
        {"curve, no number", [](IZFDevice &d) { return d.WriteCurveData({1.5, nan}); }},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.call(*device), 0) << c.name;
    GetRawSysPara()->m_followerCurveWordPerValue = true;
    EXPECT_EQ(device->WriteCurveData({1, 2147.484}), 0);
    EXPECT_EQ(peer.requests().size(), sent);

    // The signed halves at their edges (values half a micrometre inside, as
    // the conversion truncates).
    GetRawSysPara()->m_followerCurveWordPerValue = false;
    EXPECT_EQ(device->WriteCurveData({-32.7685, 32.7675}), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x40, 103, int32_t(0x7FFF8000u)}));
}

TEST_P(FollowerOverLink, StatusAndParameterBlocksFillTheCaches)
{
    for (int i = 0; i < 39; ++i)
        peer.setRegister(1000 + 2 * i, 100 * i - 7);
    for (int j = 0; j < 92; ++j)
        peer.setRegister(2000 + 2 * j, -3 * j);
    peer.setRegister(1000 + 2 * 5, int32_t(0x80000003u)); // Run State: flag and state 3
    peer.setRegister(1000 + 2 * 6, 4);                    // Run Command

    EXPECT_EQ(device->UpdateStatus(), 1);
    EXPECT_EQ(device->UpdateParams(), 1);
    EXPECT_EQ(device->GetStatusValue(0, 0), -7);
    EXPECT_EQ(device->GetStatusValue(0, 4), 393);
    EXPECT_EQ(device->GetStatusValue(0, 38), 3793);
    EXPECT_EQ(device->GetStatusValue(1, 91), -273);
    EXPECT_EQ(device->GetStatusValue(2, 0), 0);
    EXPECT_EQ(device->GetStateCode(), 393);
    EXPECT_EQ(device->GetRunStateFlag(), 1);
    int state[2] = {0, 0};
    device->GetRunState(state);
    EXPECT_EQ(state[0], int(0x80000003u));
    EXPECT_EQ(state[1], 4);
    EXPECT_EQ(device->GetHardwareVersion(), 93); // register 1002

    // A reply one entry short leaves the caches as they were.
    peer.setRegister(1000, 555);
    peer.pushFault({Fault::ShortCount});
    EXPECT_EQ(device->UpdateStatus(), 0);
    EXPECT_EQ(device->GetStatusValue(0, 0), -7);
}

TEST_P(FollowerOverLink, RegistersAreReadAndWritten)
{
    EXPECT_EQ(device->WriteRegister(2066, 100000, 0), 1);
    EXPECT_EQ(peer.getRegister(2066), 100000);
    EXPECT_EQ(device->WriteRegisters(100, {ReadFollowerCodes().commandGuard, 2}, 5), 1);
    EXPECT_EQ(peer.getRegister(100), ReadFollowerCodes().commandGuard);
    EXPECT_EQ(peer.getRegister(102), 2);

    int value = 0;
    EXPECT_EQ(device->ReadRegister(2066, value), 1);
    EXPECT_EQ(value, 100000);
    QList<int> values{42};
    EXPECT_EQ(device->ReadRegisters(100, 2, values), 1);
    EXPECT_EQ(values, (QList<int>{42, ReadFollowerCodes().commandGuard, 2}));

    EXPECT_EQ(device->WriteFirmwareBlock(64, {1, 2, 255}), 1);
    EXPECT_EQ(lastRequest(), (std::vector<int32_t>{0x26, 64, 1, 2, 255}));
}

// The forms the chart and the machine's dialogs call: out-values by pointer,
// registers appended to a standard vector.
TEST_P(FollowerOverLink, RegistersAreReadIntoPointersAndVectors)
{
    peer.setRegister(1018, -12345);
    peer.setRegister(105, 7);
    peer.setRegister(107, 8);

    int position = 0;
    EXPECT_EQ(device->ReadRegister(1018, &position), 1);
    EXPECT_EQ(position, -12345);
    EXPECT_EQ(device->ReadRegister(1018, nullptr), 1);
    std::vector<int> samples{1};
    EXPECT_EQ(device->ReadRegisters(105, 2, &samples), 1);
    EXPECT_EQ(samples, (std::vector<int>{1, 7, 8}));

    ASSERT_EQ(device->Open(loopbackSettings(port, 1, 200)), 1);
    peer.setDropAll(true);
    position = 3;
    EXPECT_EQ(device->ReadRegister(1018, &position), -2);
    EXPECT_EQ(position, 3) << "a failed read leaves the value";
    EXPECT_EQ(device->ReadRegisters(105, 2, &samples), -2);
    EXPECT_EQ(samples.size(), 3u) << "a failed read appends nothing";
}

TEST_P(FollowerOverLink, DeviceErrorsComeBackAsExchangeCodes)
{
    peer.pushFault({Fault::Exception, 0, 3});
    peer.pushFault({Fault::Exception, 0, 3});
    peer.pushFault({Fault::Exception, 0, 3});
    EXPECT_EQ(device->Stop(), 1003);

    peer.pushFault({Fault::WrongFunction});
    EXPECT_EQ(device->Stop(), 1); // the second try is answered

    // Short tries for the ones that go unanswered.
    ASSERT_EQ(device->Open(loopbackSettings(port, 3, 300)), 1);
    peer.clearRequests();
    peer.setDropAll(true);
    EXPECT_EQ(device->GoOrigin(), -2);
    // The last try's time-out may end before the peer has taken its frame.
    EXPECT_TRUE(peer.waitRequests(3, 60000));
    EXPECT_EQ(peer.requestCount(), 3); // every try sent once
}

TEST_P(FollowerOverLink, AfterCloseEveryOperationAnswersNotConnected)
{
    EXPECT_EQ(device->Close(), 1);
    EXPECT_EQ(device->Stop(), -2);
    EXPECT_EQ(device->UpdateStatus(), 0);
    EXPECT_EQ(device->Close(), 0);
}

TEST(TcpFollower, ALostConnectionShowsAsStateCodeMinusOne)
{
    CardPeer peer(2, false);
    CLumaZFDevice follower;
    ASSERT_EQ(follower.Open(loopbackSettings(peer.start())), 1);
    EXPECT_EQ(follower.IsConnected(), 1);
    peer.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return follower.IsConnected() == 0; }, 10000));
    EXPECT_EQ(follower.GetStateCode(), -1);
    follower.Close();
    EXPECT_EQ(follower.IsConnected(), -1);
}

TEST(UdpFollower, WithoutASocketTheLinkReportsMinusOneAfterASuccess)
{
    CardPeer peer(2, false);
    CLumaZFUDevice follower;
    ASSERT_EQ(follower.Open(loopbackSettings(peer.startUdp())), 1);
    EXPECT_EQ(follower.IsConnected(), 1);
    EXPECT_EQ(follower.Stop(), 1);
    EXPECT_EQ(follower.Close(), 1);
    EXPECT_EQ(follower.IsConnected(), -1);
}

TEST(UdpFollower, TheCardFollowerHasNoDebugJogSamplingOrMonitor)
{
    CardPeer peer(2, false);
    CLumaZFUDevice follower;
    ASSERT_EQ(follower.Open(loopbackSettings(peer.startUdp())), 1);
    EXPECT_EQ(follower.SetRealTimeMonitor(1), 1);
    EXPECT_EQ(follower.SetCurveSampling(1, 100), 1);
    EXPECT_EQ(follower.JogDebug(5), 1);
    EXPECT_EQ(follower.Stop(), 1); // the link works, and only this reached the peer
    EXPECT_EQ(peer.requestCount(), 1);
    follower.Close();
}

TEST(UdpFollower, AReplyFromAnotherPortIsDroppedAndTheTryTimesOut)
{
    CardPeer peer(2, false);
    CLumaZFUDevice follower;
    // One try of a second, which the dropped reply costs whole.
    ASSERT_EQ(follower.Open(loopbackSettings(peer.startUdp(), 1)), 1);
    peer.pushFault({Fault::ForeignPort});
    EXPECT_EQ(follower.Stop(), -2);
    EXPECT_TRUE(peer.waitReplies(1, 60000)); // the reply was sent, from the wrong port
    EXPECT_EQ(follower.IsConnected(), 0);  // a failed exchange shows as a lost link
    EXPECT_EQ(follower.GetStateCode(), -1);
    // Exchanges on the same socket succeed again: on a loaded machine a reply
    // may miss its second, so the case waits for one that does not.
    EXPECT_TRUE(WaitFor([&] { return follower.Stop() == 1; }, 60000));
    EXPECT_EQ(follower.IsConnected(), 1);
    follower.Close();
}

// The peer's own socket and the one it answers from on purpose from another
// port must never be given one port: the later bound would take every
// datagram sent to the peer, which then falls silent for the whole case.
// Many sockets at once make a shared port near certain where sharing is
// allowed.
TEST(UdpFollower, DatagramSocketsOfThePeersNeverShareAPort)
{
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const int count = int(std::min<rlim_t>(900, files.rlim_cur > 100 ? files.rlim_cur - 100 : 0));
    ASSERT_GE(count, 500) << "too few files may be open for the case";
    std::vector<int> sockets;
    std::set<int> ports;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(bindLoopback(SOCK_DGRAM));
        ports.insert(boundPort(sockets.back()));
    }
    for (int fd : sockets)
        ::close(fd);
    EXPECT_EQ(ports.size(), sockets.size()) << sockets.size() - ports.size() << " ports given twice";
}

TEST(UdpFollower, ALateReplyOfAnEarlierExchangeIsNotTakenForTheCurrentOne)
{
    CardPeer peer(2, false);
    CLumaZFUDevice follower;
    ASSERT_EQ(follower.Open(loopbackSettings(peer.startUdp(), 1)), 1);
    peer.setRegister(2066, 11);
    peer.pushFault({Fault::StaleSequence}); // answers with the previous sequence number only
    int value = 0;
    // The stale reply, within the try's second or after it (a loaded
    // machine), is no reply to this exchange nor to a later one.
    const int stale = follower.ReadRegister(2066, value);
    EXPECT_TRUE(stale == -2004 || stale == -2) << stale;
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(WaitFor([&] { return follower.ReadRegister(2066, value) == 1; }, 60000));
    EXPECT_EQ(value, 11);
    follower.Close();
}

TEST(UdpFollower, AnInvalidAddressFailsTheOpen)
{
    CLumaZFUDevice follower;
    CDeviceSettings settings = loopbackSettings(999);
    settings.address = "not-an-address";
    settings.RetryInterval = 1;
    EXPECT_EQ(follower.Open(settings), 0);
    EXPECT_EQ(follower.IsConnected(), 0);
    EXPECT_EQ(follower.Stop(), -2);
    follower.Close();
    EXPECT_EQ(follower.IsConnected(), 0); // no socket, and the last result was a failure
}

// The traffic lines follow the machine parameter; the exchange does not.
TEST(UdpFollower, TrafficIsLoggedOnlyWhileTheMessageLogIsOn)
{
    const QString logFolder = QCoreApplication::applicationDirPath() + "/SysLogger";
    const RunLog log(logFolder);
    CSysLogger::Init(logFolder, QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    CardPeer peer(2, false);
    CLumaZFUDevice follower;
    ASSERT_EQ(follower.Open(loopbackSettings(peer.startUdp())), 1);
    // An address of this process alone: other processes may log into the same file.
    const int address = 10000 + 2 * int(QCoreApplication::applicationPid() % 20000);
    const QByteArray addressHex = QByteArray::number(address & 0xFF, 16).rightJustified(2, '0').toUpper() +
                                  QByteArray::number((address >> 8) & 0xFF, 16).rightJustified(2, '0').toUpper();
    const auto txLines = [&] {
        int count = 0;
        for (const QByteArray &line : log.Text().split('\n'))
            if (line.contains("Hvt_TX: ") && line.contains("0030" + addressHex))
                ++count;
        return count;
    };

    GetHardPara()->m_enableMessageLog = false;
    int value = 0;
    EXPECT_EQ(follower.ReadRegister(address, value), 1);
    EXPECT_EQ(txLines(), 0);

    GetHardPara()->m_enableMessageLog = true;
    EXPECT_EQ(follower.ReadRegister(address, value), 1);
    GetHardPara()->m_enableMessageLog = false;
    WriteExitSysLog();
    EXPECT_EQ(txLines(), 1);
    follower.Close();
}

TEST(FollowerCodes, CodesComeFromTheSettingsWithTheirDefaults)
{
    const CFollowerCodes defaults = ReadFollowerCodes();
    EXPECT_EQ(defaults.commandGuard, 0x5AA50001);
    EXPECT_EQ(defaults.save, 0x5AA50002);
    EXPECT_EQ(defaults.restart, 0x5AA50003);
    EXPECT_EQ(defaults.factoryReset, 0x5AA50004);
}

TEST(SimulatedFollower, RunStateFollowsTheCommands)
{
    CSimZFDevice follower;
    int state[2] = {7, 7};
    follower.GetRunState(state);
    EXPECT_EQ(state[0], -1);
    EXPECT_EQ(state[1], 0);
    EXPECT_EQ(follower.GetRunStateFlag(), 1);
    EXPECT_EQ(follower.GetHardwareVersion(), INT_MAX);

    EXPECT_EQ(follower.FollowTo(1, 1), 1);
    follower.GetRunState(state);
    EXPECT_EQ(state[0], int(0xF0000003u)); // bits 28-31 kept, bits 0-1 set
    EXPECT_EQ(state[1], 4);
    EXPECT_EQ(follower.Stop(), 1);
    follower.GetRunState(state);
    EXPECT_EQ(state[0], int(0x80000000u));
    EXPECT_EQ(state[1], 0);
    EXPECT_EQ(follower.GetRunStateFlag(), 1);

    EXPECT_EQ(follower.SendCommand20(1, 1, 1, 0, 0), 1);
    follower.GetRunState(state);
    EXPECT_EQ(state[0], int(0x80000008u));
    EXPECT_EQ(state[1], 20);
    EXPECT_EQ(follower.Jog(1, 1), 1);
    follower.GetRunState(state);
    EXPECT_EQ(state[0], int(0x80000002u));
    EXPECT_EQ(follower.MoveAbs(1, 1), 1);
    follower.GetRunState(state);
    EXPECT_EQ(state[0], int(0x80000002u));
}

TEST(SimulatedFollower, WithoutTheFlagStopClearsEverythingAndGoOriginSetsIt)
{
    CSimZFDevice follower;
    follower.Stop(); // from -1: only bit 31 stays
    follower.FollowTo(1, 1);
    int state[2];
    EXPECT_EQ(follower.GetRunState(state)[0], int(0x80000003u));

    CSimZFDevice cleared;
    cleared.Stop();
    cleared.Jog(1, 1); // keeps bit 31 and bit 1
    EXPECT_EQ(cleared.GetRunState(state)[0], int(0x80000002u));
    EXPECT_EQ(cleared.GoOrigin(), 1);
    EXPECT_EQ(cleared.GetRunStateFlag(), 1);
}

TEST(SimulatedFollower, ConnectionAndRegisters)
{
    CSimZFDevice follower;
    EXPECT_EQ(follower.IsConnected(), 0);
    EXPECT_EQ(follower.GetStateCode(), -1);
    EXPECT_EQ(follower.Open(CDeviceSettings()), 1);
    EXPECT_EQ(follower.IsConnected(), 1);
    int value = 9;
    EXPECT_EQ(follower.ReadRegister(2066, value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(follower.GetStatusValue(1, 91), 0);
    EXPECT_EQ(follower.Close(), 1);
    EXPECT_EQ(follower.IsConnected(), 0);
}
