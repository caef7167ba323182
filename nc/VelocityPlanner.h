#pragma once

#include "nc/StopFlag.h"
#include "nc/VelocityBound.h"

#include <memory>
#include <vector>

namespace NCAlgorithm {

struct VelocityPlannerPrivate;

// Online jerk-limited velocity planning along a path given as velocity bounds
// that cover it from 0 to its length.  Every cycle it decides whether to raise,
// hold or lower the acceleration and proves the choice safe by simulating the
// braking that would follow, then returns the distance of the cycle.  The
// speed never exceeds a bound, meets every boundary speed and comes to rest
// exactly at the end of the path.  One planner serves one path.
class VelocityPlanner
{
public:
    // Throws std::exception on bounds that do not start at 0, leave gaps or
    // run backwards.  With *p_stop already set nothing is planned and the
    // planner is finished at once.  p_stop may be null.
    VelocityPlanner(const std::vector<VelocityBound> &p_bounds, double p_cycleTime,
                    const StopFlag *p_stop);
    ~VelocityPlanner();
    VelocityPlanner(const VelocityPlanner &) = delete;
    VelocityPlanner &operator=(const VelocityPlanner &) = delete;

    // The distance to advance in this cycle (non-negative); 0 once stopped.
    double NextStep();
    bool IsFinished() const;
    double Position() const;
    void Stop();
    double EstimateTime() const;
    const std::vector<VelocityBound> &MergedBounds() const;

private:
    std::unique_ptr<VelocityPlannerPrivate> d;
};

} // namespace NCAlgorithm
