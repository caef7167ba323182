/*
 * Checks what a tube document and its contours put into an OCCT view, and how it looks there. A
 * test prepares the document of the ViewerTest fixture, sets display flags and calls DisplayAll,
 * or shows one contour directly through its own Display. It then reads the result back from the
 * presentations: their number, text, colour, line style and geometry. Two tests go further and
 * render the view to an image: one measures where the label pixels lie, the other compares the
 * whole picture with a stored reference. Flags go in before the display call, and hiding again is
 * expected to leave nothing shown.
 */
#include "Graph/ArrowShapeList.h"
#include "Graph/ContourGroup.h"
#include "Graph/EdgeListShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "PolylineFixture.h"
#include "ViewerFixture.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRep_Tool.hxx>
#include <AIS_TextLabel.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Reads a label's text for comparison with a plain string. A null handle or an object of another
// kind gives a marker text instead of a crash, so the failed comparison tells what went wrong.
std::string TextOf(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    opencascade::handle<AIS_TextLabel> label = opencascade::handle<AIS_TextLabel>::DownCast(p_object);
    if (label.IsNull())
        return "<not a label>";
    // OCCT keeps the text as UTF-16 and Length() counts its 16-bit units, so passing the length
    // makes Qt convert exactly that many units without looking for a terminator.
    return QString::fromUtf16(reinterpret_cast<const ushort *>(label->Text().ToExtString()),
                              label->Text().Length())
        .toStdString();
}

// The named colours the view is expected to use, from the library's own table.
const Quantity_Color Black(Quantity_NOC_BLACK);
const Quantity_Color Yellow(Quantity_NOC_YELLOW);
const Quantity_Color White(Quantity_NOC_WHITE);

// Adds to the viewer fixture a list of hole groups for the tests that need contours; it stays
// empty in the tests that do not call AddThreeHoles.
class DocumentDisplayTest : public ViewerTest
{
protected:
    // Three square holes along the top wall, cut from the front (y = 0) on;
    // the middle one is switched off.
    void AddThreeHoles()
    {
        // The holes start 30 apart and measure 6 along the wall, which leaves 24 between
        // neighbours. They never touch, so a travel line between two of them has a real length.
        for (double y : {10.0, 40.0, 70.0}) {
            groups.push_back(document->CreateGroupFromEdges(RectangleOnTop(y, 6, 6, -3)));
            // The size is read after the push, so the sort IDs are 0, 1 and 2 and the cutting
            // order follows y.
            groups.back()->SetSortID(int(groups.size()) - 1);
        }
        // Enabling belongs to the contour, not to the group, hence the step through GetParent.
        // Afterwards the groups with sort IDs 0 and 2 are left to be processed.
        groups[1]->GetParent()->SetEnableManu(false);
    }

    // In order of creation, so that the index of a group equals its sort ID.
    CTubeDocument::GroupList groups;
};

TEST_F(DocumentDisplayTest, DefaultFlagsShowTheEnabledContoursOnly)
{
    AddThreeHoles();
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag);
    document->DisplayAll(true);
    // Two edge presentations: no body, outline, labels, markers or arrows.
    EXPECT_EQ(DisplayedCount(), 2);
    // The count alone would not tell which objects are shown, so the label and the outline are
    // also checked to have never been made.
    EXPECT_TRUE(document->GetChamferLabel().IsNull());
    EXPECT_TRUE(document->GetSectionOutline().IsNull());
    document->DisplayAll(false);
    EXPECT_EQ(DisplayedCount(), 0);
}

TEST_F(DocumentDisplayTest, SortNumbersSkipDisabledContours)
{
    // The enabled contours carry sort IDs 0 and 2, but the numbers shown are their places in the
    // processing list counted from 1. The last hole is therefore labelled 2; numbering by sort ID
    // would give it 3.
    AddThreeHoles();
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowSortNumbers);
    document->DisplayAll(true);
    const auto &labels = document->GetSortNumberLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(TextOf(labels[0]), "1");
    EXPECT_EQ(TextOf(labels[1]), "2");
    // Label i is compared with contour i below, so this also checks that the labels are stored in
    // processing order.
    const auto processable = document->GetProcessContours();
    ASSERT_EQ(processable.size(), 2u);
    for (size_t i = 0; i < labels.size(); ++i) {
        // The label stands off the cut start by 1 along each axis, not on the point itself.
        const gp_Pnt expected = processable[i]->CutStartPoint().Translated(gp_Vec(1, 1, 1));
        auto label = opencascade::handle<AIS_TextLabel>::DownCast(labels[i]);
        EXPECT_LT(label->Position().Distance(expected), 1e-9);
        EXPECT_TRUE(SameColor(label->Attributes()->TextAspect()->Aspect()->Color(), White));
    }
}

// Shows the document with no flag set, so a label that appears can only come from the chamfer
// value. Both cases run on the same document, and the second adds the chamfer to the body the
// first has already shown and hidden.
TEST_F(DocumentDisplayTest, ChamferLabelIgnoresTheFlags)
{
    struct Case
    {
        double chamfer;
        bool labelled;
    };
    // A fresh body has no chamfer; the setter refuses 0, so 0 comes first.
    for (const Case &c : {Case{0.0, false}, Case{2.5, true}}) {
        SCOPED_TRACE(c.chamfer);
        if (c.chamfer != 0.0)
            document->GetTubeCore().SetSquareChamfer(c.chamfer);
        // Exact comparison is meant: the value is either the untouched 0 of a new body or the 2.5
        // just stored, with no arithmetic in between.
        ASSERT_EQ(document->GetTubeCore().SquareChamfer(), c.chamfer);
        document->SetDisplayFlags(0);
        document->DisplayAll(true);
        const auto label = document->GetChamferLabel();
        ASSERT_EQ(!label.IsNull(), c.labelled);
        if (c.labelled) {
            EXPECT_EQ(TextOf(label), "Square Tube Chamfer Set: 2.5");
            EXPECT_TRUE(SameColor(label->Attributes()->TextAspect()->Aspect()->Color(), Yellow));
        }
        document->DisplayAll(false);
        // Hiding must drop the label handle as well, not merely erase the object from the view.
        EXPECT_TRUE(document->GetChamferLabel().IsNull());
    }
}

TEST_F(DocumentDisplayTest, TravelLinesJoinEndToStart)
{
    AddThreeHoles();
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowTravelLines);
    document->DisplayAll(true);
    // Two processable contours apart from each other: one line between them.
    ASSERT_EQ(document->GetTravelLines().size(), 1u);
    EXPECT_TRUE(SameColor(WireColorOf(document->GetTravelLines()[0]), Yellow));
    // A refresh replaces the travel lines. If it added to the old ones, the list would hold two
    // here.
    document->RefreshSortDisplay();
    EXPECT_EQ(document->GetTravelLines().size(), 1u);
}

// Three contours in cutting order, the second starting exactly where the
// first ends (both squares start at their shared corner P): one travel line,
// from the second's end (P again) to the third's start.
TEST_F(DocumentDisplayTest, NoTravelLineBetweenTouchingContours)
{
    const gp_Pnt p(0, 30, TopWall);
    // Each polyline ends on its first point and is therefore closed. The first square covers y 24
    // to 30 at negative x, the second y 30 to 36 at positive x, so P is the one point they share.
    const CTubeEdgeList squares[] = {
        MakePolyline({p, gp_Pnt(0, 24, TopWall), gp_Pnt(-6, 24, TopWall), gp_Pnt(-6, 30, TopWall), p}),
        MakePolyline({p, gp_Pnt(0, 36, TopWall), gp_Pnt(6, 36, TopWall), gp_Pnt(6, 30, TopWall), p}),
        MakePolyline({gp_Pnt(0, 60, TopWall), gp_Pnt(0, 66, TopWall), gp_Pnt(6, 66, TopWall),
                      gp_Pnt(6, 60, TopWall), gp_Pnt(0, 60, TopWall)}),
    };
    for (int i = 0; i < 3; ++i) {
        auto group = document->CreateGroupFromEdges(squares[i]);
        group->SetSortID(i);
        auto contour = group->GetParent();
        // Natural position 0 is the first point of the polyline. With no gap set, a closed contour
        // also ends there, which puts the end of the first square and the start of the second both
        // on P.
        contour->SetStartPointPosition(NaturaPosition(0.0, true, contour->EdgeList().Length()));
    }
    const auto contours = document->GetProcessContours();
    ASSERT_EQ(contours.size(), 3u);
    // Without these two conditions a count of one line below would not show that the touching pair
    // was left out, so the test stops here if they do not hold.
    ASSERT_LT(contours[0]->CutEndPoint().Distance(p), 1e-9);
    ASSERT_LT(contours[1]->CutStartPoint().Distance(p), 1e-9);

    document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowTravelLines);
    document->DisplayAll(true);
    const auto &lines = document->GetTravelLines();
    // Three contours have two transitions. The first has zero length and gets no line, which
    // leaves one.
    ASSERT_EQ(lines.size(), 1u);
    auto line = opencascade::handle<AIS_Shape>::DownCast(lines[0]);
    ASSERT_FALSE(line.IsNull());
    TopoDS_Vertex from;
    TopoDS_Vertex to;
    // The vertices come as the edge's first and last, so the checks below cover the direction of
    // travel and not just the two end points.
    TopExp::Vertices(TopoDS::Edge(line->Shape()), from, to);
    EXPECT_LT(BRep_Tool::Pnt(from).Distance(p), 1e-9);
    EXPECT_LT(BRep_Tool::Pnt(to).Distance(gp_Pnt(0, 60, TopWall)), 1e-9);
    EXPECT_EQ(line->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_DOTDASH);
}

// The flag switches keep their bit and the view in step; a label without
// text, and any drawing without a view, is not made.
TEST_F(DocumentDisplayTest, SwitchesAndMissingTextOrView)
{
    // The switch acts on the view at once, with no DisplayAll in between: the body is the one
    // object that appears and goes again.
    document->ShowTubeShaded(true);
    EXPECT_TRUE(document->IsTubeShaded());
    EXPECT_EQ(DisplayedCount(), 1);
    document->ShowTubeShaded(false);
    EXPECT_FALSE(document->IsTubeShaded());
    EXPECT_EQ(DisplayedCount(), 0);
    // Switching off what is already off must leave the bit cleared. A switch that merely flipped
    // it would turn it on here.
    document->ShowTubeShaded(false);
    EXPECT_FALSE(document->IsTubeShaded());

    // The flag for the file name is set next, so the empty name is the sole reason for the missing
    // label.
    document->GetTubeCore().SetName(QString());
    document->SetDisplayFlags(CTubeDocument::ShowFileNameLabel);
    document->DisplayInfoLabel(true);
    EXPECT_TRUE(document->GetFileNameLabel().IsNull());
    EXPECT_EQ(DisplayedCount(), 0);

    AddThreeHoles();
    // From here the document has no view to draw into. The flags ask for contours, lines, numbers,
    // outline and label, so each of these drawing paths meets the null context, through
    // RefreshSortDisplay as well as DisplayAll.
    document->SetContext(opencascade::handle<AIS_InteractiveContext>());
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowTravelLines |
                              CTubeDocument::ShowSortNumbers | CTubeDocument::ShowSectionOutline |
                              CTubeDocument::ShowBodyLabel);
    document->RefreshSortDisplay();
    document->DisplayAll(true);
    EXPECT_EQ(DisplayedCount(), 0);
    // The lists must stay empty too; objects made but never displayed would still show up here.
    EXPECT_TRUE(document->GetTravelLines().empty());
    EXPECT_TRUE(document->GetSortNumberLabels().empty());
}

TEST_F(DocumentDisplayTest, ArrowsAreSpacedAlongTheContourPastTheStartPoint)
{
    // Arrows divide the contour evenly, and the one that would fall on the start is pushed 10
    // along. For 13 by 2 the perimeter is 30 and the step 15, so 0 and 15 become 10 and 15. For 30
    // by 20 it is 100 with a step of 25, so 0, 25, 50, 75 become 10, 25, 50, 75.
    struct Case
    {
        double width, depth;
        std::vector<double> tips; // natural positions of the arrow tips
    };
    // Perimeter 30: two arrows, the first moved 10 off the start; 100: four.
    for (const Case &c : {Case{13, 2, {10, 15}}, Case{30, 20, {10, 25, 50, 75}}}) {
        SCOPED_TRACE(c.width);
        auto group = document->CreateGroupFromEdges(RectangleOnTop(20, c.width, c.depth));
        auto contour = group->GetParent();
        const double length = contour->EdgeList().Length();
        ASSERT_NEAR(length, 2 * (c.width + c.depth), 1e-6);
        // With the start at 0, distances from the start equal natural positions, so the expected
        // tips can be looked up on the edge list directly.
        contour->SetStartPointPosition(NaturaPosition(0.0, true, length));
        contour->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowDirectionArrows);
        contour->Display(true);
        const auto arrows = contour->ArrowsPresentation();
        ASSERT_FALSE(arrows.IsNull());
        ASSERT_EQ(arrows->Arrows().size(), c.tips.size());
        for (size_t i = 0; i < c.tips.size(); ++i)
            EXPECT_LT(arrows->Arrows()[i].first.Distance(contour->EdgeList().PointAtNatural(c.tips[i])),
                      1e-6);
        // The arrows take the layer colour (layer 0: pure green).
        EXPECT_TRUE(SameColor(arrows->Attributes()->ArrowAspect()->Aspect()->Color(),
                              LayerGreen));
        // Once hidden, the contour no longer hands out its arrows. Hiding it also clears the view
        // for the next case, whose contour is added to the same document.
        contour->Display(false);
        EXPECT_TRUE(contour->ArrowsPresentation().IsNull());
    }
}

TEST_F(DocumentDisplayTest, EdgeStyleFollowsLayerCutOffAndReplacement)
{
    auto contour = document->CreateGroupFromEdges(RectangleOnTop(20, 6, 6))->GetParent();
    contour->Display(true);
    // The handle is held through the style changes below, so they are checked on this same object
    // rather than on one made anew.
    auto edges = contour->EdgesPresentation();
    ASSERT_FALSE(edges.IsNull());
    EXPECT_EQ(edges->Edges().size(), 4u);
    EXPECT_TRUE(SameColor(WireColorOf(edges), LayerGreen));
    EXPECT_DOUBLE_EQ(edges->Attributes()->WireAspect()->Aspect()->Width(), 1.0);

    contour->SetLayer(2);
    contour->SetCutOff(true);
    contour->UpdateDisplayStyle();
    EXPECT_TRUE(SameColor(WireColorOf(edges),
                          LayerMagenta));
    // A cut-off is drawn 3 wide where an ordinary contour is 1 wide.
    EXPECT_DOUBLE_EQ(edges->Attributes()->WireAspect()->Aspect()->Width(), 3.0);

    // Selection dashes the line, clearing it restores the solid line.
    edges->HilightSelected(context->MainPrsMgr(), SelectMgr_SequenceOfOwner());
    // An empty owner sequence is enough, because the dashing applies to the whole presentation and
    // not to picked edges.
    EXPECT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_DASH);
    edges->ClearSelected();
    EXPECT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
    contour->Display(false);
}

// The sign of the gap decides the drawing: a positive value leaves a stretch uncut, shown in
// black, and a negative one is cut twice, shown in the colour of the layer.
TEST_F(DocumentDisplayTest, GapIsBlackAndOverlapTakesTheLayerColour)
{
    auto contour = document->CreateGroupFromEdges(RectangleOnTop(20, 6, 6))->GetParent();
    contour->SetGap(2.0);
    contour->Display(true);
    ASSERT_FALSE(contour->GapPresentation().IsNull());
    EXPECT_TRUE(SameColor(WireColorOf(contour->GapPresentation()), Black));
    // The drawn stretch is as long as the gap itself; the length is summed over its edges, since a
    // stretch may consist of several.
    EXPECT_NEAR(LengthOfEdges(contour->GapPresentation()->Edges()), 2.0, 1e-6);

    contour->SetCutOff(true);
    contour->SetGap(-2.0);
    // Redraws the gap alone, after which the presentation must be fetched again, as the old one
    // need not be the one shown.
    contour->DisplayGap(true);
    EXPECT_TRUE(SameColor(WireColorOf(contour->GapPresentation()), LayerGreen));
    EXPECT_DOUBLE_EQ(contour->GapPresentation()->Attributes()->WireAspect()->Aspect()->Width(), 7.0);
    contour->Display(false);
}

TEST_F(DocumentDisplayTest, ContourWithoutContextDrawsNothing)
{
    auto contour = document->CreateGroupFromEdges(RectangleOnTop(20, 6, 6))->GetParent();
    // The context is taken from this contour alone while the document keeps its own, so the
    // contour's own check for a missing view is what is tested.
    contour->SetContext(opencascade::handle<AIS_InteractiveContext>());
    contour->Display(true);
    EXPECT_TRUE(contour->EdgesPresentation().IsNull());
    EXPECT_EQ(DisplayedCount(), 0);
}

// The three labels stay at their corners of the view whatever is shown: the
// file name centred at the top, 21 pixels down; the body description and the
// chamfer right-aligned 30 pixels from the right edge, on the lines 21 and 43
// pixels down (the line is the text's baseline; glyphs of the 16-pixel text
// reach a little below it and at most 16 pixels above it).
TEST_F(DocumentDisplayTest, LabelsSitAtTheirCornersOfTheView)
{
    struct Case
    {
        const char *what;
        int flags;
        double chamfer;
        int baseline; // pixels from the top
        bool centred; // else right-aligned 30 pixels from the right edge
    };
    // The chamfer row has to come last. A chamfer once set stays in the body and is labelled
    // whatever the flags, so any row after it would show two objects and fail the count of one.
    const Case cases[] = {
        {"file name", CTubeDocument::ShowFileNameLabel, 0.0, 21, true},
        {"description", CTubeDocument::ShowBodyLabel, 0.0, 21, false},
        {"chamfer", 0, 2.5, 43, false},
    };
    document->GetTubeCore().SetName(QStringLiteral("/parts/bracket-left.tbf"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chamfer != 0.0)
            document->GetTubeCore().SetSquareChamfer(c.chamfer);
        document->SetDisplayFlags(c.flags);
        document->DisplayAll(true);
        // With a single object in the view, the lit pixels measured below can belong to no other
        // label.
        ASSERT_EQ(DisplayedCount(), 1);
        Image_AlienPixMap image;
        ASSERT_TRUE(RenderView(image));
        const LitArea area = LitPixels(image);
        ASSERT_GT(area.count, 50);
        // For the baseline at 21 the text may begin no higher than row 3 and must end between rows
        // 19 and 27; for 43 the limits are 25 and 41 to 49. The slack allows for different fonts
        // and rasterisers.
        EXPECT_GE(area.top, c.baseline - 18);
        EXPECT_LE(area.bottom, c.baseline + 6);
        EXPECT_GE(area.bottom, c.baseline - 2);
        if (c.centred) {
            EXPECT_NEAR((area.left + area.right) / 2.0, ViewWidth / 2.0, 3.0);
        } else {
            // The right end of the text may fall up to 6 pixels short of the margin, because the
            // last glyph need not fill its cell.
            EXPECT_LE(area.right, ViewWidth - 30);
            EXPECT_GE(area.right, ViewWidth - 30 - 6);
            EXPECT_GT(area.left, ViewWidth / 4); // all of the text is in the view
        }
        document->DisplayAll(false);
        view->Remove();
    }
}

TEST_F(DocumentDisplayTest, ViewOfADocumentWithHolesMatchesTheReference)
{
    AddThreeHoles();
    document->GetTubeCore().SetSquareChamfer(2.5);
    document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowWireframeBody |
                              CTubeDocument::ShowDirectionArrows | CTubeDocument::ShowStartPoints |
                              CTubeDocument::ShowSortNumbers | CTubeDocument::ShowTravelLines);
    document->DisplayAll(true);

    Image_AlienPixMap image;
    ASSERT_TRUE(RenderView(image));
    ASSERT_TRUE(image.Format() == Image_Format_RGB || image.Format() == Image_Format_RGBA ||
                image.Format() == Image_Format_BGR || image.Format() == Image_Format_BGRA);

    const TCollection_AsciiString reference = PELMORA_TEST_DATA_DIR "/Graph/DocumentView.png";
    // The variable counts as set with any value. The run then saves its own picture and skips,
    // since comparing the picture with itself would always pass.
    if (std::getenv("PELMORA_WRITE_REFERENCE")) {
        ASSERT_TRUE(image.Save(reference));
        GTEST_SKIP() << "reference written";
    }
    Image_AlienPixMap expected;
    ASSERT_TRUE(expected.Load(reference));
    // The loops below use one pair of indices for both images, so unequal sizes must end the test
    // first.
    ASSERT_EQ(expected.SizeX(), image.SizeX());
    ASSERT_EQ(expected.SizeY(), image.SizeY());
    // Rasterisers differ in anti-aliasing and line ends: a pixel counts as
    // different only when its colour is clearly off, and a few may be.
    int differing = 0;
    int lit = 0;
    for (size_t row = 0; row < image.SizeY(); ++row) {
        for (size_t col = 0; col < image.SizeX(); ++col) {
            const Quantity_ColorRGBA a = image.PixelColor(int(col), int(row));
            const Quantity_ColorRGBA b = expected.PixelColor(int(col), int(row));
            // Lit pixels are counted in the reference, so that an empty reference cannot pass by
            // matching an empty view.
            if (b.GetRGB().Distance(Quantity_Color(Quantity_NOC_BLACK)) > 0.1)
                ++lit;
            if (a.GetRGB().Distance(b.GetRGB()) > 0.25)
                ++differing;
        }
    }
    EXPECT_GT(lit, 500); // the reference shows something
    // Integer arithmetic: at most a fiftieth of the pixels, 2 percent, may differ. An image of 400
    // by 300 would allow fewer than 2400.
    EXPECT_LT(differing, int(image.SizeX() * image.SizeY() / 50));
}

} // namespace
