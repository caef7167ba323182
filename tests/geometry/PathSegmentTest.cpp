#include "geometry/PathSegment.h"

#include "geometry/SectionOutlines.h"
#include "geometry/SectionProfile.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <gp.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

TopoDS_Edge Segment(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return BRepBuilderAPI_MakeEdge(p_from, p_to).Edge();
}

// A quarter of the circle of radius 20 about the tube axis, from the top to +X.
TopoDS_Edge QuarterArc()
{
    return BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(0, 5, 20),
                                                      gp_Pnt(20 * M_SQRT1_2, 5, 20 * M_SQRT1_2),
                                                      gp_Pnt(20, 5, 0))
                                       .Value())
        .Edge();
}

CSectionProfile RectangleProfile()
{
    CSectionProfile profile;
    profile.SetWire2d(MakeRectangleWire2d(60, 40, 2).Normalized());
    return profile;
}

TopoDS_Face AnyFace()
{
    TopExp_Explorer it(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), TopAbs_FACE);
    return TopoDS::Face(it.Current());
}

} // namespace

TEST(PathSegment, DefaultRecord)
{
    const PathSegment segment;
    EXPECT_TRUE(segment.Edge().IsNull());
    EXPECT_EQ(segment.Length(), 0.0);
    EXPECT_EQ(segment.SectionIndex(), -1);
    EXPECT_EQ(segment.SectionProfile(), nullptr);
    EXPECT_TRUE(segment.Normal().IsEqual(gp_Dir(0, 0, 1), 0.0));
    EXPECT_FALSE(segment.IsFlycut());
    EXPECT_TRUE(segment.Points().empty());
    EXPECT_TRUE(segment.Box().IsVoid());
    EXPECT_TRUE(segment.NormalAt(0.0).IsEqual(gp_Dir(0, 0, 1), 0.0));
}

TEST(PathSegment, EdgeAloneOrWithAReferenceAxis)
{
    const TopoDS_Edge edge = Segment(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0));
    const PathSegment alone(edge);
    EXPECT_TRUE(alone.Edge().IsSame(edge));
    EXPECT_NEAR(alone.Length(), 5.0, 1e-9);
    EXPECT_TRUE(alone.Face().IsNull());
    EXPECT_EQ(alone.SectionProfile(), nullptr);
    EXPECT_EQ(alone.SectionIndex(), -1);
    EXPECT_TRUE(alone.NormalAt(0.5).IsEqual(gp_Dir(0, 0, 1), 0.0));

    // A flat part's edges take the axis direction as their normal.
    const PathSegment flat(edge, gp::OX());
    EXPECT_NEAR(flat.Length(), 5.0, 1e-9);
    EXPECT_TRUE(flat.Face().IsNull());
    EXPECT_EQ(flat.SectionProfile(), nullptr);
    EXPECT_TRUE(flat.NormalAt(0.5).IsEqual(gp_Dir(1, 0, 0), 0.0));
}

TEST(PathSegment, EdgeGivesLengthBoxAndPoints)
{
    PathSegment segment(QuarterArc(), TopoDS_Face(), false);
    EXPECT_NEAR(segment.Length(), 10 * M_PI, 1e-9);
    EXPECT_NEAR(segment.LengthTo(segment.FirstParameter() + M_PI / 4), 5 * M_PI, 1e-9);
    EXPECT_NEAR(segment.LengthBetween(segment.FirstParameter(), segment.LastParameter()), 10 * M_PI,
                1e-9);
    EXPECT_TRUE(segment.PointAt(segment.FirstParameter()).IsEqual(gp_Pnt(0, 5, 20), 1e-9));
    const Bnd_Box &box = segment.Box();
    EXPECT_NEAR(box.CornerMax().X(), 20, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z(), 20, 1e-6);
    EXPECT_NEAR(box.CornerMin().Z(), 0, 1e-6);

    // A null edge zeroes the length and leaves box and adaptor.
    segment.SetEdge(TopoDS_Edge());
    EXPECT_EQ(segment.Length(), 0.0);
    EXPECT_NEAR(segment.Box().CornerMax().X(), 20, 1e-6);
    EXPECT_TRUE(segment.PointAt(segment.FirstParameter()).IsEqual(gp_Pnt(0, 5, 20), 1e-9));
}

TEST(PathSegment, ProfileGivesSectionIndexAndNormals)
{
    CSectionProfile profile = RectangleProfile();
    // Along the right side of the 60 x 40 section (x = 30), running along the tube.
    const PathSegment segment(Segment(gp_Pnt(30, 0, 5), gp_Pnt(30, 50, 5)), AnyFace(), &profile);
    int expectedIndex = -1;
    double parameter = 0.0;
    profile.Wire2d().ProjectPoint(gp_Pnt2d(30, 5), expectedIndex, parameter);
    EXPECT_EQ(segment.SectionIndex(), expectedIndex);
    int usedIndex = -7;
    double usedParameter = 0.0;
    EXPECT_TRUE(segment.NormalAt(segment.FirstParameter(), &usedIndex, &usedParameter)
                    .IsEqual(gp_Dir(1, 0, 0), 1e-12));
    EXPECT_EQ(usedIndex, expectedIndex);
    EXPECT_FALSE(segment.Face().IsNull());

    // Without a profile the stored normal answers and the out-arguments stay.
    PathSegment plain(Segment(gp_Pnt(30, 0, 5), gp_Pnt(30, 50, 5)), TopoDS_Face(),
                      static_cast<CSectionProfile *>(nullptr), gp_Dir(0, 1, 0));
    usedIndex = -7;
    EXPECT_TRUE(plain.NormalAt(0.0, &usedIndex).IsEqual(gp_Dir(0, 1, 0), 0.0));
    EXPECT_EQ(usedIndex, -7);

    const PathSegment nullEdge(TopoDS_Edge(), TopoDS_Face(), &profile);
    EXPECT_EQ(nullEdge.SectionIndex(), -1);
}

// The index a fresh lookup on the profile gives the edge.
int FreshSectionIndex(const TopoDS_Edge &p_edge, CSectionProfile &p_profile)
{
    return PathSegment(p_edge, TopoDS_Face(), &p_profile).SectionIndex();
}

// Relinking keeps the looked-up index only where it must hold: the same
// section (a copied profile), not a refilled one nor a changed edge.
TEST(PathSegment, RelinkKeepsTheIndexOnlyOnTheSameSection)
{
    // Along the right, top and left sides of the 60 x 40 section.
    const TopoDS_Edge right = Segment(gp_Pnt(30, 0, 5), gp_Pnt(30, 50, 5));
    const TopoDS_Edge top = Segment(gp_Pnt(-5, 0, 20), gp_Pnt(-5, 50, 20));
    const TopoDS_Edge left = Segment(gp_Pnt(-30, 0, -5), gp_Pnt(-30, 50, -5));
    CSectionProfile rectangle = RectangleProfile();
    // The same rectangle numbered from another curve: every side has another index.
    CSectionProfile turned;
    turned.SetWire2d(rectangle.Wire2d().StartingAt(3));
    for (const TopoDS_Edge &edge : {right, top, left}) {
        PathSegment segment(edge, TopoDS_Face(), &rectangle);
        ASSERT_GE(segment.SectionIndex(), 0);
        CSectionProfile copy = rectangle;
        segment.SetSectionProfile(&copy);
        EXPECT_EQ(segment.SectionProfile(), &copy);
        EXPECT_EQ(segment.SectionIndex(), FreshSectionIndex(edge, copy));

        segment.SetSectionProfile(&turned);
        EXPECT_EQ(segment.SectionIndex(), FreshSectionIndex(edge, turned));
        EXPECT_NE(segment.SectionIndex(), FreshSectionIndex(edge, rectangle));

        // The copy refilled with the turned wire is a new section, though the
        // same object the segment was linked to before.
        segment.SetSectionProfile(&copy);
        copy.SetWire2d(turned.Wire2d());
        segment.SetSectionProfile(&copy);
        EXPECT_EQ(segment.SectionIndex(), FreshSectionIndex(edge, turned));
    }
    // A new edge on the same profile is looked up again.
    PathSegment moved(right, TopoDS_Face(), &rectangle);
    moved.SetEdge(left);
    moved.SetSectionProfile(&rectangle);
    EXPECT_EQ(moved.SectionIndex(), FreshSectionIndex(left, rectangle));
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp::Origin(), gp::DY()), M_PI);
    moved.Transform(turn);
    moved.SetSectionProfile(&rectangle);
    EXPECT_EQ(moved.SectionIndex(), FreshSectionIndex(right, rectangle));
}

TEST(PathSegment, ReversedRunsBackAndDropsFlycut)
{
    CSectionProfile profile = RectangleProfile();
    PathSegment segment(Segment(gp_Pnt(0, 0, 20), gp_Pnt(10, 0, 20)), AnyFace(), &profile);
    segment.SetFlycut(true);
    segment.SetNormal(gp_Dir(0, 1, 0));
    const PathSegment reversed = segment.Reversed();
    EXPECT_TRUE(reversed.PointAt(reversed.FirstParameter()).IsEqual(gp_Pnt(10, 0, 20), 1e-12));
    EXPECT_TRUE(reversed.PointAt(reversed.LastParameter()).IsEqual(gp_Pnt(0, 0, 20), 1e-12));
    EXPECT_NEAR(reversed.Length(), 10, 1e-12);
    EXPECT_TRUE(reversed.Face().IsSame(segment.Face()));
    EXPECT_EQ(reversed.SectionProfile(), &profile);
    EXPECT_EQ(reversed.SectionIndex(), segment.SectionIndex());
    EXPECT_TRUE(reversed.Normal().IsEqual(gp_Dir(0, 1, 0), 0.0));
    EXPECT_FALSE(reversed.IsFlycut());
}

namespace {

// A curve through the points along the tube on the top wall, bending sideways.
TopoDS_Edge BentCurve()
{
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, 5);
    const double sideways[] = {0.0, 3.0, -2.0, 4.0, 1.0};
    for (int i = 0; i < 5; ++i)
        points->SetValue(i + 1, gp_Pnt(sideways[i], 10.0 * i, 20));
    GeomAPI_Interpolate interpolate(points, false, 1e-9);
    interpolate.Perform();
    return BRepBuilderAPI_MakeEdge(interpolate.Curve()).Edge();
}

::testing::AssertionResult SameBox(const Bnd_Box &p_a, const Bnd_Box &p_b, double p_tolerance)
{
    if (p_a.CornerMin().Distance(p_b.CornerMin()) > p_tolerance ||
        p_a.CornerMax().Distance(p_b.CornerMax()) > p_tolerance)
        return ::testing::AssertionFailure() << "the boxes differ";
    return ::testing::AssertionSuccess();
}

} // namespace

// A reversed record keeps the length, the box and the section curve of the
// stretch instead of measuring the reversed curve again: each is what a
// fresh record of the reversed edge measures, the length of a line to the
// last bit, that of a curve to the integration's rounding.
TEST(PathSegment, ReversedKeepsWhatAFreshRecordMeasures)
{
    CSectionProfile profile = RectangleProfile();
    gp_Trsf along;
    along.SetTranslation(gp_Vec(0, 7, 0));
    const struct
    {
        const char *what;
        std::function<PathSegment()> make;
        bool exactLength;
    } cases[] = {
        {"line", [&] { return PathSegment(Segment(gp_Pnt(30, 0, 5), gp_Pnt(30, 50, 5)), AnyFace(), &profile); },
         true},
        {"arc", [&] { return PathSegment(QuarterArc(), AnyFace(), &profile); }, false},
        {"B-spline", [&] { return PathSegment(BentCurve(), AnyFace(), &profile); }, false},
        {"moved line",
         [&] {
             PathSegment moved(Segment(gp_Pnt(-5, 0, 20), gp_Pnt(-5, 50, 20)), AnyFace(), &profile);
             moved.Transform(along);
             return moved;
         },
         true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        const PathSegment segment = test.make();
        const PathSegment reversed = segment.Reversed();
        const PathSegment fresh(reversed.Edge(), reversed.Face(), &profile);
        if (test.exactLength)
            EXPECT_EQ(reversed.Length(), fresh.Length());
        else
            EXPECT_NEAR(reversed.Length(), fresh.Length(), 1e-12 * fresh.Length());
        EXPECT_TRUE(SameBox(reversed.Box(), fresh.Box(), 1e-9));
        EXPECT_EQ(reversed.SectionIndex(), fresh.SectionIndex());
        EXPECT_TRUE(reversed.PointAt(reversed.FirstParameter())
                        .IsEqual(segment.PointAt(segment.LastParameter()), 1e-12));
    }
}

// The box of an edge that carries its display polygon is the polygon's, which
// may miss the curve's bulge: the reversed record takes its box from the
// curve, as a fresh record of the reversed edge does.
TEST(PathSegment, ReversedBoxHoldsTheCurveWhereThePolygonMissesIt)
{
    // Half a circle of radius 20 over the top of the section.
    const TopoDS_Edge half =
        BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(gp_Pnt(-20, 5, 0), gp_Pnt(0, 5, 20), gp_Pnt(20, 5, 0)).Value())
            .Edge();
    // Few nodes, none at the top.
    BRepMesh_IncrementalMesh(half, 2.0, false, 0.6);
    TopLoc_Location location;
    ASSERT_FALSE(BRep_Tool::Polygon3D(half, location).IsNull());
    const PathSegment drawn(half, AnyFace(), false);
    ASSERT_LT(drawn.Box().CornerMax().Z(), 20 - 0.1) << "the polygon reaches the top";
    const PathSegment reversed = drawn.Reversed();
    EXPECT_GT(reversed.Box().CornerMax().Z(), 20 - 1e-9);
    EXPECT_TRUE(SameBox(reversed.Box(), PathSegment(reversed.Edge(), AnyFace(), false).Box(), 0.0));
}

TEST(PathSegment, SplitPiecesAddUp)
{
    const PathSegment arc(QuarterArc(), TopoDS_Face(), false);
    const double first = arc.FirstParameter();
    const double last = arc.LastParameter();
    const double middle = first + 0.3 * (last - first);
    const std::vector<PathSegment> pieces = arc.SplitAt({first, middle, last});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(pieces[0].Length() + pieces[1].Length(), arc.Length(), 1e-9);
    EXPECT_TRUE(pieces[0]
                    .PointAt(pieces[0].LastParameter())
                    .IsEqual(pieces[1].PointAt(pieces[1].FirstParameter()), 1e-9));
    EXPECT_TRUE(pieces[0].PointAt(pieces[0].LastParameter()).IsEqual(arc.PointAt(middle), 1e-9));

    const PathSegment trimmed = arc.Trimmed(middle, last);
    EXPECT_NEAR(trimmed.Length(), pieces[1].Length(), 1e-12);
    const PathSegment empty = arc.Trimmed(last, middle);
    EXPECT_TRUE(empty.Edge().IsNull());
    EXPECT_EQ(empty.Length(), 0.0);
    EXPECT_TRUE(arc.SplitAt({first}).empty());
}

TEST(PathSegment, StoredRangeTurnedRound)
{
    // An edge whose stored range is its curve's range turned round.  Curve
    // adaptors refuse such a range, so only the test itself can see it.
    opencascade::handle<Geom_TrimmedCurve> curve =
        new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
    TopoDS_Edge edge;
    BRep_Builder builder;
    builder.MakeEdge(edge, curve, 1e-7);
    builder.Range(edge, 10.0, 0.0);
    EXPECT_TRUE(IsEdgeRangeReversed(edge));
    EXPECT_FALSE(IsEdgeRangeReversed(BRepBuilderAPI_MakeEdge(curve).Edge()));
    EXPECT_FALSE(IsEdgeRangeReversed(TopoDS_Edge()));

    const PathSegment segment(BRepBuilderAPI_MakeEdge(curve).Edge(), TopoDS_Face(), false);
    EXPECT_TRUE(segment.TangentAt(5.0).IsEqual(gp_Vec(1, 0, 0), 1e-12, 1e-12));
}

TEST(PathSegment, TransformMovesEdgeAndBox)
{
    CSectionProfile profile = RectangleProfile();
    PathSegment segment(Segment(gp_Pnt(30, 0, 5), gp_Pnt(30, 50, 5)), AnyFace(), &profile,
                        gp_Dir(1, 0, 0));
    const int index = segment.SectionIndex();
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 100, 0));
    segment.Transform(shift);
    EXPECT_NEAR(segment.Box().CornerMin().Y(), 100, 1e-7);
    EXPECT_NEAR(segment.Box().CornerMax().Y(), 150, 1e-7);
    EXPECT_TRUE(segment.PointAt(segment.FirstParameter()).IsEqual(gp_Pnt(30, 100, 5), 1e-12));
    EXPECT_NEAR(segment.Length(), 50, 1e-12);
    EXPECT_EQ(segment.SectionIndex(), index);
    EXPECT_TRUE(segment.Normal().IsEqual(gp_Dir(1, 0, 0), 0.0));
}

TEST(PathSegment, DiscretizeSamplesTheEdge)
{
    PathSegment segment(Segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)), TopoDS_Face(), false);
    segment.Discretize(1.0);
    ASSERT_EQ(segment.Points().size(), 12u); // int(10 / 1 + 1) + 1
    EXPECT_TRUE(segment.Points().back().IsEqual(gp_Pnt(0, 10, 0), 1e-12));
    segment.ClearPoints();
    EXPECT_TRUE(segment.Points().empty());
}

TEST(PathSegment, CopiesEvaluateOnTheirOwn)
{
    const PathSegment original(QuarterArc(), TopoDS_Face(), true);
    // Growing the vector moves the records; each keeps an adaptor of its own.
    std::vector<PathSegment> copies;
    for (int i = 0; i < 4; ++i)
        copies.push_back(original);
    std::vector<double> sums(copies.size(), 0.0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < copies.size(); ++i) {
        threads.emplace_back([&copies, &sums, i] {
            const PathSegment &copy = copies[i];
            for (int k = 0; k <= 1000; ++k)
                sums[i] += copy.PointAt(copy.FirstParameter() + k * M_PI / 2000).Z();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (double sum : sums)
        EXPECT_DOUBLE_EQ(sum, sums.front());
    EXPECT_TRUE(copies.back().IsFlycut());
    EXPECT_NEAR(copies.back().Length(), original.Length(), 0.0);
}

namespace {

// A quarter turn of a helix on the tube surface of radius 20, given only as a
// line in the surface's parameters: the edge has no 3-D curve of its own.
TopoDS_Edge HelixOnSurfaceOnly()
{
    const opencascade::handle<Geom_CylindricalSurface> surface = new Geom_CylindricalSurface(gp::YOZ(), 20.0);
    const opencascade::handle<Geom2d_Line> line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0.5));
    return BRepBuilderAPI_MakeEdge(line, surface, 0.0, M_PI / 2).Edge();
}

struct Curve3dCase
{
    const char *name;
    TopoDS_Edge edge;
    bool hadCurve;
};

} // namespace

// A record built on an edge without 3-D curve gives the edge one that follows
// the surface curve; an edge with a curve keeps the very curve it had.
TEST(PathSegment, EdgeGetsItsThreeDimensionalCurve)
{
    const Curve3dCase cases[] = {{"segment", Segment(gp_Pnt(0, 0, 20), gp_Pnt(0, 30, 20)), true},
                                 {"arc", QuarterArc(), true},
                                 {"helix on the surface only", HelixOnSurfaceOnly(), false}};
    for (const Curve3dCase &c : cases) {
        double first = 0.0;
        double last = 0.0;
        const opencascade::handle<Geom_Curve> before = BRep_Tool::Curve(c.edge, first, last);
        ASSERT_EQ(!before.IsNull(), c.hadCurve) << c.name;
        const PathSegment segment(c.edge);
        const opencascade::handle<Geom_Curve> after = BRep_Tool::Curve(c.edge, first, last);
        ASSERT_FALSE(after.IsNull()) << c.name;
        if (c.hadCurve) {
            EXPECT_EQ(after.get(), before.get()) << c.name;
        }
        for (int i = 0; i <= 8; ++i) {
            const double t = segment.FirstParameter() + (segment.LastParameter() - segment.FirstParameter()) * i / 8;
            EXPECT_LT(after->Value(first + (last - first) * i / 8).Distance(segment.PointAt(t)), 1e-6)
                << c.name << " " << i;
        }
    }
}

namespace {

// An edge of a meshed box: it carries polygons on the face triangulations.
TopoDS_Edge EdgeOfMeshedSolid()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    BRepMesh_IncrementalMesh(box, 1.0);
    return TopoDS::Edge(TopExp_Explorer(box, TopAbs_EDGE).Current());
}

TopoDS_Edge ArcWithItsPolygon()
{
    const TopoDS_Edge arc = QuarterArc();
    BRepMesh_IncrementalMesh(arc, 2.0, false, 0.6);
    return arc;
}

TopoDS_Edge WidenedLine()
{
    const TopoDS_Edge line = Segment(gp_Pnt(1, 2, 3), gp_Pnt(4, 40, 3));
    BRep_Builder().UpdateEdge(line, 0.05);
    return line;
}

gp_Trsf TurnAboutTheAxis()
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 0.7);
    return turn;
}

struct BoxCase
{
    const char *name;
    std::function<PathSegment()> make;
};

} // namespace

// The box of a record is, to the last bit, the one the library's shape boxing
// gives its edge, whichever way the record measured it: lines, arcs and
// B-splines, placed, turned round or widened by their tolerance, an edge that
// only got its 3-D curve from the record, edges carrying polygons, and records
// moved after they were made.
TEST(PathSegment, BoxIsTheLibrarysBoxOfTheEdge)
{
    const BoxCase cases[] = {
        {"line", [] { return PathSegment(Segment(gp_Pnt(-5, 0, 20), gp_Pnt(5, 50, 18))); }},
        {"arc", [] { return PathSegment(QuarterArc()); }},
        {"B-spline", [] { return PathSegment(BentCurve()); }},
        {"placed B-spline",
         [] { return PathSegment(TopoDS::Edge(BentCurve().Moved(TopLoc_Location(TurnAboutTheAxis())))); }},
        {"arc turned round", [] { return PathSegment(TopoDS::Edge(QuarterArc().Reversed())); }},
        {"line widened by its tolerance", [] { return PathSegment(WidenedLine()); }},
        {"helix on the surface only", [] { return PathSegment(HelixOnSurfaceOnly()); }},
        {"arc with its display polygon", [] { return PathSegment(ArcWithItsPolygon()); }},
        {"edge of a meshed solid", [] { return PathSegment(EdgeOfMeshedSolid()); }},
        {"moved B-spline",
         [] {
             PathSegment moved(BentCurve());
             moved.Transform(TurnAboutTheAxis());
             return moved;
         }},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PathSegment segment = c.make();
        Bnd_Box expected;
        BRepBndLib::Add(segment.Edge(), expected, true);
        expected.SetGap(0.0);
        double want[6];
        double got[6];
        expected.Get(want[0], want[1], want[2], want[3], want[4], want[5]);
        segment.Box().Get(got[0], got[1], got[2], got[3], got[4], got[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], want[i]) << "bound " << i;
    }
}
