// Undo and redo show again the presentations the contours kept while they
// were hidden, and make anew only what changed: after every step the view
// shows, object for object, what a view showing a copy of the document
// drawn anew shows, and a contour the step only hid and showed again keeps
// its edges.

#include "ViewFixture.h"
#include "WaitForExposed.h"

#include "Graph/ContourGroup.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "PresentationLook.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/ArrayContourCmd.h"
#include "view/AttachLayerCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourReplacePtCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/TubeMachine.h"
#include "view/YDirTranslateCmd.h"

#include <AIS_ListOfInteractive.hxx>

#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The fixture's contours with start points, arrows, cut order numbers and
// travel lines shown, and a second view that shows a copy drawn anew.
class KeptPresentationCommandTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        CSysPara &para = *GetSysPara();
        para.m_showPathStart = true;
        para.m_showPathDirection = true;
        para.m_showPathIndex = true;
        para.m_showJumpPath = true;
        ShowTubeWithContours();
        document->AutoSort(1);
        document->RebuildContourList();
        document->RefreshSortDisplay();
        freshView = std::make_unique<CGraph3DWidget>();
        freshView->resize(ViewWidth, ViewHeight);
        freshView->show();
        ASSERT_TRUE(WaitForExposed(freshView.get()));
        freshService = std::make_unique<CGraphService>(freshView.get());
    }

    void TearDown() override
    {
        freshService.reset();
        freshView.reset();
        ViewTest::TearDown();
    }

    // What the view shows, no contour selected (a selected one is dashed).
    std::vector<std::string> Look()
    {
        widget->ClearSelected();
        return ViewLook(widget->Context());
    }

    std::vector<std::string> LookDrawnAnew()
    {
        freshService->SetDocument(document->Clone());
        return ViewLook(freshView->Context());
    }

    std::unique_ptr<CGraph3DWidget> freshView;
    std::unique_ptr<CGraphService> freshService;
};

// The two looks alike, or what only one of them shows.
::testing::AssertionResult SameLook(const std::vector<std::string> &p_shown, const std::vector<std::string> &p_anew)
{
    std::vector<std::string> onlyShown;
    std::vector<std::string> onlyAnew;
    std::set_difference(p_shown.begin(), p_shown.end(), p_anew.begin(), p_anew.end(), std::back_inserter(onlyShown));
    std::set_difference(p_anew.begin(), p_anew.end(), p_shown.begin(), p_shown.end(), std::back_inserter(onlyAnew));
    if (onlyShown.empty() && onlyAnew.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const std::string &look : onlyShown)
        failure << "\n  shown only: " << look;
    for (const std::string &look : onlyAnew)
        failure << "\n  drawn anew only: " << look;
    return failure;
}

struct KeptCommandCase
{
    const char *name;
    std::function<std::shared_ptr<GraphOperateCommand>(CGraph3DWidget *)> make;
    // The single rectangle's edges are only hidden and shown again, or left
    // shown: the same object throughout.
    bool edgesKept;
};

const KeptCommandCase KeptCommandCases[] = {
    {"ArrayOfFive", [](CGraph3DWidget *p_view) { return std::make_shared<CArrayContourCmd>(p_view, 5, 80.0, false); },
     true},
    {"ReplacementByPoints",
     [](CGraph3DWidget *p_view) { return std::make_shared<CContourReplacePtCmd>(p_view, false, 25.0); }, true},
    {"KerfOffset", [](CGraph3DWidget *p_view) { return std::make_shared<COffsetContourCmd>(p_view, 0.5); }, true},
    {"Layer", [](CGraph3DWidget *p_view) { return std::make_shared<CAttachLayerCmd>(p_view, 2); }, true},
    {"Reversal", [](CGraph3DWidget *p_view) { return std::make_shared<CReverseContourCmd>(p_view); }, true},
    {"Removal", [](CGraph3DWidget *p_view) { return std::make_shared<CRemoveContourCmd>(p_view); }, true},
    {"MoveAlongTheTube", [](CGraph3DWidget *p_view) { return std::make_shared<CYDirTranslateCmd>(p_view, 5.0); },
     false},
};

class KeptPresentationSteps : public KeptPresentationCommandTest,
                              public ::testing::WithParamInterface<KeptCommandCase>
{
};

TEST_P(KeptPresentationSteps, EveryStepShowsWhatTheDocumentDrawnAnewShows)
{
    const KeptCommandCase &c = GetParam();
    const opencascade::handle<CTubeEdgeListInteractiveObject> edges = single->EdgesPresentation();
    ASSERT_FALSE(edges.IsNull());
    ASSERT_TRUE(SameLook(Look(), LookDrawnAnew())) << "the fixture as shown";

    widget->SelectContours({single, child});
    widget->SetGraphOperateCmd(c.make(widget.get()));
    ASSERT_EQ(CCommandHistory::Instance()->Count(), 1);
    EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "done";
    const std::vector<std::string> done = Look();
    CCommandHistory::Instance()->Undo();
    EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "undone";
    CCommandHistory::Instance()->Redo();
    EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "redone";
    EXPECT_TRUE(SameLook(Look(), done)) << "redone as done";
    CCommandHistory::Instance()->Undo();
    EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "undone again";
    if (c.edgesKept) {
        EXPECT_EQ(single->EdgesPresentation(), edges) << "the edges were made anew";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, KeptPresentationSteps, ::testing::ValuesIn(KeptCommandCases),
                         [](const ::testing::TestParamInfo<KeptCommandCase> &p_info) { return p_info.param.name; });

// The copies an undone array keeps hidden stay hidden when the view is
// fitted anew or shows the machine for a run, and show again on redo.
TEST_F(KeptPresentationCommandTest, UndoneCopiesStayHiddenWhateverTheViewShowsNext)
{
    auto array = std::make_shared<CArrayContourCmd>(widget.get(), 2, 80.0, false);
    widget->SetGraphOperateCmd(array);
    ASSERT_EQ(array->Copies().size(), 4u);
    std::vector<opencascade::handle<CTubeEdgeListInteractiveObject>> copies;
    for (const auto &copy : array->Copies())
        copies.push_back(copy->GetParent()->EdgesPresentation());
    CCommandHistory::Instance()->Undo();
    const opencascade::handle<AIS_InteractiveContext> &context = widget->Context();
    for (const auto &edges : copies)
        ASSERT_EQ(context->DisplayStatus(edges), AIS_DS_Erased) << "kept in the view, hidden";

    service->TubeMachine()->DisplayDocument();
    for (const auto &edges : copies)
        EXPECT_FALSE(context->IsDisplayed(edges)) << "shown by the run's view";
    CCommandHistory::Instance()->Redo();
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(array->Copies()[i]->GetParent()->EdgesPresentation(), copies[i]);
        EXPECT_TRUE(context->IsDisplayed(copies[i]));
    }
    CCommandHistory::Instance()->Undo();
    for (const auto &edges : copies)
        EXPECT_EQ(context->DisplayStatus(edges), AIS_DS_Erased);
}

// The kerf offset paths the view shows; the handles keep them alive, so no
// path made later can take an earlier one's place in memory.
std::vector<opencascade::handle<AIS_InteractiveObject>> ShownOffsetPaths(
    const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    AIS_ListOfInteractive objects;
    p_context->DisplayedObjects(objects);
    std::vector<opencascade::handle<AIS_InteractiveObject>> paths;
    for (const opencascade::handle<AIS_InteractiveObject> &object : objects) {
        if (!opencascade::handle<OffsetShape>::DownCast(object).IsNull())
            paths.push_back(object);
    }
    std::sort(paths.begin(), paths.end(),
              [](const auto &p_left, const auto &p_right) { return p_left.get() < p_right.get(); });
    return paths;
}

// Sets the kerf offset of the single rectangle and of the group of two; the
// paths then shown.
std::vector<opencascade::handle<AIS_InteractiveObject>> OffsetPaths(CGraph3DWidget &p_view, CTubeContour *p_single,
                                                                     CTubeContour *p_child, double p_offset)
{
    p_view.SelectContours({p_single, p_child});
    p_view.SetGraphOperateCmd(std::make_shared<COffsetContourCmd>(&p_view, p_offset));
    return ShownOffsetPaths(p_view.Context());
}

// Undone, a kerf offset leaves its paths in the view, hidden; the redo
// shows those again instead of meshing the same paths anew.
TEST_F(KeptPresentationCommandTest, ARedoneKerfOffsetShowsThePathsItKeptWhileUndone)
{
    const opencascade::handle<AIS_InteractiveContext> &context = widget->Context();
    const std::vector<opencascade::handle<AIS_InteractiveObject>> done = OffsetPaths(*widget, single, child, 0.5);
    ASSERT_EQ(done.size(), widget->SelectedContours().size());
    CCommandHistory::Instance()->Undo();
    EXPECT_TRUE(ShownOffsetPaths(context).empty());
    for (const auto &path : done)
        EXPECT_EQ(context->DisplayStatus(path), AIS_DS_Erased) << "kept in the view, hidden";
    CCommandHistory::Instance()->Redo();
    EXPECT_EQ(ShownOffsetPaths(context), done);
    EXPECT_TRUE(SameLook(Look(), LookDrawnAnew()));
}

// Undoing and redoing a change of the offset swaps the two paths each
// contour keeps, instead of meshing either anew.
TEST_F(KeptPresentationCommandTest, UndoAndRedoOfAnOffsetChangeSwapTheKeptPaths)
{
    const opencascade::handle<AIS_InteractiveContext> &context = widget->Context();
    const std::vector<opencascade::handle<AIS_InteractiveObject>> first = OffsetPaths(*widget, single, child, 0.5);
    ASSERT_EQ(first.size(), widget->SelectedContours().size());
    const std::vector<opencascade::handle<AIS_InteractiveObject>> changed = OffsetPaths(*widget, single, child, 0.8);
    ASSERT_EQ(CCommandHistory::Instance()->Count(), 2);
    ASSERT_EQ(changed.size(), first.size());
    for (const auto &path : first)
        EXPECT_EQ(context->DisplayStatus(path), AIS_DS_Erased) << "kept in the view, hidden";
    for (int round = 0; round < 2; ++round) {
        CCommandHistory::Instance()->Undo();
        EXPECT_EQ(ShownOffsetPaths(context), first) << round;
        EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "undone " << round;
        CCommandHistory::Instance()->Redo();
        EXPECT_EQ(ShownOffsetPaths(context), changed) << round;
        EXPECT_TRUE(SameLook(Look(), LookDrawnAnew())) << "redone " << round;
    }
}

} // namespace
