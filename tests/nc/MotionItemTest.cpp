/*
 * Checks the fixed-size record that carries one motion cycle or command, and the steps that fill
 * it. Displacements become whole pulses in PulseCarry, whose remainders live in compensation
 * values kept by the caller; command makers pack code, channel and value into the same record; a
 * receiver takes the records and holds the stop flag. The layout is compared with bytes in a data
 * file, so a moved or resized field fails here.
 */
#include "RecordingReceiver.h"

#include "nc/CommandItems.h"
#include "nc/InterpItem.h"
#include "nc/ItemCounter.h"
#include "nc/PulseCarry.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>
#include <functional>
#include <stdexcept>

using namespace NCAlgorithm;

namespace {

using ItemBytes = std::array<std::uint8_t, CInterpItem::Size>;

// Cuts the file into records of the item size. A file that can't be opened yields an empty list,
// and the size check of the caller then ends the test.
std::vector<ItemBytes> ReadFixtureItems()
{
    QFile file(PELMORA_TEST_DATA_DIR "/nc/interp_items.bin");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    EXPECT_EQ(data.size() % CInterpItem::Size, 0);
    std::vector<ItemBytes> items(size_t(data.size() / CInterpItem::Size));
    std::memcpy(items.data(), data.constData(), size_t(data.size()));
    return items;
}

ItemBytes RawBytes(const CInterpItem &p_item)
{
    ItemBytes bytes;
    std::memcpy(bytes.data(), &p_item, bytes.size());
    return bytes;
}

AxisConfigs UnitPulseAxes(double p_pulsesPerUnit)
{
    AxisConfigs axes;
    for (CAxisConfig &axis : axes)
        axis = {1000, 10000, 100000, p_pulsesPerUnit};
    return axes;
}

} // namespace

TEST(InterpItem, LayoutMatchesHandBuiltFixtureByteForByte)
{
    // The order and the values must match the records of the file one for one. The negative
    // numbers test the sign: -254 has to survive in two bytes and -7 in four.
    const std::vector<CInterpItem> built = {
        CInterpItem::MakeMotion({1, -2, 300, -254}, 200, 5000),
        CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 1234),
        CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 2, 1),
        CInterpItem::MakeCommand(CInterpItem::PwmFrequency, 0, CommandItems::PwmDivisor(1000)),
        CInterpItem::MakeMarker(CInterpItem::ItemStart, -7),
        CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingEnds),
    };
    const std::vector<ItemBytes> fixture = ReadFixtureItems();
    ASSERT_EQ(fixture.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        // The queue copies the record's memory; the card driver reads bytes.
        EXPECT_EQ(RawBytes(built[i]), fixture[i]);
        EXPECT_EQ(built[i].ToBytes(), fixture[i]);
        EXPECT_EQ(CInterpItem::FromBytes(fixture[i]).ToBytes(), fixture[i]);
    }
    EXPECT_EQ(CInterpItem::FromBytes(fixture[0]).axis[3], -254);
    EXPECT_EQ(CInterpItem::FromBytes(fixture[4]).value, -7);
}

TEST(InterpItem, EveryFieldSitsAtItsOffset)
{
    EXPECT_EQ(offsetof(CInterpItem, type), 0u);
    EXPECT_EQ(offsetof(CInterpItem, axis), 2u);
    EXPECT_EQ(offsetof(CInterpItem, auxiliary), 10u);
    EXPECT_EQ(offsetof(CInterpItem, duty), 12u);
    EXPECT_EQ(offsetof(CInterpItem, frequency), 14u);
    EXPECT_EQ(offsetof(CInterpItem, value), 16u);
    // A default item is zero in all its bytes, so a field left unset goes out as 0.
    EXPECT_EQ(RawBytes(CInterpItem()), ItemBytes{});
}

TEST(PulseCarry, FractionsCarryFromCycleToCycle)
{
    struct Case
    {
        double pulsesPerCycle;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {0.4, {0, 0, 1, 0, 1}},
        {-0.4, {0, 0, -1, 0, -1}},
        {0.0, {0, 0, 0, 0, 0}},
        {2.5, {2, 3, 2, 3, 2}},
    };
    const AxisConfigs axes = UnitPulseAxes(1000.0);
    for (const Case &c : cases) {
        for (size_t axis = 0; axis < 4; ++axis) {
            SCOPED_TRACE(testing::Message() << c.pulsesPerCycle << " on axis " << axis);
            double comp[4] = {0, 0, 0, 0};
            std::array<double, 4> displacement{};
            displacement[axis] = c.pulsesPerCycle / 1000.0;
            for (int expected : c.expected) {
                // Take adds the displacement in pulses to comp and returns the whole part; Settle
                // subtracts what was returned. For 2.5 the sum is 2.5, sending 2 and keeping 0.5,
                // then 3.0, sending 3 and keeping nothing. Without Settle, pulses already sent
                // would be counted again.
                const std::array<int, 4> pulses = PulseCarry::Take(comp, displacement, axes, 255);
                EXPECT_EQ(pulses[axis], expected);
                PulseCarry::Settle(comp, pulses);
            }
        }
    }
}

TEST(PulseCarry, PulseLimitHoldsForXYAndAButNotZ)
{
    const AxisConfigs axes = UnitPulseAxes(1.0);
    struct Case
    {
        size_t axis;
        double pulses;
        bool throws;
    };
    // Reaching the limit already throws, in both directions, while 254.9 passes and is sent as
    // 254. Z goes through with 300.
    const std::vector<Case> cases = {
        {0, 255, true}, {0, 254.9, false}, {1, -255, true}, {3, 255, true},
        {2, 300, false}, {0, -254, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " pulses " << c.pulses);
        double comp[4] = {0, 0, 0, 0};
        std::array<double, 4> displacement{};
        displacement[c.axis] = c.pulses;
        if (c.throws) {
            try {
                PulseCarry::Take(comp, displacement, axes, 255);
                ADD_FAILURE() << "no exception";
            } catch (const std::exception &e) {
                EXPECT_STREQ(e.what(), "mark pulse max than Max Pulse Per Cycle.");
            }
        } else {
            EXPECT_EQ(PulseCarry::Take(comp, displacement, axes, 255)[c.axis], int(c.pulses));
        }
        // The sums of the cycle stay in the compensation values either way.
        EXPECT_DOUBLE_EQ(comp[c.axis], c.pulses);
    }
}

TEST(CommandItems, MakersFillCodeChannelAndValue)
{
    struct Case
    {
        const char *name;
        std::function<void(ItemReceiver *)> make;
        bool emits;
        int code, channel, value;
    };
    // Channels count from 1 in the calls and from 0 in the item, and the numbers out of range here
    // emit nothing. Analog values are thousandths cut towards zero, so 2.3459 becomes 2345 and
    // -1.2349 becomes -1234. A frequency of 0 gives divisor 1 without the bit 0x8000 that the
    // other two carry.
    const std::vector<Case> cases = {
        {"frequency 1000", [](ItemReceiver *r) { CommandItems::EmitPwmFrequency(r, 1000); }, true, 2, 0, 62 | 0x8000},
        {"frequency 100000", [](ItemReceiver *r) { CommandItems::EmitPwmFrequency(r, 100000); }, true, 2, 0, 1 | 0x8000},
        {"frequency 0", [](ItemReceiver *r) { CommandItems::EmitPwmFrequency(r, 0); }, true, 2, 0, 1},
        {"analog 1", [](ItemReceiver *r) { CommandItems::EmitAnalogOutput(r, 1, 2.3459); }, true, 3, 0, 2345},
        {"analog 2 negative", [](ItemReceiver *r) { CommandItems::EmitAnalogOutput(r, 2, -1.2349); }, true, 3, 1, -1234},
        {"analog 0", [](ItemReceiver *r) { CommandItems::EmitAnalogOutput(r, 0, 1.0); }, false, 0, 0, 0},
        {"analog 3", [](ItemReceiver *r) { CommandItems::EmitAnalogOutput(r, 3, 1.0); }, false, 0, 0, 0},
        {"output 1 on", [](ItemReceiver *r) { CommandItems::EmitDigitalOutput(r, 1, true); }, true, 4, 0, 1},
        {"output 7 off", [](ItemReceiver *r) { CommandItems::EmitDigitalOutput(r, 7, false); }, true, 4, 6, 0},
        {"output 0", [](ItemReceiver *r) { CommandItems::EmitDigitalOutput(r, 0, true); }, false, 0, 0, 0},
        {"dwell", [](ItemReceiver *r) { CommandItems::EmitDwell(r, 500); }, true, 5, 0, 500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReceiver receiver;
        c.make(&receiver);
        c.make(nullptr); // a missing receiver is tolerated
        ASSERT_EQ(receiver.items.size(), c.emits ? 1u : 0u);
        if (!c.emits)
            continue;
        const ItemBytes bytes = receiver.items[0].ToBytes();
        ItemBytes expected{};
        expected[0] = 1;
        expected[2] = std::uint8_t(c.code);
        expected[4] = std::uint8_t(c.channel);
        // The value lies at byte 16, lowest byte first; -1234 becomes 2E FB FF FF. Comparing the
        // whole record also proves that the bytes not set here are 0.
        for (int i = 0; i < 4; ++i)
            expected[size_t(16 + i)] = std::uint8_t(std::uint32_t(c.value) >> (8 * i));
        EXPECT_EQ(bytes, expected);
    }
}

TEST(ItemReceiver, StopFlagAndCompensationLiveInTheReceiver)
{
    RecordingReceiver receiver;
    // The pointer is taken before the first stop and has to show each later change, so the flag
    // must stay at one address.
    const StopFlag *stop = receiver.StopPtr();
    EXPECT_FALSE(*stop);
    receiver.Stop();
    EXPECT_TRUE(*stop);
    receiver.SetStopState(false);
    EXPECT_FALSE(receiver.IsStopped());
    receiver.GetCompPulse()[3] = 0.7;
    receiver.Stop();
    receiver.Reset();
    EXPECT_FALSE(*stop);
    EXPECT_EQ(receiver.GetCompPulse()[3], 0.0);
}

TEST(ItemCounter, FindsTheNaturaOfTheNthMotionItem)
{
    struct Case
    {
        int target;
        double expected;
        bool stopped;
    };
    const std::vector<double> naturas = {0.5, 1.5, 2.5, 3.5};
    // Targets count from 0: target 2 is the third item, with 2.5. Target 4 would need a fifth
    // item, so the result stays at -1 and the counter doesn't stop.
    for (const Case &c : std::vector<Case>{{0, 0.5, true}, {2, 2.5, true}, {4, -1.0, false}}) {
        SCOPED_TRACE(c.target);
        ItemCounter counter(c.target);
        for (double natura : naturas) {
            if (counter.IsStopped())
                break; // an interpolation ends at its next check
            counter.AddItem(CInterpItem());
            // The position belongs to the item added just before it.
            counter.SetItemNatura(natura);
        }
        EXPECT_EQ(counter.NaturaFound(), c.expected);
        EXPECT_EQ(counter.IsStopped(), c.stopped);
    }
}
