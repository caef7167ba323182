// The commands on the whole document (flip, array, general edit), the point
// and bound commands, and the keys that make the selection commands.

#include "SelectionEditFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/ArrayContourCmd.h"
#include "view/ClearMotionBoundCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourReplacePtCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/MotionBoundCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/TubeGeneralEditCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/YDirTranslateCmd.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include <typeinfo>

namespace {

// Every edge end of every contour, in cutting order.
std::vector<gp_Pnt> EdgeEnds(CTubeDocument &p_document)
{
    // Each edge gives its first and then its last point, so a corner shared by two edges appears
    // twice. The list follows the cutting order and each edge's direction, so a changed order or
    // direction shows up as a difference and not just a moved contour.
    std::vector<gp_Pnt> ends;
    for (CTubeContour *contour : p_document.GetContourPointers()) {
        for (const PathSegment &edge : contour->EdgeList().Segments()) {
            ends.push_back(edge.PointAt(edge.FirstParameter()));
            ends.push_back(edge.PointAt(edge.LastParameter()));
        }
    }
    return ends;
}

::testing::AssertionResult SamePoints(const std::vector<gp_Pnt> &p_expected, const std::vector<gp_Pnt> &p_actual)
{
    // The sizes are compared first, since the loop below indexes both lists by the length of the
    // expected one.
    if (p_expected.size() != p_actual.size())
        return ::testing::AssertionFailure() << p_actual.size() << " points instead of " << p_expected.size();
    for (size_t i = 0; i < p_expected.size(); ++i) {
        // The allowance covers the rounding left by a transform and its inverse; exact equality
        // would fail on a part that has come back correctly.
        if (p_expected[i].Distance(p_actual[i]) > 1e-9)
            return ::testing::AssertionFailure() << "point " << i << " is " << p_expected[i].Distance(p_actual[i])
                                                 << " away";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// ---- flip, array, general edit ----

TEST_F(SelectionEditTest, AFlipWithoutContoursStaysPending)
{
    // With no contours there is no span to turn the part on, so the command must neither finish
    // nor be recorded and stays the view's current one.
    auto empty = MakeTubeDocument(TubeKind::Rectangle, 2.0);
    service->SetDocument(empty);
    auto flip = Start(std::make_shared<CFlipTubeCmd>(widget.get()));
    EXPECT_TRUE(flip->IsPending());
    EXPECT_EQ(widget->GetGraphOperateCmd(), flip);
    EXPECT_EQ(Recorded(), 0);
}

TEST_F(SelectionEditTest, AFlipTurnsThePartEndForEndAndTwiceBringsEveryContourBack)
{
    const std::vector<gp_Pnt> before = EdgeEnds(*document);
    Start(std::make_shared<CFlipTubeCmd>(widget.get()));
    ASSERT_EQ(Recorded(), 1);
    // Half a turn about the section's vertical axis, then back onto the
    // contours' span [20, 70]: a point at y 20 lands at 20 + 70 - 20.
    const PathSegment &edge = single->EdgeList().Segment(0);
    EXPECT_NEAR(edge.PointAt(edge.FirstParameter()).Y(), 70.0, 1e-9);
    const std::vector<gp_Pnt> flipped = EdgeEnds(*document);
    // A second flip is a command of its own. The part is back where it began, yet the history
    // holds two steps: the first undo gives the once-flipped part and the second the original.
    Start(std::make_shared<CFlipTubeCmd>(widget.get()));
    EXPECT_TRUE(SamePoints(before, EdgeEnds(*document)));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SamePoints(flipped, EdgeEnds(*document))) << "undo applies the exact inverse";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SamePoints(before, EdgeEnds(*document)));
}

// A part whose contours start further along the tube stays on its span:
// a point at y lands at y0 + y1 - y, not before the tube's start.
TEST_F(SelectionEditTest, AFlipKeepsThePartOnItsOwnSpanWhereverItStarts)
{
    // Moves the contours' span from [20, 70] to [60, 110], so a point at y 60 has to land at 60 +
    // 110 - 60 = 110. The groups are moved directly and not by a command, which is why a single
    // step is expected after the flip.
    gp_Trsf along;
    along.SetTranslation(gp_Vec(0.0, 40.0, 0.0));
    for (const auto &group : document->GetContourGroups())
        group->Transform(along);
    double x0, y0, z0, x1, y1, z1;
    document->GetContoursBox().Get(x0, y0, z0, x1, y1, z1);
    // Makes sure the shift took effect; on the old span the test would repeat the one before it.
    ASSERT_GT(y0, 40.0);
    const std::vector<gp_Pnt> before = EdgeEnds(*document);
    Start(std::make_shared<CFlipTubeCmd>(widget.get()));
    ASSERT_EQ(Recorded(), 1);
    double fx0, fy0, fz0, fx1, fy1, fz1;
    document->GetContoursBox().Get(fx0, fy0, fz0, fx1, fy1, fz1);
    // The span is the same before and after although every point has changed places within it.
    EXPECT_NEAR(fy0, y0, 1e-9);
    EXPECT_NEAR(fy1, y1, 1e-9);
    const std::vector<gp_Pnt> flipped = EdgeEnds(*document);
    ASSERT_EQ(flipped.size(), before.size());
    // Checks the points themselves as well as the box, with the same small allowance at both ends.
    for (const gp_Pnt &point : flipped)
        EXPECT_TRUE(point.Y() >= y0 - 1e-9 && point.Y() <= y1 + 1e-9) << point.Y();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SamePoints(before, EdgeEnds(*document)));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SamePoints(flipped, EdgeEnds(*document))) << "redo applies the kept transform";
    Start(std::make_shared<CFlipTubeCmd>(widget.get()));
    EXPECT_TRUE(SamePoints(before, EdgeEnds(*document))) << "twice gives the part back";
}

TEST_F(SelectionEditTest, AnArrayOfFiveGivesSixInstancesAndUndoTakesExactlyTheCopiesOut)
{
    // One wire, so that the copies of wires can be counted: the original and five repeats make
    // six.
    document->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(-30, 0, 20), gp_Pnt(-30, 10, 20)).Edge())});
    const auto groupsBefore = document->GetContourGroups();
    const auto orderBefore = CutOrder();
    // Start hands back the general command type; the cast is needed to reach Copies(), and the
    // assertion below stops the test before a null pointer is used.
    auto command = std::dynamic_pointer_cast<CArrayContourCmd>(
        Start(std::make_shared<CArrayContourCmd>(widget.get(), 5, 80.0, false)));
    ASSERT_TRUE(command);
    // Copies() counts groups and leaves out the originals: two groups times five copies make 10,
    // and with the two originals the document has 12. Three contours in six instances make the 18
    // in the cutting order.
    EXPECT_EQ(command->Copies().size(), 10u);
    EXPECT_EQ(document->GetContourGroups().size(), 12u);
    EXPECT_EQ(document->GetWires().size(), 6u) << "an array of the whole part repeats its wires";
    EXPECT_EQ(CutOrder().size(), 18u);
    for (const auto &copy : command->Copies())
        EXPECT_TRUE(copy->GetParent()->IsShown());

    Key(Qt::Key_Z, Qt::ControlModifier);
    // Compares the group pointers and their order, so the originals must be the same objects and
    // not equal ones made anew.
    EXPECT_EQ(document->GetContourGroups(), groupsBefore);
    EXPECT_EQ(CutOrder(), orderBefore);
    EXPECT_EQ(document->GetWires().size(), 1u);
    // The command still holds the copies after the undo, hidden and out of the document, so they
    // can be checked here.
    for (const auto &copy : command->Copies())
        EXPECT_FALSE(copy->GetParent()->IsShown());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(document->GetContourGroups().size(), 12u);
    EXPECT_EQ(document->GetWires().size(), 6u);
}

TEST_F(SelectionEditTest, AnArrayOfPartOfTheGroupsLeavesTheWiresAlone)
{
    document->SetWires({PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(-30, 0, 20), gp_Pnt(-30, 10, 20)).Edge())});
    SelectOnly({single});
    Start(std::make_shared<CArrayContourCmd>(widget.get(), 2, 15.0, true));
    // One selected group copied twice gives two new groups beside the two there were. The single
    // wire stays single because only part of the groups was repeated.
    EXPECT_EQ(document->GetContourGroups().size(), 4u);
    EXPECT_EQ(document->GetWires().size(), 1u);
}

TEST_F(SelectionEditTest, UndoOfAGeneralEditShowsTheEarlierDocumentObjectAgain)
{
    const std::shared_ptr<CTubeDocument> before = document;
    const std::shared_ptr<CTubeDocument> after = document->Clone();
    // The new document is already in the view when the command is pushed: pushing only records the
    // step and does not carry it out. The command holds both documents, so undo and redo merely
    // exchange them.
    service->SetDocument(after);
    CCommandHistory::Instance()->Push(std::make_shared<CTubeGeneralEditCmd>(widget.get(), before, after, HoleTubeCmdId));
    messages.clear();
    Key(Qt::Key_Z, Qt::ControlModifier);
    // A comparison of pointers: the earlier object itself has to come back, not a document with
    // the same content.
    EXPECT_EQ(service->Document(), before);
    // The name in the log follows from the command id given to the constructor, here
    // HoleTubeCmdId.
    EXPECT_EQ(MessagesWith("Undo Command: Hole Tube").size(), 1u);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(service->Document(), after);
    // Contours of the document that has been replaced must not stay selected.
    EXPECT_TRUE(widget->SelectedContours().empty());
}

// ---- motion bounds, surface correction, point replacement ----

TEST_F(SelectionEditTest, EachMotionBoundClickIsOneStepAndTheToolStaysWithItsLimits)
{
    Start(std::make_shared<CMotionBoundCmd>(widget.get(), 4.0, 100.0, 1000.0, 10000.0));
    // A click that meets no contour records nothing and leaves the tool in use for the clicks that
    // follow.
    ClickAt(BesideEveryContour);
    EXPECT_EQ(Recorded(), 0);
    // Away from the start point, in the middle of the front edge.
    ClickAt(gp_Pnt(-6, 20, 20));
    ClickAt(gp_Pnt(5, 30, 20));
    EXPECT_EQ(Recorded(), 2);
    ASSERT_EQ(single->GetMotionBounds().size(), 2u);
    // The second and the fourth limit given to the tool arrive as vel and jerk, which shows that
    // they are handed on in order.
    EXPECT_DOUBLE_EQ(single->GetMotionBounds().front().vel, 100.0);
    EXPECT_DOUBLE_EQ(single->GetMotionBounds().front().jerk, 10000.0);
    const auto current = widget->GetGraphOperateCmd();
    ASSERT_TRUE(current);
    // typeid on a reference to a polymorphic class gives the type of the object itself, so the
    // check below requires exactly the motion bound tool and not just some command.
    const GraphOperateCommand &currentCommand = *current;
    EXPECT_EQ(typeid(currentCommand), typeid(CMotionBoundCmd));
    EXPECT_TRUE(current->IsPending());
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Each click was recorded on its own, so the undos take the bounds away one at a time, from
    // two to one to none.
    EXPECT_EQ(single->GetMotionBounds().size(), 1u);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(single->GetMotionBounds().empty());
}

TEST_F(SelectionEditTest, ClearingMotionBoundsIsUndoneContourByContour)
{
    // Added directly to the contour, so the clearing is the only step that Ctrl+Z can undo.
    single->AddMotionBound(CurveParam{0, 5.0}, 4.0, 100.0, 1000.0, 10000.0);
    ASSERT_EQ(single->GetMotionBounds().size(), 1u);
    widget->SetContourGroupSelectMode(SingleContourSelect);
    // One contour has a bound and the other none, so the undo must give each contour its own
    // earlier list and leave parent empty.
    SelectOnly({single, parent});
    Start(std::make_shared<CClearMotionBoundCmd>(widget.get()));
    EXPECT_TRUE(single->GetMotionBounds().empty());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(single->GetMotionBounds().size(), 1u);
    EXPECT_TRUE(parent->GetMotionBounds().empty());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(single->GetMotionBounds().empty());
}

TEST_F(SelectionEditTest, ASurfaceCorrectionClickIsUndoneToNoPosition)
{
    Start(std::make_shared<CTubeSurfaceCorrectCmd>(widget.get()));
    ClickAt(OnSingleEdge);
    NaturaPosition position;
    // The call answers whether a position is set and hands it out through its argument. Undoing
    // the first correction must lead back to no position at all, not to some default.
    ASSERT_TRUE(single->GetSurfaceCorrectPoint(position));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(single->GetSurfaceCorrectPoint(position));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(single->GetSurfaceCorrectPoint(position));

    SelectOnly({single});
    Start(std::make_shared<CRemoveSurfaceCorrectCmd>(widget.get()));
    EXPECT_FALSE(single->GetSurfaceCorrectPoint(position));
    Key(Qt::Key_Z, Qt::ControlModifier);
    // A separate variable, so that the restored position is compared with the one read earlier and
    // not with itself.
    NaturaPosition restored;
    ASSERT_TRUE(single->GetSurfaceCorrectPoint(restored));
    EXPECT_DOUBLE_EQ(restored.Natura(), position.Natura());
}

TEST_F(SelectionEditTest, AReplacementOfSizeZeroClearsEveryContourAndUndoBringsThemBack)
{
    Start(std::make_shared<CContourReplacePtCmd>(widget.get(), false, 25.0));
    for (CTubeContour *contour : CutOrder())
        ASSERT_TRUE(contour->IsReplacedByPoint());
    // Kept before the replacement is cleared, to check that undo brings back the same centre and
    // not only the replaced state.
    const gp_Pnt centre = single->GetReplaceAxis().Location();
    // Size 0.0 is the value that takes a replacement away; it goes through the same command and is
    // undone like any other size.
    Start(std::make_shared<CContourReplacePtCmd>(widget.get(), false, 0.0));
    for (CTubeContour *contour : CutOrder())
        EXPECT_FALSE(contour->IsReplacedByPoint());
    Key(Qt::Key_Z, Qt::ControlModifier);
    for (CTubeContour *contour : CutOrder())
        EXPECT_TRUE(contour->IsReplacedByPoint());
    EXPECT_LT(single->GetReplaceAxis().Location().Distance(centre), 1e-12);
}

// ---- keys ----

struct CommandKeyCase
{
    const char *name;
    int key;
    const char *command; // the name in its console lines
};

class CommandKeys : public SelectionEditTest, public ::testing::WithParamInterface<CommandKeyCase>
{
};

TEST_P(CommandKeys, MakeTheirCommand)
{
    SelectOnly({single});
    messages.clear();
    Key(GetParam().key, Qt::AltModifier);
    // The whole list is compared, so the key must start exactly one command, and under the
    // expected name.
    EXPECT_EQ(MessagesWith("Command Start: "), std::vector<QString>{QString("Command Start: ") + GetParam().command});
}

// Each case also gives the test its name, and GoogleTest requires those names to be unique within
// the suite and to have no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    View, CommandKeys,
    ::testing::Values(CommandKeyCase{"AltT", Qt::Key_T, "Contour Offset"},
                      CommandKeyCase{"AltC", Qt::Key_C, "Intersect Pipe"},
                      CommandKeyCase{"AltR", Qt::Key_R, "Replact Point"},
                      CommandKeyCase{"AltW", Qt::Key_W, "Weld Joint"},
                      CommandKeyCase{"AltM", Qt::Key_M, "Combine Contour"},
                      CommandKeyCase{"AltY", Qt::Key_Y, "Contour Y-Axis Translate"},
                      CommandKeyCase{"AltX", Qt::Key_X, "Contour X-Axis Translate"},
                      CommandKeyCase{"AltG", Qt::Key_G, "Contour Edge Gap"},
                      CommandKeyCase{"AltI", Qt::Key_I, "Inner Contour Cut"},
                      CommandKeyCase{"AltH", Qt::Key_H, "Contour Break"},
                      CommandKeyCase{"AltS", Qt::Key_S, "Pure Custom Sort"},
                      CommandKeyCase{"AltF", Qt::Key_F, "Flip Tube"},
                      CommandKeyCase{"AltQ", Qt::Key_Q, "Set Surface-Center-Correction position"},
                      CommandKeyCase{"AltK", Qt::Key_K, "Remove Surface-Center-Correction position"}),
    [](const ::testing::TestParamInfo<CommandKeyCase> &p_info) { return std::string(p_info.param.name); });

TEST_F(SelectionEditTest, TheArrowKeysMoveTheSelectionByTheMoveStep)
{
    // The step is a setting shared with other tests, so the old value is kept here and put back at
    // the end.
    const double step = GetSysPara()->m_ext.m_contourMoveStepLength;
    GetSysPara()->m_ext.m_contourMoveStepLength = 2.5;
    SelectOnly({single});
    // The reference is read again after each move, so the checks rely on the contour's segment
    // being changed in place.
    const PathSegment &edge = single->EdgeList().Segment(0);
    Key(Qt::Key_Left, Qt::AltModifier);
    // The edge starts at (-10, 20, 20): left takes x to -10 - 2.5 = -12.5, and down takes y to 20
    // - 2.5 = 17.5.
    EXPECT_NEAR(edge.PointAt(edge.FirstParameter()).X(), -12.5, 1e-9);
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_NEAR(edge.PointAt(edge.FirstParameter()).Y(), 17.5, 1e-9);
    Key(Qt::Key_Up, Qt::AltModifier);
    Key(Qt::Key_Right, Qt::AltModifier);
    const PathSegment &moved = single->EdgeList().Segment(0);
    // Up and right undo the two moves by opposite steps and not through the history, so the point
    // is back where it began while four commands are recorded.
    EXPECT_LT(moved.PointAt(moved.FirstParameter()).Distance(gp_Pnt(-10, 20, 20)), 1e-9);
    EXPECT_EQ(Recorded(), 4);
    // A failed EXPECT does not leave the test, so the setting is restored even when a check above
    // fails; an ASSERT in between would skip this line.
    GetSysPara()->m_ext.m_contourMoveStepLength = step;
}
