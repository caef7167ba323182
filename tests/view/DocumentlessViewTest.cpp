// A view without a graph service, as the dialogs' previews are, beside the
// fixture's document view: no key of the view's key table does anything in
// it, and an editing command made for it is refused before it reaches for
// the document it does not have; the idle command and the rulers, which
// change no document, are taken.

#include "ScopedLiveParameters.h"
#include "ViewFixture.h"
#include "ViewKeyTable.h"
#include "WaitForExposed.h"

#include "Graph/TubeContour.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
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
#include "view/CombineLinkContourCmd.h"
#include "view/CommandHistory.h"
#include "view/ContourEdgeGapCmd.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CustomSortCmd.h"
#include "view/CutContourCmd.h"
#include "view/EmptyCmd.h"
#include "view/FlatRulerCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/FlyCutCmd.h"
#include "view/GuideLineCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/MicroLinkCmd.h"
#include "view/MotionBoundCmd.h"
#include "view/NodePointCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/RemoveContourCmd.h"
#include "view/RemoveSurfaceCorrectCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/ReverseOutSideCmd.h"
#include "view/RulerCmd.h"
#include "view/StartPointCmd.h"
#include "view/TubeGeneralEditCmd.h"
#include "view/TubeSurfaceCorrectCmd.h"
#include "view/ViewConstants.h"
#include "view/WeldJointCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace {

class DocumentlessView : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Ctrl+W in the document view then shows the section outline.
        GetSysPara()->m_showCrossSection = true;
        ShowTubeWithContours();
        preview = std::make_unique<CGraph3DWidget>();
        preview->resize(ViewWidth, ViewHeight);
        preview->show();
        ASSERT_TRUE(WaitForExposed(preview.get()));
    }
    void TearDown() override
    {
        CGraph3DWidget::SetHubKeyCommands({});
        preview.reset();
        ViewTest::TearDown();
    }

    void PressInPreview(int p_key, Qt::KeyboardModifiers p_modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, p_key, p_modifiers);
        QApplication::sendEvent(preview.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, p_key, p_modifiers);
        QApplication::sendEvent(preview.get(), &release);
    }

    // The process-wide switches of Ctrl+N and Ctrl+W are still off when the
    // document view's keys turn the normals and the section outline on; they
    // are turned off again.
    bool DocumentViewKeysShowNormalsAndOutline()
    {
        Key(Qt::Key_N, Qt::ControlModifier);
        Key(Qt::Key_W, Qt::ControlModifier);
        const opencascade::handle<AIS_Shape> outline = document->GetSectionOutline();
        const bool shown = !parent->NormalPresentations().empty() && !outline.IsNull() &&
                           widget->Context()->IsDisplayed(outline);
        Key(Qt::Key_N, Qt::ControlModifier);
        Key(Qt::Key_W, Qt::ControlModifier);
        return shown;
    }

    ScopedLiveParameters live;
    std::unique_ptr<CGraph3DWidget> preview;
};

class ViewTableKey : public DocumentlessView, public ::testing::WithParamInterface<ViewKey>
{
};

} // namespace

// The key reaches neither the document view's part, selection and history
// nor the hub, the parameters or the process-wide switches, and the preview
// keeps its idle command and select mode; it posts nothing.
TEST_P(ViewTableKey, DoesNothingInAViewWithoutDocument)
{
    // Two edits of the document view, the second undone: Ctrl+Z and Ctrl+Y
    // would each have one to step over.
    auto first = std::make_shared<ProbeCommand>(widget.get(), "First");
    auto second = std::make_shared<ProbeCommand>(widget.get(), "Second");
    for (const auto &edit : {first, second}) {
        edit->finishInActivate = true;
        widget->SetGraphOperateCmd(edit);
    }
    CCommandHistory::Instance()->Undo();
    ASSERT_EQ(CCommandHistory::Instance()->Current(), 0);
    widget->SelectContours({single});
    const std::vector<CTubeContour *> selected = widget->SelectedContours();
    std::vector<QString> hubCalls;
    CGraph3DWidget::SetHubKeyCommands(RecordingHubKeys(hubCalls));
    GetSysPara()->m_currentLayer = 0;
    const std::shared_ptr<GraphOperateCommand> idle = preview->GetGraphOperateCmd();
    const size_t contours = document->GetContours().size();
    messages.clear();

    PressInPreview(GetParam().key, GetParam().modifiers);

    EXPECT_EQ(preview->GetGraphOperateCmd(), idle);
    EXPECT_EQ(preview->GetContourGroupSelectMode(), WholeGroupSelect);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 2);
    EXPECT_EQ(CCommandHistory::Instance()->Current(), 0);
    EXPECT_EQ(first->undos + first->redos, 0);
    EXPECT_EQ(second->undos, 1);
    EXPECT_EQ(second->redos, 0);
    EXPECT_EQ(hubCalls, std::vector<QString>());
    EXPECT_EQ(GetSysPara()->m_currentLayer, 0);
    EXPECT_EQ(document->GetContours().size(), contours);
    EXPECT_EQ(widget->SelectedContours(), selected);
    for (const CMsgInfo &message : messages)
        ADD_FAILURE() << "posted: " << message.text.toStdString();
    EXPECT_TRUE(DocumentViewKeysShowNormalsAndOutline());
}

INSTANTIATE_TEST_SUITE_P(KeyTable, ViewTableKey, ::testing::ValuesIn(ViewKeys),
                         [](const ::testing::TestParamInfo<ViewKey> &p_info) { return std::string(p_info.param.name); });

namespace {

struct CommandMaker
{
    const char *name;
    std::function<std::shared_ptr<GraphOperateCommand>(CGraph3DWidget *)> make;
};

template <class Command, class... Arguments>
CommandMaker Maker(const char *p_name, Arguments... p_arguments)
{
    return {p_name, [=](CGraph3DWidget *p_view) { return std::make_shared<Command>(p_view, p_arguments...); }};
}

// Every class of editing command, made as its makers make it.
const CommandMaker EditingCommands[] = {
    Maker<CStartPointCmd>("StartPoint"),
    Maker<CNodePointCmd>("NodePoint"),
    Maker<CMicroLinkCmd>("MicroLink", 1.0),
    Maker<CClearMicroLinkCmd>("ClearMicroLink"),
    Maker<CColdPointCmd>("ColdPoint"),
    Maker<CClearColdPointCmd>("ClearColdPoint"),
    Maker<CGuideLineCmd>("LeadLine", 0, 3.0, 0.0),
    Maker<CClearGuideLineCmd>("ClearLeadLine"),
    Maker<CAttachLayerCmd>("Layer", 2),
    Maker<CReverseContourCmd>("Reverse"),
    Maker<CReverseOutSideCmd>("ReverseInOut"),
    Maker<CRemoveContourCmd>("Remove"),
    Maker<CCutContourCmd>("CutOff", true, gp_Ax1(gp_Pnt(0, 85, 0), gp::DX())),
    Maker<CArrayContourCmd>("Array", 2, 10.0, true),
    Maker<CContourGapCmd>("Gap", 1.0),
    Maker<CContourEdgeGapCmd>("EdgeGap", 10.0, false),
    Maker<CContourHGapCmd>("HGap", 1.0, true),
    Maker<COffsetContourCmd>("Offset", 1.0),
    Maker<CXYPlnCutCmd>("XYPlaneCut", true),
    Maker<CContourReplacePtCmd>("ReplacePoint", true, 20.0),
    Maker<CWeldJointCmd>("WeldJoint", true),
    Maker<CInnerContourCutCmd>("InnerCut", true),
    Maker<CMotionBoundCmd>("MotionBound", 10.0, 100.0, 1000.0, 10000.0),
    Maker<CClearMotionBoundCmd>("ClearMotionBound"),
    Maker<CCombineContourCmd>("Combine", true, true, true),
    Maker<CCombineLinkContourCmd>("CombineLink", true),
    Maker<CFlyCutCmd>("FlyCut", true, false, 0, 0.1, 1.0),
    Maker<CBreakContourCmd>("Break"),
    Maker<CXDirTranslateCmd>("XTranslate", 5.0),
    Maker<CYDirTranslateCmd>("YTranslate", 5.0),
    Maker<CBDirRotateCmd>("BRotate", 90.0),
    Maker<CCustomSortCmd>("CustomSort", 4, true),
    Maker<CAutoSortCmd>("AutoSort", 1),
    Maker<CFlipTubeCmd>("FlipTube"),
    Maker<CTubeSurfaceCorrectCmd>("SurfaceCorrect"),
    Maker<CRemoveSurfaceCorrectCmd>("RemoveSurfaceCorrect"),
    Maker<CTubeGeneralEditCmd>("WholeDocument", std::shared_ptr<CTubeDocument>(), std::shared_ptr<CTubeDocument>(),
                               int(HoleTubeCmdId)),
};

class EditingCommandInPreview : public DocumentlessView, public ::testing::WithParamInterface<CommandMaker>
{
};

} // namespace

// The command is refused as a fault of the program before anything changes:
// "Command Error" names what is missing, the preview is idle and nothing is
// recorded or started.
TEST_P(EditingCommandInPreview, IsRefusedBeforeItReachesForTheDocument)
{
    const std::shared_ptr<GraphOperateCommand> command = GetParam().make(preview.get());
    ASSERT_EQ(command->Document(), nullptr);
    messages.clear();

    preview->SetGraphOperateCmd(command);

    EXPECT_NE(preview->GetGraphOperateCmd(), command);
    EXPECT_EQ(preview->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_TRUE(command->IsPending());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Command Error: The view's graph service is not registered");
    EXPECT_EQ(messages[0].color, WarningColour);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, EditingCommandInPreview, ::testing::ValuesIn(EditingCommands),
                         [](const ::testing::TestParamInfo<CommandMaker> &p_info) { return std::string(p_info.param.name); });

// The idle command and the rulers change no document: a preview takes them.
TEST_F(DocumentlessView, APreviewTakesTheIdleCommandAndTheRulers)
{
    messages.clear();
    for (const std::shared_ptr<GraphOperateCommand> &command :
         {std::shared_ptr<GraphOperateCommand>(std::make_shared<CRulerCmd>(preview.get())), MakeFlatRulerCmd(preview.get())}) {
        preview->SetGraphOperateCmd(command);
        EXPECT_EQ(preview->GetGraphOperateCmd(), command);
        EXPECT_TRUE(command->IsPending());
    }
    preview->SetGraphOperateCmd(std::make_shared<CEmptyCmd>(preview.get()));
    EXPECT_EQ(preview->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_TRUE(MessagesWith("Command Error").empty());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}
