/*
 * Tests turning point lists into curves: FitCurvesToPoints makes line segments from straight runs
 * and B-splines from the rest, InterpolatePoints makes one curve through given points, and
 * MakeArcBSpline2d makes a fillet arc. Segments are compared exactly with their end points. Fitted
 * arcs are compared with the circle or ellipse that the points were taken from, and their pieces
 * have to join up from the first point to the last. The last argument of FitCurvesToPoints is the
 * length at which curved runs are cut; 1e10 is far longer than the runs here, so it cuts none.
 */
#include "geometry/CurveFitting.h"

#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Given to the fit and also used as the largest gap allowed between neighbouring curves.
constexpr double Tolerance = 0.001;

// Goes by the type and not by the shape: a straight B-spline is no segment here. DownCast gives a
// null handle for another type, so that is tested before the basis curve is read.
bool IsSegment(const Handle(Geom_Curve) & p_curve)
{
    const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(p_curve);
    return !trimmed.IsNull() && trimmed->BasisCurve()->IsKind(STANDARD_TYPE(Geom_Line));
}

void ExpectSegment(const Handle(Geom_Curve) & p_curve, const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    // Checked first, because the ends of another kind of curve would say nothing about an exact
    // segment.
    ASSERT_TRUE(IsSegment(p_curve));
    EXPECT_LT(p_curve->Value(p_curve->FirstParameter()).Distance(p_from), 1e-12);
    EXPECT_LT(p_curve->Value(p_curve->LastParameter()).Distance(p_to), 1e-12);
}

// Points 0.1 apart on an arc of the ellipse with the given radii around the origin.
std::vector<gp_Pnt> EllipseArcPoints(double p_major, double p_minor, double p_angle)
{
    std::vector<gp_Pnt> points;
    // The angle step uses the larger radius, so 0.1 is the widest spacing. On radii 40 and 15 the
    // step is 0.0025, which gives about 0.04 near the ends of the long axis and 0.1 near those of
    // the short one.
    const double step = 0.1 / std::max(p_major, p_minor);
    // The margin makes up for rounding in the summed angle. The last point usually falls just
    // short of the full angle, so tests compare with points.back() and not with the ideal end.
    for (double t = 0.0; t <= p_angle + 1e-12; t += step)
        points.push_back({p_major * std::cos(t), p_minor * std::sin(t), 0.0});
    return points;
}

// Largest distance of the curves from the ellipse x²/a² + y²/b² = 1, measured
// along the normal through the sampled curve point (first order).
double LargestEllipseDeviation(const std::vector<Handle(Geom_Curve)> &p_curves, double p_major,
                               double p_minor)
{
    double largest = 0.0;
    for (const Handle(Geom_Curve) & curve : p_curves) {
        const double first = curve->FirstParameter();
        const double last = curve->LastParameter();
        for (int i = 0; i <= 200; ++i) {
            const gp_Pnt p = curve->Value(first + (last - first) * i / 200.0);
            const double f =
                p.X() * p.X() / (p_major * p_major) + p.Y() * p.Y() / (p_minor * p_minor) - 1.0;
            const double gradient =
                std::hypot(2.0 * p.X() / (p_major * p_major), 2.0 * p.Y() / (p_minor * p_minor));
            // The value divided by the gradient's length approximates the distance. On radius 50 a
            // point at 50.001 gives about 0.00004 / 0.04 = 0.001. Height counts separately, since
            // the ellipse equation ignores z.
            largest = std::max({largest, std::fabs(f) / gradient, std::fabs(p.Z())});
        }
    }
    return largest;
}

void ExpectChained(const std::vector<Handle(Geom_Curve)> &p_curves, const gp_Pnt &p_start,
                   const gp_Pnt &p_end)
{
    // front() and back() must not be called on an empty list.
    ASSERT_FALSE(p_curves.empty());
    EXPECT_LT(p_curves.front()->Value(p_curves.front()->FirstParameter()).Distance(p_start),
              Tolerance);
    // Compares each end with the next start, which also fails when a piece is out of order or runs
    // backwards.
    for (size_t i = 1; i < p_curves.size(); ++i) {
        const gp_Pnt end = p_curves[i - 1]->Value(p_curves[i - 1]->LastParameter());
        const gp_Pnt start = p_curves[i]->Value(p_curves[i]->FirstParameter());
        EXPECT_LT(end.Distance(start), Tolerance) << "joint " << i;
    }
    EXPECT_LT(p_curves.back()->Value(p_curves.back()->LastParameter()).Distance(p_end), Tolerance);
}

} // namespace

TEST(CurveFittingTest, CornersGiveExactSegments)
{
    const std::vector<Handle(Geom_Curve)> three =
        FitCurvesToPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 2, Tolerance, 1e10);
    // A wrong count ends the test here, before the elements are read by index.
    ASSERT_EQ(three.size(), 2u);
    ExpectSegment(three[0], {0, 0, 0}, {10, 0, 0});
    ExpectSegment(three[1], {10, 0, 0}, {10, 10, 0});

    // Every corner stays: a turn after every point, and a closed square.
    const std::vector<Handle(Geom_Curve)> four =
        FitCurvesToPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}, 2, Tolerance, 1e10);
    ASSERT_EQ(four.size(), 3u);
    ExpectSegment(four[0], {0, 0, 0}, {10, 0, 0});
    ExpectSegment(four[1], {10, 0, 0}, {10, 10, 0});
    ExpectSegment(four[2], {10, 10, 0}, {20, 10, 0});

    // The first point is repeated at the end, so five points give four sides and i + 1 stays
    // within the list.
    const std::vector<gp_Pnt> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    const std::vector<Handle(Geom_Curve)> sides = FitCurvesToPoints(square, 2, Tolerance, 1e10);
    ASSERT_EQ(sides.size(), 4u);
    for (size_t i = 0; i < sides.size(); ++i)
        ExpectSegment(sides[i], square[i], square[i + 1]);
}

// The gaps differ but the direction does not, so the inner points vanish and only the outer two
// are left as ends.
TEST(CurveFittingTest, CollinearPointsMergeIntoOneSegment)
{
    const std::vector<Handle(Geom_Curve)> curves =
        FitCurvesToPoints({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}}, 2, Tolerance, 1e10);
    ASSERT_EQ(curves.size(), 1u);
    ExpectSegment(curves[0], {0, 0, 0}, {5, 5, 5});
}

TEST(CurveFittingTest, ARunOfExactlyTwoIsShort)
{
    // Both lists have the same number of points, so only the length of the first run decides: 2 is
    // still short and becomes a B-spline, while 2.01 becomes a segment.
    const std::vector<Handle(Geom_Curve)> exactlyTwo =
        FitCurvesToPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 5, 0}}, 2, Tolerance, 1e10);
    ASSERT_EQ(exactlyTwo.size(), 2u);
    EXPECT_FALSE(IsSegment(exactlyTwo[0]));
    EXPECT_TRUE(IsSegment(exactlyTwo[1]));

    const std::vector<Handle(Geom_Curve)> longer =
        FitCurvesToPoints({{0, 0, 0}, {1, 0, 0}, {2.01, 0, 0}, {2.01, 5, 0}}, 2, Tolerance, 1e10);
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_TRUE(IsSegment(longer[0]));
    EXPECT_TRUE(IsSegment(longer[1]));
}

TEST(CurveFittingTest, DuplicatePointsAreDroppedFirst)
{
    EXPECT_TRUE(FitCurvesToPoints({}, 2, Tolerance, 1e10).empty());
    // The points are at most 5e-7 apart and count as one, and a single point gives no curve.
    EXPECT_TRUE(
        FitCurvesToPoints({{1, 2, 3}, {1, 2, 3 + 5e-7}, {1, 2, 3}}, 2, Tolerance, 1e10).empty());

    // Of two nearly equal points the first stays: the corner has to be (10, 0, 0) to within 1e-12,
    // not the copy shifted by 5e-7.
    const std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(
        {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 5e-7, 0}, {10, 10, 0}}, 2, Tolerance, 1e10);
    ASSERT_EQ(curves.size(), 2u);
    ExpectSegment(curves[0], {0, 0, 0}, {10, 0, 0});
    ExpectSegment(curves[1], {10, 0, 0}, {10, 10, 0});
}

TEST(CurveFittingTest, CircleArcGivesOneBSplineOnTheCircle)
{
    const std::vector<gp_Pnt> points = EllipseArcPoints(50.0, 50.0, M_PI / 2.0);
    const std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(points, 2, Tolerance, 1e10);
    // A smooth arc has no corner to split at, so a single curve has to cover the 786 points.
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_TRUE(curves[0]->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
    EXPECT_LT(LargestEllipseDeviation(curves, 50.0, 50.0), 2.0 * Tolerance);
    ExpectChained(curves, points.front(), points.back());
}

TEST(CurveFittingTest, ChunkedCircleArcGivesPiecesOfAboutTheStep)
{
    const std::vector<gp_Pnt> points = EllipseArcPoints(50.0, 50.0, M_PI / 2.0);
    const std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(points, 3, Tolerance, 10.0);
    // About 78.5 mm of arc: seven pieces of 10 mm of summed chord and a rest
    // long enough (at least half a step) to stay a piece of its own.
    ASSERT_EQ(curves.size(), 8u);
    for (size_t i = 0; i < curves.size(); ++i) {
        const Handle(Geom_Curve) &curve = curves[i];
        EXPECT_TRUE(curve->IsKind(STANDARD_TYPE(Geom_BSplineCurve)));
        const double chord =
            curve->Value(curve->FirstParameter()).Distance(curve->Value(curve->LastParameter()));
        if (i + 1 < curves.size()) {
            // An arc of 10 on radius 50 has a chord of 100 * sin(0.1), about 9.98. The upper limit
            // leaves room for a piece that ends one point later.
            EXPECT_GT(chord, 9.9) << i;
            EXPECT_LT(chord, 10.2) << i;
        } else {
            // The rest is about 78.5 - 70 = 8.5 long, above the half step of 5.
            EXPECT_GT(chord, 5.0);
            EXPECT_LT(chord, 10.0);
        }
    }
    EXPECT_LT(LargestEllipseDeviation(curves, 50.0, 50.0), 2.0 * Tolerance);
    ExpectChained(curves, points.front(), points.back());
}

TEST(CurveFittingTest, AShortRestJoinsThePieceBeforeIt)
{
    // 73 mm of arc: the rest of about 3 mm is less than half a step.
    const std::vector<gp_Pnt> points = EllipseArcPoints(50.0, 50.0, 73.0 / 50.0);
    const std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(points, 2, Tolerance, 10.0);
    ASSERT_EQ(curves.size(), 7u);
    const Handle(Geom_Curve) &last = curves.back();
    const double chord =
        last->Value(last->FirstParameter()).Distance(last->Value(last->LastParameter()));
    // The seventh piece takes in the rest and covers about 13 of arc, with a chord of 100 *
    // sin(0.13), about 12.96.
    EXPECT_GT(chord, 12.0);
    ExpectChained(curves, points.front(), points.back());
}

// The points go out to (5, 0, 0) and back, so the run's two ends coincide and no line direction
// can be formed from them. The OCCT exception reaches the caller.
TEST(CurveFittingTest, ARunReturningToItsStartHasNoDirection)
{
    EXPECT_THROW(
        FitCurvesToPoints({{0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 5, 0}}, 2, Tolerance, 1e10),
        Standard_Failure);
}

// The curvature changes along this arc, so the number of pieces is left open and only the
// deviation and the joints are checked.
TEST(CurveFittingTest, EllipseArcGivesBackTheEllipse)
{
    const std::vector<gp_Pnt> points = EllipseArcPoints(40.0, 15.0, M_PI);
    const std::vector<Handle(Geom_Curve)> curves = FitCurvesToPoints(points, 2, Tolerance, 1e10);
    ASSERT_FALSE(curves.empty());
    EXPECT_LT(LargestEllipseDeviation(curves, 40.0, 15.0), 2.0 * Tolerance);
    ExpectChained(curves, points.front(), points.back());
}

TEST(CurveFittingTest, InterpolationPassesThroughThePointsWithTheTangents)
{
    const std::vector<gp_Pnt> points{{0, 0, 0}, {10, 5, 0}, {20, 0, 3}, {30, -4, 0}};
    // Null pointers mean that no end tangents are prescribed; this curve also serves as the
    // reference further down.
    const Handle(Geom_BSplineCurve) free = InterpolatePoints(points, nullptr, nullptr);
    ASSERT_FALSE(free.IsNull());
    for (const gp_Pnt &point : points) {
        GeomAPI_ProjectPointOnCurve projection(point, free);
        EXPECT_LT(projection.LowerDistance(), 1e-9);
    }

    const gp_Vec start(0, 1, 0);
    const gp_Vec end(1, 0, 0);
    const Handle(Geom_BSplineCurve) tangent = InterpolatePoints(points, &start, &end);
    ASSERT_FALSE(tangent.IsNull());
    const gp_Vec startDerivative = tangent->DN(tangent->FirstParameter(), 1);
    const gp_Vec endDerivative = tangent->DN(tangent->LastParameter(), 1);
    // Only the directions are compared, because the length of the derivative depends on the
    // parametrisation.
    EXPECT_LT(startDerivative.Angle(start), 1e-9);
    EXPECT_LT(endDerivative.Angle(end), 1e-9);

    // Only one tangent: both are ignored.
    const Handle(Geom_BSplineCurve) one = InterpolatePoints(points, &start, nullptr);
    ASSERT_FALSE(one.IsNull());
    // The start direction has to be that of the free curve, so the single tangent had no effect.
    EXPECT_LT(one->DN(one->FirstParameter(), 1).Angle(free->DN(free->FirstParameter(), 1)), 1e-9);
}

// No points, one point and two equal neighbours are answered with a null handle and not with an
// exception, so callers have to test the result.
TEST(CurveFittingTest, InterpolationFailureGivesANullCurve)
{
    EXPECT_TRUE(InterpolatePoints({}, nullptr, nullptr).IsNull());
    EXPECT_TRUE(InterpolatePoints({{1, 1, 1}}, nullptr, nullptr).IsNull());
    EXPECT_TRUE(InterpolatePoints({{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}, nullptr, nullptr).IsNull());
}

TEST(CurveFittingTest, FilletArcIsTheExactQuarterCircle)
{
    const Handle(Geom2d_Curve) arc = MakeArcBSpline2d({0, 0}, {1, 0}, {1, 1});
    ASSERT_FALSE(arc.IsNull());
    const Handle(Geom2d_BSplineCurve) spline = Handle(Geom2d_BSplineCurve)::DownCast(arc);
    ASSERT_FALSE(spline.IsNull());
    EXPECT_EQ(spline->Degree(), 2);
    // A quadratic rational arc is an exact circle when its middle weight is the cosine of half the
    // angle: cos 45° = sqrt(0.5) for this quarter turn.
    EXPECT_NEAR(spline->Weight(2), std::sqrt(0.5), 1e-12);
    for (int i = 0; i <= 20; ++i) {
        const gp_Pnt2d p = arc->Value(i / 20.0);
        // The arc touches both legs of the corner (1, 0), which puts its centre at (0, 1) with
        // radius 1.
        EXPECT_NEAR(p.Distance(gp_Pnt2d(0, 1)), 1.0, 1e-12) << i;
    }
    EXPECT_LT(arc->Value(0.0).Distance(gp_Pnt2d(0, 0)), 1e-12);
    EXPECT_LT(arc->Value(1.0).Distance(gp_Pnt2d(1, 1)), 1e-12);
    // Halfway the arc is at 45° below the centre's horizontal, about (0.707, 0.293).
    EXPECT_LT(arc->Value(0.5).Distance(gp_Pnt2d(std::sqrt(0.5), 1.0 - std::sqrt(0.5))), 1e-12);

    // The start coincides with the corner, so the first leg has no direction and there is no arc.
    EXPECT_TRUE(MakeArcBSpline2d({0, 0}, {0, 0}, {1, 1}).IsNull());
}
