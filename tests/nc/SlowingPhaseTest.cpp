#include "nc/Kinematics.h"
#include "nc/SlowingPhase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace NCAlgorithm;

namespace {

struct SlowingCase
{
    double T;
    double maxAcc;
    double jerk;
    double a;
    double v;
    double target;
};

Kinematics StateOf(const SlowingCase &p_case)
{
    Kinematics k;
    k.T = p_case.T;
    k.inverseT = 1.0 / p_case.T;
    k.maxAcc = p_case.maxAcc;
    k.SetJerk(p_case.jerk);
    k.a = p_case.a;
    k.v = p_case.v;
    k.target = p_case.target;
    return k;
}

// Runs the planner's rule cycle by cycle beside the closed form: every
// cycle's speed, acceleration and distance agree, and the rule reaches the
// target in the cycle the closed form names.
void ExpectSameAsTheRule(const SlowingCase &p_case, const SlowingPhase &p_phase)
{
    Kinematics k = StateOf(p_case);
    double distance = 0.0;
    for (long cycle = 1; cycle <= p_phase.Cycles(); ++cycle) {
        k.Integrate(Track);
        distance += k.v * k.T;
        ASSERT_NEAR(k.v, p_phase.Speed(cycle), 1e-9 * (1 + p_case.v)) << "cycle " << cycle;
        ASSERT_NEAR(k.a, p_phase.Acceleration(cycle), 1e-6 * (1 + p_case.maxAcc)) << "cycle " << cycle;
        ASSERT_NEAR(distance, p_phase.Distance(cycle), 1e-9 * (1 + distance)) << "cycle " << cycle;
        const bool reached = k.v <= p_case.target + SpeedResolution;
        ASSERT_EQ(reached, cycle == p_phase.Cycles()) << "cycle " << cycle;
    }
}

TEST(SlowingPhase, CyclesOfTheClosedFormAreThoseOfTheRule)
{
    const SlowingCase cases[] = {
        // Braking from cruise to a stop, default dynamics (jerk 10 x acceleration).
        {0.00025, 2000, 20000, 0, 100, 0},
        // Still accelerating when the braking begins: the speed rises first.
        {0.00025, 2000, 20000, 1013.13, 52.98, 2.5},
        // Long enough to hold the acceleration limit.
        {0.001, 3000, 30000, -200, 300, 20},
        {0.00025, 20000, 2e6, 500, 1800, 400},
        // Already landing.
        {0.00025, 2000, 20000, -600, 12, 2.5},
    };
    int solved = 0;
    for (const SlowingCase &c : cases) {
        SlowingPhase phase;
        if (!phase.Solve(StateOf(c), c.target))
            continue;
        ++solved;
        ExpectSameAsTheRule(c, phase);
    }
    EXPECT_GE(solved, 4);
}

TEST(SlowingPhase, ABrakingHarderThanItsLandingNeedsEasesOffFirst)
{
    // Candidates' first cycles in the braking of the 200-square plan: the
    // rule eases the deceleration off by a jerk step a cycle for over 40
    // cycles before its landing ramp is within reach.
    const SlowingCase easing[] = {
        {0.00025, 2000, 20000, -1226.8649319794918, 40.177644846883183, 2.5},
        {0.00025, 2000, 20000, -1201.8649319795145, 38.662813681908801, 2.5},
    };
    for (const SlowingCase &c : easing) {
        SlowingPhase phase;
        ASSERT_TRUE(phase.Solve(StateOf(c), c.target)) << c.a;
        ExpectSameAsTheRule(c, phase);
    }
}

TEST(SlowingPhase, AnAccelerationBeyondTheLimitIsLeftToTheRule)
{
    for (double a : {-2500.0, 2500.0}) {
        SlowingPhase phase;
        EXPECT_FALSE(phase.Solve(StateOf({0.001, 2000, 20000, a, 80, 10}), 10)) << a;
    }
}

TEST(SlowingPhase, GeneratedStatesAgreeWithTheRuleOrAreLeftToIt)
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int solved = 0;
    constexpr int Cases = 400;
    for (int i = 0; i < Cases; ++i) {
        SlowingCase c;
        c.T = i % 2 ? 0.00025 : 0.001;
        c.maxAcc = 500 + 19500 * unit(random);
        c.jerk = c.maxAcc * (5 + 95 * unit(random));
        c.v = 1 + 2000 * unit(random);
        c.target = c.v * 0.9 * unit(random);
        // Some start above the limit, as on entering a bound of a lower one:
        // the rule cuts that acceleration at once, which no series follows.
        c.a = c.maxAcc * (2.4 * unit(random) - 1.2);
        SlowingPhase phase;
        if (!phase.Solve(StateOf(c), c.target))
            continue;
        ++solved;
        ExpectSameAsTheRule(c, phase);
    }
    // The closed form must carry most slowings, or it saves nothing.
    EXPECT_GE(solved, Cases / 3);
}

} // namespace
