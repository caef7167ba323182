#include "Graph/ContourGroup.h"
#include "Graph/ProfileContourBuilders.h"
#include "Graph/TubeContour.h"
#include "TubeFixtures.h"
#include "import/TubeBuilder.h"

#include <BRepAlgoAPI_Section.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr double Leg = 40.0;
constexpr double Wall = 4.0;

// A sharp-cornered angle, 100 long, and the closed outline of its cut at y = 50.
struct AngleCut
{
    std::shared_ptr<CTubeDocument> document;
    CTubeEdgeList outline;
};

AngleCut MakeAngleCut()
{
    TubeBuilder builder;
    builder.m_length = 100.0;
    if (!builder.BuildLTube(Leg, Leg, Wall, Leg - Wall, 0.0))
        throw std::runtime_error("angle not built");
    AngleCut cut;
    cut.document = std::make_shared<CTubeDocument>();
    cut.document->GetTubeCore() = builder.m_tubeCore;
    BRepAlgoAPI_Section section(builder.m_tubeCore.Shape(), gp_Pln(gp_Pnt(0, 50, 0), gp_Dir(0, 1, 0)));
    CTubeEdgeList loose;
    for (TopExp_Explorer it(section.Shape(), TopAbs_EDGE); it.More(); it.Next())
        loose.Append(PathSegment(TopoDS::Edge(it.Current()), TopoDS_Face(), false));
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    if (chains.size() != 1)
        throw std::runtime_error("cut outline is not one loop");
    cut.outline = chains.front();
    cut.outline.UpdateLengths();
    return cut;
}

} // namespace

TEST(ProfileContourBuilders, OtherTubeTypesAreNotHandled)
{
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Rectangle, 6.0, 2.0);
    const auto contour = std::make_shared<CTubeContour>(fixture.document.get(), fixture.outer);
    contour->SetSortID(3);
    const ProfileContoursResult result = BuildProfileContours(contour, 5.0);
    EXPECT_FALSE(result.handled);
    EXPECT_TRUE(result.contours.empty());
    EXPECT_EQ(contour->SortID(), 3);
}

TEST(ProfileContourBuilders, CutOffOverASharpAngleBecomesTwoLegsRunningToTheCorner)
{
    const AngleCut cut = MakeAngleCut();
    ASSERT_NEAR(cut.outline.Length(), 4 * Leg - 0.0, 1e-3); // 2 outer legs, 2 inner legs, 2 tips
    CContourGroup group(cut.document.get(), cut.outline);

    ASSERT_EQ(group.GetChildren().size(), 2u);
    EXPECT_FALSE(group.GetParent()->IsEnableManu());
    EXPECT_EQ(group.GetParent()->SortID(), INT_MAX);
    const auto process = group.GetProcessContours();
    ASSERT_EQ(process.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto &leg = group.GetChildren()[i];
        EXPECT_EQ(leg->SortID(), int(i));
        EXPECT_NEAR(leg->EdgeList().Length(), Leg, 1e-3);
        EXPECT_TRUE(leg->IsDirLock());
        EXPECT_TRUE(leg->IsGapLock());
        EXPECT_TRUE(leg->IsGuideLineLock());
        EXPECT_TRUE(leg->HasGuideLine());
    }
    // Both legs are cut towards the shared outer corner.
    auto cutEnd = [](const CTubeContour &p_leg) {
        const CTubeEdgeList &edges = p_leg.EdgeList();
        return edges.PointAtNatural(p_leg.IsDirectionReverse() ? 0.0 : edges.Length());
    };
    EXPECT_LT(cutEnd(*group.GetChildren()[0]).Distance(cutEnd(*group.GetChildren()[1])), 1e-4);
    EXPECT_TRUE(group.GetChildren()[0]->IsEdgeGapExist());
    EXPECT_FALSE(group.GetChildren()[1]->IsEdgeGapExist());
    EXPECT_FALSE(group.GetChildren()[0]->IsDirectionReverse());
    EXPECT_TRUE(group.GetChildren()[1]->IsDirectionReverse());
}
