/*
 * Builds section outlines from their sizes and checks the wires that come back: sizes that leave
 * no proper outline must give an empty wire, the others a fixed number of curves with known ends.
 * The helpers evaluate a curve at its own first and last parameter, so expected values are plain
 * points, whatever the parametrisation. Rectangles, obrounds and release grooves are also checked
 * for chaining and closure. The plain V groove is compared end by end instead, because its curves
 * do not run head to tail.
 */
#include "geometry/SectionOutlines.h"

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>

#include <gtest/gtest.h>

namespace {

// p_index must name an existing curve; the tests assert the curve count before they ask for an
// end.
gp_Pnt2d OutlineStart(const CWire2d &p_wire, int p_index)
{
    return p_wire.curves[p_index]->Value(p_wire.curves[p_index]->FirstParameter());
}

gp_Pnt2d OutlineEnd(const CWire2d &p_wire, int p_index)
{
    return p_wire.curves[p_index]->Value(p_wire.curves[p_index]->LastParameter());
}

int CountOfType(const CWire2d &p_wire, GeomAbs_CurveType p_type)
{
    int count = 0;
    // The adaptor looks through a trimmed curve to its basis curve, so an arc cut from a circle
    // counts as GeomAbs_Circle.
    for (const Handle(Geom2d_Curve) & curve : p_wire.curves)
        count += Geom2dAdaptor_Curve(curve).GetType() == p_type ? 1 : 0;
    return count;
}

// Each curve starts where the one before it ends.
bool IsChained(const CWire2d &p_wire)
{
    // Starting at 1 lets a wire of one curve or none pass. The joint from the last curve back to
    // the first is not looked at here; IsClosed covers it.
    for (int i = 1; i < p_wire.CurveCount(); ++i) {
        if (!OutlineEnd(p_wire, i - 1).IsEqual(OutlineStart(p_wire, i), 1e-9))
            return false;
    }
    return true;
}

} // namespace

TEST(SectionOutlines, SizesThatCannotBeBuiltGiveEmptyWires)
{
    EXPECT_TRUE(MakeCircleWire2d(0).IsEmpty());
    // Two corner radii of 5 use up the whole side of 10, leaving length 0 between the arcs.
    EXPECT_TRUE(MakeRectangleWire2d(10, 10, 5).IsEmpty());
    EXPECT_TRUE(MakeRectangleWire2d(10, 0, 0).IsEmpty());
    EXPECT_TRUE(MakeRectangleWire2d(10, 10, -1).IsEmpty());
    EXPECT_TRUE(MakeObroundWire2d(0, 10).IsEmpty());
    EXPECT_TRUE(MakeEllipseWire2d(2, 3).IsEmpty());
    EXPECT_TRUE(MakeVgrooveWire2d(10, 0).IsEmpty());
    // The arguments are H, G, the corner radius, F, M, A and L, in the letters of the
    // ReleaseVgroove test. In the case after this one the inner arcs end at 40 / 2 - 5 = 15, just
    // where the neck's half width 30 / 2 lies.
    EXPECT_TRUE(MakeReleaseVgrooveWire2d(40, 60, 3, 50, 100, 60, 2).IsEmpty()); // neck wider than H
    // A neck meeting the inner corner arcs exactly would leave a side of length 0.
    EXPECT_TRUE(MakeReleaseVgrooveWire2d(40, 60, 5, 30, 100, 60, 2).IsEmpty());
    // An overall width of body plus step puts the groove's end on the body's
    // side: another side of length 0.
    EXPECT_TRUE(MakeReleaseVgrooveWire2d(40, 60, 3, 10, 62, 60, 2).IsEmpty());
    // With M 62 the body runs from x = -31 to 29 and the flanks end at 31 - 2 = 29. The sizes are
    // refused without corner arcs too.
    EXPECT_TRUE(MakeReleaseVgrooveWire2d(40, 60, 0, 10, 62, 60, 2).IsEmpty());
}

TEST(SectionOutlines, Circle)
{
    const CWire2d circle = MakeCircleWire2d(12.5);
    ASSERT_EQ(circle.CurveCount(), 1);
    const Handle(Geom2d_Circle) curve = Handle(Geom2d_Circle)::DownCast(circle.curves[0]);
    ASSERT_FALSE(curve.IsNull());
    EXPECT_EQ(curve->Radius(), 12.5);
    EXPECT_TRUE(OutlineStart(circle, 0).IsEqual(gp_Pnt2d(12.5, 0), 1e-12));
    EXPECT_FALSE(circle.IsClockwise());
    // The circle arrives without computed lengths; SectionNormalsTest calls UpdateLengths before
    // it asks for positions by length.
    EXPECT_TRUE(circle.lengths.empty());
}

TEST(SectionOutlines, Rectangle)
{
    const CWire2d sharp = MakeRectangleWire2d(10, 10, 0);
    ASSERT_EQ(sharp.CurveCount(), 4);
    EXPECT_TRUE(OutlineStart(sharp, 0).IsEqual(gp_Pnt2d(-5, -5), 1e-12));
    EXPECT_TRUE(IsChained(sharp));
    EXPECT_TRUE(sharp.IsClosed());
    EXPECT_FALSE(sharp.IsClockwise());

    const CWire2d rounded = MakeRectangleWire2d(10, 10, 4.99);
    ASSERT_EQ(rounded.CurveCount(), 8);
    EXPECT_EQ(CountOfType(rounded, GeomAbs_Circle), 4);
    // The start lies on the left side where the lower left arc begins, at -5 + 4.99 = -0.01; the
    // straight sides are only 0.02 long.
    EXPECT_TRUE(OutlineStart(rounded, 0).IsEqual(gp_Pnt2d(-5, -0.01), 1e-12));
    EXPECT_TRUE(IsChained(rounded));
    EXPECT_TRUE(rounded.IsClosed());
    EXPECT_FALSE(rounded.IsClockwise());
    EXPECT_TRUE(rounded.GetKnotIndices().empty()); // the arcs meet the sides tangentially
}

TEST(SectionOutlines, Obround)
{
    const CWire2d obround = MakeObroundWire2d(20, 10);
    ASSERT_EQ(obround.CurveCount(), 4);
    EXPECT_TRUE(IsChained(obround));
    EXPECT_TRUE(obround.IsClosed());
    EXPECT_FALSE(obround.IsClockwise());
    // Overall length s + h: the half circles reach x = -15 and x = 15.
    int index = -1;
    double parameter = 0.0;
    // ProjectPoint returns the squared distance: from x = 20 to the outline at x = 15 it is 5,
    // hence 25. It must also set index, which is used as a subscript next.
    EXPECT_NEAR(obround.ProjectPoint(gp_Pnt2d(20, 0), index, parameter), 25.0, 1e-9);
    EXPECT_TRUE(obround.curves[index]->Value(parameter).IsEqual(gp_Pnt2d(15, 0), 1e-9));
    EXPECT_NEAR(obround.ProjectPoint(gp_Pnt2d(-20, 0), index, parameter), 25.0, 1e-9);
    EXPECT_TRUE(obround.curves[index]->Value(parameter).IsEqual(gp_Pnt2d(-15, 0), 1e-9));
}

TEST(SectionOutlines, Ellipse)
{
    const CWire2d ellipse = MakeEllipseWire2d(8, 5);
    ASSERT_EQ(ellipse.CurveCount(), 1);
    const Handle(Geom2d_Ellipse) curve = Handle(Geom2d_Ellipse)::DownCast(ellipse.curves[0]);
    ASSERT_FALSE(curve.IsNull());
    EXPECT_EQ(curve->MajorRadius(), 8);
    EXPECT_EQ(curve->MinorRadius(), 5);
    EXPECT_TRUE(OutlineStart(ellipse, 0).IsEqual(gp_Pnt2d(8, 0), 1e-12));
    EXPECT_FALSE(ellipse.IsClockwise());

    // Equal radii are accepted and still give an ellipse rather than a circle; a minor radius
    // above the major one gives an empty wire.
    const CWire2d round = MakeEllipseWire2d(3, 3);
    ASSERT_EQ(round.CurveCount(), 1);
    EXPECT_EQ(Handle(Geom2d_Ellipse)::DownCast(round.curves[0])->MinorRadius(), 3);
}

TEST(SectionOutlines, Vgroove)
{
    // Curve 0 runs down the open side at x = 5, and curves 1 and 2 both start at the tip (-5, 0).
    // The end of curve 0 is therefore not the start of curve 1, and IsChained would not hold.
    const CWire2d groove = MakeVgrooveWire2d(10, 20);
    ASSERT_EQ(groove.CurveCount(), 3);
    EXPECT_TRUE(OutlineStart(groove, 0).IsEqual(gp_Pnt2d(5, 10), 1e-12));
    EXPECT_TRUE(OutlineEnd(groove, 0).IsEqual(gp_Pnt2d(5, -10), 1e-12));
    EXPECT_TRUE(OutlineStart(groove, 1).IsEqual(gp_Pnt2d(-5, 0), 1e-12));
    EXPECT_TRUE(OutlineEnd(groove, 1).IsEqual(gp_Pnt2d(5, 10), 1e-12));
    EXPECT_TRUE(OutlineStart(groove, 2).IsEqual(gp_Pnt2d(-5, 0), 1e-12));
    EXPECT_TRUE(OutlineEnd(groove, 2).IsEqual(gp_Pnt2d(5, -10), 1e-12));
}

TEST(SectionOutlines, ReleaseVgroove)
{
    // H 40, G 60, F 10, M 100, A 60 degrees, L 2: the flanks open from the neck
    // at x = 10 to x = 48, reaching a half-opening of tan(30 deg) * 38 + 5.
    const double a = std::tan(M_PI / 6) * 38 + 5;

    const CWire2d sharp = MakeReleaseVgrooveWire2d(40, 60, 0, 10, 100, 60, 2);
    ASSERT_EQ(sharp.CurveCount(), 11);
    EXPECT_EQ(CountOfType(sharp, GeomAbs_Line), 11);
    EXPECT_TRUE(IsChained(sharp));
    EXPECT_TRUE(sharp.IsClosed());
    // M 100 is centred on x = 0, so the body starts at -50 and its G of 60 ends at x = 10; the
    // flanks stop L short of 50, at 48.
    EXPECT_TRUE(OutlineStart(sharp, 0).IsEqual(gp_Pnt2d(-50, -20), 1e-12));
    EXPECT_TRUE(OutlineEnd(sharp, 1).IsEqual(gp_Pnt2d(10, -5), 1e-12));    // neck
    EXPECT_TRUE(OutlineEnd(sharp, 2).IsEqual(gp_Pnt2d(48, -a), 1e-9));     // lower flank
    EXPECT_TRUE(OutlineEnd(sharp, 4).IsEqual(gp_Pnt2d(50, -a - 2), 1e-9)); // step below the flank
    // The step is on the lower side only: the right side runs from -a - 2, about -28.94, up to a,
    // about 26.94.
    EXPECT_TRUE(OutlineEnd(sharp, 5).IsEqual(gp_Pnt2d(50, a), 1e-9));      // right side
    EXPECT_TRUE(OutlineEnd(sharp, 7).IsEqual(gp_Pnt2d(10, 5), 1e-9));      // upper flank

    const CWire2d rounded = MakeReleaseVgrooveWire2d(40, 60, 3, 10, 100, 60, 2);
    // The four arcs at the body's corners come on top of the 11 lines.
    ASSERT_EQ(rounded.CurveCount(), 15);
    EXPECT_EQ(CountOfType(rounded, GeomAbs_Circle), 4);
    EXPECT_TRUE(IsChained(rounded));
    EXPECT_TRUE(rounded.IsClosed());
    EXPECT_FALSE(rounded.IsClockwise());
}
