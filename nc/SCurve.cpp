/*
 * Computes the length and duration of jerk-limited speed changes, and from them the peak speed of
 * a stretch. PeakVelocity has no motion formula of its own: it calls Distance for each candidate
 * speed and bisects when the stretch is too short for the cap. Distance divides by the
 * acceleration and jerk limits, so both must be positive.
 */
#include "nc/SCurve.h"

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

namespace {

constexpr double SCurveSpeedResolution = 0.0001;
constexpr double LengthResolution = 0.000001;

} // namespace

double SCurve::Distance(double p_from, double p_to, double p_acc, double p_jerk, double *p_time)
{
    const double low = std::min(p_from, p_to);
    const double high = std::max(p_from, p_to);
    double time = 0.0;
    if (high > low) {
        const double change = high - low;
        double jerkTime;
        double constantTime = 0.0;
        // Raising the acceleration to p_acc and straight back already gains p_acc * p_acc /
        // p_jerk. With limits 10 and 100 that is 1, so a change of 5 takes two jerk phases of 0.1
        // around 5 / 10 - 0.1 = 0.4, in all 0.6.
        if (change > p_acc * p_acc / p_jerk) {
            jerkTime = p_acc / p_jerk;
            constantTime = change / p_acc - jerkTime;
        } else {
            jerkTime = std::sqrt(change * p_jerk) / p_jerk;
        }
        time = constantTime + 2.0 * jerkTime;
    }
    if (p_time)
        *p_time = time;
    // The profile is symmetric in time, so the mean speed is the midpoint: 0 to 5 in 0.6 covers
    // 1.5.
    return (low + high) / 2.0 * time;
}

double SCurve::PeakVelocity(double p_start, double p_end, double p_maxVelocity, double p_acc,
                            double p_jerk, double p_length, double *p_time)
{
    const double low = std::min(p_start, p_end);
    const double high = std::max(p_start, p_end);
    double time = 0.0;
    double result;
    if (p_length < Distance(low, high, p_acc, p_jerk)) {
        // The change itself does not fit: find the speed the change reaches.
        double lo = low;
        double hi = high;
        double c = (lo + hi) / 2.0;
        while (hi - lo > SCurveSpeedResolution) {
            c = (lo + hi) / 2.0;
            const double d = Distance(std::min(c, p_start), std::max(c, p_start), p_acc, p_jerk,
                                      &time);
            if (std::abs(d - p_length) < LengthResolution)
                break;
            if (p_length > d)
                lo = c;
            else
                hi = c;
        }
        Distance(c, p_start, p_acc, p_jerk, &time);
        result = c;
    } else {
        double lowRampTime = 0.0;
        double highRampTime = 0.0;
        const double bothRamps = Distance(low, p_maxVelocity, p_acc, p_jerk, &lowRampTime)
                                 + Distance(high, p_maxVelocity, p_acc, p_jerk, &highRampTime);
        if (p_length >= bothRamps) {
            result = p_maxVelocity;
            time = lowRampTime + highRampTime + (p_length - bothRamps) / p_maxVelocity;
        } else {
            double lo = high;
            double hi = p_maxVelocity;
            result = (lo + hi) / 2.0;
            for (;;) {
                result = (lo + hi) / 2.0;
                double upTime = 0.0;
                double downTime = 0.0;
                const double up = Distance(low, result, p_acc, p_jerk, &upTime);
                const double sum = up + Distance(high, result, p_acc, p_jerk, &downTime);
                time = upTime + downTime;
                // Tested before the stop conditions, so they cannot accept a peak whose rise alone
                // overruns the stretch.
                if (up > p_length) {
                    hi = result;
                } else if (std::abs(sum - p_length) < LengthResolution
                           || hi - lo <= SCurveSpeedResolution) {
                    break;
                } else if (sum > p_length) {
                    hi = result;
                } else {
                    lo = result;
                }
                // The overrun branch has no exit of its own. If p_length only just fits the direct
                // change, each candidate overruns, hi closes in on high, and this check ends the
                // loop.
                if (hi - lo <= SCurveSpeedResolution * 1e-3) // bisection has nothing left to halve
                    break;
            }
        }
    }
    if (p_time)
        *p_time = time;
    return result;
}

} // namespace NCAlgorithm
