// The hub's display, selection, view and page commands: the display
// switches and the flags they give the document, the view modes with their
// contour rule, the orientations, the measuring tool, the motion bounds and
// the ribbon pages.

#include "HubFixture.h"

#include "Graph/TubeDocument.h"
#include "view/EmptyCmd.h"
#include "view/NestFrame.h"
#include "vm/CVMState.h"
#include "window/CFuncFrame.h"

#include <QListWidget>
#include <QToolBar>
#include <QToolButton>
#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <V3d_View.hxx>

using HubDisplay = HubWithPart;

// Each show command toggles its own switch, and the document's flags follow
// all switches with the two label bits always set.
TEST_F(HubDisplay, EachShowCommandTogglesItsSwitchAndFlag)
{
    CSysPara &para = *GetSysPara();
    const struct
    {
        const char *member;
        bool *value;
        int bit;
    } cases[] = {
        {"ShowPathStart", &para.m_showPathStart, CTubeDocument::ShowStartPoints},
        {"ShowPathDir", &para.m_showPathDirection, CTubeDocument::ShowDirectionArrows},
        {"ShowPathIndex", &para.m_showPathIndex, CTubeDocument::ShowSortNumbers},
        {"ShowJumpPath", &para.m_showJumpPath, CTubeDocument::ShowTravelLines},
        {"ShowCrossSection", &para.m_showCrossSection, CTubeDocument::ShowSectionOutline},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        const bool before = *c.value;
        for (const bool toggled : {true, false}) {
            ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
            EXPECT_EQ(*c.value, toggled ? !before : before);
            const int flags = document->GetDisplayFlags();
            EXPECT_EQ(flags & 0x60, 0x60);
            EXPECT_EQ(bool(flags & c.bit), *c.value);
            EXPECT_EQ(flags, CGraphService::DisplayFlagsFromSwitches());
        }
    }
}

// The cross-section switch is not the arrows' switch, though both carry
// the same key in the catalogue.
TEST_F(HubDisplay, TheCrossSectionSwitchIsItsOwn)
{
    CSysPara &para = *GetSysPara();
    const bool arrows = para.m_showPathDirection;
    hub->ShowCrossSection();
    EXPECT_TRUE(para.m_showCrossSection);
    EXPECT_EQ(para.m_showPathDirection, arrows);
    EXPECT_FALSE(document->GetSectionOutline().IsNull());
}

// Measure starts the ruler, a second Measure ends it; it also ends another
// point-picking tool, and does nothing while the machine cuts.
TEST_F(HubDisplay, MeasureTwiceEndsTheTool)
{
    hub->Measure();
    ASSERT_TRUE(widget->GetGraphOperateCmd());
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), RulerCmdId);
    EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);

    widget->SetContourGroupSelectMode(SingleContourSelect);
    hub->Measure();
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);

    hub->StartPt();
    ASSERT_EQ(widget->GetGraphOperateCmd()->CommandId(), StartPointCmdId);
    hub->Measure();
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);

    for (const int state : {int(VMStateFifoRunning), int(VMStateSimulation), int(VMStatePausing)}) {
        machine.SetState(state);
        const auto idle = widget->GetGraphOperateCmd();
        hub->Measure();
        EXPECT_EQ(widget->GetGraphOperateCmd(), idle) << state;
    }
    machine.SetState(VMStatePaused);
    hub->Measure();
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), RulerCmdId);
    machine.SetState(VMStateIdle);
}

// The contour rule: the contours show unless a tube view is on.
TEST_F(HubDisplay, TheViewModesKeepTheContoursUnlessATubeShows)
{
    CSysPara &para = *GetSysPara();
    para.m_processViewMode = false;
    para.m_p3DViewMode = false;
    para.m_wireViewMode = false;
    const struct
    {
        const char *member;
        bool contours, shaded, wire;
    } steps[] = {
        {"ProcessViewMode", true, false, false},  // first press: the contours come
        {"ProcessViewMode", true, false, false},  // off, but no tube view shows
        {"P3DViewMode", true, true, false},       //
        {"ProcessViewMode", false, true, false},  // only the shaded tube remains
        {"P3DViewMode", true, false, false},      // no tube view left: contours back
        {"WireViewMode", true, false, true},      //
        {"ProcessViewMode", false, false, true},  //
        {"WireViewMode", true, false, false},     // wire view off: contours back
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.member);
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), step.member));
        EXPECT_EQ(para.m_processViewMode, step.contours);
        EXPECT_EQ(para.m_p3DViewMode, step.shaded);
        EXPECT_EQ(para.m_wireViewMode, step.wire);
        EXPECT_EQ(document->GetDisplayFlags(), CGraphService::DisplayFlagsFromSwitches());
        EXPECT_EQ(document->IsContoursShown(), step.contours);
        const auto &context = document->GetContext();
        EXPECT_EQ(!document->ShadedPresentation().IsNull() && context->IsDisplayed(document->ShadedPresentation()),
                  step.shaded);
        EXPECT_EQ(!document->WireframePresentation().IsNull() &&
                      context->IsDisplayed(document->WireframePresentation()),
                  step.wire);
    }
}

// The orientations look along their axis and fit the part.
TEST_F(HubDisplay, TheOrientationsLookAlongTheirAxis)
{
    const double r = 1.0 / std::sqrt(3.0);
    const struct
    {
        const char *member;
        double x, y, z;
    } cases[] = {
        {"TopView", 0, 0, 1},         {"BottomView", 0, 0, -1},     {"FrontView", 0, -1, 0},
        {"BackView", 0, 1, 0},        {"LeftView", -1, 0, 0},       {"RightView", 1, 0, 0},
        {"SouthWestView", r, -r, r},  {"SouthEastView", -r, -r, r}, {"NorthWestView", r, r, r},
        {"NorthEastView", -r, r, r},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        double x = 0, y = 0, z = 0;
        widget->View()->Proj(x, y, z);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_NEAR(z, c.z, 1e-9);
    }
    // The refit keeps the orientation.
    hub->ViewCenter();
    double x = 0, y = 0, z = 0;
    widget->View()->Proj(x, y, z);
    EXPECT_NEAR(x, -r, 1e-9);
}

TEST_F(HubDisplay, TheMotionBoundsNeedAnIdleMachineAndContours)
{
    const MemberCase cases[] = {
        {"MotionBound", 1, MotionBoundCmdId, "Motion Bound"},
        {"setMotionBound", 0, MotionBoundCmdId, "Motion Bound"},
        {"ClearMotionBound", 0, ClearMotionBoundCmdId, "Clear Motion Bound"},
    };
    for (const MemberCase &c : cases) {
        SCOPED_TRACE(c.member);
        const int dialogs = answers().Started();
        const auto made = Run(c.member);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->CommandId(), c.id);
        EXPECT_EQ(made->Name(), c.name);
        EXPECT_EQ(answers().Started() - dialogs, c.dialogs);
    }
    machine.SetState(VMStatePaused);
    for (const MemberCase &c : cases)
        EXPECT_FALSE(Run(c.member)) << c.member;
    machine.SetState(VMStateIdle);
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    for (const MemberCase &c : cases)
        EXPECT_FALSE(Run(c.member)) << c.member;
}

// The pages show one tool bar each; only the nest page shows the nest
// panel's RESULT button, the others turn the panel to its parts.
TEST_F(HubDisplay, ThePagesShowOneToolBarAndTheResultButtonOnlyForNesting)
{
    CFuncFrame frame(hub.get());
    NestFrame nest;
    hub->SetFuncFrame(&frame);
    hub->SetNestFrame(&nest);
    frame.show();
    nest.show();
    QToolButton *result = nullptr;
    for (QToolButton *button : nest.findChildren<QToolButton *>())
        if (button->text() == "RESULT")
            result = button;
    ASSERT_TRUE(result);
    const struct
    {
        const char *member;
        int page;
    } cases[] = {{"NestFunc", 4}, {"StartFunc", 0}, {"NestFunc", 4}, {"DrawFunc", 1},
                 {"CraftFunc", 2}, {"AdvFunc", 3},  {"DynamicsFunc", 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        nest.ShowResultPage();
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(frame.ToolBar(i)->isVisible(), i == c.page) << i;
        EXPECT_EQ(result->isVisible(), c.page == 4);
        if (c.page != 4) {
            EXPECT_TRUE(nest.PartList()->isVisible());
        }
    }
    hub->SetFuncFrame(nullptr);
    hub->SetNestFrame(nullptr);
}
