#pragma once

#include "geometry/TubeEdgeList.h"

#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <vector>

class CTubeCore;
class CWire2d;
class Geom_Curve;
class PathSegment;

namespace NCAlgorithm {

// One stretch of a path between two positions; smooth stretches are replaced
// by a fitted curve, the others kept.
struct SmoothInterval
{
    int startIndex = 0;
    double startParameter = 0.0;
    int endIndex = 0;
    double endParameter = 0.0;
    bool smooth = false;
};

// The state and the steps of a path smoothing; see PathSmoothEngine.
struct PathSmoothEnginePrivate
{
    PathSmoothEnginePrivate(const CTubeEdgeList &p_path, const CTubeCore &p_tube,
                            bool p_innerSide);

    const CTubeEdgeList *path = nullptr;
    CTubeEdgeList result;
    bool innerSide = false;
    const CTubeCore *tube = nullptr;
    // None for plates, revolution bodies and unknown tubes.
    const CWire2d *section = nullptr;

    // The whole smoothing: the segments of the smoothed path in order.
    std::vector<PathSegment> Smooth(const CTubeEdgeList &p_path, double p_tolerance) const;

    static std::vector<PathSegment> ExtractInterval(const std::vector<PathSegment> &p_segments,
                                                    const SmoothInterval &p_interval);
    static std::vector<PathSegment> SmoothRange(const std::vector<PathSegment> &p_segments,
                                                double p_tolerance);
    static Handle(Geom_BSplineCurve)
        FitWithTangents(const std::vector<gp_Pnt> &p_points, const gp_Vec &p_startTangent,
                        const gp_Vec &p_endTangent, double p_squaredTolerance, int p_depth);
    static std::vector<gp_Pnt> DiscretizeSegments(const std::vector<PathSegment> &p_segments,
                                                  double p_step);
    static double SquaredDistanceToCurve(const gp_Pnt &p_point,
                                         const Handle(Geom_Curve) & p_curve);

private:
    std::vector<int> MarkJoints(const std::vector<PathSegment> &p_segments) const;
    int SectionCurveAt(const PathSegment &p_segment) const;
};

} // namespace NCAlgorithm
