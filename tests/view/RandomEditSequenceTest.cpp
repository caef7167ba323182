// Seeded sequences of random editing commands on a rectangle and a round
// tube: undoing every recorded command gives back the document of the start,
// attribute by attribute, and redoing them all the document of the end.
// Showing the document again changes none of it at any of these points.

#include "DocumentComparison.h"
#include "ViewFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"
#include "view/ArrayContourCmd.h"
#include "view/AttachLayerCmd.h"
#include "view/AutoSortCmd.h"
#include "view/BDirRotateCmd.h"
#include "view/BreakContourCmd.h"
#include "view/ClearColdPointCmd.h"
#include "view/ClearGuideLineCmd.h"
#include "view/ClearMicroLinkCmd.h"
#include "view/ClearMotionBoundCmd.h"
#include "view/ColdPointCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CutContourCmd.h"
#include "view/CustomSortCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/FlyCutCmd.h"
#include "view/GuideLineCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/MicroLinkCmd.h"
#include "view/MotionBoundCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/ReverseOutSideCmd.h"
#include "view/StartPointCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"

#include <functional>
#include <random>

namespace {

// Some draws record nothing, such as a click that hits no contour or an array that is skipped, so
// the test asks for more than half of these in the history, that is at least 101.
constexpr int SequenceLength = 200;
// Arrays stop growing the part beyond this many groups.
constexpr size_t MostGroupsForAnArray = 12;

struct SequenceCase
{
    // Becomes the ending of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char *name;
    TubeKind tube;
    // Fixes the whole sequence for a given build. The standard prescribes the numbers of mt19937
    // but not how the distributions use them, so another standard library may turn the same seed
    // into other commands.
    unsigned seed;
};

// Holds the random source and the steps drawn from it. The helpers share one generator, so a draw
// added, removed or moved anywhere changes what follows it for a given seed. A command takes
// either a selection made beforehand or a click made once it is current, and RandomCommand
// combines the two kinds.
class RandomEditSequence : public ViewTest, public ::testing::WithParamInterface<SequenceCase>
{
protected:
    // The tube with contours on it, shown and ordered for cutting.
    void ShowPart(TubeKind p_tube)
    {
        if (p_tube == TubeKind::Rectangle) {
            ShowTubeWithContours();
        } else {
            HoleFixture round = MakeHoleFixture(TubeKind::Round, 6.0, 2.0);
            document = round.document;
            document->CreateGroupFromEdges(round.outer);
            service->SetDocument(document);
        }
        // One cut-off near each end. The groups are added to the document directly, so it is
        // handed to the service again below to show them.
        for (double y : {5.0, 95.0})
            document->AddCutOffGroup(y);
        service->SetDocument(document);
        // Sorted before the test records the start, so this first order belongs to the state that
        // undoing must bring back.
        document->AutoSort(1);
        document->RebuildContourList();
    }

    // Both ends of the distribution are included, hence the minus one: Pick(3) gives 0, 1 or 2.
    // The count must be at least 1.
    int Pick(int p_count) { return std::uniform_int_distribution<int>(0, p_count - 1)(m_random); }
    double Between(double p_low, double p_high) { return std::uniform_real_distribution<double>(p_low, p_high)(m_random); }
    bool Toss() { return Pick(2) == 1; }

    // Null once the part has no contour left.
    CTubeContour *AnyContour()
    {
        // Asked for anew at each draw, because the commands add and remove contours and older
        // pointers may no longer hold.
        const std::vector<CTubeContour *> contours = document->GetContourPointers();
        return contours.empty() ? nullptr : contours[size_t(Pick(int(contours.size())))];
    }

    // One to three contours in either select mode.
    void SelectSome()
    {
        // The mode is not put back afterwards, so a later command that selects nothing itself
        // still runs in the mode left here.
        widget->SetContourGroupSelectMode(Toss() ? WholeGroupSelect : SingleContourSelect);
        std::vector<CTubeContour *> chosen;
        // Pick(3) starts the loop at 0, 1 or 2 and it runs down to 0, which makes one to three
        // draws. The same contour can be drawn twice, so fewer different ones may be selected.
        for (int i = Pick(3); i >= 0; --i) {
            if (CTubeContour *contour = AnyContour())
                chosen.push_back(contour);
        }
        widget->ClearSelected();
        widget->SelectContours(chosen);
    }

    // A click in the middle of an edge of a contour, with the tool current.
    void ClickOnAContour(std::shared_ptr<GraphOperateCommand> p_tool)
    {
        CTubeContour *contour = AnyContour();
        if (contour == nullptr)
            return;
        const PathSegment &edge = contour->EdgeList().Segment(Pick(contour->EdgeList().Count()));
        // Stays within the middle part of the edge, away from the corners where a neighbouring
        // edge could be hit instead. For parameters from 0 to 10 the point lies between 3 and 7.
        const gp_Pnt point = edge.PointAt(edge.FirstParameter() + Between(0.3, 0.7) * (edge.LastParameter() - edge.FirstParameter()));
        // The tool must be current before the click, which goes to whatever tool the view holds at
        // that moment.
        widget->SetGraphOperateCmd(std::move(p_tool));
        Click(PixelOf(point));
    }

    // For the commands that need no click. They work on the selection as it stands, so SelectSome
    // has to come before this.
    void Run(std::shared_ptr<GraphOperateCommand> p_command) { widget->SetGraphOperateCmd(std::move(p_command)); }

    // Shows the whole document anew, as opening it in the view does, and
    // tells whether that left every attribute as it was.
    ::testing::AssertionResult RedrawKeepsTheDocument()
    {
        // Recorded before the document is shown again, since both records are read from the same
        // object.
        const DocumentRecord shown = RecordOf(*document);
        service->SetDocument(document);
        return SameDocument(shown, RecordOf(*document));
    }

    void RandomCommand()
    {
        CGraph3DWidget *view = widget.get();
        // One entry is drawn with equal chance, and the range of the draw follows the size of the
        // table. Adding an entry or changing the order gives the fixed seeds other sequences. The
        // lambdas capture by reference and are called before this function returns.
        const std::function<void()> commands[] = {
            [&] { SelectSome(); Run(std::make_shared<CContourGapCmd>(view, Between(0.0, 2.0))); },
            [&] { SelectSome(); Run(std::make_shared<COffsetContourCmd>(view, Toss() ? 0.0 : 0.3)); },
            [&] { SelectSome(); Run(std::make_shared<CXYPlnCutCmd>(view, Toss())); },
            [&] { SelectSome(); Run(std::make_shared<CInnerContourCutCmd>(view, Toss())); },
            [&] { SelectSome(); Run(std::make_shared<CContourHGapCmd>(view, Between(0.5, 2.0), true)); },
            [&] { SelectSome(); Run(std::make_shared<CYDirTranslateCmd>(view, Between(-5.0, 5.0))); },
            [&] { SelectSome(); Run(std::make_shared<CBDirRotateCmd>(view, Between(-0.5, 0.5))); },
            [&] { SelectSome(); Run(std::make_shared<CXDirTranslateCmd>(view, Between(-3.0, 3.0))); },
            [&] { Run(std::make_shared<CAutoSortCmd>(view, 1 + Pick(2))); },
            [&] {
                SelectSome();
                // The target place is drawn from the contours present now, so it lies within the
                // current order, from 0 to the count minus one.
                Run(std::make_shared<CCustomSortCmd>(view, Pick(int(document->GetContourPointers().size())), false));
            },
            [&] { Run(std::make_shared<CFlipTubeCmd>(view)); },
            [&] {
                // Leaves only this lambda; the Escape after the table is still sent. The round
                // then adds nothing to the history.
                if (document->GetContourGroups().size() >= MostGroupsForAnArray)
                    return;
                SelectSome();
                Run(std::make_shared<CArrayContourCmd>(view, 1, Between(20.0, 60.0), true));
            },
            [&] { Run(std::make_shared<CContourReplacePtCmd>(view, false, Toss() ? 0.0 : 25.0)); },
            [&] { ClickOnAContour(std::make_shared<CMotionBoundCmd>(view, 2.0, 100.0, 1000.0, 10000.0)); },
            [&] { SelectSome(); Run(std::make_shared<CClearMotionBoundCmd>(view)); },
            [&] { ClickOnAContour(std::make_shared<CTubeSurfaceCorrectCmd>(view)); },
            [&] { SelectSome(); Run(std::make_shared<CRemoveSurfaceCorrectCmd>(view)); },
            [&] { ClickOnAContour(std::make_shared<CBreakContourCmd>(view)); },
            [&] { Run(std::make_shared<CCombineContourCmd>(view, false, true, Toss())); },
            [&] { SelectSome(); Run(std::make_shared<CFlyCutCmd>(view, false, true, 0, 0.0, 0.0)); },
            [&] { ClickOnAContour(std::make_shared<CStartPointCmd>(view)); },
            [&] { ClickOnAContour(std::make_shared<CMicroLinkCmd>(view, 1.0)); },
            [&] { SelectSome(); Run(std::make_shared<CClearMicroLinkCmd>(view)); },
            [&] { ClickOnAContour(std::make_shared<CColdPointCmd>(view)); },
            [&] { SelectSome(); Run(std::make_shared<CClearColdPointCmd>(view)); },
            [&] {
                SelectSome();
                Run(std::make_shared<CGuideLineCmd>(view, Pick(2), Between(0.5, 3.0), Between(0.2, 1.5)));
            },
            [&] { SelectSome(); Run(std::make_shared<CClearGuideLineCmd>(view)); },
            [&] { SelectSome(); Run(std::make_shared<CAttachLayerCmd>(view, Pick(7))); },
            [&] { SelectSome(); Run(std::make_shared<CReverseContourCmd>(view)); },
            [&] { SelectSome(); Run(std::make_shared<CReverseOutSideCmd>(view)); },
            [&] {
                // Removal empties the part quickly: now and then only.
                if (document->GetContourPointers().size() > 4 && Pick(4) == 0) {
                    // Reached in one of four draws of this entry, itself one of 32, so about once
                    // in 128 commands or one to two times in a sequence. The two conditions keep
                    // contours on the part for the other commands to work on.
                    SelectSome();
                    Run(std::make_shared<CRemoveContourCmd>(view));
                }
            },
            [&] {
                // Stays between the cut-offs that ShowPart places at 5 and 95.
                const double y = Between(10.0, 90.0);
                Run(std::make_shared<CCutContourCmd>(view, true, gp_Ax1(gp_Pnt(0, y, 0), gp_Dir(0, 1, 0))));
            },
        };
        commands[Pick(int(std::size(commands)))]();
        // Back to idle: a tool still waiting is left, as the operator does.
        Key(Qt::Key_Escape, Qt::NoModifier);
    }

private:
    std::mt19937 m_random;

public:
    // To be called before the first draw. An unseeded mt19937 starts from a fixed default, so
    // forgetting this would give both cases the same numbers without any error.
    void Seed(unsigned p_seed) { m_random.seed(p_seed); }
};

} // namespace

TEST_P(RandomEditSequence, UndoingAllGivesTheStartAndRedoingAllTheEnd)
{
    Seed(GetParam().seed);
    ShowPart(GetParam().tube);
    const DocumentRecord start = RecordOf(*document);
    for (int i = 0; i < SequenceLength; ++i)
        RandomCommand();
    // Taken before the redraw below, so a redraw that altered the document would not slip into the
    // record the redo is compared with.
    const DocumentRecord end = RecordOf(*document);
    CCommandHistory &history = *CCommandHistory::Instance();
    // Guards the test itself: with few recorded commands, undoing them would show little.
    EXPECT_GT(history.Count(), SequenceLength / 2);
    EXPECT_FALSE(SameDocument(start, end)) << "the sequence changed nothing";
    EXPECT_TRUE(RedrawKeepsTheDocument()) << "at the end of the sequence";

    // Undone by key rather than by calling the history, so the view's own shortcut handling is
    // part of what is tested.
    while (history.CanUndo())
        Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(SameDocument(start, RecordOf(*document))) << "after undoing all " << history.Count();
    EXPECT_TRUE(RedrawKeepsTheDocument()) << "after undoing all";
    while (history.CanRedo())
        Key(Qt::Key_Y, Qt::ControlModifier);
    // Compared with the record from before the undoing, so redoing must rebuild the result of the
    // random draws exactly, without drawing anew.
    EXPECT_TRUE(SameDocument(end, RecordOf(*document))) << "after redoing all";
    EXPECT_TRUE(RedrawKeepsTheDocument()) << "after redoing all";
}

// The generator replaces the default index, so a failure names the tube it happened on.
INSTANTIATE_TEST_SUITE_P(Seeded, RandomEditSequence,
                         ::testing::Values(SequenceCase{"Rectangle", TubeKind::Rectangle, 45u},
                                           SequenceCase{"Round", TubeKind::Round, 4511u}),
                         [](const ::testing::TestParamInfo<SequenceCase> &p_info) { return std::string(p_info.param.name); });
