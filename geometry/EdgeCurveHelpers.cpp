/*
 * Free functions that measure, cut, reverse and sample the curves under edges, along with small
 * helpers for points, polygons and angles; no state is kept between calls. Functions that build
 * edges take the curve without its location, work in the curve's own coordinates and let Placed
 * move the result to where the source edge lies. Functions that only evaluate mostly go through a
 * curve adaptor, which applies the location itself. Arc length queries meet in
 * ParameterAtArcLength, which SafeTangent also relies on where a derivative is unusable.
 */
#include "geometry/EdgeCurveHelpers.h"

#include "geometry/ArcLengthSolver.h"
#include "geometry/SizeLimits.h"
#include "geometry/Tolerances.h"

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_ExtCC.hxx>
#include <BRepExtrema_ExtPC.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <CPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double Pi = 3.141592653589793;
constexpr double AbscissaTolerance = 1e-12;

// Places an edge built on an untransformed curve where the source edge lies.
TopoDS_Edge Placed(const TopoDS_Edge &p_edge, const TopLoc_Location &p_location)
{
    // With copying off, a rigid transformation becomes the new edge's location and the curve
    // geometry stays shared.
    BRepBuilderAPI_Transform transform(p_edge, p_location.Transformation(), false);
    return TopoDS::Edge(transform.Shape());
}

// Tests each component by itself. A NaN component fails the comparison and so counts as not zero,
// which is why SafeTangent asks IsFiniteVector as well.
bool IsZeroVector(const gp_Vec &p_vector)
{
    const double tolerance = 1e-7;
    return std::fabs(p_vector.X()) <= tolerance && std::fabs(p_vector.Y()) <= tolerance &&
           std::fabs(p_vector.Z()) <= tolerance;
}

bool IsFiniteVector(const gp_Vec &p_vector)
{
    return std::isfinite(p_vector.X()) && std::isfinite(p_vector.Y()) &&
           std::isfinite(p_vector.Z());
}

// The parameter at arc length p_s from p_u0 on a 3-D or 2-D curve adaptor:
// solved from a guess by the first derivative, else without a guess.
template <typename Adaptor>
double ParameterAtArcLength(const Adaptor &p_curve, double p_s, double p_u0)
{
    const std::optional<double> parameter =
        ArcLengthSolver(AbscissaTolerance).GuessFromDerivative(true).Solve(p_curve, p_s, p_u0);
    // The solver reports failure as an empty result; it becomes an exception here, so callers
    // never go on with a made-up parameter.
    if (!parameter)
        throw std::runtime_error("ComputeParameterFromNaturalEdge Error");
    return *parameter;
}

TopoDS_Edge SplitPiece(const Handle(Geom_Curve) & p_curve, const TopLoc_Location &p_location,
                       double p_a, double p_b)
{
    // An empty or backward span gives a null edge instead of an exception, so SplitEdgeAtParams
    // can keep one entry per span.
    if (p_a >= p_b)
        return {};

    TopoDS_Edge piece;
    // A piece of nearly no parameter span on a periodic curve is taken as a
    // straight edge: the curve builder would read it as a whole period.
    if (p_curve->IsPeriodic() && p_b - p_a <= ParameterTolerance) {
        BRepBuilderAPI_MakeEdge maker(p_curve->Value(p_a), p_curve->Value(p_b));
        if (!maker.IsDone())
            return {};
        piece = Placed(maker.Edge(), p_location);
    } else {
        BRepBuilderAPI_MakeEdge maker(p_curve, p_a, p_b);
        if (!maker.IsDone())
            return {};
        piece = Placed(maker.Edge(), p_location);
    }

    // A finished builder is not enough: a piece without a 3-D curve is also reported as null.
    double first = 0.0;
    double last = 0.0;
    if (BRep_Tool::Curve(piece, first, last).IsNull())
        return {};
    return piece;
}

} // namespace

double EdgeFirstParameter(const TopoDS_Edge &p_edge)
{
    return BRepAdaptor_Curve(p_edge).FirstParameter();
}

double EdgeLastParameter(const TopoDS_Edge &p_edge)
{
    return BRepAdaptor_Curve(p_edge).LastParameter();
}

namespace {

// Whether the curve adaptor evaluates the curve by the curve's own
// evaluation: lines and conics (a trimmed curve by its basis); B-spline and
// Bezier curves it evaluates from a cache of the span, offset curves through
// an evaluator of its own.
bool IsEvaluatedByItself(const opencascade::handle<Geom_Curve> &p_curve)
{
    const Geom_Curve *basis = p_curve.get();
    // The cast holds because the loop is entered only for exactly this type.
    while (basis->DynamicType() == STANDARD_TYPE(Geom_TrimmedCurve))
        basis = static_cast<const Geom_TrimmedCurve *>(basis)->BasisCurve().get();
    return basis->IsKind(STANDARD_TYPE(Geom_Line)) || basis->IsKind(STANDARD_TYPE(Geom_Conic));
}

// The point at the start or the end of the edge's range, the very point the
// edge's curve adaptor gives there.  Lines and conics are evaluated without
// making the adaptor, which costs several times their evaluation (a contour's
// closed check asks for two ends again and again).
gp_Pnt EdgeRangeEnd(const TopoDS_Edge &p_edge, bool p_last)
{
    TopLoc_Location location;
    double first = 0.0;
    double last = 0.0;
    const opencascade::handle<Geom_Curve> curve = BRep_Tool::Curve(p_edge, location, first, last);
    // An edge may have no 3-D curve, only one on a surface; the adaptor can evaluate that too.
    if (curve.IsNull() || !IsEvaluatedByItself(curve)) {
        const BRepAdaptor_Curve adaptor(p_edge);
        return adaptor.Value(p_last ? adaptor.LastParameter() : adaptor.FirstParameter());
    }
    // The curve and its range are in local coordinates, so the location is applied after
    // evaluating.
    gp_Pnt point = curve->Value(p_last ? last : first);
    point.Transform(location.Transformation());
    return point;
}

} // namespace

// Start and end go by the parameter range, not by the edge's orientation flag: a reversed edge
// still starts at its first parameter.
gp_Pnt EdgeStartPoint(const TopoDS_Edge &p_edge)
{
    return EdgeRangeEnd(p_edge, false);
}

gp_Pnt EdgeEndPoint(const TopoDS_Edge &p_edge)
{
    return EdgeRangeEnd(p_edge, true);
}

gp_Pnt PointOnEdge(const TopoDS_Edge &p_edge, double p_u)
{
    return BRepAdaptor_Curve(p_edge).Value(p_u);
}

double EdgeLength(const TopoDS_Edge &p_edge)
{
    return CPnts_AbscissaPoint::Length(BRepAdaptor_Curve(p_edge));
}

bool NearestPointsOnEdges(const TopoDS_Edge &p_e1, const TopoDS_Edge &p_e2, double &p_u1,
                          double &p_u2, double p_maxSquaredDistance)
{
    BRepExtrema_ExtCC extrema(p_e1, p_e2);
    // Parallel edges have no single nearest pair, so they count as not found.
    if (!extrema.IsDone() || extrema.NbExt() < 1 || extrema.IsParallel())
        return false;

    double smallest = 1e10;
    for (int i = 1; i <= extrema.NbExt(); ++i) {
        const double squaredDistance = extrema.SquareDistance(i);
        if (squaredDistance < smallest) {
            smallest = squaredDistance;
            p_u1 = extrema.ParameterOnE1(i);
            p_u2 = extrema.ParameterOnE2(i);
        }
    }
    // The limit is a squared distance: 0.01 allows a gap of 0.1. The parameters may already have
    // been overwritten when this returns false, so use them only after true.
    return smallest <= p_maxSquaredDistance;
}

// Reverses the curve itself rather than flipping the orientation flag, so parameters then run the
// other way. A null edge gives a null edge; an edge without a 3-D curve throws.
TopoDS_Edge ReverseEdge(const TopoDS_Edge &p_edge)
{
    if (p_edge.IsNull())
        return {};

    TopLoc_Location location;
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(p_edge, location, first, last);
    if (curve.IsNull())
        throw std::runtime_error("ReverseEdge error");

    const Handle(Geom_Curve) reversed = curve->Reversed();
    // Reversal swaps the ends of the range, so the old last parameter becomes the new first. On a
    // line, where u becomes -u, the range 2 to 5 turns into -5 to -2.
    BRepBuilderAPI_MakeEdge maker(reversed, curve->ReversedParameter(last),
                                  curve->ReversedParameter(first));
    return Placed(maker.Edge(), location);
}

std::vector<TopoDS_Edge> SplitEdgeAtParams(const TopoDS_Edge &p_edge,
                                           const std::vector<double> &p_params)
{
    std::vector<TopoDS_Edge> pieces;
    // Also keeps the size() - 1 below from wrapping around on an empty list.
    if (p_params.size() < 2)
        return pieces;

    TopLoc_Location location;
    double first = 0.0;
    double last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(p_edge, location, first, last);
    pieces.reserve(p_params.size() - 1);
    // Piece i runs from parameter i to i + 1, and failed pieces stay in the list as null edges to
    // keep that numbering. Parameters 0, 1, 1, 3 give a piece, a null edge and a piece.
    for (size_t i = 0; i + 1 < p_params.size(); ++i)
        pieces.push_back(SplitPiece(curve, location, p_params[i], p_params[i + 1]));
    return pieces;
}

double ComputeParameterFromNaturalEdge(const Adaptor3d_Curve &p_curve, double p_s, double p_u0)
{
    return ParameterAtArcLength(p_curve, p_s, p_u0);
}

double ComputeParameterFromNaturalEdge2d(const Adaptor2d_Curve2d &p_curve, double p_s, double p_u0)
{
    // Unlike the 3-D version, this one refuses to walk backwards; SafeTangent needs negative
    // lengths there.
    if (p_s < 0.0)
        throw std::exception();
    return ParameterAtArcLength(p_curve, p_s, p_u0);
}

// Returns the first derivative where it is usable, else a chord over about p_h of arc length
// divided by its parameter span. The result is not normalised. The fallback can throw when the arc
// length search fails.
gp_Vec SafeTangent(const Adaptor3d_Curve &p_curve, double p_u, double p_h, gp_Pnt *p_point)
{
    gp_Pnt point;
    gp_Vec derivative;
    p_curve.D1(p_u, point, derivative);
    if (p_point)
        *p_point = point;
    if (!IsZeroVector(derivative) && IsFiniteVector(derivative))
        return derivative;

    const double first = p_curve.FirstParameter();
    const double last = p_curve.LastParameter();
    // At the end of the curve there is no room ahead, so the chord is taken backwards. It still
    // runs from the earlier point to the later one, which keeps the tangent pointing along the
    // curve.
    if (std::fabs(p_u - last) < ParameterTolerance) {
        double g = ComputeParameterFromNaturalEdge(p_curve, -p_h, p_u);
        // A step past the start is replaced by the middle of what remains: with first 0 and p_u
        // 0.5, g becomes 0.25.
        if (g < first)
            g = (first + p_u) / 2.0;
        return gp_Vec(p_curve.Value(g), point) / (p_u - g);
    }
    double g = ComputeParameterFromNaturalEdge(p_curve, p_h, p_u);
    if (g > last)
        g = (last + p_u) / 2.0;
    return gp_Vec(point, p_curve.Value(g)) / (g - p_u);
}

std::vector<CurveSample> SampleCurveByLength(const Adaptor3d_Curve &p_curve, double p_length,
                                             double p_step)
{
    std::vector<CurveSample> samples;
    // A zero or non-finite step, or a length that is no number, would ask for
    // no count at all or for more samples than memory holds: refuse it with
    // no samples, as a negative count does.
    const double count = std::trunc(p_length / p_step + 1.0);
    // Written as a negated comparison so that NaN is refused too. The check must precede the
    // conversion to int, which is undefined for values out of range.
    if (!(count >= 1.0) || count > MaxSampleCount)
        return samples;

    const int sampleCount = int(count);
    const double first = p_curve.FirstParameter();
    const double last = p_curve.LastParameter();
    samples.reserve(size_t(sampleCount) + 1);
    for (int i = 0; i <= sampleCount; ++i) {
        // Samples are even in parameter, not in arc length; p_step only sets their number. Length
        // 10 and step 3 give 4 intervals and 5 samples, both ends included.
        const double u = first + (last - first) / sampleCount * i;
        samples.push_back({p_curve.Value(u), u});
    }
    return samples;
}

std::vector<CurveSample> SampleCurve(const Adaptor3d_Curve &p_curve, double p_step)
{
    return SampleCurveByLength(p_curve, CPnts_AbscissaPoint::Length(p_curve), p_step);
}

// Sums the signed trapezoids under the edges; a positive sum means clockwise. Only consecutive
// points are joined, so the closing edge counts only if the first point is repeated at the end.
// The closed square (0,0), (0,1), (1,1), (1,0) gives 2 - 1 = 1, hence true.
bool PolygonIsClockwise(const std::vector<gp_Pnt2d> &p_points)
{
    double lowest = 1e10;
    for (const gp_Pnt2d &point : p_points)
        lowest = std::min(lowest, point.Y());
    if (p_points.size() == 1)
        return false;

    const double base = lowest - 1.0;
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < p_points.size(); ++i) {
        // The base is subtracted in double before narrowing to float, so a polygon far from the
        // origin keeps its digits.
        const float nextHeight = float(p_points[i + 1].Y() - base);
        const float height = float(p_points[i].Y() - base);
        const float width = float(p_points[i + 1].X() - p_points[i].X());
        sum += (nextHeight + height) * width * 0.5f;
    }
    return sum > 0.0f;
}

double NormalizeAngle(double p_angle)
{
    if (!std::isfinite(p_angle))
        return std::numeric_limits<double>::quiet_NaN();

    // Whole turns are removed at once; a quotient beyond the 32-bit range is
    // removed exactly instead, so that the stepping below stays short.
    const double turns = std::trunc(p_angle / TwoPi);
    double angle = std::fabs(turns) <= double(std::numeric_limits<int>::max())
                       ? p_angle - int(turns) * TwoPi
                       : std::fmod(p_angle, TwoPi);
    // Less than one turn is left here, so a single step brings the angle into -Pi to Pi: 4.0
    // becomes about -2.283, while 7.0 has already become 0.717 above.
    while (angle > Pi)
        angle -= TwoPi;
    while (angle < -Pi)
        angle += TwoPi;
    return angle;
}

gp_Pnt2d Centroid2d(const std::vector<gp_Pnt2d> &p_points)
{
    double x = 0.0;
    double y = 0.0;
    for (const gp_Pnt2d &point : p_points) {
        x += point.X();
        y += point.Y();
    }
    // This is the mean of the points, not the centre of the area, so a repeated closing point
    // counts twice. An empty list divides 0 by 0 and gives NaN coordinates.
    const double count = double(p_points.size());
    return {x / count, y / count};
}

// p_u is written only on success. The limit is a squared distance, and of equally near projections
// the first one wins.
bool ProjectVertexOnEdge(const TopoDS_Vertex &p_vertex, const TopoDS_Edge &p_edge,
                         double p_maxSquaredDistance, double &p_u)
{
    BRepExtrema_ExtPC extrema(p_vertex, p_edge);
    if (!extrema.IsDone() || extrema.NbExt() < 1)
        return false;

    int nearest = 1;
    for (int i = 2; i <= extrema.NbExt(); ++i) {
        if (extrema.SquareDistance(i) < extrema.SquareDistance(nearest))
            nearest = i;
    }
    if (extrema.SquareDistance(nearest) > p_maxSquaredDistance)
        return false;
    p_u = extrema.Parameter(nearest);
    return true;
}

bool IsAtEdgeEnd(const TopoDS_Edge &p_edge, const gp_Pnt &p_point, double p_distance)
{
    return p_point.Distance(EdgeStartPoint(p_edge)) <= p_distance ||
           p_point.Distance(EdgeEndPoint(p_edge)) <= p_distance;
}

// Compares distances in space, not parameters, and tries the start first. On a closed edge, whose
// ends coincide, a p_u close to the last parameter therefore snaps to the first. p_u is unchanged
// when false is returned.
bool SnapToEdgeEnd(const TopoDS_Edge &p_edge, double &p_u, double p_distance)
{
    const BRepAdaptor_Curve curve(p_edge);
    const gp_Pnt point = curve.Value(p_u);
    if (point.Distance(curve.Value(curve.FirstParameter())) <= p_distance) {
        p_u = curve.FirstParameter();
        return true;
    }
    if (point.Distance(curve.Value(curve.LastParameter())) <= p_distance) {
        p_u = curve.LastParameter();
        return true;
    }
    return false;
}

gp_Dir FaceNormalAwayFromAxis(const TopoDS_Face &p_face, const gp_Pnt &p_point,
                              const gp_Ax1 &p_axis)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(p_face);
    GeomAPI_ProjectPointOnSurf projection(p_point, surface);
    double u = 0.0;
    double v = 0.0;
    // Raises StdFail_NotDone when the point has no projection on the surface.
    projection.LowerDistanceParameters(u, v);
    GeomLProp_SLProps properties(surface, u, v, 1, 1e-9);
    gp_Dir normal = properties.Normal();

    const gp_Vec fromAxisOrigin(p_axis.Location(), p_point);
    const gp_Vec alongAxis = gp_Vec(p_axis.Direction()) * fromAxisOrigin.Dot(p_axis.Direction());
    // Removing the part along the axis leaves the radial direction, which decides the sign. For a
    // Y axis through the origin and the point (3, 5, 0) it is (3, 0, 0), so a normal of (-1, 0, 0)
    // is flipped.
    if (normal.Dot(fromAxisOrigin - alongAxis) < 0.0)
        normal.Reverse();
    return normal;
}

double CurveCurvature(const Adaptor3d_Curve &p_curve, double p_u)
{
    try {
        gp_Pnt point;
        gp_Vec first;
        gp_Vec second;
        p_curve.D2(p_u, point, first, second);
        const double speed = first.Magnitude();
        // The cross product over the cubed speed does not depend on the parametrisation. A circle
        // of radius 5 by angle gives 25 / 125 = 0.2.
        return first.Crossed(second).Magnitude() / (speed * speed * speed);
    } catch (const Standard_Failure &) {
        // A failed evaluation counts as straight.
        return 0.0;
    }
}

std::vector<gp_Pnt> RemoveClosePoints(const std::vector<gp_Pnt> &p_points, double p_distance)
{
    std::vector<gp_Pnt> kept;
    kept.reserve(p_points.size());
    for (const gp_Pnt &point : p_points) {
        // Measures from the last point kept, not the last one read, so small steps add up: with
        // p_distance 1 and points 0.4 apart on a line, the first and the fourth are kept. The
        // final point may be dropped.
        if (kept.empty() || kept.back().Distance(point) >= p_distance)
            kept.push_back(point);
    }
    return kept;
}

bool IsEqualXZ(const gp_Pnt &p_a, const gp_Pnt &p_b, double p_tolerance)
{
    // Y is ignored and X and Z are tested separately, so offsets of 0.08 in both pass a tolerance
    // of 0.1 although the points are about 0.113 apart.
    return std::fabs(p_a.X() - p_b.X()) <= p_tolerance &&
           std::fabs(p_a.Z() - p_b.Z()) <= p_tolerance;
}

gp_Pnt BoxCenter(const Bnd_Box &p_box)
{
    // A void box has no corners, and CornerMin raises an exception for it.
    const gp_Pnt low = p_box.CornerMin();
    const gp_Pnt high = p_box.CornerMax();
    return {(low.X() + high.X()) / 2.0, (low.Y() + high.Y()) / 2.0, (low.Z() + high.Z()) / 2.0};
}
