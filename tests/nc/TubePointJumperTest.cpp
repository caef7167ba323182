#include "RecordingReceiver.h"

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/TubePointJumper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace NCAlgorithm;

namespace {

constexpr double Cycle = 0.00025;
constexpr int MaxPulses = 255;

AxisConfigs MachineAxes()
{
    // X, Y, Z in mm with 1000 pulses per mm; A in radians with 10000 per radian.
    return {CAxisConfig{800, 10000, 1e6, 1000}, CAxisConfig{800, 10000, 1e6, 1000},
            CAxisConfig{300, 5000, 5e5, 1000}, CAxisConfig{10, 100, 1e4, 10000}};
}

CAxisCoord Position(double p_x, double p_y, double p_z, double p_a)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, p_a, 0.0};
    return c;
}

std::array<long, 4> PulseSums(const RecordingReceiver &p_receiver)
{
    std::array<long, 4> sums{};
    for (const CInterpItem &item : p_receiver.items)
        for (size_t i = 0; i < 4; ++i)
            sums[i] += item.axis[i];
    return sums;
}

// Every item is a dark motion cycle, no axis runs faster than its limit, and
// no natura is reported for a jump.
void ExpectDarkItemsWithinAxisLimits(const RecordingReceiver &p_receiver, const AxisConfigs &p_axes)
{
    EXPECT_TRUE(p_receiver.naturas.empty());
    for (const CInterpItem &item : p_receiver.items) {
        ASSERT_EQ(item.type, CInterpItem::Motion);
        ASSERT_EQ(item.duty, 0);
        ASSERT_EQ(item.frequency, 0);
        for (size_t i = 0; i < 4; ++i) {
            // One pulse of carry may fall into any cycle.
            const double speed = (std::abs(item.axis[i]) - 1) / p_axes[i].pulsesPerUnit / Cycle;
            ASSERT_LE(speed, p_axes[i].maxVelocity * (1 + 1e-9)) << "axis " << i;
        }
    }
}

} // namespace

TEST(TubePointJumper, GeneratedJumpsEmitTheirWholeDisplacementInPulses)
{
    std::mt19937 random(4104);
    std::uniform_real_distribution<double> coordinate(-400, 400);
    std::uniform_real_distribution<double> angle(-3.1, 3.1);
    const AxisConfigs axes = MachineAxes();
    for (int c = 0; c < 40; ++c) {
        const bool moveZ = c % 3 != 0;
        // Some jumps move only some axes.
        const double zScale = c % 5 == 0 ? 0.0 : 0.1;
        const double aScale = c % 4 == 0 ? 0.0 : 1.0;
        const CAxisCoord from = Position(coordinate(random), coordinate(random),
                                         zScale * coordinate(random), aScale * angle(random));
        const CAxisCoord to = Position(coordinate(random), c % 7 == 0 ? from[1] : coordinate(random),
                                       zScale * coordinate(random), aScale * angle(random));
        SCOPED_TRACE(testing::Message() << "case " << c);
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, moveZ);
        jumper.SetAxisCoords(from, to);
        RecordingReceiver receiver;
        jumper.Execute(&receiver);

        double turn = to[4] - from[4];
        if (turn > M_PI)
            turn -= 2 * M_PI;
        if (turn < -M_PI)
            turn += 2 * M_PI;
        const std::array<double, 4> expected = {(to[0] - from[0]) * 1000, (to[1] - from[1]) * 1000,
                                                moveZ ? (to[2] - from[2]) * 1000 : 0.0,
                                                turn * 10000};
        const std::array<long, 4> sums = PulseSums(receiver);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_LE(std::abs(double(sums[i]) - expected[i]), 1.0) << "axis " << i;
        ExpectDarkItemsWithinAxisLimits(receiver, axes);
    }
}

TEST(TubePointJumper, PureRotationIsLimitedByTheRotationAxisAlone)
{
    const AxisConfigs axes = MachineAxes();
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, true);
    jumper.SetAxisCoords(Position(10, 20, 30, 0), Position(10, 20, 30, M_PI / 2));
    RecordingReceiver receiver;
    jumper.Execute(&receiver);
    EXPECT_NEAR(double(PulseSums(receiver)[3]), M_PI / 2 * 10000, 1.0);
    int fastest = 0;
    for (const CInterpItem &item : receiver.items) {
        EXPECT_EQ(item.axis[0], 0);
        fastest = std::max(fastest, int(item.axis[3]));
    }
    // Close to 10 rad/s (25 pulses per cycle), never beyond.
    EXPECT_GE(fastest, 23);
    EXPECT_LE(fastest, 26);
    // At most 10 rad/s, 100 rad/s^2: the quarter turn takes at least
    // 0.157 s at full speed plus the ramps.
    EXPECT_GT(double(receiver.items.size()) * Cycle, M_PI / 2 / 10);
}

TEST(TubePointJumper, TurnsTheShortWayAndKeepsZWhenAsked)
{
    const AxisConfigs axes = MachineAxes();
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, false);
    jumper.SetAxisCoords(Position(0, 0, 0, 3.0), Position(5, 0, 40, -3.0));
    RecordingReceiver receiver;
    jumper.Execute(&receiver);
    const std::array<long, 4> sums = PulseSums(receiver);
    EXPECT_NEAR(double(sums[3]), (2 * M_PI - 6.0) * 10000, 1.0);
    EXPECT_NEAR(double(sums[0]), 5000, 1.0);
    EXPECT_EQ(sums[2], 0);
}

TEST(TubePointJumper, TubeCoordinatesJumpBetweenTheirMachinePositions)
{
    TubeCoordFunction coord;
    CAxisCoord origin = Position(100, 50, 20, 0.3);
    coord.Init(origin, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), nullptr);
    const TubeCoord from{gp_Pnt(10, 5, 20), gp_Dir(0, 0, 1)};
    const TubeCoord to{gp_Pnt(20, 40, 0), gp_Dir(1, 0, 0)};
    const CAxisCoord fromAxes = coord.TubeCoord2AxisCoord(from);
    const CAxisCoord toAxes = coord.TubeCoord2AxisCoord(to);

    const AxisConfigs axes = MachineAxes();
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, true);
    jumper.SetTubeCoords(from, to, &coord);
    RecordingReceiver receiver;
    jumper.Execute(&receiver);
    const std::array<long, 4> sums = PulseSums(receiver);
    for (int i : {0, 1, 2})
        EXPECT_NEAR(double(sums[size_t(i)]), (toAxes[i] - fromAxes[i]) * 1000, 1.0) << i;
    EXPECT_NEAR(double(sums[3]), (toAxes[4] - fromAxes[4]) * 10000, 1.0);
}

TEST(TubePointJumper, ZeroLengthStoppedAndOverLimitJumps)
{
    const AxisConfigs axes = MachineAxes();
    {
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(1, 2, 3, 0.5), Position(1, 2, 3, 0.5));
        RecordingReceiver receiver;
        jumper.Execute(&receiver);
        EXPECT_TRUE(receiver.items.empty());
    }
    {
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(0, 0, 0, 0), Position(100, 0, 0, 0));
        RecordingReceiver receiver;
        receiver.Stop();
        jumper.Execute(&receiver);
        EXPECT_TRUE(receiver.items.empty());
    }
    {
        // 2000 pulses per mm at up to 800 mm/s needs 400 pulses in a cycle.
        AxisConfigs fine = axes;
        fine[0].pulsesPerUnit = 2000;
        CTubePointJumper jumper(fine, 2000, 20000, 2e6, Cycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(0, 0, 0, 0), Position(500, 0, 0, 0));
        RecordingReceiver receiver;
        try {
            jumper.Execute(&receiver);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), "mark pulse max than Max Pulse Per Cycle.");
        }
        EXPECT_FALSE(receiver.items.empty()); // what was emitted stays
    }
}
