#pragma once

#include "nc/AxisConfig.h"
#include "nc/VelocityBound.h"

#include <memory>
#include <vector>

class CTubeEdgeList;
struct TubeCoord;

namespace NCAlgorithm {

class CInpterpDataReceiver;
class TubeCoordFunction;
struct DirectInterpolaterPrivate;

// Turns one cut path on the tube into motion items, one per interpolation
// cycle: the path is sampled once, every short stretch gets a velocity bound
// from the axis limits, the corners and the curvature, the velocity planner
// chooses each cycle's distance, and each position reached is turned into
// machine axes through the tube coordinate function.  The tuning values
// "CentripAcc", "ChordError" and "RVelLimit" come from "TestConfig.ini" in the
// configuration folder, read at construction.
class DirectInterpolater
{
public:
    DirectInterpolater(const AxisConfigs &p_axes, double p_feedVelocity, double p_acceleration,
                       double p_jerk, double p_cycleTime, double p_speedTableFactor);
    ~DirectInterpolater();
    DirectInterpolater(const DirectInterpolater &) = delete;
    DirectInterpolater &operator=(const DirectInterpolater &) = delete;

    // Interpolates the whole path into the receiver, the caller's bounds (may
    // be empty) merged into the path's own.  Throws std::exception on bounds
    // the planner refuses and on a cycle the card cannot take.
    void Execute(const CTubeEdgeList &p_path, const std::vector<VelocityBound> &p_bounds,
                 const TubeCoordFunction *p_coord, CInpterpDataReceiver *p_receiver);
    TubeCoord GetInterpEndPos() const;
    // The path samples of the last run, and the heap its sample, stretch and
    // bound tables take (kept until the next run).
    size_t SampleCount() const;
    size_t TableBytes() const;

private:
    std::unique_ptr<DirectInterpolaterPrivate> d;
};

} // namespace NCAlgorithm
