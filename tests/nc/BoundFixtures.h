#pragma once

#include "nc/VelocityBound.h"

// A velocity bound over [start, end] with the given limits; the boundary
// speeds set no limit unless given.
inline NCAlgorithm::VelocityBound Bound(double p_start, double p_end, double p_vmax, double p_acc,
                                        double p_jerk,
                                        double p_startVelocity = NCAlgorithm::VelocityBound::NoLimit,
                                        double p_endVelocity = NCAlgorithm::VelocityBound::NoLimit)
{
    NCAlgorithm::VelocityBound b;
    b.maxVelocity = p_vmax;
    b.startVelocity = p_startVelocity;
    b.endVelocity = p_endVelocity;
    b.maxAcceleration = p_acc;
    b.maxJerk = p_jerk;
    b.start = p_start;
    b.end = p_end;
    return b;
}
