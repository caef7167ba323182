#include "PathDistance.h"

#include <algorithm>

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

double DistanceToPolyline(const gp_Pnt &p_point, const std::vector<gp_Pnt> &p_points, size_t p_from,
                          size_t p_to, size_t *p_nearest)
{
    double best = std::numeric_limits<double>::max();
    for (size_t i = std::max<size_t>(p_from, 1); i < std::min(p_to, p_points.size()); ++i) {
        const gp_Vec along(p_points[i - 1], p_points[i]);
        const gp_Vec to(p_points[i - 1], p_point);
        const double squared = along.SquareMagnitude();
        const double t = squared > 0 ? std::clamp(to.Dot(along) / squared, 0.0, 1.0) : 0.0;
        const double distance = p_points[i - 1].Translated(t * along).Distance(p_point);
        if (distance < best) {
            best = distance;
            if (p_nearest)
                *p_nearest = i;
        }
    }
    return best;
}
