/*
 * Checks the ordered list of path edges and the functions that build, cut and compare such lists.
 * A place on a list has two forms, an edge index with a curve parameter, or the natural length
 * walked from the start, and many tests convert between them and compare the resulting points.
 * Edges reach a list through Append, after which UpdateLengths must run before lengths or natural
 * positions mean anything; ListOf does both. Most expected values follow from short straight edges
 * whose joints lie at round lengths.
 */
#include "geometry/TubeEdgeList.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// An edge made from two points is a line whose parameter is the distance from p_from, so tests can
// add lengths to parameters directly. The points must differ, as no edge can be made from
// coincident ones.
PathSegment Line(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return PathSegment(BRepBuilderAPI_MakeEdge(p_from, p_to).Edge(), TopoDS_Face(), false);
}

CTubeEdgeList ListOf(const std::vector<PathSegment> &p_segments)
{
    CTubeEdgeList list;
    for (const PathSegment &segment : p_segments)
        list.Append(segment);
    // Has to follow the last Append, because appending an edge discards the cumulative lengths.
    list.UpdateLengths();
    return list;
}

// Three collinear edges of lengths 10, 20 and 30 along X.
CTubeEdgeList OpenList()
{
    return ListOf(
        {Line({0, 0, 0}, {10, 0, 0}), Line({10, 0, 0}, {30, 0, 0}), Line({30, 0, 0}, {60, 0, 0})});
}

// A closed square of side 15 in the plane y = 0, 60 round.
CTubeEdgeList ClosedSquare(double p_offset = 0.0)
{
    // Each side starts where the one before it ends, and the last returns to the start. The joints
    // lie at 15, 30 and 45, and the seam is at 0 and 60 alike.
    const double o = p_offset;
    return ListOf({Line({o, 0, 0}, {o + 15, 0, 0}), Line({o + 15, 0, 0}, {o + 15, 0, 15}),
                   Line({o + 15, 0, 15}, {o, 0, 15}), Line({o, 0, 15}, {o, 0, 0})});
}

gp_Pnt Start(const PathSegment &p_segment)
{
    return p_segment.PointAt(p_segment.FirstParameter());
}

gp_Pnt End(const PathSegment &p_segment)
{
    return p_segment.PointAt(p_segment.LastParameter());
}

} // namespace

TEST(TubeEdgeList, CumulativeLengthsAndPositions)
{
    const CTubeEdgeList list = OpenList();
    // The cumulative length of an edge reaches to its end: 10, then 10 + 20, then 10 + 20 + 30.
    // Index -1 gives 0, so the start of edge i is the value at i - 1, the first edge included.
    EXPECT_DOUBLE_EQ(list.CumulativeLength(0), 10);
    EXPECT_DOUBLE_EQ(list.CumulativeLength(1), 30);
    EXPECT_DOUBLE_EQ(list.CumulativeLength(2), 60);
    EXPECT_DOUBLE_EQ(list.CumulativeLength(-1), 0);
    EXPECT_DOUBLE_EQ(list.Length(), 60);

    // A position exactly on a joint belongs to the end of the earlier edge, not to the start of
    // the next one. Code that steps along the list relies on this one choice.
    const CurveParam joint = list.ParamAtNatural(10);
    EXPECT_EQ(joint.index, 0);
    EXPECT_DOUBLE_EQ(joint.parameter, list.Segment(0).LastParameter());
    const CurveParam inside = list.ParamAtNatural(10.5);
    EXPECT_EQ(inside.index, 1);
    EXPECT_TRUE(list.PointAt(inside).IsEqual(gp_Pnt(10.5, 0, 0), 1e-9));
    // Lengths beyond the end are clamped to the last point; they don't wrap or throw.
    EXPECT_EQ(list.ParamAtNatural(70), list.EndParam());
    EXPECT_NEAR(list.NaturalAt(inside), 10.5, 1e-9);
    EXPECT_NEAR(list.NaturalDistance(joint, inside), 0.5, 1e-9);
    EXPECT_TRUE(list.PointAtNatural(45).IsEqual(gp_Pnt(45, 0, 0), 1e-9));
    EXPECT_FALSE(list.IsClosed());
    EXPECT_DOUBLE_EQ(list.EndNatura().Natura(), 60);
    // Gives the start of edge 2, which is 10 + 20 = 30, and not its end.
    EXPECT_DOUBLE_EQ(list.NaturaPositionAtEdge(2).Natura(), 30);
    // An edge index past the last one throws, unlike a natural length past the end.
    EXPECT_THROW(list.PointAt({3, 0.0}), std::out_of_range);
}

// A ring of radius 20 about the Y axis as two spline edges, uneven in their
// parameters, the way imported hole outlines come.
CTubeEdgeList SplineRing()
{
    const Handle(Geom_BSplineCurve) ring =
        GeomConvert::CurveToBSplineCurve(new Geom_Circle(gp_Ax2(gp_Pnt(5, 0, 3), gp::DY()), 20));
    // Cutting at 0.37 and not at one half gives two edges of different lengths. On a spline circle
    // the parameter doesn't grow evenly with the arc length either, so converting between the two
    // takes real work.
    const double middle = (ring->FirstParameter() + ring->LastParameter()) * 0.37;
    return ListOf({PathSegment(BRepBuilderAPI_MakeEdge(ring, ring->FirstParameter(), middle).Edge(), TopoDS_Face(), false),
                   PathSegment(BRepBuilderAPI_MakeEdge(ring, middle, ring->LastParameter()).Edge(), TopoDS_Face(), false)});
}

TEST(TubeEdgeList, LengthsInTurnLandWhereEachAloneLands)
{
    const struct
    {
        const char *name;
        CTubeEdgeList list;
    } cases[] = {{"lines", OpenList()}, {"square", ClosedSquare(2)}, {"spline ring", SplineRing()}};
    for (const auto &c : cases) {
        const double total = c.list.Length();
        // Evenly round, every joint, both ends and beyond the end.
        std::vector<double> naturals;
        for (int i = 0; i < 23; ++i)
            naturals.push_back(total * i / 23);
        for (int i = 0; i < c.list.Count(); ++i)
            naturals.push_back(c.list.CumulativeLength(i));
        naturals.push_back(total + 1);
        // The walk only goes forward from the last position, so the lengths have to come in
        // ascending order.
        std::sort(naturals.begin(), naturals.end());
        // Parameter and natural length describe the same place and are passed on as a pair. If one
        // were updated without the other, each later step would start from the wrong length.
        CurveParam walked = c.list.StartParam();
        double walkedNatural = 0.0;
        for (double natural : naturals) {
            walked = c.list.ParamAtNaturalAfter(natural, walked, walkedNatural);
            walkedNatural = natural;
            const CurveParam alone = c.list.ParamAtNatural(natural);
            // The index must agree too: at a joint the end of one edge and the start of the next
            // are the same point, so comparing points alone would miss a different choice of edge.
            EXPECT_EQ(walked.index, alone.index) << c.name << " at " << natural;
            EXPECT_LT(c.list.PointAt(walked).Distance(c.list.PointAt(alone)), 1e-9) << c.name << " at " << natural;
        }
    }
}

TEST(TubeEdgeList, AppendInvalidatesLengths)
{
    CTubeEdgeList list = OpenList();
    list.Append(Line({60, 0, 0}, {70, 0, 0}));
    // Exactly 0, not the old 60: a missing UpdateLengths shows up at once and doesn't pass for a
    // slightly short path.
    EXPECT_EQ(list.Length(), 0.0);
    list.UpdateLengths();
    EXPECT_DOUBLE_EQ(list.Length(), 70);

    // A segment without an edge is ignored, so the count stays at 4 and the lengths remain valid
    // without another update.
    list.Append(PathSegment());
    EXPECT_EQ(list.Count(), 4);
    EXPECT_DOUBLE_EQ(list.Length(), 70);
}

// A list made from records at once is the list Append makes of them: the
// records with a null edge left out, the others in their order, with their
// cumulative lengths.
TEST(TubeEdgeList, ListOfRecordsIsTheAppendedList)
{
    const PathSegment none;
    const struct
    {
        const char *name;
        std::vector<PathSegment> records;
    } cases[] = {
        {"no records", {}},
        {"only null records", {none, none}},
        {"null records between and around",
         {none, Line({0, 0, 0}, {10, 0, 0}), none, Line({10, 0, 0}, {30, 0, 0}), Line({30, 0, 0}, {30, 0, 5}),
          none}},
        {"closed square", ClosedSquare().Segments()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // No UpdateLengths follows here; the constructor must have the lengths ready by itself.
        const CTubeEdgeList made(c.records);
        const CTubeEdgeList appended = ListOf(c.records);
        ASSERT_EQ(made.Count(), appended.Count());
        for (int i = 0; i < made.Count(); ++i) {
            // IsSame asks for the same underlying edge, so an equal copy of the geometry wouldn't
            // do. The lengths are compared without tolerance because both ways add up the same
            // numbers in the same order.
            EXPECT_TRUE(made.EdgeAt(i).IsSame(appended.EdgeAt(i))) << "edge " << i;
            EXPECT_EQ(made.CumulativeLength(i), appended.CumulativeLength(i)) << "edge " << i;
        }
        EXPECT_EQ(made.Length(), appended.Length());
    }
}

TEST(TubeEdgeList, SubListsRunOverTheSeamOfClosedLists)
{
    const CTubeEdgeList closed = ClosedSquare();
    ASSERT_TRUE(closed.IsClosed());
    // From 50 to the seam at 60 is 10, and from the seam to 20 another 20, hence a length of 30.
    const CTubeEdgeList overSeam = closed.SubList(50, 20);
    EXPECT_NEAR(overSeam.Length(), 30, 1e-9);
    EXPECT_TRUE(Start(overSeam.Segment(0)).IsEqual(closed.PointAtNatural(50), 1e-9));
    EXPECT_TRUE(
        End(overSeam.Segment(overSeam.Count() - 1)).IsEqual(closed.PointAtNatural(20), 1e-9));

    // On a closed list equal ends mean one full round from that point, not an empty piece.
    const CTubeEdgeList loop = closed.SubList(20, 20);
    EXPECT_NEAR(loop.Length(), 60, 1e-9);
    EXPECT_TRUE(Start(loop.Segment(0)).IsEqual(closed.PointAtNatural(20), 1e-9));

    // An open list has no seam to run over, so an end before the start gives nothing.
    EXPECT_TRUE(OpenList().SubList(50, 20).IsEmpty());

    // Both ends lie on the second edge, which runs from 10 to 30, so it is trimmed at both sides
    // and stays one edge of 5.5.
    const CTubeEdgeList inOneEdge = OpenList().SubList(12, 17.5);
    ASSERT_EQ(inOneEdge.Count(), 1);
    EXPECT_NEAR(inOneEdge.Length(), 5.5, 1e-9);

    // Walking the sub-list agrees with walking the list itself.
    const CTubeEdgeList middle = closed.SubList(7, 41);
    for (double s = 0; s <= 34; s += 1.7)
        EXPECT_TRUE(middle.PointAtNatural(s).IsEqual(closed.PointAtNatural(7 + s), 1e-9)) << s;
}

TEST(TubeEdgeList, ReversedListMirrorsPositions)
{
    const CTubeEdgeList list = ClosedSquare();
    const CTubeEdgeList reversed = list.Reversed();
    ASSERT_EQ(reversed.Count(), 4);
    EXPECT_DOUBLE_EQ(reversed.Length(), 60);
    // The point at s from the start lies at 60 - s on the reversed list.
    for (double s = 0; s <= 60; s += 2.5)
        EXPECT_TRUE(reversed.PointAtNatural(60 - s).IsEqual(list.PointAtNatural(s), 1e-9)) << s;

    const CurveParam start = list.StartParam();
    const CurveParam mirrored = list.ReversedParam(start);
    // Edge i of n becomes edge n - 1 - i, so the first of four edges turns into index 3.
    EXPECT_EQ(mirrored.index, 3);
    EXPECT_TRUE(reversed.PointAt(mirrored).IsEqual(list.PointAt(start), 1e-12));
    // Lies 4 along the second side, at (15, 0, 4), to cover a position away from any joint.
    const CurveParam inside{1, list.Segment(1).FirstParameter() + 4};
    EXPECT_TRUE(reversed.PointAt(list.ReversedParam(inside)).IsEqual(list.PointAt(inside), 1e-12));
}

TEST(TubeEdgeList, ChainEdgesOrdersLooseEdges)
{
    // Bottom, top, left, right; left and top run against the others.
    CTubeEdgeList loose;
    loose.Append(Line({0, 0, 0}, {10, 0, 0}));
    loose.Append(Line({0, 0, 10}, {10, 0, 10}));
    loose.Append(Line({0, 0, 0}, {0, 0, 10}));
    loose.Append(Line({10, 0, 0}, {10, 0, 10}));
    const CTubeEdgeList farSquare = ClosedSquare(100);
    for (const PathSegment &segment : farSquare.Segments())
        loose.Append(segment);

    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    ASSERT_EQ(chains.size(), 2u);
    for (const CTubeEdgeList &chain : chains) {
        ASSERT_EQ(chain.Count(), 4);
        EXPECT_TRUE(chain.IsClosed());
        // The end of each edge must meet the start of the next in the chain's direction. That
        // holds only if edges running the other way were turned round, not merely put in order.
        for (int i = 1; i < chain.Count(); ++i)
            EXPECT_LE(End(chain.Segment(i - 1)).Distance(Start(chain.Segment(i))), 0.001);
    }
    // The first chain grows from the first loose edge, so it is the 10 x 10 square with a
    // perimeter of 40, not the distant one with 60. The loose list itself keeps its eight edges.
    EXPECT_DOUBLE_EQ(chains[0].Length(), 40);
    EXPECT_EQ(loose.Count(), 8);
}

TEST(TubeEdgeList, ChainToleranceIsOneMicron)
{
    // The limit is inclusive: a gap of 0.001 still joins the two edges, while 0.0011 leaves two
    // chains.
    for (const auto &[gap, chained] : {std::pair{0.001, true}, std::pair{0.0011, false}}) {
        CTubeEdgeList loose;
        loose.Append(Line({0, 0, 0}, {10, 0, 0}));
        loose.Append(Line({10 + gap, 0, 0}, {20, 0, 0}));
        std::vector<CTubeEdgeList> chains;
        ChainEdges(loose, chains);
        EXPECT_EQ(chains.size(), chained ? 1u : 2u) << gap;
    }
}

TEST(TubeEdgeList, JoinBridgesWideGaps)
{
    const std::vector<PathSegment> edges{Line({0, 0, 0}, {10, 0, 0}),
                                         Line({10.5, 0, 0}, {20, 0, 0})};
    const CTubeEdgeList bridged = JoinEdgesToList(edges, 0.1);
    // The gap of 0.5 exceeds the tolerance of 0.1, so an edge is put in to fill it: 10 + 0.5 + 9.5
    // = 20. With a tolerance of 1.0 the gap is accepted as it is, and no edge is added.
    ASSERT_EQ(bridged.Count(), 3);
    EXPECT_NEAR(bridged.Segment(1).Length(), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(bridged.Length(), 20);
    EXPECT_EQ(JoinEdgesToList(edges, 1.0).Count(), 2);
    EXPECT_TRUE(JoinEdgesToList({}, 1.0).IsEmpty());
}

TEST(TubeEdgeList, LoopsAroundTheAxis)
{
    const PathSegment circle(
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 30, 0), gp_Dir(0, 1, 0)), 50)).Edge(),
        TopoDS_Face(), false);
    const CTubeEdgeList ring = ListOf({circle});
    EXPECT_TRUE(ring.IsLoopAroundAxis());
    // The sign depends on which way the circle runs, which doesn't matter here, so the size of one
    // full turn is compared.
    EXPECT_NEAR(std::abs(WindingAngle(ring, 0.1)), 2 * M_PI, 0.01);

    // A hole outline on the top face of a tube does not wind round the axis.
    const PathSegment hole(
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 30, 20), gp_Dir(0, 0, 1)), 5)).Edge(),
        TopoDS_Face(), false);
    const CTubeEdgeList outline = ListOf({hole});
    EXPECT_TRUE(outline.IsClosed());
    EXPECT_FALSE(outline.IsLoopAroundAxis());
    // A line along the tube keeps x and z constant however long it is. An empty list has no
    // position to compare, so it throws instead of answering false.
    EXPECT_FALSE(VariesInXAndZ(ListOf({Line({5, 0, 5}, {5, 100, 5})}), 1.0));
    EXPECT_TRUE(VariesInXAndZ(ring, 1.0));
    EXPECT_THROW(VariesInXAndZ(CTubeEdgeList(), 1.0), std::out_of_range);
}

TEST(TubeEdgeList, WindingSignFollowsDirection)
{
    // Counter-clockwise in (x, z), seen with X right and Z up, winds positively.
    const CTubeEdgeList quarter =
        ListOf({Line({20, 0, 0}, {20, 0, 20}), Line({20, 0, 20}, {0, 0, 20})});
    // The path turns a square corner, but only the angle seen from the axis counts: it goes from
    // (20, 0) at 0 degrees to (0, 20) at 90.
    EXPECT_NEAR(WindingAngle(quarter, 0.5), M_PI / 2, 0.05);
    EXPECT_NEAR(WindingAngle(quarter.Reversed(), 0.5), -M_PI / 2, 0.05);
}

TEST(TubeEdgeList, FindPointNearEdges)
{
    const CTubeEdgeList list = OpenList();
    std::vector<CurveParam> hits;
    // The point is 0.05 off the second edge, within the tolerance of 0.1, and the hit is its
    // projection onto that edge.
    EXPECT_TRUE(FindPointOnEdgeList(list, gp_Pnt(15, 0.05, 0), &hits, 0.1));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].index, 1);
    EXPECT_TRUE(list.PointAt(hits[0]).IsEqual(gp_Pnt(15, 0, 0), 1e-9));
    EXPECT_FALSE(FindPointOnEdgeList(list, gp_Pnt(15, 0.05, 0), &hits, 0.01));
    // A search that fails must also clear the list; otherwise the hit of the call before would
    // pass for its result.
    EXPECT_TRUE(hits.empty());
}

namespace {

// A stadium: two straight sides joined by half circles.
CTubeEdgeList Stadium()
{
    // Two end points fit two half circles; the middle point picks the one that bulges outwards.
    const auto arc = [](const gp_Pnt &p_from, const gp_Pnt &p_through, const gp_Pnt &p_to) {
        return PathSegment(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p_from, p_through, p_to).Value()).Edge());
    };
    return ListOf({Line({0, 0, 0}, {10, 0, 0}), arc({10, 0, 0}, {15, 5, 0}, {10, 10, 0}),
                   Line({10, 10, 0}, {0, 10, 0}), arc({0, 10, 0}, {-5, 5, 0}, {0, 0, 0})});
}

} // namespace

TEST(TubeEdgeList, NearestPointIsTheFirstHitOfTheSearchWithoutBound)
{
    const CTubeEdgeList stadium = Stadium();
    // Points inside, outside, far off and equally near two sides (y = 5 on
    // the axis, where both straight sides are 5 away).
    for (double x = -9.0; x <= 19.0; x += 2.0) {
        for (double y = -4.0; y <= 14.0; y += 1.5) {
            for (double z : {0.0, 3.0}) {
                const gp_Pnt point(x, y, z);
                std::vector<CurveParam> hits;
                // The bound is far larger than any distance here, so the search succeeds for each
                // point and its first hit can serve as the reference.
                ASSERT_TRUE(FindPointOnEdgeList(stadium, point, &hits, 1e6));
                CurveParam nearest;
                ASSERT_TRUE(NearestPointOnEdgeList(stadium, point, nearest));
                EXPECT_EQ(nearest.index, hits.front().index) << x << " " << y << " " << z;
                // Compared exactly, so that both functions also settle ties between equally near
                // edges in the same way.
                EXPECT_EQ(nearest.parameter, hits.front().parameter) << x << " " << y << " " << z;
            }
        }
    }
    CurveParam none;
    EXPECT_FALSE(NearestPointOnEdgeList(CTubeEdgeList(), gp_Pnt(0, 0, 0), none));
}

TEST(TubeEdgeList, SameEdgeSetByBoxAndLength)
{
    // The direction of travel doesn't matter for being the same set.
    EXPECT_TRUE(IsSameEdgeSet(ClosedSquare(), ClosedSquare().Reversed(), 1e-6));
    // Shifting the square leaves its length at 60, so the bounding box alone has to tell the two
    // apart: 0.01 is above the tolerance of 0.001, and 0.0001 below is not.
    EXPECT_FALSE(IsSameEdgeSet(ClosedSquare(), ClosedSquare(0.01), 1e-3));
    EXPECT_TRUE(IsSameEdgeSet(ClosedSquare(), ClosedSquare(0.0001), 1e-3));
}

TEST(TubeEdgeList, SamplesCoverEveryEdge)
{
    // Each edge is sampled by itself with one point more than it has intervals, so a joint appears
    // twice, once for each edge that meets there.
    const std::vector<EdgeSample> samples = OpenList().Sample(2.0);
    // 10 / 2 + 1 = 6, 20 / 2 + 1 = 11, 30 / 2 + 1 = 16 intervals, both ends included.
    EXPECT_EQ(samples.size(), 7u + 12u + 17u);
    EXPECT_EQ(samples.front().index, 0);
    EXPECT_TRUE(samples.back().point.IsEqual(gp_Pnt(60, 0, 0), 1e-12));
    const CTubeEdgeList tiny = ListOf({Line({0, 0, 0}, {0.1, 0, 0})});
    // An edge of 0.1 would get a single interval by the step of 2 alone; six samples show a
    // minimum of five intervals.
    EXPECT_EQ(tiny.Sample(2.0).size(), 6u);
}
