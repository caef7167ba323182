#include "Graph/ContourGroup.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/Angles.h"
#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace {

constexpr double GroupHoleRadius = 6.0;

class ContourGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture = MakeHoleFixture(TubeKind::Rectangle, GroupHoleRadius, 2.0);
        group = std::make_shared<CContourGroup>(fixture.document.get(), fixture.outer);
    }

    std::shared_ptr<CTubeContour> NewContour() const
    {
        return std::make_shared<CTubeContour>(fixture.document.get(), fixture.outer);
    }

    HoleFixture fixture;
    std::shared_ptr<CContourGroup> group;
};

} // namespace

TEST_F(ContourGroupTest, BuildsTheParentWithTheGroupGuid)
{
    ASSERT_NE(group->GetParent(), nullptr);
    EXPECT_FALSE(group->HasChildren());
    EXPECT_FALSE(group->IsSorted());
    EXPECT_TRUE(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(group->GetGuid()).hasMatch());
    EXPECT_EQ(group->GetParent()->GroupID(), group->GetGuid());
    EXPECT_TRUE(group->GetParent()->IsPresentationEnabled());
    EXPECT_EQ(CContourGroup(fixture.document.get(), CTubeEdgeList()).GetParent(), nullptr);
}

TEST_F(ContourGroupTest, StartPointOfAHoleIsItsHighestPoint)
{
    // A round hole in the flat top wall has no straight edge: the start goes
    // to the highest sample of the first edge, which on a flat wall is any
    // point of it; it must lie on the outline.
    const NaturaPosition start = group->GetParent()->GetStartPoint();
    EXPECT_TRUE(start.IsClosed());
    EXPECT_NEAR(start.MaxNatura(), 2 * M_PI * GroupHoleRadius, 1e-3);
    const gp_Pnt point = fixture.outer.PointAtNatural(start.Natura());
    EXPECT_NEAR(std::hypot(point.X(), point.Y() - 50.0), GroupHoleRadius, 1e-3);
    EXPECT_NEAR(point.Z(), TopZ(TubeKind::Rectangle), 1e-3);
}

TEST_F(ContourGroupTest, CopyHasANewGuidAndTheSourcePlace)
{
    group->SetSortID(7);
    group->AddChild(NewContour());
    const std::shared_ptr<CContourGroup> copy = group->Clone();
    EXPECT_NE(copy->GetGuid(), group->GetGuid());
    EXPECT_EQ(copy->GetSortID(), 7);
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    EXPECT_NE(copy->GetParent(), group->GetParent());
    EXPECT_NE(copy->GetChildren()[0], group->GetChildren()[0]);
    for (const auto &contour : copy->GetContours())
        EXPECT_EQ(contour->GroupID(), copy->GetGuid());
    EXPECT_EQ(group->GetChildren()[0]->GroupID(), group->GetGuid());
}

TEST_F(ContourGroupTest, ProcessContoursLeaveOutTheBackgroundLayerAndDisabledOnes)
{
    const auto background = NewContour();
    const auto disabled = NewContour();
    const auto cut = NewContour();
    background->SetLayer(6);
    disabled->SetEnableManu(false);
    group->AddChild(background);
    group->AddChild(disabled);
    group->AddChild(cut);
    group->GetParent()->SetSortID(3);
    cut->SetSortID(1);
    const auto process = group->GetProcessContours();
    ASSERT_EQ(process.size(), 2u);
    EXPECT_EQ(process[0], cut);
    EXPECT_EQ(process[1], group->GetParent());
    EXPECT_TRUE(group->HasProcessableContour());

    group->GetParent()->SetLayer(6);
    cut->SetLayer(6);
    EXPECT_TRUE(group->GetProcessContours().empty());
    EXPECT_FALSE(group->HasProcessableContour());
    EXPECT_TRUE(group->GetBox().IsVoid());
}

TEST_F(ContourGroupTest, BoxCoversTheHole)
{
    const Bnd_Box box = group->GetBox();
    ASSERT_FALSE(box.IsVoid());
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, -GroupHoleRadius, 1e-3);
    EXPECT_NEAR(x1, GroupHoleRadius, 1e-3);
    EXPECT_NEAR(y0, 50 - GroupHoleRadius, 1e-3);
    EXPECT_NEAR(y1, 50 + GroupHoleRadius, 1e-3);
}

TEST_F(ContourGroupTest, RemovingTheParentDisablesButKeepsIt)
{
    const auto child = NewContour();
    const auto stranger = NewContour();
    group->AddChild(child);
    group->RemoveContour(stranger);
    EXPECT_EQ(group->GetChildren().size(), 1u);
    EXPECT_TRUE(group->GetParent()->IsEnableManu());

    group->RemoveContour(group->GetParent());
    ASSERT_NE(group->GetParent(), nullptr);
    EXPECT_FALSE(group->GetParent()->IsEnableManu());
    group->RemoveContour(child);
    EXPECT_FALSE(group->HasChildren());
}

TEST_F(ContourGroupTest, PartsEndMarksTheParentAndOnlyTheLastChild)
{
    group->AddChild(NewContour());
    group->AddChild(NewContour());
    group->SetPartsEndContour(true);
    EXPECT_TRUE(group->IsPartsEndContour());
    EXPECT_FALSE(group->GetChildren()[0]->IsPartsEndContour());
    EXPECT_TRUE(group->GetChildren()[1]->IsPartsEndContour());

    group->MarkCutOff();
    for (const auto &contour : group->GetContours())
        EXPECT_TRUE(contour->IsCutOff());
}

TEST_F(ContourGroupTest, CutOffSenseNeedsACutOff)
{
    EXPECT_THROW(group->IsCutOffPositiveAroundAxis(), std::exception);
    // A line along the axis sweeps no angle: 0 counts as positive unless the
    // cut runs reversed.
    const double z = TopZ(TubeKind::Rectangle);
    CContourGroup line(fixture.document.get(),
                       MakePolyline({gp_Pnt(0, 10, z), gp_Pnt(0, 40, z)}));
    line.MarkCutOff();
    EXPECT_TRUE(line.IsCutOffPositiveAroundAxis());
    line.GetParent()->SetDirectionReverse(true);
    EXPECT_FALSE(line.IsCutOffPositiveAroundAxis());

    // A ring once round the tube changes its sense when its cut is reversed.
    const auto ring = CreateCutOffGroup(fixture.document.get(), 30);
    const bool sense = ring->IsCutOffPositiveAroundAxis();
    ring->GetParent()->ReverseDirection();
    EXPECT_TRUE(ring->GetParent()->IsDirectionReverse());
    EXPECT_EQ(ring->IsCutOffPositiveAroundAxis(), !sense);
}

TEST_F(ContourGroupTest, StartPointMovesBackByTheShareOfTheAngle)
{
    const auto parent = group->GetParent();
    const double length = parent->GetStartPoint().MaxNatura();
    parent->SetStartPoint(NaturaPosition(length / 2, true, length));

    group->SetStartPointByAngle(0);
    EXPECT_NEAR(parent->GetStartPoint().Natura(), length / 2, 1e-9);
    group->SetStartPointByAngle(90);
    EXPECT_NEAR(parent->GetStartPoint().Natura(), length / 4, 1e-9);
    group->SetStartPointByAngle(180); // over the seam
    EXPECT_NEAR(parent->GetStartPoint().Natura(), 3 * length / 4, 1e-9);
    group->SetStartPointByAngle(360);
    EXPECT_NEAR(std::fmod(parent->GetStartPoint().Natura(), length), 3 * length / 4, 1e-9);
    EXPECT_THROW(group->SetStartPointByAngle(361), std::exception);

    parent->AddMicroLinks({NaturaRange(NaturaPosition(0.1 * length, true, length),
                                       NaturaPosition(0.6 * length, true, length))});
    const double before = parent->GetStartPoint().Natura();
    group->SetStartPointByAngle(90); // lands at half the length, inside the link
    EXPECT_NEAR(parent->GetStartPoint().Natura(), before, 1e-9);
}

TEST_F(ContourGroupTest, RestoreStatePutsBackContoursFlagsAndPlace)
{
    const auto child = NewContour();
    group->AddChild(child);
    group->SetSortID(4);
    const ContourGroupState state = group->SaveState();

    child->SetDirectionReverse(true);
    group->GetParent()->SetEnableManu(false);
    group->SetChildren({});
    group->SetSortID(9);

    group->RestoreState(state);
    EXPECT_EQ(group->GetSortID(), 4);
    ASSERT_EQ(group->GetChildren().size(), 1u);
    EXPECT_EQ(group->GetChildren()[0], child);
    EXPECT_FALSE(child->IsDirectionReverse());
    EXPECT_TRUE(group->GetParent()->IsEnableManu());
}

TEST_F(ContourGroupTest, MovesAContourWithinTheGroup)
{
    const auto first = NewContour();
    const auto second = NewContour();
    group->AddChild(first);
    group->AddChild(second);
    group->GetParent()->SetSortID(0);
    first->SetSortID(1);
    second->SetSortID(2);
    EXPECT_TRUE(group->MoveContourSortId(second, 0));
    EXPECT_EQ(second->SortID(), 0);
    EXPECT_EQ(group->GetParent()->SortID(), 1);
    EXPECT_EQ(first->SortID(), 2);
    EXPECT_FALSE(group->MoveContourSortId(NewContour(), 0));
}

TEST(ComposeDisplayFlags, SetsOneBitPerSwitchAndBothLabels)
{
    const int labels = 0x20 | 0x40;
    EXPECT_EQ(ComposeDisplayFlags(false, false, false, false, false, false, false, false), labels);
    EXPECT_EQ(ComposeDisplayFlags(true, true, true, true, true, true, true, true), 0x3ff);
    const int bits[] = {0x4, 0x2, 0x1, 0x8, 0x10, 0x200, 0x80, 0x100};
    for (int i = 0; i < 8; ++i) {
        bool on[8] = {};
        on[i] = true;
        EXPECT_EQ(ComposeDisplayFlags(on[0], on[1], on[2], on[3], on[4], on[5], on[6], on[7]),
                  labels | bits[i])
            << i;
    }
}

namespace {

TopoDS_Edge ArcThrough(const gp_Pnt &p_from, const gp_Pnt &p_middle, const gp_Pnt &p_to)
{
    return BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(p_from, p_middle, p_to).Value()).Edge();
}

CTubeEdgeList ListOf(const std::vector<TopoDS_Edge> &p_edges)
{
    CTubeEdgeList list;
    for (const TopoDS_Edge &edge : p_edges)
        list.Append(PathSegment(edge));
    list.UpdateLengths();
    return list;
}

// A loop over the upper right corner of the 60 x 40 rectangle tube (corner
// radius 4) at y = 0: a straight piece on the top wall (section curve 0), a
// chord over the corner arc, 10 down the right wall (a straight section
// curve), and an arc back through the inside that is no line.
CTubeEdgeList CornerLoop(double p_topLength, double p_sideLength)
{
    const gp_Pnt a(25 - p_topLength, 0, 20), b(25, 0, 20), c(30, 0, 15),
        d(30, 0, 15 - p_sideLength);
    const gp_Pnt inside(22, 0, 9);
    return ListOf({BRepBuilderAPI_MakeEdge(a, b).Edge(), BRepBuilderAPI_MakeEdge(b, c).Edge(),
                   BRepBuilderAPI_MakeEdge(c, d).Edge(), ArcThrough(d, inside, a)});
}

gp_Pnt StartOf(const CContourGroup &p_group)
{
    const CTubeContour &parent = *p_group.GetParent();
    return parent.EdgeList().PointAtNatural(parent.GetStartPoint().Natura());
}

} // namespace

// The start of a new contour goes on the first edge that one of four rules
// picks, tried in turn; the middle of that edge, or its first parameter when
// the first parameter is asked for.
TEST(ContourGroupStartEdge, RulesAreTriedInTurn)
{
    const auto rectangle = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    struct Case
    {
        const char *rule;
        double top;
        double side;
        gp_Pnt start;
    };
    const Case cases[] = {
        // 1: a line longer than 5 on section curve 0 wins over a longer one elsewhere.
        {"1: top line of 5.0001", 5.0001, 10, gp_Pnt(25 - 5.0001 / 2, 0, 20)},
        // 2: exactly 5 does not count; the line on the straight right wall does.
        {"2: top line of exactly 5", 5, 10, gp_Pnt(30, 0, 10)},
    };
    for (const Case &c : cases) {
        const CContourGroup group(rectangle.get(), CornerLoop(c.top, c.side));
        EXPECT_LT(StartOf(group).Distance(c.start), 1e-6) << c.rule;
    }

    // 3: no line is longer than 5: the highest edge on a straight section
    // curve, whatever its own kind.  The inner arc reaches the top wall's
    // height and is the longest, so it comes first among the highest.
    const CTubeEdgeList shortLines = CornerLoop(4, 4);
    const PathSegment &arc = shortLines.Segment(3);
    const gp_Pnt arcMiddle = arc.Curve().Value((arc.FirstParameter() + arc.LastParameter()) / 2);
    const CContourGroup byHeight(rectangle.get(), shortLines);
    EXPECT_LT(StartOf(byHeight).Distance(arcMiddle), 1e-6);

    // With the first parameter kept, the edges are tried in list order: rule
    // 1 finds nothing, rule 2 takes the right wall at its first point.
    const CContourGroup kept(rectangle.get(), CornerLoop(5, 10), true);
    EXPECT_LT(StartOf(kept).Distance(gp_Pnt(30, 0, 15)), 1e-6);
}

TEST(ContourGroupStartEdge, ASingleCurveSectionTakesAThinOrStraightEdge)
{
    // 4: the round tube's section is one curve that is no line.  A loop on
    // its top: a 4 long axial line, an arc of the section round to 60
    // degrees, the axial line back and the section arc home.  The arcs are
    // longer but their boxes are thick: the first axial line is taken.
    const auto round = MakeTubeDocument(TubeKind::Round, 2.0);
    ASSERT_EQ(round->GetTubeCore().Wire2d().CurveCount(), 1);
    const double r = 30;
    auto onSection = [r](double p_degrees, double p_y) {
        const double t = DegreesToRadians(p_degrees);
        return gp_Pnt(r * std::cos(t), p_y, r * std::sin(t));
    };
    const CTubeEdgeList loop = ListOf(
        {BRepBuilderAPI_MakeEdge(onSection(90, 0), onSection(90, 4)).Edge(),
         ArcThrough(onSection(90, 4), onSection(75, 4), onSection(60, 4)),
         BRepBuilderAPI_MakeEdge(onSection(60, 4), onSection(60, 0)).Edge(),
         ArcThrough(onSection(60, 0), onSection(75, 0), onSection(90, 0))});
    const CContourGroup group(round.get(), loop);
    EXPECT_LT(StartOf(group).Distance(onSection(90, 2)), 1e-6);
}

TEST_F(ContourGroupTest, DocumentContextGuidAndFlagsReachEveryContour)
{
    group->AddChild(NewContour());
    group->AddChild(NewContour());
    const auto other = MakeTubeDocument(TubeKind::Round, 2.0);
    group->SetDocument(other.get());
    group->SetDisplayFlags(0x2 | 0x8);
    const QString guid = CTubeDocument::NewGuidString();
    group->SetGuid(guid);
    EXPECT_EQ(group->Document(), other.get());
    EXPECT_EQ(group->GetGuid(), guid);
    for (const auto &contour : group->GetContours()) {
        EXPECT_EQ(contour->Document(), other.get());
        EXPECT_EQ(contour->GetDisplayFlags(), 0x2 | 0x8);
        EXPECT_EQ(contour->GroupID(), guid);
        EXPECT_TRUE(contour->IsPresentationEnabled());
        // The edges now take their cutting normals from the new tube.
        for (const PathSegment &edge : contour->EdgeList().Segments())
            EXPECT_EQ(edge.SectionProfile(), &other->GetTubeCore().OuterProfile());
    }
    // A document adds the group with its own context and flags.
    other->SetDisplayFlags(0x200 | 0x1);
    other->AddGroup(group);
    for (const auto &contour : group->GetContours())
        EXPECT_EQ(contour->GetDisplayFlags(), 0x200 | 0x1);
    other->SetDisplayFlags(0x4);
    for (const auto &contour : group->GetContours())
        EXPECT_EQ(contour->GetDisplayFlags(), 0x4);
}
