// The rows of the table over the editing commands (EditCommandTest.h) for
// the commands on the selection and on the whole document.

#include "EditCommandTest.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "view/ArrayContourCmd.h"
#include "view/AutoSortCmd.h"
#include "view/BDirRotateCmd.h"
#include "view/BreakContourCmd.h"
#include "view/ClearMotionBoundCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CombineLinkContourCmd.h"
#include "view/ContourEdgeGapCmd.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CustomSortCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/FlyCutCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/MotionBoundCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/WeldJointCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"

namespace {

// A point of the single rectangle's front edge away from its start point.
const gp_Pnt OnSingleAwayFromItsStart(-6, 20, 20);
// The parent rectangle covers x -10 to 10 and y 40 to 50 on the top wall at z 20, so this is the
// middle of its side at x -10, 5 mm from either corner.
const gp_Pnt OnParentAwayFromItsStart(-10, 45, 20);

// Makes the command current on the single rectangle, selected alone.
template <class Command, class... Arguments>
EditCommandCase::Run OnSingle(Arguments... p_arguments)
{
    // The command cannot be built while the table is filled, because its constructor needs the
    // view of a running case. The lambda therefore keeps copies of the arguments and builds the
    // command when the case calls it. The argument types are deduced from the row, so 2 is passed
    // on as an int and 2.0 as a double.
    return [=](EditCommandTest &t) {
        // The selection is set before the command is constructed and started, so both steps find
        // it in place. The single rectangle is alone in its group, so group mode adds nothing to
        // it.
        t.SelectOnly({t.Single()});
        return t.Start(std::make_shared<Command>(&t.View(), p_arguments...));
    };
}

// Makes the command current and clicks the point.
template <class Command, class... Arguments>
EditCommandCase::Run ClickingAt(const gp_Pnt &p_point, Arguments... p_arguments)
{
    // Capturing by value copies the point itself, although it comes in as a reference. This lets a
    // row pass a temporary such as gp_Pnt(25, 90, 20), which is gone long before the case runs.
    // Nothing is selected here; the command has only the click to go by.
    return [=](EditCommandTest &t) {
        // Holding the command here keeps it alive for the caller's checks even if the click ends
        // it and the view goes on to a successor.
        auto command = t.Start(std::make_shared<Command>(&t.View(), p_arguments...));
        t.ClickAt(p_point);
        return command;
    };
}

// Prepares two cut-offs only 0.0005 apart, at y 80 and 80.0005, for the combining row that selects
// nothing itself. They are two separate groups in the document although they practically coincide.
void TwoCutOffsOverlapping(EditCommandTest &t)
{
    for (double y : {80.0, 80.0005})
        t.Document().AddCutOffGroup(y)->Display(true);
    // As shown in a view: numbered in the cut order.
    t.Document().RebuildContourList();
}

// Prepares the row with replacement size 0.0. It gives the contours the replacement that the row
// before it makes by command, with the same arguments false and 25.0, so that the zero size meets
// contours that are already replaced.
void EveryContourReplaced(EditCommandTest &t)
{
    for (CTubeContour *contour : t.Document().GetContourPointers())
        contour->ReplaceByPoint(false, 25.0);
}

// Rows that stop after the runner take the defaults for the rest. The command id does not identify
// the class: the rotation shares YDirTranslateCmdId with the axis move, and the two edge gap rows
// share both id and label. Several rows come in pairs around a limit. The single rectangle spans x
// -10 to 10 on a wall reaching x 30: moved by 3 it spans -7 to 13 and stays on the wall, moved by
// 30 it would span 20 to 40 and leave it. The click at (25, 90) misses the contours, which end at
// x 10 and y 70.
const EditCommandCase SelectionCases[] = {
    // Regrouping
    {"CombineNothingSelected", CombineContourCmdId, "Combine Contour",
     [](EditCommandTest &t) {
         // The three contours stay in the document, so the empty selection is the only reason for
         // this command to find nothing to combine.
         t.View().ClearSelected();
         return t.Start(std::make_shared<CCombineContourCmd>(&t.View(), true, true, true));
     },
     Successor::Idle, true, false},
    {"CombineOverlappingCutOffs", CombineContourCmdId, "Combine Contour",
     [](EditCommandTest &t) { return t.Start(std::make_shared<CCombineContourCmd>(&t.View(), false, true, true)); },
     Successor::Idle, true, true, TwoCutOffsOverlapping},
    {"FlyCutCleared", CombineContourCmdId, "Clean Fly Cut", OnSingle<CFlyCutCmd>(false, true, 0, 0.0, 0.0)},
    {"BreakOnAContour", BreakContourCmdId, "Contour Break", ClickingAt<CBreakContourCmd>(OnParentAwayFromItsStart),
     Successor::SameClass},
    {"BreakBesideEveryContour", BreakContourCmdId, "Contour Break",
     ClickingAt<CBreakContourCmd>(gp_Pnt(25, 90, 20)), Successor::Itself, false, false},
    {"CombineLink", CombineLinkContourCmdId, "Combine Link Contour", OnSingle<CCombineLinkContourCmd>(true),
     Successor::SameClass, true, false},
    // Cut order
    {"AutoSort", AutoSortCmdId, "", OnSingle<CAutoSortCmd>(2)},
    {"PureCustomSortClick", CustomSortCmdId, "Pure Custom Sort", ClickingAt<CCustomSortCmd>(OnChild, 0, true),
     Successor::SameClass},
    {"CustomSortStep", CustomSortCmdId, "Custom Sort", OnSingle<CCustomSortCmd>(2, false)},
    {"CustomSortStepOutOfRange", CustomSortCmdId, "Custom Sort", OnSingle<CCustomSortCmd>(3, false),
     Successor::Idle, true, false},
    // Attributes
    {"Gap", ContourGapCmdId, "Contour Gap", OnSingle<CContourGapCmd>(2.5)},
    {"Offset", OffsetContourCmdId, "Contour Offset", OnSingle<COffsetContourCmd>(0.5)},
    {"PlaneCut", XYPlnCutCmdId, "Intersect Pipe", OnSingle<CXYPlnCutCmd>(true)},
    {"WeldJoint", WeldJointCmdId, "Weld Joint", OnSingle<CWeldJointCmd>(true)},
    {"InnerCut", InnerContourCutCmdId, "Inner Contour Cut", OnSingle<CInnerContourCutCmd>(true), Successor::Idle,
     true, true, [](EditCommandTest &t) { t.Single()->SetInnerEdgeList(t.Single()->EdgeList()); }},
    {"EdgeGapWithoutTargets", ContourEdgeGapCmdId, "Contour Edge Gap", OnSingle<CContourEdgeGapCmd>(10.0, false),
     Successor::Idle, true, false},
    {"HGap", ContourEdgeGapCmdId, "Contour Edge Gap", OnSingle<CContourHGapCmd>(3.0, true), Successor::Idle, true,
     true, [](EditCommandTest &t) { t.Single()->SetEdgeGapExist(true); }},
    // Moves
    {"AxisMove", YDirTranslateCmdId, "Contour Y-Axis Translate", OnSingle<CYDirTranslateCmd>(5.0)},
    {"AxisMoveTooSmall", YDirTranslateCmdId, "Contour Y-Axis Translate", OnSingle<CYDirTranslateCmd>(5e-5),
     Successor::Itself, false, false},
    {"Rotation", YDirTranslateCmdId, "Contour B-Axis Rotate", OnSingle<CBDirRotateCmd>(0.5)},
    {"FaceMove", XDirTranslateCmdId, "Contour X-Axis Translate", OnSingle<CXDirTranslateCmd>(3.0)},
    {"FaceMoveOffTheFace", XDirTranslateCmdId, "Contour X-Axis Translate", OnSingle<CXDirTranslateCmd>(30.0),
     Successor::Idle, true, false},
    // Whole document
    {"Flip", FlipTubeCmdId, "Flip Tube", OnSingle<CFlipTubeCmd>()},
    {"ArrayOfFive", ArrayContourCmdId, "Graph Array", OnSingle<CArrayContourCmd>(5, 80.0, false)},
    {"ArrayOfTheSelection", ArrayContourCmdId, "Graph Array", OnSingle<CArrayContourCmd>(2, 12.0, true)},
    // Points and bounds
    {"MotionBound", MotionBoundCmdId, "Motion Bound",
     ClickingAt<CMotionBoundCmd>(OnSingleAwayFromItsStart, 4.0, 100.0, 1000.0, 10000.0), Successor::SameClass},
    {"ClearMotionBound", ClearMotionBoundCmdId, "Clear Motion Bound", OnSingle<CClearMotionBoundCmd>(),
     Successor::Idle, true, true,
     [](EditCommandTest &t) { t.Single()->AddMotionBound(CurveParam{0, 4.0}, 4.0, 100.0, 1000.0, 10000.0); }},
    {"SurfaceCorrection", TubeSurfaceCorrectCmdId, "Set Surface-Center-Correction position",
     ClickingAt<CTubeSurfaceCorrectCmd>(OnSingleAwayFromItsStart), Successor::SameClass},
    {"RemoveSurfaceCorrection", RemoveSurfaceCorrectCmdId, "Remove Surface-Center-Correction position",
     OnSingle<CRemoveSurfaceCorrectCmd>(), Successor::Idle, true, true,
     [](EditCommandTest &t) { t.Single()->SetSurfaceCorrectPoint(CurveParam{0, 4.0}); }},
    {"ReplaceByPoints", ContourReplacePtCmdId, "Replact Point", OnSingle<CContourReplacePtCmd>(false, 25.0)},
    {"ReplacementOfSizeZero", ContourReplacePtCmdId, "Replact Point", OnSingle<CContourReplacePtCmd>(false, 0.0),
     Successor::Idle, true, true, EveryContourReplaced},
};

} // namespace

// The prefix keeps these cases apart from other tables instantiated for the same suite. GoogleTest
// needs the generated names to be unique within the table and made of letters, digits and
// underscores only, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(SelectionEdits, EditCommandTest, ::testing::ValuesIn(SelectionCases), EditCommandCaseName);
