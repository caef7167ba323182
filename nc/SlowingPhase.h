#pragma once

#include "nc/Kinematics.h"

namespace NCAlgorithm {

// A slowing of the planner's greedy rule (Kinematics::TrackAcceleration) to
// a lower speed, in closed form.  The rule pushes the deceleration up by one
// jerk step a cycle (to the acceleration limit at most) while the cycle
// after the push can still land; having braked harder than a landing needs,
// it eases off by one jerk step a cycle; then it lands by a ramp of n equal
// steps down to zero acceleration, which ends exactly on the target.  With u
// the deceleration and c the speed above the target after each cycle, the
// phases are arithmetic series, so the speed and the distance of any cycle
// follow without running the rule: the planner's look-ahead judges a
// braking of hundreds of cycles with a few dozen evaluations of it.  A
// slowing of another shape (a landing the jerk limit cuts, an ease past the
// target, a choice of the rule that rounding could turn) is not solved; the
// caller simulates it.
class SlowingPhase
{
public:
    // Solves the slowing from p_kin's speed and acceleration to p_target
    // under p_kin's limits; false when it is not of the shape above.
    bool Solve(const Kinematics &p_kin, double p_target);

    // The cycle that reaches the target.
    long Cycles() const { return m_cycles; }
    // Speed and acceleration after cycle p_cycle (0: the start).
    double Speed(long p_cycle) const { return m_target + Change(p_cycle); }
    double Acceleration(long p_cycle) const { return -Deceleration(p_cycle); }
    // The distance of cycles 1 to p_cycle.
    double Distance(long p_cycle) const;
    // The highest speed of the slowing (it rises while the acceleration is
    // still positive).
    double Peak() const;
    // The first cycle whose distance reaches p_distance; Cycles() + 1 when
    // none does.
    long FirstCycleReaching(double p_distance) const;

private:
    // The state after a cycle, and the sum of the changes up to it.
    struct State
    {
        long cycle = 0;
        double u = 0.0;
        double c = 0.0;
        double sumC = 0.0;
    };

    double Deceleration(long p_cycle) const;
    double Change(long p_cycle) const;
    double SumOfChanges(long p_cycle) const;
    // The state after p_i pushes from the start.
    State Pushed(long p_i) const;
    double PushedDecelerationSum(long p_i) const;
    double PushedChangeSum(long p_i) const;
    // The number of pushes: the first state the rule does not push from,
    // found by bisection; false past any real slowing's length.
    bool CountPushes(long &p_pushes) const;
    // The state after p_i eases from the end of the push, and their number.
    State Eased(long p_i) const;
    bool CountEases(long &p_eases) const;
    static bool LandsBelow(double p_landing, double p_lower);
    // The rule's choices at a state, with its change of speed scaled by
    // p_scale: whether it pushes, where it lands.
    bool Pushes(const State &p_state, double p_scale) const;
    double Landing(const State &p_state, double p_scale, long &p_ramp) const;
    // Whether a choice stays the same for a change of speed a rounding
    // larger or smaller.
    template <typename Choice>
    static bool Clear(Choice p_choice);

    Kinematics m_rule;
    double m_target = 0.0;
    long m_cycles = 0;
    State m_start;
    // Where the push ends and the ease begins, and where the landing begins.
    State m_ease;
    State m_land;
    // The first push that reaches the acceleration limit.
    long m_capAt = 0;
    double m_x = 0.0;
    long m_ramp = 0;
};

} // namespace NCAlgorithm
