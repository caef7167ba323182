/*
 * Builds the hull by merging near-duplicates, ordering the remaining points by angle around the
 * lowest one, and scanning them with the hull as a stack. Each new point first pops the entries
 * that would no longer make a left turn. The scan relies on that angular order.
 */
#include "import/ConvexHull2d.h"

#include <algorithm>

namespace {

// Positive when b lies counter-clockwise of a around the origin, zero when the three are
// collinear: (0,0), (1,0), (0,1) gives 1.
double Cross(const gp_Pnt2d &p_origin, const gp_Pnt2d &p_a, const gp_Pnt2d &p_b)
{
    return (p_a.X() - p_origin.X()) * (p_b.Y() - p_origin.Y()) -
           (p_a.Y() - p_origin.Y()) * (p_b.X() - p_origin.X());
}

std::vector<gp_Pnt2d> SortedDistinct(const std::vector<gp_Pnt2d> &p_points)
{
    std::vector<gp_Pnt2d> sorted = p_points;
    std::sort(sorted.begin(), sorted.end(), [](const gp_Pnt2d &a, const gp_Pnt2d &b) {
        return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y());
    });
    std::vector<gp_Pnt2d> distinct;
    for (const gp_Pnt2d &point : sorted) {
        if (!distinct.empty() && std::abs(point.X() - distinct.back().X()) <= 1e-5 &&
            std::abs(point.Y() - distinct.back().Y()) <= 1e-5)
            continue;
        distinct.push_back(point);
    }
    return distinct;
}

} // namespace

void ConvexHull2d(const std::vector<gp_Pnt2d> &p_points, std::vector<gp_Pnt2d> &p_hull,
                  std::vector<gp_Pnt2d> *p_removed)
{
    if (p_points.size() < 3) {
        p_hull = p_points;
        return;
    }
    std::vector<gp_Pnt2d> points = SortedDistinct(p_points);
    const auto pivot = std::min_element(points.begin(), points.end(),
                                        [](const gp_Pnt2d &a, const gp_Pnt2d &b) {
                                            return a.Y() < b.Y() || (a.Y() == b.Y() && a.X() < b.X());
                                        });
    std::iter_swap(points.begin(), pivot);
    const gp_Pnt2d origin = points.front();
    // No point lies below the origin, so the angles span at most half a turn and the sign of the
    // cross product orders them consistently.
    std::sort(points.begin() + 1, points.end(), [&origin](const gp_Pnt2d &a, const gp_Pnt2d &b) {
        const double cross = Cross(origin, a, b);
        if (cross != 0)
            return cross > 0;
        // On one ray the nearer point comes first, so the farther one displaces it.
        return origin.SquareDistance(a) < origin.SquareDistance(b);
    });
    p_hull.assign(1, origin);
    for (size_t i = 1; i < points.size(); ++i) {
        const gp_Pnt2d &point = points[i];
        if (point.Distance(p_hull.back()) <= 1e-6)
            continue;
        // Zero pops too: after (0,0) and (1,0), the point (2,0) removes (1,0).
        while (p_hull.size() >= 2 && Cross(p_hull[p_hull.size() - 2], p_hull.back(), point) <= 0) {
            if (p_removed)
                p_removed->push_back(p_hull.back());
            p_hull.pop_back();
        }
        p_hull.push_back(point);
    }
}
