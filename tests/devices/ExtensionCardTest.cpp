#include "CardPeer.h"
#include "DeviceTestSupport.h"

#include "devices/CCobaltECDevice.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fault = CardPeer::Fault;
using Words = std::vector<int32_t>;

// The extension card's registers lie 2 apart.
class ExtensionCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port = peer.start();
        // A reply is waited for as long as a loaded machine may take to send
        // it, so that no case counts a try a late reply caused.
        ASSERT_EQ(device.Open(loopbackSettings(port, 2, 60000)), 1);
    }

    // Status value n at register 1000 + 2 n: its own number in the low half
    // and 1000 + n in the high half, so that every split shows where it went.
    static int32_t statusValue(int p_n) { return int32_t(((1000u + uint32_t(p_n)) << 16) | uint32_t(p_n)); }

    void fillRegisters()
    {
        for (int n = 0; n < 32; ++n)
            peer.setRegister(1000 + 2 * n, statusValue(n));
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 25; ++i)
                peer.setRegister(2000 + 40 * k + 2 * i, 10000 * (k + 1) + i);
    }

    CardPeer peer{2, false};
    int port = 0;
    CCobaltECDevice device;
};

} // namespace

TEST_F(ExtensionCardTest, StatusRefreshDecodesTheBlocks)
{
    fillRegisters();
    ASSERT_EQ(device.UpdateStatus(), 1);

    // Where each read value lands, from the register layout of the card.
    std::vector<int32_t> expected(29);
    for (int n = 0; n <= 4; ++n)
        expected[size_t(n)] = statusValue(n);
    for (int n = 5; n <= 9; ++n) {
        expected[size_t(5 + 2 * (n - 5))] = n;            // low half
        expected[size_t(6 + 2 * (n - 5))] = 1000 + n;     // high half
    }
    expected[15] = statusValue(10);
    expected[16] = statusValue(11);
    const int positions[] = {12, 14, 16, 18, 20, 21, 22, 23, 24, 26, 28, 30};
    for (int i = 0; i < 12; ++i)
        expected[size_t(17 + i)] = statusValue(positions[i]);
    for (int index = 0; index < 29; ++index)
        EXPECT_EQ(device.GetStatusValue(index), expected[size_t(index)]) << "position " << index;

    // Overlapping parameter blocks: the later block's values stay.
    for (int position = 100; position < 185; ++position) {
        const int block = std::min(3, (position - 100) / 20);
        EXPECT_EQ(device.GetStatusValue(position), 10000 * (block + 1) + (position - 100 - 20 * block))
            << "position " << position;
    }
    EXPECT_EQ(device.GetStatusValue(200), 0);
    EXPECT_EQ(device.GetStatusValue(-1), 0);

    EXPECT_EQ(device.GetRunState(), statusValue(4));
    EXPECT_EQ(device.GetAxisState(), 1005 & 0xF) << "high half of read value 5";
    for (int axis = 0; axis < 4; ++axis) // the card keeps one axis-state word for all its axes
        EXPECT_EQ(static_cast<IECDevice &>(device).GetAxisState(axis), 1005 & 0xF) << "axis " << axis;
    EXPECT_EQ(device.GetStatusBit(0), 1) << "low half of read value 5 is 5";
    EXPECT_EQ(device.GetStatusBit(1), 0);
    EXPECT_EQ(device.GetStatusBit(2), 1);
    const CAxisPulse positionsRead = device.GetAxisPositions(false);
    EXPECT_EQ(positionsRead[0], statusValue(12));
    EXPECT_EQ(positionsRead[3], statusValue(18));

    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 5u);
    const int addresses[] = {1000, 2000, 2040, 2080, 2120};
    const int counts[] = {32, 25, 25, 25, 25};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i].address, addresses[i]);
        EXPECT_EQ(requests[i].count, counts[i]);
    }
}

TEST_F(ExtensionCardTest, InputsOutputsAndVersion)
{
    peer.setRegister(1004, 0b100000000101); // inputs 1, 3 and 12
    peer.setRegister(1006, 0b10);           // output 2
    peer.setRegister(1002, 0x3001);
    ASSERT_EQ(device.UpdateStatus(), 1);
    EXPECT_TRUE(device.GetDI(1));
    EXPECT_FALSE(device.GetDI(2));
    EXPECT_TRUE(device.GetDI(12));
    EXPECT_FALSE(device.GetDI(13));
    EXPECT_TRUE(device.GetDO(2));
    EXPECT_FALSE(device.GetDO(0));
    EXPECT_EQ(device.GetHardwareVersion(), 0x3001);
}

// A status reply without exactly its registers is a failure (it used to
// count as success) and changes nothing.
TEST_F(ExtensionCardTest, IncompleteRepliesFailAndKeepTheCache)
{
    fillRegisters();
    ASSERT_EQ(device.UpdateStatus(), 1);
    peer.setRegister(1008, 99);
    peer.setRegister(2000, 99);

    peer.clearRequests();
    peer.pushFault({Fault::ShortCount, 0, 0});
    EXPECT_EQ(device.UpdateStatus(), 0);
    EXPECT_EQ(peer.requestCount(), 1) << "no parameter block read";
    EXPECT_EQ(device.GetStatusValue(4), statusValue(4));

    peer.clearRequests();
    peer.pushFault({Fault::None, 0, 0});
    peer.pushFault({Fault::ShortCount, 0, 0});
    EXPECT_EQ(device.UpdateStatus(), 0);
    EXPECT_EQ(peer.requestCount(), 2);
    EXPECT_EQ(device.GetStatusValue(100), 10000) << "the short block stores nothing";

    peer.clearRequests();
    peer.pushFault({Fault::None, 0, 0});
    peer.pushFault({Fault::None, 0, 0});
    peer.pushFault({Fault::Exception, 0, 6});
    peer.pushFault({Fault::Exception, 0, 6});
    EXPECT_EQ(device.UpdateStatus(), 1006) << "a failing block read ends with its code";
    EXPECT_EQ(peer.requestCount(), 4);
    EXPECT_EQ(device.GetStatusValue(100), 99);
}

TEST_F(ExtensionCardTest, CommandsWriteTheirRegisters)
{
    const struct
    {
        const char *what;
        std::function<int(CCobaltECDevice &)> call;
        std::vector<std::pair<int, Words>> writes;
    } cases[] = {
        {"output 3 on", [](auto &d) { return d.SetDO(3, true); }, {{106, {0x40004, 4}}}},
        {"output 12 off", [](auto &d) { return d.SetDO(12, false); }, {{106, {0x8000004, 0}}}},
        {"output 13", [](auto &d) { return d.SetDO(13, true); }, {}},
        {"relative move", [](auto &d) { return d.AxisMoveRel(1, 5000, 20000); }, {{101, {0x10003, 20000, 5000}}}},
        {"absolute move", [](auto &d) { return d.AxisMoveAbs(2, -300, 40, 7); }, {{101, {0x30010, 40, 7, -300}}}},
        {"control bit unchanged", [](auto &d) { return d.SetControlBit(2, 2); }, {}},
        {"control bit", [](auto &d) { return d.SetControlBit(3, 1); }, {{101, {0x80002}}}},
        {"reset", [](auto &d) { return d.ResetCommand(); }, {{101, {1}}}},
        // The forms the machine's procedures call: homing with its twelve
        // arguments, stopping with an axis and its ramps.
        {"homing", [](IECDevice &d) { return d.AxisGoOrigin(1, 0, 1, 0, 500, 0, 1, 0, 2000, 200, 20000, 200000); },
         {{101, {0x20002}}}},
        {"homing not wanted", [](IECDevice &d) { return d.AxisGoOrigin(1, 2, 0, 0, 500, 0, 1, 0, 2000, 200, 20000, 200000); },
         {}},
        {"homing as a control bit", [](IECDevice &d) { return d.SetControlBit(0, 1, 1, 1, 0, 0, 0, 1, 100, 10, 1000, 10000); },
         {{101, {0x10002}}}},
        {"stop of an axis", [](IECDevice &d) { return d.ResetCommand(1, 3000, 30000); }, {{101, {1}}}},
    };
    for (const auto &c : cases) {
        peer.clearRequests();
        EXPECT_EQ(c.call(device), 1) << c.what;
        EXPECT_EQ(peer.writes(), c.writes) << c.what;
    }
    EXPECT_EQ(device.Reserved11(0), 0);
    EXPECT_EQ(device.Reserved29(), 0.0);
}

TEST_F(ExtensionCardTest, LostLinkShowsAsRunStateMinusOne)
{
    // Short tries, as none is answered.
    ASSERT_EQ(device.Open(loopbackSettings(port, 2, 400)), 1);
    peer.setDropAll(true);
    EXPECT_EQ(device.ResetCommand(), -2);
    // The last try's time-out may end before the peer has taken its frame.
    EXPECT_TRUE(peer.waitRequests(2, 60000));
    EXPECT_EQ(peer.requestCount(), 2) << "two tries";
    peer.setDropAll(false);
    peer.stop();
    EXPECT_NE(device.ResetCommand(), 1);
    EXPECT_EQ(device.IsConnected(), 0);
    EXPECT_EQ(device.GetRunState(), -1);
    peer.start(port);
    ASSERT_EQ(device.Open(loopbackSettings(port)), 1);
    EXPECT_EQ(device.ResetCommand(), 1);
    EXPECT_EQ(device.Close(), 1);
    EXPECT_EQ(device.Close(), 0);
    EXPECT_EQ(device.IsConnected(), -1);
}
