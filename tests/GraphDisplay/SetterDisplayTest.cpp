// What each setter of the contour, the group and the document does to what the
// view shows: the operation runs on a shown contour, and the objects it took
// out of the view and put into it are compared, by kind and colour, with what
// the operation must redraw.  The same operation on a contour that is not
// shown leaves the view as it was.

#include "Graph/ArrowShapeList.h"
#include "Graph/ContourGroup.h"
#include "Graph/ELListShape.h"
#include "Graph/EdgeListShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "PolylineFixture.h"
#include "ViewerFixture.h"
#include "geometry/ColorNumber.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Point.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Colours are compared as hex text with 8 bits a channel, so tiny floating-point differences
// disappear and a failed comparison prints something readable.
std::string Hex(const Quantity_Color &p_color)
{
    return Quantity_Color::ColorToHex(p_color).ToCString();
}

// Goes through the same conversion as the colours read from the view, so an expected text and a
// described object are spelled alike.
std::string Hex(int p_colorNumber)
{
    return Hex(ColorFromNumber(p_colorNumber));
}

// What an object in the view is, as the operator would tell it: its kind, its
// colour and, for lines, its width; markers by their kind of mark.
std::string Describe(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    // DownCast also succeeds for derived classes, so the order of the tests matters: the general
    // AIS_Shape comes last, after the more specific kinds. Putting it earlier could turn one of
    // them into a plain segment.
    std::ostringstream text;
    if (!opencascade::handle<CTubeEdgeListInteractiveObject>::DownCast(p_object).IsNull()) {
        // The stream prints widths in their shortest form, 1.0 as w1 and 3.5 as w3.5, and the
        // expected texts are written the same way.
        text << "edges " << Hex(WireColorOf(p_object)) << " w" << WireWidthOf(p_object);
    } else if (!opencascade::handle<ArrowShapeList>::DownCast(p_object).IsNull()) {
        text << "arrows " << Hex(p_object->Attributes()->ArrowAspect()->Aspect()->Color());
    } else if (!opencascade::handle<AIS_Point>::DownCast(p_object).IsNull()) {
        const opencascade::handle<Prs3d_PointAspect> &aspect = p_object->Attributes()->PointAspect();
        text << "point " << Hex(aspect->Aspect()->Color()) << " m" << int(aspect->Aspect()->Type());
    } else if (!opencascade::handle<GuideCutCurveShape>::DownCast(p_object).IsNull()) {
        // Lead-ins and offsets are described by kind alone. That they were redrawn shows in the
        // census through the new object, not through the text.
        text << "lead-in";
    } else if (!opencascade::handle<OffsetShape>::DownCast(p_object).IsNull()) {
        text << "offset";
    } else if (!opencascade::handle<EdgeListShape>::DownCast(p_object).IsNull()) {
        // Gaps, micro links, motion bounds and the inner cut share this kind of object; the
        // expected texts tell them apart by colour and width.
        text << "stretch " << Hex(WireColorOf(p_object)) << " w" << WireWidthOf(p_object);
    } else if (!opencascade::handle<ELListShape>::DownCast(p_object).IsNull()) {
        text << "weld shapes";
    } else if (!opencascade::handle<AIS_TextLabel>::DownCast(p_object).IsNull()) {
        text << "label";
    } else if (!opencascade::handle<AIS_Shape>::DownCast(p_object).IsNull()) {
        // Normals fall in here, and the last test counts them by this word.
        text << "segment";
    } else {
        // An unforeseen kind appears under its class name, so it turns up in the failure message
        // instead of being passed over.
        text << p_object->DynamicType()->Name();
    }
    return text.str();
}

// The view's objects with how each looks; an object redrawn is a new object.
// The census holds the objects, so that a new one cannot take the place in
// memory of one removed meanwhile.
using Census = std::map<opencascade::handle<AIS_InteractiveObject>, std::string>;

// A census runs in the order of its handles, which depends on memory addresses. Sorting makes the
// lists comparable from run to run, and duplicates stay in, so two equal objects count as two.
std::vector<std::string> Sorted(std::vector<std::string> p_list)
{
    std::sort(p_list.begin(), p_list.end());
    return p_list;
}

// What is in the first census and not, or not so, in the second.
std::vector<std::string> Missing(const Census &p_from, const Census &p_in)
{
    std::vector<std::string> missing;
    for (const auto &entry : p_from) {
        // The description is compared as well as the object. One restyled in place, say from w1 to
        // w3, is therefore reported with its old look in one direction and its new look in the
        // other, just as if it had been replaced.
        const auto found = p_in.find(entry.first);
        if (found == p_in.end() || found->second != entry.second)
            missing.push_back(entry.second);
    }
    return Sorted(missing);
}

const std::string Green = Hex(RgbColor(0, 255, 0));     // layer 0
const std::string Magenta = Hex(RgbColor(225, 5, 225)); // layer 2

// Built from the colour texts above, so it must stay below them: within one source file such
// constants are initialised in the order of their definition.
const std::string Edges = "edges " + Green + " w1";
const std::string Arrows = "arrows " + Green;
const std::string StartMark = "point " + Hex(516) + " m" + std::to_string(int(Aspect_TOM_BALL));
// The width of 3.5 holds for a contour that is not a cut-off; the gap of a cut-off is drawn 7
// wide.
const std::string GapMark = "stretch " + Hex(0) + " w3.5";
const std::string LeadIn = "lead-in";

// Must spell a marker exactly as Describe does, or no expected point would ever match.
std::string PointOf(int p_color, Aspect_TypeOfMarker p_mark)
{
    return "point " + Hex(p_color) + " m" + std::to_string(int(p_mark));
}

// The table's operations work on the fixture's document, group and contour.
class SetterDisplayTest : public ViewerTest
{
public:
    using ViewerTest::document;

    // Prepares a contour that shows three objects when displayed: edges, arrows and the start
    // marker. The test also calls this by hand before each run, so it replaces whatever group and
    // contour an earlier run left in the members.
    void SetUp() override
    {
        ViewerTest::SetUp();
        document->SetDisplayFlags(CTubeDocument::ShowContourFlag | CTubeDocument::ShowStartPoints |
                                  CTubeDocument::ShowDirectionArrows);
        group = document->CreateGroupFromEdges(RectangleOnTop(20, 20, 10));
        contour = group->GetParent();
        // At() builds positions from the constant Perimeter instead of asking the contour, so the
        // two must agree: 2 * (20 + 10) = 60.
        ASSERT_NEAR(contour->EdgeList().Length(), Perimeter, 1e-9);
        // The start on the middle of the first side, away from the seam.
        contour->SetStartPointPosition(At(10));
    }

    // A place given by its distance along the contour, in the form the setters store.
    static NaturaPosition At(double p_natural) { return NaturaPosition(p_natural, true, Perimeter); }
    // The same place as a curve parameter, the form taken by the operations that work from a
    // picked point.
    CurveParam PickAt(double p_natural) const
    {
        return contour->EdgeList().ParamAtNatural(p_natural);
    }

    // The snapshot may hold on to contours, so it is let go while the view still exists and before
    // the base fixture takes it down.
    void TearDown() override
    {
        kept = ContourGroupState();
        ViewerTest::TearDown();
    }

    // Records the view at this moment. The texts are fixed when the census is taken, so a later
    // change of colour or width on the same object still shows as a difference between two
    // censuses.
    Census Look() const
    {
        AIS_ListOfInteractive objects;
        context->DisplayedObjects(objects);
        Census census;
        for (const opencascade::handle<AIS_InteractiveObject> &object : objects)
            census[object] = Describe(object);
        return census;
    }

    // The group under test and its parent contour. An operation may reset both; the next SetUp
    // fills them again.
    std::shared_ptr<CContourGroup> group;
    std::shared_ptr<CTubeContour> contour;
    // A group's snapshot, as an undo command keeps it.
    ContourGroupState kept;
};

// One row of the table: a starting state, an operation and the difference it must make to a shown
// contour. Removed and added may list their texts in any order, since both sides are sorted before
// the comparison. When removesEverything is set the two lists are not looked at.
struct SetterCase
{
    // Appears in the trace, so a failure names its row.
    const char *operation;
    // Brings the contour into the state the operation starts from.
    std::function<void(SetterDisplayTest &)> prepare;
    // Runs alone between the two censuses; whatever changes in the view is put down to it.
    std::function<void(SetterDisplayTest &)> run;
    std::vector<std::string> removed;
    std::vector<std::string> added;
    // Everything the contour showed leaves the view.
    bool removesEverything = false;
};

// For rows that start from the contour as SetUp leaves it.
void Nothing(SetterDisplayTest &) {}

// The operations receive the fixture as an argument and capture nothing of it, so one row can run
// on several freshly built documents. What a row lists is as telling as what it leaves out:
// SetCutOff names the edges alone, so redrawn arrows or a redrawn start marker would fail it.
std::vector<SetterCase> Cases()
{
    const std::string microLink = "stretch " + Hex(412) + " w3.5";
    const std::string coldPoint = PointOf(133, Aspect_TOM_O);
    const std::string nodePoint = PointOf(359, Aspect_TOM_O);
    const std::string surfacePoint = PointOf(3, Aspect_TOM_PLUS);
    const std::string motionBound = "stretch " + Hex(510) + " w3.5";
    // Adds the two objects whose place depends on the start point and direction. Rows that use it
    // show whether an operation takes them along: SetDirectionReverse redraws arrows, lead-in and
    // gap but leaves the start marker, while ReverseDirection redraws the marker too.
    const auto withGapAndLeadIn = [](SetterDisplayTest &t) {
        t.contour->SetGap(2);
        t.contour->SetGuideLine(0, 3, 0);
    };
    return {
        // The contour's own attributes
        {"SetLayer", Nothing, [](SetterDisplayTest &t) { t.contour->SetLayer(2); },
         {Arrows, Edges}, {"arrows " + Magenta, "edges " + Magenta + " w1"}},
        {"SetCutOff", Nothing, [](SetterDisplayTest &t) { t.contour->SetCutOff(true); },
         {Edges}, {"edges " + Green + " w3"}},
        {"SetEnableManu(false)", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->SetEnableManu(false); },
         {Arrows, Edges, LeadIn, StartMark, GapMark}, {}},
        {"ReverseDirection", withGapAndLeadIn, [](SetterDisplayTest &t) { t.contour->ReverseDirection(); },
         {Arrows, LeadIn, StartMark, GapMark}, {Arrows, LeadIn, StartMark, GapMark}},
        {"SetDirectionReverse", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->SetDirectionReverse(true); },
         {Arrows, LeadIn, GapMark}, {Arrows, LeadIn, GapMark}},
        {"SetDirectionState", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->SetDirectionState({true, true}); },
         {Arrows, LeadIn, GapMark}, {Arrows, LeadIn, GapMark}},
        {"SetStartPoint", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->SetStartPoint(t.At(30)); },
         {Arrows, LeadIn, StartMark, GapMark}, {Arrows, LeadIn, StartMark, GapMark}},
        {"SetStartPointPosition", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->SetStartPointPosition(t.At(30)); },
         {Arrows, LeadIn, StartMark, GapMark}, {Arrows, LeadIn, StartMark, GapMark}},
        {"contour released with its normals shown",
         [](SetterDisplayTest &t) { t.contour->DisplayNormals(t.contour->IsShown()); },
         [](SetterDisplayTest &t) {
             // The contour is destroyed when its last owner lets go. The document gives up the
             // group, its contour list is rebuilt without it, and then the two handles of the
             // fixture are reset; leaving out any of these could keep the contour alive and its
             // normals in the view.
             t.document->TakeGroup(t.group->GetGuid());
             t.document->RebuildContourList();
             t.group.reset();
             t.contour.reset();
         },
         {}, {}, true},
        // Markers
        {"AddMicroLinks", Nothing,
         [](SetterDisplayTest &t) { t.contour->AddMicroLinks({{t.At(40), t.At(44)}}); },
         {}, {microLink}},
        {"ToggleMicroLink off",
         [](SetterDisplayTest &t) { t.contour->AddMicroLinks({{t.At(40), t.At(44)}}); },
         [](SetterDisplayTest &t) { t.contour->ToggleMicroLink(t.PickAt(42), 4); },
         {microLink}, {}},
        {"AddMicroLink", Nothing,
         [](SetterDisplayTest &t) { t.contour->AddMicroLink(t.PickAt(42), 4); }, {},
         {microLink}},
        {"ClearMicroLinks",
         [](SetterDisplayTest &t) { t.contour->SetMicroLinks({{t.At(40), t.At(44)}}); },
         [](SetterDisplayTest &t) { t.contour->ClearMicroLinks(); }, {microLink}, {}},
        {"AddColdPoints", Nothing,
         [](SetterDisplayTest &t) { t.contour->AddColdPoints({t.At(40)}); }, {}, {coldPoint}},
        {"ToggleColdPoint off", [](SetterDisplayTest &t) { t.contour->SetColdPoints({t.At(40)}); },
         [](SetterDisplayTest &t) { t.contour->ToggleColdPoint(t.PickAt(40.3)); }, {coldPoint},
         {}},
        {"AddColdPoint", Nothing, [](SetterDisplayTest &t) { t.contour->AddColdPoint(t.PickAt(40)); },
         {}, {coldPoint}},
        {"ClearColdPoints", [](SetterDisplayTest &t) { t.contour->AddColdPoints({t.At(40)}); },
         [](SetterDisplayTest &t) { t.contour->ClearColdPoints(); }, {coldPoint}, {}},
        {"AddNodePoints", Nothing,
         [](SetterDisplayTest &t) { t.contour->AddNodePoints({t.At(40)}); }, {}, {nodePoint}},
        {"ToggleNodePoint on", Nothing,
         [](SetterDisplayTest &t) { t.contour->ToggleNodePoint(t.PickAt(40)); }, {}, {nodePoint}},
        {"ToggleNodePoint off", [](SetterDisplayTest &t) { t.contour->AddNodePoints({t.At(40)}); },
         [](SetterDisplayTest &t) { t.contour->ToggleNodePoint(t.PickAt(40.2)); }, {nodePoint},
         {}},
        {"ClearNodePoints", [](SetterDisplayTest &t) { t.contour->AddNodePoints({t.At(40)}); },
         [](SetterDisplayTest &t) { t.contour->ClearNodePoints(); }, {nodePoint}, {}},
        {"AddMotionBounds", Nothing,
         [](SetterDisplayTest &t) {
             // The bound runs from 35 to 45, well away from the start at 10, and adds a single
             // stretch without disturbing the other objects.
             t.contour->AddMotionBounds({{{t.At(35), t.At(45)}, 10, 100, 1000}});
         },
         {}, {motionBound}},
        {"AddMotionBound", Nothing,
         [](SetterDisplayTest &t) { t.contour->AddMotionBound(t.PickAt(40), 10, 10, 100, 1000); },
         {}, {motionBound}},
        {"ClearMotionBounds",
         [](SetterDisplayTest &t) {
             // Set here in the preparation, so the stretch is already part of the first census and
             // clearing it must show as a removal.
             t.contour->SetMotionBounds({{{t.At(35), t.At(45)}, 10, 100, 1000}});
         },
         [](SetterDisplayTest &t) { t.contour->ClearMotionBounds(); }, {motionBound}, {}},
        {"ToggleSurfaceCorrectPoint on", Nothing,
         [](SetterDisplayTest &t) { t.contour->ToggleSurfaceCorrectPoint(t.PickAt(40)); }, {},
         {surfacePoint}},
        {"SetSurfaceCorrectPoint moves",
         [](SetterDisplayTest &t) { t.contour->SetSurfaceCorrectPoint(t.PickAt(40)); },
         [](SetterDisplayTest &t) { t.contour->SetSurfaceCorrectPoint(true, t.At(50)); },
         {surfacePoint}, {surfacePoint}},
        {"ToggleSurfaceCorrectPoint off",
         [](SetterDisplayTest &t) { t.contour->SetSurfaceCorrectPoint(true, t.At(40)); },
         [](SetterDisplayTest &t) { t.contour->ToggleSurfaceCorrectPoint(t.PickAt(40.2)); },
         {surfacePoint}, {}},
        // What is cut
        {"SetGap", Nothing, [](SetterDisplayTest &t) { t.contour->SetGap(2); }, {}, {GapMark}},
        {"SetGap overlap", Nothing, [](SetterDisplayTest &t) { t.contour->SetGap(-2); }, {},
         {"stretch " + Green + " w3.5"}},
        {"SetGuideLine", Nothing, [](SetterDisplayTest &t) { t.contour->SetGuideLine(0, 3, 0); }, {},
         {LeadIn}},
        {"RemoveGuideLine", [](SetterDisplayTest &t) { t.contour->SetGuideLine(0, 3, 0); },
         [](SetterDisplayTest &t) { t.contour->RemoveGuideLine(); }, {LeadIn}, {}},
        {"SetOffset", Nothing, [](SetterDisplayTest &t) { t.contour->SetOffset(0.5); }, {},
         {"offset"}},
        {"SetOffset cleared", [](SetterDisplayTest &t) { t.contour->SetOffset(0.5); },
         [](SetterDisplayTest &t) { t.contour->SetOffset(0); }, {"offset"}, {}},
        {"SetInnerCut",
         [](SetterDisplayTest &t) {
             // A closed rectangle of 20 by 10 at height 18. Supplying it draws no stretch yet: the
             // row expects one to be added when SetInnerCut switches the inner cut on.
             t.contour->SetInnerEdgeList(MakePolyline(
                 {gp_Pnt(-10, 20, 18), gp_Pnt(10, 20, 18), gp_Pnt(10, 30, 18), gp_Pnt(-10, 30, 18),
                  gp_Pnt(-10, 20, 18)}));
         },
         [](SetterDisplayTest &t) { t.contour->SetInnerCut(true); }, {},
         {"stretch " + Hex(512) + " w1"}},
        {"UpdateWeldJoint cleared",
         [](SetterDisplayTest &t) {
             CTubeContour &c = *t.contour;
             // Remembered before the contour is hidden, so that the run with a hidden contour puts
             // it back hidden and not into the view.
             const bool shown = c.IsShown();
             c.SetWeldJointData(c.EdgeList(), true, {c.EdgeList()});
             // Hiding and showing again brings the weld shapes into the first census, from which
             // UpdateWeldJoint(false) must then remove them.
             c.Display(false);
             c.Display(shown);
         },
         [](SetterDisplayTest &t) { t.contour->UpdateWeldJoint(false); }, {"weld shapes"}, {}},
        {"SetXYPlaneCut", Nothing, [](SetterDisplayTest &t) { t.contour->SetXYPlaneCut(true); },
         {StartMark}, {PointOf(412, Aspect_TOM_BALL)}},
        {"ReplaceByPoint", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.contour->ReplaceByPoint(false, 25); },
         {Arrows, Edges, LeadIn, StartMark, GapMark},
         {"edges " + Hex(516) + " w1", "point " + Green + " m" + std::to_string(int(Aspect_TOM_BALL))}},
        {"SetReplacePoint back", [](SetterDisplayTest &t) { t.contour->ReplaceByPoint(false, 25); },
         [](SetterDisplayTest &t) { t.contour->SetReplacePoint(false, gp_Ax1()); },
         {"edges " + Hex(516) + " w1", "point " + Green + " m" + std::to_string(int(Aspect_TOM_BALL))},
         {Arrows, Edges, StartMark}},
        // The document
        {"EraseAll with the group kept for undo", Nothing,
         [](SetterDisplayTest &t) {
             // The snapshot and the handles of the fixture outlive the call, so the contour is not
             // destroyed. Its presentations have to leave the view because EraseAll takes them
             // out, not because their owner goes.
             t.kept = t.group->SaveState();
             t.document->EraseAll();
         },
         {}, {}, true},
        {"SetSquareChamfer", Nothing, [](SetterDisplayTest &t) { t.document->SetSquareChamfer(1.5); },
         {}, {"label"}},
        // The group
        {"RemoveContour of the parent", Nothing,
         [](SetterDisplayTest &t) { t.group->RemoveContour(t.contour); },
         {Arrows, Edges, StartMark}, {}},
        {"SetParentDirectionReversed", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.group->SetParentDirectionReversed(true); },
         {Arrows, LeadIn, GapMark}, {Arrows, LeadIn, GapMark}},
        {"SetStartPointByAngle", withGapAndLeadIn,
         [](SetterDisplayTest &t) { t.group->SetStartPointByAngle(90); },
         {Arrows, LeadIn, StartMark, GapMark}, {Arrows, LeadIn, StartMark, GapMark}},
        {"RestoreState", withGapAndLeadIn,
         [](SetterDisplayTest &t) {
             // The state is restored unchanged, and still arrows, lead-in and gap are made anew
             // while the edges and the start marker stay the same objects.
             const ContourGroupState state = t.group->SaveState();
             t.group->RestoreState(state);
         },
         {Arrows, LeadIn, GapMark}, {Arrows, LeadIn, GapMark}},
    };
}

// Runs each row twice, on a shown and on a hidden contour, and compares the view before and after
// the operation in both directions.
TEST_F(SetterDisplayTest, EachOperationRedrawsWhatItChangesAndOnlyWhenShown)
{
    for (const SetterCase &test : Cases()) {
        for (bool shown : {true, false}) {
            SCOPED_TRACE(std::string(test.operation) + (shown ? ", shown" : ", not shown"));
            // Every run gets a new document and view. The framework has already called SetUp once
            // and will call TearDown once more at the end, so tearing down first keeps the calls
            // in pairs.
            TearDown();
            SetUp();
            // The display state is settled before the preparation, so the preparing setters act on
            // a shown contour too and their objects are in the view by the time of the first
            // census.
            document->DisplayAll(shown);
            test.prepare(*this);
            const Census before = Look();
            test.run(*this);
            const Census after = Look();
            // Both directions must be empty: a hidden contour may neither lose nor gain an object,
            // nor have one change its look. The lists of the row do not apply here.
            if (!shown) {
                EXPECT_TRUE(Missing(before, after).empty());
                EXPECT_TRUE(Missing(after, before).empty());
                continue;
            }
            // Searching backwards from position 0 gives 0 just when the text begins with "label",
            // so anything else left over fails and is named. Nothing new may appear either.
            if (test.removesEverything) {
                // Only the document's own labels and outlines may stay.
                for (const auto &entry : after)
                    EXPECT_EQ(entry.second.rfind("label", 0), 0u) << entry.second;
                EXPECT_TRUE(Missing(after, before).empty());
                continue;
            }
            // A redraw shows in both lists, as the old object goes and a new one comes. An object
            // that is expected to stay but was made again would appear as a surplus entry in each.
            EXPECT_EQ(Missing(before, after), Sorted(test.removed));
            EXPECT_EQ(Missing(after, before), Sorted(test.added));
        }
    }
}

// The switch of the normals is the view's; each call of the document's toggle
// shows them on every contour when none shows them and hides them otherwise.
TEST_F(SetterDisplayTest, NormalsToggleAndEverythingShownWithoutArguments)
{
    // Lies at y = 60, away from the fixture's contour at 20, so the toggle has two separate
    // contours to handle.
    auto second = document->CreateGroupFromEdges(RectangleOnTop(60, 20, 10));
    document->DisplayAll();
    const Census shown = Look();
    // The census is keyed by handles to the base class, so the edge presentations are converted
    // before they are looked up.
    const opencascade::handle<AIS_InteractiveObject> firstEdges(contour->EdgesPresentation());
    const opencascade::handle<AIS_InteractiveObject> secondEdges(
        second->GetParent()->EdgesPresentation());
    // A map counts a key as 0 or 1, so a sum of 2 means that both contours are shown by DisplayAll
    // without an argument.
    EXPECT_EQ(shown.count(firstEdges) + shown.count(secondEdges), 2u);

    // Takes a new census at each call, so it can be used before and after a toggle. Travel lines
    // would be counted as segments as well, but their flag is not set in this fixture.
    const auto segments = [this] {
        const Census census = Look();
        return std::count_if(census.begin(), census.end(),
                             [](const auto &p_entry) { return p_entry.second == "segment"; });
    };
    document->ToggleNormalsDisplay();
    // More than 100 normals on a perimeter of 60 means that they stand less than 0.6 apart on
    // average.
    EXPECT_GT(contour->NormalPresentations().size(), 100u);
    EXPECT_FALSE(second->GetParent()->NormalPresentations().empty());
    // Equality shows that each normal held by the two contours is in the view and that no other
    // segment is. The cast matches the signed result of the count.
    EXPECT_EQ(segments(), long(contour->NormalPresentations().size() +
                               second->GetParent()->NormalPresentations().size()));
    document->ToggleNormalsDisplay();
    EXPECT_EQ(segments(), 0);
    // After hiding, the contour must also let go of its normals. A list still filled would be at
    // odds with the empty view.
    EXPECT_TRUE(contour->NormalPresentations().empty());
}

} // namespace
