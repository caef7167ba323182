/*
 * Checks how the cut outline of an open profile is split into the pieces that are really cut: two
 * legs for an angle, two sides and the web for a channel, two web halves and two flanges for a
 * beam. CutAcross slices a built tube at y = 50 and chains the section edges into one closed
 * outline, which the tests pass to BuildProfileContours, to a contour group or, as loose edges, to
 * the document. They then compare lengths, order, locks and cutting directions, using CutStart and
 * CutEnd to allow for reversed pieces.
 */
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

// Every edge of the angle's outline follows from these two: outer legs 40, inner legs 40 - 4 = 36,
// tips 4.
constexpr double Leg = 40.0;
constexpr double Wall = 4.0;

// A sharp-cornered angle, 100 long, and the closed outline of its cut at y = 50.
struct AngleCut
{
    // Contours and groups are given this document as a raw pointer, so the cut has to stay alive
    // as long as they are used.
    std::shared_ptr<CTubeDocument> document;
    CTubeEdgeList outline;
};

AngleCut CutAcross(const TubeBuilder &p_builder)
{
    AngleCut cut;
    cut.document = std::make_shared<CTubeDocument>();
    cut.document->GetTubeCore() = p_builder.m_tubeCore;
    // The plane lies halfway along the 100 long tube, square to its Y axis, clear of both ends.
    BRepAlgoAPI_Section section(p_builder.m_tubeCore.Shape(), gp_Pln(gp_Pnt(0, 50, 0), gp_Dir(0, 1, 0)));
    CTubeEdgeList loose;
    // The section delivers its edges in no promised order and with no face attached, hence the
    // chaining below.
    for (TopExp_Explorer it(section.Shape(), TopAbs_EDGE); it.More(); it.Next())
        loose.Append(PathSegment(TopoDS::Edge(it.Current()), TopoDS_Face(), false));
    std::vector<CTubeEdgeList> chains;
    ChainEdges(loose, chains);
    // Throws instead of using ASSERT_TRUE, which can only return from a void function. The check
    // also keeps front() off an empty vector.
    if (chains.size() != 1)
        throw std::runtime_error("cut outline is not one loop");
    cut.outline = chains.front();
    // Brings the lengths up to date before the tests measure the outline or look up points by
    // distance along it.
    cut.outline.UpdateLengths();
    return cut;
}

AngleCut MakeAngleCut()
{
    TubeBuilder builder;
    builder.m_length = 100.0;
    if (!builder.BuildLTube(Leg, Leg, Wall, Leg - Wall, 0.0))
        throw std::runtime_error("angle not built");
    return CutAcross(builder);
}

// Where the cut of a piece ends, in its cutting direction.
gp_Pnt CutEnd(const CTubeContour &p_piece)
{
    const CTubeEdgeList &edges = p_piece.EdgeList();
    // Natural distance runs along the edge list whatever the cutting direction, so a reversed
    // piece ends its cut at 0 and a forward one at its full length.
    return edges.PointAtNatural(p_piece.IsDirectionReverse() ? 0.0 : edges.Length());
}

gp_Pnt CutStart(const CTubeContour &p_piece)
{
    const CTubeEdgeList &edges = p_piece.EdgeList();
    return edges.PointAtNatural(p_piece.IsDirectionReverse() ? edges.Length() : 0.0);
}

} // namespace

TEST(ProfileContourBuilders, OtherTubeTypesAreNotHandled)
{
    const HoleFixture fixture = MakeHoleFixture(TubeKind::Rectangle, 6.0, 2.0);
    const auto contour = std::make_shared<CTubeContour>(fixture.document.get(), fixture.outer);
    // An arbitrary mark: a handled source gets INT_MAX instead, so finding 3 again shows that the
    // contour was left alone.
    contour->SetSortID(3);
    const ProfileContoursResult result = BuildProfileContours(contour, 5.0);
    EXPECT_FALSE(result.handled);
    EXPECT_TRUE(result.contours.empty());
    EXPECT_EQ(contour->SortID(), 3);
}

TEST(ProfileContourBuilders, CutOffOverASharpAngleBecomesTwoLegsRunningToTheCorner)
{
    const AngleCut cut = MakeAngleCut();
    // 40 + 40 + 36 + 36 + 4 + 4 = 160, which is 4 * Leg: what the wall takes from the inner legs,
    // the tips give back.
    ASSERT_NEAR(cut.outline.Length(), 4 * Leg - 0.0, 1e-3); // 2 outer legs, 2 inner legs, 2 tips
    // Constructing the group is enough to split the outline; no builder is called here.
    CContourGroup group(cut.document.get(), cut.outline);

    ASSERT_EQ(group.GetChildren().size(), 2u);
    EXPECT_FALSE(group.GetParent()->IsEnableManu());
    // The largest int puts the replaced outline behind its pieces in any ascending order; being
    // disabled as well, it is absent from the contours to process below.
    EXPECT_EQ(group.GetParent()->SortID(), INT_MAX);
    const auto process = group.GetProcessContours();
    ASSERT_EQ(process.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto &leg = group.GetChildren()[i];
        EXPECT_EQ(leg->SortID(), int(i));
        // Of the 160 long outline only the two outer legs of 40 are kept; inner legs and tips are
        // not cut separately.
        EXPECT_NEAR(leg->EdgeList().Length(), Leg, 1e-3);
        EXPECT_TRUE(leg->IsDirLock());
        EXPECT_TRUE(leg->IsGapLock());
        EXPECT_TRUE(leg->IsGuideLineLock());
        EXPECT_TRUE(leg->HasGuideLine());
    }
    // Both legs are cut towards the shared outer corner.
    EXPECT_LT(CutEnd(*group.GetChildren()[0]).Distance(CutEnd(*group.GetChildren()[1])), 1e-4);
    EXPECT_TRUE(group.GetChildren()[0]->IsEdgeGapExist());
    EXPECT_FALSE(group.GetChildren()[1]->IsEdgeGapExist());
    // The legs follow each other along the outline: the first reaches the corner at its natural
    // end, the second begins there. Cutting the second in reverse makes both cuts finish at the
    // corner.
    EXPECT_FALSE(group.GetChildren()[0]->IsDirectionReverse());
    EXPECT_TRUE(group.GetChildren()[1]->IsDirectionReverse());
}

TEST(ProfileContourBuilders, CutOffAcrossASharpChannelBecomesTwoSidesAndTheWeb)
{
    // A channel 60 wide and 40 high with 4 thick walls, opening downwards:
    // its outer faces are the web on top (z = 20) and the two sides.
    TubeBuilder builder;
    builder.m_length = 100.0;
    // The inner sizes follow from the outer ones: 60 - 2 * 4 = 52 across and 40 - 4 = 36 down each
    // side.
    ASSERT_TRUE(builder.BuildUTube(60, 40, 4, 36, 52, 36, 0, 0));
    const AngleCut cut = CutAcross(builder);
    const auto source = std::make_shared<CTubeContour>(cut.document.get(), cut.outline);
    source->SetCutOff(true);
    const ProfileContoursResult result = BuildProfileContours(source, 5.0);

    ASSERT_TRUE(result.handled);
    ASSERT_EQ(result.contours.size(), 3u);
    EXPECT_EQ(source->SortID(), INT_MAX);
    // Sides first, web last. The order matters, because the sort IDs and the checks by index below
    // rely on it.
    const double lengths[] = {40, 40, 60};
    for (size_t i = 0; i < 3; ++i) {
        const CTubeContour &piece = *result.contours[i];
        EXPECT_EQ(piece.SortID(), int(i));
        EXPECT_NEAR(piece.EdgeList().Length(), lengths[i], 1e-3) << i;
        // The source was marked as a cut-off above; its pieces must not inherit that.
        EXPECT_FALSE(piece.IsCutOff()) << i;
        EXPECT_TRUE(piece.IsGapLock()) << i;
        EXPECT_TRUE(piece.IsDirLock()) << i;
        EXPECT_TRUE(piece.IsGuideLineLock()) << i;
        EXPECT_TRUE(piece.HasGuideLine()) << i;
        // Only the two sides get an edge gap; the web, at index 2, does not.
        EXPECT_EQ(piece.IsEdgeGapExist(), i < 2) << i;
    }
    // The sides run from their tips (z = -20) up to the web corners.
    for (size_t i = 0; i < 2; ++i) {
        const gp_Pnt end = CutEnd(*result.contours[i]);
        EXPECT_NEAR(end.Z(), 20, 1e-3) << i;
        EXPECT_NEAR(std::fabs(end.X()), 30, 1e-3) << i;
        EXPECT_NEAR(CutStart(*result.contours[i]).Z(), -20, 1e-3) << i;
    }
    // The absolute value above would also accept two sides at the same X; this check puts them on
    // opposite sides of the section.
    EXPECT_NEAR(CutEnd(*result.contours[0]).X(), -CutEnd(*result.contours[1]).X(), 1e-3);
    // The web lies on top, from corner to corner.
    const CTubeContour &web = *result.contours[2];
    // If the lowest point of the piece is at z = 20, the top of the section, no part of it runs
    // down a side.
    EXPECT_NEAR(web.EdgeList().BoundingBox().CornerMin().Z(), 20, 1e-3);
}

TEST(ProfileContourBuilders, CutOffAcrossASharpBeamBecomesTwoWebHalvesAndTwoFlanges)
{
    // Flanges 60 wide and 4 thick, 40 between them, web 4 thick.
    TubeBuilder builder;
    builder.m_length = 100.0;
    // 28 is the overhang of a flange on either side of the web: (60 - 4) / 2.
    ASSERT_TRUE(builder.BuildHBeam(60, 4, 28, 40, 0));
    const AngleCut cut = CutAcross(builder);
    const auto source = std::make_shared<CTubeContour>(cut.document.get(), cut.outline);
    const ProfileContoursResult result = BuildProfileContours(source, 5.0);

    ASSERT_TRUE(result.handled);
    ASSERT_EQ(result.contours.size(), 4u);
    EXPECT_EQ(source->SortID(), INT_MAX);
    // The web spans 40 between the flanges and is cut as two halves of 20; the flanges follow at
    // their full width of 60.
    const double lengths[] = {20, 20, 60, 60};
    for (size_t i = 0; i < 4; ++i) {
        const CTubeContour &piece = *result.contours[i];
        EXPECT_EQ(piece.SortID(), int(i));
        EXPECT_NEAR(piece.EdgeList().Length(), lengths[i], 1e-3) << i;
    }
    // The web halves run from the middle of the web outwards, locked in
    // direction, without a gap on a beam without fillets.
    const CTubeContour &firstHalf = *result.contours[0];
    const CTubeContour &secondHalf = *result.contours[1];
    // Both halves keep the same natural direction. The first ends at the middle of the web, so it
    // is cut in reverse to start there; the second begins there and runs forward.
    EXPECT_TRUE(firstHalf.IsDirectionReverse());
    EXPECT_FALSE(secondHalf.IsDirectionReverse());
    EXPECT_LT(CutStart(firstHalf).Distance(CutStart(secondHalf)), 1e-6);
    // Two cuts of 20 leaving the same point in opposite directions end 40 apart, which rules out
    // halves lying on top of each other.
    EXPECT_NEAR(CutEnd(firstHalf).Distance(CutEnd(secondHalf)), 40, 1e-3);
    for (const CTubeContour *half : {&firstHalf, &secondHalf}) {
        EXPECT_TRUE(half->IsDirLock());
        EXPECT_FALSE(half->IsGapLock());
        EXPECT_FALSE(half->IsEdgeGapExist());
        EXPECT_FALSE(half->HasGuideLine());
    }
    // The flanges are the opposite of the web halves: they have a locked lead-in and a locked gap,
    // but their direction stays free.
    for (size_t i = 2; i < 4; ++i) {
        const CTubeContour &flange = *result.contours[i];
        EXPECT_TRUE(flange.HasGuideLine()) << i;
        EXPECT_TRUE(flange.IsGuideLineLock()) << i;
        EXPECT_TRUE(flange.IsGapLock()) << i;
        EXPECT_FALSE(flange.IsDirLock()) << i;
    }
}

TEST(ProfileContourBuilders, ImportedBeamCutOffStaysOneGroupOfFourPieces)
{
    // The importer hands over the loose edges of the cut: the edges on the
    // outer faces and those off them together make one chain, which the
    // beam builder splits.
    TubeBuilder builder;
    builder.m_length = 100.0;
    ASSERT_TRUE(builder.BuildHBeam(60, 4, 28, 40, 0));
    const AngleCut cut = CutAcross(builder);
    CTubeEdgeList loose;
    // Appended last to first, so the edges no longer come in the order in which they were chained.
    for (int i = cut.outline.Count() - 1; i >= 0; --i)
        loose.Append(cut.outline.Segment(i));
    loose.UpdateLengths();
    // Goes through the document's own grouping instead of calling the builder, so chaining and
    // splitting are tested together.
    cut.document->BuildContoursFromEdges(loose);
    const auto groups = cut.document->GetContourGroups();
    ASSERT_EQ(groups.size(), 1u);
    // The four are the same pieces as in the direct test: two web halves and two flanges under one
    // disabled parent.
    EXPECT_EQ(groups.front()->GetChildren().size(), 4u);
    EXPECT_FALSE(groups.front()->GetParent()->IsEnableManu());
}
