#include "geometry/AxisCoord.h"
#include "nc/TimeEstimater.h"
#include "nc/TubePointJumper.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NCAlgorithm;

namespace {

constexpr double EstimaterCycle = 0.00025;

TEST(TimeEstimaterTest, CountsMotionCyclesDwellsAndCutSequences)
{
    struct Case {
        const char *name;
        std::vector<CInterpItem> items;
        double seconds;
    };
    const std::vector<CInterpItem> fourThousandMotions(4000, CInterpItem::MakeMotion({3, -2, 0, 1}));
    const std::vector<Case> cases = {
        {"no items", {}, 0.0},
        {"4000 motion cycles", fourThousandMotions, 1.0},
        {"dwell of 1500 ms", {CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 1500)}, 1.5},
        {"dwell of 0 ms", {CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 0)}, 0.0},
        {"other commands",
         {CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 3, 1500),
          CInterpItem::MakeCommand(CInterpItem::PwmFrequency, 0, 5000),
          CInterpItem::MakeCommand(CInterpItem::AnalogOutput, 1, 2000)},
         0.0},
        {"cut and pierce",
         {CInterpItem::MakeMarker(CInterpItem::PlcStandardCut, 2),
          CInterpItem::MakeMarker(CInterpItem::PlcPierce, 2)},
         1.0},
        {"sequences with an allowance",
         {CInterpItem::MakeMarker(CInterpItem::PlcStandardClose, 0),
          CInterpItem::MakeMarker(CInterpItem::PlcFindFollowPos, 0),
          CInterpItem::MakeMarker(CInterpItem::PlcEdgeCut, 0)},
         3.0},
        {"markers and sequences without one",
         {CInterpItem::MakeMarker(CInterpItem::ItemStart, 7),
          CInterpItem::MakeMarker(CInterpItem::PlcFindAdjustZPos, 0),
          CInterpItem::MakeMarker(CInterpItem::PlcZMoveToSafePos, 0),
          CInterpItem::MakeMarker(CInterpItem::PlcResumeInterp, 0),
          CInterpItem::MakeMarker(CInterpItem::PlcZeroTailModeStart, 0),
          CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, 2),
          CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingBegins),
          CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0)},
         0.0},
    };
    for (const Case &c : cases) {
        TimeEstimater estimater;
        for (const CInterpItem &item : c.items)
            estimater.AddItem(item);
        EXPECT_NEAR(estimater.TotalSeconds(), c.seconds, 1e-9) << c.name;
    }
}

TEST(TimeEstimaterTest, StartsAtZeroAndKeepsTheBaseReceiversStopFlag)
{
    TimeEstimater estimater;
    EXPECT_EQ(estimater.TotalSeconds(), 0.0);
    estimater.StartInterp();
    estimater.SetItemNatura(12.5);
    estimater.EndInterp();
    EXPECT_EQ(estimater.TotalSeconds(), 0.0);
    estimater.Stop();
    EXPECT_TRUE(estimater.IsStopped());
}

// Rest-to-rest time of a jerk-limited straight move of length p_length under
// speed, acceleration and jerk limits, in closed form: the speed and the
// acceleration limits reached, only the speed limit, or neither.
double RestToRestSeconds(double p_length, double p_v, double p_a, double p_j)
{
    const bool reachesAcc = p_v >= p_a * p_a / p_j;
    const double rampDistance =
        reachesAcc ? p_v * (p_v / p_a + p_a / p_j) : 2.0 * p_v * std::sqrt(p_v / p_j);
    if (p_length >= rampDistance)
        return reachesAcc ? p_length / p_v + p_v / p_a + p_a / p_j
                          : p_length / p_v + 2.0 * std::sqrt(p_v / p_j);
    // Short moves of the cases below reach neither limit.
    const double peakAcc = std::cbrt(p_length * p_j * p_j / 2.0);
    EXPECT_LE(peakAcc, p_a);
    EXPECT_LE(peakAcc * peakAcc / p_j, p_v);
    return 4.0 * std::cbrt(p_length / (2.0 * p_j));
}

CAxisCoord EstimaterPosition(double p_x, double p_y, double p_z, double p_a)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, p_a, 0.0};
    return c;
}

// The point jumper emits one motion item per cycle of its profile, so the
// estimate of a jump is its travel time.
TEST(TimeEstimaterTest, EstimateOfAJumpIsItsClosedFormTravelTime)
{
    struct Case {
        const char *name;
        CAxisCoord from, to;
        double v, a, j;
    };
    const std::vector<Case> cases = {
        {"long X move, speed and acceleration reached", EstimaterPosition(0, 0, 0, 0), EstimaterPosition(300, 0, 0, 0),
         200, 2000, 1e5},
        {"Y move, acceleration never reached", EstimaterPosition(0, 10, 0, 0), EstimaterPosition(0, 60, 0, 0), 100, 5000,
         1e5},
        {"short diagonal move, no limit reached", EstimaterPosition(0, 0, 0, 0), EstimaterPosition(0.6, 0.8, 0, 0), 200,
         2000, 1e5},
        {"move in X, Y and Z", EstimaterPosition(5, 5, 1, 0), EstimaterPosition(125, -85, 41, 0), 150, 3000, 2e5},
    };
    // Axis limits well above the jumps' own, so the jump's limits hold along the path.
    const AxisConfigs axes = {CAxisConfig{800, 20000, 1e7, 1000}, CAxisConfig{800, 20000, 1e7, 1000},
                              CAxisConfig{800, 20000, 1e7, 1000}, CAxisConfig{10, 100, 1e4, 10000}};
    for (const Case &c : cases) {
        double length = 0.0;
        for (size_t i = 0; i < 3; ++i)
            length += std::pow(c.to.values[i] - c.from.values[i], 2);
        length = std::sqrt(length);
        const double expected = RestToRestSeconds(length, c.v, c.a, c.j);

        CTubePointJumper jumper(axes, c.v, c.a, c.j, EstimaterCycle, 255, true);
        jumper.SetAxisCoords(c.from, c.to);
        TimeEstimater estimater;
        jumper.Execute(&estimater);
        // Whole cycles: the last one may be cut short, and the profile may
        // round each of its phases to whole cycles.
        EXPECT_NEAR(estimater.TotalSeconds(), expected, 8 * EstimaterCycle + 0.002 * expected) << c.name;
    }
}

} // namespace
