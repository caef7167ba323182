// What the operator sees and can do at once in a new window: a part shows
// its contours without P being pressed, the view's keys that run the hub's
// commands answer without anything registered by hand, and the view's
// switches and buttons show their effect at once.

#include "WindowFixture.h"
#include "WaitFor.h"
#include "WaitForExposed.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "SquareRowDocument.h"
#include "view/Graph3DWidget.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"

#include <AIS_InteractiveContext.hxx>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <algorithm>

namespace {

// A key as the view receives it from the keyboard.
void Key(QWidget *p_view, int p_key, Qt::KeyboardModifiers p_modifiers)
{
    QKeyEvent event(QEvent::KeyPress, p_key, p_modifiers);
    QApplication::sendEvent(p_view, &event);
}

class WindowAtStart : public WindowTest
{
protected:
    void SetUp() override
    {
        BuildWindow();
        window->resize(1280, 900);
        window->show();
        ASSERT_TRUE(WaitForExposed(window.get()));
    }
};

} // namespace

TEST_F(WindowAtStart, APartShowsItsContoursWithoutP)
{
    const SquareRow part = MakeSquareRow(4, 400.0, 30.0);
    hub->GetGraphService()->SetDocument(part.document);
    EXPECT_TRUE(part.document->GetDisplayFlags() & CTubeDocument::ShowContourFlag);
    for (const auto &group : part.groups)
        EXPECT_TRUE(window->View3D()->Context()->IsDisplayed(group->GetParent()->EdgesPresentation()));
}

TEST_F(WindowAtStart, TheViewsHubKeysRunTheHubsCommands)
{
    hub->GetGraphService()->SetDocument(MakeSquareRow(4, 400.0, 30.0).document);
    CGraph3DWidget *view = window->View3D();
    view->setFocus();
    ASSERT_EQ(view->GetContourGroupSelectMode(), WholeGroupSelect);
    // A key with Shift alone: the advanced select, single contours, and back.
    Key(view, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(view->GetContourGroupSelectMode(), SingleContourSelect);
    Key(view, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(view->GetContourGroupSelectMode(), WholeGroupSelect);
    // Alt+B: the hub's ClearMotionBound, done at once and kept for undo.
    CCommandHistory::Instance()->Clear();
    Key(view, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(CCommandHistory::Instance()->CanUndo());
}

// The W switch and a view button change what the screen shows without a
// further click: what the X server holds of the view, grabbed.
namespace {

// Far above any real redraw: it only keeps a view that never redraws from
// holding the run.
constexpr int RedrawPatienceMs = 120000;

// What the X server holds of the 3D view.
QImage Grab(CGraph3DWidget *p_view)
{
    return p_view->screen()->grabWindow(p_view->winId()).toImage();
}

int DifferentPixels(const QImage &p_a, const QImage &p_b)
{
    int count = 0;
    for (int y = 0; y < std::min(p_a.height(), p_b.height()); ++y)
        for (int x = 0; x < std::min(p_a.width(), p_b.width()); ++x)
            count += p_a.pixel(x, y) != p_b.pixel(x, y);
    return count;
}

// The view once its drawing has settled: two grabs a moment apart alike.
QImage SettledView(CGraph3DWidget *p_view)
{
    QImage shown = Grab(p_view);
    WaitFor(
        [&] {
            QTest::qWait(100);
            const QImage again = Grab(p_view);
            const bool settled = DifferentPixels(shown, again) == 0;
            shown = again;
            return settled;
        },
        RedrawPatienceMs);
    return shown;
}

// Whether the view comes to show something other than p_before with no
// further click; p_now is what it then shows, settled.
bool ChangesFrom(CGraph3DWidget *p_view, const QImage &p_before, QImage &p_now)
{
    const bool changed = WaitFor([&] { return DifferentPixels(p_before, Grab(p_view)) > 100; }, RedrawPatienceMs);
    p_now = SettledView(p_view);
    return changed;
}

} // namespace

TEST_F(WindowAtStart, TheWireSwitchAndTheViewButtonsShowAtOnce)
{
    hub->GetGraphService()->SetDocument(MakeSquareRow(4, 400.0, 30.0).document);
    CGraph3DWidget *view = window->View3D();
    const QImage before = SettledView(view);
    QTest::mouseClick(hub->Button("ContourViewBtn"), Qt::LeftButton);
    QImage wire;
    EXPECT_TRUE(ChangesFrom(view, before, wire)) << "the wireframe shows without a further click";
    QTest::mouseClick(hub->Button("TopViewBtn"), Qt::LeftButton);
    QImage top;
    EXPECT_TRUE(ChangesFrom(view, wire, top)) << "the view turns without a further click";
}

// Between 1081 and 1600 pixels the axis positions stand both in their dock
// and in the status bar: every one of them follows the status tick, none
// keeps its placeholder text.
TEST_F(WindowAtStart, EveryAxisPositionLabelFollowsTheStatusTick)
{
    ASSERT_GT(window->ScreenWidth(), 1080);
    ASSERT_LE(window->ScreenWidth(), 1600);
    hub->updateStatusLabels();
    int positions = 0;
    for (const char *bar : {"StatusToolBar", "AxisPosToolBar"}) {
        auto *toolBar = window->findChild<QToolBar *>(bar);
        ASSERT_TRUE(toolBar) << bar;
        for (QLabel *label : toolBar->findChildren<QLabel *>()) {
            if (!label->text().startsWith("X:"))
                continue;
            ++positions;
            EXPECT_FALSE(label->text().contains("9999.999")) << bar << ": " << label->text().toStdString();
        }
    }
    EXPECT_EQ(positions, 2) << "the X position in the dock and in the status bar";
}
