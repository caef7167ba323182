/*
 * Gives each distinct cut path shape a number, so that its crossings and joins are computed once
 * and then looked up. ShapeOf turns a path into a list of plain numbers, compares it with the
 * shapes seen so far and finds crossings only for a new one. The number it returns is what
 * Crossings, FindJoin and StoreJoin take, and it stays valid for the cache's life because shapes
 * are only appended.
 */
#include "nest/CutOffCrossingCache.h"

#include "geometry/TubeEdgeList.h"

#include <cmath>

namespace {

// Two paths are one shape when their segments are of the same kinds and
// their ends and middles lie within this of each other, once both stand on
// the same lower Y.
constexpr double SameShapeTolerance = 1e-6;

void AppendPoint(std::vector<double> &p_key, const gp_Pnt &p_point, double p_lowerY)
{
    p_key.push_back(p_point.X());
    p_key.push_back(p_point.Y() - p_lowerY);
    p_key.push_back(p_point.Z());
}

// Each segment adds ten numbers: its curve type, then X, Y and Z of its start, middle and end.
// Segment order and direction therefore count as part of the shape.
std::vector<double> ShapeKey(const CTubeEdgeList &p_path, double p_lowerY)
{
    std::vector<double> key;
    for (const PathSegment &segment : p_path.Segments()) {
        const double first = segment.FirstParameter();
        const double last = segment.LastParameter();
        key.push_back(double(segment.Curve().GetType()));
        AppendPoint(key, segment.PointAt(first), p_lowerY);
        AppendPoint(key, segment.PointAt((first + last) / 2), p_lowerY);
        AppendPoint(key, segment.PointAt(last), p_lowerY);
    }
    return key;
}

bool SameKey(const std::vector<double> &p_a, const std::vector<double> &p_b)
{
    if (p_a.size() != p_b.size())
        return false;
    for (size_t i = 0; i < p_a.size(); ++i) {
        if (std::fabs(p_a[i] - p_b[i]) > SameShapeTolerance)
            return false;
    }
    return true;
}

} // namespace

CCutOffCrossingCache::CCutOffCrossingCache(const std::vector<gp_XY> &p_samples)
    : m_samples(p_samples)
{}

int CCutOffCrossingCache::ShapeOf(const CTubeEdgeList &p_path)
{
    // Paths are remembered by address, so a path must stay alive and unchanged for as long as the
    // cache is used.
    const auto known = m_known.find(&p_path);
    if (known != m_known.end())
        return known->second;
    const Bnd_Box box = p_path.BoundingBox();
    const double lowerY = box.IsVoid() ? 0.0 : box.CornerMin().Y();
    std::vector<double> key = ShapeKey(p_path, lowerY);
    int shape = 0;
    while (shape < int(m_shapes.size()) && !SameKey(m_shapes[size_t(shape)].key, key))
        ++shape;
    if (shape == int(m_shapes.size())) {
        PathCrossings crossings = FindPathCrossings(p_path, m_samples);
        for (gp_Pnt &point : crossings.points)
            point.SetY(point.Y() - lowerY);
        m_shapes.push_back({std::move(key), std::move(crossings)});
    }
    m_known[&p_path] = shape;
    return shape;
}

// The pair is ordered: {2, 5} and {5, 2} are separate joins.
const CCutOffCrossingCache::Join *CCutOffCrossingCache::FindJoin(int p_front, int p_behind) const
{
    const auto join = m_joins.find({p_front, p_behind});
    return join == m_joins.end() ? nullptr : &join->second;
}

void CCutOffCrossingCache::StoreJoin(int p_front, int p_behind, const Join &p_join)
{
    m_joins[{p_front, p_behind}] = p_join;
}
