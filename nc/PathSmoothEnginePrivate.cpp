/*
 * Rounds off small kinks and very short segments of a path. Smooth marks the joints to treat by
 * the index of the segment that ends there, widens each mark to a range along the path and merges
 * ranges that touch. The path is then cut into alternating kept and smooth intervals; the smooth
 * ones are sampled to points and replaced by a fitted curve, and all pieces are put out in path
 * order.
 */
#include "nc/PathSmoothEnginePrivate.h"

#include "geometry/Angles.h"
#include "geometry/CurveFitting.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/PathSegment.h"
#include "geometry/TubeCore.h"
#include "geometry/Wire2d.h"

#include <Extrema_ExtPC.hxx>
#include <GeomAbs_Shape.hxx>
#include <GeomAdaptor_Curve.hxx>

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

namespace {

constexpr double ShortSegment = 0.02;
constexpr double MinKinkDegrees = 0.1;
constexpr double MaxKinkDegrees = 10.0;
constexpr double SmoothReach = 0.2;
// The fine step samples the points for the tangent fit, the coarse one those for the fallback fit.
constexpr double FineStep = 0.01;
constexpr double CoarseStep = 0.1;
constexpr double SamePointDistance = 1e-5;
constexpr double FallbackTolerance = 0.001;
constexpr double NoSmoothLengthLimit = 1e10;
// Larger than any usable squared tolerance, so a point without a measured distance counts as too
// far away.
constexpr double NoDistance = 1e20;
constexpr double SmoothExtremaTolerance = 1e-4;

// A place on the path: a segment's index and a parameter on that segment's own curve.
struct Position
{
    int index;
    double parameter;
};

struct Range
{
    Position start;
    Position end;
};

bool HasSection(int p_type)
{
    return p_type != PlaneTube && p_type != RevolutionTube && p_type != NoneTube;
}

// The start of the stretch reaching SmoothReach back from the end of segment p_joint.
Position RangeStart(const std::vector<PathSegment> &p_segments, int p_joint)
{
    // The length still to go back. With segments of 1.0 and 0.05 mm before the joint, the second
    // uses up 0.05 and the start lies 0.15 mm before the end of the first. A path that runs out
    // earlier gives its own start.
    double h = SmoothReach;
    for (int k = p_joint; k >= 0; --k) {
        const PathSegment &segment = p_segments[size_t(k)];
        if (h < segment.Length())
            return {k, ComputeParameterFromNaturalEdge(segment.Curve(), -h,
                                                       segment.LastParameter())};
        h -= segment.Length();
        if (k == 0)
            return {0, segment.FirstParameter()};
    }
    return {0, p_segments.front().FirstParameter()};
}

// The end of the stretch reaching SmoothReach on from the end of segment p_joint.
Position RangeEnd(const std::vector<PathSegment> &p_segments, int p_joint)
{
    const int n = int(p_segments.size());
    // A short last segment is marked at its own end, where no path follows to reach into.
    if (p_joint == n - 1)
        return {p_joint, p_segments.back().LastParameter()};
    double m = SmoothReach;
    Position end{p_joint, p_segments[size_t(p_joint)].LastParameter()};
    for (int k = p_joint + 1; k < n; ++k) {
        const PathSegment &segment = p_segments[size_t(k)];
        if (m < segment.Length())
            return {k, ComputeParameterFromNaturalEdge(segment.Curve(), m,
                                                       segment.FirstParameter())};
        end = {k, segment.LastParameter()};
        m -= segment.Length();
    }
    return end;
}

// Compares the segment index first; parameters are comparable only within one segment.
bool NotAfter(const Position &p_a, const Position &p_b)
{
    return p_a.index < p_b.index || (p_a.index == p_b.index && p_a.parameter <= p_b.parameter);
}

// Needs the marks in ascending order, as MarkJoints gives them, so that comparing with the last
// range is enough. For marks 0 and 1 around a 0.3 mm segment, the first range ends 0.2 mm into it
// and the second starts 0.1 mm into it, so they become one.
std::vector<Range> MergedRanges(const std::vector<PathSegment> &p_segments,
                                const std::vector<int> &p_marks)
{
    std::vector<Range> ranges;
    for (int mark : p_marks) {
        const Range range{RangeStart(p_segments, mark), RangeEnd(p_segments, mark)};
        if (!ranges.empty() && NotAfter(range.start, ranges.back().end))
            ranges.back().end = range.end;
        else
            ranges.push_back(range);
    }
    return ranges;
}

// Covers the path without gaps: two ranges give five intervals, kept ones at both ends. A kept
// interval may be empty, for instance when a range starts at the path's start; ExtractInterval
// then yields no pieces.
std::vector<SmoothInterval> Intervals(const std::vector<PathSegment> &p_segments,
                                      const std::vector<Range> &p_ranges)
{
    const Position first{0, p_segments.front().FirstParameter()};
    const Position last{int(p_segments.size()) - 1, p_segments.back().LastParameter()};
    std::vector<SmoothInterval> intervals;
    Position from = first;
    for (const Range &range : p_ranges) {
        intervals.push_back(
            {from.index, from.parameter, range.start.index, range.start.parameter, false});
        intervals.push_back({range.start.index, range.start.parameter, range.end.index,
                             range.end.parameter, true});
        from = range.end;
    }
    intervals.push_back({from.index, from.parameter, last.index, last.parameter, false});
    return intervals;
}

double TangentStep(const PathSegment &p_segment, double p_fraction, double p_cap)
{
    return std::min(p_fraction * p_segment.Length(), p_cap);
}

} // namespace

PathSmoothEnginePrivate::PathSmoothEnginePrivate(const CTubeEdgeList &p_path,
                                                 const CTubeCore &p_tube, bool p_innerSide)
    : path(&p_path)
    , innerSide(p_innerSide)
    , tube(&p_tube)
{
    // Path, tube and section are kept as addresses, not copies. Without a section the pointer
    // stays null and SectionCurveAt answers -1 for every segment.
    if (HasSection(p_tube.Type()))
        section = p_innerSide ? &p_tube.InnerWire2d() : &p_tube.Wire2d();
}

int PathSmoothEnginePrivate::SectionCurveAt(const PathSegment &p_segment) const
{
    if (!section)
        return -1;
    // The middle of the parameter range is used because neighbours meet at their ends, where a
    // shared point could not tell their section curves apart. Y is dropped, as the section lies in
    // X and Z.
    const gp_Pnt point =
        p_segment.PointAt((p_segment.FirstParameter() + p_segment.LastParameter()) / 2.0);
    int index = -1;
    double parameter = 0.0;
    if (section->ProjectPoint(gp_Pnt2d(point.X(), point.Z()), index, parameter) >=
        CWire2d::NoProjection)
        return -1;
    return index;
}

// Returns the joints in ascending order without duplicates, each named by the segment ending
// there. MergedRanges relies on that order.
std::vector<int> PathSmoothEnginePrivate::MarkJoints(const std::vector<PathSegment> &p_segments) const
{
    const int n = int(p_segments.size());
    std::vector<int> marks;
    for (int i = 0; i < n; ++i) {
        const PathSegment &current = p_segments[size_t(i)];
        if (current.Length() < ShortSegment) {
            // Both ends of a short segment are marked: segment 3 gives marks 2 and 3. Mark 2 may
            // already be there, from a kink or from a short segment 2, and is not added twice.
            if (i > 0 && (marks.empty() || marks.back() != i - 1))
                marks.push_back(i - 1);
            marks.push_back(i);
            continue;
        }
        if (i == n - 1)
            continue;
        const PathSegment &next = p_segments[size_t(i + 1)];
        const gp_Vec ta = SafeTangent(current.Curve(), current.LastParameter(),
                                      TangentStep(current, 0.1, 0.001), nullptr);
        const gp_Vec tb = SafeTangent(next.Curve(), next.FirstParameter(),
                                      TangentStep(next, 0.1, 0.001), nullptr);
        // A change of section curve is left as it is, whatever the angle. Two results of -1 count
        // as equal, so without a section the angle alone decides.
        if (SectionCurveAt(current) != SectionCurveAt(next))
            continue;
        const double degrees = RadiansToDegrees(ta.Angle(tb));
        if (degrees > MinKinkDegrees && degrees <= MaxKinkDegrees)
            marks.push_back(i);
    }
    return marks;
}

std::vector<PathSegment> PathSmoothEnginePrivate::Smooth(const CTubeEdgeList &p_path,
                                                         double p_tolerance) const
{
    const std::vector<PathSegment> segments = p_path.Segments();
    std::vector<PathSegment> output;
    // The helpers below read the first and last segment, so an empty path must leave here.
    if (segments.empty())
        return output;
    const std::vector<Range> ranges = MergedRanges(segments, MarkJoints(segments));
    for (const SmoothInterval &interval : Intervals(segments, ranges)) {
        std::vector<PathSegment> pieces = ExtractInterval(segments, interval);
        if (interval.smooth)
            pieces = SmoothRange(pieces, p_tolerance);
        for (PathSegment &piece : pieces)
            output.push_back(std::move(piece));
    }
    return output;
}

// Cuts the segments to the interval: the first starts at the interval's start, the last stops at
// its end, and those between stay whole. If both positions lie in one segment, both limits apply
// to it.
std::vector<PathSegment> PathSmoothEnginePrivate::ExtractInterval(
    const std::vector<PathSegment> &p_segments, const SmoothInterval &p_interval)
{
    std::vector<PathSegment> pieces;
    for (int k = p_interval.startIndex; k <= p_interval.endIndex; ++k) {
        const PathSegment &segment = p_segments.at(size_t(k));
        const double a = k == p_interval.startIndex ? p_interval.startParameter
                                                    : segment.FirstParameter();
        const double b =
            k == p_interval.endIndex ? p_interval.endParameter : segment.LastParameter();
        // Skips stretches without length, such as an interval that ends exactly at the start of
        // its last segment.
        if (!(a < b))
            continue;
        PathSegment piece = segment.Trimmed(a, b);
        if (!piece.Edge().IsNull())
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<gp_Pnt> PathSmoothEnginePrivate::DiscretizeSegments(
    const std::vector<PathSegment> &p_segments, double p_step)
{
    std::vector<gp_Pnt> points;
    // Taken by value because Discretize stores its points in the segment, and the caller's
    // segments are const.
    for (PathSegment segment : p_segments) {
        segment.Discretize(p_step);
        points.insert(points.end(), segment.Points().begin(), segment.Points().end());
    }
    // Neighbouring segments can both deliver their common joint; coincident points would upset the
    // interpolation.
    return RemoveClosePoints(points, SamePointDistance);
}

std::vector<PathSegment> PathSmoothEnginePrivate::SmoothRange(
    const std::vector<PathSegment> &p_segments, double p_tolerance)
{
    std::vector<PathSegment> result;
    if (p_segments.empty())
        return result;
    const std::vector<gp_Pnt> points = DiscretizeSegments(p_segments, FineStep);
    const PathSegment &first = p_segments.front();
    const PathSegment &last = p_segments.back();
    // The directions at the two outer ends are handed to the fit so that the new curve runs on
    // smoothly from the kept pieces on either side.
    gp_Vec t0 = SafeTangent(first.Curve(), first.FirstParameter(),
                            TangentStep(first, 0.5, FineStep), nullptr);
    gp_Vec t1 = SafeTangent(last.Curve(), last.LastParameter(), TangentStep(last, 0.5, FineStep),
                            nullptr);
    t0.Normalize();
    t1.Normalize();
    // The tolerance is squared to match SquaredDistanceToCurve: 0.01 mm becomes 0.0001. Depth 1
    // starts with the two end points alone.
    const Handle(Geom_BSplineCurve) fitted =
        FitWithTangents(points, t0, t1, p_tolerance * p_tolerance, 1);
    if (!fitted.IsNull()) {
        result.emplace_back(fitted);
        return result;
    }
    // Reached when no curve could be interpolated. This fit uses coarser points and its own
    // tolerance, is given no end tangents, and may return several curves.
    for (const Handle(Geom_Curve) & curve : FitCurvesToPoints(
             DiscretizeSegments(p_segments, CoarseStep), GeomAbs_C2, FallbackTolerance,
             NoSmoothLengthLimit))
        result.emplace_back(curve);
    return result;
}

// Interpolates a few evenly spread points, checks the others against the curve and starts again
// with about twice as many when one is too far off. This finds a curve with few points. The depth
// must be at least 1, so that two or more points are chosen and the spacing has a non-zero
// divisor.
Handle(Geom_BSplineCurve) PathSmoothEnginePrivate::FitWithTangents(
    const std::vector<gp_Pnt> &p_points, const gp_Vec &p_startTangent, const gp_Vec &p_endTangent,
    double p_squaredTolerance, int p_depth)
{
    const int n = int(p_points.size());
    if (n < 2)
        return {};
    const double power = std::pow(2.0, p_depth);
    const int k = int(std::lround(std::min(power, double(n))));
    // For 11 points, depth 1 picks indices 0 and 10; depth 2 has a spacing of 3.33 and picks 0, 3,
    // 7 and 10. The first and last points are always among them.
    const double spacing = double(n - 1) / double(k - 1);
    std::vector<int> selected;
    for (int j = 0; j < k; ++j) {
        const int index = int(std::lround(j * spacing));
        if (selected.empty() || selected.back() != index)
            selected.push_back(index);
    }
    std::vector<gp_Pnt> through;
    for (int index : selected)
        through.push_back(p_points[size_t(index)]);
    const Handle(Geom_BSplineCurve) curve =
        InterpolatePoints(through, &p_startTangent, &p_endTangent);
    if (curve.IsNull())
        return {};
    // Only the points between chosen ones are measured, since the curve passes through the chosen
    // ones.
    for (size_t s = 1; s < selected.size(); ++s) {
        for (int check = selected[s - 1] + 1; check < selected[s]; ++check) {
            if (SquaredDistanceToCurve(p_points[size_t(check)], curve) <= p_squaredTolerance)
                continue;
            // Ends the recursion: once the power reaches n, every point is chosen and none is left
            // to check. For 11 points that happens at depth 4.
            if (std::lround(power) < n)
                return FitWithTangents(p_points, p_startTangent, p_endTangent, p_squaredTolerance,
                                       p_depth + 1);
            return {};
        }
    }
    return curve;
}

// Looks for the places where the curve is perpendicular to the line from the point. The first
// minimum is returned; if there is none or the search fails, NoDistance makes the caller try more
// points.
double PathSmoothEnginePrivate::SquaredDistanceToCurve(const gp_Pnt &p_point,
                                                       const Handle(Geom_Curve) & p_curve)
{
    GeomAdaptor_Curve adaptor(p_curve);
    Extrema_ExtPC extrema(p_point, adaptor, SmoothExtremaTolerance);
    if (!extrema.IsDone())
        return NoDistance;
    // Extrema results are numbered from 1.
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        if (extrema.IsMin(i))
            return extrema.SquareDistance(i);
    }
    return NoDistance;
}

} // namespace NCAlgorithm
