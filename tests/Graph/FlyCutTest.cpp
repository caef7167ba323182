#include "Graph/ContourGroup.h"
#include "Graph/FlyCutLines.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double Near = 1e-6;

// A 10 wide, 20 long rectangular hole on the top wall, from y to y + 20: its
// long sides lie on the lines x = -5 and x = 5.
CTubeEdgeList HoleOnTop(double p_y)
{
    return RectangleOnTopFace(-5, p_y, 10, 20);
}

bool SameEnds(const PathSegment &p_edge, const gp_Pnt &p_a, const gp_Pnt &p_b)
{
    const gp_Pnt first = EdgeFirstVertexPoint(p_edge.Edge());
    const gp_Pnt last = EdgeLastVertexPoint(p_edge.Edge());
    return (first.Distance(p_a) < Near && last.Distance(p_b) < Near)
           || (first.Distance(p_b) < Near && last.Distance(p_a) < Near);
}

bool IsLine(const PathSegment &p_edge)
{
    return p_edge.Curve().GetType() == GeomAbs_Line;
}

class FlyCutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = MakeTubeDocument(TubeKind::Rectangle, 2.0);
        lower = document->CreateGroupFromEdges(HoleOnTop(20));
        upper = document->CreateGroupFromEdges(HoleOnTop(50));
        unselected = document->CreateGroupFromEdges(HoleOnTop(75));
    }

    bool FlyCut(const CTubeDocument::GroupList &p_selection)
    {
        std::vector<bool> taken;
        return document->StraightLineFlyCut(taken, p_selection, 0, 1.0, 80.0);
    }

    std::shared_ptr<CContourGroup> OnlyNewGroup() const
    {
        for (const auto &group : document->GetContourGroups()) {
            if (group != unselected)
                return group;
        }
        return nullptr;
    }

    std::shared_ptr<CTubeDocument> document;
    std::shared_ptr<CContourGroup> lower;
    std::shared_ptr<CContourGroup> upper;
    std::shared_ptr<CContourGroup> unselected;
};

} // namespace

TEST_F(FlyCutTest, TwoHolesBecomeOneGroupWithFlaggedConnections)
{
    std::vector<bool> taken;
    ASSERT_TRUE(document->StraightLineFlyCut(taken, {lower, upper}, 0, 1.0, 80.0));
    EXPECT_EQ(taken, std::vector<bool>({true, true}));

    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_FALSE(document->FindGroup(lower->GetGuid()));
    EXPECT_FALSE(document->FindGroup(upper->GetGuid()));
    EXPECT_EQ(document->FindGroup(unselected->GetGuid()), unselected);
    auto flyCut = OnlyNewGroup();
    ASSERT_TRUE(flyCut);

    const CTubeEdgeList &path = flyCut->GetParent()->EdgeList();
    int contourEdges = 0;
    for (const PathSegment &edge : path.Segments())
        contourEdges += edge.IsFlycut() ? 0 : 1;
    // The eight sides of the two holes, each once.
    EXPECT_EQ(contourEdges, 8);
    const double z = TopZ(TubeKind::Rectangle);
    const CTubeEdgeList lowerHole = HoleOnTop(20);
    for (const PathSegment &side : lowerHole.Segments()) {
        const auto found = std::count_if(path.Segments().begin(), path.Segments().end(),
                                         [&](const PathSegment &p_edge) {
                                             return !p_edge.IsFlycut()
                                                    && SameEnds(p_edge, EdgeFirstVertexPoint(side.Edge()),
                                                                EdgeLastVertexPoint(side.Edge()));
                                         });
        EXPECT_EQ(found, 1);
    }
    // The gaps between the holes on the lines x = -5 and x = 5 are bridged
    // by straight connections that carry the fly-cut flag (the passes across
    // turn round through curved connections, which may span the same ends).
    for (double x : {-5.0, 5.0}) {
        const auto bridges = std::count_if(path.Segments().begin(), path.Segments().end(),
                                           [&](const PathSegment &p_edge) {
                                               return p_edge.IsFlycut() && IsLine(p_edge)
                                                      && SameEnds(p_edge, gp_Pnt(x, 40, z), gp_Pnt(x, 50, z));
                                           });
        EXPECT_EQ(bridges, 1) << "on x = " << x;
    }
    // Every connection starts where the edge before it ends and ends where
    // the edge after it starts.
    for (int i = 1; i + 1 < path.Count(); ++i) {
        if (!path.Segment(i).IsFlycut())
            continue;
        EXPECT_LT(EdgeLastVertexPoint(path.EdgeAt(i - 1)).Distance(EdgeFirstVertexPoint(path.EdgeAt(i))), Near);
        EXPECT_LT(EdgeLastVertexPoint(path.EdgeAt(i)).Distance(EdgeFirstVertexPoint(path.EdgeAt(i + 1))), Near);
    }
    EXPECT_FALSE(flyCut->GetParent()->GetFlyCutIntervals().empty());
}

TEST_F(FlyCutTest, ClearingRestoresTheHoles)
{
    ASSERT_TRUE(FlyCut({lower, upper}));
    auto flyCut = OnlyNewGroup();
    ASSERT_TRUE(flyCut);
    ASSERT_TRUE(document->ClearFlyCut({flyCut}));

    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(document->FindGroup(unselected->GetGuid()), unselected);
    std::vector<double> lowYs;
    for (const auto &group : groups) {
        if (group == unselected)
            continue;
        const CTubeEdgeList &edges = group->GetParent()->EdgeList();
        EXPECT_EQ(edges.Count(), 4);
        EXPECT_TRUE(edges.IsClosed());
        EXPECT_NEAR(edges.Length(), 60.0, Near);
        // The edges run on one after the other: those the passes cut
        // backwards are turned round again.
        for (int i = 0; i < edges.Count(); ++i) {
            const int next = (i + 1) % edges.Count();
            EXPECT_LT(EdgeLastVertexPoint(edges.EdgeAt(i)).Distance(EdgeFirstVertexPoint(edges.EdgeAt(next))),
                      Near);
            EXPECT_FALSE(edges.Segment(i).IsFlycut());
        }
        const Bnd_Box box = edges.BoundingBox();
        EXPECT_NEAR(box.CornerMin().X(), -5, Near);
        EXPECT_NEAR(box.CornerMax().X(), 5, Near);
        EXPECT_NEAR(box.CornerMax().Y() - box.CornerMin().Y(), 20, Near);
        lowYs.push_back(box.CornerMin().Y());
    }
    std::sort(lowYs.begin(), lowYs.end());
    ASSERT_EQ(lowYs.size(), 2u);
    EXPECT_NEAR(lowYs[0], 20, Near);
    EXPECT_NEAR(lowYs[1], 50, Near);

    // A second clearing finds no fly-cut edge: nothing changes.
    const auto before = document->GetContourGroups();
    EXPECT_TRUE(document->ClearFlyCut(before));
    EXPECT_EQ(document->GetContourGroups(), before);
}

TEST_F(FlyCutTest, RefusalsLeaveTheDocumentUnchanged)
{
    const auto before = document->GetContourGroups();
    EXPECT_FALSE(FlyCut({lower}));
    EXPECT_FALSE(FlyCut({}));
    EXPECT_FALSE(document->ClearFlyCut({}));
    // Cut-offs never join (the first group in document order is the
    // reference and is not checked, so both are marked).
    lower->GetParent()->SetCutOff(true);
    upper->GetParent()->SetCutOff(true);
    EXPECT_FALSE(FlyCut({lower, upper}));
    EXPECT_EQ(document->GetContourGroups(), before);

    auto round = MakeTubeDocument(TubeKind::Round, 2.0);
    const double top = TopZ(TubeKind::Round);
    auto first = round->CreateGroupFromEdges(MakePolyline(
        {gp_Pnt(-1, 20, top), gp_Pnt(1, 20, top), gp_Pnt(1, 30, top), gp_Pnt(-1, 30, top), gp_Pnt(-1, 20, top)}));
    auto second = round->CreateGroupFromEdges(MakePolyline(
        {gp_Pnt(-1, 40, top), gp_Pnt(1, 40, top), gp_Pnt(1, 50, top), gp_Pnt(-1, 50, top), gp_Pnt(-1, 40, top)}));
    std::vector<bool> taken;
    EXPECT_FALSE(round->StraightLineFlyCut(taken, {first, second}, 0, 1.0, 80.0));
    EXPECT_EQ(round->GetContourGroups().size(), 2u);
}

// The connection leaves an edge along its tangent where the edge ends, for
// an edge whose parameters do not run from 0 to 1 (an arc of radius 10 whose
// last point moves along +X).
TEST(FlyCutPathTest, ConnectionsFollowTheTangentsAtTheEdgeEnds)
{
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 10);
    const Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(circle, 1.5 * M_PI - 0.3, 1.5 * M_PI, true).Value();
    // A line along +Y, 3 to the right of the arc's end: the connection must
    // turn from +X into +Y.
    LineEdgeChain pass(1e9);
    ASSERT_TRUE(pass.TryAppend(PathSegment(BRepBuilderAPI_MakeEdge(arc).Edge())));
    LineEdgeChain line(1e9);
    ASSERT_TRUE(line.TryAppend(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(3, -8, 0), gp_Pnt(3, 2, 0)).Edge())));
    pass.Join(line, false);

    const std::vector<PathSegment> records = BuildFlyCutPath(pass);
    ASSERT_EQ(records.size(), 3u);
    const PathSegment &connection = records[1];
    EXPECT_TRUE(connection.IsFlycut());
    EXPECT_FALSE(records[0].IsFlycut());
    const BRepAdaptor_Curve curve(connection.Edge());
    const gp_Vec startTangent = curve.DN(curve.FirstParameter(), 1);
    const gp_Vec endTangent = curve.DN(curve.LastParameter(), 1);
    EXPECT_TRUE(startTangent.IsParallel(gp_Vec(1, 0, 0), 1e-9));
    EXPECT_GT(startTangent.X(), 0);
    EXPECT_TRUE(endTangent.IsParallel(gp_Vec(0, 1, 0), 1e-9));
    EXPECT_GT(endTangent.Y(), 0);
    EXPECT_LT(curve.Value(curve.FirstParameter()).Distance(gp_Pnt(0, -10, 0)), Near);
    EXPECT_LT(curve.Value(curve.LastParameter()).Distance(gp_Pnt(3, -8, 0)), Near);
}
