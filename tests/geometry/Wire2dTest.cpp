#include "geometry/Wire2d.h"
#include "geometry/SectionOutlines.h"

#include "Curve2dFixtures.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCE2d_MakeArcOfCircle.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gp.hxx>
#include <gp_Circ2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

CWire2d Chain(std::initializer_list<Handle(Geom2d_Curve)> p_curves)
{
    CWire2d wire;
    wire.curves = p_curves;
    return wire;
}

// A U-channel seen from the front, clockwise: legs of height 30 and width 5
// standing on a base of thickness 5, 40 wide.
CWire2d UChannel()
{
    return Chain({Segment2d(-20, 30, -15, 30), Segment2d(-15, 30, -15, 5), Segment2d(-15, 5, 15, 5),
                  Segment2d(15, 5, 15, 30), Segment2d(15, 30, 20, 30), Segment2d(20, 30, 20, 0),
                  Segment2d(20, 0, -20, 0), Segment2d(-20, 0, -20, 30)});
}

std::string FailureText(const std::function<void()> &p_call)
{
    try {
        p_call();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "no failure";
}

gp_Pnt2d Start(const CWire2d &p_wire, int p_index)
{
    return p_wire.curves[p_index]->Value(p_wire.curves[p_index]->FirstParameter());
}

gp_Pnt2d End(const CWire2d &p_wire, int p_index)
{
    return p_wire.curves[p_index]->Value(p_wire.curves[p_index]->LastParameter());
}

struct OutlineCase
{
    const char *name;
    std::function<CWire2d()> make;
    double length;
};

const OutlineCase Outlines[] = {
    {"circle", [] { return MakeCircleWire2d(20); }, 2 * M_PI * 20},
    {"rectangle", [] { return MakeRectangleWire2d(60, 40, 0); }, 200},
    {"rounded rectangle", [] { return MakeRectangleWire2d(60, 40, 5); }, 160 + 2 * M_PI * 5},
    {"obround", [] { return MakeObroundWire2d(20, 10); }, 40 + M_PI * 10},
    {"ellipse", [] { return MakeEllipseWire2d(30, 20); }, 158.6543958},
    {"V-groove", [] { return MakeVgrooveWire2d(10, 20); }, 20 + 2 * std::hypot(10, 10)},
    {"release V-groove", [] { return MakeReleaseVgrooveWire2d(40, 60, 3, 10, 100, 60, 2); }, 0.0},
};

} // namespace

TEST(Wire2d, ProjectionOntoAnEmptyWireFindsNothing)
{
    const CWire2d wire;
    int index = -1;
    double parameter = 7.0;
    EXPECT_EQ(wire.ProjectPoint(gp_Pnt2d(1, 2), index, parameter), CWire2d::NoProjection);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(parameter, 7.0);
    EXPECT_FALSE(wire.FindProjection(gp_Pnt2d(1, 2)));
}

TEST(Wire2d, ProjectionReturnsTheSquaredDistanceToTheNearestFoot)
{
    const CWire2d rectangle = MakeRectangleWire2d(60, 40, 0);
    CurveParam foot;
    double squared = 0.0;
    ASSERT_TRUE(rectangle.FindProjection(gp_Pnt2d(10, 23), &foot, &squared));
    EXPECT_NEAR(squared, 9.0, 1e-9);
    EXPECT_EQ(foot.index, 2); // the top side of the counter-clockwise rectangle
    EXPECT_TRUE(rectangle.ValueAt(foot).IsEqual(gp_Pnt2d(10, 20), 1e-9));

    // Beyond the end of a side there is no perpendicular foot on it.
    int index = -1;
    double parameter = 0.0;
    const CWire2d side = Chain({Segment2d(0, 0, 10, 0)});
    EXPECT_EQ(side.ProjectPointOnCurve(gp_Pnt2d(15, 3), 0, index, parameter),
              CWire2d::NoProjection);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(parameter, 0.0);

    // The form without the index out-argument: the top side, 3 mm above.
    EXPECT_NEAR(rectangle.ProjectPointOnCurve(gp_Pnt2d(10, 23), 2, parameter), 9.0, 1e-9);
    EXPECT_TRUE(rectangle.ValueAt({2, parameter}).IsEqual(gp_Pnt2d(10, 20), 1e-9));
}

// Points set off straight and circular pieces along the normal, on both
// sides, project back onto the point they were set off from.  The arcs turn
// both ways, one crosses the angle where its circle's parameter starts again
// and one is a whole circle; the last points lie just past a piece's end,
// where the next piece, running on in the same direction, holds the foot.
TEST(Wire2d, ProjectionFindsTheFootOfPointsSetOffLinesAndArcs)
{
    const Handle(Geom2d_Curve) acrossTheSeam(
        GCE2d_MakeArcOfCircle(gp_Circ2d(gp_Ax2d(gp_Pnt2d(20, 10), gp::DX2d()), 10), -M_PI / 2,
                              M_PI / 2, true)
            .Value());
    const Handle(Geom2d_Curve) turningBack(
        GCE2d_MakeArcOfCircle(gp_Pnt2d(20, 20), gp_Pnt2d(17, 27), gp_Pnt2d(10, 30)).Value());
    const CWire2d wire = Chain({Segment2d(0, 0, 20, 0), acrossTheSeam, turningBack,
                                new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(-30, 0), gp::DX2d()), 5)});
    for (int index = 0; index < wire.CurveCount(); ++index) {
        const Handle(Geom2d_Curve) &curve = wire.curves[size_t(index)];
        const double span = curve->LastParameter() - curve->FirstParameter();
        for (double share : {0.1, 0.3, 0.5, 0.9}) {
            const double u = curve->FirstParameter() + share * span;
            gp_Pnt2d on;
            gp_Vec2d tangent;
            curve->D1(u, on, tangent);
            const gp_Vec2d normal = gp_Vec2d(-tangent.Y(), tangent.X()).Normalized();
            for (double offset : {-0.3, 0.0, 0.5}) {
                const gp_Pnt2d point = on.Translated(offset * normal);
                int found = -1;
                double parameter = 0.0;
                const double squared = wire.ProjectPoint(point, found, parameter);
                EXPECT_NEAR(squared, offset * offset, 1e-9) << index << " " << share << " " << offset;
                EXPECT_EQ(found, index) << share << " " << offset;
                EXPECT_NEAR(parameter, u, 1e-9) << index << " " << share << " " << offset;
            }
        }
    }
    // 0.001 past the end of the straight piece, off to the inside of the arc.
    int found = -1;
    double parameter = 0.0;
    EXPECT_NEAR(wire.ProjectPoint(gp_Pnt2d(20.001, 0.5), found, parameter),
                std::pow(10 - std::hypot(0.001, 9.5), 2), 1e-12);
    EXPECT_EQ(found, 1);
    // A point on a circle's centre has no foot on it.
    const CWire2d circle = Chain({wire.curves[3]});
    EXPECT_EQ(circle.ProjectPoint(gp_Pnt2d(-30, 0), found, parameter), CWire2d::NoProjection);
}

namespace {

// The nearest of the feet on each curve alone, the first of equal ones, with
// the parameter clamped to its curve: what a projection on the section gives.
struct Foot
{
    int index = -1;
    double parameter = 0.0;
    double squared = CWire2d::NoProjection;
};

Foot NearestOfEachCurveAlone(const CWire2d &p_wire, const gp_Pnt2d &p_point)
{
    Foot nearest;
    for (int i = 0; i < p_wire.CurveCount(); ++i) {
        int index = -1;
        double parameter = 0.0;
        const double squared = p_wire.ProjectPointOnCurve(p_point, i, index, parameter);
        if (index == i && squared < nearest.squared)
            nearest = {i, parameter, squared};
    }
    return nearest;
}

// Points over and around the section, on its curves, and on the centres and
// the corners of its arcs.
std::vector<gp_Pnt2d> PointsAbout(const CWire2d &p_wire)
{
    std::vector<gp_Pnt2d> points;
    for (double x = -55.0; x <= 55.0; x += 1.3)
        for (double y = -45.0; y <= 45.0; y += 1.1)
            points.emplace_back(x, y);
    for (const Handle(Geom2d_Curve) &curve : p_wire.curves) {
        for (int i = 0; i <= 10; ++i)
            points.push_back(curve->Value(curve->FirstParameter() +
                                          (curve->LastParameter() - curve->FirstParameter()) * i / 10));
        Handle(Geom2d_Curve) basis = curve;
        if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
            basis = trimmed->BasisCurve();
        if (auto circle = Handle(Geom2d_Circle)::DownCast(basis)) {
            const gp_Pnt2d centre = circle->Location();
            points.push_back(centre);
            const double r = circle->Radius();
            for (double dx : {-1.0, 1.0})
                for (double dy : {-1.0, 1.0})
                    points.emplace_back(centre.X() + dx * r, centre.Y() + dy * r);
        }
    }
    return points;
}

} // namespace

// The projection on a section is, to the last bit, the nearest of the
// projections on each of its curves alone: arcs passed over because their
// circle lies farther than a foot already found never held a nearer one.
// Every outline, at the origin and placed far off it.
TEST(Wire2d, ProjectionIsTheNearestOfTheProjectionsOnEachCurve)
{
    gp_Trsf2d farOff;
    farOff.SetTranslation(gp_Vec2d(1500.0, -700.0));
    for (const OutlineCase &outline : Outlines) {
        for (bool placed : {false, true}) {
            SCOPED_TRACE(std::string(outline.name) + (placed ? ", placed far off" : ""));
            const CWire2d wire = placed ? outline.make().Transformed(farOff) : outline.make();
            int mismatches = 0;
            for (gp_Pnt2d point : PointsAbout(outline.make())) {
                if (placed)
                    point.Transform(farOff);
                const Foot expected = NearestOfEachCurveAlone(wire, point);
                Foot found;
                found.squared = wire.ProjectPoint(point, found.index, found.parameter);
                if (found.index != expected.index || found.parameter != expected.parameter ||
                    found.squared != expected.squared)
                    ++mismatches;
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST(Wire2d, IntersectionsInCurveOrder)
{
    const CWire2d rectangle = MakeRectangleWire2d(60, 40, 0);
    const std::vector<gp_Pnt2d> crossings = rectangle.Intersect(Segment2d(-100, 0, 100, 0));
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_TRUE(crossings[0].IsEqual(gp_Pnt2d(30, 0), 1e-9)); // right side, curve 1
    EXPECT_TRUE(crossings[1].IsEqual(gp_Pnt2d(-30, 0), 1e-9));

    // The wire's own curve is left out: the bottom side meets only its neighbours.
    const std::vector<gp_Pnt2d> corners = rectangle.Intersect(rectangle.curves[0]);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_TRUE(corners[0].IsEqual(gp_Pnt2d(30, -20), 1e-9));
    EXPECT_TRUE(corners[1].IsEqual(gp_Pnt2d(-30, -20), 1e-9));
}

TEST(Wire2d, Point2SurfaceReachesUpTo1000Millimetres)
{
    const CWire2d side = Chain({Segment2d(-10, 0, 10, 0)});
    const gp_XYZ foot = side.Point2Surface(gp_XYZ(3, 77, 999));
    EXPECT_TRUE(foot.IsEqual(gp_XYZ(3, 77, 0), 1e-9));
    EXPECT_EQ(FailureText([&] { side.Point2Surface(gp_XYZ(3, 77, 1000)); }),
              "Point2Surface Error.");
    EXPECT_TRUE(CWire2d().Point2Surface(gp_XYZ(1, 2, 3)).IsEqual(gp_XYZ(1, 2, 3), 0));
}

TEST(Wire2d, ClosureAndOrientation)
{
    const CWire2d open = Chain({Segment2d(0, 0, 10, 0), Segment2d(10, 0, 10, 10)});
    EXPECT_FALSE(open.IsClosed());
    EXPECT_EQ(FailureText([&] { open.IsClockwise(); }), "Curves is not closed");
    EXPECT_EQ(FailureText([&] { open.StartingAt(0); }), "Curves is not closed");
    EXPECT_THROW(CWire2d().IsClosed(), std::out_of_range);

    const CWire2d rectangle = MakeRectangleWire2d(60, 40, 0);
    EXPECT_TRUE(rectangle.IsClosed());
    EXPECT_FALSE(rectangle.IsClockwise());
    EXPECT_TRUE(rectangle.StartingAt(1).IsClockwise());
    EXPECT_THROW(rectangle.StartingAt(4), std::out_of_range);
}

TEST(Wire2d, NormalizedStartsAtTheTopSideAndRunsClockwise)
{
    const CWire2d section = MakeRectangleWire2d(60, 40, 0).Normalized();
    ASSERT_EQ(section.CurveCount(), 4);
    EXPECT_TRUE(section.IsClockwise());
    EXPECT_TRUE(Start(section, 0).IsEqual(gp_Pnt2d(-30, 20), 1e-9));
    EXPECT_TRUE(End(section, 0).IsEqual(gp_Pnt2d(30, 20), 1e-9));
    EXPECT_TRUE(End(section, 1).IsEqual(gp_Pnt2d(30, -20), 1e-9));
    EXPECT_TRUE(section.lengths.empty());

    // Without a straight curve the section starts at its first curve.
    const CWire2d circle = MakeCircleWire2d(20).Normalized();
    ASSERT_EQ(circle.CurveCount(), 1);
    EXPECT_TRUE(circle.IsClockwise());
    EXPECT_TRUE(Start(circle, 0).IsEqual(gp_Pnt2d(20, 0), 1e-9));
}

TEST(Wire2d, NormalsPointOutOfAClockwiseSection)
{
    const CWire2d section = MakeRectangleWire2d(60, 40, 5).Normalized();
    EXPECT_TRUE(section.NormalAt(0, section.curves[0]->FirstParameter()).IsEqual(gp::DZ(), 1e-12));
    const gp_Dir right = section.NormalAtPoint(gp_XYZ(30.001, 5, 0), 0);
    EXPECT_TRUE(right.IsEqual(gp::DX(), 1e-9));
    const gp_Dir corner = section.NormalAtPoint(gp_XYZ(40, 0, 30), -1);
    EXPECT_TRUE(corner.IsEqual(gp_Dir(1, 0, 1), 1e-9));
    EXPECT_EQ(FailureText([] { CWire2d().NormalAtPoint(gp_XYZ(), -1); }),
              "Compute Normal Project Error.");
}

TEST(Wire2d, KnotsAndCorners)
{
    const CWire2d sharp = MakeRectangleWire2d(60, 40, 0);
    EXPECT_EQ(sharp.GetKnotIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(sharp.HasNoCorners());
    EXPECT_TRUE(sharp.GetKnot(4).IsEqual(gp_Pnt2d(-30, -20), 1e-12));
    EXPECT_EQ(FailureText([&] { sharp.GetKnot(5); }), "GetKnot Range Error");
    EXPECT_EQ(FailureText([&] { sharp.GetKnot(-1); }), "GetKnot Range Error");
    EXPECT_EQ(FailureText([] { CWire2d().GetKnot(0); }), "GetKnot Range Error");

    const CWire2d rounded = MakeRectangleWire2d(60, 40, 5);
    EXPECT_TRUE(rounded.GetKnotIndices().empty());
    EXPECT_TRUE(rounded.HasNoCorners());

    const CWire2d collinear = Chain({Segment2d(0, 0, 5, 0), Segment2d(5, 0, 10, 0)});
    EXPECT_EQ(collinear.GetKnotIndices(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(collinear.HasNoCorners());
    EXPECT_EQ(collinear.SectionPoints().size(), 3u);
    EXPECT_EQ(sharp.SectionPoints().size(), 4u);
}

TEST(Wire2d, OuterFlatFaces)
{
    const CWire2d sharp = MakeRectangleWire2d(60, 40, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sharp.IsOuterFlatFace(i)) << "side " << i;
    // The rounded rectangle alternates corner arcs (even) and sides (odd).
    const CWire2d rounded = MakeRectangleWire2d(60, 40, 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rounded.IsOuterFlatFace(i), i % 2 == 1) << "curve " << i;

    const CWire2d channel = UChannel();
    EXPECT_FALSE(channel.IsOuterFlatFace(0)); // top of the left leg: the right leg is in front
    EXPECT_FALSE(channel.IsOuterFlatFace(1)); // inner side of the left leg
    EXPECT_FALSE(channel.IsOuterFlatFace(3)); // inner side of the right leg
    EXPECT_TRUE(channel.IsOuterFlatFace(5));  // outer side of the right leg
    EXPECT_TRUE(channel.IsOuterFlatFace(6));  // bottom
}

TEST(Wire2d, TransformedCopiesLeaveTheOriginalAlone)
{
    CWire2d wire = Chain({Segment2d(0, 0, 10, 0)});
    wire.UpdateLengths();
    gp_Trsf2d shift;
    shift.SetTranslation(gp_Vec2d(0, 5));

    const CWire2d moved = wire.Transformed(shift);
    EXPECT_TRUE(Start(moved, 0).IsEqual(gp_Pnt2d(0, 5), 1e-12));
    EXPECT_EQ(moved.lengths, wire.lengths);
    EXPECT_TRUE(wire.TransformedCurves(shift).lengths.empty());
    EXPECT_TRUE(Start(wire, 0).IsEqual(gp_Pnt2d(0, 0), 1e-12));

    const CWire2d sharing = wire;
    wire.TransformInPlace(shift);
    EXPECT_TRUE(Start(sharing, 0).IsEqual(gp_Pnt2d(0, 5), 1e-12));
}

TEST(Wire2d, SectionWireLiesInTheXZPlane)
{
    const TopoDS_Wire wire = MakeRectangleWire2d(60, 40, 5).ToSectionWire();
    ASSERT_FALSE(wire.IsNull());
    EXPECT_TRUE(BRep_Tool::IsClosed(wire));
    Bnd_Box box;
    BRepBndLib::Add(wire, box, false);
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    EXPECT_NEAR(xMin, -30, 1e-6);
    EXPECT_NEAR(xMax, 30, 1e-6);
    EXPECT_NEAR(zMin, -20, 1e-6);
    EXPECT_NEAR(zMax, 20, 1e-6);
    EXPECT_NEAR(yMax - yMin, 0, 1e-6);

    // The sides of a V-groove are not head to tail; the builder still joins them.
    int edges = 0;
    const TopoDS_Wire groove = MakeVgrooveWire2d(10, 20).ToSectionWire();
    for (TopExp_Explorer it(groove, TopAbs_EDGE); it.More(); it.Next())
        ++edges;
    EXPECT_EQ(edges, 3);
    EXPECT_TRUE(CWire2d().ToSectionWire().IsNull());
}

TEST(Wire2d, WireOnAPlacementFollowsItsAxes)
{
    // 2-D x along the placement's X (+Y here), 2-D y along its Y (+Z), at X = 5.
    const gp_Ax2 placement(gp_Pnt(5, 0, 0), gp::DX(), gp::DY());
    const TopoDS_Wire wire = MakeRectangleWire2d(60, 40, 0).ToWire(placement);
    ASSERT_FALSE(wire.IsNull());
    Bnd_Box box;
    BRepBndLib::Add(wire, box, false);
    double xMin, yMin, zMin, xMax, yMax, zMax;
    box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
    EXPECT_NEAR(xMin, 5, 1e-6);
    EXPECT_NEAR(xMax, 5, 1e-6);
    EXPECT_NEAR(yMin, -30, 1e-6);
    EXPECT_NEAR(yMax, 30, 1e-6);
    EXPECT_NEAR(zMin, -20, 1e-6);
    EXPECT_NEAR(zMax, 20, 1e-6);
    EXPECT_TRUE(CWire2d().ToWire(gp::XOY()).IsNull());
}

// Walks every outline kind by arc length: position -> point -> position.
TEST(Wire2d, NaturalPositionsRoundTripOnEveryOutline)
{
    for (const OutlineCase &outline : Outlines) {
        SCOPED_TRACE(outline.name);
        CWire2d wire = outline.make();
        ASSERT_FALSE(wire.IsEmpty());
        wire.UpdateLengths();
        ASSERT_EQ(wire.lengths.size(), wire.curves.size());
        if (outline.length > 0) {
            EXPECT_NEAR(wire.TotalLength(), outline.length, 1e-6);
        }
        const double total = wire.TotalLength();
        const int steps = 97;
        for (int k = 0; k <= steps; ++k) {
            const double s = total * k / steps;
            EXPECT_NEAR(wire.NaturalAt(wire.ParamAtNatural(s)), s, 1e-9) << "s = " << s;
        }
        // Through the point; off the joints, where the curve under a point is ambiguous.
        for (int k = 0; k < steps; ++k) {
            const double s = total * (k + 0.5) / steps;
            CurveParam projected;
            double squared = CWire2d::NoProjection;
            ASSERT_TRUE(
                wire.FindProjection(wire.ValueAt(wire.ParamAtNatural(s)), &projected, &squared));
            EXPECT_LT(squared, 1e-18);
            EXPECT_NEAR(wire.NaturalAt(projected), s, 1e-9) << "s = " << s;
        }
        EXPECT_EQ(wire.ParamAtNatural(total + 1), wire.EndParam());
    }
}

TEST(Wire2d, NaturalQueriesNeedTheLengthTable)
{
    CWire2d wire = MakeRectangleWire2d(60, 40, 0);
    EXPECT_THROW(wire.TotalLength(), std::out_of_range);
    EXPECT_THROW(wire.ParamAtNatural(10), std::out_of_range);
    wire.UpdateLengths();
    EXPECT_DOUBLE_EQ(wire.CumulativeLength(1), 100);
    EXPECT_EQ(wire.CumulativeLength(-1), 0.0);
    EXPECT_THROW(wire.CumulativeLength(4), std::out_of_range);
    EXPECT_THROW(wire.ValueAt({4, 0.0}), std::out_of_range);
    EXPECT_EQ(CWire2d().TotalLength(), 0.0);
}

TEST(Wire2d, FilletCornerInsertsAnExactArc)
{
    CWire2d wire = MakeRectangleWire2d(60, 40, 0);
    ASSERT_TRUE(wire.FilletCorner(1, 5)); // between the bottom and the right side
    ASSERT_EQ(wire.CurveCount(), 5);
    EXPECT_TRUE(wire.GetKnot(1).IsEqual(gp_Pnt2d(25, -20), 1e-9));
    EXPECT_TRUE(wire.GetKnot(2).IsEqual(gp_Pnt2d(30, -15), 1e-9));
    const gp_Pnt2d centre(25, -15);
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const Handle(Geom2d_Curve) &arc = wire.curves[1];
        const double u = arc->FirstParameter() + t * (arc->LastParameter() - arc->FirstParameter());
        EXPECT_NEAR(arc->Value(u).Distance(centre), 5, 1e-12);
    }
    EXPECT_EQ(wire.GetKnotIndices(), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_TRUE(wire.IsClosed());

    // The other corners, the one at the seam last: its arc goes to the end.
    ASSERT_TRUE(wire.FilletCorner(4, 5));
    ASSERT_TRUE(wire.FilletCorner(3, 5));
    ASSERT_TRUE(wire.FilletCorner(0, 5));
    EXPECT_EQ(wire.CurveCount(), 8);
    EXPECT_TRUE(wire.HasNoCorners());
    wire.UpdateLengths();
    EXPECT_NEAR(wire.TotalLength(), 160 + 2 * M_PI * 5, 1e-9);
}

TEST(Wire2d, FilletCornerRefusesWithoutChangingTheWire)
{
    CWire2d rectangle = MakeRectangleWire2d(60, 40, 0);
    EXPECT_TRUE(rectangle.FilletCorner(1, 0));
    EXPECT_FALSE(rectangle.FilletCorner(1, 45)); // set-back beyond the right side
    EXPECT_FALSE(rectangle.FilletCorner(1, -2));
    EXPECT_EQ(rectangle.CurveCount(), 4);
    EXPECT_TRUE(rectangle.GetKnot(1).IsEqual(gp_Pnt2d(30, -20), 0));
    EXPECT_THROW(rectangle.FilletCorner(5, 1), std::out_of_range);

    CWire2d rounded = MakeRectangleWire2d(60, 40, 5);
    EXPECT_FALSE(rounded.FilletCorner(1, 1)); // an arc meets the side there
    CWire2d open = Chain({Segment2d(0, 0, 10, 0), Segment2d(10, 0, 20, 0), Segment2d(20, 0, 20, 10)});
    EXPECT_FALSE(open.FilletCorner(0, 1));
    EXPECT_FALSE(open.FilletCorner(1, 1)); // collinear sides
    EXPECT_TRUE(open.FilletCorner(2, 1));
    EXPECT_EQ(open.CurveCount(), 4);
    EXPECT_EQ(rounded.CurveCount(), 8);

    // Two set-backs that use up the right side whole leave no piece of it.
    CWire2d usedUp = MakeRectangleWire2d(60, 40, 0);
    ASSERT_TRUE(usedUp.FilletCorner(1, 20));
    EXPECT_FALSE(usedUp.FilletCorner(3, 20));
    EXPECT_EQ(usedUp.CurveCount(), 5);
}

// An offset section lies at the offset distance from the original all round.
TEST(Wire2d, OffsetKeepsTheDistance)
{
    const struct
    {
        const char *name;
        CWire2d section;
        double distance;
        double length;
    } cases[] = {
        {"rectangle outwards", MakeRectangleWire2d(60, 40, 0), 2.0, 200 + 2 * M_PI * 2},
        {"rounded rectangle inwards", MakeRectangleWire2d(60, 40, 5), -1.5, 160 + 2 * M_PI * 3.5},
        {"circle outwards", MakeCircleWire2d(20), 3.0, 2 * M_PI * 23},
        {"obround inwards", MakeObroundWire2d(20, 10), -2.0, 40 + 2 * M_PI * 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CWire2d offset = c.section.Offset(c.distance, 0.001);
        ASSERT_FALSE(offset.IsEmpty());
        ASSERT_TRUE(offset.IsClosed());
        offset.UpdateLengths();
        EXPECT_NEAR(offset.TotalLength(), c.length, 0.01);
        for (int k = 0; k < 200; ++k) {
            const gp_Pnt2d point =
                offset.ValueAt(offset.ParamAtNatural(offset.TotalLength() * k / 200));
            int index = -1;
            double parameter = 0.0;
            double squared = c.section.ProjectPoint(point, index, parameter);
            if (index < 0 || c.distance > 0) {
                // Outside a sharp corner the nearest place is the corner itself.
                squared = std::min(squared, point.SquareDistance(c.section.GetKnot(0)));
                for (int i = 1; i < c.section.CurveCount(); ++i)
                    squared = std::min(squared, point.SquareDistance(c.section.GetKnot(i)));
            }
            EXPECT_NEAR(std::sqrt(squared), std::abs(c.distance), 0.002) << "k = " << k;
        }
    }
}

TEST(Wire2d, OffsetRefusesSectionsWithoutLength)
{
    TColgp_Array1OfPnt2d poles(1, 3);
    poles.Init(gp_Pnt2d(4, 4));
    const CWire2d point = Chain({new Geom2d_BezierCurve(poles)});
    const CWire2d unbounded = Chain({new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0))});
    const CWire2d huge =
        Chain({Segment2d(0, 0, 1e16, 0), Segment2d(1e16, 0, 0, 1e16), Segment2d(0, 1e16, 0, 0)});

    EXPECT_TRUE(point.Offset(1.0, 0.001).IsEmpty());
    EXPECT_TRUE(unbounded.Offset(1.0, 0.001).IsEmpty());
    EXPECT_TRUE(huge.Offset(1.0, 0.001).IsEmpty());
    EXPECT_TRUE(CWire2d().Offset(1.0, 0.001).IsEmpty());
}

TEST(Wire2d, ArcLengthOnASectionOfLengthZero)
{
    TColgp_Array1OfPnt2d poles(1, 3);
    poles.Init(gp_Pnt2d(4, 4));
    CWire2d point = Chain({new Geom2d_BezierCurve(poles)});
    point.UpdateLengths();
    EXPECT_EQ(point.TotalLength(), 0.0);
    EXPECT_EQ(point.ParamAtNatural(5.0), point.EndParam());
    const CurveParam start = point.ParamAtNatural(0.0);
    EXPECT_EQ(start.index, 0);
    EXPECT_TRUE(point.ValueAt(start).IsEqual(gp_Pnt2d(4, 4), 1e-12));
}

TEST(Wire2d, ParameterAtLength2dStopsAtTheCurveEnd)
{
    const Geom2dAdaptor_Curve side(Segment2d(0, 0, 10, 0));
    EXPECT_NEAR(ParameterAtLength2d(side, 4.0, 1.0), 5.0, 1e-9);
    EXPECT_EQ(ParameterAtLength2d(side, 40.0, 0.0), side.LastParameter());
    EXPECT_THROW(ParameterAtLength2d(side, -1.0, 5.0), std::exception);
}

// Numbers no machine can hold give the failure of each operation at once:
// false and an unchanged wire for a fillet, an empty wire for an offset or a
// circle outline.
TEST(Wire2d, HostileNumbersFailAtOnce)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const double radius : {nan, inf, -inf, 1e300}) {
        SCOPED_TRACE(radius);
        CWire2d rectangle = MakeRectangleWire2d(60, 40, 0);
        EXPECT_FALSE(rectangle.FilletCorner(1, radius));
        EXPECT_EQ(rectangle.CurveCount(), 4);
        EXPECT_TRUE(rectangle.GetKnot(1).IsEqual(gp_Pnt2d(30, -20), 0));
    }
    const CWire2d circle = MakeCircleWire2d(10);
    for (const double distance : {nan, inf, -inf, 1e15, -1e15}) {
        SCOPED_TRACE(distance);
        EXPECT_TRUE(circle.Offset(distance, 0.001).IsEmpty());
    }
    EXPECT_TRUE(circle.Offset(1.0, nan).IsEmpty());
    for (const double radius : {nan, inf, -inf, 1e300, 0.0, -1.0}) {
        SCOPED_TRACE(radius);
        EXPECT_TRUE(MakeCircleWire2d(radius).IsEmpty());
    }
}

// The section outline makers give an empty wire for sizes no machine holds.
TEST(Wire2d, OutlineMakersRefuseHostileSizes)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const std::vector<std::pair<std::string, std::function<CWire2d()>>> makers = {
        {"rectangle width NaN", [=] { return MakeRectangleWire2d(nan, 40, 2); }},
        {"rectangle corner inf", [=] { return MakeRectangleWire2d(60, 40, inf); }},
        {"rectangle height 1e300", [] { return MakeRectangleWire2d(60, 1e300, 2); }},
        {"obround height 1e300", [] { return MakeObroundWire2d(10, 1e300); }},
        {"obround straight NaN", [=] { return MakeObroundWire2d(nan, 10); }},
        {"ellipse major NaN", [=] { return MakeEllipseWire2d(nan, 10); }},
        {"ellipse major inf", [=] { return MakeEllipseWire2d(inf, 10); }},
        {"ellipse major 1e300", [] { return MakeEllipseWire2d(1e300, 10); }},
        {"V-groove width NaN", [=] { return MakeVgrooveWire2d(nan, 10); }},
        {"release V-groove angle 1e300",
         [] { return MakeReleaseVgrooveWire2d(20, 50, 2, 5, 10, 1e300, 2); }},
        {"release V-groove angle 180",
         [] { return MakeReleaseVgrooveWire2d(20, 50, 2, 5, 10, 180, 2); }},
        {"release V-groove length NaN",
         [=] { return MakeReleaseVgrooveWire2d(20, 50, 2, 5, nan, 60, 2); }},
    };
    for (const auto &[name, make] : makers) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(make().IsEmpty());
    }
}
