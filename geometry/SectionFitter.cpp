/*
 * Fits curves to an ordered list of 2-D section points. FitSectionToPoints drops collinear points,
 * has SegmentPoints cut the rest into straight and smooth pieces, and tries one full circle, then
 * one full ellipse, then a curve per piece. On a closed list the start point is arbitrary, so the
 * seam is moved off a straight run and the first and last pieces are cut again as one run. The
 * helpers report a failed fit as a null handle, and one failed piece empties the whole wire.
 */
#include "geometry/SectionFitter.h"

#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_PointsToBSpline.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Elips2d.hxx>
#include <math_GaussLeastSquare.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const double ClosedTolerance = 1e-6;
// Bounds a cross product, an area and not a distance: over a base 10 long it allows an offset of
// 1e-7.
const double CollinearCross = 1e-6;
const double PieceMaxStep = 1.0;
// In radians, about 11.5 degrees.
const double PieceMinTurn = 0.2;
const double MinRadius = 0.001;
const double MinArcSpan = 0.001;
// Compared with the squared deviation, so a point may lie about 0.03 off the circle.
const double RadialTolerance = 0.001; // squared radial deviation of every point
const double EllipseResidual = 0.01;
const double TinyVector = 1e-9;
const double BumpLength = 1.0;
const double BumpCollinear = 0.005;

double Cross(const gp_Pnt2d &p_origin, const gp_Pnt2d &p_a, const gp_Pnt2d &p_b)
{
    return gp_Vec2d(p_origin, p_a).Crossed(gp_Vec2d(p_origin, p_b));
}

// Points in order, where a point collinear with the last two kept points
// replaces the last one.
std::vector<gp_Pnt2d> DropCollinearPoints(const std::vector<gp_Pnt2d> &p_points)
{
    std::vector<gp_Pnt2d> reduced;
    reduced.reserve(p_points.size());
    for (const gp_Pnt2d &point : p_points) {
        const size_t n = reduced.size();
        // (0,0), (1,0), (2,0), (2,1) becomes (0,0), (2,0), (2,1): the third point gives a cross
        // product of 0 and replaces the second, the fourth gives 2 and is added.
        if (n >= 2 && std::abs(Cross(reduced[n - 2], reduced[n - 1], point)) < CollinearCross)
            reduced.back() = point;
        else
            reduced.push_back(point);
    }
    return reduced;
}

// On a closed list whose seam lies inside a straight run, moves the seam to
// the end of the first segment so that the run becomes one piece.
void MoveSeamOutOfStraightRun(std::vector<gp_Pnt2d> &p_points)
{
    const size_t n = p_points.size();
    if (n < 3)
        return;
    const gp_Vec2d firstSegment(p_points[1], p_points[0]);
    const gp_Vec2d lastSegment(p_points[n - 2], p_points[n - 1]);
    if (std::abs(firstSegment.Crossed(lastSegment)) >= CollinearCross)
        return;
    // The old seam point goes and the list stays closed at the next point. A square with its seam
    // halfway along the bottom, (1,0), (2,0), (2,2), (0,2), (0,0), (1,0), becomes (2,0), (2,2),
    // (0,2), (0,0), (2,0).
    p_points.back() = p_points[1];
    p_points.erase(p_points.begin());
}

double PolylineLength(const std::vector<gp_Pnt2d> &p_points)
{
    double length = 0.0;
    for (size_t i = 1; i < p_points.size(); ++i)
        length += p_points[i - 1].Distance(p_points[i]);
    return length;
}

// Absolute angle between two steps, 0 when either is too short to have a direction.
double TurnAngle(const gp_Vec2d &p_a, const gp_Vec2d &p_b)
{
    // Angle raises an exception for a vector of no length, so such steps are caught first.
    if (p_a.Magnitude() < TinyVector || p_b.Magnitude() < TinyVector)
        return 0.0;
    return std::abs(p_a.Angle(p_b));
}

bool IsBump(const std::vector<PointPiece> &p_pieces, size_t p_index)
{
    const size_t n = p_pieces.size();
    const PointPiece &piece = p_pieces[p_index];
    const PointPiece &before = p_pieces[(p_index + n - 1) % n];
    const PointPiece &after = p_pieces[(p_index + 1) % n];
    if (piece.straight || !(piece.length < BumpLength) || !before.straight || !after.straight)
        return false;
    // Each point must lie on the lines of both neighbours, so a short step between two parallel
    // lines further apart than the tolerance is kept.
    return std::all_of(piece.points.begin(), piece.points.end(), [&](const gp_Pnt2d &p_point) {
        return AreCollinear(before.points.front(), before.points.back(), p_point, BumpCollinear) &&
               AreCollinear(after.points.front(), after.points.back(), p_point, BumpCollinear);
    });
}

// Merges a short smooth piece lying between two straight pieces on one line
// into a single straight piece; returns false when there is none.
bool MergeOneBump(std::vector<PointPiece> &p_pieces)
{
    const size_t n = p_pieces.size();
    for (size_t i = 0; i < n; ++i) {
        if (!IsBump(p_pieces, i))
            continue;
        const size_t beforeIndex = (i + n - 1) % n;
        const size_t afterIndex = (i + 1) % n;
        PointPiece merged;
        merged.first = p_pieces[beforeIndex].first;
        merged.last = p_pieces[afterIndex].last;
        merged.straight = true;
        merged.points = {p_pieces[beforeIndex].points.front(), p_pieces[afterIndex].points.back()};
        std::vector<PointPiece> rest{merged};
        // Copies the n - 3 other pieces in ring order from the one after the bump's right
        // neighbour. With 5 pieces and the bump at index 2, the list becomes merged, 4, 0, so it
        // no longer starts at the old first piece.
        for (size_t k = 1; k + 2 < n; ++k)
            rest.push_back(p_pieces[(afterIndex + k) % n]);
        p_pieces = std::move(rest);
        for (PointPiece &piece : p_pieces)
            piece.length = PolylineLength(piece.points);
        return true;
    }
    return false;
}

bool AllOnCircle(const std::vector<gp_Pnt2d> &p_points, const gp_Circ2d &p_circle)
{
    const double radius = p_circle.Radius();
    return std::all_of(p_points.begin(), p_points.end(), [&](const gp_Pnt2d &p_point) {
        const double deviation = radius - p_point.Distance(p_circle.Location());
        return deviation * deviation < RadialTolerance;
    });
}

// A null handle when the points give no circle, whether the maker reports that or raises an
// exception.
Handle(Geom2d_TrimmedCurve)
    ThreePointArc(const gp_Pnt2d &p_a, const gp_Pnt2d &p_b, const gp_Pnt2d &p_c)
{
    try {
        GCE2d_MakeArcOfCircle maker(p_a, p_b, p_c);
        if (maker.IsDone())
            return maker.Value();
    } catch (const Standard_Failure &) {
    }
    return Handle(Geom2d_TrimmedCurve)();
}

std::optional<gp_Circ2d> CircleOf(const Handle(Geom2d_TrimmedCurve) & p_arc)
{
    if (p_arc.IsNull())
        return std::nullopt;
    const Handle(Geom2d_Circle) circle = Handle(Geom2d_Circle)::DownCast(p_arc->BasisCurve());
    if (circle.IsNull())
        return std::nullopt;
    return circle->Circ2d();
}

Handle(Geom2d_Curve) FitWholeCircle(const std::vector<gp_Pnt2d> &p_points)
{
    const int r = int(p_points.size()) - 1;
    // Samples at a quarter, half and three quarters of the list, because the two ends coincide on
    // a closed one. With 9 points r is 8 and the indices are 2, 4 and 6.
    const std::optional<gp_Circ2d> circle =
        CircleOf(ThreePointArc(p_points[int(0.25 * r)], p_points[r / 2], p_points[int(0.75 * r)]));
    if (!circle || circle->Radius() < MinRadius || !AllOnCircle(p_points, *circle))
        return nullptr;
    return new Geom2d_Circle(*circle);
}

double MeanEllipseResidual(const std::vector<gp_Pnt2d> &p_points, const gp_Elips2d &p_ellipse)
{
    double a, b, c, d, e, f;
    // The library orders its terms differently from FitWholeEllipse: here b belongs to y² and c to
    // xy, and c, d and e count twice.
    p_ellipse.Coefficients(a, b, c, d, e, f);
    double sum = 0.0;
    for (const gp_Pnt2d &p : p_points) {
        const double x = p.X();
        const double y = p.Y();
        sum += std::abs(a * x * x + b * y * y + 2 * c * x * y + 2 * d * x + 2 * e * y + f);
    }
    return sum / double(p_points.size());
}

// Least-squares conic a x² + b xy + c y² + d x + e y + 1 = 0 through the
// points, accepted when it is an ellipse that fits them closely.
Handle(Geom2d_Curve) FitWholeEllipse(const std::vector<gp_Pnt2d> &p_points)
{
    const int n = int(p_points.size());
    math_Matrix rows(1, n, 1, 5);
    // Fixing the constant term at 1 leaves five unknowns and -1 on the right side. A conic through
    // the origin cannot be written this way.
    math_Vector rightSide(1, n, -1.0);
    for (int i = 0; i < n; ++i) {
        const double x = p_points[i].X();
        const double y = p_points[i].Y();
        rows(i + 1, 1) = x * x;
        rows(i + 1, 2) = x * y;
        rows(i + 1, 3) = y * y;
        rows(i + 1, 4) = x;
        rows(i + 1, 5) = y;
    }
    const math_GaussLeastSquare solver(rows, 1e-20);
    if (!solver.IsDone())
        return nullptr;
    math_Vector solution(1, 5);
    solver.Solve(rightSide, solution);
    const double a = solution(1), b = solution(2), c = solution(3), d = solution(4),
                 e = solution(5), f = 1.0;

    double residual = 0.0;
    for (const gp_Pnt2d &p : p_points) {
        const double x = p.X();
        const double y = p.Y();
        residual += std::abs(a * x * x + b * x * y + c * y * y + d * x + e * y + f);
    }
    // The mean is of equation values, not distances. For a circle of radius 10 about the origin (a
    // = c = -0.01), a point at radius 10.1 gives 1 - 1.0201, about 0.02 in size.
    if (residual / n > EllipseResidual)
        return nullptr;

    // The centre is where both partial derivatives vanish: 2ax + by + d = 0 and bx + 2cy + e = 0.
    const double det = 4 * a * c - b * b;
    const double x0 = (b * e - 2 * c * d) / det;
    const double y0 = (b * d - 2 * a * e) / det;
    if (std::isnan(x0) || std::isnan(y0))
        return nullptr;
    const double q = std::sqrt((a - c) * (a - c) + b * b);
    const double k = 2 * (c * y0 * y0 + a * x0 * x0 + b * x0 * y0 - f);
    // Squares of the half axes; a negative one means a hyperbola or no real curve. For x²/4 + y² =
    // 1 the solution is a = -0.25, c = -1, b = 0, so q = 0.75, k = -2 and the squares are -2 /
    // -0.5 = 4 and -2 / -2 = 1.
    const double s1Squared = k / (c + a + q);
    const double s2Squared = k / (c + a - q);
    if (s1Squared < 0 || s2Squared < 0)
        return nullptr;
    const double s1 = std::sqrt(s1Squared);
    const double s2 = std::sqrt(s2Squared);

    // The arctangent gives the axis direction up to a quarter turn and cannot tell the long axis
    // from the short one. For the upright ellipse x² + y²/4 = 1 phi is 0, which lays the long axis
    // along X, so the turned candidate fits better and is returned.
    const double phi = std::atan(b / (a - c));
    const gp_Pnt2d centre(x0, y0);
    const gp_Elips2d first(gp_Ax2d(centre, gp_Dir2d(std::cos(phi / 2), std::sin(phi / 2))),
                           std::max(s1, s2), std::min(s1, s2));
    const gp_Elips2d second = first.Rotated(centre, M_PI / 2);
    if (MeanEllipseResidual(p_points, first) < MeanEllipseResidual(p_points, second))
        return new Geom2d_Ellipse(first);
    return new Geom2d_Ellipse(second);
}

// One curve for a piece; a null handle when its B-spline approximation fails.
Handle(Geom2d_Curve) FitPiece(const PointPiece &p_piece, int p_continuity, double p_tolerance)
{
    const std::vector<gp_Pnt2d> &points = p_piece.points;
    if (p_piece.straight)
        return Handle(Geom2d_Curve)(GCE2d_MakeSegment(points.front(), points.back()).Value());
    if (points.size() >= 3) {
        const int k = int(points.size()) - 1;
        // The end points are among the three, so the arc meets the neighbouring curves at the
        // shared points.
        const Handle(Geom2d_TrimmedCurve) arc = ThreePointArc(points[0], points[k / 2], points[k]);
        const std::optional<gp_Circ2d> circle = CircleOf(arc);
        // The circle is tested first, since it is missing when the arc is null. An arc's parameter
        // span is its angle in radians.
        if (circle && circle->Radius() >= MinRadius &&
            arc->LastParameter() - arc->FirstParameter() >= MinArcSpan &&
            AllOnCircle(points, *circle))
            return Handle(Geom2d_Curve)(arc);
    }
    try {
        TColgp_Array1OfPnt2d array(1, int(points.size()));
        for (int i = 0; i < int(points.size()); ++i)
            array.SetValue(i + 1, points[i]);
        Geom2dAPI_PointsToBSpline approximation(array, 3, 8, GeomAbs_Shape(p_continuity),
                                                p_tolerance);
        if (approximation.IsDone())
            return Handle(Geom2d_Curve)(approximation.Curve());
    } catch (const Standard_Failure &) {
    }
    return nullptr;
}

std::vector<PointPiece> RejoinAcrossSeam(std::vector<PointPiece> p_pieces)
{
    // Needs at least two pieces. The last piece gives up its final point, which on a closed list
    // repeats the first. Pieces A, B, C, D become B, C and whatever D and A together split into;
    // first and last in those new pieces index the joined seam list, not the original points.
    std::vector<gp_Pnt2d> seam(p_pieces.back().points.begin(), p_pieces.back().points.end() - 1);
    seam.insert(seam.end(), p_pieces.front().points.begin(), p_pieces.front().points.end());
    const std::vector<PointPiece> seamPieces = SegmentPoints(seam, PieceMaxStep, PieceMinTurn);
    p_pieces.pop_back();
    p_pieces.erase(p_pieces.begin());
    p_pieces.insert(p_pieces.end(), seamPieces.begin(), seamPieces.end());
    return p_pieces;
}

} // namespace

bool AreCollinear(const gp_Pnt2d &p_a, const gp_Pnt2d &p_b, const gp_Pnt2d &p_c, double p_tolerance)
{
    // Twice the triangle's area over the root of the summed squared sides: (0,0), (3,0), (3,4)
    // gives 12 / 5 = 2.4. Points that nearly coincide count as collinear, which also avoids
    // dividing by almost 0.
    const double s = std::sqrt(p_a.SquareDistance(p_b) + p_b.SquareDistance(p_c));
    if (s < 1e-5)
        return true;
    const gp_Vec2d bc(p_c, p_b);
    const gp_Vec2d ab(p_b, p_a);
    return std::abs(bc.Crossed(ab)) / s < p_tolerance;
}

std::vector<PointPiece> SegmentPoints(const std::vector<gp_Pnt2d> &p_points, double p_maxStep,
                                      double p_minTurn)
{
    std::vector<PointPiece> pieces;
    const int n = int(p_points.size());
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            pieces.push_back(PointPiece{});
            continue;
        }
        PointPiece &piece = pieces.back();
        const int j = piece.last;
        const gp_Vec2d step(p_points[j], p_points[i]);
        // At either end of the list the missing turn counts as sharp, so the step is judged by its
        // other turn alone.
        const double incoming =
            j == 0 ? 1e6 : TurnAngle(gp_Vec2d(p_points[j - 1], p_points[j]), step);
        const double outgoing =
            i == n - 1 ? 1e6 : TurnAngle(step, gp_Vec2d(p_points[i], p_points[i + 1]));
        const double stepSquared = p_points[j].SquareDistance(p_points[i]);
        const bool isLong = p_maxStep * p_maxStep < stepSquared ||
                            (p_minTurn < incoming && p_minTurn < outgoing && stepSquared > 1e-4);
        // The first step always joins the first piece; later a smooth piece takes steps that are
        // not long, and a straight piece takes what stays on its line. With a limit of 1, steps of
        // 10, 0.5, 0.5 and 10 that turn by 0.1 each give a straight, a smooth and a straight
        // piece.
        const bool extend =
            (pieces.size() == 1 && piece.first == piece.last) || (!piece.straight && !isLong) ||
            (piece.straight && AreCollinear(p_points[piece.first], p_points[j], p_points[i], 1e-5));
        if (extend) {
            piece.last = i;
            piece.straight = isLong;
        } else {
            PointPiece next;
            next.first = j;
            next.last = i;
            next.straight = isLong;
            pieces.push_back(next);
        }
    }
    for (PointPiece &piece : pieces) {
        // Index last is inclusive, hence the + 1.
        piece.points.assign(p_points.begin() + piece.first, p_points.begin() + piece.last + 1);
        piece.length = PolylineLength(piece.points);
    }
    // Each merge turns three pieces into one, so the loop ends. With two pieces the neighbours
    // before and after would be the same piece.
    while (pieces.size() > 2 && MergeOneBump(pieces)) {
    }
    return pieces;
}

CWire2d FitSectionToPoints(const std::vector<gp_Pnt2d> &p_points, int p_continuity,
                           double p_tolerance)
{
    CWire2d wire;
    if (p_points.empty())
        return wire;
    const bool closed = p_points.front().Distance(p_points.back()) <= ClosedTolerance;

    std::vector<gp_Pnt2d> reduced = DropCollinearPoints(p_points);
    if (closed)
        MoveSeamOutOfStraightRun(reduced);
    std::vector<PointPiece> pieces = SegmentPoints(reduced, PieceMaxStep, PieceMinTurn);
    if (closed && pieces.size() > 1)
        pieces = RejoinAcrossSeam(std::move(pieces));

    if (pieces.size() == 1 && pieces.front().points.size() >= 6) {
        const Handle(Geom2d_Curve) circle = FitWholeCircle(pieces.front().points);
        if (!circle.IsNull()) {
            wire.curves.push_back(circle);
            return wire;
        }
    }
    // Seven points give more equations than the conic's five unknowns.
    if (pieces.size() == 1 && pieces.front().points.size() >= 7) {
        const Handle(Geom2d_Curve) ellipse = FitWholeEllipse(pieces.front().points);
        if (!ellipse.IsNull()) {
            wire.curves.push_back(ellipse);
            return wire;
        }
    }

    for (const PointPiece &piece : pieces) {
        // A list of a single point makes one piece without a curve, and the wire comes back empty.
        if (piece.points.size() < 2)
            continue;
        const Handle(Geom2d_Curve) curve = FitPiece(piece, p_continuity, p_tolerance);
        // Leaving the piece out would put a gap in the section.
        if (curve.IsNull())
            return CWire2d();
        wire.curves.push_back(curve);
    }
    return wire;
}
