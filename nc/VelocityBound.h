#pragma once

namespace NCAlgorithm {

// A limit on the motion along a stretch [start, end] of a path (arc lengths
// from the path's start).  NoLimit in a limit field sets no limit.
struct VelocityBound
{
    static constexpr double NoLimit = 2e100;

    double maxVelocity = NoLimit;
    double startVelocity = NoLimit;
    double endVelocity = NoLimit;
    double maxAcceleration = NoLimit;
    double maxJerk = NoLimit;
    double start = 0.0;
    double end = 0.0;

    double Length() const { return end - start; }
};

} // namespace NCAlgorithm
