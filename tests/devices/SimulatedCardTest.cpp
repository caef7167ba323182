#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "WaitFor.h"

#include "devices/CAtlasMCDevice.h"
#include "devices/CSimMCDevice.h"
#include "devices/CardRegisterMap.h"
#include "nc/InterpItem.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int WaitLimitMs = 20000;

// Waits until p_done holds; false after a generous limit.
bool waitFor(const std::function<bool()> &p_done)
{
    return WaitFor(p_done, WaitLimitMs);
}

CInterpItem simulatedMotion(int p_x, int p_y, int p_z, int p_a, int p_duty = 0, int p_frequency = 0)
{
    return CInterpItem::MakeMotion({p_x, p_y, p_z, p_a}, p_duty, p_frequency);
}

QList<CInterpItem> haltingItems()
{
    return {simulatedMotion(10, 20, 0, 1), simulatedMotion(5, -4, 0, 1), CInterpItem::MakeMarker(CInterpItem::PlcPierce, 0x12345),
            simulatedMotion(1, 1, 0, 1)};
}

struct HaltObservation
{
    int lastRunCommand;
    int fifoSpace;
    int x;
    int y;
    bool operator==(const HaltObservation &p_other) const
    {
        return lastRunCommand == p_other.lastRunCommand && fifoSpace == p_other.fifoSpace && x == p_other.x
            && y == p_other.y;
    }
};

// Queues the items, starts and continues the FIFO, and reads what the
// machine would read once the FIFO has halted.
HaltObservation runToHalt(IMCDevice &p_card, int p_capacity)
{
    EXPECT_EQ(p_card.AddFifoItems(haltingItems(), 0, 158), 1);
    EXPECT_EQ(p_card.StartFifo(), 1);
    EXPECT_EQ(p_card.ContinueFifo(), 1);
    EXPECT_TRUE(waitFor([&] { return (uint32_t(p_card.GetFifoLastRunCmd(true)) >> 28) == 5; }));
    const CAxisPulse pulses = p_card.GetAxisPulses(true);
    return {p_card.GetFifoLastRunCmd(true), p_capacity - p_card.GetFifoSpace(true), pulses[0], pulses[1]};
}

} // namespace

TEST(SimulatedCardTest, HaltsAtAPlcItemExactlyLikeTheCard)
{
    CSimMCDevice simulated;
    ASSERT_EQ(simulated.Open({}), 1);
    const HaltObservation simulatedHalt = runToHalt(simulated, CSimMCDevice::FifoSize);

    CardPeer peer;
    const int port = peer.start();
    std::unique_ptr<IMCDevice> card(newAtlasMCDevice());
    ASSERT_EQ(card->Open(loopbackSettings(port)), 1);
    const HaltObservation cardHalt = runToHalt(*card, CardPeer::FifoCapacity);
    card->Close();

    EXPECT_EQ(simulatedHalt.lastRunCommand, 0x50002345);
    EXPECT_EQ(simulatedHalt.fifoSpace, 1) << "one item left";
    EXPECT_EQ(simulatedHalt.x, 15);
    EXPECT_EQ(simulatedHalt.y, 16);
    EXPECT_TRUE(simulatedHalt == cardHalt);

    ASSERT_EQ(simulated.ContinueFifo(), 1);
    EXPECT_TRUE(waitFor([&] { return simulated.GetFifoSpace(false) == CSimMCDevice::FifoSize; }));
    EXPECT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 16; }));
    EXPECT_EQ(simulated.GetFifoStatus(false), 0);
    EXPECT_EQ(simulated.GetRunState(false), 4);
}

TEST(SimulatedCardTest, ConsumesFiftyOneMotionItemsPerTick)
{
    CSimMCDevice simulated;
    simulated.Open({});
    const int ticks = 20;
    QList<CInterpItem> items;
    for (int i = 0; i < (CSimMCDevice::MotionItemsPerTick + 1) * ticks; ++i)
        items << simulatedMotion(1, 0, 0, 0);
    ASSERT_EQ(simulated.AddFifoItems(items, 0, 0), 1);
    EXPECT_EQ(simulated.GetFifoSpace(false), CSimMCDevice::FifoSize - int(items.size()));
    EXPECT_EQ(simulated.GetFifoStatus(false), 2);

    QElapsedTimer clock;
    clock.start();
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == int(items.size()); }));
    // 51 items a tick, 10 ms between ticks: at least ticks - 1 pauses.
    EXPECT_GE(clock.elapsed(), (ticks - 1) * CSimMCDevice::TickMs);
    EXPECT_EQ(simulated.GetStatusValue(0, 47), int(items.size())) << "current item index";
}

// Contour after contour of one-pulse moves on X, so that after each item
// X == contour * Moves + item.  The consumer applies an item whole: a reader
// of the progress, as fast as it can read, never has the pulses of one item
// with the indexes of another.
TEST(SimulatedCardTest, TheProgressIsReadFromOneItem)
{
    constexpr int Contours = 20;
    constexpr int Moves = 60;
    CSimMCDevice simulated;
    simulated.Open({});
    QList<CInterpItem> items;
    for (int contour = 0; contour < Contours; ++contour) {
        items << CInterpItem::MakeMarker(CInterpItem::ItemStart, contour);
        for (int move = 0; move < Moves; ++move)
            items << simulatedMotion(1, 0, 0, 0);
    }
    ASSERT_EQ(simulated.AddFifoItems(items, 0, 0), 1);
    simulated.StartFifo();
    simulated.ContinueFifo();

    int reads = 0;
    int torn = 0;
    QElapsedTimer clock;
    clock.start();
    CCardProgress progress;
    do {
        progress = simulated.GetProgress();
        torn += progress.pulses[0] != progress.contour * Moves + progress.item;
        ++reads;
    } while (progress.pulses[0] < Contours * Moves && !clock.hasExpired(WaitLimitMs));
    EXPECT_EQ(progress.pulses[0], Contours * Moves);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST(SimulatedCardTest, DwellDelaysTheNextItem)
{
    CSimMCDevice simulated;
    simulated.Open({});
    simulated.AddFifoItems({CInterpItem::MakeCommand(5, 0, 100), simulatedMotion(1, 0, 0, 0)}, 0, 0);
    QElapsedTimer clock;
    clock.start();
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 1; }));
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(simulated.GetFifoLastRunCmd(false), 0) << "the last item's type";
}

TEST(SimulatedCardTest, KeepsEveryItemBeyondItsSizeAndStopsWithThePulses)
{
    CSimMCDevice simulated;
    simulated.Open({});
    QList<CInterpItem> items;
    for (int i = 0; i < 9000; ++i)
        items << simulatedMotion(1, 2, 0, 0);
    simulated.AddFifoItems(items, 0, 0);
    EXPECT_EQ(simulated.GetFifoSpace(false), 0);

    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] >= 600; }));
    simulated.PauseFifo();
    const CAxisPulse paused = simulated.GetAxisPulses(false);
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 9000; }));
    EXPECT_GE(paused[0], 600);
    EXPECT_EQ(simulated.GetAxisPulses(false)[1], 18000);

    EXPECT_EQ(simulated.StopFifo(), 1);
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_EQ(simulated.GetStatusValue(0, 23 + axis), simulated.GetAxisPulses(false)[axis]);
    EXPECT_EQ(simulated.GetRunState(false), 0);
}

// The duty of the items the FIFO runs is the card's PWM output, which the
// window's laser lamp reads: nothing emits while the program holds the FIFO
// or after it stopped it in the middle of a cut.
TEST(SimulatedCardTest, APausedOrStoppedFifoDrivesNoPwm)
{
    CSimMCDevice simulated;
    simulated.Open({});
    QList<CInterpItem> items;
    for (int i = 0; i < 9000; ++i)
        items << simulatedMotion(1, 0, 0, 0, 40, 5000);
    simulated.AddFifoItems(items, 0, 0);
    const auto duty = [&simulated] { return simulated.GetStatusValue(1, CardParameter::PwmDuty); };
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] > 0; }));
    EXPECT_EQ(duty(), 40);
    simulated.PauseFifo();
    EXPECT_EQ(duty(), 0);
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return duty() == 40; }));
    simulated.StopFifo();
    EXPECT_EQ(duty(), 0);
}

TEST(SimulatedCardTest, ContourAndCurveItemsAndTheRegisterImage)
{
    CSimMCDevice simulated;
    EXPECT_EQ(simulated.IsConnected(), 0);
    simulated.Open({});
    EXPECT_EQ(simulated.IsConnected(), 1);
    simulated.AddFifoItems({simulatedMotion(1, 0, 0, 0), CInterpItem::MakeMarker(CInterpItem::ItemStart, 17),
                            simulatedMotion(1, 0, 0, 0, 60, 2000), CInterpItem::MakeMarker(CInterpItem::ArcMarking, 1)},
                           0, 0);
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetTubeCurveFlag(false) == 1; }));
    EXPECT_EQ(simulated.GetCurrentContourIndex(false), 17);
    EXPECT_EQ(simulated.GetStatusValue(0, 47), 1) << "item index counted from the contour start";
    EXPECT_EQ(simulated.GetStatusValue(1, 5), 60) << "duty of the last motion item";
    EXPECT_EQ(simulated.GetStatusValue(1, 4), 2000);

    EXPECT_EQ(simulated.SetDO(3, true), 1);
    EXPECT_TRUE(simulated.GetDO(3));
    EXPECT_EQ(simulated.SetDO(3, false), 1);
    EXPECT_FALSE(simulated.GetDO(3));
    EXPECT_EQ(simulated.SetDO(17, true), 1);
    EXPECT_FALSE(simulated.GetDO(17));
    EXPECT_EQ(simulated.SetDA(2, 3.3), 1);
    EXPECT_DOUBLE_EQ(simulated.GetDA(2), 3.3);
    EXPECT_EQ(simulated.SetPWMOutputEnabled(0x101), 1);
    EXPECT_EQ(simulated.GetStatusValue(1, 36), 1);
    EXPECT_EQ(simulated.GetStatusValue(1, 104), 0) << "outside the image";
    EXPECT_EQ(simulated.GetStatusValue(0, 48), 0);
    EXPECT_EQ(simulated.GetHardwareVersion(), INT_MAX);
    EXPECT_EQ(simulated.IsAxisHomed(2), 1);
    EXPECT_EQ(simulated.AxisMoveRel(5, 6, 7, 8, 100, 10), 1);
    ASSERT_TRUE(waitFor([&] { return simulated.GetRunState(false) == 0; })) << "the move runs at its speed";
    const CAxisPulse moved = simulated.GetAxisPulses(false);
    EXPECT_EQ(moved[1], 6);
    EXPECT_EQ(moved[3], 8);
    EXPECT_EQ(simulated.ZeroAxisPositions(), 1);
    EXPECT_EQ(simulated.GetAxisPulses(false)[0], 0);
    int untouched = 5;
    EXPECT_EQ(simulated.ReadRegister(1004, untouched), 1);
    EXPECT_EQ(untouched, 5);
    EXPECT_EQ(simulated.GetFifoFrameIndex(true), 0);
    EXPECT_EQ(simulated.GetWeldSeamSeekResult(true), 1);
}

// However the FIFO stood before it is started again (halted at a PLC item
// and an axis moved, as between two strokes; run dry; paused), the card
// still reports the contour and item of the last item it took, before and
// after it goes on.
namespace {

struct SimRestartCase
{
    const char *name;
    std::function<void(CSimMCDevice &)> before;
};

class SimulatedCardRestart : public ::testing::TestWithParam<SimRestartCase>
{
};

} // namespace

TEST_P(SimulatedCardRestart, AStartKeepsTheContourAndItemOfTheLastItemTaken)
{
    CSimMCDevice simulated;
    simulated.Open({});
    simulated.AddFifoItems({CInterpItem::MakeMarker(CInterpItem::ItemStart, 17), simulatedMotion(1, 0, 0, 0),
                            simulatedMotion(1, 0, 0, 0), simulatedMotion(1, 0, 0, 0)},
                           0, 0);
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 3; }));
    GetParam().before(simulated);

    simulated.StartFifo();
    EXPECT_EQ(simulated.GetCurrentContourIndex(true), 17);
    EXPECT_EQ(simulated.GetStatusValue(0, 47), 3);
    simulated.AddFifoItems({simulatedMotion(1, 0, 0, 0)}, 0, 0);
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 4; }));
    EXPECT_EQ(simulated.GetCurrentContourIndex(true), 17);
    EXPECT_EQ(simulated.GetStatusValue(0, 47), 4);
}

namespace {

void SimHaltAndMoveAnAxis(CSimMCDevice &p_card)
{
    p_card.AddFifoItems({CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, 2)}, 0, 0);
    ASSERT_TRUE(waitFor([&] { return (uint32_t(p_card.GetFifoLastRunCmd(true)) >> 28) == CInterpItem::WorkPartPlc; }));
    p_card.AxisMoveRel(0, 500, 0, 0, 100, 10);
}

void SimRunDry(CSimMCDevice &p_card)
{
    ASSERT_TRUE(waitFor([&] { return p_card.GetFifoStatus(true) == 0; }));
}

void SimPause(CSimMCDevice &p_card)
{
    p_card.PauseFifo();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedCardRestart,
                         ::testing::Values(SimRestartCase{"HaltedAndAStroke", SimHaltAndMoveAnAxis},
                                           SimRestartCase{"RunDry", SimRunDry}, SimRestartCase{"Paused", SimPause}),
                         [](const ::testing::TestParamInfo<SimRestartCase> &p_info) {
                             return std::string(p_info.param.name);
                         });

// Virtual mode moves like a machine: a relative move takes the time its
// speed gives, a stop ends it where it is, a homing sets the homed bits of
// its axes at their origin, and the soft limits it is given hold the axes
// inside their travel.
namespace {

constexpr int MovingRunState = 1;

int HomedBits(CSimMCDevice &p_card)
{
    return p_card.GetStatusValue(0, CardStatus::AxisGoOriginState);
}

} // namespace

TEST(SimulatedCardMotion, ARelativeMoveTakesTheTimeOfItsSpeed)
{
    CSimMCDevice simulated;
    simulated.Open({});
    QElapsedTimer clock;
    clock.start();
    // 3000 pulses along the path (1800 in X, 2400 in Y) at 6000 pulses a second.
    ASSERT_EQ(simulated.AxisMoveRel(1800, 2400, 0, 0, 6000, 60000), 1);
    EXPECT_EQ(simulated.GetRunState(false), MovingRunState);
    ASSERT_TRUE(waitFor([&] { return simulated.GetRunState(false) == 0; }));
    EXPECT_GE(clock.elapsed(), 450);
    const CAxisPulse end = simulated.GetAxisPulses(false);
    EXPECT_EQ(end[0], 1800);
    EXPECT_EQ(end[1], 2400);
}

TEST(SimulatedCardMotion, AxisStopLeavesTheAxisWhereItIs)
{
    CSimMCDevice simulated;
    simulated.Open({});
    ASSERT_EQ(simulated.AxisMoveRel(1000000, 0, 0, 0, 2000, 20000), 1);
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] > 0; }));
    EXPECT_EQ(simulated.AxisStop(1000), 1);
    EXPECT_EQ(simulated.GetRunState(false), 0);
    const int stoppedAt = simulated.GetAxisPulses(false)[0];
    EXPECT_LT(stoppedAt, 1000000);
    EXPECT_EQ(simulated.GetStatusValue(0, CardStatus::XAxisStopPulse), stoppedAt);
    // One item of the FIFO after the stop: the axis goes on from where it
    // stopped by that item only, the move takes it no further.
    simulated.AddFifoItems({simulatedMotion(1, 0, 0, 0)}, 0, 0);
    simulated.StartFifo();
    simulated.ContinueFifo();
    ASSERT_TRUE(waitFor([&] { return simulated.GetFifoStatus(true) == 0; }));
    EXPECT_EQ(simulated.GetAxisPulses(false)[0], stoppedAt + 1);
}

TEST(SimulatedCardMotion, AHomingSetsTheHomedBitsAndTheSoftLimitsHoldTheAxes)
{
    CSimMCDevice simulated;
    simulated.Open({});
    EXPECT_EQ(HomedBits(simulated), 0) << "no axis is homed before a homing";
    ASSERT_EQ(simulated.AxisMoveRel(700, -300, 0, 0, 0, 0), 1);
    // The command word homes X and Y (bits 0 and 1; the others are the way of homing).
    ASSERT_EQ(simulated.WriteRegisters(CardRegister::GoOriginBlock, {0x3 | 0x100 | 0x10000, 10, 5}, 0), 1);
    EXPECT_EQ(HomedBits(simulated), 0x3);
    EXPECT_EQ(simulated.GetAxisPulses(false)[0], 0);
    EXPECT_EQ(simulated.GetAxisPulses(false)[1], 0);

    // X's travel from -50 to 5000 pulses, its limit on.
    ASSERT_EQ(simulated.WriteRegisters(CardRegister::SoftLimitBase, {5000, -50}, 0), 1);
    ASSERT_EQ(simulated.WriteRegister(CardRegister::EnableFlag2, 0x100, 0), 1);
    EXPECT_EQ(simulated.GetStatusValue(1, CardRegister::ParameterIndex(CardRegister::EnableFlag2)), 0x100)
        << "the register image keeps what was written";
    struct LimitCase
    {
        int pulses;
        int held;
    };
    for (const LimitCase &move : {LimitCase{9000, 5000}, LimitCase{-20000, -50}, LimitCase{300, 250}}) {
        ASSERT_EQ(simulated.AxisMoveRel(move.pulses, 0, 0, 0, 200000, 2000000), 1);
        ASSERT_TRUE(waitFor([&] { return simulated.GetRunState(false) == 0; }));
        EXPECT_EQ(simulated.GetAxisPulses(false)[0], move.held) << move.pulses;
    }
    // Y has no limit switched on: it goes where it is sent.
    ASSERT_EQ(simulated.AxisMoveRel(0, 90000, 0, 0, 0, 0), 1);
    EXPECT_EQ(simulated.GetAxisPulses(false)[1], 90000);

    EXPECT_EQ(simulated.ClearAxisHomed(1), 1);
    EXPECT_EQ(HomedBits(simulated), 0x1);
    EXPECT_EQ(simulated.SetAxisHomed(3, 1), 1);
    EXPECT_EQ(HomedBits(simulated), 0x9);
    EXPECT_EQ(simulated.IsAxisHomed(1), 1) << "as the card's own answer says";
}

// A grouped move runs each axis at its own speed: the one without a speed
// at once, the slowest last; the move has ended, run state 0, with it.
TEST(SimulatedCardMotion, AGroupMoveRunsEachAxisAtItsOwnSpeed)
{
    CSimMCDevice simulated;
    simulated.Open({});
    QElapsedTimer clock;
    clock.start();
    CAxisRunGroup group;
    group[0] = {1200, 6000, 60000}; // 0.2 s
    group[1] = {-900, 3000, 30000}; // 0.3 s
    group[3] = {50, 0, 0};
    ASSERT_EQ(simulated.AxisMoveGroup(group), 1);
    EXPECT_EQ(simulated.GetRunState(false), MovingRunState);
    EXPECT_EQ(simulated.GetAxisPulses(false)[3], 50);
    ASSERT_TRUE(waitFor([&] { return simulated.GetRunState(false) == 0; }));
    EXPECT_GE(clock.elapsed(), 290);
    const CAxisPulse end = simulated.GetAxisPulses(false);
    EXPECT_EQ(end[0], 1200);
    EXPECT_EQ(end[1], -900);
    EXPECT_EQ(end[2], 0);
    EXPECT_EQ(end[3], 50);
}

// An axis that has arrived waits for the others; a stop leaves them where
// they are, and the soft limits hold a grouped move as a single one.
TEST(SimulatedCardMotion, AGroupMoveEndsAxisByAxisAndStopsAtTheSoftLimits)
{
    CSimMCDevice simulated;
    simulated.Open({});
    CAxisRunGroup group;
    group[0] = {500, 5000, 50000};       // 0.1 s
    group[1] = {1000000, 10000, 100000}; // 100 s
    ASSERT_EQ(simulated.AxisMoveGroup(group), 1);
    ASSERT_TRUE(waitFor([&] { return simulated.GetAxisPulses(false)[0] == 500; }));
    EXPECT_EQ(simulated.GetRunState(false), MovingRunState) << "Y is still on its way";
    EXPECT_LT(simulated.GetAxisPulses(false)[1], 1000000);
    EXPECT_EQ(simulated.AxisStop(1000), 1);
    const int stoppedAt = simulated.GetAxisPulses(false)[1];
    EXPECT_EQ(simulated.GetStatusValue(0, CardStatus::XAxisStopPulse + 1), stoppedAt);

    // X's travel from -50 to 5000 pulses, its limit on.
    ASSERT_EQ(simulated.WriteRegisters(CardRegister::SoftLimitBase, {5000, -50}, 0), 1);
    ASSERT_EQ(simulated.WriteRegister(CardRegister::EnableFlag2, 0x100, 0), 1);
    group = {};
    group[0] = {9000, 200000, 2000000};
    ASSERT_EQ(simulated.AxisMoveGroup(group), 1);
    ASSERT_TRUE(waitFor([&] { return simulated.GetRunState(false) == 0; }));
    EXPECT_EQ(simulated.GetAxisPulses(false)[0], 5000);
    EXPECT_EQ(simulated.GetAxisPulses(false)[1], stoppedAt);
}
