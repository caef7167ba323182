#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "WaitFor.h"

#include "devices/CAtlasMCDevice.h"
#include "devices/CardFifoEncoder.h"
#include "devices/SeekWeldSeamInfo.h"
#include "nc/InterpItem.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <thread>

namespace {

using Fault = CardPeer::Fault;
using Words = std::vector<int32_t>;

class CardDriverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCardFifoEncoder::resetDirections();
        port = peer.start();
        card.reset(static_cast<CAtlasMCDevice *>(newAtlasMCDevice()));
        ASSERT_EQ(card->Open(loopbackSettings(port)), 1);
        // The driver's status cache is process-wide, as its link is: until
        // this case's card is polled, it holds the last poll of the case
        // before, whose pulses, contour and item belong to another card.
        ASSERT_EQ(card->UpdateStatus(), 1);
        peer.clearRequests();
    }

    void TearDown() override { card->Close(); }

    // For the exchanges whose replies the card loses: three tries of 250 ms,
    // so that one that fails whole stays within the second of silence after
    // which the card counts as lost.  The generous tries again after them,
    // which a reply on a loaded machine does not miss.
    void TryBriefly() { ASSERT_EQ(card->Open(loopbackSettings(port, 3, 250)), 1); }
    void TryPatiently() { ASSERT_EQ(card->Open(loopbackSettings(port)), 1); }

    CardPeer peer;
    int port = 0;
    std::unique_ptr<CAtlasMCDevice> card;
};

CInterpItem motion(int p_x, int p_y, int p_z, int p_a, int p_duty = 0, int p_frequency = 0, int p_auxiliary = 0)
{
    CInterpItem item = CInterpItem::MakeMotion({p_x, p_y, p_z, p_a}, p_duty, p_frequency);
    item.auxiliary = uint16_t(p_auxiliary);
    return item;
}

// What the card must decode from a list of items, stated from the FIFO
// format: the direction of each axis is sticky, axis 2 shows only its
// direction, the standard encoding carries the auxiliary word and the
// frequency divisor in force, the extended one the duty at even positions
// and the divisor at odd ones.
std::vector<CardPeer::FifoItem> expectedDecode(const QList<CInterpItem> &p_items, bool p_extended)
{
    std::vector<CardPeer::FifoItem> expected;
    int axis2Negative = false;
    int divisor = -1;
    for (int position = 0; position < p_items.size(); ++position) {
        const CInterpItem &item = p_items[position];
        CardPeer::FifoItem record;
        const bool isMotion = item.type == 0 || item.type == 2 || item.type > 15;
        if (!isMotion) {
            record.type = item.type;
            record.value = item.type == 15 ? 0 : item.value;
            if (item.type == 1) {
                record.axis[0] = item.axis[0];
                record.axis[1] = item.axis[1];
            }
            expected.push_back(record);
            continue;
        }
        if (item.axis[2] != 0)
            axis2Negative = item.axis[2] < 0;
        record.axis[0] = item.axis[0];
        record.axis[1] = item.axis[1];
        record.axis[2] = axis2Negative ? -1 : 0;
        record.axis[3] = item.axis[3];
        const int itemDivisor = item.frequency ? (int(62500.0 / item.frequency) & 0x7FFF) : 0;
        if (p_extended) {
            if (position % 2 == 0)
                record.duty = item.duty;
            else
                record.divisor = itemDivisor;
        } else {
            record.duty = item.duty;
            record.auxiliary = item.auxiliary;
            if (item.frequency != 0)
                divisor = itemDivisor;
            record.divisor = divisor;
        }
        expected.push_back(record);
    }
    return expected;
}

QList<CInterpItem> mixedItems(int p_count, bool p_extended, unsigned p_seed)
{
    std::mt19937 random(p_seed);
    const int axisLimit = p_extended ? 1023 : 255;
    std::uniform_int_distribution<int> axis(-axisLimit, axisLimit);
    std::uniform_int_distribution<int> axis3(p_extended ? -1000000 : -255, p_extended ? 1000000 : 255);
    std::uniform_int_distribution<int> small(-3, 3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 19);
    const int frequencies[] = {0, 250, 1000, 1000, 3000, 62500};
    QList<CInterpItem> items;
    for (int i = 0; i < p_count; ++i) {
        switch (kind(random)) {
        case 0: items << CInterpItem::MakeCommand(5, 0, 120); break;
        case 1: items << CInterpItem::MakeCommand(4, 7, 1); break;
        case 2: items << CInterpItem::MakeMarker(CInterpItem::ItemStart, i); break;
        case 3: items << CInterpItem::MakeMarker(CInterpItem::PlcPierce, 3); break;
        case 4: items << CInterpItem::MakeMarker(CInterpItem::ArcMarking, 1); break;
        case 5: {
            CInterpItem unknown = motion(axis(random), axis(random), 0, 0, 9);
            unknown.type = 2; // not a kind of its own: travels as motion
            items << unknown;
            break;
        }
        default:
            items << motion(axis(random), axis(random), small(random), axis3(random), byte(random),
                            frequencies[size_t(byte(random)) % 6], byte(random) * 250);
        }
    }
    items << CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0);
    return items;
}

} // namespace

TEST_F(CardDriverTest, StatusRefreshFillsBothCaches)
{
    for (int address = 1000; address <= 1620; address += 4)
        peer.setRegister(address, address * 3 + 1);
    peer.setRegister(1008, 0b101);    // DI 1 and 3
    peer.setRegister(1112, 0b10010);  // DO 2 and 5
    peer.setRegister(1208, 2500);     // DA1 in mV
    ASSERT_EQ(card->UpdateStatus(), 1);

    for (int i = 0; i < 48; ++i) {
        if (i != 2 && i != 28) {
            EXPECT_EQ(card->GetStatusValue(0, i), (1000 + 4 * i) * 3 + 1) << "status " << i;
        }
    }
    for (int j = 0; j < 106; ++j) {
        if (j != 2) {
            EXPECT_EQ(card->GetStatusValue(1, j), (1200 + 4 * j) * 3 + 1) << "parameter " << j;
        }
    }
    // Outside the tables: 0, no read past the caches.
    EXPECT_EQ(card->GetStatusValue(0, 48), 0);
    EXPECT_EQ(card->GetStatusValue(0, -1), 0);
    EXPECT_EQ(card->GetStatusValue(1, 106), 0);
    EXPECT_EQ(card->GetStatusValue(2, 0), 0);

    EXPECT_TRUE(card->GetDI(1));
    EXPECT_FALSE(card->GetDI(2));
    EXPECT_TRUE(card->GetDI(3));
    EXPECT_FALSE(card->GetDI(17));
    EXPECT_TRUE(card->GetDO(2));
    EXPECT_TRUE(card->GetDO(5));
    EXPECT_FALSE(card->GetDO(1));
    EXPECT_FALSE(card->GetDO(0));
    EXPECT_DOUBLE_EQ(card->GetDA(1), 2.5);
    EXPECT_DOUBLE_EQ(card->GetDA(3), 0.0);
    EXPECT_EQ(card->GetWarningState(), 1016 * 3 + 1);
    const CAxisPulse pulses = card->GetAxisPulses(false);
    EXPECT_EQ(pulses[0], 1032 * 3 + 1);
    EXPECT_EQ(pulses[3], 1044 * 3 + 1);
    EXPECT_EQ(pulses[4], 0);

    // A getter with refresh reads the one register and leaves the cache.
    peer.setRegister(1024, 7777);
    EXPECT_EQ(card->GetFifoSpace(false), 1024 * 3 + 1);
    EXPECT_EQ(card->GetFifoSpace(true), 7777);
    EXPECT_EQ(card->GetFifoSpace(false), 1024 * 3 + 1);
    EXPECT_EQ(card->GetSafeStopFactor(false), 1308 * 3 + 1);
    EXPECT_EQ(card->GetTubeCurveFlag(false), 1552 * 3 + 1);
    EXPECT_EQ(card->GetWeldSeamSeekResult(false), 1612 * 3 + 1);
    EXPECT_EQ(card->GetCurrentContourIndex(false), 1184 * 3 + 1);

    // A reply short of one register keeps the caches.
    for (int i = 0; i < 3; ++i)
        peer.pushFault({Fault::ShortCount, 0, 0});
    peer.setRegister(1016, 5);
    EXPECT_EQ(card->UpdateStatus(), 0);
    EXPECT_EQ(card->GetWarningState(), 1016 * 3 + 1);
    const auto requests = peer.requests();
    EXPECT_EQ(requests.back().address, 1000);
    EXPECT_EQ(requests.back().count, 156);
}

TEST_F(CardDriverTest, EachOperationWritesItsRegister)
{
    SeekWeldSeamInfo seek;
    seek.mode = 1; seek.axisId = 2; seek.axisSpeed = 3; seek.axisAcc = 4; seek.axisJerk = 5; seek.returnLength = 6;
    seek.enableSecondCheck = 1; seek.secondCheckSpeed = 8; seek.checkTimeout = 9; seek.timeProcessMode = 10;
    seek.checkInput.port = 11; seek.checkInput.level = 1; seek.doneOutput.port = 13; seek.doneOutput.level = 0;
    seek.doneOutput.pulse = 15; seek.doneOutput.restore = 0; seek.errorOutput.port = 17;
    seek.errorOutput.level = 1; seek.errorOutput.pulse = 19; seek.errorOutput.restore = 1;

    CAxisRunGroup group{{{10, 100, 5}, {-20, 200, 6}, {30, 300, 7}, {0, 400, 8}}};
    const struct
    {
        const char *what;
        std::function<int(CAtlasMCDevice &)> call;
        std::vector<std::pair<int, Words>> writes;
    } cases[] = {
        {"restart", [](auto &c) { return c.RestartHardware(); }, {{128, {1}}}},
        {"clear warning", [](auto &c) { return c.ClearWarning(); }, {{124, {1}}}},
        {"axis switch end", [](auto &c) { return c.AxisSwitchEnd(); }, {{124, {4, 0}}}},
        {"axis switch begin", [](auto &c) { return c.AxisSwitchBegin(); }, {{124, {4, 1}}}},
        {"command 7", [](auto &c) { return c.SendCommand7(3, 9); }, {{124, {7, 3, 9}}}},
        {"command 6", [](auto &c) { return c.SendCommand6(8); }, {{124, {6, 8}}}},
        {"date", [](auto &c) { return c.SetDateTime(20261214); }, {{148, {20261214}}}},
        {"move", [](auto &c) { return c.AxisMoveRel(1, -2, 3, 4, 100, 50); }, {{116, {100, 50, 1000, 1, -2, 3, 4}}}},
        {"move ex", [](auto &c) { return c.AxisMoveRelEx(1, 2, 3, 4, 100, 50, 7); }, {{116, {100, 50, 500, 1, 2, 3, 4, 7}}}},
        {"move group", [&](auto &c) { return c.AxisMoveGroup(group); },
         {{118, {100, 5, 100, 10, 200, 6, 120, -20, 300, 7, 140, 30, 400, 8, 160, 0}}}},
        {"stop", [](auto &c) { return c.AxisStop(30); }, {{120, {30, 300}}}},
        {"pwm", [](auto &c) { return c.SetPWM(1000, 30); }, {{1216, {62, 30}}}},
        {"pwm duty only", [](auto &c) { return c.SetPWM(0, 30); }, {{1220, {30}}}},
        {"pwm output", [](auto &c) { return c.SetPWMOutputEnabled(0x1FF); }, {{1344, {0xFF}}}},
        {"da 1", [](auto &c) { return c.SetDA(1, 2.5); }, {{1208, {2500}}}},
        {"da 2", [](auto &c) { return c.SetDA(2, 0.1234); }, {{1212, {123}}}},
        {"da 3", [](auto &c) { return c.SetDA(3, 5.0); }, {}},
        {"do 17", [](auto &c) { return c.SetDO(17, true); }, {}},
        {"register 1620", [](auto &c) { return c.SetRegister1620(4); }, {{1620, {4}}}},
        {"tube curve", [](auto &c) { return c.SetTubeCurveFlag(1); }, {{1552, {1}}}},
        {"fifo start", [](auto &c) { return c.StartFifo(); }, {{104, {1}}}},
        {"fifo pause", [](auto &c) { return c.PauseFifo(); }, {{104, {5}}}},
        {"fifo continue", [](auto &c) { return c.ContinueFifo(); }, {{104, {1}}, {104, {4}}}},
        {"fifo stop", [](auto &c) { return c.StopFifo(); }, {{104, {2}}}},
        {"fifo clear", [](auto &c) { return c.ClearFifo(); }, {{104, {3}}}},
        {"weld seam", [&](auto &c) { return c.SetWeldSeamSeek(seek); },
         {{121, {1, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 0, 13, 1, 0, 17, 0, 19}}}},
        {"weld seam as the procedure hands it over", [&](IMCDevice &c) { return c.WriteParameterBlock(seek); },
         {{121, {1, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11, 0, 13, 1, 0, 17, 0, 19}}}},
        {"register", [](auto &c) { return c.WriteRegister(1500, -9, 0); }, {{1500, {-9}}}},
        {"registers", [](auto &c) { return c.WriteRegisters(1500, {1, 2}, 5); }, {{1500, {1, 2}}}},
    };
    for (const auto &c : cases) {
        peer.clearRequests();
        EXPECT_EQ(c.call(*card), 1) << c.what;
        EXPECT_EQ(peer.writes(), c.writes) << c.what;
    }

    peer.clearRequests();
    EXPECT_EQ(card->WriteFirmwareBlock(512, {0x12, 0x34}), 1);
    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, 0x26);
    EXPECT_EQ(requests[0].address, 512);
    EXPECT_EQ(requests[0].values, (Words{0x12, 0x34}));
}

TEST_F(CardDriverTest, AMoveWhoseRampTheCardsWordCannotHoldIsRefusedUnsent)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The ramp word is the acceleration times 20 (times 10 for the extended move).
    EXPECT_EQ(card->AxisMoveRel(1, 2, 3, 4, 100, most / 20), 1);
    EXPECT_EQ(peer.writes(), (std::vector<std::pair<int, Words>>{{116, {100, most / 20, most / 20 * 20, 1, 2, 3, 4}}}));

    peer.clearRequests();
    EXPECT_EQ(card->AxisMoveRel(1, 2, 3, 4, 100, most / 20 + 1), 0);
    EXPECT_EQ(card->AxisMoveRel(1, 2, 3, 4, 100, least / 20 - 1), 0);
    EXPECT_EQ(card->AxisMoveRel(1, 2, 3, 4, 100, most), 0);
    EXPECT_EQ(card->AxisMoveRelEx(1, 2, 3, 4, 100, most / 10 + 1, 7), 0);
    const CAxisRunGroup group{{{10, 100, 5}, {-20, 200, most / 20 + 1}, {30, 300, 7}, {0, 400, 8}}};
    EXPECT_EQ(card->AxisMoveGroup(group), 0);
    EXPECT_TRUE(peer.writes().empty());
}

// An output voltage whose millivolts the card's word cannot hold, or that is
// no number, is refused unsent.
TEST_F(CardDriverTest, AVoltageTheCardsWordCannotHoldIsRefusedUnsent)
{
    EXPECT_EQ(card->SetDA(1, 2147483.6475), 1);
    EXPECT_EQ(peer.writes(), (std::vector<std::pair<int, Words>>{{1208, {2147483647}}}));
    peer.clearRequests();
    for (double volts : {2147483.6485, -2147483.6495, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        EXPECT_EQ(card->SetDA(2, volts), 0) << volts;
    EXPECT_TRUE(peer.writes().empty());
}

TEST_F(CardDriverTest, AStopBeyondTheCardsRangeIsSentAsTheSteepestItTakes)
{
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(card->AxisStop(most), 1);
    EXPECT_EQ(peer.writes(), (std::vector<std::pair<int, Words>>{{120, {most, most}}}));
}

TEST_F(CardDriverTest, OutputsAndZeroingReadBeforeTheyWrite)
{
    peer.setRegister(1376, 0b1);
    EXPECT_EQ(card->SetDO(3, true), 1);
    EXPECT_EQ(card->SetDO(3, false), 1);
    EXPECT_EQ(peer.writes(), (std::vector<std::pair<int, Words>>{
                            {1376, {0b101}}, {108, {4, 4}}, {1376, {0b101}}, {108, {4, 0}}}));

    peer.clearRequests();
    for (int i = 0; i < 3; ++i)
        peer.pushFault({Fault::Exception, 0, 4});
    EXPECT_EQ(card->SetDO(5, true), 1004) << "the failed read ends it";
    EXPECT_TRUE(peer.writes().empty());

    peer.setRegister(1240, 0x0102);
    peer.setRegister(1244, 0x30);
    peer.clearRequests();
    EXPECT_EQ(card->SetPCOutputControl(1), 1);
    EXPECT_EQ(card->ZeroAxisPositions(), 1);
    EXPECT_EQ(card->SetPCOutputControl(0), 1);
    EXPECT_EQ(peer.writes(), (std::vector<std::pair<int, Words>>{
                            {1376, {-1}}, {1244, {0x33}},
                            {1240, {0xF102}}, {1240, {0}}, {1412, {0, 0, 0, 0}},
                            {1376, {-1}}, {1244, {0x30}}}));
    EXPECT_EQ(card->SetPCOutputControl(2), 0);
}

// A failed read of the homed word writes nothing; before the mend it wrote a
// word built from 0 that cleared every other axis's homed bit.
TEST_F(CardDriverTest, HomedBitsChangeOnlyTheirAxis)
{
    peer.setRegister(1012, 0b1011);
    EXPECT_EQ(card->IsAxisHomed(1), 1);
    EXPECT_EQ(card->IsAxisHomed(2), 0);
    EXPECT_EQ(card->SetAxisHomed(2, 1), 1);
    EXPECT_EQ(peer.getRegister(1012), 0b1111);
    EXPECT_EQ(card->ClearAxisHomed(0), 1);
    EXPECT_EQ(peer.getRegister(1012), 0b1110);
    EXPECT_EQ(card->SetAxisHomed(1, 7), 1);
    EXPECT_EQ(peer.getRegister(1012), 0b1110);

    peer.clearRequests();
    for (int i = 0; i < 3; ++i)
        peer.pushFault({Fault::Exception, 0, 3});
    EXPECT_EQ(card->ClearAxisHomed(1), 1003);
    TryBriefly();
    peer.setDropAll(true);
    EXPECT_EQ(card->SetAxisHomed(0, 1), -2);
    peer.setDropAll(false);
    EXPECT_TRUE(peer.writes().empty());
    EXPECT_EQ(peer.getRegister(1012), 0b1110);
    TryPatiently();
    EXPECT_EQ(card->IsAxisHomed(1), 1);
}

TEST_F(CardDriverTest, StandardFifoWordsOfTheDocumentedItems)
{
    ASSERT_EQ(card->StartFifo(), 1);
    const QList<CInterpItem> items{motion(3, -2, 0, 5, 40), motion(3, -2, 0, 5, 40, 1000), motion(1, 0, 0, 1)};
    ASSERT_EQ(card->AddFifoItems(items, 0, 158), 1);
    EXPECT_EQ(peer.fifoWords(), (std::vector<uint32_t>{0x02280302, 0x00050000,
                                                       0x02280302, 0x00050000, 0x10000000, 0x803E,
                                                       0x02000100, 0x00010000}));
    // The frequency is sent again only after the FIFO starts anew.
    ASSERT_EQ(card->AddFifoItems({motion(0, 0, 0, 0, 0, 1000)}, 1, 158), 1);
    ASSERT_EQ(card->StartFifo(), 1);
    ASSERT_EQ(card->AddFifoItems({motion(0, 0, 0, 0, 0, 1000)}, 2, 158), 1);
    const auto words = peer.fifoWords();
    EXPECT_EQ(std::vector<uint32_t>(words.begin() + 8, words.end()),
              (std::vector<uint32_t>{0x02000000, 0, 0x02000000, 0, 0x10000000, 0x803E}));
}

TEST_F(CardDriverTest, ItemsDecodedByTheCardEqualTheItemsSent)
{
    for (bool extended : {false, true}) {
        CardPeer fifoPeer;
        const int port2 = fifoPeer.start();
        ASSERT_EQ(card->Open(loopbackSettings(port2)), 1);
        CCardFifoEncoder::resetDirections();
        ASSERT_EQ(card->StartFifo(), 1);
        const QList<CInterpItem> items = mixedItems(400, extended, extended ? 7 : 11);
        const int result = extended ? card->AddFifoItemsEx(items, 41, 158) : card->AddFifoItems(items, 41, 158);
        ASSERT_EQ(result, 1);
        EXPECT_EQ(fifoPeer.frameIndexes(), (std::vector<int>{42, 43, 44}));
        const auto decoded = fifoPeer.decodedItems();
        const auto expected = expectedDecode(items, extended);
        ASSERT_EQ(decoded.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_TRUE(decoded[i] == expected[i]) << (extended ? "extended" : "standard") << " item " << i
                                                   << " of type " << int(items[int(i)].type);
        for (const auto &request : fifoPeer.requests()) {
            if (request.address == 100 || request.address == 101) {
                EXPECT_EQ(request.address, extended ? 101 : 100);
            }
        }
    }
}

TEST_F(CardDriverTest, FifoWriteStopsAtTheFirstFailedFrame)
{
    QList<CInterpItem> items;
    for (int i = 0; i < 316; ++i)
        items << motion(1, 1, 0, 1);
    // Replies the driver cannot read (under the previous sequence number):
    // lost ones would cost each try its time-out, and the three together,
    // on a loaded machine, the second after which the card counts as lost.
    for (int i = 0; i < 3; ++i)
        peer.pushFault({Fault::StaleSequence, 0, 0});
    EXPECT_EQ(card->AddFifoItems(items, 41, 158), -2004);
    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 4u) << "three tries of the first frame, the second not sent";
    EXPECT_EQ(requests[0].values.at(0), 42);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(requests[size_t(i)].address, 100);
    // Then whether the card took the frame all the same, its reply unread.
    EXPECT_EQ(requests[3].address, 1088);
    EXPECT_EQ(requests[3].function, 0x30);

    peer.clearRequests();
    EXPECT_EQ(card->AddFifoItems({}, 0, 158), 0);
    EXPECT_EQ(card->AddFifoItems({motion(1, 1, 0, 300)}, 0, 158), -1002) << "axis 3 beyond 8 bits";
    EXPECT_EQ(card->AddFifoItemsEx({motion(1024, 1, 0, 3)}, 0, 158), -1002) << "axis 0 beyond 10 bits";
    EXPECT_EQ(card->AddFifoItemsEx({motion(1023, -1023, 0, -1048575)}, 0, 158), 1);
    EXPECT_EQ(peer.requestCount(), 1);
}

// The card took the first frame, but its reply was lost: the driver's next try
// is the same frame under the same index, which the card holds already, so
// every item reaches the card once.
TEST_F(CardDriverTest, AFrameWhoseReplyWasLostIsHeldOnce)
{
    QList<CInterpItem> items;
    for (int i = 0; i < 316; ++i)
        items << motion(1 + i % 100, 1, 0, 1);
    peer.pushFault({Fault::Drop, 0, 0});
    ASSERT_EQ(card->AddFifoItems(items, 41, 158), 1);
    const auto requests = peer.requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].values.at(0), 42);
    EXPECT_EQ(requests[1].values.at(0), 42) << "the lost frame goes again under its index";
    EXPECT_EQ(peer.frameIndexes(), (std::vector<int>{42, 43}));
    EXPECT_EQ(peer.decodedItems().size(), size_t(items.size()));
    EXPECT_EQ(card->GetFifoFrameIndex(true), 43);
}

TEST_F(CardDriverTest, FifoHaltsAtAPlcItemAndResumes)
{
    const QList<CInterpItem> items{motion(10, 20, 0, 1), motion(5, -4, 0, 1),
                                   CInterpItem::MakeMarker(CInterpItem::PlcPierce, 0x12345), motion(1, 1, 0, 1)};
    ASSERT_EQ(card->AddFifoItems(items, card->GetFifoFrameIndex(true), 158), 1);
    EXPECT_EQ(card->GetFifoSpace(true), CardPeer::FifoCapacity - 4);
    EXPECT_EQ(card->GetFifoFrameIndex(true), 1);
    ASSERT_EQ(card->StartFifo(), 1);
    ASSERT_EQ(card->ContinueFifo(), 1);
    EXPECT_EQ(card->GetFifoLastRunCmd(true), 0x50002345);
    EXPECT_EQ(card->GetFifoSpace(true), CardPeer::FifoCapacity - 1);
    EXPECT_EQ(card->GetFifoStatus(true), 2);
    CAxisPulse pulses = card->GetAxisPulses(true);
    EXPECT_EQ(pulses[0], 15);
    EXPECT_EQ(pulses[1], 16);

    ASSERT_EQ(card->ContinueFifo(), 1);
    EXPECT_EQ(card->GetFifoSpace(true), CardPeer::FifoCapacity);
    EXPECT_EQ(card->GetFifoStatus(true), 0);
    CAxisPulse intoRecord;
    static_cast<IMCDevice &>(*card).GetAxisPulses(intoRecord, true);
    EXPECT_EQ(intoRecord[0], 16);
    EXPECT_EQ(intoRecord[3], 3);
    pulses = card->GetAxisPulses(true);
    EXPECT_EQ(pulses[0], 16);
    EXPECT_EQ(pulses[3], 3);
}

// The card runs contour after contour of one-pulse moves on X, so that every
// poll shows X == contour * Moves + item.  A reader of the progress, while a
// poller refreshes the cache and the card runs on, has the three from one
// poll; read one by one, the pulses of one poll met the item of the next.
TEST_F(CardDriverTest, TheProgressIsReadFromOnePoll)
{
    constexpr int Contours = 100;
    constexpr int Moves = 120;
    ASSERT_EQ(card->StartFifo(), 1);
    ASSERT_EQ(card->ContinueFifo(), 1);
    std::atomic<bool> fed{false};
    std::atomic<int> contourSeen{-1};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    std::thread poller([&] {
        while (!fed)
            card->UpdateStatus();
    });
    std::thread reader([&] {
        do {
            const CCardProgress progress = card->GetProgress();
            if (progress.pulses[0] != progress.contour * Moves + progress.item)
                ++torn;
            contourSeen = progress.contour;
            ++reads;
        } while (!fed);
    });
    bool eachContourSeen = true;
    for (int contour = 0; contour < Contours && eachContourSeen; ++contour) {
        QList<CInterpItem> items{CInterpItem::MakeMarker(CInterpItem::ItemStart, contour)};
        for (int move = 0; move < Moves; ++move)
            items << motion(1, 0, 0, 0);
        eachContourSeen = card->AddFifoItems(items, contour, 158) == 1 &&
                          PollFor([&] { return contourSeen == contour; }, 30000);
    }
    fed = true;
    poller.join();
    reader.join();

    EXPECT_TRUE(eachContourSeen);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    ASSERT_EQ(card->UpdateStatus(), 1);
    const CCardProgress last = card->GetProgress();
    EXPECT_EQ(last.contour, Contours - 1);
    EXPECT_EQ(last.item, Moves);
    EXPECT_EQ(last.pulses[0], Contours * Moves);
}

TEST_F(CardDriverTest, ReadsAndTheirFailures)
{
    peer.setRegister(1004, 0x1234);
    peer.setRegister(1108, 2);
    for (int i = 0; i < 4; ++i)
        peer.setRegister(132 + 4 * i, 100 + i);
    EXPECT_EQ(card->GetHardwareVersion(), 0x1234);
    QList<int> samples{-1};
    EXPECT_EQ(card->ReadEncoderFifo(samples), 1);
    EXPECT_EQ(samples, (QList<int>{-1, 100, 101, 102, 103})) << "appended, not replaced";

    const struct
    {
        Fault fault;
        int code;
    } failures[] = {{Fault::Exception, 1007}, {Fault::WrongFunction, 2000}, {Fault::Drop, -2}};
    for (const auto &failure : failures) {
        for (int i = 0; i < 3; ++i)
            peer.pushFault({failure.fault, 0, 7});
        int value = 42;
        EXPECT_EQ(card->ReadRegister(1004, value), failure.code);
        EXPECT_EQ(value, 42);
        for (int i = 0; i < 3; ++i)
            peer.pushFault({failure.fault, 0, 7});
        EXPECT_EQ(card->GetHardwareVersion(), 0);
        for (int i = 0; i < 3; ++i)
            peer.pushFault({failure.fault, 0, 7});
        EXPECT_EQ(card->GetRunState(true), 0);
    }
}

// A card that keeps its connection open and stops answering counts as lost
// once it has answered nothing for a second: the first exchange that fails a
// second or more after the last answer closes the connection, so that the
// card shows the warning of a lost link, and no further exchange is sent.
TEST_F(CardDriverTest, ACardThatStopsAnsweringCountsAsLost)
{
    constexpr qint64 Patience = 60000;
    ASSERT_EQ(card->UpdateStatus(), 1);
    // The connection made counts as the last answer.
    TryBriefly();
    QElapsedTimer silent;
    silent.start();
    peer.setDropAll(true);
    // The kernel thread's polls go on while the card is silent.  Each failed
    // poll ends after the last answer by at least the time measured here.
    int failedPolls = 0;
    int firstPollPastASecond = -1;
    int lostAtPoll = -1;
    while (lostAtPoll < 0 && silent.elapsed() < Patience) {
        EXPECT_EQ(card->UpdateStatus(), 0);
        ++failedPolls;
        if (firstPollPastASecond < 0 && silent.elapsed() >= 1000)
            firstPollPastASecond = failedPolls;
        if (card->IsConnected() == 0)
            lostAtPoll = failedPolls;
    }
    ASSERT_GT(lostAtPoll, 0);
    EXPECT_LE(lostAtPoll, firstPollPastASecond);
    EXPECT_EQ(card->GetWarningState(), -1);
    const int sent = peer.requestCount();
    EXPECT_EQ(card->ClearWarning(), -2);
    EXPECT_EQ(card->UpdateStatus(), 0);
    EXPECT_EQ(peer.requestCount(), sent) << "an exchange went to the lost card";
}

// A card counted lost that answers again is reached through the settings of
// its last opening; a card closed on purpose stays closed.
TEST_F(CardDriverTest, ALostCardIsOpenedAgainWithItsLastSettingsAndAClosedOneIsNot)
{
    TryBriefly();
    peer.setDropAll(true);
    ASSERT_TRUE(WaitFor([&] {
        card->UpdateStatus();
        return card->IsConnected() == 0;
    }, 60000));
    peer.setDropAll(false);
    ASSERT_EQ(card->Reopen(), 1);
    EXPECT_EQ(card->IsConnected(), 1);
    ASSERT_EQ(card->UpdateStatus(), 1);
    EXPECT_EQ(card->GetWarningState(), 0);
    ASSERT_EQ(card->Close(), 1);
    EXPECT_EQ(card->Reopen(), 0);
    EXPECT_EQ(card->IsConnected(), -1);
}

// A card reached again that takes the connection and does not answer has
// been silent since it was counted lost: its first exchange without a reply
// counts it as lost again, even when that exchange's tries together last
// less than the second of silence, so that no further exchange waits for it.
TEST_F(CardDriverTest, ACardReachedAgainThatDoesNotAnswerIsLostAgainAtItsFirstSilence)
{
    // One short try: a reopened link that counted its connection as an
    // answer would stay connected through many of them.
    ASSERT_EQ(card->Open(loopbackSettings(port, 1, 100)), 1);
    peer.setDropAll(true);
    ASSERT_TRUE(WaitFor([&] {
        card->UpdateStatus();
        return card->IsConnected() == 0;
    }, 60000));
    ASSERT_EQ(card->Reopen(), 1);
    EXPECT_EQ(card->UpdateStatus(), 0);
    EXPECT_EQ(card->IsConnected(), 0) << "the card reached again counted as answering";
    EXPECT_EQ(card->GetWarningState(), -1);
    // Answering, it is reached again as before.
    peer.setDropAll(false);
    ASSERT_EQ(card->Reopen(), 1);
    EXPECT_EQ(card->UpdateStatus(), 1);
    EXPECT_EQ(card->IsConnected(), 1);
}

// A listener on 127.0.0.1 that takes one connection into its queue and no
// more: a further connection waits until its try gives up.
class FullListener
{
public:
    FullListener()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_socket, 0) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            ADD_FAILURE() << "no listener";
        m_port = ntohs(address.sin_port);
    }
    ~FullListener() { Close(); }
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    int Port() const { return m_port; }
    // A connection waiting for it is then refused.
    void Close()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }
    // Whether a connection to it is being made (the kernel's "SYN sent").
    bool IsBeingConnectedTo() const
    {
        QFile table("/proc/net/tcp");
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QString remote = QStringLiteral("0100007F:%1").arg(m_port, 4, 16, QChar('0')).toUpper();
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[2] == remote.toLatin1() && fields[3] == "02")
                return true;
        }
        return false;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

// A card reached again that takes long to connect holds no lock another
// caller needs: the window's status tick would wait for every connection try.
TEST_F(CardDriverTest, AReopenWaitingForItsConnectionKeepsNoOtherCallerWaiting)
{
    FullListener listener;
    CDeviceSettings settings = loopbackSettings(listener.Port());
    settings.ConnRetries = 1;
    settings.ConnTimeout = 2 * 60000;
    ASSERT_EQ(card->Open(settings), 1);
    std::atomic<bool> reopening{true};
    std::atomic<int> reopened{-1};
    std::thread kernel([&] {
        reopened = card->Reopen();
        reopening = false;
    });
    ASSERT_TRUE(WaitFor([&] { return listener.IsBeingConnectedTo(); }, 60000));
    EXPECT_EQ(card->Close(), 1);
    EXPECT_TRUE(reopening) << "the close waited for the reopen's connection";
    listener.Close();
    kernel.join();
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(card->IsConnected(), -1);
}

// Whether the card is connected is asked without waiting for the exchange in
// progress: the peer holds its reply until the ask has come back.
TEST_F(CardDriverTest, AskingWhetherTheCardIsConnectedNeverWaitsForAnExchange)
{
    // One try that outlasts any ask: an ask that waited for the exchange
    // would come back only when the try gives up.
    ASSERT_EQ(card->Open(loopbackSettings(port, 1, 20000)), 1);
    peer.pushFault({Fault::Hold, 0, 0});
    std::atomic<bool> exchanging{true};
    std::thread poller([&] {
        card->UpdateStatus();
        exchanging = false;
    });
    ASSERT_TRUE(peer.waitRequests(1, 60000));
    EXPECT_EQ(card->IsConnected(), 1);
    EXPECT_TRUE(exchanging) << "the ask came back only after the exchange";
    peer.releaseHeldReply();
    poller.join();
}

TEST_F(CardDriverTest, LostLinkShowsAsWarningAndRecovers)
{
    ASSERT_EQ(card->UpdateStatus(), 1);
    EXPECT_EQ(card->IsConnected(), 1);
    peer.stop();
    EXPECT_NE(card->ClearWarning(), 1);
    EXPECT_EQ(card->IsConnected(), 0);
    EXPECT_EQ(card->GetWarningState(), -1);
    EXPECT_EQ(card->ClearWarning(), -2);

    peer.start(port);
    ASSERT_EQ(card->Open(loopbackSettings(port)), 1);
    EXPECT_EQ(card->ClearWarning(), 1);
    ASSERT_EQ(card->UpdateStatus(), 1);
    EXPECT_EQ(card->GetWarningState(), 0);
    EXPECT_EQ(card->Close(), 1);
    EXPECT_EQ(card->IsConnected(), -1);
    EXPECT_EQ(card->ClearWarning(), -2);
}
