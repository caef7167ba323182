#include "Graph/ContourGroup.h"
#include "Graph/FlyCutLines.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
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

// The editing command's form tells the selected groups that gave their edges
// by their indexes.
TEST_F(FlyCutTest, TakenGroupsByIndex)
{
    std::vector<int> taken = {7};
    ASSERT_TRUE(document->StraightLineFlyCut(taken, {lower, upper}, 0, 1.0, 80.0));
    EXPECT_EQ(taken, std::vector<int>({0, 1}));
    EXPECT_FALSE(document->FindGroup(lower->GetGuid()));
    EXPECT_FALSE(document->StraightLineFlyCut(taken, {unselected}, 0, 1.0, 80.0));
}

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

namespace {

PathSegment LineEdge(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return PathSegment(BRepBuilderAPI_MakeEdge(p_from, p_to).Edge());
}

LineEdgeChain ChainOf(const std::vector<std::pair<gp_Pnt, gp_Pnt>> &p_edges)
{
    LineEdgeChain chain(1.0);
    for (const auto &edge : p_edges)
        EXPECT_TRUE(chain.TryAppend(LineEdge(edge.first, edge.second)));
    return chain;
}

Bnd_Box BoxOf(const std::vector<LineEdgeChain> &p_chains)
{
    Bnd_Box box;
    for (const LineEdgeChain &chain : p_chains) {
        box.Add(chain.FirstPoint());
        box.Add(chain.LastPoint());
    }
    return box;
}

} // namespace

TEST(FlyCutLinesTest, FaceDiagonalsOfTheTopAndTheSide)
{
    const gp_Vec top = FaceDiagonal(gp_Vec(0, 0, 1));
    const gp_Vec side = FaceDiagonal(gp_Vec(1, 0, 0));
    EXPECT_LT((top - gp_Vec(1, -1, 0) / std::sqrt(2.0)).Magnitude(), Near);
    EXPECT_LT((side - gp_Vec(0, -1, 1) / std::sqrt(2.0)).Magnitude(), Near);
}

// On the top face (diagonal (1, -1, 0)/sqrt 2) every chain first runs
// towards larger values on its dominant axis (x on a tie); one that then runs
// along the diagonal is turned round and runs towards +Y.
TEST(FlyCutLinesTest, ChainsAlongTheDiagonalAreTurnedRound)
{
    struct Case
    {
        const char *what;
        gp_Pnt from, to;         // the edge as given
        gp_Pnt first, last;      // the chain's ends after orienting
    };
    const Case cases[] = {
        {"diagonal", gp_Pnt(0, 0, 0), gp_Pnt(3, -3, 0), gp_Pnt(3, -3, 0), gp_Pnt(0, 0, 0)},
        {"diagonal given backwards", gp_Pnt(3, -3, 0), gp_Pnt(0, 0, 0), gp_Pnt(3, -3, 0), gp_Pnt(0, 0, 0)},
        {"other diagonal", gp_Pnt(3, 3, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(3, 3, 0)},
        {"along -Y", gp_Pnt(0, 5, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 5, 0)},
        {"along -X", gp_Pnt(5, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<LineEdgeChain> chains{ChainOf({{c.from, c.to}})};
        OrientChains(chains, FaceDiagonal(gp_Vec(0, 0, 1)));
        ASSERT_EQ(chains.size(), 1u);
        EXPECT_LT(chains[0].FirstPoint().Distance(c.first), Near);
        EXPECT_LT(chains[0].LastPoint().Distance(c.last), Near);
    }
}

// Edges along x = 0 at y 0..10, 20..30 and 33..40: gaps of 10 and 3. A gap
// splits the chain only when it is longer than 1.1 x maxGap.
TEST(FlyCutLinesTest, LongGapsSplitAChain)
{
    struct Case
    {
        double maxGap;
        std::vector<std::pair<double, double>> chains; // first and last y of each
    };
    const Case cases[] = {
        {9.5, {{0, 40}}},                     // 10 <= 10.45
        {9.0, {{0, 10}, {20, 40}}},           // 10 > 9.9, 3 <= 9.9
        {2.5, {{0, 10}, {20, 30}, {33, 40}}}, // 3 > 2.75
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maxGap);
        std::vector<LineEdgeChain> chains{ChainOf({{gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)},
                                                   {gp_Pnt(0, 20, 0), gp_Pnt(0, 30, 0)},
                                                   {gp_Pnt(0, 33, 0), gp_Pnt(0, 40, 0)}})};
        chains[0].SortAlongAxis();
        SplitAtLongGaps(chains, c.maxGap);
        ASSERT_EQ(chains.size(), c.chains.size());
        for (size_t i = 0; i < chains.size(); ++i) {
            EXPECT_LT(chains[i].FirstPoint().Distance(gp_Pnt(0, c.chains[i].first, 0)), Near);
            EXPECT_LT(chains[i].LastPoint().Distance(gp_Pnt(0, c.chains[i].second, 0)), Near);
        }
    }
}

// Two parallel chains, A on x = 0 from y 0 to 10 and B on x = 1 from y -5 to
// about 5. In one row they make one pass: B from the lower left corner, then
// A joined onto its end, from whichever end of A is nearer to B's end (on a
// tie, as it runs). In two rows each makes a pass of its own (A reversed to
// start near B's end), and the sharp turn between them keeps them apart.
// Chains share a row only when their first edges match in length within 0.01.
TEST(FlyCutLinesTest, ChainsShareARowOnlyWithEqualFirstEdges)
{
    struct Case
    {
        double lengthOfB;
        size_t passes;
        double endOfA; // y where the one pass ends
    };
    for (const Case &c : {Case{10.0, 1, 10.0}, Case{10.005, 1, 0.0}, Case{10.02, 2, 0.0}}) {
        SCOPED_TRACE(c.lengthOfB);
        std::vector<LineEdgeChain> chains{ChainOf({{gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)}}),
                                          ChainOf({{gp_Pnt(1, -5, 0), gp_Pnt(1, c.lengthOfB - 5, 0)}})};
        for (LineEdgeChain &chain : chains)
            chain.SortAlongAxis();
        const Bnd_Box box = BoxOf(chains);
        const std::vector<LineEdgeChain> passes = OrderFlyCutLines(chains, 80.0, 0, box, gp_Vec(0, 0, 1));
        ASSERT_EQ(passes.size(), c.passes);
        EXPECT_LT(passes.front().FirstPoint().Distance(gp_Pnt(1, -5, 0)), Near);
        if (c.passes == 1) {
            ASSERT_EQ(passes[0].Edges().size(), 2u);
            EXPECT_LT(passes[0].LastPoint().Distance(gp_Pnt(0, c.endOfA, 0)), Near);
        } else {
            EXPECT_LT(passes[1].FirstPoint().Distance(gp_Pnt(0, 10, 0)), Near);
            EXPECT_LT(passes[1].LastPoint().Distance(gp_Pnt(0, 0, 0)), Near);
        }
    }
}

// Between antiparallel neighbours the connection is a cubic U-turn with six
// poles and the interior knots 0.05 and 0.95. The previous edge ends at
// A = (0, 10) going +Y; the next starts at B going -Y, so tp = (0, 1, 0),
// tc = (0, -1, 0) and D = A - B. With c = min(e, 2), s = 0.4 c, r = s / 2 and
// x = |D.tc| - |D x tc|, a positive x lengthens r when D.tp > 0, else s.
TEST(FlyCutLinesTest, UTurnsBetweenAntiparallelNeighbours)
{
    struct Case
    {
        const char *what;
        gp_Pnt b;
        double r, s, c;
    };
    const double shortGap = 1.0;        // e = 1: c = 1, s = 0.4, r = 0.2, x = -1
    const double fartherGap = std::sqrt(10.0); // e > 2: c = 2, s = 0.8, r = 0.4, x = 2
    const Case cases[] = {
        {"side by side", gp_Pnt(1, 10, 0), 0.2, 0.4, std::min(shortGap, 2.0)},
        {"next starts lower", gp_Pnt(1, 7, 0), 0.4 + 2, 0.8, std::min(fartherGap, 2.0)},
        {"next starts higher", gp_Pnt(1, 13, 0), 0.4, 0.8 + 2, std::min(fartherGap, 2.0)},
    };
    const gp_Pnt a(0, 10, 0);
    const gp_Vec tp(0, 1, 0);
    const gp_Vec tc(0, -1, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LineEdgeChain pass(1e9);
        ASSERT_TRUE(pass.TryAppend(LineEdge(gp_Pnt(0, 0, 0), a)));
        LineEdgeChain next(1e9);
        ASSERT_TRUE(next.TryAppend(LineEdge(c.b, gp_Pnt(1, -20, 0))));
        pass.Join(next, false);

        const std::vector<PathSegment> records = BuildFlyCutPath(pass);
        ASSERT_EQ(records.size(), 3u);
        ASSERT_TRUE(records[1].IsFlycut());
        double first = 0.0;
        double last = 0.0;
        const Handle(Geom_BSplineCurve) curve =
            Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(records[1].Edge(), first, last));
        ASSERT_FALSE(curve.IsNull());
        EXPECT_EQ(curve->Degree(), 3);
        EXPECT_FALSE(curve->IsPeriodic());
        const gp_Pnt poles[] = {a,
                                a.Translated(c.r * tp),
                                a.Translated((c.r + c.c) * tp),
                                c.b.Translated(-(c.s + c.c) * tc),
                                c.b.Translated(-c.s * tc),
                                c.b};
        ASSERT_EQ(curve->NbPoles(), 6);
        for (int i = 1; i <= 6; ++i)
            EXPECT_LT(curve->Pole(i).Distance(poles[i - 1]), Near) << "pole " << i;
        const double knots[] = {0.0, 0.05, 0.95, 1.0};
        const int multiplicities[] = {4, 1, 1, 4};
        ASSERT_EQ(curve->NbKnots(), 4);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(curve->Knot(i), knots[i - 1], Near);
            EXPECT_EQ(curve->Multiplicity(i), multiplicities[i - 1]);
        }
    }
}

// The face is taken from the first selected group in document order: one
// that starts over a corner arc of the section (the 60 x 40 tube has corners
// of radius 4, the flat top ends at x = 26) refuses the fly cut; the same
// group after a hole on the flat top is only checked for lying on the top's
// plane, and the fly cut goes ahead.
TEST(FlyCutDocumentTest, AStartOverACornerArcRefuses)
{
    const QString early = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    const QString late = QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}");
    for (bool cornerFirst : {true, false}) {
        SCOPED_TRACE(cornerFirst);
        auto document = MakeTubeDocument(TubeKind::Rectangle, 2.0);
        auto corner = std::make_shared<CContourGroup>(document.get(), RectangleOnTopFace(27, 20, 2.5, 10));
        auto hole = std::make_shared<CContourGroup>(document.get(), HoleOnTop(50));
        corner->SetGuid(cornerFirst ? early : late);
        hole->SetGuid(cornerFirst ? late : early);
        document->AddGroup(corner);
        document->AddGroup(hole);
        std::vector<bool> taken;
        EXPECT_EQ(document->StraightLineFlyCut(taken, {corner, hole}, 0, 1.0, 80.0), !cornerFirst);
        EXPECT_EQ(document->GetContourGroups().size(), cornerFirst ? 2u : 1u);
    }
}

// After an edge that ends at A = (0, 10) going +Y: a next edge starting less
// than 1e-5 away needs no connection; one straight on is reached by a straight
// connection; one turning to +X is reached by a Bezier bend with the poles
// A, A + a tp, B - a tc, B, where a = e / 2 up to e = 4, 2 up to 30, else 4,
// and e is the gap, or 2 below 0.5.
TEST(FlyCutLinesTest, ConnectionsByGapAndTurn)
{
    enum class Shape { None, Straight, Bend };
    struct Case
    {
        const char *what;
        gp_Pnt b;
        gp_Vec along; // of the next edge
        Shape shape;
        double a;
    };
    const gp_Vec up(0, 1, 0);
    const gp_Vec right(1, 0, 0);
    const Case cases[] = {
        {"touching", gp_Pnt(0, 10 + 5e-6, 0), up, Shape::None, 0},
        {"short gap straight on", gp_Pnt(0, 10.3, 0), up, Shape::Straight, 0},
        {"short gap, turn", gp_Pnt(0.3, 10, 0), right, Shape::Bend, 1.0},
        {"gap 3, turn", gp_Pnt(3, 10, 0), right, Shape::Bend, 1.5},
        {"gap 10, turn", gp_Pnt(10, 10, 0), right, Shape::Bend, 2.0},
        {"gap 40, turn", gp_Pnt(40, 10, 0), right, Shape::Bend, 4.0},
    };
    const gp_Pnt a(0, 10, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LineEdgeChain pass(1e9);
        ASSERT_TRUE(pass.TryAppend(LineEdge(gp_Pnt(0, 0, 0), a)));
        LineEdgeChain next(1e9);
        ASSERT_TRUE(next.TryAppend(LineEdge(c.b, c.b.Translated(c.along * 10))));
        pass.Join(next, false);
        const std::vector<PathSegment> records = BuildFlyCutPath(pass);
        if (c.shape == Shape::None) {
            ASSERT_EQ(records.size(), 2u);
            EXPECT_FALSE(records[0].IsFlycut() || records[1].IsFlycut());
            continue;
        }
        ASSERT_EQ(records.size(), 3u);
        const PathSegment &connection = records[1];
        EXPECT_TRUE(connection.IsFlycut());
        EXPECT_FALSE(records[2].IsFlycut());
        EXPECT_LT(EdgeFirstVertexPoint(connection.Edge()).Distance(a), Near);
        EXPECT_LT(EdgeLastVertexPoint(connection.Edge()).Distance(c.b), Near);
        if (c.shape == Shape::Straight) {
            EXPECT_TRUE(IsLine(connection));
            continue;
        }
        double first = 0.0;
        double last = 0.0;
        const Handle(Geom_BSplineCurve) curve =
            Handle(Geom_BSplineCurve)::DownCast(BRep_Tool::Curve(connection.Edge(), first, last));
        ASSERT_FALSE(curve.IsNull());
        ASSERT_EQ(curve->NbPoles(), 4);
        ASSERT_EQ(curve->NbKnots(), 2);
        EXPECT_EQ(curve->Multiplicity(1), 4);
        EXPECT_EQ(curve->Multiplicity(2), 4);
        const gp_Pnt poles[] = {a, a.Translated(c.a * up), c.b.Translated(-c.a * right), c.b};
        for (int i = 1; i <= 4; ++i)
            EXPECT_LT(curve->Pole(i).Distance(poles[i - 1]), Near) << "pole " << i;
    }
}

// Clearing a fly-cut group whose remaining edges do not meet within 0.01
// leaves open contours: two stretches of the line x = -5, 10 apart, once
// bridged by a connection, come back as two contours of one edge each.
TEST(FlyCutDocumentTest, ClearingLeavesOpenContoursWhereEdgesDoNotMeet)
{
    auto document = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    const double z = TopZ(TubeKind::Rectangle);
    // The top wall's face, as the holes' edges carry it.
    const TopoDS_Face face = HoleOnTop(20).Segment(0).Face();
    const gp_Pnt points[] = {gp_Pnt(-5, 20, z), gp_Pnt(-5, 40, z), gp_Pnt(-5, 50, z), gp_Pnt(-5, 70, z)};
    CTubeEdgeList path;
    for (int i = 0; i < 3; ++i) {
        PathSegment segment(BRepBuilderAPI_MakeEdge(points[i], points[i + 1]).Edge(), face, false);
        segment.SetFlycut(i == 1);
        path.Append(segment);
    }
    path.UpdateLengths();
    auto flyCut = std::make_shared<CContourGroup>(document.get(), path, true);
    document->AddGroup(flyCut);

    ASSERT_TRUE(document->ClearFlyCut({flyCut}));
    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 2u);
    std::vector<double> lengths;
    for (const auto &group : groups) {
        const CTubeEdgeList &edges = group->GetParent()->EdgeList();
        ASSERT_EQ(edges.Count(), 1);
        EXPECT_FALSE(edges.IsClosed());
        EXPECT_FALSE(edges.Segment(0).IsFlycut());
        lengths.push_back(edges.Length());
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 20, Near);
    EXPECT_NEAR(lengths[1], 20, Near);
}
