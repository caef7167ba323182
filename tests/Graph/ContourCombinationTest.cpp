#include "Graph/ContourGroup.h"
#include "Graph/ContourHitSampler.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A 10 x 10 square on the flat top wall (z = 20) of the 60 x 40 rectangle
// tube, from y to y + 10: 40 round.
CTubeEdgeList CombinationSquareOnTop(double p_y)
{
    const double z = TopZ(TubeKind::Rectangle);
    return MakePolyline({gp_Pnt(-5, p_y, z), gp_Pnt(5, p_y, z), gp_Pnt(5, p_y + 10, z),
                         gp_Pnt(-5, p_y + 10, z), gp_Pnt(-5, p_y, z)});
}

// Sum of the cut-path lengths of every process contour of the groups.
double CutLength(const CTubeDocument::GroupList &p_groups)
{
    double length = 0.0;
    for (const auto &group : p_groups) {
        for (const auto &contour : group->GetProcessContours())
            length += contour->GetCutPath().Length();
    }
    return length;
}

class ContourCombinationTest : public ::testing::Test
{
protected:
    void SetUp() override { document = MakeTubeDocument(TubeKind::Rectangle, 2.0); }

    std::shared_ptr<CContourGroup> AddCutOffSquare(double p_y)
    {
        auto group = document->CreateGroupFromEdges(CombinationSquareOnTop(p_y));
        group->GetParent()->SetCutOff(true);
        return group;
    }

    std::shared_ptr<CTubeDocument> document;
};

} // namespace

// Parts side by side: B's side along A's is cut with A, so B keeps the
// other three sides (30 of its 40) as one open contour.
TEST_F(ContourCombinationTest, SharedSideIsCutOnce)
{
    auto a = AddCutOffSquare(10);
    auto b = AddCutOffSquare(20);
    auto notSelected = document->CreateGroupFromEdges(CombinationSquareOnTop(60));
    auto notCutOff = document->CreateGroupFromEdges(CombinationSquareOnTop(40));
    const QString guidB = b->GetGuid();

    document->CombineContours({a, b, notCutOff}, true);

    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(document->FindGroup(a->GetGuid()), a);
    EXPECT_EQ(document->FindGroup(notSelected->GetGuid()), notSelected);
    EXPECT_EQ(document->FindGroup(notCutOff->GetGuid()), notCutOff);
    auto combined = document->FindGroup(guidB);
    ASSERT_TRUE(combined);
    EXPECT_NE(combined, b);
    // B's place in the order as the combination found it.
    EXPECT_EQ(combined->GetSortID(), b->GetSortID());
    EXPECT_FALSE(combined->GetParent()->IsEnableManu());
    ASSERT_EQ(combined->GetChildren().size(), 1u);
    const auto &piece = combined->GetChildren().front();
    EXPECT_TRUE(piece->IsCutOff());
    EXPECT_FALSE(piece->IsClosed());
    EXPECT_TRUE(piece->IsDirectionReverse());
    EXPECT_EQ(piece->GroupID(), guidB);
    EXPECT_NEAR(piece->EdgeList().Length(), 30.0, 0.2);
    // A's 40 and B's 30: the shared 10 is cut once.
    EXPECT_NEAR(CutLength({a, combined}), 70.0, 0.3);
    // Nothing of the piece runs along A's cut.
    for (const EdgeSample &sample : piece->EdgeList().Sample(0.5)) {
        if (sample.point.Y() < 20.5)
            continue;
        EXPECT_FALSE(FindPointOnEdgeList(a->GetParent()->GetCutPath(), sample.point, nullptr, 0.1));
    }
}

TEST_F(ContourCombinationTest, HalvesStartInTheMiddleOfTheFreeStretch)
{
    auto a = AddCutOffSquare(10);
    auto b = AddCutOffSquare(20);
    document->CombineContours({a, b}, false);

    auto combined = document->FindGroup(b->GetGuid());
    ASSERT_TRUE(combined);
    ASSERT_EQ(combined->GetChildren().size(), 2u);
    const auto &first = combined->GetChildren()[0];
    const auto &second = combined->GetChildren()[1];
    EXPECT_EQ(first->SortID(), 0);
    EXPECT_EQ(second->SortID(), 1);
    EXPECT_TRUE(first->IsDirectionReverse());
    EXPECT_FALSE(second->IsDirectionReverse());
    EXPECT_NEAR(first->EdgeList().Length(), 15.0, 0.1);
    EXPECT_NEAR(second->EdgeList().Length(), 15.0, 0.1);
    // The middle of the three free sides is the middle of B's far side (y = 30).
    const CTubeEdgeList &firstEdges = first->EdgeList();
    const gp_Pnt middle(0, 30, TopZ(TubeKind::Rectangle));
    EXPECT_LT(firstEdges.PointAtNatural(firstEdges.Length()).Distance(middle), 0.1);
    EXPECT_LT(second->EdgeList().PointAtNatural(0).Distance(middle), 0.1);
}

TEST_F(ContourCombinationTest, CutOffsOnOneLineLeaveAllButTheFirst)
{
    // Three cut-offs at one place: the second in cutting order is wholly cut
    // by the first and leaves; the third is compared with the first (the
    // last kept) and leaves too.  The first stays as it was.
    auto first = document->AddCutOffGroup(40);
    auto second = document->AddCutOffGroup(40);
    auto third = document->AddCutOffGroup(40);
    document->CombineContours({first, second, third}, true);
    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 1u);
    const auto kept = groups.front();
    EXPECT_TRUE(kept == first || kept == second || kept == third);
    EXPECT_TRUE(kept->GetParent()->IsEnableManu());
    EXPECT_FALSE(kept->HasChildren());
}

TEST_F(ContourCombinationTest, DistantCutOffsAndSelectionsWithoutCutOffsStay)
{
    auto first = document->AddCutOffGroup(40);
    auto second = document->AddCutOffGroup(40.2);
    auto plain = document->CreateGroupFromEdges(CombinationSquareOnTop(60));
    document->CombineContours({first, second}, true);
    document->CombineContours({plain}, true);
    document->CombineContours({}, true);
    const auto groups = document->GetContourGroups();
    ASSERT_EQ(groups.size(), 3u);
    for (const auto &group : {first, second, plain})
        EXPECT_EQ(document->FindGroup(group->GetGuid()), group);
    EXPECT_EQ(first->GetChildren().size(), 0u);
    EXPECT_EQ(second->GetChildren().size(), 0u);
}

TEST_F(ContourCombinationTest, SamplerGivesNoGroupWhenNothingIsShared)
{
    auto a = AddCutOffSquare(10);
    auto near = AddCutOffSquare(20.3);
    const ContourHitSampler sampler(a, near, true);
    EXPECT_FALSE(sampler.HasResult());

    // A disabled contour of A cuts nothing, so nothing of B is shared.
    auto b = AddCutOffSquare(20);
    a->GetParent()->SetEnableManu(false);
    EXPECT_FALSE(ContourHitSampler(a, b, true).HasResult());
}
