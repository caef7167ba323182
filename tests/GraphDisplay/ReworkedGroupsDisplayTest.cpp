// The groups that a fly cut, its clearing and the combination of cut-offs put
// in place of the operator's contours are shown like any other: through the
// contour display, in their layer colour, and the view shows exactly what is
// cut.

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "ViewerFixture.h"

#include <gtest/gtest.h>

namespace {

class ReworkedGroupsDisplayTest : public ViewerTest
{
protected:
    // What the editing commands do around the operation: the view is emptied
    // before and the document shown again after.
    template <class Operation>
    void Rework(Operation p_operation)
    {
        document->DisplayAll(false);
        ASSERT_EQ(DisplayedCount(), 0);
        p_operation();
        document->DisplayAll(true);
    }

    // Every enabled contour shows its edges in its layer colour, cut-offs 3
    // wide and others 1; a disabled one shows nothing. Returns how many show.
    int CheckEveryContourShownAsCut()
    {
        int shown = 0;
        for (const auto &group : document->GetContourGroups()) {
            for (const auto &contour : group->GetContours()) {
                const auto edges = contour->EdgesPresentation();
                if (!contour->IsEnableManu()) {
                    EXPECT_FALSE(IsDisplayed(edges));
                    continue;
                }
                ++shown;
                EXPECT_TRUE(IsDisplayed(edges));
                if (edges.IsNull())
                    continue;
                EXPECT_TRUE(SameColor(WireColorOf(edges), contour->GetLayer() == 2 ? LayerMagenta : LayerGreen));
                EXPECT_DOUBLE_EQ(WireWidthOf(edges), contour->IsCutOff() ? 3.0 : 1.0);
                EXPECT_EQ(edges->Edges().size(), size_t(contour->EdgeList().Count()));
            }
        }
        return shown;
    }
};

TEST_F(ReworkedGroupsDisplayTest, CombinedCutOffShowsItsPiecesAndKeepsItsOutlineHidden)
{
    auto cutOff = [&](double y) {
        auto group = document->CreateGroupFromEdges(RectangleOnTop(y, 10, 10, -5));
        group->MarkCutOff();
        return group;
    };
    auto a = cutOff(10);
    auto b = cutOff(20); // shares its side at y = 20 with a
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
    document->DisplayAll(true);
    ASSERT_EQ(DisplayedCount(), 2);

    Rework([&] { document->CombineContours({a, b}, true); });

    auto combined = document->FindGroup(b->GetGuid());
    ASSERT_TRUE(combined);
    ASSERT_NE(combined, b);
    // a, and the one piece left of b: its three free sides.
    EXPECT_EQ(CheckEveryContourShownAsCut(), 2);
    EXPECT_EQ(DisplayedCount(), 2);
    ASSERT_EQ(combined->GetChildren().size(), 1u);
    EXPECT_EQ(combined->GetChildren().front()->EdgesPresentation()->Edges().size(), 3u);

    // The copied outline is hidden because it is switched off, not cut off
    // from the view: switched on again it shows like any contour.
    const auto outline = combined->GetParent();
    EXPECT_TRUE(outline->IsPresentationEnabled());
    outline->SetEnableManu(true);
    outline->Display(true);
    EXPECT_TRUE(IsDisplayed(outline->EdgesPresentation()));
    EXPECT_DOUBLE_EQ(WireWidthOf(outline->EdgesPresentation()), 3.0);
}

TEST_F(ReworkedGroupsDisplayTest, FlyCutAndItsClearingAreShownAsCut)
{
    auto lower = document->CreateGroupFromEdges(RectangleOnTopFace(-5, 20, 10, 20));
    auto upper = document->CreateGroupFromEdges(RectangleOnTopFace(-5, 50, 10, 20));
    lower->GetParent()->SetLayer(2);
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
    document->DisplayAll(true);
    ASSERT_EQ(DisplayedCount(), 2);

    Rework([&] {
        std::vector<bool> taken;
        ASSERT_TRUE(document->StraightLineFlyCut(taken, {lower, upper}, 0, 1.0, 80.0));
    });
    ASSERT_EQ(document->GetContourGroups().size(), 1u);
    const auto flyCut = document->GetContourGroups().front();
    // One path: the eight sides and the connections between them.
    EXPECT_EQ(CheckEveryContourShownAsCut(), 1);
    EXPECT_EQ(DisplayedCount(), 1);
    EXPECT_GT(flyCut->GetParent()->EdgeList().Count(), 8);

    Rework([&] { ASSERT_TRUE(document->ClearFlyCut({flyCut})); });
    ASSERT_EQ(document->GetContourGroups().size(), 2u);
    EXPECT_EQ(CheckEveryContourShownAsCut(), 2);
    EXPECT_EQ(DisplayedCount(), 2);
}

// Marking the last contour of a part restyles what is shown: a contour moved
// to another layer without a redraw takes that layer's colour.
TEST_F(ReworkedGroupsDisplayTest, MarkingThePartsEndRestylesTheShownContour)
{
    auto group = document->CreateGroupFromEdges(RectangleOnTop(20, 10, 10));
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
    document->DisplayAll(true);
    const auto edges = group->GetParent()->EdgesPresentation();
    ASSERT_TRUE(IsDisplayed(edges));
    ASSERT_TRUE(SameColor(WireColorOf(edges), LayerGreen));
    group->GetParent()->SetLayer(2);
    group->SetPartsEndContour(true);
    EXPECT_TRUE(SameColor(WireColorOf(edges), LayerMagenta));
}

} // namespace
