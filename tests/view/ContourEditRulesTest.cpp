// The rules of the click tools and the commands on the selection that the
// table test (EditCommandTable.cpp) does not show on its own.

#include "EditCommandTest.h"
#include "TubeFixtures.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "view/AttachLayerCmd.h"
#include "view/CommandHistory.h"
#include "view/GuideLineCmd.h"
#include "view/NodePointCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/StartPointCmd.h"

#include <QCursor>

namespace {

// Starts every test with the tube and its contours shown: parent and child in pairGroup, single in
// singleGroup. Clicks and keys go through the view, so the tests cover picking and key handling
// along with the commands.
class ContourEditRules : public EditCommandTest
{
protected:
    void SetUp() override
    {
        EditCommandTest::SetUp();
        ShowTubeWithContours();
    }

    // An open contour of three edges of a rectangle at y 80, shown with the rest.
    CTubeContour *AddOpenContour()
    {
        // The rectangle spans x -10 to 10 and y 80 to 90. Its first three edges are taken and the
        // fourth is left out, which keeps the contour open; the second edge runs along x 10.
        const CTubeEdgeList rectangle = RectangleOnTopFace(-10, 80, 20, 10);
        CTubeEdgeList open;
        for (int i = 0; i < 3; ++i)
            open.Append(rectangle.Segment(i));
        // Lengths are brought up to date after the last edge is in, before a contour is made of
        // the list.
        open.UpdateLengths();
        CTubeContour *contour = document->CreateGroupFromEdges(open)->GetParent().get();
        // Setting the same document again displays the new contour too, so that a click can pick
        // it. The returned pointer owns nothing; the document's group keeps the contour alive.
        service->SetDocument(document);
        return contour;
    }

    // Undo goes by the key rather than by the history directly, so the view's key handling is
    // tested with it.
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
    CCommandHistory &History() { return *CCommandHistory::Instance(); }
};

} // namespace

TEST_F(ContourEditRules, AStartPointOnAnOpenContourStaysButTheClickIsRecorded)
{
    CTubeContour *open = AddOpenContour();
    ASSERT_FALSE(open->IsClosed());
    const NaturaPosition start = open->GetStartPoint();
    Start(std::make_shared<CStartPointCmd>(widget.get()));
    ClickAt(gp_Pnt(10, 85, 20)); // the middle of the open contour's second edge
    // Without this check an unchanged start point would prove nothing, as the click might have
    // missed the contour.
    ASSERT_EQ(widget->SelectedContour(), open);
    EXPECT_EQ(open->GetStartPoint().Natura(), start.Natura());
    EXPECT_EQ(History().Count(), 1);
    EXPECT_EQ(MessagesWith("Start Point(").size(), 1u);
    // The recorded step changed nothing, so undoing and redoing it must leave the start point
    // alone as well.
    Undo();
    EXPECT_EQ(open->GetStartPoint().Natura(), start.Natura());
    Redo();
    EXPECT_EQ(open->GetStartPoint().Natura(), start.Natura());
}

TEST_F(ContourEditRules, TwoDoubleClicksAddAndRemoveANodePointAndTwoUndosGiveTheFirstListBack)
{
    Start(std::make_shared<CNodePointCmd>(widget.get()));
    DoubleClickAt(OnParent);
    ASSERT_EQ(parent->GetNodePoints().size(), 1u);
    // A second double click at the same place removes the node point. It is a step of its own, so
    // the first undo brings the point back and the second takes away the one first added.
    DoubleClickAt(OnParent);
    EXPECT_TRUE(parent->GetNodePoints().empty());
    EXPECT_EQ(History().Count(), 2);
    Undo();
    EXPECT_EQ(parent->GetNodePoints().size(), 1u);
    Undo();
    EXPECT_TRUE(parent->GetNodePoints().empty());
}

TEST_F(ContourEditRules, TheNodePointToolShowsAnOpenHandOverANodePointAndACrossElsewhere)
{
    Start(std::make_shared<CNodePointCmd>(widget.get()));
    DoubleClickAt(OnParent);
    ASSERT_EQ(parent->GetNodePoints().size(), 1u);
    Click(PixelOf(OnParent)); // the fresh tool needs a picked contour
    Hover(PixelOf(OnParent));
    EXPECT_EQ(widget->cursor().shape(), Qt::OpenHandCursor);
    Hover(PixelOf(gp_Pnt(-6, 40, 20)));
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ContourEditRules, ALockedLeadLineIsKeptThroughTheCommandItsUndoAndItsRedo)
{
    // The three contours start out differently on purpose: parent has a locked lead line, single
    // an unlocked one and child none. Undo thus has to keep the first, restore the second and
    // remove the third. The fixed height on parent makes a lost flag visible too, since the
    // command's own lead lines come out without it.
    parent->SetGuideLine(0.0, 3.0, 0);
    parent->SetGuideLineFixedHeight(true);
    parent->SetGuideLineLock(true);
    single->SetGuideLine(0.0, 3.0, 0);
    // Bundles type, length, angle and flags in one tuple, so that a single comparison covers the
    // whole lead line.
    const auto leadOf = [](const CTubeContour *p_contour) {
        return std::make_tuple(p_contour->HasGuideLine(), p_contour->GuideLineType(), p_contour->GuideLineLength(),
                               p_contour->GuideLineAngle(), p_contour->IsGuideLineFixedHeight());
    };
    const auto locked = leadOf(parent);
    Start(std::make_shared<CGuideLineCmd>(widget.get(), 1, 6.0, 0.7));
    EXPECT_EQ(leadOf(parent), locked);
    EXPECT_EQ(leadOf(single), std::make_tuple(true, 1, 6.0, 0.7, false));
    EXPECT_EQ(leadOf(child), std::make_tuple(true, 1, 6.0, 0.7, false)) << "the whole part, though nothing was selected";
    Undo();
    EXPECT_EQ(leadOf(parent), locked);
    // Undo gives back the earlier lead line of type 0 and length 3.0, not merely the absence of
    // the new one.
    EXPECT_EQ(leadOf(single), std::make_tuple(true, 0, 3.0, 0.0, false));
    EXPECT_FALSE(child->HasGuideLine());
    Redo();
    EXPECT_EQ(leadOf(parent), locked);
}

TEST_F(ContourEditRules, WithOnlyForSelectedGraphicsTheLeadLineGoesOnTheSelectionAlone)
{
    GetSysPara()->m_guideLineOnlySelected = true;
    // The setting is what limits the command: with single alone selected, parent and child must
    // get no lead line.
    SelectOnly({single});
    Start(std::make_shared<CGuideLineCmd>(widget.get(), 0, 4.0, 0.0));
    EXPECT_TRUE(single->HasGuideLine());
    EXPECT_FALSE(parent->HasGuideLine());
    EXPECT_FALSE(child->HasGuideLine());
}

// Showing the part builds nothing anew: the lead-in is built by what changes
// its contour, here a turn about the tube axis while the part was hidden (as
// the flip turns it), and the part shown again keeps every lead-in as it was.
TEST_F(ContourEditRules, ShowingThePartLeavesEveryLeadInAsItWas)
{
    Start(std::make_shared<CGuideLineCmd>(widget.get(), 1, 3.0, 0.7));
    ASSERT_TRUE(single->HasGuideLine());
    document->DisplayAll(false);
    // A turn of 0.3 radians about the tube axis, applied while everything is hidden.
    gp_Trsf turn;
    turn.SetRotation(gp::OY(), 0.3);
    document->Transform(turn, false);
    // Drops the entries whose key ends in "/shown", because one record is taken while the part is
    // hidden and the other while it is displayed. The record is passed by value, so erasing leaves
    // the caller's untouched.
    const auto withoutShownFlags = [](DocumentRecord p_record) {
        for (auto entry = p_record.values.begin(); entry != p_record.values.end();) {
            const std::string &key = entry->first;
            // The length is tested first: for a key shorter than six characters the unsigned
            // subtraction would wrap and compare would throw.
            const bool shownFlag = key.size() >= 6 && key.compare(key.size() - 6, 6, "/shown") == 0;
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
            // has no increment in its head.
            entry = shownFlag ? p_record.values.erase(entry) : std::next(entry);
        }
        return p_record;
    };
    const DocumentRecord turned = withoutShownFlags(RecordOf(*document));
    service->SetDocument(document);
    ASSERT_TRUE(single->IsShown());
    EXPECT_TRUE(SameDocument(turned, withoutShownFlags(RecordOf(*document))));
}

TEST_F(ContourEditRules, MovingContoursToTheLayerNotCutRedrawsTheTravelLinesAndSortNumbersWithoutThem)
{
    // The flags are added to those already set, and DisplayAll then builds the lines and numbers
    // that are counted below.
    document->SetDisplayFlags(document->GetDisplayFlags() | CTubeDocument::ShowTravelLines |
                              CTubeDocument::ShowSortNumbers);
    document->DisplayAll(true);
    const size_t lines = document->GetTravelLines().size();
    ASSERT_EQ(document->GetSortNumberLabels().size(), 3u);
    ASSERT_GE(lines, 1u);
    SelectOnly({single});
    Start(std::make_shared<CAttachLayerCmd>(widget.get(), CTubeContour::BackgroundLayer));
    EXPECT_EQ(single->GetLayer(), CTubeContour::BackgroundLayer);
    EXPECT_EQ(document->GetSortNumberLabels().size(), 2u);
    // Three contours carry three numbers; with single on the background layer two numbers are left
    // and the travel path has one line fewer.
    EXPECT_EQ(document->GetTravelLines().size(), lines - 1);
    Undo();
    EXPECT_EQ(document->GetSortNumberLabels().size(), 3u);
    EXPECT_EQ(document->GetTravelLines().size(), lines);
    Redo();
    EXPECT_EQ(document->GetSortNumberLabels().size(), 2u);
}

TEST_F(ContourEditRules, ControlDigitsSetTheCurrentLayerAndMoveTheSelectionThere)
{
    for (int digit = 1; digit <= 6; ++digit) {
        SelectOnly({single});
        // Qt's digit keys have consecutive codes, so Key_0 + digit is the key wanted. Layers count
        // from 0: Ctrl+1 sets layer 0 and Ctrl+6 layer 5.
        Key(Qt::Key_0 + digit, Qt::ControlModifier);
        EXPECT_EQ(GetSysPara()->m_currentLayer, digit - 1);
        EXPECT_EQ(single->GetLayer(), digit - 1);
    }
    // One recorded step for each of the six keys.
    EXPECT_EQ(History().Count(), 6);
}

TEST_F(ContourEditRules, AGroupModeReversalTurnsOnlyEnabledUnlockedParents)
{
    // Group mode turns a contour only if it is a parent, enabled and not locked in direction. Here
    // parent fails on the second condition and child on the first, which leaves single.
    parent->SetEnableManu(false); // the group stays selectable through its child
    widget->SelectAll();
    const bool parentBefore = parent->IsDirectionReverse();
    const bool childBefore = child->IsDirectionReverse();
    const bool singleBefore = single->IsDirectionReverse();
    Start(std::make_shared<CReverseContourCmd>(widget.get()));
    EXPECT_EQ(parent->IsDirectionReverse(), parentBefore) << "a disabled parent";
    EXPECT_EQ(child->IsDirectionReverse(), childBefore) << "a child";
    EXPECT_NE(single->IsDirectionReverse(), singleBefore);

    single->SetDirLock(true);
    widget->SelectAll();
    Start(std::make_shared<CReverseContourCmd>(widget.get()));
    // Still the direction from the first reversal, so the locked contour was passed over. The
    // single pick below turns it once more and so brings it back to singleBefore, with the lock
    // still set.
    EXPECT_NE(single->IsDirectionReverse(), singleBefore) << "the lock holds in group mode";
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({single});
    Start(std::make_shared<CReverseContourCmd>(widget.get()));
    EXPECT_EQ(single->IsDirectionReverse(), singleBefore) << "the operator's own pick passes the lock";
    EXPECT_TRUE(single->IsDirLock());
}

TEST_F(ContourEditRules, UndoingAGroupReversalGivesAParentWithChildrenItsDirectionBackToo)
{
    const bool before = parent->IsDirectionReverse();
    SelectOnly({parent});
    Start(std::make_shared<CReverseContourCmd>(widget.get()));
    ASSERT_NE(parent->IsDirectionReverse(), before);
    Undo();
    EXPECT_EQ(parent->IsDirectionReverse(), before);
    Redo();
    EXPECT_NE(parent->IsDirectionReverse(), before);
}

TEST_F(ContourEditRules, ReversingAnOpenContourAndUndoingPutsItsStartPointBack)
{
    CTubeContour *open = AddOpenContour();
    const NaturaPosition start = open->GetStartPoint();
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({open});
    Start(std::make_shared<CReverseContourCmd>(widget.get()));
    // An open contour starts at one of its ends, so reversing it moves the start point; the check
    // makes sure there is something for Undo to put back.
    ASSERT_NE(open->GetStartPoint().Natura(), start.Natura());
    Undo();
    EXPECT_EQ(open->GetStartPoint().Natura(), start.Natura());
    EXPECT_EQ(open->IsDirectionReverse(), false);
}

TEST_F(ContourEditRules, DeletingTheLastEnabledContourOfAGroupRemovesTheGroupAndTheTubeLengthFollows)
{
    // Taken before the deletion, because the group is looked up by its guid after it has left the
    // document.
    const QString guid = singleGroup->GetGuid();
    const double tubeLength = document->GetTubeCore().TubeLength();
    SelectOnly({single});
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(document->FindGroup(guid), nullptr);
    EXPECT_TRUE(widget->SelectedContours().empty()) << "nothing stays selected";
    // The remaining contours reach from y 40 to y 70.
    EXPECT_NEAR(document->GetTubeCore().TubeLength(), 30.0, 1e-6);
    Undo();
    // Compares pointers: Undo puts the same group object back, so pointers held elsewhere to it
    // and its contour stay valid.
    EXPECT_EQ(document->FindGroup(guid), singleGroup);
    // Compared without a tolerance, unlike the lengths worked out from the contours: Undo has to
    // give back exactly the earlier number.
    EXPECT_EQ(document->GetTubeCore().TubeLength(), tubeLength) << "the length of before";
    Redo();
    EXPECT_EQ(document->FindGroup(guid), nullptr);
    EXPECT_NEAR(document->GetTubeCore().TubeLength(), 30.0, 1e-6);
}

TEST_F(ContourEditRules, DeletingAParentLeavesItDisabledInItsGroupWhileAChildIsEnabled)
{
    widget->SetContourGroupSelectMode(SingleContourSelect);
    SelectOnly({parent});
    Start(std::make_shared<CRemoveContourCmd>(widget.get()));
    // The group stays because child is still enabled, and parent keeps its place in it, disabled
    // and hidden. Undo therefore only has to enable and show it again.
    EXPECT_EQ(document->FindGroup(pairGroup->GetGuid()), pairGroup);
    EXPECT_EQ(pairGroup->GetParent().get(), parent);
    EXPECT_FALSE(parent->IsEnableManu());
    EXPECT_FALSE(parent->IsShown());
    EXPECT_TRUE(child->IsShown());
    Undo();
    EXPECT_TRUE(parent->IsEnableManu());
    EXPECT_TRUE(parent->IsShown());
}
