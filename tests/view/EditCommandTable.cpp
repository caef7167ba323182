// The table over the editing command classes (EditCommandTest.h): one row
// per class and per way it ends.

#include "EditCommandTest.h"
#include "FixturePoints.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "view/AttachLayerCmd.h"
#include "view/ClearColdPointCmd.h"
#include "view/ClearGuideLineCmd.h"
#include "view/ClearMicroLinkCmd.h"
#include "view/ColdPointCmd.h"
#include "view/CutContourCmd.h"
#include "view/GuideLineCmd.h"
#include "view/MicroLinkCmd.h"
#include "view/NodePointCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/ReverseOutSideCmd.h"
#include "view/RulerCmd.h"
#include "view/StartPointCmd.h"

#include <cmath>

namespace {

// Builds a command for the test's view, passes it to Start and returns what Start returns, as a
// pointer to the base class that the rows need. The command class must be named, while the types
// of its arguments are deduced from the call: Make<CMicroLinkCmd>(t, 2.0) passes a double, and a
// plain 2 would pass an int.
template <class Command, class... Arguments>
std::shared_ptr<GraphOperateCommand> Make(EditCommandTest &p_test, Arguments... p_arguments)
{
    return p_test.Start(std::make_shared<Command>(&p_test.View(), p_arguments...));
}

// The parent's start point lies in the middle of its front edge (OnParent);
// this point is 5 further along it.
const gp_Pnt BesideParentStart(5, 40, 20);

// A range on a closed contour, given by two distances along its edges. Both ends carry the
// contour's present total length, so call it when the edges are as they will be when the range is
// used. The distances are passed on as given, neither ordered nor wrapped here.
NaturaRange Stretch(const CTubeContour *p_contour, double p_from, double p_to)
{
    const double total = p_contour->EdgeList().Length();
    return {NaturaPosition(p_from, true, total), NaturaPosition(p_to, true, total)};
}

// The single position that matches Stretch, for markers that have no width.
NaturaPosition At(const CTubeContour *p_contour, double p_natura)
{
    return NaturaPosition(p_natura, true, p_contour->EdgeList().Length());
}

// Gives all three contours the same markers, whichever of them a row selects afterwards. A
// clearing command then has something to remove on the selected ones and something to leave alone
// on the others.
void GiveMarkers(EditCommandTest &t)
{
    for (CTubeContour *contour : {t.Parent(), t.Child(), t.Single()}) {
        // Two links of different widths, 1 and 1.5. The cold points at 25 and 45 lie outside both,
        // and 45 is the farthest distance used, so a contour has to be longer than that.
        contour->AddMicroLinks({Stretch(contour, 20, 21), Stretch(contour, 40, 41.5)});
        contour->AddColdPoints({At(contour, 25), At(contour, 45)});
    }
}

// Starts the three contours from different states, so that a command giving them all one lead line
// has to change each in its own way. SetGuideLine takes the whole number last, while the rows pass
// it to CGuideLineCmd first; numbers in the wrong order would still compile.
void GiveLeadLines(EditCommandTest &t)
{
    t.Parent()->SetGuideLine(0.0, 3.0, 0);
    t.Child()->SetGuideLine(1.0, 4.0, 1);
    t.Child()->SetGuideLineFixedHeight(true);
    // The flag is set here without a lead line, a state that differs from both the parent's and
    // the child's.
    t.Single()->SetGuideLineFixedHeight(true);
}

// A function of its own because it serves twice: as the preparation entry of one row and as a
// direct call inside another. Its signature has to stay that of the table's preparation functions.
void SingleContourMode(EditCommandTest &t)
{
    t.View().SetContourGroupSelectMode(SingleContourSelect);
}

// Rows in which the mouse drives the command. Each starts the command, then clicks, and returns
// the pointer it kept, because the view may hold another command by then. A click that misses the
// contours, or a single click where a double click is needed, expects Successor::Itself; a click
// that completes the tool expects a new command of the same class, except for the cut-off, which
// goes idle. Two rows first place a marker near the click: a link from 14 to 16 and a cold point
// at 15.3.
const EditCommandCase ClickToolCases[] = {
    {"StartPointOnAContour", StartPointCmdId, "Set Start Point",
     [](EditCommandTest &t) {
         auto command = Make<CStartPointCmd>(t);
         t.ClickAt(BesideParentStart);
         return command;
     },
     Successor::SameClass},
    {"StartPointBesideEveryContour", StartPointCmdId, "Set Start Point",
     [](EditCommandTest &t) {
         auto command = Make<CStartPointCmd>(t);
         t.ClickAt(BesideEveryContour);
         return command;
     },
     Successor::Itself, false, false},
    {"NodePointOnAContour", NodePointCmdId, "Set Node Point",
     [](EditCommandTest &t) {
         auto command = Make<CNodePointCmd>(t);
         t.DoubleClickAt(OnParent);
         return command;
     },
     Successor::SameClass},
    {"NodePointSingleClickOnlyPicks", NodePointCmdId, "Set Node Point",
     [](EditCommandTest &t) {
         auto command = Make<CNodePointCmd>(t);
         t.ClickAt(OnParent);
         return command;
     },
     Successor::Itself, false, false},
    {"MicroLinkOnAContour", MicroLinkCmdId, "Manual Micro Link",
     [](EditCommandTest &t) {
         auto command = Make<CMicroLinkCmd>(t, 2.0);
         t.ClickAt(BesideParentStart);
         return command;
     },
     Successor::SameClass},
    {"MicroLinkOverTheStartPoint", MicroLinkCmdId, "Manual Micro Link",
     [](EditCommandTest &t) {
         auto command = Make<CMicroLinkCmd>(t, 2.0);
         t.ClickAt(OnParent);
         return command;
     },
     Successor::SameClass, true, false},
    {"MicroLinkClickedInsideOne", MicroLinkCmdId, "Manual Micro Link",
     [](EditCommandTest &t) {
         auto command = Make<CMicroLinkCmd>(t, 2.0);
         t.ClickAt(BesideParentStart);
         return command;
     },
     Successor::SameClass, true, true,
     [](EditCommandTest &t) { t.Parent()->AddMicroLinks({Stretch(t.Parent(), 14, 16)}); }},
    {"MicroLinkBesideEveryContour", MicroLinkCmdId, "Manual Micro Link",
     [](EditCommandTest &t) {
         auto command = Make<CMicroLinkCmd>(t, 2.0);
         t.ClickAt(BesideEveryContour);
         return command;
     },
     Successor::Itself, false, false},
    {"ColdPointOnAContour", ColdPointCmdId, "Add Cold Point",
     [](EditCommandTest &t) {
         auto command = Make<CColdPointCmd>(t);
         t.ClickAt(BesideParentStart);
         return command;
     },
     Successor::SameClass},
    {"ColdPointClickedNextToOne", ColdPointCmdId, "Add Cold Point",
     [](EditCommandTest &t) {
         auto command = Make<CColdPointCmd>(t);
         t.ClickAt(BesideParentStart);
         return command;
     },
     Successor::SameClass, true, true, [](EditCommandTest &t) { t.Parent()->AddColdPoints({At(t.Parent(), 15.3)}); }},
    {"RulerMeasuresTwoPoints", RulerCmdId, "",
     [](EditCommandTest &t) {
         auto command = Make<CRulerCmd>(t);
         t.ClickAt(gp_Pnt(-10, 40, 20));
         t.ClickAt(gp_Pnt(10, 50, 20));
         return command;
     },
     Successor::SameClass, false, false},
    {"CutOffWhereClicked", CutContourCmdId, "Cut Contour Command",
     [](EditCommandTest &t) {
         auto command = Make<CCutContourCmd>(t, false, gp_Ax1(gp::Origin(), -gp::DY()));
         t.ClickAt(gp_Pnt(0, 85, 20));
         return command;
     },
     Successor::Idle},
};

const EditCommandCase SelectionCommandCases[] = {
    {"ClearMicroLinksOfTwoGroups", ClearMicroLinkCmdId, "Clear Micro Link",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Parent(), t.Single()});
         return Make<CClearMicroLinkCmd>(t);
     },
     Successor::Idle, true, true, GiveMarkers},
    {"ClearMicroLinksOfNothing", ClearMicroLinkCmdId, "Clear Micro Link",
     [](EditCommandTest &t) { return Make<CClearMicroLinkCmd>(t); }, Successor::Idle, true, false, GiveMarkers},
    {"ClearColdPointsOfOneGroup", ClearColdPointCmdId, "Clear Cold Point",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Child()});
         return Make<CClearColdPointCmd>(t);
     },
     Successor::Idle, true, true, GiveMarkers},
    {"ClearColdPointsOfNothing", ClearColdPointCmdId, "Clear Cold Point",
     [](EditCommandTest &t) { return Make<CClearColdPointCmd>(t); }, Successor::Idle, true, false, GiveMarkers},
    {"LeadLineOnTheWholePart", GuideLineCmdId, "Auto Lead Line",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Single()});
         return Make<CGuideLineCmd>(t, 1, 5.0, 0.8);
     },
     Successor::Idle, true, true, GiveLeadLines},
    {"LeadLineOfLengthZero", GuideLineCmdId, "Auto Lead Line",
     [](EditCommandTest &t) { return Make<CGuideLineCmd>(t, 0, 0.0, 0.0); }, Successor::Idle, true, true,
     GiveLeadLines},
    {"ClearLeadLines", ClearGuideLineCmdId, "Clear Lead Line",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Parent()});
         return Make<CClearGuideLineCmd>(t);
     },
     Successor::Idle, true, true, GiveLeadLines},
    {"LayerByControlThree", AttachLayerCmdId, "Set Layer",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Single()});
         t.PressKey(Qt::Key_3, Qt::ControlModifier);
         return t.LastRecorded();
     }},
    {"LayerNotCut", AttachLayerCmdId, "Set Layer",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Parent()});
         return Make<CAttachLayerCmd>(t, CTubeContour::BackgroundLayer);
     }},
    {"LayerOfNothing", AttachLayerCmdId, "Set Layer",
     [](EditCommandTest &t) { return Make<CAttachLayerCmd>(t, CTubeContour::BackgroundLayer); }, Successor::Idle,
     true, false},
    {"ReverseWholeGroups", ReverseContourCmdId, "Reverse Direction",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Parent(), t.Single()});
         return Make<CReverseContourCmd>(t);
     }},
    {"ReverseOneContour", ReverseContourCmdId, "Reverse Direction",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Child()});
         return Make<CReverseContourCmd>(t);
     },
     Successor::Idle, true, true, SingleContourMode},
    {"ReverseInOut", ReverseOutSideCmdId, "Reverse In/Out",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Child(), t.Single()});
         return Make<CReverseOutSideCmd>(t);
     }},
    {"DeleteAWholeGroupByTheDeleteKey", RemoveContourCmdId, "Delete Line",
     [](EditCommandTest &t) {
         t.SelectOnly({t.Single()});
         t.PressKey(Qt::Key_Delete);
         return t.LastRecorded();
     },
     Successor::Idle},
    {"DeleteAParent", RemoveContourCmdId, "Delete Line",
     [](EditCommandTest &t) {
         SingleContourMode(t);
         t.SelectOnly({t.Parent()});
         return Make<CRemoveContourCmd>(t);
     },
     Successor::Idle},
    {"CutOffAtATiltedPlane", CutContourCmdId, "Cut Contour Command",
     [](EditCommandTest &t) {
         return Make<CCutContourCmd>(t, true, gp_Ax1(gp_Pnt(0, 85, 0), gp_Dir(0, -std::cos(0.5), std::sin(0.5))));
     },
     Successor::Idle},
    // Adding or deleting nothing still makes the tube as long as its
    // contours reach (50 of the fixture's 100).
    {"CutOffAlongTheAxis", CutContourCmdId, "Cut Contour Command",
     [](EditCommandTest &t) { return Make<CCutContourCmd>(t, true, gp_Ax1(gp_Pnt(0, 85, 0), gp::DX())); }},
    {"DeleteNothing", RemoveContourCmdId, "Delete Line", [](EditCommandTest &t) { return Make<CRemoveContourCmd>(t); }},
};

} // namespace

// Runs each parameterised test of EditCommandTest once per row, so a new row needs no further
// code. GoogleTest requires the generated names to be unique within a table and made of letters,
// digits and underscores, which matters when naming a row.
INSTANTIATE_TEST_SUITE_P(ClickTools, EditCommandTest, ::testing::ValuesIn(ClickToolCases), EditCommandCaseName);
// A second instantiation of the same suite needs a prefix of its own, which also lets a test
// filter pick one table.
INSTANTIATE_TEST_SUITE_P(SelectionCommands, EditCommandTest, ::testing::ValuesIn(SelectionCommandCases),
                         EditCommandCaseName);
