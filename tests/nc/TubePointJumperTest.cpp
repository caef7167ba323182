#include "RecordingReceiver.h"

#include "geometry/AxisCoord.h"
#include "geometry/TubeCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/JumpProfiles.h"
#include "nc/TubePointJumper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace NCAlgorithm;

namespace {

constexpr double JumperCycle = 0.00025;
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
            const double speed = (std::abs(item.axis[i]) - 1) / p_axes[i].pulsesPerUnit / JumperCycle;
            ASSERT_LE(speed, p_axes[i].maxVelocity * (1 + 1e-9)) << "axis " << i;
        }
    }
}

// Records at each item the exact axis positions the jump has reached, in
// pulses: those emitted before it plus the compensation values, which hold
// the displacement of this cycle and the fraction not yet emitted.
class PositionReceiver : public RecordingReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override
    {
        const double *comp = GetCompPulse();
        std::array<double, 4> position;
        for (size_t i = 0; i < 4; ++i) {
            position[i] = double(m_emitted[i]) + comp[i];
            m_emitted[i] += p_item.axis[i];
        }
        positions.push_back(position);
        RecordingReceiver::AddItem(p_item);
    }

    std::vector<std::array<double, 4>> positions;

private:
    std::array<long, 4> m_emitted{};
};

struct Limits
{
    double velocity, acceleration, jerk;
};

// Speed, acceleration and jerk of one motion at every cycle, from rest before
// the first cycle to two cycles of rest after the last: the largest share of
// each limit.
std::array<double, 3> WorstShares(const std::vector<double> &p_steps, const Limits &p_limits)
{
    std::array<double, 3> worst{};
    double previousV = 0.0;
    double previousA = 0.0;
    for (size_t k = 0; k < p_steps.size() + 2; ++k) {
        const double v = k < p_steps.size() ? p_steps[k] / JumperCycle : 0.0;
        const double a = (v - previousV) / JumperCycle;
        const double j = (a - previousA) / JumperCycle;
        worst[0] = std::max(worst[0], v / p_limits.velocity);
        worst[1] = std::max(worst[1], std::abs(a) / p_limits.acceleration);
        worst[2] = std::max(worst[2], std::abs(j) / p_limits.jerk);
        previousV = v;
        previousA = a;
    }
    return worst;
}

// Every axis keeps its own limits and the path those of the jump at every
// cycle, coming to rest included.
void ExpectProfilesWithinLimits(const PositionReceiver &p_receiver, const AxisConfigs &p_axes,
                                const Limits &p_jump)
{
    std::array<std::vector<double>, 4> axisSteps;
    std::vector<double> pathSteps;
    std::array<double, 4> previous{};
    for (const std::array<double, 4> &position : p_receiver.positions) {
        double squares = 0.0;
        for (size_t i = 0; i < 4; ++i) {
            // Signed steps: a backward axis has negative speed.
            const double step = (position[i] - previous[i]) / p_axes[i].pulsesPerUnit;
            axisSteps[i].push_back(std::abs(step));
            squares += step * step;
        }
        pathSteps.push_back(std::sqrt(squares));
        previous = position;
    }
    const char *names[3] = {"speed", "acceleration", "jerk"};
    for (size_t i = 0; i < 4; ++i) {
        const std::array<double, 3> worst = WorstShares(
            axisSteps[i],
            {p_axes[i].maxVelocity, p_axes[i].maxAcceleration, p_axes[i].maxJerk});
        for (size_t m = 0; m < 3; ++m)
            EXPECT_LE(worst[m], 1 + 1e-6) << names[m] << " of axis " << i;
    }
    const std::array<double, 3> worst = WorstShares(pathSteps, p_jump);
    for (size_t m = 0; m < 3; ++m)
        EXPECT_LE(worst[m], 1 + 1e-6) << names[m] << " of the jump";
}

} // namespace

TEST(TubePointJumper, GeneratedJumpsEmitTheirWholeDisplacementInPulses)
{
    std::mt19937 random(4104);
    std::uniform_real_distribution<double> coordinate(-400, 400);
    std::uniform_real_distribution<double> angle(-3.1, 3.1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const AxisConfigs axes = MachineAxes();
    for (int c = 0; c < 40; ++c) {
        // Jump limits that bind, or leave the axes' limits to bind.
        const double acceleration = 2000 + unit(random) * 18000;
        const Limits jump{200 + unit(random) * 1800, acceleration,
                          acceleration * (20 + unit(random) * 180)};
        const bool moveZ = c % 3 != 0;
        // Some jumps move only some axes.
        const double zScale = c % 5 == 0 ? 0.0 : 0.1;
        const double aScale = c % 4 == 0 ? 0.0 : 1.0;
        const CAxisCoord from = Position(coordinate(random), coordinate(random),
                                         zScale * coordinate(random), aScale * angle(random));
        const CAxisCoord to = Position(coordinate(random), c % 7 == 0 ? from[1] : coordinate(random),
                                       zScale * coordinate(random), aScale * angle(random));
        SCOPED_TRACE(testing::Message() << "case " << c);
        CTubePointJumper jumper(axes, jump.velocity, jump.acceleration, jump.jerk, JumperCycle, MaxPulses,
                                moveZ);
        jumper.SetAxisCoords(from, to);
        PositionReceiver receiver;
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
        ExpectProfilesWithinLimits(receiver, axes, jump);
    }
}

TEST(TubePointJumper, PureRotationIsLimitedByTheRotationAxisAlone)
{
    const AxisConfigs axes = MachineAxes();
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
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
    EXPECT_GT(double(receiver.items.size()) * JumperCycle, M_PI / 2 / 10);
}

TEST(TubePointJumper, TurnsTheShortWayAndKeepsZWhenAsked)
{
    const AxisConfigs axes = MachineAxes();
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, false);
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
    CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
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
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(1, 2, 3, 0.5), Position(1, 2, 3, 0.5));
        RecordingReceiver receiver;
        jumper.Execute(&receiver);
        EXPECT_TRUE(receiver.items.empty());
    }
    {
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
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
        CTubePointJumper jumper(fine, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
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

// Between contours a simulated plan lifts the head, traverses and lowers it
// by the same height again: the moves a run's profiles keep are planned once
// and replayed after, into the same items, carried pulses included, as
// jumps that plan every move afresh.  The lift stays kept however many
// different traverses come between.
TEST(TubePointJumper, RepeatedMovesArePlannedOnceAndReplayedIntoTheSameItems)
{
    const AxisConfigs axes = MachineAxes();
    const int contours = 6;
    std::vector<std::pair<CAxisCoord, CAxisCoord>> moves;
    CAxisCoord at = Position(0.0, 0.0, 0.0, 0.0);
    for (int contour = 0; contour < contours; ++contour) {
        const CAxisCoord lifted = Position(at[0], at[1], 30.0, 0.0);
        const CAxisCoord over = Position(at[0] + 70.0 + contour, at[1], 30.0, 0.0);
        const CAxisCoord down = Position(over[0], over[1], 0.0, 0.0);
        moves.insert(moves.end(), {{at, lifted}, {lifted, over}, {over, down}});
        at = down;
    }
    const auto run = [&](JumpProfiles *p_profiles) {
        RecordingReceiver receiver;
        for (const auto &[from, to] : moves) {
            CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
            jumper.SetAxisCoords(from, to);
            jumper.Execute(&receiver, p_profiles);
        }
        return receiver.items;
    };
    const std::vector<CInterpItem> afresh = run(nullptr);
    JumpProfiles profiles;
    const std::vector<CInterpItem> replayed = run(&profiles);

    // The 30 mm up or down, and each traverse.
    EXPECT_EQ(profiles.PlannedMoves(), 1 + contours);
    ASSERT_EQ(replayed.size(), afresh.size());
    for (size_t k = 0; k < afresh.size(); ++k)
        ASSERT_EQ(replayed[k].ToBytes(), afresh[k].ToBytes()) << "item " << k;
    long across = 0;
    long down = 0;
    for (const CInterpItem &item : replayed) {
        across += item.axis[0];
        down += item.axis[2];
    }
    EXPECT_EQ(across, contours * 70000 + 15000);
    EXPECT_EQ(down, 0);
}

// A move the planner refuses (an axis without a speed limit to move by) is
// refused again the next time, not replayed as a move of no cycles, also
// where it takes the place of a move kept before.
TEST(TubePointJumper, AMoveThatCannotBePlannedIsRefusedEveryTime)
{
    JumpProfiles profiles;
    RecordingReceiver planned;
    for (double length : {10.0, 20.0, 30.0, 40.0}) {
        CTubePointJumper jumper(MachineAxes(), 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(0, 0, 0, 0), Position(0, 0, length, 0));
        jumper.Execute(&planned, &profiles);
    }
    AxisConfigs axes = MachineAxes();
    axes[2].maxVelocity = 0.0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, JumperCycle, MaxPulses, true);
        jumper.SetAxisCoords(Position(0, 0, 0, 0), Position(0, 0, 30, 0));
        RecordingReceiver receiver;
        EXPECT_THROW(jumper.Execute(&receiver, &profiles), std::exception) << "attempt " << attempt;
        EXPECT_TRUE(receiver.items.empty());
    }
}
