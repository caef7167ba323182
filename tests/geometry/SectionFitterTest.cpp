/*
 * Checks that a list of section points is turned back into the lines, arcs, circles and ellipses
 * it was sampled from. The helpers sample known shapes, FitSectionToPoints rebuilds a wire from
 * the samples, and the tests compare curve types, radii and lengths with the shape they began
 * with. Two tests call SegmentPoints and AreCollinear directly. The fits all use the same two
 * settings, 2 and 0.005, so their outcomes differ only through the points.
 */
#include "geometry/SectionFitter.h"
#include "geometry/SectionOutlines.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A closed list of points on a full ellipse (a circle when both radii are equal).
std::vector<gp_Pnt2d> EllipsePoints(const gp_Pnt2d &p_centre, double p_major, double p_minor,
                                    double p_rotation, int p_count)
{
    std::vector<gp_Pnt2d> points;
    for (int i = 0; i <= p_count; ++i) {
        // The modulo brings the last index back to an angle of exactly zero, so the last point
        // repeats the first bit for bit; 2 pi itself would leave a rounding gap. A count of 300
        // thus yields 301 points.
        const double t = 2 * M_PI * (i % p_count) / p_count;
        const double x = p_major * std::cos(t);
        const double y = p_minor * std::sin(t);
        points.emplace_back(p_centre.X() + x * std::cos(p_rotation) - y * std::sin(p_rotation),
                            p_centre.Y() + x * std::sin(p_rotation) + y * std::cos(p_rotation));
    }
    return points;
}

// Points along a section as an importer delivers them: the ends of every
// straight side and points about 0.1 mm apart on every other curve.
std::vector<gp_Pnt2d> SectionPoints(const CWire2d &p_section)
{
    std::vector<gp_Pnt2d> points;
    for (const Handle(Geom2d_Curve) & curve : p_section.curves) {
        const Geom2dAdaptor_Curve adaptor(curve);
        const double first = curve->FirstParameter();
        const double last = curve->LastParameter();
        // Truncating and adding one keeps the step at or below 0.1: a quarter circle of radius 6
        // is 9.425 long, giving 95 steps of about 0.099. A straight side gets a single step, hence
        // just its two ends.
        const int count = adaptor.GetType() == GeomAbs_Line
                              ? 1
                              : int(GCPnts_AbscissaPoint::Length(adaptor) / 0.1) + 1;
        // Both ends of each curve are included, so where two curves meet the joint is listed twice
        // in a row and the fitter has to cope with the repeat.
        for (int k = 0; k <= count; ++k)
            points.push_back(curve->Value(first + (last - first) * k / count));
    }
    return points;
}

std::vector<gp_Pnt2d> ArcPoints(double p_radius, double p_sweep, int p_count)
{
    std::vector<gp_Pnt2d> points;
    for (int i = 0; i < p_count; ++i) {
        // Dividing by one less than the count puts the last point at the full sweep, so at least
        // two points are needed. The calls below use 0.6 / 4 and 0.75 / 5, both a step of 0.15, so
        // the spacing is the same and the number of points decides.
        const double t = p_sweep * i / (p_count - 1);
        points.emplace_back(p_radius * std::cos(t), p_radius * std::sin(t));
    }
    return points;
}

} // namespace

TEST(SectionFitter, DenseCircleGivesOneFullCircle)
{
    const CWire2d fitted =
        FitSectionToPoints(EllipsePoints(gp_Pnt2d(3, 4), 25, 25, 0, 300), 2, 0.005);
    ASSERT_EQ(fitted.CurveCount(), 1);
    // A trimmed arc is a different class and would give a null handle here, so the cast also
    // proves that the circle is untrimmed.
    const Handle(Geom2d_Circle) circle = Handle(Geom2d_Circle)::DownCast(fitted.curves[0]);
    ASSERT_FALSE(circle.IsNull());
    EXPECT_NEAR(circle->Radius(), 25, 1e-9);
    EXPECT_TRUE(circle->Location().IsEqual(gp_Pnt2d(3, 4), 1e-9));
    EXPECT_TRUE(fitted.lengths.empty());
}

TEST(SectionFitter, DenseEllipseGivesOneFullEllipse)
{
    const double rotation = M_PI / 6;
    const CWire2d fitted =
        FitSectionToPoints(EllipsePoints(gp_Pnt2d(5, -3), 30, 20, rotation, 400), 2, 0.005);
    ASSERT_EQ(fitted.CurveCount(), 1);
    const Handle(Geom2d_Ellipse) ellipse = Handle(Geom2d_Ellipse)::DownCast(fitted.curves[0]);
    ASSERT_FALSE(ellipse.IsNull());
    EXPECT_NEAR(ellipse->MajorRadius(), 30, 1e-6);
    EXPECT_NEAR(ellipse->MinorRadius(), 20, 1e-6);
    EXPECT_TRUE(ellipse->Location().IsEqual(gp_Pnt2d(5, -3), 1e-6));
    const gp_Dir2d majorAxis = ellipse->XAxis().Direction();
    // An ellipse looks the same after half a turn, so its major axis may point either way;
    // IsParallel accepts both directions.
    EXPECT_TRUE(majorAxis.IsParallel(gp_Dir2d(std::cos(rotation), std::sin(rotation)), 1e-6));
}

TEST(SectionFitter, RoundedRectangleGivesItsSidesAndCorners)
{
    const CWire2d fitted =
        FitSectionToPoints(SectionPoints(MakeRectangleWire2d(80, 50, 6)), 2, 0.005);
    ASSERT_EQ(fitted.CurveCount(), 8);
    ASSERT_TRUE(fitted.IsClosed());
    std::vector<double> sides;
    for (const Handle(Geom2d_Curve) & curve : fitted.curves) {
        const Geom2dAdaptor_Curve adaptor(curve);
        if (adaptor.GetType() == GeomAbs_Line) {
            sides.push_back(GCPnts_AbscissaPoint::Length(adaptor));
        } else {
            ASSERT_EQ(adaptor.GetType(), GeomAbs_Circle);
            EXPECT_NEAR(adaptor.Circle().Radius(), 6, 1e-9);
            EXPECT_NEAR(adaptor.LastParameter() - adaptor.FirstParameter(), M_PI / 2, 1e-9);
        }
    }
    // Sorting frees the check from the side at which the wire begins. Each side loses two corner
    // radii: 50 - 12 = 38 and 80 - 12 = 68.
    std::sort(sides.begin(), sides.end());
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_NEAR(sides[0], 38, 1e-9);
    EXPECT_NEAR(sides[1], 38, 1e-9);
    EXPECT_NEAR(sides[2], 68, 1e-9);
    EXPECT_NEAR(sides[3], 68, 1e-9);
}

TEST(SectionFitter, CornersAndCollinearPointsGiveSegments)
{
    const CWire2d square = FitSectionToPoints(
        {gp_Pnt2d(0, 0), gp_Pnt2d(10, 0), gp_Pnt2d(10, 10), gp_Pnt2d(0, 10), gp_Pnt2d(0, 0)}, 2,
        0.005);
    ASSERT_EQ(square.CurveCount(), 4);
    for (const Handle(Geom2d_Curve) & curve : square.curves)
        EXPECT_EQ(Geom2dAdaptor_Curve(curve).GetType(), GeomAbs_Line);
    EXPECT_TRUE(square.IsClosed());

    std::vector<gp_Pnt2d> line;
    for (int i = 0; i <= 100; ++i)
        line.emplace_back(0.3 * i, 0.1 * i);
    const CWire2d segment = FitSectionToPoints(line, 2, 0.005);
    ASSERT_EQ(segment.CurveCount(), 1);
    EXPECT_EQ(Geom2dAdaptor_Curve(segment.curves[0]).GetType(), GeomAbs_Line);
    EXPECT_TRUE(segment.GetKnot(1).IsEqual(gp_Pnt2d(30, 10), 1e-12));
}

// Six points of an open arc pass the whole-circle test; five are too few for it
// and for the ellipse test, and become a three-point arc.
TEST(SectionFitter, WholeCircleTestNeedsSixPoints)
{
    const CWire2d five = FitSectionToPoints(ArcPoints(5, 0.6, 5), 2, 0.005);
    ASSERT_EQ(five.CurveCount(), 1);
    const Handle(Geom2d_TrimmedCurve) arc = Handle(Geom2d_TrimmedCurve)::DownCast(five.curves[0]);
    ASSERT_FALSE(arc.IsNull());
    EXPECT_NEAR(arc->LastParameter() - arc->FirstParameter(), 0.6, 1e-9);

    const CWire2d six = FitSectionToPoints(ArcPoints(5, 0.75, 6), 2, 0.005);
    ASSERT_EQ(six.CurveCount(), 1);
    EXPECT_FALSE(Handle(Geom2d_Circle)::DownCast(six.curves[0]).IsNull());
}

TEST(SectionFitter, NoPointsGiveAnEmptyWire)
{
    EXPECT_TRUE(FitSectionToPoints({}, 2, 0.005).IsEmpty());
}

TEST(SectionFitter, ShortBumpBetweenCollinearSidesIsMerged)
{
    const std::vector<gp_Pnt2d> points{gp_Pnt2d(0, 0),    gp_Pnt2d(10, 0), gp_Pnt2d(10.2, 0.002),
                                       gp_Pnt2d(10.4, 0), gp_Pnt2d(20, 0), gp_Pnt2d(20, 10)};
    const std::vector<PointPiece> pieces = SegmentPoints(points, 1.0, 0.2);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0].straight);
    // Merging drops the inner points, so only the outer ends remain and the length is their
    // distance of 20. The second piece starts at index 4, the point that also ends the first:
    // first and last are inclusive indices into the input, and neighbours share a point.
    ASSERT_EQ(pieces[0].points.size(), 2u);
    EXPECT_TRUE(pieces[0].points.front().IsEqual(gp_Pnt2d(0, 0), 0));
    EXPECT_TRUE(pieces[0].points.back().IsEqual(gp_Pnt2d(20, 0), 0));
    EXPECT_DOUBLE_EQ(pieces[0].length, 20);
    EXPECT_TRUE(pieces[1].straight);
    EXPECT_EQ(pieces[1].first, 4);
    EXPECT_EQ(pieces[1].last, 5);

    // A bump of 0.03 is no longer collinear within 0.005 with the sides.
    std::vector<gp_Pnt2d> higher = points;
    higher[2] = gp_Pnt2d(10.2, 0.03);
    EXPECT_EQ(SegmentPoints(higher, 1.0, 0.2).size(), 4u);
}

TEST(SectionFitter, Collinearity)
{
    EXPECT_TRUE(AreCollinear(gp_Pnt2d(0, 0), gp_Pnt2d(5, 0), gp_Pnt2d(10, 0.0001), 1e-4));
    EXPECT_FALSE(AreCollinear(gp_Pnt2d(0, 0), gp_Pnt2d(5, 0), gp_Pnt2d(10, 0.01), 1e-4));
    // These points form a right angle, and 1e-6 is far above the tolerance of 1e-9, yet they count
    // as collinear: spans this short have no usable direction.
    EXPECT_TRUE(AreCollinear(gp_Pnt2d(0, 0), gp_Pnt2d(1e-6, 0), gp_Pnt2d(0, 1e-6), 1e-9));
}
