#include "Graph/ContourGroup.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <climits>
#include <cmath>

namespace {

constexpr double HoleRadius = 6.0;

class ContourGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fixture = MakeHoleFixture(TubeKind::Rectangle, HoleRadius, 2.0);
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
    EXPECT_NEAR(start.MaxNatura(), 2 * M_PI * HoleRadius, 1e-3);
    const gp_Pnt point = fixture.outer.PointAtNatural(start.Natura());
    EXPECT_NEAR(std::hypot(point.X(), point.Y() - 50.0), HoleRadius, 1e-3);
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
    EXPECT_NEAR(x0, -HoleRadius, 1e-3);
    EXPECT_NEAR(x1, HoleRadius, 1e-3);
    EXPECT_NEAR(y0, 50 - HoleRadius, 1e-3);
    EXPECT_NEAR(y1, 50 + HoleRadius, 1e-3);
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
