/*
 * Checks free functions that measure, split, reverse, sample and compare Open CASCADE edges and
 * curves, plus a few polygon, angle and box helpers. Small builders in unnamed namespaces make the
 * recurring edges. The tests pass these or locally built geometry to the helpers, then compare the
 * results with hand-worked numbers or with the modelling library's own evaluation. The tests share
 * no mutable state, so they can run in any order. Tolerances are part of the contract: some
 * results must match bit for bit, others only within a stated distance.
 */
#include "geometry/EdgeCurveHelpers.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <exception>

namespace {

// The library puts a line through two points with its parameter running from 0 at p_from to their
// distance at p_to. Parameters on these edges therefore read directly as distances, which the
// expected values below rely on. The points must differ, since no edge can be built between
// coincident ones.
TopoDS_Edge LineEdge(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return BRepBuilderAPI_MakeEdge(p_from, p_to).Edge();
}

// A quarter circle of radius 10 around the origin in the XY plane.
TopoDS_Edge ArcEdge()
{
    // The circle's parameter is the angle in radians, so the range 0 to pi/2 runs from (10, 0, 0)
    // to (0, 10, 0).
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0);
    return BRepBuilderAPI_MakeEdge(circle, 0.0, M_PI / 2.0).Edge();
}

// A cubic B-spline of four spans, not parametrised by length.
Handle(Geom_BSplineCurve) WavyBSpline()
{
    TColgp_Array1OfPnt poles(1, 7);
    const gp_Pnt points[] = {{0, 0, 0},   {10, 20, 0},  {30, -10, 5}, {40, 10, 0},
                             {50, 25, 0}, {60, -5, -5}, {80, 0, 0}};
    // The library's arrays count from 1 here, the C array from 0, hence the shift by one.
    for (int i = 0; i < 7; ++i)
        poles(i + 1) = points[i];
    TColStd_Array1OfReal knots(1, 5);
    TColStd_Array1OfInteger multiplicities(1, 5);
    // The knots are 0, 0.25, 0.5, 0.75 and 1 with multiplicities 4, 1, 1, 1, 4. These add up to
    // 11, which must equal poles + degree + 1 = 7 + 3 + 1, or the constructor refuses them.
    // Multiplicity 4 at both ends makes the curve start and end exactly on its first and last
    // pole.
    for (int i = 1; i <= 5; ++i) {
        knots(i) = (i - 1) * 0.25;
        multiplicities(i) = (i == 1 || i == 5) ? 4 : 1;
    }
    return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

// Compares by distance in space, so one tolerance covers all three coordinates. A p_tol of 0
// demands identical points. The actual coordinates are printed because the distance alone does not
// show which way a point is off.
void ExpectPointNear(const gp_Pnt &p_actual, const gp_Pnt &p_expected, double p_tol = 1e-9)
{
    EXPECT_NEAR(p_actual.Distance(p_expected), 0.0, p_tol)
        << "(" << p_actual.X() << ", " << p_actual.Y() << ", " << p_actual.Z() << ")";
}

} // namespace

TEST(EdgeCurveHelpersTest, EndsParametersAndLengthOfEdges)
{
    const TopoDS_Edge line = LineEdge({0, 0, 0}, {10, 0, 0});
    EXPECT_DOUBLE_EQ(EdgeFirstParameter(line), 0.0);
    EXPECT_DOUBLE_EQ(EdgeLastParameter(line), 10.0);
    ExpectPointNear(EdgeStartPoint(line), {0, 0, 0});
    ExpectPointNear(EdgeEndPoint(line), {10, 0, 0});
    ExpectPointNear(PointOnEdge(line, 4.0), {4, 0, 0});
    EXPECT_NEAR(EdgeLength(line), 10.0, 1e-9);

    const TopoDS_Edge arc = ArcEdge();
    // A quarter of the circumference 2 * pi * 10 is 5 * pi, about 15.708. Unlike on the line,
    // length and parameter range (pi/2) differ here, so returning the range would fail.
    EXPECT_NEAR(EdgeLength(arc), 5.0 * M_PI, 1e-9);
    ExpectPointNear(EdgeEndPoint(arc), {0, 10, 0});
}

namespace {

// One row of the end point table; the name goes into the failure trace, since the cases share the
// same assertions.
struct EndsCase
{
    const char *name;
    TopoDS_Edge edge;
};

// A helix on a cylinder, carried by its surface curve only.
TopoDS_Edge SurfaceOnlyEdge()
{
    const Handle(Geom_CylindricalSurface) surface = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 15.0);
    // The line lives in the surface's (angle, height) plane. Its direction is normalised, so a
    // range of 4 advances the angle by 4 / sqrt(1.16), about 3.71 radians, and the height by about
    // 1.49. No 3-D curve is stored, which forces evaluation through the surface.
    return BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(0.3, 0.0), gp_Dir2d(1.0, 0.4)), surface, 0.0, 4.0)
        .Edge();
}

TopoDS_Edge Placed(const TopoDS_Edge &p_edge)
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(3, -2, 1), gp_Dir(1, 2, 2)), 0.9);
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(100, -40, 7));
    // The product applies the turn first and the shift second. Moved changes only the location of
    // the returned edge, so the underlying curve stays as it was and a helper that ignores the
    // location gives the wrong points.
    return TopoDS::Edge(p_edge.Moved(TopLoc_Location(shift * turn)));
}

} // namespace

// The ends of an edge are, to the last bit, the points the edge's curve
// adaptor gives at the ends of its range, whichever curve carries the edge
// (evaluated directly or by the adaptor), placed, turned round or not.
TEST(EdgeCurveHelpersTest, EndPointsAreTheAdaptorsPoints)
{
    const Handle(Geom_Ellipse) ellipse = new Geom_Ellipse(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1)), 12.0, 5.0);
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 5), gp::DY()), 7.0);
    TColgp_Array1OfPnt bezierPoles(1, 4);
    bezierPoles(1) = gp_Pnt(0, 0, 0);
    bezierPoles(2) = gp_Pnt(3, 8, 1);
    bezierPoles(3) = gp_Pnt(9, -4, 2);
    bezierPoles(4) = gp_Pnt(12, 1, 0);
    // Each row reaches the ends by a different curve type or placement. The arc across the seam
    // runs from 5.5 to 7.1, past the circle's period of about 6.283, so its end parameter must not
    // be wrapped back.
    const EndsCase cases[] = {
        {"line", LineEdge(gp_Pnt(0.1, 0.2, 0.3), gp_Pnt(17.7, -3.3, 9.1))},
        {"line with a range of its own",
         BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(1, 1, 1), gp_Dir(1, 3, -2)), -2.7, 11.3).Edge()},
        {"arc", ArcEdge()},
        {"arc across the seam", BRepBuilderAPI_MakeEdge(circle, 5.5, 7.1).Edge()},
        {"ellipse arc", BRepBuilderAPI_MakeEdge(ellipse, 0.4, 2.9).Edge()},
        {"trimmed arc", BRepBuilderAPI_MakeEdge(new Geom_TrimmedCurve(circle, 0.3, 2.2)).Edge()},
        {"B-spline", BRepBuilderAPI_MakeEdge(WavyBSpline(), 0.1, 0.93).Edge()},
        {"Bezier", BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(bezierPoles)).Edge()},
        {"offset arc",
         BRepBuilderAPI_MakeEdge(new Geom_OffsetCurve(new Geom_TrimmedCurve(circle, 0.2, 1.9), 1.5, gp::DY()))
             .Edge()},
        {"surface curve only", SurfaceOnlyEdge()},
        {"placed line", Placed(LineEdge(gp_Pnt(0.1, 0.2, 0.3), gp_Pnt(17.7, -3.3, 9.1)))},
        {"placed arc", Placed(ArcEdge())},
        {"placed B-spline", Placed(BRepBuilderAPI_MakeEdge(WavyBSpline()).Edge())},
        {"arc turned round", TopoDS::Edge(ArcEdge().Reversed())},
    };
    for (const EndsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The adaptor applies the edge's location but not its orientation flag, so the arc turned
        // round still starts at its first parameter.
        const BRepAdaptor_Curve adaptor(c.edge);
        const gp_Pnt start = adaptor.Value(adaptor.FirstParameter());
        const gp_Pnt end = adaptor.Value(adaptor.LastParameter());
        for (int i = 1; i <= 3; ++i) {
            // EXPECT_EQ on doubles is intended: a tolerance would hide a direct evaluation that
            // rounds differently from the adaptor.
            EXPECT_EQ(EdgeStartPoint(c.edge).Coord(i), start.Coord(i)) << "start, coordinate " << i;
            EXPECT_EQ(EdgeEndPoint(c.edge).Coord(i), end.Coord(i)) << "end, coordinate " << i;
        }
    }
}

TEST(EdgeCurveHelpersTest, ReverseEdgeIgnoresTheOrientationFlag)
{
    const TopoDS_Edge line = LineEdge({0, 0, 0}, {10, 0, 0});
    // The second edge is the same line with only its flag flipped. Both must give an edge from x =
    // 10 to x = 0; a ReverseEdge that honoured the flag would turn the second one back to the
    // original direction.
    for (const TopoDS_Edge &edge : {line, TopoDS::Edge(line.Reversed())}) {
        const TopoDS_Edge reversed = ReverseEdge(edge);
        ExpectPointNear(EdgeStartPoint(reversed), {10, 0, 0});
        ExpectPointNear(EdgeEndPoint(reversed), {0, 0, 0});
    }

    const TopoDS_Edge reversedArc = ReverseEdge(ArcEdge());
    ExpectPointNear(EdgeStartPoint(reversedArc), {0, 10, 0});
    ExpectPointNear(EdgeEndPoint(reversedArc), {10, 0, 0});
    // A null edge comes back null instead of raising the error that an edge without a curve
    // raises.
    EXPECT_TRUE(ReverseEdge(TopoDS_Edge()).IsNull());
}

TEST(EdgeCurveHelpersTest, ReverseEdgeKeepsTheLocationOfTheEdge)
{
    TopoDS_Edge line = LineEdge({0, 0, 0}, {10, 0, 0});
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 5, 0));
    // The shift sits in the edge's location, not in its curve. Reversing the bare curve and
    // dropping the location would put both ends at y = 0 instead of y = 5.
    line.Move(TopLoc_Location(shift));
    const TopoDS_Edge reversed = ReverseEdge(line);
    ExpectPointNear(EdgeStartPoint(reversed), {10, 5, 0});
    ExpectPointNear(EdgeEndPoint(reversed), {0, 5, 0});
}

TEST(EdgeCurveHelpersTest, ReverseEdgeRefusesAnEdgeWithoutCurve)
{
    // The seam-less edges of a cylinder's top have 3-D curves; an edge made
    // from a 2-D curve on a surface alone has none.
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
    TopExp_Explorer faces(cylinder, TopAbs_FACE);
    const TopoDS_Face face = TopoDS::Face(faces.Current());
    const Handle(Geom2d_Line) line2d = new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
    const TopoDS_Edge onSurface =
        BRepBuilderAPI_MakeEdge(line2d, BRep_Tool::Surface(face), 0.0, 1.0).Edge();
    double first = 0.0;
    double last = 0.0;
    // Establishes the precondition: without this check the exception below might come from some
    // other cause.
    ASSERT_TRUE(BRep_Tool::Curve(onSurface, first, last).IsNull());
    // A try block is used rather than EXPECT_THROW because the exact message is checked as well as
    // the exception.
    try {
        ReverseEdge(onSurface);
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "ReverseEdge error");
    }
}

TEST(EdgeCurveHelpersTest, SplitEdgeAtParamsGivesOnePiecePerPair)
{
    const TopoDS_Edge line = LineEdge({0, 0, 0}, {10, 0, 0});
    // Four parameters form the pairs (0, 5), (5, 5) and (5, 10), hence three results. The empty
    // middle pair yields a null edge instead of being skipped, so the index of a piece still
    // matches the index of its pair; users of the result must check for null.
    const std::vector<TopoDS_Edge> pieces = SplitEdgeAtParams(line, {0, 5, 5, 10});
    ASSERT_EQ(pieces.size(), 3u);
    ExpectPointNear(EdgeStartPoint(pieces[0]), {0, 0, 0});
    ExpectPointNear(EdgeEndPoint(pieces[0]), {5, 0, 0});
    EXPECT_TRUE(pieces[1].IsNull());
    ExpectPointNear(EdgeStartPoint(pieces[2]), {5, 0, 0});
    ExpectPointNear(EdgeEndPoint(pieces[2]), {10, 0, 0});

    // A single parameter forms no pair, so the result is empty rather than holding a null edge.
    EXPECT_TRUE(SplitEdgeAtParams(line, {3}).empty());
    EXPECT_TRUE(SplitEdgeAtParams(line, {}).empty());
    // A decreasing pair is not swapped; it fills its slot with a null edge.
    const std::vector<TopoDS_Edge> backwards = SplitEdgeAtParams(line, {6, 2});
    ASSERT_EQ(backwards.size(), 1u);
    EXPECT_TRUE(backwards[0].IsNull());
}

TEST(EdgeCurveHelpersTest, SplitEdgeAtParamsKeepsATinyPieceOfAPeriodicCurveShort)
{
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0);
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(circle, 0.0, M_PI).Edge();
    // The middle pair spans 5e-10 radians, or 5e-9 of arc at radius 10. Taken as a full period it
    // would be about 62.8 long, which the bound of 1e-6 below rules out.
    const std::vector<TopoDS_Edge> pieces = SplitEdgeAtParams(edge, {0.0, 1.0, 1.0 + 5e-10, 2.0});
    ASSERT_EQ(pieces.size(), 3u);
    // Either a tiny straight piece or nothing, never a whole turn.
    if (!pieces[1].IsNull()) {
        EXPECT_LT(EdgeLength(pieces[1]), 1e-6);
    }
    EXPECT_NEAR(EdgeLength(pieces[0]), 10.0, 1e-9);
    EXPECT_NEAR(EdgeLength(pieces[2]), 10.0 * (1.0 - 5e-10), 1e-7);
}

TEST(EdgeCurveHelpersTest, ParameterFromNaturalLengthOnLinesArcsAndBSplines)
{
    const GeomAdaptor_Curve line(new Geom_Line(gp::Origin(), gp::DX()), 0.0, 100.0);
    EXPECT_NEAR(ComputeParameterFromNaturalEdge(line, 30.0, 10.0), 40.0, 1e-9);
    EXPECT_NEAR(ComputeParameterFromNaturalEdge(line, -7.5, 10.0), 2.5, 1e-9);

    const GeomAdaptor_Curve arc(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0), 0.0, M_PI);
    // On the circle a length is divided by the radius: 5 * pi / 10 = pi / 2. Backwards from 1.0, a
    // length of -2 gives 1 - 0.2 = 0.8.
    EXPECT_NEAR(ComputeParameterFromNaturalEdge(arc, 5.0 * M_PI, 0.0), M_PI / 2.0, 1e-9);
    EXPECT_NEAR(ComputeParameterFromNaturalEdge(arc, -2.0, 1.0), 0.8, 1e-9);

    // Position -> parameter -> point -> projected parameter -> position on a
    // B-spline of several spans.
    const GeomAdaptor_Curve spline(WavyBSpline());
    // No closed formula exists for this curve, so the check goes round in a circle. The final
    // length is integrated to 1e-12 to keep its own error far below the allowed 1e-7.
    for (double s : {1.0, 17.5, 40.0, 66.0}) {
        const double u = ComputeParameterFromNaturalEdge(spline, s, 0.0);
        GeomAPI_ProjectPointOnCurve projection(spline.Value(u), spline.Curve());
        const double back = projection.LowerDistanceParameter();
        EXPECT_NEAR(GCPnts_AbscissaPoint::Length(spline, 0.0, back, 1e-12), s, 1e-7) << s;
    }
}

TEST(EdgeCurveHelpersTest, ParameterFromNaturalLength2dRefusesNegativeLengths)
{
    const Geom2dAdaptor_Curve line(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), 0.0, 50.0);
    EXPECT_NEAR(ComputeParameterFromNaturalEdge2d(line, 12.0, 3.0), 15.0, 1e-9);
    // The 3-D variant walks backwards for a negative length; the 2-D one throws.
    EXPECT_THROW(ComputeParameterFromNaturalEdge2d(line, -1.0, 3.0), std::exception);
}

TEST(EdgeCurveHelpersTest, SafeTangentReplacesAVanishingDerivativeByADifferenceQuotient)
{
    // Two equal poles at each end make the derivative vanish at both ends.
    TColgp_Array1OfPnt poles(1, 4);
    poles(1) = {0, 0, 0};
    poles(2) = {0, 0, 0};
    poles(3) = {10, 0, 0};
    poles(4) = {10, 0, 0};
    // These poles give x = 10 * (3t^2 - 2t^3) with derivative 60t(1 - t): zero at t = 0 and t = 1,
    // and 15 at t = 0.5.
    const GeomAdaptor_Curve curve(new Geom_BezierCurve(poles));
    const double h = 0.5;

    gp_Pnt point;
    const gp_Vec atStart = SafeTangent(curve, 0.0, h, &point);
    ExpectPointNear(point, {0, 0, 0});
    // g is the parameter reached after arc length h, about 0.135. The chord is divided by g and
    // not by h, so the result keeps the scale of a derivative, about 0.5 / 0.135 = 3.7, rather
    // than being a unit vector.
    const double g = ComputeParameterFromNaturalEdge(curve, h, 0.0);
    const gp_Vec expectedStart = gp_Vec(gp_Pnt(0, 0, 0), curve.Value(g)) / g;
    EXPECT_NEAR((atStart - expectedStart).Magnitude(), 0.0, 1e-9);
    EXPECT_GT(atStart.X(), 0.0);

    const gp_Vec atEnd = SafeTangent(curve, 1.0, h, nullptr);
    // No curve lies beyond t = 1, so the step goes backwards. The chord still runs from the
    // earlier point to the end, which keeps the tangent pointing along +X. The null pointer shows
    // that the point output is optional.
    const double gEnd = ComputeParameterFromNaturalEdge(curve, -h, 1.0);
    EXPECT_LT(gEnd, 1.0);
    const gp_Vec expectedEnd = gp_Vec(curve.Value(gEnd), gp_Pnt(10, 0, 0)) / (1.0 - gEnd);
    EXPECT_NEAR((atEnd - expectedEnd).Magnitude(), 0.0, 1e-9);
    EXPECT_GT(atEnd.X(), 0.0);

    // Where the derivative does not vanish it is returned unchanged, whatever h is.
    const gp_Vec inside = SafeTangent(curve, 0.5, h, nullptr);
    EXPECT_NEAR((inside - curve.DN(0.5, 1)).Magnitude(), 0.0, 1e-12);
}

TEST(EdgeCurveHelpersTest, SampleCurveByLengthIsEvenInTheParameter)
{
    const GeomAdaptor_Curve arc(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 10.0), 0.5, 2.0);
    // The length passed in only sets the number of samples; they still span the arc's whole range,
    // whose true length is 15. The counts here fit the whole part of length / step, plus one, as
    // the number of steps: 10 / 1 gives 11 steps and 12 samples.
    const std::vector<CurveSample> samples = SampleCurveByLength(arc, 10.0, 1.0);
    ASSERT_EQ(samples.size(), 12u);
    EXPECT_DOUBLE_EQ(samples.front().parameter, 0.5);
    EXPECT_DOUBLE_EQ(samples.back().parameter, 2.0);
    EXPECT_NEAR(samples[5].parameter, 0.5 + 1.5 / 11.0 * 5.0, 1e-15);
    // Zero tolerance: the stored point must be the curve's value at the stored parameter exactly.
    ExpectPointNear(samples[5].point, arc.Value(samples[5].parameter), 0.0);

    EXPECT_EQ(SampleCurve(arc, 2.0).size(), 9u); // length 15: 8 steps
    EXPECT_TRUE(SampleCurveByLength(arc, -10.0, 1.0).empty());
}

// A length or start that is no number has no parameter: the operation's error.
TEST(EdgeCurveHelpersTest, ParameterFromNaturalRefusesHostileLengths)
{
    const GeomAdaptor_Curve circle(new Geom_Circle(gp::XOY(), 10.0));
    const Geom2dAdaptor_Curve circle2d(new Geom2d_Circle(gp::OX2d(), 10.0));
    // NaN compares false with everything, so a plain range check can let it through; both
    // infinities are tried because negative lengths are valid in 3-D. The last assertion passes
    // the same values as the start parameter.
    for (const double length : {double(NAN), double(HUGE_VAL), -double(HUGE_VAL)}) {
        SCOPED_TRACE(length);
        EXPECT_THROW(ComputeParameterFromNaturalEdge(circle, length, 0.0), std::runtime_error);
        EXPECT_THROW(ComputeParameterFromNaturalEdge2d(circle2d, length, 0.0), std::exception);
        EXPECT_THROW(ComputeParameterFromNaturalEdge(circle, 1.0, length), std::runtime_error);
    }
}

TEST(EdgeCurveHelpersTest, SampleCurveByLengthRefusesDegenerateSteps)
{
    const GeomAdaptor_Curve line(new Geom_Line(gp::Origin(), gp::DX()), 0.0, 10.0);
    EXPECT_TRUE(SampleCurveByLength(line, 10.0, 0.0).empty());
    // 0 / 0 is NaN while 10 / 0 is infinite, so a check for too large a count alone would miss
    // this case.
    EXPECT_TRUE(SampleCurveByLength(line, 0.0, 0.0).empty());
    EXPECT_TRUE(SampleCurveByLength(line, NAN, 1.0).empty());
    EXPECT_TRUE(SampleCurveByLength(line, 10.0, 1e-300).empty());
    // Counts no memory holds (a billion samples) are refused, not allocated.
    const GeomAdaptor_Curve circle(new Geom_Circle(gp::XOY(), 1e6 / (2 * M_PI)));
    EXPECT_TRUE(SampleCurveByLength(circle, 1e6, 1e-3).empty());
    EXPECT_TRUE(SampleCurveByLength(line, 1e300, 1.0).empty());
    EXPECT_TRUE(SampleCurveByLength(line, HUGE_VAL, 1.0).empty());
    EXPECT_TRUE(SampleCurveByLength(line, 10.0, NAN).empty());
    // A zero-length curve still gives its two end samples.
    EXPECT_EQ(SampleCurveByLength(line, 0.0, 1.0).size(), 2u);
}

TEST(EdgeCurveHelpersTest, PolygonOrientation)
{
    // The first point is repeated at the end to close the polygon. Going up, right, then down is
    // clockwise with Y pointing up.
    const std::vector<gp_Pnt2d> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<gp_Pnt2d> counterClockwise(clockwise.rbegin(), clockwise.rend());
    EXPECT_TRUE(PolygonIsClockwise(clockwise));
    EXPECT_FALSE(PolygonIsClockwise(counterClockwise));
    // A single point encloses nothing, so false also covers the case of no orientation and does
    // not prove a counter-clockwise polygon.
    EXPECT_FALSE(PolygonIsClockwise({{3, 4}}));
}

TEST(EdgeCurveHelpersTest, PolygonOrientationSumsIn32Bits)
{
    // A clockwise sliver whose height is lost in 32-bit arithmetic: a 64-bit
    // sum would see its area of 5e-9.
    const std::vector<gp_Pnt2d> sliver{{0, 0}, {1, 1e-8}, {1, 0}, {0, 0}};
    EXPECT_FALSE(PolygonIsClockwise(sliver));
    // Same point order as the sliver, only higher. 32-bit numbers near 1 are about 1e-7 apart, so
    // 1e-3 survives where 1e-8 does not; the false above thus comes from precision, not from the
    // order.
    const std::vector<gp_Pnt2d> taller{{0, 0}, {1, 1e-3}, {1, 0}, {0, 0}};
    EXPECT_TRUE(PolygonIsClockwise(taller));
}

TEST(EdgeCurveHelpersTest, NormalizeAngle)
{
    EXPECT_NEAR(NormalizeAngle(7.0), 7.0 - 2.0 * M_PI, 1e-12);
    EXPECT_NEAR(NormalizeAngle(-4.0), -4.0 + 2.0 * M_PI, 1e-12);
    // Both ends of the range belong to it: pi and -pi are each returned as they are, not mapped
    // onto one another.
    EXPECT_DOUBLE_EQ(NormalizeAngle(M_PI), M_PI);
    EXPECT_DOUBLE_EQ(NormalizeAngle(-M_PI), -M_PI);
    EXPECT_DOUBLE_EQ(NormalizeAngle(0.25), 0.25);
    EXPECT_NEAR(NormalizeAngle(100.0 * 2.0 * M_PI + 1.0), 1.0, 1e-9);
}

TEST(EdgeCurveHelpersTest, NormalizeAngleEndsOnHugeAndNonFiniteAngles)
{
    // Neighbouring doubles near 1e20 are 16384 apart, so subtracting 2 * pi changes nothing and a
    // loop doing so would never end. No meaningful angle is left at this size, hence only the
    // range is checked.
    const double huge = NormalizeAngle(1e20);
    EXPECT_GE(huge, -M_PI);
    EXPECT_LE(huge, M_PI);
    EXPECT_TRUE(std::isnan(NormalizeAngle(INFINITY)));
    EXPECT_TRUE(std::isnan(NormalizeAngle(NAN)));
}

TEST(EdgeCurveHelpersTest, NearestPointsOnEdges)
{
    const TopoDS_Edge a = LineEdge({0, 0, 0}, {10, 0, 0});
    const TopoDS_Edge b = LineEdge({3, -5, 0}, {3, 5, 0});
    // Both edges' ranges start at 0, so -1 reveals a parameter that was never written.
    double u1 = -1.0;
    double u2 = -1.0;
    EXPECT_TRUE(NearestPointsOnEdges(a, b, u1, u2, 0.1));
    EXPECT_NEAR(u1, 3.0, 1e-9);
    // The second edge starts at y = -5 and meets the first at y = 0, which is 5 along it.
    EXPECT_NEAR(u2, 5.0, 1e-9);

    // Skew segments 1 apart: the parameters are written, the limit is squared.
    const TopoDS_Edge above = LineEdge({3, -5, 1}, {3, 5, 1});
    EXPECT_FALSE(NearestPointsOnEdges(a, above, u1, u2, 0.1));
    EXPECT_NEAR(u1, 3.0, 1e-9);
    // The squared distance is 1 * 1 = 1, so a value equal to the limit still passes.
    EXPECT_TRUE(NearestPointsOnEdges(a, above, u1, u2, 1.0));

    const TopoDS_Edge parallel = LineEdge({0, 1, 0}, {10, 1, 0});
    // The squared distance of 1 is far below 100, yet the answer is false: parallel segments have
    // no single nearest pair.
    EXPECT_FALSE(NearestPointsOnEdges(a, parallel, u1, u2, 100.0));
}

TEST(EdgeCurveHelpersTest, VertexProjectionAndEndSnapping)
{
    const TopoDS_Edge line = LineEdge({0, 0, 0}, {10, 0, 0});
    double u = -1.0;
    // The limit is a squared distance here too: 0.2 * 0.2 = 0.04 is within 0.05, while 0.3 * 0.3 =
    // 0.09 below is not, although 0.3 lies under sqrt(0.1).
    EXPECT_TRUE(
        ProjectVertexOnEdge(BRepBuilderAPI_MakeVertex(gp_Pnt(4, 0.2, 0)).Vertex(), line, 0.05, u));
    EXPECT_NEAR(u, 4.0, 1e-9);
    EXPECT_FALSE(
        ProjectVertexOnEdge(BRepBuilderAPI_MakeVertex(gp_Pnt(4, 0.3, 0)).Vertex(), line, 0.05, u));

    // Both accepted points lie 0.05 from an end, one beyond it along the line and one to the side,
    // so a point need not be on the edge.
    EXPECT_TRUE(IsAtEdgeEnd(line, {10.05, 0, 0}, 0.1));
    EXPECT_TRUE(IsAtEdgeEnd(line, {0, 0.05, 0}, 0.1));
    EXPECT_FALSE(IsAtEdgeEnd(line, {5, 0, 0}, 0.1));

    double near = 9.95;
    // The parameter is changed in place, to the exact end value, and only when the call returns
    // true; the middle value below stays as it was.
    EXPECT_TRUE(SnapToEdgeEnd(line, near, 0.1));
    EXPECT_DOUBLE_EQ(near, 10.0);
    double middle = 5.0;
    EXPECT_FALSE(SnapToEdgeEnd(line, middle, 0.1));
    EXPECT_DOUBLE_EQ(middle, 5.0);
}

TEST(EdgeCurveHelpersTest, FaceNormalPointsAwayFromTheTubeAxis)
{
    // A cylinder along Y: its side normal points away from the Y axis.
    const TopoDS_Shape cylinder =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DY()), 5.0, 20.0).Shape();
    for (TopExp_Explorer faces(cylinder, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        // The flat caps are skipped; the first cylindrical face ends the test by returning, so the
        // failure after the loop is reached only when there is none.
        if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Cylinder)
            continue;
        // The point is 5 from the Y axis along Z, and its y = 7 only moves it along the axis, so
        // the outward direction is +Z.
        const gp_Dir normal = FaceNormalAwayFromAxis(face, {0, 7, 5}, gp::OY());
        EXPECT_NEAR(normal.Z(), 1.0, 1e-9);
        const gp_Dir other = FaceNormalAwayFromAxis(face, {-5, 3, 0}, gp::OY());
        EXPECT_NEAR(other.X(), -1.0, 1e-9);
        return;
    }
    FAIL() << "no cylindrical face";
}

TEST(EdgeCurveHelpersTest, SmallHelpers)
{
    const GeomAdaptor_Curve circle(new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 4.0));
    EXPECT_NEAR(CurveCurvature(circle, 1.0), 0.25, 1e-12);
    const GeomAdaptor_Curve line(new Geom_Line(gp::Origin(), gp::DX()));
    EXPECT_NEAR(CurveCurvature(line, 3.0), 0.0, 1e-15);

    // Of 0.2 and 0.25, only 0.05 apart, the earlier one stays, and the order of the points is
    // kept.
    const std::vector<gp_Pnt> kept =
        RemoveClosePoints({{0, 0, 0}, {0.05, 0, 0}, {0.2, 0, 0}, {0.25, 0, 0}, {1, 0, 0}}, 0.1);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_DOUBLE_EQ(kept[1].X(), 0.2);
    EXPECT_DOUBLE_EQ(kept[2].X(), 1.0);

    // Y is ignored, 5 against -9, and Z differs by 0.0005, within the tolerance of 0.001.
    EXPECT_TRUE(IsEqualXZ({1, 5, 2}, {1, -9, 2.0005}, 1e-3));
    EXPECT_FALSE(IsEqualXZ({1, 5, 2}, {1.01, 5, 2}, 1e-3));

    Bnd_Box box;
    box.Update(0, 2, 4, 10, 6, 8);
    const gp_Pnt centre = BoxCenter(box);
    ExpectPointNear(centre, {5, 4, 6});

    // The mean of the three corners: (0 + 4 + 4) / 3 and (0 + 0 + 2) / 3. For a triangle this
    // equals the centre of area, so this case does not tell the two apart.
    const gp_Pnt2d centroid = Centroid2d({{0, 0}, {4, 0}, {4, 2}});
    EXPECT_NEAR(centroid.X(), 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(centroid.Y(), 2.0 / 3.0, 1e-12);
}
