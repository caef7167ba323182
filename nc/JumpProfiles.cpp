#include "nc/JumpProfiles.h"

#include "nc/VelocityPlanner.h"

#include <algorithm>

namespace NCAlgorithm {

bool JumpProfiles::Profile::IsFor(const VelocityBound &p_bound, double p_cycleTime) const
{
    return complete && cycleTime == p_cycleTime && bound.start == p_bound.start &&
           bound.end == p_bound.end && bound.startVelocity == p_bound.startVelocity &&
           bound.endVelocity == p_bound.endVelocity && bound.maxVelocity == p_bound.maxVelocity &&
           bound.maxAcceleration == p_bound.maxAcceleration && bound.maxJerk == p_bound.maxJerk;
}

const std::vector<double> &JumpProfiles::Steps(const VelocityBound &p_bound, double p_cycleTime,
                                               const StopFlag *p_stop)
{
    ++m_calls;
    for (Profile &kept : m_kept) {
        if (kept.IsFor(p_bound, p_cycleTime)) {
            kept.lastUse = m_calls;
            return kept.steps;
        }
    }
    ++m_plannedMoves;
    Profile &profile =
        *std::min_element(m_kept.begin(), m_kept.end(), [](const Profile &p_a, const Profile &p_b) {
            return p_a.lastUse < p_b.lastUse;
        });
    profile.lastUse = m_calls;
    // Not kept until planned whole: the planner throws on limits it cannot move by.
    profile.complete = false;
    profile.bound = p_bound;
    profile.cycleTime = p_cycleTime;
    profile.steps.clear();
    VelocityPlanner planner({p_bound}, p_cycleTime, p_stop);
    const auto stopped = [p_stop] { return p_stop && p_stop->load(); };
    while (!planner.IsFinished() && !stopped()) {
        // A cycle that does not move makes no item.
        const double ds = planner.NextStep();
        if (ds != 0.0)
            profile.steps.push_back(ds);
    }
    // A planner stopped before its start counts as finished with no cycle.
    profile.complete = planner.IsFinished() && !stopped();
    return profile.steps;
}

} // namespace NCAlgorithm
