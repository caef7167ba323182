#pragma once

namespace NCAlgorithm {

// Closed forms of a jerk-limited (S-shaped) speed change, shared by the
// velocity planner's look-ahead preparation and its time estimate.
class SCurve
{
public:
    // Distance needed to change speed between p_from and p_to (either order)
    // under acceleration limit p_acc and jerk limit p_jerk; the time it takes
    // goes to p_time when given.
    static double Distance(double p_from, double p_to, double p_acc, double p_jerk,
                           double *p_time = nullptr);

    // The highest speed reachable on a stretch of length p_length that starts
    // at p_start and ends at p_end, capped at p_maxVelocity.  When even the
    // change from start to end does not fit, the speed reached by the change
    // over the stretch.  The time of the profile goes to p_time when given.
    static double PeakVelocity(double p_start, double p_end, double p_maxVelocity, double p_acc,
                               double p_jerk, double p_length, double *p_time = nullptr);
};

} // namespace NCAlgorithm
