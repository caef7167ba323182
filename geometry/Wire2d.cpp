/*
 * Works on a tube section held as an ordered run of 2D curves with a table of running lengths
 * beside it. Points are projected to their nearest foot, positions are converted between
 * curve-and-parameter and length along the run, and the run can be re-ordered, transformed,
 * filleted, offset or turned into a 3D wire. Section X and Y stand for X and Z in space, with the
 * tube along Y. UpdateLengths fills the table; after the curves change it has to run again before
 * lengths are read.
 */
#include "geometry/Wire2d.h"

#include "geometry/ArcLengthSolver.h"
#include "geometry/CurveFitting.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/SectionFitter.h"
#include "geometry/SizeLimits.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <ElCLib.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin2d.hxx>

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

const double ClosureTolerance = 1e-10;
const double IntersectionTolerance = 1e-6;
const double CornerTolerance = 1e-4;
// Compared with squared distances, so it stands for a distance of 0.01.
const double HintTolerance = 1e-4;
const double ProbeLength = 1e6;
const double ParallelTolerance = 1e-12;
// A foot this close outside a curve's parameter range still lies on it, as in
// the numerical projection.
const double FootParameterTolerance = 1e-10;
// Relative to the sizes involved: far above the rounding of a foot's
// distance (some 1e-15), far below any distance between two section curves.
const double CircleBoundMargin = 1e-9;
// The integration of arc lengths runs to this tolerance: with the default fixed
// order a whole ellipse of 30 x 20 comes out 0.04 mm too long, and the table
// would then disagree with the arc-length inversion.
const double WireLengthTolerance = 1e-12;

// Offset: sampling step of curved pieces and the integer scale of the polygon.
const double OffsetSampleStep = 0.02;
const double OffsetScale = 10000.0;

[[noreturn]] void ThrowBadIndex()
{
    throw std::out_of_range("invalid vector subscript");
}

gp_Pnt2d StartPoint(const Handle(Geom2d_Curve) & p_curve)
{
    return p_curve->Value(p_curve->FirstParameter());
}

gp_Pnt2d EndPoint(const Handle(Geom2d_Curve) & p_curve)
{
    return p_curve->Value(p_curve->LastParameter());
}

// The derivative is not normalised and its size depends on the parametrisation, so it serves for
// angles only.
gp_Vec2d StartTangent(const Handle(Geom2d_Curve) & p_curve)
{
    return p_curve->DN(p_curve->FirstParameter(), 1);
}

gp_Vec2d EndTangent(const Handle(Geom2d_Curve) & p_curve)
{
    return p_curve->DN(p_curve->LastParameter(), 1);
}

// The geometry is copied before it is transformed, so a curve that other wires hold through the
// same handle stays as it is.
Handle(Geom2d_Curve) TransformedCopy(const Handle(Geom2d_Curve) & p_curve, const gp_Trsf2d &p_trsf)
{
    return Handle(Geom2d_Curve)::DownCast(p_curve->Transformed(p_trsf));
}

// Takes a foot at p_parameter, p_squared away, when it is strictly nearer
// than the running minimum.
bool TakeNearer(double p_squared, double p_parameter, double &p_best, double &p_bestParameter)
{
    // The negated comparison also refuses a distance that is not a number; on a tie the earlier
    // foot stays.
    if (!(p_squared < p_best))
        return false;
    p_best = p_squared;
    p_bestParameter = p_parameter;
    return true;
}

bool WithinRange(double p_parameter, double p_first, double p_last)
{
    return p_parameter >= p_first - FootParameterTolerance &&
           p_parameter <= p_last + FootParameterTolerance;
}

// The foot on a line is its one orthogonal foot, when it lies in the range.
bool ProjectOnLine(const gp_Pnt2d &p_point, const gp_Lin2d &p_line, double p_first,
                   double p_last, double &p_best, double &p_parameter)
{
    // The direction has unit length, so the dot product is itself the line's parameter: from (1,
    // 0) along +X, the point (4, 3) gives u = 3 and a squared distance of 9.
    const double u = gp_Vec2d(p_line.Location(), p_point).Dot(gp_Vec2d(p_line.Direction()));
    if (!WithinRange(u, p_first, p_last))
        return false;
    return TakeNearer(ElCLib::Value(u, p_line).SquareDistance(p_point), u, p_best, p_parameter);
}

// No point of a circle lies nearer than |d - r| (d the distance of the centre):
// an arc whose circle lies farther than the best foot so far by more than
// the rounding of both distances cannot give a nearer foot, so its feet are
// not sought (the angle and its two evaluations are most of a section's
// projection, which the profile link and the interpolator run again and
// again).
bool IsCircleFartherThan(const gp_Pnt2d &p_point, const gp_Circ2d &p_circle, double p_centreDistance,
                         double p_best)
{
    // The leading 1.0 keeps the margin from vanishing for small sections near the origin. With the
    // centre 5 away and a radius of 2 the circle is 3 away, so a best squared distance of 4 rules
    // it out.
    const double size = 1.0 + p_circle.Radius() + p_centreDistance + p_point.XY().Modulus();
    return std::abs(p_centreDistance - p_circle.Radius()) > std::sqrt(p_best) + CircleBoundMargin * size;
}

// A circle has two orthogonal feet, on the ray from the centre through the
// point and opposite; a point on the centre has none.  The angles are taken
// into the period that starts at the first parameter.
bool ProjectOnCircle(const gp_Pnt2d &p_point, const gp_Circ2d &p_circle, double p_first,
                     double p_last, double &p_best, double &p_parameter)
{
    const gp_Vec2d radial(p_circle.Location(), p_point);
    const double centreDistance = radial.Magnitude();
    if (centreDistance <= Precision::Confusion())
        return false;
    if (IsCircleFartherThan(p_point, p_circle, centreDistance, p_best))
        return false;
    // The angle is measured in the circle's own frame, so that a mirrored circle, whose Y
    // direction is turned over, still gets the parameter its evaluation expects.
    const gp_Ax22d &frame = p_circle.Axis();
    const double angle = std::atan2(radial.Dot(gp_Vec2d(frame.YDirection())),
                                    radial.Dot(gp_Vec2d(frame.XDirection())));
    bool found = false;
    for (double u : {angle, angle + M_PI}) {
        u = ElCLib::InPeriod(u, p_first, p_first + 2.0 * M_PI);
        // A foot just short of the start comes back a full turn later: on an arc from 0 to 1,
        // -1e-12 turns into nearly 2 pi. Taking the turn off again lets the range tolerance accept
        // it.
        if (u > p_last + FootParameterTolerance &&
            u - 2.0 * M_PI >= p_first - FootParameterTolerance)
            u -= 2.0 * M_PI;
        // The range test has to come first, because TakeNearer overwrites the running minimum as
        // soon as it accepts a distance.
        if (WithinRange(u, p_first, p_last) &&
            TakeNearer(ElCLib::Value(u, p_circle).SquareDistance(p_point), u, p_best, p_parameter))
            found = true;
    }
    return found;
}

// Orthogonal feet of the point on one curve: the best one replaces the
// running minimum only when it is strictly nearer.  Straight and circular
// curves, which make up most tube sections, are solved in closed form: the
// numerical search costs some hundred times more, and the interpolator
// projects every sample of a path.
bool ProjectOnCurve(const gp_Pnt2d &p_point, const Handle(Geom2d_Curve) & p_curve, double &p_best,
                    double &p_parameter)
{
    // Read from the curve as given, before its trim is stripped below: the basis of a trimmed line
    // is unbounded, while a foot counts only on the trimmed part. Both share the same parameters,
    // so a foot on the basis holds for the curve.
    const double first = p_curve->FirstParameter();
    const double last = p_curve->LastParameter();
    // Exact type tests: cheaper than down-casts, and lines and circles have no
    // kinds of their own.
    const Geom2d_Curve *basis = p_curve.get();
    if (basis->DynamicType() == STANDARD_TYPE(Geom2d_TrimmedCurve))
        basis = static_cast<const Geom2d_TrimmedCurve *>(basis)->BasisCurve().get();
    if (basis->DynamicType() == STANDARD_TYPE(Geom2d_Line))
        return ProjectOnLine(p_point, static_cast<const Geom2d_Line *>(basis)->Lin2d(), first,
                             last, p_best, p_parameter);
    if (basis->DynamicType() == STANDARD_TYPE(Geom2d_Circle))
        return ProjectOnCircle(p_point, static_cast<const Geom2d_Circle *>(basis)->Circ2d(), first,
                               last, p_best, p_parameter);
    Geom2dAPI_ProjectPointOnCurve projector(p_point, p_curve, first, last);
    bool found = false;
    for (int i = 1; i <= projector.NbPoints(); ++i) {
        if (TakeNearer(projector.Point(i).SquareDistance(p_point), projector.Parameter(i), p_best,
                       p_parameter))
            found = true;
    }
    return found;
}

// Feet are accepted slightly outside the range; this brings the parameter back onto the curve
// before anyone evaluates it.
double ClampToCurve(const Handle(Geom2d_Curve) & p_curve, double p_parameter)
{
    return std::clamp(p_parameter, p_curve->FirstParameter(), p_curve->LastParameter());
}

bool IsParallelOrOpposite(const gp_Dir2d &p_a, const gp_Dir2d &p_b)
{
    const double angle = std::abs(p_a.Angle(p_b));
    return angle <= CornerTolerance || std::abs(angle - M_PI) <= CornerTolerance;
}

} // namespace

const Handle(Geom2d_Curve) & CWire2d::CurveAt(int p_index) const
{
    if (p_index < 0 || p_index >= CurveCount())
        ThrowBadIndex();
    return curves[p_index];
}

// Index -1 stands for the start of the wire, so the length before curve i is entry i - 1 even for
// the first curve. The check is against the table, not the curves: a table that was never built
// throws here.
double CWire2d::TableEntry(int p_index) const
{
    if (p_index == -1)
        return 0.0;
    if (p_index < 0 || p_index >= int(lengths.size()))
        ThrowBadIndex();
    return lengths[p_index];
}

bool CWire2d::IsStraight(int p_index) const
{
    return Geom2dAdaptor_Curve(CurveAt(p_index)).GetType() == GeomAbs_Line;
}

// The handle comparison skips the very same object only, so a curve of this wire can be met with
// the others, while an equal copy is not skipped. A crossing at the joint of two curves can be
// reported once for each.
std::vector<gp_Pnt2d> CWire2d::Intersect(const Handle(Geom2d_Curve) & p_curve) const
{
    std::vector<gp_Pnt2d> points;
    for (const Handle(Geom2d_Curve) & curve : curves) {
        if (curve == p_curve)
            continue;
        Geom2dAPI_InterCurveCurve intersector(curve, p_curve, IntersectionTolerance);
        for (int i = 1; i <= intersector.NbPoints(); ++i)
            points.push_back(intersector.Point(i));
    }
    return points;
}

// Curve ends are no candidates of their own on lines and arcs: only orthogonal feet count. For a
// unit square at the origin, (2, 2) has no foot on any side; the result is then NoProjection and
// both outputs keep their values. Otherwise the result is the squared distance, and on a tie the
// earlier curve wins.
double CWire2d::ProjectPoint(const gp_Pnt2d &p_point, int &p_index, double &p_parameter) const
{
    double best = NoProjection;
    int bestIndex = -1;
    double bestParameter = 0.0;
    for (int i = 0; i < CurveCount(); ++i) {
        if (ProjectOnCurve(p_point, curves[i], best, bestParameter))
            bestIndex = i;
    }
    if (bestIndex < 0)
        return NoProjection;
    p_index = bestIndex;
    p_parameter = ClampToCurve(curves[bestIndex], bestParameter);
    return best;
}

// A negative index or an empty wire gives NoProjection, but an index past the end throws. Without
// a foot p_outIndex is left alone, while p_parameter is still clamped into the curve's range, so
// it must hold a number before the call.
double CWire2d::ProjectPointOnCurve(const gp_Pnt2d &p_point, int p_curveIndex, int &p_outIndex,
                                    double &p_parameter) const
{
    if (p_curveIndex < 0 || IsEmpty())
        return NoProjection;
    const Handle(Geom2d_Curve) &curve = CurveAt(p_curveIndex);
    double best = NoProjection;
    if (ProjectOnCurve(p_point, curve, best, p_parameter))
        p_outIndex = p_curveIndex;
    p_parameter = ClampToCurve(curve, p_parameter);
    return best;
}

double CWire2d::ProjectPointOnCurve(const gp_Pnt2d &p_point, int p_curveIndex,
                                    double &p_parameter) const
{
    int index = -1;
    return ProjectPointOnCurve(p_point, p_curveIndex, index, p_parameter);
}

// A foot on the hinted curve within the tolerance is taken at once, even if another curve is
// nearer; a farther one leads to a search of the whole wire. Neighbouring samples of a path thus
// mostly cost one projection instead of one per curve.
double CWire2d::ProjectPointWithHint(const gp_Pnt2d &p_point, int p_hintIndex, int &p_index,
                                     double &p_parameter) const
{
    double squared = NoProjection;
    if (p_hintIndex >= 0)
        squared = ProjectPointOnCurve(p_point, p_hintIndex, p_index, p_parameter);
    if (p_hintIndex < 0 || squared > HintTolerance)
        squared = ProjectPoint(p_point, p_index, p_parameter);
    return squared;
}

// Either pointer may be null. ProjectPoint leaves the index untouched when no curve has a foot, so
// the index tells whether one was found; on false nothing is written.
bool CWire2d::FindProjection(const gp_Pnt2d &p_point, CurveParam *p_param,
                             double *p_squaredDistance) const
{
    CurveParam found;
    const double squared = ProjectPoint(p_point, found.index, found.parameter);
    if (found.index < 0)
        return false;
    if (p_param)
        *p_param = found;
    if (p_squaredDistance)
        *p_squaredDistance = squared;
    return true;
}

// Moves the point within its own cross-section: Y is kept, while X and Z go to the nearest foot.
// An empty wire returns the point unchanged, and a squared distance of FarFromSurface or more
// throws.
gp_XYZ CWire2d::Point2Surface(const gp_XYZ &p_point) const
{
    if (IsEmpty())
        return p_point;
    int index = -1;
    double parameter = 0.0;
    if (ProjectPoint(gp_Pnt2d(p_point.X(), p_point.Z()), index, parameter) >= FarFromSurface)
        throw std::runtime_error("Point2Surface Error.");
    const gp_Pnt2d foot = curves[index]->Value(parameter);
    return gp_XYZ(foot.X(), p_point.Y(), foot.Y());
}

// Compares the last end with the first start only; gaps inside the run are not looked at. An empty
// wire throws, so callers that allow one have to test for it first.
bool CWire2d::IsClosed() const
{
    if (IsEmpty())
        ThrowBadIndex();
    return StartPoint(curves.front()).Distance(EndPoint(curves.back())) <= ClosureTolerance;
}

bool CWire2d::IsClockwise() const
{
    if (!IsClosed())
        throw std::runtime_error("Curves is not closed");
    std::vector<gp_Pnt2d> samples;
    samples.reserve(curves.size() * 4);
    for (const Handle(Geom2d_Curve) & curve : curves) {
        const double first = curve->FirstParameter();
        const double last = curve->LastParameter();
        const double span = last - first;
        // The quarter points bring in the bulge of curved pieces: by its ends alone, a circle made
        // of two half arcs would be a polygon without area and so without a sense.
        for (double u : {first, first + span / 4, first + 3 * span / 4, last})
            samples.push_back(curve->Value(u));
    }
    return PolygonIsClockwise(samples);
}

// A clockwise wire is rotated; any other is walked backwards with each curve reversed, so that
// ends still meet starts. With four curves and index 1 the order is 1, 2, 3, 0 or 1, 0, 3, 2. The
// length table is not carried over, as its entries would belong to the old order.
CWire2d CWire2d::StartingAt(int p_curveIndex) const
{
    CWire2d result;
    if (IsEmpty())
        return result;
    if (!IsClosed())
        throw std::runtime_error("Curves is not closed");
    // Called for its range check alone: the modulo below would quietly wrap an index past the end.
    CurveAt(p_curveIndex);
    const int n = CurveCount();
    const bool clockwise = IsClockwise();
    result.curves.reserve(n);
    for (int step = 0; step < n; ++step) {
        if (clockwise) {
            // The handle is shared, not copied, so an in-place transformation of one wire moves
            // this curve in the other as well.
            result.curves.push_back(curves[(p_curveIndex + step) % n]);
        } else {
            const Handle(Geom2d_Curve) &curve = curves[(p_curveIndex - step + n) % n];
            result.curves.push_back(curve->Reversed());
        }
    }
    return result;
}

// Starts the wire at the straight curve whose lower end is highest, the upper end deciding ties:
// among Y ranges 0 to 10, 10 to 10 and 0 to 0, the second wins. Without a straight curve the start
// is curve 0. An empty or open wire comes back as it is, length table included.
CWire2d CWire2d::Normalized() const
{
    if (IsEmpty() || !IsClosed())
        return *this;
    int pick = 0;
    double bestLower = -1e10;
    double bestUpper = -1e10;
    for (int i = 0; i < CurveCount(); ++i) {
        if (!IsStraight(i))
            continue;
        const double y1 = StartPoint(curves[i]).Y();
        const double y2 = EndPoint(curves[i]).Y();
        const double lower = std::min(y1, y2);
        const double upper = std::max(y1, y2);
        if (lower > bestLower || (lower == bestLower && upper > bestUpper)) {
            pick = i;
            bestLower = lower;
            bestUpper = upper;
        }
    }
    return StartingAt(pick);
}

// The tangent is turned a quarter to the left, and section Y becomes Z. On a clockwise wire the
// left side is the outside: the top side runs along +X, and its tangent (1, 0) gives (0, 0, 1),
// pointing up and out.
gp_Dir CWire2d::NormalAt(int p_index, double p_parameter) const
{
    const gp_Vec2d tangent = CurveAt(p_index)->DN(p_parameter, 1);
    return gp_Dir(-tangent.Y(), 0.0, tangent.X());
}

gp_Dir CWire2d::NormalAtPoint(const gp_XYZ &p_point, int p_hintIndex) const
{
    int index = -1;
    double parameter = 0.0;
    // The distance is not looked at: a point far from the wire still gets the normal at its foot.
    ProjectPointWithHint(gp_Pnt2d(p_point.X(), p_point.Z()), p_hintIndex, index, parameter);
    if (index < 0)
        throw std::runtime_error("Compute Normal Project Error.");
    return NormalAt(index, parameter);
}

// The curves must be in connected order, since each edge is joined to the wire built so far. No
// curves, or an edge that cannot be joined on, give a null wire, so callers have to test for it.
TopoDS_Wire CWire2d::ToWire(const gp_Pln &p_plane) const
{
    if (IsEmpty())
        return TopoDS_Wire();
    BRepBuilderAPI_MakeWire builder;
    for (const Handle(Geom2d_Curve) & curve : curves) {
        const Handle(Geom_Curve) curve3d = GeomAPI::To3d(curve, p_plane);
        BRepBuilderAPI_MakeEdge edge(curve3d, curve3d->FirstParameter(), curve3d->LastParameter());
        if (!edge.IsDone())
            break;
        builder.Add(edge.Edge());
        if (!builder.IsDone())
            break;
    }
    return builder.IsDone() ? builder.Wire() : TopoDS_Wire();
}

TopoDS_Wire CWire2d::ToWire(const gp_Ax2 &p_placement) const
{
    return ToWire(gp_Pln(gp_Ax3(p_placement)));
}

TopoDS_Wire CWire2d::ToSectionWire() const
{
    // Normal -Y with X along +X puts the plane's second axis along +Z.
    return ToWire(gp_Pln(gp_Ax3(gp::Origin(), -gp::DY(), gp::DX())));
}

// Knot i is the start of curve i and knot n the end of the last one, so n curves have n + 1 knots.
// On a closed wire knots 0 and n are the same place.
gp_Pnt2d CWire2d::GetKnot(int p_knotIndex) const
{
    const int n = CurveCount();
    if (p_knotIndex < 0 || p_knotIndex > n || n == 0)
        throw std::runtime_error("GetKnot Range Error");
    if (p_knotIndex < n)
        return StartPoint(curves[p_knotIndex]);
    return EndPoint(curves.back());
}

// A knot is listed when the curves beside it leave a gap or change direction. On a closed wire the
// seam is tested at both 0 and n, so a rectangle of four sides gives 0, 1, 2, 3, 4. On an open
// wire both ends are listed in any case.
std::vector<int> CWire2d::GetKnotIndices() const
{
    std::vector<int> knots;
    if (IsEmpty())
        return knots;
    const bool closed = IsClosed();
    const int n = CurveCount();
    for (int i = 0; i <= n; ++i) {
        if (!closed && (i == 0 || i == n)) {
            knots.push_back(i);
            continue;
        }
        const Handle(Geom2d_Curve) &prev = curves[(i - 1 + n) % n];
        const Handle(Geom2d_Curve) &cur = curves[i % n];
        const bool apart = EndPoint(prev).Distance(StartPoint(cur)) > CornerTolerance;
        if (apart || std::abs(EndTangent(prev).Angle(StartTangent(cur))) > CornerTolerance)
            knots.push_back(i);
    }
    std::sort(knots.begin(), knots.end());
    return knots;
}

// The two ends of an open wire are always listed, so just 0 and n means that nothing lies between;
// a closed wire must list none. An empty wire throws in IsClosed.
bool CWire2d::HasNoCorners() const
{
    const std::vector<int> knots = GetKnotIndices();
    if (IsClosed())
        return knots.empty();
    return knots == std::vector<int>{0, CurveCount()};
}

std::vector<gp_Pnt2d> CWire2d::SectionPoints() const
{
    std::vector<gp_Pnt2d> points;
    if (IsEmpty())
        return points;
    for (const Handle(Geom2d_Curve) & curve : curves)
        points.push_back(StartPoint(curve));
    // On a closed wire the last end repeats the first start and is left out: four curves give four
    // points when closed, five when open.
    if (!IsClosed())
        points.push_back(EndPoint(curves.back()));
    return points;
}

// The mid-points of both neighbours are put into the face's line equation, and a positive product
// means that they lie on the same side. For a face on Y = 0, heights 5 and 5 pass, while 5 and -5
// form a step and fail. A neighbour in line with the face gives 0 and fails too.
bool CWire2d::IsOuterFlatFace(int p_curveIndex) const
{
    if (!IsStraight(p_curveIndex))
        return false;
    const int n = CurveCount();
    const int prev = (p_curveIndex - 1 + n) % n;
    const int next = (p_curveIndex + 1) % n;
    const Geom2dAdaptor_Curve face(curves[p_curveIndex]);
    const gp_Lin2d line = face.Line();

    double a = 0.0, b = 0.0, c = 0.0;
    line.Coefficients(a, b, c);
    const auto signedValue = [&](int p_index) {
        const Handle(Geom2d_Curve) &curve = curves[p_index];
        const gp_Pnt2d mid = curve->Value((curve->FirstParameter() + curve->LastParameter()) / 2);
        return a * mid.X() + b * mid.Y() + c;
    };
    if (!(signedValue(prev) * signedValue(next) > 0))
        return false;

    // Whatever crosses the face's extension stands in front of it, except
    // flat faces parallel to it.
    const Handle(Geom2d_Curve) probe = new Geom2d_TrimmedCurve(
        new Geom2d_Line(line), face.FirstParameter(), face.FirstParameter() + ProbeLength);
    for (int i = 0; i < n; ++i) {
        // The neighbours meet the probe at the face's own ends and would count as obstacles, so
        // they are left out.
        if (i == p_curveIndex || i == prev || i == next)
            continue;
        Geom2dAPI_InterCurveCurve intersector(curves[i], probe, IntersectionTolerance);
        if (intersector.NbPoints() == 0)
            continue;
        if (!IsStraight(i))
            return false;
        const gp_Dir2d direction = Geom2dAdaptor_Curve(curves[i]).Line().Direction();
        if (!IsParallelOrOpposite(direction, line.Direction()))
            return false;
    }
    return true;
}

CWire2d CWire2d::Transformed(const gp_Trsf2d &p_trsf) const
{
    CWire2d result = TransformedCurves(p_trsf);
    // The copied table holds only if the transformation keeps lengths, as moves, turns and mirrors
    // do. For scaling, use TransformedCurves and build the table anew.
    result.lengths = lengths;
    return result;
}

CWire2d CWire2d::TransformedCurves(const gp_Trsf2d &p_trsf) const
{
    CWire2d result;
    result.curves.reserve(curves.size());
    for (const Handle(Geom2d_Curve) & curve : curves)
        result.curves.push_back(TransformedCopy(curve, p_trsf));
    return result;
}

// Changes the curve objects themselves, so every wire that holds the same handles moves too. The
// length table is not touched and stays right only if lengths are kept.
void CWire2d::TransformInPlace(const gp_Trsf2d &p_trsf)
{
    for (const Handle(Geom2d_Curve) & curve : curves)
        curve->Transform(p_trsf);
}

// Entry i is the length from the start of the wire to the end of curve i: curves of 10, 5 and 20
// give 10, 15 and 35.
void CWire2d::UpdateLengths()
{
    lengths.clear();
    lengths.reserve(curves.size());
    double total = 0.0;
    for (int i = 0; i < CurveCount(); ++i) {
        total += CurveLength(i);
        lengths.push_back(total);
    }
}

double CWire2d::CurveLength(int p_index) const
{
    return GCPnts_AbscissaPoint::Length(Geom2dAdaptor_Curve(CurveAt(p_index)), WireLengthTolerance);
}

double CWire2d::CumulativeLength(int p_index) const
{
    return TableEntry(p_index);
}

// Read from the table, so it is the length as of its last build; a wire that has curves but no
// table throws.
double CWire2d::TotalLength() const
{
    if (IsEmpty())
        return 0.0;
    return TableEntry(CurveCount() - 1);
}

CurveParam CWire2d::StartParam() const
{
    return {0, CurveAt(0)->FirstParameter()};
}

// On an empty wire the index becomes -1 and CurveAt throws.
CurveParam CWire2d::EndParam() const
{
    const int last = CurveCount() - 1;
    return {last, CurveAt(last)->LastParameter()};
}

gp_Pnt2d CWire2d::ValueAt(const CurveParam &p_param) const
{
    return CurveAt(p_param.index)->Value(p_param.parameter);
}

// Adds the length of the curves before to the length within the curve: with totals 10, 15 and 35,
// a position 2 along curve 1 gives 12. The first curve needs no table entry. ParamAtNatural is the
// inverse.
double CWire2d::NaturalAt(const CurveParam &p_param) const
{
    const Handle(Geom2d_Curve) &curve = CurveAt(p_param.index);
    const double before = p_param.index == 0 ? 0.0 : TableEntry(p_param.index - 1);
    return before + GCPnts_AbscissaPoint::Length(Geom2dAdaptor_Curve(curve),
                                                 curve->FirstParameter(), p_param.parameter,
                                                 WireLengthTolerance);
}

// Takes the first curve whose running total reaches the length. With totals 10, 15 and 35, a
// length of 12 lies 2 into curve 1, while exactly 10 is the end of curve 0. Beyond the total the
// end of the wire is returned; a negative length throws, as does an empty wire.
CurveParam CWire2d::ParamAtNatural(double p_natural) const
{
    const CurveParam fallback = EndParam();
    for (int i = 0; i < CurveCount(); ++i) {
        if (!(p_natural <= TableEntry(i)))
            continue;
        const double local = p_natural - TableEntry(i - 1);
        if (local < 0)
            throw std::exception();
        const Geom2dAdaptor_Curve curve(curves[i]);
        const double parameter =
            ComputeParameterFromNaturalEdge2d(curve, local, curve.FirstParameter());
        // The inversion may overshoot the end of the curve by a rounding error;
        // a position must stay on its curve.
        return {i, ClampToCurve(curves[i], parameter)};
    }
    return fallback;
}

// Cuts both straight neighbours back and puts an arc between them. The curves are replaced only
// once everything has been computed, so false leaves the wire as it was; a zero radius succeeds
// without a change. The arc adds a curve and the length table is not rebuilt, so the caller has to
// run UpdateLengths and must not reuse old indices.
bool CWire2d::FilletCorner(int p_knotIndex, double p_radius)
{
    if (p_radius == 0)
        return true;
    const int n = CurveCount();
    if (p_knotIndex < 0 || p_knotIndex > n)
        ThrowBadIndex();
    // A negative radius would set the arc back beyond the corner; a radius
    // that is no number, or no size, would never let the arc be placed.
    if (p_radius < 0 || !IsHoldableSize(p_radius))
        return false;
    // On a closed wire both of these knots are the corner between the last curve and the first; an
    // open wire has no second side there.
    const bool atSeam = p_knotIndex == 0 || p_knotIndex == n;
    if (atSeam && !IsClosed())
        return false;
    const int next = p_knotIndex == n ? 0 : p_knotIndex;
    const int prev = (next - 1 + n) % n;
    if (!IsStraight(prev) || !IsStraight(next))
        return false;

    // The angle between the directions of travel: 0 means straight on and pi doubling back, and
    // neither leaves room for an arc.
    const double theta = std::abs(EndTangent(curves[prev]).Angle(StartTangent(curves[next])));
    if (theta <= ParallelTolerance || M_PI - theta <= ParallelTolerance)
        return false;
    // Distance from the corner to the points where the arc touches the sides: a radius of 5 needs
    // 5 at a turn of 90 degrees and about 2.89 at 60.
    const double setBack = p_radius * std::tan(theta / 2);
    const double prevLength = CurveLength(prev);
    const double nextLength = CurveLength(next);
    // A side left shorter than the modelling tolerance is no side: its
    // trimmed piece could not be built.
    const double shortest = setBack + Precision::Confusion();
    if (shortest >= prevLength || shortest >= nextLength)
        return false;

    const Geom2dAdaptor_Curve prevAdaptor(curves[prev]);
    const Geom2dAdaptor_Curve nextAdaptor(curves[next]);
    const ArcLengthSolver solver;
    const std::optional<double> onPrev =
        solver.Solve(prevAdaptor, prevLength - setBack, prevAdaptor.FirstParameter());
    const std::optional<double> onNext =
        solver.Solve(nextAdaptor, setBack, nextAdaptor.FirstParameter());
    if (!onPrev || !onNext)
        return false;
    const double u1 = *onPrev;
    const double u2 = *onNext;
    const Handle(Geom2d_Curve) arc = MakeArcBSpline2d(
        curves[prev]->Value(u1), StartPoint(curves[next]), curves[next]->Value(u2));
    if (arc.IsNull())
        return false;

    // New trimmed curves take the place of the old handles, so wires that share the old curves
    // keep their corner.
    curves[prev] = new Geom2d_TrimmedCurve(curves[prev], curves[prev]->FirstParameter(), u1);
    curves[next] = new Geom2d_TrimmedCurve(curves[next], u2, curves[next]->LastParameter());
    // At the seam the arc goes to the end, so curve 0 stays first. Elsewhere it goes in front of
    // the second side: knot 2 of four curves gives 0, 1, arc, 2, 3.
    if (atSeam)
        curves.push_back(arc);
    else
        curves.insert(curves.begin() + next, arc);
    return true;
}

std::vector<gp_Pnt2d> CWire2d::OffsetSamples() const
{
    std::vector<gp_Pnt2d> samples;
    for (int i = 0; i < CurveCount(); ++i) {
        const Handle(Geom2d_Curve) &curve = curves[i];
        const double first = curve->FirstParameter();
        const double last = curve->LastParameter();
        // An unbounded curve cannot be sampled: there is nothing to offset.
        if (Precision::IsInfinite(first) || Precision::IsInfinite(last))
            return {};
        if (IsStraight(i)) {
            samples.push_back(curve->Value(first));
            samples.push_back(curve->Value(last));
            continue;
        }
        // Adding 1 before the cut to an integer keeps the count at 1 or more, so the division
        // below never meets zero. A length of 0.05 gives 3 steps and 4 samples, spaced evenly in
        // parameter, not in length.
        const long long count = static_cast<long long>(CurveLength(i) / OffsetSampleStep + 1);
        for (long long k = 0; k <= count; ++k)
            samples.push_back(curve->Value(first + (last - first) / count * k));
    }
    return samples;
}

// Samples the wire into an integer polygon, offsets that and fits a section through the result.
// The polygon is treated as closed even when the wire is open. A positive distance grows it and a
// negative one shrinks it; an empty wire is returned when the input is out of range or no single
// outline results.
CWire2d CWire2d::Offset(double p_distance, double p_tolerance) const
{
    if (!IsHoldableSize(p_distance) || !std::isfinite(p_tolerance))
        return CWire2d();
    // Coordinates beyond the polygon library's range cannot be offset either.
    const double limit = double(ClipperLib::hiRange) / OffsetScale;
    ClipperLib::Path path;
    for (const gp_Pnt2d &sample : OffsetSamples()) {
        // Tested before the cast, because converting a double that the integer cannot hold is
        // undefined; the negated form also catches values that are not numbers.
        if (!(std::abs(sample.X()) < limit && std::abs(sample.Y()) < limit))
            return CWire2d();
        path.emplace_back(static_cast<ClipperLib::cInt>(sample.X() * OffsetScale),
                          static_cast<ClipperLib::cInt>(sample.Y() * OffsetScale));
    }
    // The arc tolerance of 0.25 is in scaled units, which makes 0.000025 in section units for the
    // rounded joins.
    ClipperLib::ClipperOffset offsetter(2.0, 0.25);
    offsetter.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offsetter.Execute(solution, p_distance * OffsetScale);
    // Shrinking can use the polygon up or split it into several, and only a single outline can be
    // a section.
    if (solution.size() != 1)
        return CWire2d();

    std::vector<gp_Pnt2d> points;
    points.reserve(solution.front().size() + 1);
    for (const ClipperLib::IntPoint &point : solution.front())
        points.emplace_back(point.X / OffsetScale, point.Y / OffsetScale);
    // The polygon library leaves the closing edge implicit; repeating the first point closes the
    // run for the fit.
    points.push_back(points.front());
    return FitSectionToPoints(points, GeomAbs_C2, p_tolerance);
}

// Finds the parameter that lies p_length further along the curve than p_start. A negative length
// or a failed solution throws. Only the upper end is capped, since the search runs forward and can
// overshoot there.
double ParameterAtLength2d(const Adaptor2d_Curve2d &p_curve, double p_length, double p_start)
{
    if (p_length < 0)
        throw std::exception();
    const std::optional<double> parameter =
        ArcLengthSolver().GuessFromDerivative(false).Solve(p_curve, p_length, p_start);
    if (!parameter)
        throw std::exception();
    return std::min(*parameter, p_curve.LastParameter());
}
