#include "geometry/CurveFitting.h"

#include <GC_MakeSegment.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// A stretch of points [start, end]; neighbouring stretches share their end point.
struct IndexRange
{
    int start;
    int end;
};

struct PointGroup
{
    int start;
    int end;
    bool straight;
};

std::vector<gp_Pnt> WithoutDuplicates(const std::vector<gp_Pnt> &p_points)
{
    std::vector<gp_Pnt> kept;
    kept.reserve(p_points.size());
    for (const gp_Pnt &point : p_points) {
        if (kept.empty() || kept.back().Distance(point) > 1e-6)
            kept.push_back(point);
    }
    return kept;
}

bool ContinuesRun(const std::vector<gp_Pnt> &p_points, const IndexRange &p_run, int p_index)
{
    const gp_XYZ &start = p_points[p_run.start].XYZ();
    const gp_XYZ towardsPoint = p_points[p_index].XYZ() - start;
    if (towardsPoint.Modulus() <= std::numeric_limits<double>::min())
        return true;
    const gp_XYZ reference = (p_points[p_run.end].XYZ() - start).Normalized();
    return towardsPoint.Normalized().IsEqual(reference, 1e-10);
}

// Stretches of points that keep the direction they started with.
std::vector<IndexRange> CollectRuns(const std::vector<gp_Pnt> &p_points)
{
    std::vector<IndexRange> runs;
    const int count = int(p_points.size());
    for (int i = 0; i < count; ++i) {
        if (runs.empty()) {
            runs.push_back({i, i});
            continue;
        }
        IndexRange &run = runs.back();
        if (run.start == run.end || ContinuesRun(p_points, run, i)) {
            run.end = i;
            continue;
        }
        // A turn: the next run starts where this one ends and runs on to the
        // point after the turn, which sets its direction.
        runs.push_back({run.end, i});
    }
    return runs;
}

// Long runs stay straight; consecutive short runs merge into curved stretches.
std::vector<PointGroup> GroupRuns(const std::vector<gp_Pnt> &p_points,
                                  const std::vector<IndexRange> &p_runs)
{
    std::vector<PointGroup> groups;
    for (const IndexRange &run : p_runs) {
        if (p_points[run.start].SquareDistance(p_points[run.end]) > 4.0)
            groups.push_back({run.start, run.end, true});
        else if (groups.empty() || groups.back().straight)
            groups.push_back({run.start, run.end, false});
        else
            groups.back().end = run.end;
    }
    return groups;
}

// Pieces of a curved group of about p_step of chord length each.
std::vector<IndexRange> ChunkByChord(const std::vector<gp_Pnt> &p_points, const PointGroup &p_group,
                                     double p_step)
{
    std::vector<IndexRange> chunks;
    double chord = 0.0;
    for (int k = p_group.start; k <= p_group.end; ++k) {
        if (chunks.empty()) {
            chunks.push_back({k, k});
            continue;
        }
        IndexRange &chunk = chunks.back();
        chord += p_points[k].Distance(p_points[chunk.end]);
        chunk.end = k;
        if (chord >= p_step) {
            chord = 0.0;
            chunks.push_back({k, k});
        }
    }
    chunks.back().end = p_group.end;
    if (chunks.back().start == p_group.end)
        chunks.pop_back();
    if (chunks.size() >= 2 &&
        p_points[chunks.back().start].Distance(p_points[p_group.end]) < p_step * 0.5) {
        const int end = chunks.back().end;
        chunks.pop_back();
        chunks.back().end = end;
    }
    return chunks;
}

Handle(Geom_Curve) ApproximateChunk(const std::vector<gp_Pnt> &p_points, const IndexRange &p_chunk,
                                    int p_continuity, double p_tol)
{
    TColgp_Array1OfPnt points(1, p_chunk.end - p_chunk.start + 1);
    for (int k = p_chunk.start; k <= p_chunk.end; ++k)
        points(k - p_chunk.start + 1) = p_points[k];
    GeomAPI_PointsToBSpline approximation(points, 3, 8, GeomAbs_Shape(p_continuity), p_tol);
    return Handle(Geom_Curve)(approximation.Curve());
}

// Checked points are located along fitted curves on polylines of at least
// this many pieces per curve, each at most this long, searched from a few
// pieces behind the last point found over a window ahead; then a few Newton
// steps on the curve give the distance.
constexpr int CheckPolylineProbe = 16;
constexpr double CheckPolylineStep = 0.25;
constexpr size_t CheckWindowBack = 4;
constexpr size_t CheckWindowAhead = 64;
constexpr int CheckNewtonSteps = 4;

// A point of the coarse polyline along fitted curves, with where it lies.
struct CurveVertex
{
    gp_Pnt point;
    size_t curve;
    double u;
};

// The fitted curves as polylines of at least CheckPolylineProbe pieces each,
// at most CheckPolylineStep long: only to find where along the curves a
// point lies; the distance itself is measured on the curve.
std::vector<std::vector<CurveVertex>> CurvesAsPolylines(const std::vector<Handle(Geom_Curve)> &p_curves)
{
    std::vector<std::vector<CurveVertex>> polylines;
    for (size_t c = 0; c < p_curves.size(); ++c) {
        const Handle(Geom_Curve) &curve = p_curves[c];
        const double first = curve->FirstParameter();
        const double span = curve->LastParameter() - first;
        double probeLength = 0.0;
        gp_Pnt previous = curve->Value(first);
        for (int k = 1; k <= CheckPolylineProbe; ++k) {
            const gp_Pnt point = curve->Value(first + span * k / CheckPolylineProbe);
            probeLength += previous.Distance(point);
            previous = point;
        }
        const int count =
            std::max(CheckPolylineProbe, int(std::ceil(probeLength / CheckPolylineStep)));
        std::vector<CurveVertex> polyline;
        polyline.reserve(size_t(count) + 1);
        for (int k = 0; k <= count; ++k) {
            const double u = first + span * k / count;
            polyline.push_back({curve->Value(u), c, u});
        }
        polylines.push_back(std::move(polyline));
    }
    return polylines;
}

// The parameter along the segment of the polyline nearest to the point, and
// the distance to the segment.
double NearestOnSegment(const gp_Pnt &p_point, const CurveVertex &p_from, const CurveVertex &p_to,
                        double &p_u)
{
    const gp_Vec along(p_from.point, p_to.point);
    const gp_Vec to(p_from.point, p_point);
    const double squared = along.SquareMagnitude();
    const double t = squared > 0 ? std::clamp(to.Dot(along) / squared, 0.0, 1.0) : 0.0;
    p_u = p_from.u + t * (p_to.u - p_from.u);
    return p_from.point.Translated(t * along).Distance(p_point);
}

// The distance from the point to the curve near parameter p_u: Newton's
// steps on (C(u) - P) . C'(u) = 0, kept within the curve's range.
double DistanceNear(const Handle(Geom_Curve) &p_curve, const gp_Pnt &p_point, double p_u)
{
    double u = p_u;
    for (int step = 0; step < CheckNewtonSteps; ++step) {
        gp_Pnt at;
        gp_Vec d1, d2;
        p_curve->D2(u, at, d1, d2);
        const gp_Vec off(p_point, at);
        const double slope = d1.SquareMagnitude() + off.Dot(d2);
        if (slope <= 0.0)
            break;
        u = std::clamp(u - off.Dot(d1) / slope, p_curve->FirstParameter(), p_curve->LastParameter());
    }
    return p_curve->Value(u).Distance(p_point);
}

} // namespace

bool PointsLieOnCurves(const std::vector<gp_Pnt> &p_points,
                       const std::vector<Handle(Geom_Curve)> &p_curves, double p_tolerance)
{
    if (p_points.empty())
        return true;
    const std::vector<std::vector<CurveVertex>> polylines = CurvesAsPolylines(p_curves);
    size_t curve = 0;
    size_t segment = 1;
    for (const gp_Pnt &point : p_points) {
        // The nearest segment from a little behind the last one found, a
        // window ahead.
        double best = std::numeric_limits<double>::max();
        double bestU = 0.0;
        size_t bestCurve = curve;
        size_t bestSegment = segment;
        size_t c = curve;
        size_t i = segment > CheckWindowBack ? segment - CheckWindowBack : 1;
        for (size_t looked = 0; looked < CheckWindowAhead && c < polylines.size(); ++looked) {
            if (i >= polylines[c].size()) {
                ++c;
                i = 1;
                continue;
            }
            double u = 0.0;
            const double distance = NearestOnSegment(point, polylines[c][i - 1], polylines[c][i], u);
            if (distance < best) {
                best = distance;
                bestU = u;
                bestCurve = c;
                bestSegment = i;
            }
            ++i;
        }
        curve = bestCurve;
        segment = bestSegment;
        if (best == std::numeric_limits<double>::max()
            || DistanceNear(p_curves[curve], point, bestU) > p_tolerance)
            return false;
    }
    return true;
}

std::vector<Handle(Geom_Curve)> FitCurvesToPoints(const std::vector<gp_Pnt> &p_points,
                                                  int p_continuity, double p_tol, double p_step,
                                                  const std::function<bool()> &p_stopRequested)
{
    std::vector<Handle(Geom_Curve)> curves;
    const std::vector<gp_Pnt> points = WithoutDuplicates(p_points);
    if (points.size() <= 1)
        return curves;

    for (const PointGroup &group : GroupRuns(points, CollectRuns(points))) {
        if (group.straight) {
            curves.push_back(GC_MakeSegment(points[group.start], points[group.end]).Value());
            continue;
        }
        for (const IndexRange &chunk : ChunkByChord(points, group, p_step)) {
            if (p_stopRequested && p_stopRequested())
                return curves;
            curves.push_back(ApproximateChunk(points, chunk, p_continuity, p_tol));
        }
    }
    return curves;
}

Handle(Geom_BSplineCurve)
    InterpolatePoints(const std::vector<gp_Pnt> &p_points, const gp_Vec *p_startTangent,
                      const gp_Vec *p_endTangent)
{
    try {
        Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, int(p_points.size()));
        for (size_t i = 0; i < p_points.size(); ++i)
            points->SetValue(int(i) + 1, p_points[i]);
        GeomAPI_Interpolate interpolation(points, false, 0.0);
        if (p_startTangent && p_endTangent)
            interpolation.Load(*p_startTangent, *p_endTangent, true);
        interpolation.Perform();
        if (!interpolation.IsDone())
            return {};
        return interpolation.Curve();
    } catch (const Standard_Failure &) {
        return {};
    }
}

Handle(Geom2d_Curve)
    MakeArcBSpline2d(const gp_Pnt2d &p_start, const gp_Pnt2d &p_corner, const gp_Pnt2d &p_end)
{
    try {
        const double angle = std::fabs(gp_Vec2d(p_start, p_corner).Angle(gp_Vec2d(p_start, p_end)));
        TColgp_Array1OfPnt2d poles(1, 3);
        poles(1) = p_start;
        poles(2) = p_corner;
        poles(3) = p_end;
        TColStd_Array1OfReal weights(1, 3);
        weights(1) = 1.0;
        weights(2) = std::cos(angle);
        weights(3) = 1.0;
        TColStd_Array1OfReal knots(1, 2);
        knots(1) = 0.0;
        knots(2) = 1.0;
        TColStd_Array1OfInteger multiplicities(1, 2);
        multiplicities(1) = 3;
        multiplicities(2) = 3;
        return new Geom2d_BSplineCurve(poles, weights, knots, multiplicities, 2, false);
    } catch (const Standard_Failure &) {
        return {};
    } catch (const std::exception &) {
        return {};
    }
}
