#include "PathDistance.h"

#include <algorithm>
#include <cmath>

std::vector<gp_Pnt> DensePoints(const CTubeEdgeList &p_list, double p_step)
{
    std::vector<gp_Pnt> points;
    for (const PathSegment &segment : p_list.Segments()) {
        const int count = int(segment.Length() / p_step) + 2;
        for (int k = 0; k <= count; ++k)
            points.push_back(segment.PointAt(segment.FirstParameter() +
                                             (segment.LastParameter() - segment.FirstParameter()) *
                                                 k / count));
    }
    return points;
}

namespace {

// How far the point lies outside the box of the piece from p_from to p_to,
// squared: no point of the piece is nearer.
double SquaredGapToBox(const gp_Pnt &p_point, const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    double squared = 0.0;
    for (int axis = 1; axis <= 3; ++axis) {
        const double low = std::min(p_from.Coord(axis), p_to.Coord(axis));
        const double high = std::max(p_from.Coord(axis), p_to.Coord(axis));
        const double gap = std::max({0.0, low - p_point.Coord(axis), p_point.Coord(axis) - high});
        squared += gap * gap;
    }
    return squared;
}

} // namespace

// Every piece is measured, as the brute force does, but in squared
// distances, and a piece whose box lies farther than the nearest vertex or
// the nearest piece so far is passed over unprojected: the same answer in a
// fraction of the time.
double DistanceToPolyline(const gp_Pnt &p_point, const std::vector<gp_Pnt> &p_points, size_t p_from,
                          size_t p_to, size_t *p_nearest)
{
    const size_t first = std::max<size_t>(p_from, 1);
    const size_t end = std::min(p_to, p_points.size());
    double nearestVertex = std::numeric_limits<double>::max();
    for (size_t i = first; i < end; ++i)
        nearestVertex = std::min(nearestVertex, p_points[i].SquareDistance(p_point));
    double bestSquared = std::numeric_limits<double>::max();
    for (size_t i = first; i < end; ++i) {
        if (SquaredGapToBox(p_point, p_points[i - 1], p_points[i]) > std::min(bestSquared, nearestVertex))
            continue;
        const gp_Vec along(p_points[i - 1], p_points[i]);
        const gp_Vec to(p_points[i - 1], p_point);
        const double squared = along.SquareMagnitude();
        const double t = squared > 0 ? std::clamp(to.Dot(along) / squared, 0.0, 1.0) : 0.0;
        const double distanceSquared =
            p_points[i - 1].Translated(t * along).SquareDistance(p_point);
        if (distanceSquared < bestSquared) {
            bestSquared = distanceSquared;
            if (p_nearest)
                *p_nearest = i;
        }
    }
    return bestSquared == std::numeric_limits<double>::max() ? bestSquared : std::sqrt(bestSquared);
}
