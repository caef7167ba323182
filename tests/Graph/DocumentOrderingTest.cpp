/*
 * Checks how a tube document numbers its contour groups: by automatic sorting, by moving one
 * group, by restoring a saved order, and how it sets the directions of cut-offs. Each test builds
 * groups on a new rectangle tube, runs the operation and compares the ids on the groups with the
 * flat list from GetAllContours. Reading that list can itself hand out ids, so where a test looks
 * at group ids before or after the read is part of what it checks.
 */
#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using GroupList = CTubeDocument::GroupList;

// A square outline on the top wall (z = 20) of the 60 x 40 rectangle tube.
CTubeEdgeList SquareOnTop(double p_y, double p_x = -3)
{
    // The first point is repeated at the end to close the outline. With the default p_x the square
    // spans x from -3 to 3.
    const double z = TopZ(TubeKind::Rectangle);
    return MakePolyline({gp_Pnt(p_x, p_y, z), gp_Pnt(p_x + 6, p_y, z), gp_Pnt(p_x + 6, p_y + 6, z),
                         gp_Pnt(p_x, p_y + 6, z), gp_Pnt(p_x, p_y, z)});
}

// A square outline on the right wall (x = 30).
CTubeEdgeList SquareOnRight(double p_y)
{
    return MakePolyline({gp_Pnt(30, p_y, 3), gp_Pnt(30, p_y + 6, 3), gp_Pnt(30, p_y + 6, -3),
                         gp_Pnt(30, p_y, -3), gp_Pnt(30, p_y, 3)});
}

// The ids come back in the order of the given list, not in sort order, so an expected vector is
// read position by position against that list.
std::vector<int> IdsOf(const GroupList &p_groups)
{
    std::vector<int> ids;
    for (const auto &group : p_groups)
        ids.push_back(group->GetSortID());
    return ids;
}

class DocumentOrderingTest : public ::testing::Test
{
protected:
    void SetUp() override { document = MakeTubeDocument(TubeKind::Rectangle, 2.0); }

    std::shared_ptr<CTubeDocument> document;
};

} // namespace

TEST_F(DocumentOrderingTest, NothingToCutLeavesEveryGroupUnsorted)
{
    auto a = document->CreateGroupFromEdges(SquareOnTop(10));
    auto b = document->CreateGroupFromEdges(SquareOnTop(30));
    document->GetAllContours(); // numbered 0 and 1, list fresh
    // The two groups drop out of the ordering in different ways, one by its layer and the other by
    // its disabled flag, so both conditions are covered.
    a->GetParent()->SetLayer(6);
    b->GetParent()->SetEnableManu(false);
    document->AutoSort(ContourSortRequest::AscendingY);
    // The ids 0 and 1 from the earlier read are not kept: the sort resets groups it does not order
    // to INT_MAX.
    EXPECT_EQ(a->GetSortID(), INT_MAX);
    EXPECT_EQ(b->GetSortID(), INT_MAX);
    EXPECT_FALSE(document->IsSorted());
    // The list was left fresh: reading it renumbers nothing.
    document->GetAllContours();
    EXPECT_EQ(a->GetSortID(), INT_MAX);
}

TEST_F(DocumentOrderingTest, BackgroundGroupsAreNumberedAfterTheOrderedOnes)
{
    GroupList groups;
    // Created out of Y order, so ids that merely followed creation would not pass. Without 70 and
    // 30, the groups at 10, 50 and 90 get 0, 1 and 2.
    for (double y : {70.0, 10.0, 50.0, 30.0, 90.0})
        groups.push_back(document->CreateGroupFromEdges(SquareOnTop(y)));
    groups[0]->GetParent()->SetLayer(6); // y 70
    groups[3]->GetParent()->SetLayer(6); // y 30
    document->AutoSort(ContourSortRequest::AscendingY);
    EXPECT_TRUE(document->IsSorted());
    // This must be checked before GetAllContours, whose read replaces the two INT_MAX ids with
    // numbers after the ordered ones.
    EXPECT_EQ(IdsOf(groups), (std::vector<int>{INT_MAX, 0, 1, INT_MAX, 2}));
    const auto contours = document->GetAllContours();
    ASSERT_EQ(contours.size(), 5u);
    EXPECT_EQ(groups[1]->GetParent()->SortID(), 0);
    EXPECT_EQ(groups[4]->GetParent()->SortID(), 2);
    // Which of the two background groups comes first is left open, so their ids are sorted before
    // comparing.
    std::vector<int> lastTwo = {groups[0]->GetSortID(), groups[3]->GetSortID()};
    std::sort(lastTwo.begin(), lastTwo.end());
    EXPECT_EQ(lastTwo, (std::vector<int>{3, 4}));
}

// The part the operator sees: holes on two walls in three pieces of tube
// separated by two cut-offs.
TEST_F(DocumentOrderingTest, APartIsOrderedRegionByRegionAndSurfaceBySurfaceAndUndone)
{
    // The cuts give the regions below 33 (top5, side12, top20), from 33 to 66 (side40, top45,
    // side50) and above 66 (side75, top80).
    auto cutA = document->AddCutOffGroup(33);
    auto cutB = document->AddCutOffGroup(66);
    auto top5 = document->CreateGroupFromEdges(SquareOnTop(5));
    auto side12 = document->CreateGroupFromEdges(SquareOnRight(12));
    auto top20 = document->CreateGroupFromEdges(SquareOnTop(20, 8));
    auto side40 = document->CreateGroupFromEdges(SquareOnRight(40));
    auto top45 = document->CreateGroupFromEdges(SquareOnTop(45));
    auto side50 = document->CreateGroupFromEdges(SquareOnRight(50));
    auto top80 = document->CreateGroupFromEdges(SquareOnTop(80));
    auto side75 = document->CreateGroupFromEdges(SquareOnRight(75));
    // A child on the last hole, so contour ids differ from group ids.
    top80->AddChild(std::make_shared<CTubeContour>(document.get(), SquareOnTop(88)));

    document->AutoSort(ContourSortRequest::AscendingY);
    // Plain Y order alternates between the walls, so this state differs from both by-surface
    // orders and the later restore has real changes to undo.
    const DocumentSortState ascending = document->SaveSortState();

    // Inside each region the top wall is finished before the right wall, so top20 gets id 1 ahead
    // of side12, although side12 has the smaller Y.
    document->AutoSort(ContourSortRequest::AscendingY | ContourSortRequest::BySurface);
    const GroupList bySurface = {top5, top20, side12, cutA, top45, side40, side50,
                                 cutB, top80, side75};
    EXPECT_EQ(IdsOf(bySurface), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const auto contours = document->GetAllContours();
    // Ten groups plus one child contour. The child takes position 9 right after its parent, which
    // pushes side75 to contour 10 while its group id stays 9.
    ASSERT_EQ(contours.size(), 11u);
    EXPECT_EQ(contours.at(8), top80->GetParent());
    EXPECT_EQ(contours.at(9), top80->GetChildren().front());
    EXPECT_EQ(contours.at(10), side75->GetParent());

    // Descending order reverses the regions and the Y order within a wall, but the top wall still
    // comes before the right one.
    document->AutoSort(ContourSortRequest::DescendingY | ContourSortRequest::BySurface);
    const GroupList descending = {top80, side75, cutB, top45, side50, side40, cutA,
                                  top20, top5, side12};
    EXPECT_EQ(IdsOf(descending), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Undo of the order gives back every id of the saved one.
    document->RestoreSortState(ascending);
    for (const auto &entry : ascending.groupIds)
        EXPECT_EQ(entry.first->GetSortID(), entry.second);
    for (const auto &entry : ascending.contourIds)
        EXPECT_EQ(entry.first->SortID(), entry.second);
    // Literal ids are checked too, since the loops above only compare the groups with the saved
    // state itself.
    EXPECT_EQ(IdsOf({top5, side12, top20, cutA}), (std::vector<int>{0, 1, 2, 3}));
    // and the flat list follows at its next read.
    const auto restored = document->GetAllContours();
    EXPECT_EQ(restored.front(), top5->GetParent());
    EXPECT_EQ(restored.at(1), side12->GetParent());
}

TEST_F(DocumentOrderingTest, SaveChangeRestoreGivesBackIdsAndTheSortedFlag)
{
    auto a = document->CreateGroupFromEdges(SquareOnTop(10));
    auto b = document->CreateGroupFromEdges(SquareOnTop(30));
    auto c = document->CreateGroupFromEdges(SquareOnTop(50));
    b->AddChild(std::make_shared<CTubeContour>(document.get(), SquareOnTop(40)));
    // The hand-set ids give the order b, c, a, which differs from the Y order a, b, c that the
    // sort will produce.
    a->SetSortID(2);
    b->SetSortID(0);
    c->SetSortID(1);
    const DocumentSortState saved = document->SaveSortState();
    EXPECT_EQ(saved.groupIds.size(), 3u);
    // Three parent contours and the child of b.
    EXPECT_EQ(saved.contourIds.size(), 4u);
    EXPECT_FALSE(saved.sorted);
    const auto before = document->GetAllContours();

    document->AutoSort(ContourSortRequest::AscendingY);
    ASSERT_TRUE(document->IsSorted());
    EXPECT_NE(document->GetAllContours(), before);
    document->RestoreSortState(saved);
    EXPECT_FALSE(document->IsSorted());
    EXPECT_EQ(IdsOf({a, b, c}), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(document->GetAllContours(), before);
}

TEST_F(DocumentOrderingTest, MoveGroupToSortIdShiftsTheOthers)
{
    GroupList groups;
    for (int i = 0; i < 5; ++i) {
        groups.push_back(document->CreateGroupFromEdges(SquareOnTop(10 + 15 * i)));
        groups.back()->SetSortID(i);
    }
    // Brings the flat list up to date first, so the later read shows whether the move makes it
    // follow the new ids.
    document->GetAllContours();
    EXPECT_TRUE(document->MoveGroupToSortId(groups[1], 3));
    // Moving id 1 to 3 shifts the groups with ids 2 and 3 down by one; ids 0 and 4 lie outside the
    // moved range and stay.
    EXPECT_EQ(IdsOf(groups), (std::vector<int>{0, 3, 1, 2, 4}));
    const auto contours = document->GetAllContours();
    EXPECT_EQ(contours.at(3), groups[1]->GetParent());
    // A group that was never added to the document also gives true, so the result does not tell
    // that something moved.
    EXPECT_TRUE(document->MoveGroupToSortId(std::make_shared<CContourGroup>(), 0));
}

TEST_F(DocumentOrderingTest, CutOffSensesAlternate)
{
    auto a = document->AddCutOffGroup(20);
    auto b = document->AddCutOffGroup(50);
    auto c = document->AddCutOffGroup(80);
    const bool first = a->IsCutOffPositiveAroundAxis();
    // The alternation checks below only mean something if all three cut-offs start with the same
    // sense.
    ASSERT_EQ(b->IsCutOffPositiveAroundAxis(), first);
    ASSERT_EQ(c->IsCutOffPositiveAroundAxis(), first);

    document->OrderCutOffContours({a}); // one cut-off: nothing to do
    EXPECT_EQ(a->IsCutOffPositiveAroundAxis(), first);
    EXPECT_FALSE(a->GetParent()->IsDirectionReverse());

    // Passed out of Y order on purpose. Alternating in list order would turn a round; the expected
    // result turns only b, the middle one along the tube.
    document->OrderCutOffContours({c, a, b});
    EXPECT_EQ(a->IsCutOffPositiveAroundAxis(), first);
    EXPECT_EQ(b->IsCutOffPositiveAroundAxis(), !first);
    EXPECT_EQ(c->IsCutOffPositiveAroundAxis(), first);
    EXPECT_TRUE(b->GetParent()->IsDirectionReverse());
    // c already runs opposite to the reversed b, so it needs no reversal of its own.
    EXPECT_FALSE(c->GetParent()->IsDirectionReverse());
}

TEST_F(DocumentOrderingTest, ADisabledCutOffIsNotReversedAndPassesItsSenseOn)
{
    auto a = document->AddCutOffGroup(20);
    auto b = document->AddCutOffGroup(50);
    auto c = document->AddCutOffGroup(80);
    const bool first = a->IsCutOffPositiveAroundAxis();
    b->GetParent()->SetEnableManu(false);
    document->OrderCutOffContours({a, b, c});
    EXPECT_EQ(b->IsCutOffPositiveAroundAxis(), first);
    // b keeps the first sense, so c is the one that must differ from it. Counting b as if it had
    // been turned would leave c unreversed.
    EXPECT_EQ(c->IsCutOffPositiveAroundAxis(), !first);
}

TEST_F(DocumentOrderingTest, OpenProfilesKeepTheirCutOffSenses)
{
    auto a = document->AddCutOffGroup(20);
    auto b = document->AddCutOffGroup(50);
    // The type changes only after the cut-offs exist. On the rectangle tube, two cut-offs of equal
    // sense would have the second one reversed.
    document->GetTubeCore().SetType(UShapeTube);
    document->OrderCutOffContours({a, b});
    EXPECT_FALSE(b->GetParent()->IsDirectionReverse());
}
