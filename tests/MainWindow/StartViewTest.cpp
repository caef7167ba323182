// What the operator sees and can do at once in a new window: a part shows
// its contours without P being pressed, the view's keys that run the hub's
// commands answer without anything registered by hand, and the view's
// switches and buttons show their effect at once.

#include "WindowFixture.h"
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

// What the screen shows of the 3D view once the window's events are done.
QImage ShownView(CGraph3DWidget *p_view)
{
    QApplication::processEvents();
    QTest::qWait(200);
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

} // namespace

TEST_F(WindowAtStart, TheWireSwitchAndTheViewButtonsShowAtOnce)
{
    hub->GetGraphService()->SetDocument(MakeSquareRow(4, 400.0, 30.0).document);
    CGraph3DWidget *view = window->View3D();
    const QImage before = ShownView(view);
    QTest::mouseClick(hub->Button("ContourViewBtn"), Qt::LeftButton);
    const QImage wire = ShownView(view);
    EXPECT_GT(DifferentPixels(before, wire), 100) << "the wireframe shows without a further click";
    QTest::mouseClick(hub->Button("TopViewBtn"), Qt::LeftButton);
    const QImage top = ShownView(view);
    EXPECT_GT(DifferentPixels(wire, top), 100) << "the view turns without a further click";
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
