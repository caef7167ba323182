// A hidden contour keeps its presentations in the view, erased, and shows
// again those made from its current state: what it then shows is what a
// contour drawn anew shows, object for object, and only what changed while
// it was hidden is made anew.

#include "Graph/ArrowShapeList.h"
#include "Graph/ContourGroup.h"
#include "Graph/EdgeListShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "PresentationLook.h"
#include "ViewerFixture.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Point.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

// The contour's presentations by what they show; the start marker and the
// replacement marker are told apart by their place in the contour.
using Shown = std::map<std::string, opencascade::handle<AIS_InteractiveObject>>;

class KeptPresentationTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowStartPoints |
                                  CTubeDocument::ShowDirectionArrows);
        contour = document->CreateGroupFromEdges(RectangleOnTop(20, 20, 10))->GetParent();
        contour->SetStartPointPosition(NaturaPosition(10, true, Perimeter));
        contour->SetGap(2);
        contour->SetGuideLine(0, 3, 0);
        ASSERT_TRUE(contour->SetOffset(0.5));
    }

    Shown ShownObjects() const
    {
        AIS_ListOfInteractive objects;
        context->DisplayedObjects(objects);
        Shown shown;
        for (const opencascade::handle<AIS_InteractiveObject> &object : objects) {
            const std::string kind = KindOf(object);
            EXPECT_EQ(shown.count(kind), 0u) << kind << " twice";
            shown[kind] = object;
        }
        return shown;
    }

    std::string KindOf(const opencascade::handle<AIS_InteractiveObject> &p_object) const
    {
        if (p_object == contour->EdgesPresentation())
            return Edges;
        if (p_object == contour->ArrowsPresentation())
            return Arrows;
        if (p_object == contour->StartPointPresentation())
            return StartMarker;
        if (p_object == contour->GapPresentation())
            return Gap;
        if (p_object == contour->ReplacePointPresentation())
            return ReplacementMarker;
        if (!opencascade::handle<GuideCutCurveShape>::DownCast(p_object).IsNull())
            return LeadIn;
        if (!opencascade::handle<OffsetShape>::DownCast(p_object).IsNull())
            return Offset;
        return "unknown";
    }

    static inline const std::string Edges = "edges";
    static inline const std::string Arrows = "arrows";
    static inline const std::string StartMarker = "start marker";
    static inline const std::string LeadIn = "lead-in";
    static inline const std::string Gap = "gap";
    static inline const std::string Offset = "offset";
    static inline const std::string ReplacementMarker = "replacement marker";

    std::shared_ptr<CTubeContour> contour;
};

struct HiddenChange
{
    const char *change;
    std::function<void(CTubeContour &)> apply;
    // What the contour shows again as it was kept; all else shown is new.
    std::set<std::string> kept;
};

TEST_F(KeptPresentationTest, ShownAgainLikeAContourDrawnAnewMakingOnlyWhatChanged)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 5, 0));
    const HiddenChange cases[] = {
        {"nothing", [](CTubeContour &) {}, {Edges, Arrows, StartMarker, LeadIn, Gap, Offset}},
        // The gap is drawn in the layer colour only as an overlap, yet made
        // anew: its colour is chosen when it is made.
        {"layer", [](CTubeContour &c) { c.SetLayer(2); }, {Edges, Arrows, StartMarker, LeadIn, Offset}},
        {"start point", [](CTubeContour &c) { c.SetStartPointPosition(NaturaPosition(30, true, Perimeter)); },
         {Edges, Offset}},
        {"direction", [](CTubeContour &c) { c.SetDirectionReverse(true); }, {Edges, StartMarker, Offset}},
        {"kerf offset", [](CTubeContour &c) { c.SetOffset(0.8); }, {Edges, Arrows, StartMarker, LeadIn, Gap}},
        {"cut-off", [](CTubeContour &c) { c.SetCutOff(true); }, {Edges, Arrows, StartMarker, LeadIn, Offset}},
        {"replaced by a point",
         [](CTubeContour &c) { c.SetReplacePointData(true, gp_Ax1(gp_Pnt(0, 25, TopWall), gp_Dir(0, 0, 1))); },
         {Edges}},
        {"moved", [&shift](CTubeContour &c) { c.Transform(shift); }, {}},
    };
    for (const HiddenChange &c : cases) {
        SCOPED_TRACE(c.change);
        TearDown();
        SetUp();
        contour->Display(true);
        const Shown before = ShownObjects();
        ASSERT_EQ(before.size(), 6u);

        contour->Display(false);
        EXPECT_EQ(DisplayedCount(), 0) << "hidden, nothing of the contour is shown";
        EXPECT_FALSE(contour->IsShown());
        c.apply(*contour);
        EXPECT_EQ(DisplayedCount(), 0) << "a change while hidden shows nothing";
        contour->Display(true);
        EXPECT_TRUE(contour->IsShown());
        const Shown after = ShownObjects();
        std::set<std::string> kept;
        for (const auto &[kind, object] : after) {
            const auto earlier = before.find(kind);
            if (earlier != before.end() && earlier->second == object)
                kept.insert(kind);
        }
        EXPECT_EQ(kept, c.kept);

        // The same contour drawn anew, every presentation made again.
        const std::vector<std::string> look = ViewLook(context);
        contour->MarkPresentationsAltered();
        contour->Display(false);
        contour->Display(true);
        for (const auto &[kind, object] : ShownObjects())
            EXPECT_FALSE(after.count(kind) != 0 && after.at(kind) == object) << kind << " was not made anew";
        EXPECT_EQ(look, ViewLook(context));
    }
}

// Kept presentations never leave anything behind: a contour that goes takes
// them out of the view, and one shown in another view leaves the first.
TEST_F(KeptPresentationTest, KeptPresentationsGoWithTheContourAndTheView)
{
    const auto count = [](const opencascade::handle<AIS_InteractiveContext> &p_context, bool p_erased) {
        AIS_ListOfInteractive objects;
        if (p_erased)
            p_context->ErasedObjects(objects);
        else
            p_context->DisplayedObjects(objects);
        return objects.Extent();
    };
    contour->Display(true);
    contour->Display(false);
    ASSERT_EQ(count(context, false), 0);
    EXPECT_EQ(count(context, true), 6) << "the six presentations are kept";

    const opencascade::handle<AIS_InteractiveContext> other = new AIS_InteractiveContext(viewer);
    document->SetContext(other);
    EXPECT_EQ(count(context, true), 0) << "kept in the first view after the document moved";
    contour->Display(true);
    EXPECT_EQ(count(other, false), 6);
    EXPECT_EQ(count(context, false), 0);
    contour->Display(false);
    EXPECT_EQ(count(other, true), 6);

    document->TakeGroup(contour->GroupID());
    document->RebuildContourList();
    contour.reset();
    EXPECT_EQ(count(other, true), 0) << "kept after the contour went";
}

// A contour restyled while hidden shows its new style on the screen with
// the presentations it kept: its edges and arrows in the new layer colour,
// nothing left in the old one; a selected contour hidden and shown again is
// drawn solid, no longer selected.
TEST_F(KeptPresentationTest, KeptPresentationsShowTheNewStyle)
{
    contour->SetGap(0);
    contour->RemoveGuideLine();
    contour->SetOffset(0);
    contour->Display(true);
    const opencascade::handle<CTubeEdgeListInteractiveObject> edges = contour->EdgesPresentation();
    Image_AlienPixMap image;
    ASSERT_TRUE(RenderView(image));
    ASSERT_GT(CountPixelsOf(image, LayerGreen), 50);
    ASSERT_EQ(CountPixelsOf(image, LayerMagenta), 0);

    edges->HilightSelected(context->MainPrsMgr(), SelectMgr_SequenceOfOwner());
    ASSERT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_DASH);
    contour->Display(false);
    contour->SetLayer(2);
    contour->Display(true);
    ASSERT_EQ(contour->EdgesPresentation(), edges) << "the edges are the kept ones";
    EXPECT_EQ(edges->Attributes()->WireAspect()->Aspect()->Type(), Aspect_TOL_SOLID);
    view->Redraw();
    ASSERT_TRUE(view->ToPixMap(image, ViewWidth, ViewHeight));
    EXPECT_EQ(CountPixelsOf(image, LayerGreen), 0);
    EXPECT_GT(CountPixelsOf(image, LayerMagenta), 50);
}

} // namespace
