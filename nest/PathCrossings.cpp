/*
 * Finds where lines along the tube, one through each section sample, meet a cut path.
 * FindPathCrossings takes the path's segments once, builds an edge parallel to Y for each sample
 * and passes both to FindPathCrossing, which stops at the first segment that meets the line. A
 * segment is tried by its nearest approach first and by its sampled points only when that gives
 * nothing. The segment list is shared by the lines of one call, so points sampled for one line
 * serve the later ones.
 */
#include "nest/PathCrossings.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/TubeEdgeList.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>

namespace {

constexpr double CrossingSquaredDistance = 0.1;
// Both limits are squared: 0.1 allows a distance of about 0.32, 0.01 one of 0.1. The sample step
// is a tenth of the latter, so a path through the line does not slip between two samples.
constexpr double SampledCrossingSquaredDistance = 0.01;
constexpr double SegmentSampleStep = 0.01;
constexpr double LineOverhang = 1.0;

// The nearest approach of the line and the segment within the crossing
// distance; a segment the modelling library fails on has none, and its
// samples decide.
bool NearApproach(const TopoDS_Edge &p_line, const PathSegment &p_segment, double &p_onLine)
{
    double onSegment = 0.0;
    try {
        return NearestPointsOnEdges(p_line, p_segment.Edge(), p_onLine, onSegment,
                                    CrossingSquaredDistance);
    } catch (const Standard_Failure &) {
        return false;
    }
}

double SquaredDistanceAcross(const gp_Pnt &p_point, const gp_Pnt &p_onLine)
{
    const double dx = p_point.X() - p_onLine.X();
    const double dz = p_point.Z() - p_onLine.Z();
    return dx * dx + dz * dz;
}

} // namespace

bool FindPathCrossing(const Bnd_Box &p_lineBox, const TopoDS_Edge &p_line,
                      std::vector<PathSegment> &p_segments, gp_Pnt &p_point)
{
    // The line has to run parallel to Y: then its start has the X and Z of all its points and is
    // enough to measure the distance across.
    const gp_Pnt onLine = EdgeStartPoint(p_line);
    for (PathSegment &segment : p_segments) {
        if (segment.Edge().IsNull() || p_lineBox.IsOut(segment.Box()))
            continue;
        double onLineParameter = 0.0;
        if (NearApproach(p_line, segment, onLineParameter)) {
            p_point = PointOnEdge(p_line, onLineParameter);
            return true;
        }
        if (segment.Points().empty())
            segment.Discretize(SegmentSampleStep);
        for (const gp_Pnt &point : segment.Points()) {
            if (SquaredDistanceAcross(point, onLine) < SampledCrossingSquaredDistance) {
                p_point = point;
                return true;
            }
        }
    }
    return false;
}

PathCrossings FindPathCrossings(const CTubeEdgeList &p_path, const std::vector<gp_XY> &p_samples)
{
    PathCrossings crossings;
    crossings.points.resize(p_samples.size());
    // Sized before the early return, so a path without a box still gives one entry per sample.
    // Where found is 0 the point has no meaning.
    crossings.found.assign(p_samples.size(), 0);
    std::vector<PathSegment> segments = p_path.Segments();
    const Bnd_Box box = p_path.BoundingBox();
    if (box.IsVoid())
        return crossings;
    // A path from Y 5 to 20 gives lines from 4 to 21. The overhang also keeps the two ends apart
    // for a path lying at a single Y, where equal points would make no edge.
    const double fromY = box.CornerMin().Y() - LineOverhang;
    const double toY = box.CornerMax().Y() + LineOverhang;
    for (size_t i = 0; i < p_samples.size(); ++i) {
        const gp_XY &sample = p_samples[i];
        const TopoDS_Edge line = BRepBuilderAPI_MakeEdge(gp_Pnt(sample.X(), fromY, sample.Y()),
                                                         gp_Pnt(sample.X(), toY, sample.Y()))
                                     .Edge();
        // The box reaches as far across as the nearest approach may lie: a
        // segment that passes the line within the crossing distance is never
        // skipped for lying a rounding error beside it.
        Bnd_Box lineBox;
        BRepBndLib::Add(line, lineBox, false);
        lineBox.Enlarge(std::sqrt(CrossingSquaredDistance));
        if (FindPathCrossing(lineBox, line, segments, crossings.points[i]))
            crossings.found[i] = 1;
    }
    return crossings;
}
