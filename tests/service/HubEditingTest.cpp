// The hub's editing and cut-order commands: which editing command each
// member makes, with which values, behind which guard and dialog.

#include "HubFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "params/LayerPara.h"
#include "params/ParaLiveValues.h"
#include "ui/CLayerParamDlg.h"
#include "ui/CParaGroupWidget.h"
#include "ui/CParaItemWidget.h"
#include "view/ArrayContourCmd.h"
#include "view/AutoSortCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourHGapCmd.h"
#include "view/CustomSortCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/OffsetContourCmd.h"
#include "vm/CVMState.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <gp_Ax1.hxx>

#include <cmath>

using HubEditing = HubWithPart;

// Each member of the ribbon makes its command, after its parameter page.
TEST_F(HubEditing, EachMemberMakesItsCommandAfterItsDialog)
{
    // The number in each row is how many dialogs the member may show: members that open a
    // parameter page have 1, while the set, Apply and Clear members work from the stored
    // parameters with 0. Several members share one id, so the name is compared as well;
    // CombineContour and ClearFlyCut, for example, differ only there. FlipTube is listed with the
    // sort's id because its last command is the ascending sort.
    const MemberCase cases[] = {
        {"Intersect", 0, XYPlnCutCmdId, "Intersect Pipe"},
        {"ClearIntersect", 0, XYPlnCutCmdId, "Intersect Pipe"},
        {"CutDown", 0, CutContourCmdId, "Cut Contour Command"},
        {"FixedLengthCutDown", 1, CutContourCmdId, "Cut Contour Command"},
        {"ReplacePt", 1, ContourReplacePtCmdId, "Replact Point"},
        {"setReplacePt", 0, ContourReplacePtCmdId, "Replact Point"},
        {"ClearReplacePt", 0, ContourReplacePtCmdId, "Replact Point"},
        {"CombineContour", 1, CombineContourCmdId, "Combine Contour"},
        {"ClearFlyCut", 0, CombineContourCmdId, "Clean Fly Cut"},
        {"LUHPath", 1, ContourEdgeGapCmdId, "Contour Edge Gap"},
        {"setLUPath", 0, ContourEdgeGapCmdId, "Contour Edge Gap"},
        {"setHPath", 0, ContourEdgeGapCmdId, "Contour Edge Gap"},
        {"ClearLUPath", 0, ContourEdgeGapCmdId, "Contour Edge Gap"},
        {"setInnerContour", 0, InnerContourCutCmdId, "Inner Contour Cut"},
        {"ClearInnerContour", 0, InnerContourCutCmdId, "Inner Contour Cut"},
        {"GuideLine", 1, GuideLineCmdId, "Auto Lead Line"},
        {"ApplyGuideLine", 0, GuideLineCmdId, "Auto Lead Line"},
        {"ClearGuideLine", 0, ClearGuideLineCmdId, "Clear Lead Line"},
        {"ManualMicroLink", 0, MicroLinkCmdId, "Manual Micro Link", Qt::SplitHCursor},
        {"ClearMicroLink", 0, ClearMicroLinkCmdId, "Clear Micro Link"},
        {"ReverseDir", 0, ReverseContourCmdId, "Reverse Direction"},
        {"ReverseInOut", 0, ReverseOutSideCmdId, "Reverse In/Out"},
        {"ContourMove", 1, XDirTranslateCmdId, "Contour X-Axis Translate"},
        {"setContourMove", 0, XDirTranslateCmdId, "Contour X-Axis Translate"},
        {"Gap", 1, ContourGapCmdId, "Contour Gap"},
        {"setGap", 0, ContourGapCmdId, "Contour Gap"},
        {"ClearGap", 0, ContourGapCmdId, "Contour Gap"},
        {"Offset", 1, OffsetContourCmdId, "Contour Offset"},
        {"setOffset", 0, OffsetContourCmdId, "Contour Offset"},
        {"ClearOffset", 0, OffsetContourCmdId, "Contour Offset"},
        {"NodePt", 0, NodePointCmdId, "Set Node Point", Qt::CrossCursor},
        {"StartPt", 0, StartPointCmdId, "Set Start Point", Qt::CrossCursor},
        {"BreakContour", 0, BreakContourCmdId, "Contour Break", Qt::IBeamCursor},
        {"CombineLinkContour", 1, CombineLinkContourCmdId, "Combine Link Contour"},
        {"CoolPt", 0, ColdPointCmdId, "Add Cold Point", Qt::CrossCursor},
        {"ClearCoolPt", 0, ClearColdPointCmdId, "Clear Cold Point"},
        {"WeldCompensation", 0, WeldJointCmdId, "Weld Joint"},
        {"ClearWeldCompensation", 0, WeldJointCmdId, "Weld Joint"},
        {"Array", 1, ArrayContourCmdId, "Graph Array"},
        {"ApplyArray", 0, ArrayContourCmdId, "Graph Array"},
        {"SortByAscendY", 0, AutoSortCmdId, ""},
        {"SortByDescendY", 0, AutoSortCmdId, ""},
        {"FlipTube", 0, AutoSortCmdId, ""},
        {"MicroLinkSettings", 1, MicroLinkCmdId, "Manual Micro Link"},
    };
    // Tool, cursor and selection are put back for each row, so a tool left waiting by one row
    // cannot pass for the result of the next. The document is not put back: a row runs on the
    // contours as the rows above left them, which matters when rows are added or moved.
    for (const MemberCase &c : cases) {
        SCOPED_TRACE(c.member);
        widget->SetGraphOperateCmd(nullptr);
        widget->setCursor(Qt::ArrowCursor);
        widget->SelectAll();
        // The dialog counter runs on through the whole test, so each row compares the difference
        // and not the total.
        const int dialogsBefore = answers().Started();
        const std::shared_ptr<GraphOperateCommand> made = Run(c.member);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->CommandId(), c.id);
        EXPECT_EQ(made->Name(), c.name);
        EXPECT_EQ(answers().Started() - dialogsBefore, c.dialogs);
        // Only a row with a cursor of its own is a tool that waits for clicks; it has to stay the
        // widget's current command. For the other rows nothing is asked about the current command.
        if (c.cursor != Qt::ArrowCursor) {
            EXPECT_EQ(widget->GetGraphOperateCmd(), made) << "the tool waits for clicks";
            EXPECT_EQ(widget->cursor().shape(), c.cursor);
        }
    }
}

// The flip records the flip, then the ascending order of the flipped part.
TEST_F(HubEditing, TheFlipIsFollowedByTheAscendingOrder)
{
    // The sort type starts as descending, so the 0 expected at the end can only come from the
    // flip's own ascending sort.
    GetSysPara()->m_sortType = 1;
    hub->FlipTube();
    CCommandHistory &history = *CCommandHistory::Instance();
    // The count is asserted before the entries are read, as entry 1 exists only if the sort was
    // recorded as a second command of its own.
    ASSERT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Entry(0)->CommandId(), FlipTubeCmdId);
    EXPECT_EQ(history.Entry(1)->CommandId(), AutoSortCmdId);
    EXPECT_EQ(GetSysPara()->m_sortType, 0);
}

// A cancelled parameter page makes nothing.
TEST_F(HubEditing, ACancelledDialogMakesNothing)
{
    // From here on the dialogs are answered with a cancel. The list holds members that open a
    // page; those that work from stored parameters have nothing to cancel.
    answers().Reject();
    for (const char *member : {"FixedLengthCutDown", "ReplacePt", "CombineContour", "StraightLineFlyCut", "LUHPath",
                               "GuideLine", "MicroLinkSettings", "ContourMove", "Gap", "Offset",
                               "CombineLinkContour", "Array"}) {
        SCOPED_TRACE(member);
        const int dialogsBefore = answers().Started();
        EXPECT_FALSE(Run(member));
        // One dialog must have been shown. Without this check a member stopped by an earlier guard
        // would also return nothing and look like a cancelled one.
        EXPECT_EQ(answers().Started() - dialogsBefore, 1);
    }
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}

// Nothing is made while the machine is paused or with no contour, the
// members the remote interfaces call included; no dialog is shown either.
TEST_F(HubEditing, NothingInStateEightOrOnAnEmptyDocument)
{
    const char *members[] = {"Intersect", "ClearIntersect", "CutDown", "FixedLengthCutDown", "ReplacePt",
                             "setReplacePt", "ClearReplacePt", "CombineContour", "StraightLineFlyCut",
                             "ClearFlyCut", "LUHPath", "setLUPath", "setHPath", "ClearLUPath", "setInnerContour",
                             "ClearInnerContour", "GuideLine", "ApplyGuideLine", "ClearGuideLine",
                             "ManualMicroLink", "ClearMicroLink", "ReverseDir", "ReverseInOut", "FlipTube",
                             "ContourMove", "setContourMove", "Gap", "setGap", "ClearGap", "Offset", "setOffset",
                             "ClearOffset", "NodePt", "StartPt", "BreakContour", "CombineLinkContour", "CoolPt",
                             "ClearCoolPt", "WeldCompensation", "ClearWeldCompensation", "Array", "ApplyArray",
                             "SortByAscendY", "SortByDescendY", "SortBySurface", "ManualPureCustomSort",
                             "ManualSortForwardOneStep", "ManualSortSetCustom"};
    const bool surfaceBefore = GetSysPara()->m_autoSortBySurface;
    // The two guards are tried one at a time: first a paused machine with the part still loaded,
    // then an idle machine with an empty document. The empty document has to come second, because
    // nothing here loads the part again.
    for (const bool paused : {true, false}) {
        if (paused) {
            machine.SetState(VMStatePaused);
        } else {
            machine.SetState(VMStateIdle);
            hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
        }
        for (const char *member : members) {
            SCOPED_TRACE(testing::Message() << member << (paused ? " paused" : " empty"));
            EXPECT_FALSE(Run(member));
        }
        // clearProperty takes an argument and is called directly, so there is no returned command
        // to test. The unchanged current command stands in for it. Type 0 is used because it runs
        // the whole series of clear commands when it is allowed to.
        const auto idle = widget->GetGraphOperateCmd();
        hub->clearProperty(0);
        EXPECT_EQ(widget->GetGraphOperateCmd(), idle);
    }
    machine.SetState(VMStateIdle);
    EXPECT_EQ(answers().Started(), 0);
    // The refusal is silent: neither a dialog nor a message box may appear. This differs from the
    // manual sort members on an unsorted document, which do show a message.
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    EXPECT_EQ(GetSysPara()->m_autoSortBySurface, surfaceBefore);
}

// Offset type 1 puts the kerf on the other side.
TEST_F(HubEditing, TheOffsetIsNegatedForTypeOne)
{
    // The parameter holds the length without a side, and the type decides the sign the contours
    // get: 0.2 with type 1 becomes -0.2, with types 0 and 2 it stays 0.2.
    const struct
    {
        int type;
        double expected;
    } cases[] = {{1, -0.2}, {0, 0.2}, {2, 0.2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        GetSysPara()->m_offsetLength = 0.2;
        GetSysPara()->m_offsetType = c.type;
        widget->SelectAll();
        auto offset = std::dynamic_pointer_cast<COffsetContourCmd>(Run("setOffset"));
        ASSERT_TRUE(offset);
        // All three contours of the part (parent, child and single) are selected, so the command
        // must hold a new state for each of them.
        ASSERT_EQ(offset->After().size(), 3u);
        for (const auto &[contour, state] : offset->After())
            EXPECT_DOUBLE_EQ(state.offset, c.expected);
    }
}

// The parameter is kept in degrees and the contour's angle in radians: 30 becomes pi / 6, about
// 0.5236. The length of 3 is passed on unchanged. With the only-selected switch off, all three
// contours must get their lead line.
TEST_F(HubEditing, TheLeadLineAngleIsGivenInRadians)
{
    CSysPara &para = *GetSysPara();
    para.m_guideLineType = 1;
    para.m_guideLineLength = 3.0;
    para.m_guideLineAngle = 30.0;
    para.m_guideLineOnlySelected = false;
    ASSERT_TRUE(Run("ApplyGuideLine"));
    for (CTubeContour *contour : {parent, child, single}) {
        ASSERT_TRUE(contour->HasGuideLine());
        EXPECT_NEAR(contour->GuideLineAngle(), M_PI / 6.0, 1e-12);
        EXPECT_DOUBLE_EQ(contour->GuideLineLength(), 3.0);
    }
}

// Array type 0 asks for the gap between copies: the copied contours span Y
// 20 to 70, so a gap of 10 is a pitch of 60; other types give the pitch.
TEST_F(HubEditing, TheArrayPitchAddsTheExtentForTypeZero)
{
    // In the third row only the single contour is copied. Its own extent along Y is 10, so the gap
    // of 10 gives a pitch of 20. In the second row the distance is the pitch itself and the extent
    // of 50 plays no part.
    const struct
    {
        int type;
        bool selectedOnly;
        double pitch;
    } cases[] = {{0, false, 60.0}, {1, false, 10.0}, {0, true, 20.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.selectedOnly);
        CSysPara &para = *GetSysPara();
        para.m_arrayTotalNumber = 2;
        para.m_arrayType = c.type;
        para.m_arrayOffsetDistance = 10.0;
        para.m_replaceOnlySelected = c.selectedOnly;
        widget->SetContourGroupSelectMode(SingleContourSelect);
        widget->ClearSelected();
        if (c.selectedOnly)
            widget->SelectContours({single});
        else
            widget->SelectAll();
        // The start is measured on the same contours the array is to copy: the selected one alone,
        // or all three. Measuring the whole part in the selected-only row would give a wrong
        // reference if the selection did not begin at the part's lowest Y.
        const double originalMinY = GetCutPathsBox(c.selectedOnly ? std::vector<CTubeContour *>{single}
                                                                  : std::vector<CTubeContour *>{parent, child, single})
                                        .CornerMin()
                                        .Y();
        auto array = std::dynamic_pointer_cast<CArrayContourCmd>(Run("ApplyArray"));
        ASSERT_TRUE(array);
        ASSERT_FALSE(array->Copies().empty());
        // The copies sit in groups, and the box function takes a flat list of plain pointers.
        // These pointers are borrowed: they are used while the array command is still held and
        // before the undo below.
        std::vector<CTubeContour *> copies;
        for (const auto &group : array->Copies())
            for (const auto &contour : group->GetContours())
                copies.push_back(contour.get());
        EXPECT_NEAR(GetCutPathsBox(copies).CornerMin().Y() - originalMinY, c.pitch, 1e-6);
        // The undo takes the copies out again, so the next row starts from the original three
        // contours and its extent is not widened by earlier copies.
        hub->Undo();
    }
}

// The array reads the same only-selected switch, m_replaceOnlySelected, that the pitch test sets.
// With the switch on and an empty selection there is nothing to copy, and the member must return
// no command instead of falling back to the whole part.
TEST_F(HubEditing, TheArrayOfTheSelectionWithNothingSelectedMakesNothing)
{
    GetSysPara()->m_replaceOnlySelected = true;
    widget->ClearSelected();
    EXPECT_FALSE(Run("ApplyArray"));
}

// The H-beam gets the gap of its flanges, the other open profiles the edge gap.
TEST_F(HubEditing, TheEdgeGapOfAnHBeamIsItsOwnCommand)
{
    // Both gap commands report the same id, so the id cannot tell them apart. The cast to
    // CContourHGapCmd does: it must succeed for the H profile and fail for the L and U profiles.
    for (const int type : {int(HShapeTube), int(LShapeTube), int(UShapeTube)}) {
        SCOPED_TRACE(type);
        document->GetTubeCore().SetType(type);
        const auto made = Run("LUHPath");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->CommandId(), ContourEdgeGapCmdId);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<CContourHGapCmd>(made)), type == HShapeTube);
    }
}

// A round tube turns the contours about the tube axis instead of moving
// them across it; a second direction moves them along it.
TEST_F(HubEditing, TheMoveFollowsTheTubeTypeAndDirection)
{
    // The tube type decides which direction parameter counts: the rectangle reads the flat one,
    // the circle and revolution tubes the round one. Most rows give the other parameter the
    // opposite value, so reading the wrong one shows. The turn about the axis has the same id as
    // the move along Y and differs only by its name.
    const struct
    {
        int type, flatDirection, roundDirection, id;
        QString name;
    } cases[] = {
        {RectangleTube, 0, 1, XDirTranslateCmdId, "Contour X-Axis Translate"},
        {RectangleTube, 1, 0, YDirTranslateCmdId, "Contour Y-Axis Translate"},
        {CircleTube, 1, 0, YDirTranslateCmdId, "Contour B-Axis Rotate"},
        {RevolutionTube, 0, 0, YDirTranslateCmdId, "Contour B-Axis Rotate"},
        {CircleTube, 0, 1, YDirTranslateCmdId, "Contour Y-Axis Translate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.flatDirection << c.roundDirection);
        document->GetTubeCore().SetType(c.type);
        GetSysPara()->m_contourMoveDirection = c.flatDirection;
        GetSysPara()->m_rotaryMoveDirection = c.roundDirection;
        GetSysPara()->m_contourMoveDistance = 15.0;
        widget->SelectAll();
        const auto made = Run("ContourMove");
        ASSERT_TRUE(made);
        EXPECT_EQ(made->CommandId(), c.id);
        EXPECT_EQ(made->Name(), c.name);
    }
    document->GetTubeCore().SetType(RectangleTube);
    // Direction 2 is neither across (0) nor along (1) the tube, so no command is made.
    // setContourMove is used because it opens no dialog.
    GetSysPara()->m_contourMoveDirection = 2;
    EXPECT_FALSE(Run("setContourMove"));
}

// The type numbers choose which clear commands run, and the order in the history is part of the
// check. Type 0 runs those of types 1, 2, 3, 4, 6, 7 and 9 in that order. Type 8 gives the same
// offset command as type 4, and types 5 and 10 record nothing.
TEST_F(HubEditing, ClearingByPropertyRunsItsClearCommands)
{
    const struct
    {
        int type;
        std::vector<int> ids;
    } cases[] = {
        {0,
         {ClearGuideLineCmdId, ContourGapCmdId, ClearMicroLinkCmdId, OffsetContourCmdId, XYPlnCutCmdId,
          ContourReplacePtCmdId, WeldJointCmdId}},
        {1, {ClearGuideLineCmdId}},
        {2, {ContourGapCmdId}},
        {3, {ClearMicroLinkCmdId}},
        {4, {OffsetContourCmdId}},
        {5, {}},
        {6, {XYPlnCutCmdId}},
        {7, {ContourReplacePtCmdId}},
        {8, {OffsetContourCmdId}},
        {9, {WeldJointCmdId}},
        {10, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        CCommandHistory &history = *CCommandHistory::Instance();
        // The history is emptied for each row so that it holds this row's commands alone. The
        // first row has already cleared everything, yet the later rows still expect an entry: a
        // clear command is recorded even if there is nothing left to clear.
        history.Clear();
        widget->SelectAll();
        hub->clearProperty(c.type);
        std::vector<int> ids;
        for (int i = 0; i < history.Count(); ++i)
            ids.push_back(history.Entry(i)->CommandId());
        EXPECT_EQ(ids, c.ids);
    }
}

// The turned cut plane of the fixed-length cut-off: about Z for direction 1,
// about X otherwise; its point stays on the axis at the distance.
TEST(HubCutOffAxis, TheDirectionTurnsAboutTheChosenAxis)
{
    // At angle 0 the direction is -Y, as the last row shows. Turned by 90 degrees about Z, (0, -1,
    // 0) becomes (1, 0, 0); about X it becomes (0, 0, -1). Direction 2 gives the same as 0, since
    // every value but 1 is expected to turn about X.
    const struct
    {
        int axis;
        double angle;
        gp_Dir direction;
    } cases[] = {
        {1, 90.0, gp_Dir(1, 0, 0)}, {0, 90.0, gp_Dir(0, 0, -1)}, {2, 90.0, gp_Dir(0, 0, -1)}, {1, 0.0, gp_Dir(0, -1, 0)},
    };
    for (const auto &c : cases) {
        const gp_Ax1 axis = CTQMainService::FixedLengthCutAxis(25.0, c.axis, c.angle);
        EXPECT_TRUE(axis.Location().IsEqual(gp_Pnt(0, 25, 0), 1e-12));
        EXPECT_TRUE(axis.Direction().IsEqual(c.direction, 1e-12)) << c.axis << " " << c.angle;
    }
}

// The advanced mode selects single contours; each change of mode clears the
// selection, the plain select mode keeps both.
TEST_F(HubEditing, TheAdvancedSelectModeTogglesSingleContours)
{
    // These two lines check the starting point: whole groups and a selection that is not empty.
    // Without a selection at the start, the emptiness checked after the change of mode would prove
    // nothing.
    EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);
    ASSERT_FALSE(widget->SelectedContours().empty());
    hub->AdvSelectMode();
    EXPECT_EQ(widget->GetContourGroupSelectMode(), SingleContourSelect);
    EXPECT_TRUE(widget->SelectedContours().empty());
    widget->SelectAll();
    hub->SelectMode();
    EXPECT_EQ(widget->GetContourGroupSelectMode(), SingleContourSelect);
    EXPECT_FALSE(widget->SelectedContours().empty());
    hub->AdvSelectMode();
    EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);
    EXPECT_TRUE(widget->SelectedContours().empty());
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
}

namespace {
// The contours' places along the tube, in cut order.
std::vector<double> OrderAlongTube(CTubeDocument &p_document)
{
    // A contour is represented by its lowest Y instead of its pointer, because a cloned document
    // has contours of its own. This works while the contours start at different places, here 20,
    // 40 and 60.
    std::vector<double> order;
    for (CTubeContour *contour : p_document.GetContourPointers())
        order.push_back(GetCutPathsBox({contour}).CornerMin().Y());
    return order;
}
} // namespace

// The automatic order: the sort type is set, the surface choice kept, and
// the order is the document's own sort of that mode.
TEST_F(HubEditing, TheAutomaticOrderFollowsTypeAndSurface)
{
    // The mode follows from both parameters: sort type plus 1, and 4 more when sorting by surface.
    // Descending by surface is thus 1 + 1 + 4 = 6.
    const struct
    {
        const char *member;
        bool bySurface;
        int sortType, mode;
    } cases[] = {
        {"SortByAscendY", false, 0, 1},
        {"SortByDescendY", false, 1, 2},
        {"SortByAscendY", true, 0, 5},
        {"SortByDescendY", true, 1, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member + std::to_string(c.bySurface));
        GetSysPara()->m_autoSortBySurface = c.bySurface;
        ASSERT_TRUE(Run(c.member));
        EXPECT_EQ(GetSysPara()->m_sortType, c.sortType);
        EXPECT_EQ(CGraphService::AutoSortMode(GetSysPara()->m_sortType, GetSysPara()->m_autoSortBySurface), c.mode);
        // The clone is taken after the command has run, so it begins in the new order. Sorting it
        // again by the same mode must leave that order as it is.
        const std::shared_ptr<CTubeDocument> expected = document->Clone();
        expected->AutoSort(c.mode);
        EXPECT_EQ(OrderAlongTube(*document), OrderAlongTube(*expected));
        EXPECT_TRUE(document->IsSorted());
    }
    // Descending takes the pair's group (40 and 60) before the rectangle at 20.
    EXPECT_EQ(OrderAlongTube(*document), (std::vector<double>{40, 60, 20}));
}

// SortBySurface only turns the switch. The new value takes effect with the next automatic sort,
// which reads it to choose its mode, so the history must stay empty here.
TEST_F(HubEditing, TheSurfaceChoiceTogglesWithoutSorting)
{
    GetSysPara()->m_autoSortBySurface = false;
    hub->SortBySurface();
    EXPECT_TRUE(GetSysPara()->m_autoSortBySurface);
    hub->SortBySurface();
    EXPECT_FALSE(GetSysPara()->m_autoSortBySurface);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}

// The manual moves depend on the document's sorted flag, which is cleared here to bring up the
// refusal. Each of the six members shows its own message box, and ManualSortSetCustom must stop
// before it opens its page.
TEST_F(HubEditing, TheManualOrderNeedsAnAutomaticOrder)
{
    document->SetSorted(false);
    for (const char *member : {"ManualPureCustomSort", "ManualSortForwardOneStep", "ManualSortBackwardOneStep",
                               "ManualSortSetFirstStep", "ManualSortSetLastStep", "ManualSortSetCustom"}) {
        SCOPED_TRACE(member);
        EXPECT_FALSE(Run(member));
        EXPECT_EQ(boxes.Texts().back(),
                  "Contours has not been sorted automatically, please execute automatical sort first");
    }
    EXPECT_EQ(boxes.Texts().size(), 6);
    EXPECT_EQ(answers().Started(), 0);
}

// The one-step moves stop at the ends of the order; first and last need
// exactly one contour, but show the order numbers in any case.  The order
// starts ascending: the single rectangle, then the pair's parent and child
// (a contour moved past another group takes its whole group along).
TEST_F(HubEditing, TheManualMovesPlaceTheSelectedContour)
{
    // The places are zero-based and forward means towards the start. Moving the child forward
    // takes it from 2 to 1, ahead of its parent. Moving the parent to the first place takes it
    // from 1 to 0, past the rectangle. A move that is already at its end still makes a command,
    // but the place stays the same.
    const struct
    {
        const char *member;
        int from, to;
    } cases[] = {
        {"ManualSortForwardOneStep", 0, 0}, {"ManualSortForwardOneStep", 2, 1}, {"ManualSortBackwardOneStep", 2, 2},
        {"ManualSortBackwardOneStep", 1, 2}, {"ManualSortSetFirstStep", 1, 0}, {"ManualSortSetLastStep", 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << " " << c.from);
        // Each row sorts again, as the row before has changed the order. The contour must be
        // fetched after this sort, since its index refers to the fresh order.
        hub->SortByAscendY();
        ASSERT_EQ(document->GetContourPointers().size(), 3u);
        widget->SetContourGroupSelectMode(SingleContourSelect);
        CTubeContour *moved = document->GetContourPointers()[size_t(c.from)];
        widget->ClearSelected();
        widget->SelectContours({moved});
        // The switch is turned off beforehand so that finding it on afterwards shows that this
        // member turned it on.
        GetSysPara()->m_showPathIndex = false;
        const auto made = std::dynamic_pointer_cast<CCustomSortCmd>(Run(c.member));
        ASSERT_TRUE(made);
        EXPECT_EQ(ContourIndexInDocument(moved), c.to);
        EXPECT_TRUE(GetSysPara()->m_showPathIndex);
    }
    widget->ClearSelected();
    widget->SelectContours({parent, single});
    GetSysPara()->m_showPathIndex = false;
    EXPECT_FALSE(Run("ManualSortSetFirstStep"));
    EXPECT_TRUE(GetSysPara()->m_showPathIndex);
}

// The typed place starts at the contour's own, one-based.
TEST_F(HubEditing, TheTypedPlaceIsOneBased)
{
    hub->SortByAscendY();
    widget->SetContourGroupSelectMode(SingleContourSelect);
    CTubeContour *second = document->GetContourPointers()[1];
    widget->ClearSelected();
    widget->SelectContours({second});
    int offered = 0;
    // The offered place is read while the dialog is open, before typing overwrites it. The contour
    // at index 1 is offered as 2, and the typed 1 puts it at index 0. A failed ASSERT in here
    // leaves only this handler, not the test.
    answers().OnDialog([&offered](QDialog &p_dialog) {
        offered = GetSysPara()->m_selectedContourSortId;
        QLineEdit *field = p_dialog.findChild<QLineEdit *>();
        ASSERT_TRUE(field);
        RetypeAndFinish(field, "1", Qt::Key_Tab);
        ButtonNamed(p_dialog, "OK")->click();
    });
    ASSERT_TRUE(Run("ManualSortSetCustom"));
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(ContourIndexInDocument(second), 0);

    answers().Reject();
    EXPECT_FALSE(Run("ManualSortSetCustom"));
}

// Unlike the one-step moves, this member does not finish its work at once. Its command becomes the
// widget's current tool with the pointing hand, and the order numbers are switched on while it
// waits for clicks.
TEST_F(HubEditing, ThePureCustomOrderWaitsForClicks)
{
    hub->SortByAscendY();
    GetSysPara()->m_showPathIndex = false;
    const auto made = Run("ManualPureCustomSort");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name(), "Pure Custom Sort");
    EXPECT_EQ(widget->GetGraphOperateCmd(), made);
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(GetSysPara()->m_showPathIndex);
}

// The square chamfer of a rectangle tube: the field starts at the chamfer
// set, else at the corner radius, and takes at most half the smaller side or
// the corner radius plus 3; the tube body gets the value accepted.
TEST_F(HubEditing, TheSquareChamferOfARectangleTubeIsBoundedBySidesAndCorner)
{
    // The upper limit is the smaller of half the shorter side and corner plus 3. For 40 x 20 with
    // corner 2 that is min(10, 5) = 5; for 40 x 6 it is min(3, 5) = 3. The second row accepts 5
    // itself, so the limit is included. A chamfer of 0 counts as not set, and the corner radius is
    // offered instead.
    const struct
    {
        double width, height, corner, chamferSet;
        double offered;
        const char *tooLarge;
        QString refusal;
        const char *accepted;
    } cases[] = {
        {40, 20, 2, 0.0, 2.0, "5.5", "Input value is not between (0.0 - 5.0)", "4.5"},
        {40, 20, 2, 1.5, 1.5, "6", "Input value is not between (0.0 - 5.0)", "5"},
        {40, 6, 2, 0.0, 2.0, "3.5", "Input value is not between (0.0 - 3.0)", "2.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal.toStdString() + " " + c.accepted);
        ASSERT_TRUE(hub->GetGraphService()->NewRectTube(c.width, c.height, c.corner, 300, 0, 0, 2));
        // The document is fetched after the new tube is made, because each row works on a tube of
        // its own and the chamfer must be set on that one.
        const std::shared_ptr<CTubeDocument> tube = hub->GetGraphService()->Document();
        tube->SetSquareChamfer(c.chamferSet);
        const int boxesBefore = boxes.Texts().size();
        // The value starts at -1, which no row expects, so a dialog that never opens cannot pass
        // the comparison below.
        double offered = -1;
        answers().OnDialog([&](QDialog &p_dialog) {
            offered = GetSysPara()->m_filletRadius;
            QLineEdit *field = p_dialog.findChild<QLineEdit *>();
            ASSERT_TRUE(field);
            // The first entry must be refused with one message box and leave the dialog usable, so
            // that the second entry can be typed and confirmed.
            RetypeAndFinish(field, c.tooLarge, Qt::Key_Tab);
            RetypeAndFinish(field, c.accepted, Qt::Key_Tab);
            ButtonNamed(p_dialog, "OK")->click();
        });
        const int dialogsBefore = answers().Started();
        hub->SectionInfo();
        EXPECT_EQ(answers().Started() - dialogsBefore, 1);
        EXPECT_DOUBLE_EQ(offered, c.offered);
        EXPECT_EQ(boxes.Texts().mid(boxesBefore), QStringList{c.refusal});
        EXPECT_DOUBLE_EQ(tube->GetTubeCore().SquareChamfer(), QString(c.accepted).toDouble());
    }
}

// No chamfer for a round tube, and none while the machine is paused; a
// cancelled dialog leaves the chamfer as it was.
TEST_F(HubEditing, TheSquareChamferIsNotAskedOfARoundTubeNorWhilePaused)
{
    GetSysPara()->m_shapeTubeThickness = 2;
    ASSERT_TRUE(hub->GetGraphService()->NewRoundTube(20, 300, 0, 0));
    int dialogsBefore = answers().Started();
    hub->SectionInfo();
    EXPECT_EQ(answers().Started(), dialogsBefore);

    // The rectangle tube could take a chamfer, so here the pause alone is the reason why no dialog
    // opens.
    ASSERT_TRUE(hub->GetGraphService()->NewRectTube(40, 20, 2, 300, 0, 0, 2));
    machine.SetState(VMStatePaused);
    hub->SectionInfo();
    EXPECT_EQ(answers().Started(), dialogsBefore);

    // The same tube on an idle machine does open the dialog. This shows that the two refusals
    // above came from the tube type and the machine state.
    machine.SetState(VMStateIdle);
    answers().Reject();
    hub->SectionInfo();
    EXPECT_EQ(answers().Started(), dialogsBefore + 1);
    EXPECT_DOUBLE_EQ(hub->GetGraphService()->Document()->GetTubeCore().SquareChamfer(), 0.0);
}

// The layer parameters ---------------------------------------------------------

// Only the tabs of the layers in use show (tab b for layer b - 1); the page
// opens on the first selected contour's layer, else on the lowest in use.
TEST_F(HubEditing, TheLayerParametersShowTheUsedLayersAndOpenOnTheSelection)
{
    // Layers count from 0 and tabs from 1, so layers 1 and 3 must bring up the tabs named Layer 2
    // and Layer 4.
    parent->SetLayer(1);
    child->SetLayer(3);
    single->SetLayer(3);
    widget->ClearSelected();
    // A running machine refuses the page, and the dialog is not even created. A paused one allows
    // it, unlike the editing commands, which refuse in both the paused state and on an empty
    // document.
    machine.SetState(VMStateFifoRunning);
    hub->LayerParams();
    EXPECT_EQ(hub->LayerParamDialog(), nullptr);
    machine.SetState(VMStatePaused);
    hub->LayerParams();
    CLayerParamDlg *dialog = hub->LayerParamDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QStringList tabs;
    // isHidden asks for the button's own state, whereas isVisible would also depend on its parents
    // being shown.
    for (int tab = 1; tab <= 6; ++tab)
        if (!dialog->GetTabGroup()->button(tab)->isHidden())
            tabs << dialog->GetTabGroup()->button(tab)->text().trimmed();
    EXPECT_EQ(tabs, QStringList({"Layer 2", "Layer 4"}));
    EXPECT_EQ(dialog->CurrentLayer(), 1);
    EXPECT_TRUE(dialog->GetTabGroup()->button(2)->isChecked());
    dialog->hide();
    widget->SelectContours({single});
    hub->LayerParams();
    // The dialog was hidden, not destroyed, and the second call must bring back the same object.
    // It still has to move to the layer of the new selection and store that layer as the current
    // one.
    EXPECT_EQ(hub->LayerParamDialog(), dialog);
    EXPECT_EQ(dialog->CurrentLayer(), 3);
    EXPECT_EQ(GetSysPara()->m_currentLayer, 3);
    dialog->hide();
}

// On an empty document this member tells the user why nothing opens, where the editing commands
// stay silent. No dialog object may be created either.
TEST_F(HubEditing, TheLayerParametersNeedATube)
{
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    hub->LayerParams();
    EXPECT_EQ(boxes.Texts(), QStringList{"No valid tube graph data"});
    EXPECT_EQ(hub->LayerParamDialog(), nullptr);
}

// The page reads the values of the layer it shows, not layer 1's.
TEST_F(HubEditing, ALayerPageShowsTheValuesOfItsLayer)
{
    // The two layers get different speeds so that the text of the field tells which layer the page
    // has read: 30 belongs to layer index 3, 10 to index 0.
    GetLayerPara(0)->m_cutSpeed = 10.0;
    GetLayerPara(3)->m_cutSpeed = 30.0;
    single->SetLayer(3);
    widget->SelectContours({single});
    hub->LayerParams();
    CLayerParamDlg *dialog = hub->LayerParamDialog();
    ASSERT_NE(dialog, nullptr);
    QLineEdit *speed = nullptr;
    for (QLineEdit *edit : dialog->LayerPage()->findChildren<QLineEdit *>())
        if (edit->text() == "30")
            speed = edit;
    ASSERT_NE(speed, nullptr) << "layer 4's cut speed is shown";
    dialog->hide();
}
