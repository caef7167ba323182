#pragma once

#include "nc/SCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NCAlgorithm {

// The velocity planner's motion state and its greedy acceleration rule; the
// planner and the closed-form slowing (SlowingPhase) both follow it.

// Speed and acceleration below this count as standing still.
constexpr double StandStillTolerance = 0.0001;

// Track is the greedy rule: the acceleration that brings the speed to the
// target fastest and lands on it with zero acceleration.  Brake tracks the
// speed that the look-ahead brakes to instead of the bound's target: it
// follows a braking proven safe in an earlier cycle, whose acceleration may
// lie between those of hold and lower.
enum Mode { Failed = -1, Raise = 0, Hold = 1, Lower = 2, Track = 3, Brake = 4 };

// Speeds closer than this count as equal; a simulated stop is at rest below it.
constexpr double SpeedResolution = 1e-9;

// Margins of the continuous braking reach over the simulated one; the
// simulated reach stays below 95 % of the bound in generated profiles.
constexpr double ReachMargin = 1.05;
constexpr double ReachMarginCycles = 10;

struct Kinematics
{
    double a = 0.0;
    double v = 0.0;
    double T = 0.0;
    double inverseT = 0.0;
    double target = 0.0;
    double maxAcc = 0.0;
    double j = 0.0;
    double twoJ = 0.0;
    double jT = 0.0;
    // The change of acceleration in the last integrated cycle.
    double lastChange = 0.0;
    // The length of the landing ramp chosen last.
    double landingRamp = 0.0;

    void SetJerk(double p_jerk)
    {
        if (p_jerk == j)
            return;
        j = p_jerk;
        twoJ = 2.0 * j;
        jT = j * T;
    }

    bool StandingStill() const { return a <= StandStillTolerance && v <= StandStillTolerance; }

    // Whether the speed reached has come to rest with an acceleration that
    // the next cycle, at rest, can drop to 0 within the jerk limit.
    // The last cycle too must have kept the jerk limit: a speed cut off at
    // 0 changes the acceleration by more than the step the mode chose.
    bool AtRest() const { return v <= SpeedResolution; }
    bool RestsGently() const { return std::abs(a) <= JerkStepLimit() && KeptJerk(); }
    // Whether the last cycle changed the acceleration within the jerk limit;
    // a cut-off at speed 0 or at a lower acceleration limit may not.
    bool KeptJerk() const { return std::abs(lastChange) <= JerkStepLimit(); }
    double JerkStepLimit() const { return jT * (1 + 1e-9) + SpeedResolution; }

    // The greedy acceleration of the next cycle, signed toward the target.
    // The speed lands on the target by a ramp of n equal jerk steps that
    // ends with zero acceleration: choosing acceleration x now and ramping it
    // to 0 over n cycles changes the speed by T x (n + 1) / 2, so the landing
    // accelerations for a remaining change c are x(n) = 2 c / (T (n + 1)),
    // for every n whose ramp keeps the jerk (x / n <= j T) and acceleration
    // limits.  The rule pushes the acceleration toward the target while the
    // next cycle can still land, else lands on the largest reachable x(n).
    // Looking at whole cycles this way neither lags behind the target nor
    // overshoots it, so a stop ends with speed and acceleration both 0.
    double TrackAcceleration()
    {
        const double dv = target - v;
        const double sign = dv >= 0 ? 1.0 : -1.0;
        const double change = std::abs(dv);
        const double u = sign * a;
        const double lo = std::max(u - jT, -maxAcc);
        const double hi = std::min(u + jT, maxAcc);
        if (change <= SpeedResolution)
            return sign * std::clamp(0.0, lo, hi);
        if (PushesOn(change, hi))
            return sign * hi;
        return sign * std::max(LandingAtMost(2.0 * change * inverseT, hi), lo);
    }

    // Whether the rule pushes the acceleration on to p_pushed toward a
    // target p_change away: the cycle after the push can still land.
    bool PushesOn(double p_change, double p_pushed) const
    {
        const double afterPush = p_change - T * p_pushed;
        return afterPush >= 0 && CanLandAtLeast(2.0 * afterPush * inverseT, p_pushed - jT);
    }

    // The limits of a landing ramp of n cycles for a remaining change c,
    // written with q = 2 c / T so that x(n) = q / (n + 1): the jerk x / n <=
    // j T, that is n (n + 1) j T >= q, and x <= A, that is (n + 1) A >= q.
    // Products rather than quotients, since this runs every simulated cycle.
    bool RampFits(double p_q, double p_ramp) const
    {
        return p_ramp >= 1.0 && p_ramp * (p_ramp + 1) * jT >= p_q && (p_ramp + 1) * maxAcc >= p_q;
    }

    // The shortest ramp that fits.
    double ShortestRamp(double p_q) const
    {
        const double jerkBound = p_q / jT;
        double n = std::ceil((std::sqrt(1.0 + 4.0 * jerkBound) - 1.0) / 2.0);
        if (n * (n + 1) < jerkBound)
            ++n;
        return std::max({n, std::ceil(p_q / maxAcc - 1.0), 1.0});
    }

    // Whether some landing acceleration is at least p_least: x(n) falls
    // with n, so the longest ramp m with x(m) >= p_least must fit.  As
    // m >= q / p_least - 2, the ramp surely fits when (q / p_least - 1)
    // (q / p_least - 2) j T >= q and (q / p_least - 1) A >= q; as m <= q /
    // p_least - 1, it surely does not when (q / p_least - 1) j T < p_least.
    // Multiplied out, only the cases in between need the quotient.
    bool CanLandAtLeast(double p_q, double p_least) const
    {
        if (p_least <= 0.0)
            return true;
        const double qMinusL = p_q - p_least;
        if (qMinusL * jT < p_least * p_least)
            return false;
        if ((qMinusL - p_least) * qMinusL * jT >= p_q * p_least * p_least
            && qMinusL * maxAcc >= p_q * p_least)
            return true;
        return RampFits(p_q, std::floor(p_q / p_least - 1.0));
    }

    // The largest landing acceleration not above p_limit (0 when none is):
    // that of the shortest fitting ramp n with x(n) <= p_limit.  A ramp in
    // progress shortens by one cycle each cycle; that guess is checked by
    // products and spares the quotient and the root.
    double LandingAtMost(double p_q, double p_limit)
    {
        if (p_limit <= 0.0)
            return 0.0;
        double ramp = landingRamp - 1.0;
        const bool guessHolds = p_q <= p_limit * (ramp + 1) && RampFits(p_q, ramp)
                                && (ramp == 1.0 || p_q > p_limit * ramp
                                    || !RampFits(p_q, ramp - 1.0));
        if (!guessHolds) {
            ramp = std::max(std::ceil(p_q / p_limit - 1.0), 1.0);
            if (!RampFits(p_q, ramp))
                ramp = ShortestRamp(p_q);
        }
        landingRamp = ramp;
        return p_q / (ramp + 1);
    }

    // A bound on how far the braking that a look-ahead simulates can reach
    // when its first cycle takes p_mode, and the highest speed it passes.
    // The braking slows to p_slowTo first, lands there, and then stops.
    // While the acceleration is still positive the cycles are run exactly as
    // the look-ahead runs them, at most p_maxEasing of them (infinity and
    // p_easingCut when more are needed); from there on the continuous
    // jerk-limited speed changes, with a margin for the whole cycles of the
    // simulated ones.
    double BrakingReach(Mode p_mode, double p_slowTo, long p_maxEasing, double &p_peak,
                        bool &p_easingCut) const
    {
        Kinematics k = *this;
        if (p_mode == Brake)
            k.target = p_slowTo;
        k.Integrate(p_mode);
        k.target = p_slowTo;
        double reach = k.v * T;
        p_peak = k.v;
        p_easingCut = false;
        // Already braking, the slowing is gentle only while the deceleration
        // can still ease off before the speed falls to p_slowTo; close to
        // that the cycles must be simulated.
        const double easing = -k.a + 2.0 * jT;
        if (k.a < 0.0 && easing * easing >= twoJ * (k.v - p_slowTo))
            return std::numeric_limits<double>::infinity();
        for (long easing = 0; k.a > 0.0; ++easing) {
            if (easing == p_maxEasing) {
                p_easingCut = true;
                return std::numeric_limits<double>::infinity();
            }
            k.Integrate(Track);
            reach += k.v * T;
            p_peak = std::max(p_peak, k.v);
        }
        return reach + ContinuousReach(p_slowTo, p_peak) + ContinuousReach(0.0, p_slowTo);
    }

    // The distance of a jerk-limited slowing from p_from to p_to, with the
    // margin of the simulated cycles over the continuous profile.
    double ContinuousReach(double p_to, double p_from) const
    {
        return SCurve::Distance(p_to, p_from, maxAcc, j) * ReachMargin
               + ReachMarginCycles * p_from * T;
    }

    void Integrate(Mode p_mode)
    {
        const double previous = a;
        if (p_mode == Track || p_mode == Brake)
            a = TrackAcceleration();
        else if (p_mode == Raise || ((p_mode == Hold || p_mode == Lower) && StandingStill()))
            a += jT;
        else if (p_mode == Lower)
            a -= jT;
        a = std::clamp(a, -maxAcc, maxAcc);
        const double next = std::max(v + T * a, 0.0);
        a = (next - v) * inverseT;
        v = next;
        lastChange = a - previous;
    }
};

} // namespace NCAlgorithm
