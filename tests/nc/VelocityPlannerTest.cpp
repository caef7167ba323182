#include "BoundFixtures.h"

#include "nc/SCurve.h"
#include "nc/VelocityPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>

using namespace NCAlgorithm;

namespace {

constexpr double None = VelocityBound::NoLimit;

struct PlanRun
{
    std::vector<double> steps;
    std::vector<double> positions; // after each step
};

PlanRun PlanAll(VelocityPlanner &p_planner, size_t p_stepLimit = 5000000)
{
    PlanRun run;
    while (!p_planner.IsFinished() && run.steps.size() < p_stepLimit) {
        run.steps.push_back(p_planner.NextStep());
        run.positions.push_back(p_planner.Position());
    }
    return run;
}

// A jerk-limited speed change integrated phase by phase (jerk up, constant
// acceleration, jerk down) with the kinematic equations: an independent
// reference for the closed forms, which use the mean speed.
double PhasedRampDistance(double p_from, double p_to, double p_acc, double p_jerk)
{
    const double change = p_to - p_from;
    if (change <= 0)
        return 0.0;
    const double peak = std::min(p_acc, std::sqrt(change * p_jerk));
    const double jerkTime = peak / p_jerk;
    const double constantTime = (change - peak * jerkTime) / peak;
    double v = p_from;
    double a = 0.0;
    double s = 0.0;
    const auto phase = [&](double p_time, double p_phaseJerk) {
        s += v * p_time + a * p_time * p_time / 2 + p_phaseJerk * p_time * p_time * p_time / 6;
        v += a * p_time + p_phaseJerk * p_time * p_time / 2;
        a += p_phaseJerk * p_time;
    };
    phase(jerkTime, p_jerk);
    phase(constantTime, 0.0);
    phase(jerkTime, -p_jerk);
    EXPECT_NEAR(v, p_to, 1e-9);
    return s;
}

// Checks one plan against the merged bounds at every cycle, the two cycles of
// rest after the last step included: speed, acceleration and jerk within the
// largest limits of the bounds the cycle touches, and the end reached exactly.
void ExpectProfileWithinBounds(const std::vector<VelocityBound> &p_merged, const PlanRun &p_run,
                               double p_cycle, double p_length)
{
    ASSERT_FALSE(p_run.steps.empty());
    PlanRun run = p_run;
    for (int rest = 0; rest < 2; ++rest) {
        run.steps.push_back(0.0);
        run.positions.push_back(p_run.positions.back());
    }
    double sum = 0.0;
    double previousV = 0.0;
    double previousA = 0.0;
    double previousPosition = 0.0;
    size_t bound = 0;
    // The worst share of each limit and the cycle where it occurs.
    double worst[3] = {0.0, 0.0, 0.0};
    size_t worstCycle[3] = {0, 0, 0};
    for (size_t k = 0; k < run.steps.size(); ++k) {
        const double ds = run.steps[k];
        ASSERT_GE(ds, 0.0) << "cycle " << k;
        sum += ds;
        const double v = ds / p_cycle;
        const double a = (v - previousV) / p_cycle;
        const double j = (a - previousA) / p_cycle;
        double vmax = 0.0;
        double amax = 0.0;
        double jmax = 0.0;
        while (bound + 1 < p_merged.size() && p_merged[bound].end < previousPosition)
            ++bound;
        for (size_t i = bound; i < p_merged.size() && p_merged[i].start <= run.positions[k]; ++i) {
            vmax = std::max(vmax, p_merged[i].maxVelocity);
            amax = std::max(amax, p_merged[i].maxAcceleration);
            jmax = std::max(jmax, p_merged[i].maxJerk);
        }
        const double shares[3] = {v / vmax, std::abs(a) / amax, std::abs(j) / jmax};
        for (int m = 0; m < 3; ++m) {
            if (shares[m] > worst[m]) {
                worst[m] = shares[m];
                worstCycle[m] = k;
            }
        }
        previousV = v;
        previousA = a;
        previousPosition = run.positions[k];
    }
    const char *names[3] = {"speed", "acceleration", "jerk"};
    for (int m = 0; m < 3; ++m) {
        EXPECT_LE(worst[m], 1 + 1e-6) << names[m] << " at cycle " << worstCycle[m] << " of "
                                      << p_run.steps.size() << " (two of them at rest)";
    }
    EXPECT_NEAR(sum, p_length, 1e-9);
    EXPECT_EQ(p_run.positions.back(), p_length);
}

} // namespace

TEST(SCurve, DistanceMatchesANumericalRamp)
{
    struct Case
    {
        double from, to, acc, jerk;
    };
    const std::vector<Case> cases = {
        {0, 100, 1000, 100000},   // reaches the acceleration limit
        {0, 5, 1000, 100000},     // too short a change to reach it
        {20, 200, 5000, 200000},
        {50, 50, 1000, 100000},   // no change
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        const double reference = PhasedRampDistance(c.from, c.to, c.acc, c.jerk);
        EXPECT_NEAR(SCurve::Distance(c.from, c.to, c.acc, c.jerk), reference, 1e-9 * std::max(1.0, reference));
        EXPECT_DOUBLE_EQ(SCurve::Distance(c.to, c.from, c.acc, c.jerk),
                         SCurve::Distance(c.from, c.to, c.acc, c.jerk));
    }
    // 0 -> 100 with A = 1000, J = 100000: 10 ms of jerk at each end and
    // 90 ms at full acceleration, at an average speed of 50.
    EXPECT_NEAR(SCurve::Distance(0, 100, 1000, 100000), 50 * 0.11, 1e-12);
}

TEST(SCurve, PeakVelocityFitsTheStretch)
{
    const double acc = 1000, jerk = 100000;
    // Long enough: the maximum is reached.
    EXPECT_EQ(SCurve::PeakVelocity(0, 0, 100, acc, jerk, 100), 100);
    // Short: up and down take exactly the length.
    const double peak = SCurve::PeakVelocity(0, 0, 100, acc, jerk, 4);
    EXPECT_LT(peak, 100);
    EXPECT_NEAR(2 * SCurve::Distance(0, peak, acc, jerk), 4, 1e-3);
    // The change from 0 to 100 does not fit in 2: the speed reached instead.
    const double reached = SCurve::PeakVelocity(0, 100, 200, acc, jerk, 2);
    EXPECT_NEAR(SCurve::Distance(0, reached, acc, jerk), 2, 1e-3);
}

TEST(VelocityPlanner, InvalidBoundsAreRefusedWithTheirText)
{
    struct Case
    {
        std::vector<VelocityBound> bounds;
        const char *text;
    };
    std::vector<Case> cases = {
        {{}, "segments need start from 0."},
        {{Bound(1, 10, 100, 1000, 1e5)}, "segments need start from 0."},
        {{Bound(0, 10, 100, 1000, 1e5), Bound(11, 20, 100, 1000, 1e5)},
         "segments are not continuity."},
        {{Bound(0, 10, 100, 1000, 1e5), Bound(10, 5, 100, 1000, 1e5)},
         "segment's start need less than it's end"},
        {{Bound(0, -1, 100, 1000, 1e5), Bound(-1, 5, 100, 1000, 1e5)},
         "segment's start need less than it's end"},
    };
    // Limits of 0 (axis limits never set) or not a number would leave the
    // plan standing still for ever.
    const char *noMotion = "segment's speed, acceleration and jerk limits must be greater than 0.";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const VelocityBound &stuck :
         {Bound(0, 10, 0, 1000, 1e5), Bound(0, 10, 100, 0, 1e5), Bound(0, 10, 100, 1000, 0),
          Bound(0, 10, -5, 1000, 1e5), Bound(0, 10, nan, 1000, 1e5), Bound(0, 10, 100, nan, 1e5)})
        cases.push_back({{stuck}, noMotion});
    cases.push_back({{Bound(0, 10, 100, 1000, 1e5), Bound(10, 20, 100, 0, 1e5)}, noMotion});
    for (const Case &c : cases) {
        try {
            VelocityPlanner planner(c.bounds, 0.001, nullptr);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(VelocityPlanner, StopFlagSetBeforehandFinishesAtOnce)
{
    const StopFlag stop{true};
    // Not even validated.
    VelocityPlanner planner({Bound(5, 1, 100, 1000, 1e5)}, 0.001, &stop);
    EXPECT_TRUE(planner.IsFinished());
    EXPECT_EQ(planner.NextStep(), 0.0);
}

TEST(VelocityPlanner, StopDuringARunFreezesIt)
{
    StopFlag stop{false};
    VelocityPlanner planner({Bound(0, 100, 100, 1000, 1e5)}, 0.001, &stop);
    for (int i = 0; i < 50; ++i)
        planner.NextStep();
    const double reached = planner.Position();
    EXPECT_GT(reached, 0.0);
    stop = true;
    EXPECT_EQ(planner.NextStep(), 0.0);
    EXPECT_EQ(planner.Position(), reached);
}

TEST(VelocityPlanner, NearlyEqualNeighboursMergeAndOthersMeetAtTheLowestSpeed)
{
    // Within 5 %: one merged bound; its speed is the running average.
    VelocityPlanner merged({Bound(0, 10, 100, 1000, 1e5, None, 100),
                            Bound(10, 20, 102, 1000, 1e5, 100, None)},
                           0.001, nullptr);
    ASSERT_EQ(merged.MergedBounds().size(), 1u);
    EXPECT_EQ(merged.MergedBounds()[0].end, 20);
    EXPECT_NEAR(merged.MergedBounds()[0].maxVelocity, (100 + 100 + 102) / 3.0, 1e-12);

    // 10 % apart: two bounds meeting at the smallest of the four speeds.
    VelocityPlanner apart({Bound(0, 10, 100, 1000, 1e5, None, 95),
                           Bound(10, 20, 110, 1000, 1e5, 95, None)},
                          0.001, nullptr);
    ASSERT_EQ(apart.MergedBounds().size(), 2u);
    EXPECT_EQ(apart.MergedBounds()[0].endVelocity, 95);
    EXPECT_EQ(apart.MergedBounds()[1].startVelocity, 95);
    EXPECT_EQ(apart.MergedBounds()[0].startVelocity, 0);
    EXPECT_EQ(apart.MergedBounds()[1].endVelocity, 0);
}

namespace {

// One bound [0, length] with maximum velocity 100, acceleration 1000 and jerk
// 100000 at 1 ms cycles: the profile is checked and its peak speed returned.
double PlanSingleBound(double p_length, PlanRun &p_run, double &p_estimatedTime)
{
    VelocityPlanner planner({Bound(0, p_length, 100, 1000, 100000)}, 0.001, nullptr);
    p_run = PlanAll(planner);
    ExpectProfileWithinBounds(planner.MergedBounds(), p_run, 0.001, p_length);
    p_estimatedTime = planner.EstimateTime();
    return *std::max_element(p_run.steps.begin(), p_run.steps.end()) / 0.001;
}

} // namespace

TEST(VelocityPlanner, SingleBoundRisesSmoothlyAndStopsAtItsEnd)
{
    PlanRun run;
    double estimate = 0.0;
    EXPECT_GT(PlanSingleBound(100, run, estimate), 99.0);
    // Roughly 1 s at 100 plus the ramps; a crawl at the end would be much longer.
    EXPECT_LT(double(run.steps.size()) * 0.001, 1.3);
    EXPECT_NEAR(estimate, double(run.steps.size()) * 0.001, 0.05);
}

TEST(VelocityPlanner, ShortPathPeaksBelowTheMaximum)
{
    PlanRun run;
    double estimate = 0.0;
    const double peak = PlanSingleBound(2, run, estimate);
    EXPECT_LT(peak, 100.0);
    // The highest speed that fits: up and down within the 2 mm.
    EXPECT_LE(peak, SCurve::PeakVelocity(0, 0, 100, 1000, 100000, 2) + 1.0);
}

TEST(VelocityPlanner, CornerSpeedIsReachedBeforeTheCorner)
{
    for (double corner : {0.0, 5.0, 20.0}) {
        SCOPED_TRACE(corner);
        const std::vector<VelocityBound> bounds = {
            Bound(0, 50, 200, 2000, 200000, None, corner),
            Bound(50, 100, 200, 2000, 200000, corner, None)};
        VelocityPlanner planner(bounds, 0.00025, nullptr);
        const PlanRun run = PlanAll(planner);
        ExpectProfileWithinBounds(planner.MergedBounds(), run, 0.00025, 100);
        // Any cycle that ends at or crosses the corner moves no faster than the corner allows.
        double previous = 0.0;
        for (size_t k = 0; k < run.steps.size(); ++k) {
            if (previous <= 50 && run.positions[k] >= 50) {
                EXPECT_LE(run.steps[k] / 0.00025, corner + 1.0) << "cycle " << k;
            }
            previous = run.positions[k];
        }
        if (corner == 0.0) {
            // The braking into a full stop is stretched to end on the corner
            // itself rather than short of it with a crawl.
            const double closest = *std::min_element(
                run.positions.begin(), run.positions.end(),
                [](double a, double b) { return std::abs(a - 50) < std::abs(b - 50); });
            EXPECT_NEAR(closest, 50, 1e-9);
        }
    }
}

namespace {

// A generated path: its bounds, the cycle time and a description for traces.
struct GeneratedPath
{
    std::vector<VelocityBound> bounds;
    double cycle = 0.0;
    double length = 0.0;
    std::string description;
};

// Families of paths: one long bound, one short bound, a few long bounds with
// corners, and many short bounds with corners; a fifth of the corners are
// full stops.  Every other round of families gives each bound its own
// acceleration and jerk, as the axes' limits do along a path.  Cases are
// drawn one after another from one random stream, so case p_index of a seed
// is the same path whether the cases before it are planned or not.
std::vector<GeneratedPath> GeneratePaths(unsigned p_seed, int p_first, int p_count)
{
    struct Family
    {
        const char *name;
        int minCount, maxCount;
        double minLength, maxLength;
    };
    const Family families[] = {{"one long bound", 1, 1, 20, 400},
                               {"one short bound", 1, 1, 0.01, 2},
                               {"long bounds", 2, 6, 5, 80},
                               {"short bounds", 5, 40, 0.05, 2}};
    std::mt19937 random(p_seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double cycles[] = {0.00025, 0.001};
    std::vector<GeneratedPath> paths;
    for (int c = 0; c < p_first + p_count; ++c) {
        const Family &family = families[c % 4];
        const double cycle = cycles[(c / 4) % 2];
        const bool ownLimits = (c / 8) % 2 == 1;
        const double acc = 500 + unit(random) * 19500;
        const double jerk = acc * (5 + unit(random) * 195);
        const int count =
            family.minCount + int(unit(random) * (family.maxCount - family.minCount + 1));
        std::vector<VelocityBound> bounds;
        double start = 0.0;
        for (int i = 0; i < count; ++i) {
            const double length =
                family.minLength + unit(random) * (family.maxLength - family.minLength);
            const double vmax = 10 + unit(random) * 1990;
            const double pick = unit(random);
            const double endV = pick < 0.2 ? 0.0 : pick < 0.6 ? vmax * unit(random) : None;
            const double boundAcc = ownLimits ? acc * (0.2 + 0.8 * unit(random)) : acc;
            const double boundJerk = ownLimits ? jerk * (0.2 + 0.8 * unit(random)) : jerk;
            bounds.push_back(Bound(start, start + length, vmax, boundAcc, boundJerk, None, endV));
            if (i > 0)
                bounds[size_t(i)].startVelocity = bounds[size_t(i) - 1].endVelocity;
            start += length;
        }
        if (c < p_first)
            continue;
        std::ostringstream description;
        description << "seed " << p_seed << " case " << c << " (" << family.name << "): " << count
                    << " bounds over " << start << ", a " << acc << ", j " << jerk
                    << (ownLimits ? " or less per bound" : "") << ", T " << cycle;
        paths.push_back({std::move(bounds), cycle, start, description.str()});
    }
    return paths;
}

void ExpectGeneratedPathWithinBounds(const GeneratedPath &p_path)
{
    SCOPED_TRACE(p_path.description);
    VelocityPlanner planner(p_path.bounds, p_path.cycle, nullptr);
    const PlanRun run = PlanAll(planner);
    ASSERT_TRUE(planner.IsFinished());
    ExpectProfileWithinBounds(planner.MergedBounds(), run, p_path.cycle, p_path.length);
}

} // namespace

TEST(VelocityPlanner, GeneratedProfilesStayWithinTheirBounds)
{
    for (const GeneratedPath &path : GeneratePaths(20261214, 0, 160))
        ExpectGeneratedPathWithinBounds(path);
}

TEST(VelocityPlanner, ShortBoundsWithCornersOfOtherSeedsStayWithinTheirBounds)
{
    // Generated paths of other seeds that broke a limit: a braking whose
    // speed rose above a corner's only after its first cycle went unproven
    // (31337/647: too fast into a slow bound); a planner with no safe choice
    // held the full deceleration down to rest and dropped it there (3/515,
    // jerk; 2/403 too, once the first is mended alone).
    const struct
    {
        unsigned seed;
        int index;
    } cases[] = {{31337, 647}, {3, 515}, {2, 403}};
    for (const auto &c : cases) {
        for (const GeneratedPath &path : GeneratePaths(c.seed, c.index, 1))
            ExpectGeneratedPathWithinBounds(path);
    }
}
