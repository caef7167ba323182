/*
 * Drives the 3D view with mouse and key events and checks what it selects, draws and passes on to
 * the current command. Most cases show the fixture's tube, install a probe command that counts its
 * clicks and cancels, and aim at model points converted to pixels. The parent and child contours
 * share one group and the single stands apart, which is what the group selection cases rest on.
 * The machine state and the hub key hooks outlive a widget, so the cases that change them put them
 * back.
 */
#include "ViewFixture.h"
#include "WaitFor.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "view/CommandHistory.h"
#include "vm/CVirtualMachine.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <V3d_View.hxx>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRubberBand>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Where a pick at a pixel near the parent rectangle's first edge, from
// (-10, 40) to (10, 40) on the top wall, must land.
enum class PickResult { EdgeEnd, OnEdge, Nothing };

// Offsets are in screen pixels, because the distances at which a pick snaps or misses are tested
// on the screen; the test converts the one along the edge to millimetres.
struct PickCase
{
    const char *name;
    double pixelsFromEnd;   // along the edge, from its end at (10, 40)
    double pixelsAside;     // across the edge on the screen
    PickResult expected;
};

class PickCases : public ViewTest, public ::testing::WithParamInterface<PickCase>
{
};

// Comparing as sets leaves the order of selection, and any repeats, out of the check.
std::set<CTubeContour *> AsSet(const std::vector<CTubeContour *> &p_contours)
{
    return std::set<CTubeContour *>(p_contours.begin(), p_contours.end());
}

} // namespace

TEST_F(ViewTest, AFreshViewRotatesAndSelectsWholeGroups)
{
    EXPECT_EQ(widget->GetViewMode(), CGraph3DWidget::RotateMode);
    EXPECT_TRUE(widget->IsContourSelectEnabled());
    EXPECT_FALSE(widget->IsVertexSelectEnabled());
    EXPECT_TRUE(widget->IsRotateEnabled());
    EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    // With rotation disabled, asking for it drops the view to NoViewMode and does not leave it in
    // RotateMode.
    widget->EnableRotate(false);
    widget->rotate();
    EXPECT_EQ(widget->GetViewMode(), CGraph3DWidget::NoViewMode);
}

// A resize only tells the view its new size; the paint event that follows
// every resize draws it there.  The far corner of the grown window shows the
// view's background once the events are handled.
TEST_F(ViewTest, AResizedViewIsDrawnAtItsNewSize)
{
    const QRgb green = qRgb(0, 255, 0);
    widget->View()->SetBackgroundColor(Quantity_Color(0.0, 1.0, 0.0, Quantity_TOC_RGB));
    widget->View()->Redraw();
    const QPoint farCorner(2 * ViewWidth - 3, 2 * ViewHeight - 3);
    // The X server is shared with other tests' windows, which may cover this
    // one: it is raised before each grab, and what it then shows is its own.
    auto colourAt = [this](const QPoint &p_pixel) {
        widget->raise();
        return widget->screen()->grabWindow(widget->winId(), p_pixel.x(), p_pixel.y(), 1, 1).toImage().pixel(0, 0);
    };
    // The view's pictures reach the X server on a connection of their own,
    // and the grab goes by Qt's: what the server shows is waited for.
    ASSERT_TRUE(WaitFor([&] { return colourAt(QPoint(ViewWidth - 3, ViewHeight - 3)) == green; }, 30000));

    widget->resize(2 * ViewWidth, 2 * ViewHeight);
    EXPECT_TRUE(WaitFor(
        [&] { return colourAt(farCorner) == green && colourAt(QPoint(ViewWidth - 3, ViewHeight - 3)) == green; },
        30000));
}

TEST_P(PickCases, SnapsToAnEdgeEndOrTakesThePointUnderTheCursor)
{
    const PickCase &c = GetParam();
    ShowTubeWithContours();
    // Vertex picking is off in a fresh view; setting this probe, made with true as its last
    // argument, turns it on, and the snapping to edge ends is tested in that state.
    widget->SetGraphOperateCmd(std::make_shared<ProbeCommand>(widget.get(), QString(), true));
    ASSERT_TRUE(widget->IsVertexSelectEnabled());

    const double perPixel = MillimetresPerPixel();
    const gp_Pnt end(10, 40, 20);
    // The edge runs towards smaller X from its end: 25 pixels at 0.1 mm per pixel would give x
    // 7.5.
    const gp_Pnt alongEdge(10 - c.pixelsFromEnd * perPixel, 40, 20);
    const QPoint onScreen = PixelOf(alongEdge);
    // Across the edge on the screen: the edge runs along X, the screen's
    // direction of the tube axis is across it.
    const QPoint axis = PixelOf(gp_Pnt(10, 41, 20)) - PixelOf(end);
    // Just the direction of this one-millimetre step is used, so it is divided by its length: a
    // step of (0, -4) with pixelsAside 3 moves the cursor by (0, -3). The step must cover at least
    // one pixel, or the length is zero.
    const double axisLength = std::hypot(double(axis.x()), double(axis.y()));
    const QPoint cursor = onScreen + QPoint(int(std::lround(axis.x() / axisLength * c.pixelsAside)),
                                            int(std::lround(axis.y() / axisLength * c.pixelsAside)));
    Click(cursor);

    if (c.expected == PickResult::Nothing) {
        EXPECT_EQ(widget->SelectedContour(), nullptr);
        return;
    }
    ASSERT_EQ(widget->SelectedContour(), parent);
    const auto picked = widget->SelectedPoint();
    // The pick is an edge index and a parameter on that edge's curve; evaluating the curve gives
    // the model point to compare.
    const BRepAdaptor_Curve curve(parent->EdgeList().Segment(picked.index).Edge());
    const gp_Pnt point = curve.Value(picked.parameter);
    // The index is left unchecked here, since the corner belongs to two edges and either may be
    // reported. The tight tolerance demands the corner itself, even with the cursor seven pixels
    // away.
    if (c.expected == PickResult::EdgeEnd) {
        EXPECT_LT(point.Distance(end), 1e-9);
    } else {
        EXPECT_EQ(picked.index, 0);
        // More than five pixels from the corner proves that nothing snapped. The point must also
        // lie within two pixels of the aimed one when the cursor is three pixels aside, so the
        // pick has to land on the edge and not under the cursor.
        EXPECT_GT(point.Distance(end), 5 * perPixel);
        EXPECT_LT(point.Distance(alongEdge), 2 * perPixel);
    }
}

// The rows stand well to either side of the limits: along the edge 7 pixels snap and 25 do not,
// across it 3 pixels hit and 30 miss.
INSTANTIATE_TEST_SUITE_P(Picking, PickCases,
                         ::testing::Values(PickCase{"AtTheEnd", 0, 0, PickResult::EdgeEnd},
                                           PickCase{"SevenPixelsFromTheEnd", 7, 0, PickResult::EdgeEnd},
                                           PickCase{"OnTheEdgeFarFromItsEnds", 25, 0, PickResult::OnEdge},
                                           PickCase{"ThreePixelsBesideTheEdge", 25, 3, PickResult::OnEdge},
                                           PickCase{"FarBesideTheEdge", 25, 30, PickResult::Nothing}),
                         [](const ::testing::TestParamInfo<PickCase> &p_info) {
                             return std::string(p_info.param.name);
                         });

TEST_F(ViewTest, AClickInGroupModeSelectsTheGroupsEnabledContours)
{
    ShowTubeWithContours();
    auto command = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(command);
    Click(PixelOf(gp_Pnt(0, 40, 20)));
    EXPECT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{parent, child}));
    ASSERT_EQ(widget->SelectedContourGroups().size(), 1u);
    EXPECT_EQ(widget->SelectedContourGroups().front(), pairGroup);
    // Two contours became selected, but the command hears of one click.
    EXPECT_EQ(command->clicks, 1);

    widget->SetContourGroupSelectMode(SingleContourSelect);
    EXPECT_TRUE(widget->SelectedContours().empty()) << "a change of mode clears the selection";
    Click(PixelOf(gp_Pnt(0, 40, 20)));
    EXPECT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{parent}));
}

TEST_F(ViewTest, ADisabledContourIsNotSelectedWithItsGroup)
{
    ShowTubeWithContours();
    child->SetEnableManu(false);
    widget->SelectGroups(std::vector<std::shared_ptr<CContourGroup>>{pairGroup});
    EXPECT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{parent}));
    widget->SelectAll();
    // Exactly one contour, the disabled child, may be missing from the selection.
    EXPECT_EQ(widget->SelectedContours().size() + 1, document->GetContours().size());
}

TEST_F(ViewTest, ADragIsNotAClick)
{
    ShowTubeWithContours();
    auto command = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(command);
    // The drag starts on the parent's edge, where a plain click would select, so the movement
    // alone accounts for the empty result.
    const QPoint start = PixelOf(gp_Pnt(0, 40, 20));
    Hover(start);
    Press(start);
    MoveHeld(start + QPoint(20, 20));
    Release(start + QPoint(20, 20));
    EXPECT_EQ(command->clicks, 0);
    EXPECT_EQ(widget->SelectedContour(), nullptr);
}

// The selection rectangle's own style goes with the view.
TEST_F(ViewTest, TheRubberBandsStyleGoesWithTheView)
{
    ShowTubeWithContours();
    const QPoint start = PixelOf(gp_Pnt(0, 40, 20));
    Hover(start);
    Press(start);
    MoveHeld(start + QPoint(20, 20));
    Release(start + QPoint(20, 20));
    auto *band = widget->findChild<QRubberBand *>();
    ASSERT_NE(band, nullptr);
    // A QPointer turns null when its object is destroyed, which makes the style's end visible
    // after the view is gone.
    const QPointer<QStyle> style = band->style();
    // The application's style outlives the view, so the last check means something only if the
    // band has a style of its own.
    ASSERT_NE(style.data(), QApplication::style());
    widget.reset();
    EXPECT_TRUE(style.isNull());
}

TEST_F(ViewTest, ControlClickTogglesTheContourWithoutReachingTheCommand)
{
    ShowTubeWithContours();
    auto command = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(command);
    Click(PixelOf(gp_Pnt(0, 20, 20)));
    ASSERT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{single}));
    // Group mode widens the toggle too: one Ctrl+click on the parent adds the child with it.
    Click(PixelOf(gp_Pnt(0, 40, 20)), Qt::ControlModifier);
    EXPECT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{single, parent, child}));
    Click(PixelOf(gp_Pnt(0, 20, 20)), Qt::ControlModifier);
    EXPECT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{parent, child}));
    // The one click counted is the plain one at the start; neither Ctrl+click was passed on.
    EXPECT_EQ(command->clicks, 1);
}

TEST_F(ViewTest, ReverseSelectionInGroupModeNeverTakesAGroupThatWasSelected)
{
    ShowTubeWithContours();
    widget->SelectContours({parent});
    ASSERT_EQ(AsSet(widget->SelectedContours()), (std::set<CTubeContour *>{parent, child}));
    // Neither member of the pair may come back: if one of them counted as unselected, group mode
    // could bring in both.
    widget->ReverseSelected();
    const std::set<CTubeContour *> reversed = AsSet(widget->SelectedContours());
    EXPECT_EQ(reversed.count(parent) + reversed.count(child), 0u);
    EXPECT_EQ(reversed.count(single), 1u);
}

TEST_F(ViewTest, KeysDoNothingWhileTheMachineIsBusy)
{
    ShowTubeWithContours();
    // The machine is a global shared with other tests, so its state is put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure and so still reach that line;
    // an ASSERT would return before it.
    const int state = g_virtualMachine.GetState();
    for (int busy : {int(VMStateActionList), int(VMStateFifoRunning), int(VMStatePaused)}) {
        g_virtualMachine.SetState(busy);
        Key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(widget->SelectedContours().empty()) << "state " << busy;
        Key(Qt::Key_J, Qt::AltModifier);
        EXPECT_EQ(widget->GetContourGroupSelectMode(), WholeGroupSelect) << "state " << busy;
    }
    // Despite its name this state does not block the keys. The same two keys now work, which shows
    // that the states above were what held them back.
    g_virtualMachine.SetState(VMStateBusy);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(widget->SelectedContours().size(), document->GetContours().size());
    Key(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(widget->GetContourGroupSelectMode(), SingleContourSelect);
    g_virtualMachine.SetState(state);
}

TEST_F(ViewTest, EscapeCancelsThePendingCommandAndHubKeysGoThroughTheHubsHooks)
{
    auto command = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(command);
    Key(Qt::Key_Escape, Qt::NoModifier);
    // More than one cancel is accepted; what matters is that the command is told and the idle one
    // takes its place.
    EXPECT_GE(command->cancels, 1);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);

    // The hooks write into this local list, and they are static to the widget class, so they must
    // be cleared before the list goes out of scope.
    std::vector<QString> called;
    CGraph3DWidget::SetHubKeyCommands(RecordingHubKeys(called));
    Key(Qt::Key_O, Qt::ControlModifier);
    Key(Qt::Key_P, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::AltModifier);
    Key(Qt::Key_B, Qt::AltModifier);
    Key(Qt::Key_Shift, Qt::ShiftModifier);
    Key(Qt::Key_A, Qt::ShiftModifier);
    Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    CGraph3DWidget::SetHubKeyCommands({});
    // Seven key presses must give five calls in this order, so some combinations reach no hook.
    // Open appears once, which shows that Ctrl+Shift+O is not taken for Ctrl+O.
    EXPECT_EQ(called, (std::vector<QString>{"Open", "Options", "MotionBound", "ClearMotionBound", "AdvSelectMode"}));
}

