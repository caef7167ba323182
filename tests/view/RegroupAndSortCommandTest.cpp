// The commands that gather contours into groups anew and those that set the
// cut order: their own rules, beside the table over all commands.

#include "SelectionEditFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"
#include "view/AutoSortCmd.h"
#include "view/BreakContourCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CommandHistory.h"
#include "view/CustomSortCmd.h"
#include "view/FlyCutCmd.h"
#include "view/ViewConstants.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <climits>

namespace {

// The sort id of every group and contour and the sorted flag, by pointer.
struct CutOrderRecord
{
    // Keyed by address, so two records are equal only if the document holds the very same objects.
    // A contour rebuilt with the same shape and sort id counts as a difference.
    std::map<const CContourGroup *, int> groups;
    std::map<const CTubeContour *, int> contours;
    bool sorted = false;

    bool operator==(const CutOrderRecord &p_other) const
    {
        return groups == p_other.groups && contours == p_other.contours && sorted == p_other.sorted;
    }
};

CutOrderRecord CutOrderOf(const CTubeDocument &p_document)
{
    CutOrderRecord record;
    for (const auto &group : p_document.GetContourGroups()) {
        record.groups[group.get()] = group->GetSortID();
        for (const auto &contour : group->GetContours())
            record.contours[contour.get()] = contour->SortID();
    }
    // Part of the record, so an undo that restores the ids but not the flag is noticed.
    record.sorted = p_document.IsSorted();
    return record;
}

// A group on the top wall whose first edge is a fly-cut connection on the
// wall and whose other edge lies far off the tube: taking the fly cut apart
// builds a group of the far edge alone, which the document refuses.
std::shared_ptr<CContourGroup> FlyCutGroupReachingOffTheTube(CTubeDocument &p_document)
{
    const double z = TopZ(TubeKind::Rectangle);
    // Both faces span x from -30 to 30 and y from 0 to 100, so the edges at y 80 lie within them.
    // Each edge shares the height of the face it is paired with: the wall for the first, 5000 for
    // the second.
    const TopoDS_Face wall = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1)), -30, 30, 0, 100).Face();
    const TopoDS_Face far = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 5000), gp_Dir(0, 0, 1)), -30, 30, 0, 100).Face();
    CTubeEdgeList edges;
    // The last argument marks this edge as the fly-cut connection; the far edge below is an
    // ordinary one.
    edges.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(-10, 80, z), gp_Pnt(10, 80, z)).Edge(), wall, true));
    edges.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 80, 5000), gp_Pnt(-10, 80, 5000)).Edge(), far, false));
    // Called after the last edge is appended and before the document takes the list, so the
    // lengths cover both edges.
    edges.UpdateLengths();
    return p_document.CreateGroupFromEdges(edges);
}

} // namespace

// ---- break ----

TEST_F(SelectionEditTest, ABreakGivesTheTwoPiecesTheTwoPlacesAfterTheBrokenContour)
{
    // Read before the break, as the places below are counted from where the parent stood.
    const int brokenId = parent->SortID();
    Start(std::make_shared<CBreakContourCmd>(widget.get()));
    ClickAt(gp_Pnt(-10, 45, 20));
    ASSERT_EQ(Recorded(), 1);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), BreakContourCmdId) << "the tool stays active";
    EXPECT_TRUE(widget->GetGraphOperateCmd()->IsPending());

    // The broken parent stays as the group's disabled outline; the pieces
    // are its new children right after it, the old child after them.
    EXPECT_FALSE(parent->IsEnableManu());
    const auto &children = pairGroup->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    // The pieces are told from the old child by pointer and then put in order of their sort ids,
    // so the test does not depend on how the group stores its children.
    std::vector<std::shared_ptr<CTubeContour>> pieces;
    for (const auto &contour : children) {
        if (contour.get() != child)
            pieces.push_back(contour);
    }
    ASSERT_EQ(pieces.size(), 2u);
    std::sort(pieces.begin(), pieces.end(), [](const auto &a, const auto &b) { return a->SortID() < b->SortID(); });
    // With the parent at 1, the pieces take 2 and 3 and the old child ends at 4.
    EXPECT_EQ(pieces[0]->SortID(), brokenId + 1);
    EXPECT_EQ(pieces[1]->SortID(), brokenId + 2);
    EXPECT_EQ(child->SortID(), brokenId + 3);
    EXPECT_NEAR(pieces[0]->EdgeList().Length() + pieces[1]->EdgeList().Length(), parent->EdgeList().Length(), 1e-3)
        << "the pieces leave only a hair's breadth of the contour between them";
}

TEST_F(SelectionEditTest, ABreakOfAChildTakesItOutOfItsGroupAndUndoPutsItBack)
{
    Start(std::make_shared<CBreakContourCmd>(widget.get()));
    ClickAt(OnChildEdge);
    ASSERT_EQ(Recorded(), 1);
    const auto &children = pairGroup->GetChildren();
    // The count is two and not three because a broken child leaves the group, unlike a broken
    // parent, which stays as the disabled outline.
    EXPECT_EQ(children.size(), 2u);
    EXPECT_TRUE(std::none_of(children.begin(), children.end(), [this](const auto &c) { return c.get() == child; }));
    // Compared by address after the redo, so redoing must put the same two pieces back instead of
    // cutting new ones.
    const CutOrderRecord broken = CutOrderOf(*document);

    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(pairGroup->GetChildren().size(), 1u);
    EXPECT_EQ(pairGroup->GetChildren().front().get(), child);
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, parent, child}));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(CutOrderOf(*document), broken);
}

TEST_F(SelectionEditTest, ABreakClickOnEmptySpaceKeepsTheToolWaiting)
{
    auto tool = Start(std::make_shared<CBreakContourCmd>(widget.get()));
    ClickAt(BesideEveryContour);
    EXPECT_EQ(Recorded(), 0);
    // The same tool object, not a fresh one of its kind: a miss neither ends the command nor
    // starts it again.
    EXPECT_EQ(widget->GetGraphOperateCmd(), tool);
    EXPECT_TRUE(tool->IsPending());
    EXPECT_EQ(pairGroup->GetChildren().size(), 1u);
}

// ---- combine and fly cut ----

TEST_F(SelectionEditTest, CombiningNothingSelectedChangesNothingAndIsRecorded)
{
    widget->ClearSelected();
    const CutOrderRecord before = CutOrderOf(*document);
    // The first flag limits the command to the selection. With nothing selected it must combine
    // nothing, and not fall back to the whole document.
    Start(std::make_shared<CCombineContourCmd>(widget.get(), true, true, true));
    EXPECT_EQ(Recorded(), 1);
    EXPECT_EQ(CutOrderOf(*document), before);
    EXPECT_EQ(document->GetContourGroups().size(), 2u);
    EXPECT_EQ(MessagesWith("Command Done: Combine Contour").size(), 1u);
}

TEST_F(SelectionEditTest, ARefusedFlyCutIsReportedUnderNoNameAndStillRecorded)
{
    SelectOnly({single});
    // Selecting and setting up may have left messages, and the checks below count only those of
    // the fly cut.
    messages.clear();
    Start(std::make_shared<CFlyCutCmd>(widget.get(), true, true, 0, 0.1, 5.0));
    EXPECT_EQ(Recorded(), 1);
    const auto errors = MessagesWith("Command Error: ");
    ASSERT_EQ(errors.size(), 1u);
    // The text follows the prefix directly, with no command name between them. There is no start
    // or done line either, yet the history has gained a step.
    EXPECT_EQ(errors.front(), "Command Error: The contour does not conform to the flycut specifications");
    EXPECT_TRUE(MessagesWith("Command Start").empty());
    EXPECT_TRUE(MessagesWith("Command Done").empty());
    EXPECT_TRUE(document->IsSorted()) << "the document is ordered anew after a refusal too";
}

TEST_F(SelectionEditTest, AFailingRegroupingPutsTheDocumentBackReportsAndIsNotRecorded)
{
    const std::shared_ptr<CContourGroup> flyCut = FlyCutGroupReachingOffTheTube(*document);
    // The group was added to the document behind the view's back, so it has to be shown before it
    // can be selected.
    service->SetDocument(document);
    SelectOnly({flyCut->GetParent().get()});
    // A copy of the list of shared pointers. It keeps the old groups alive during the edit, so the
    // addresses in the record below cannot be reused by new ones.
    const auto groupsBefore = document->GetContourGroups();
    const CutOrderRecord before = CutOrderOf(*document);
    messages.clear();

    // With the first flag false the command takes the fly cut apart, which fails on the far edge
    // after the document has already been changed.
    Start(std::make_shared<CFlyCutCmd>(widget.get(), false, true, 0, 0, 0));

    // Unlike the refused fly cut, which is recorded, a regrouping that failed midway is rolled
    // back and leaves no step to undo.
    EXPECT_EQ(Recorded(), 0);
    EXPECT_EQ(MessagesWith("Command Error: ").size(), 1u);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_EQ(document->GetContourGroups(), groupsBefore);
    EXPECT_EQ(CutOrderOf(*document), before);
    // The edit hid the document first; it is shown again, not left half done.
    EXPECT_TRUE(parent->IsShown());
    EXPECT_TRUE(single->IsShown());
}

// ---- cut order ----

TEST_F(SelectionEditTest, APureSortChainPlacesContoursInTheClickedOrderAndStaysAtTheLastPlace)
{
    Start(std::make_shared<CCustomSortCmd>(widget.get(), 0, true));
    EXPECT_EQ(widget->GetContourGroupSelectMode(), SingleContourSelect);
    // The starting order is single, parent, child. Clicking single puts it at 0, where it already
    // is; child then takes place 1 and parent follows. Single goes to place 2, the last one, so
    // the index stays at 2. Clicking parent there moves the whole pair behind single.
    struct Step
    {
        gp_Pnt click;
        std::vector<CTubeContour *> order;
        int nextIndex;
    };
    // A contour of another group takes its group along: the pair stays together.
    const Step steps[] = {{OnSingleEdge, {single, parent, child}, 1},
                          {OnChildEdge, {single, child, parent}, 2},
                          {OnSingleEdge, {child, parent, single}, 2},
                          {OnParentEdge, {single, child, parent}, 2}};
    int recorded = 0;
    for (const Step &step : steps) {
        ClickAt(step.click);
        EXPECT_EQ(Recorded(), ++recorded);
        EXPECT_EQ(CutOrder(), step.order) << "step " << recorded;
        // After each click the view must hold a sort command that is waiting for the next place;
        // the index it carries shows how far the chain has come.
        const auto next = std::dynamic_pointer_cast<CCustomSortCmd>(widget->GetGraphOperateCmd());
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->IsPending());
        EXPECT_EQ(next->NextIndex(), step.nextIndex) << "step " << recorded;
    }
    // Undoing the steps one by one takes the order back step by step.
    for (int i = 3; i > 0; --i) {
        // Undoing step i + 1 must give the order step i left, so i = 3 takes back the fourth click
        // and expects the third row. The first click has no row before it and is checked against
        // the starting order after the loop.
        CCommandHistory::Instance()->Undo();
        EXPECT_EQ(CutOrder(), steps[i - 1].order);
    }
    CCommandHistory::Instance()->Undo();
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, parent, child}));
}

TEST_F(SelectionEditTest, APureSortClickOnEmptySpacePlacesNothing)
{
    auto tool = Start(std::make_shared<CCustomSortCmd>(widget.get(), 0, true));
    ClickAt(BesideEveryContour);
    EXPECT_EQ(Recorded(), 0);
    EXPECT_EQ(widget->GetGraphOperateCmd(), tool);
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, parent, child}));
    // Leaving the chain gives back the group selection.
    Key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);
}

TEST_F(SelectionEditTest, APlainSortStepThatPlacesNothingIsRecordedAndItsUndoKeepsTheOrder)
{
    // Set before the record is taken, so a step that clears the flag without its undo restoring it
    // would show up as a difference.
    document->SetSorted(true);
    const CutOrderRecord before = CutOrderOf(*document);
    // The two places just outside the valid range, which is 0 to 2 for three contours.
    for (int index : {-1, 3}) {
        SelectOnly({single});
        Start(std::make_shared<CCustomSortCmd>(widget.get(), index, false));
    }
    // The third way to place nothing: the index is valid but no contour is selected.
    widget->ClearSelected();
    Start(std::make_shared<CCustomSortCmd>(widget.get(), 0, false));
    ASSERT_EQ(Recorded(), 3);
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CutOrderOf(*document), before) << "undo " << i;
    }
    // Redoing is checked as well, since a step that did nothing the first time must not move a
    // contour when it runs again.
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(CutOrderOf(*document), before) << "redo " << i;
    }
}

TEST_F(SelectionEditTest, APlainSortStepMadeInGroupModePlacesTheSelectedContour)
{
    SelectOnly({single});
    // States what the test relies on: a plain step works from the selection in group mode, while
    // the pure sort chain switches to single contours.
    ASSERT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);
    Start(std::make_shared<CCustomSortCmd>(widget.get(), 2, false));
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{parent, child, single}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, parent, child}));
}

TEST_F(SelectionEditTest, APlainSortStepInsideAGroupMovesOnlyTheContour)
{
    // Set before selecting, so that the child is selected without its parent.
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({child});
    Start(std::make_shared<CCustomSortCmd>(widget.get(), 1, false));
    // Child takes place 1 and pushes parent to 2. Single, in the other group, keeps place 0.
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, child, parent}));
}

TEST_F(SelectionEditTest, AnAutomaticSortLeavesNoConsoleLineAndUndoesToTheOrderBefore)
{
    // Cleared so that the list can be checked for being empty: this sort must not write even the
    // done line that other commands leave.
    messages.clear();
    Start(std::make_shared<CAutoSortCmd>(widget.get(), 2));
    EXPECT_EQ(Recorded(), 1);
    // The pair now comes before single, so the order really changed and the undo below has
    // something to restore.
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{parent, child, single}));
    EXPECT_TRUE(messages.empty());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{single, parent, child}));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(CutOrder(), (std::vector<CTubeContour *>{parent, child, single}));
}

TEST(ContourIndexInDocument, IsIntMaxForNoContour)
{
    // Ordinary indexes are smaller than this, so in an ascending comparison a missing contour
    // comes last instead of passing for the first one.
    EXPECT_EQ(ContourIndexInDocument(nullptr), INT_MAX);
}
