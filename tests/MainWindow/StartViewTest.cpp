// What the operator sees and can do at once in a new window: a part shows
// its contours without P being pressed, and the view's keys that run the
// hub's commands answer without anything registered by hand.

#include "WindowFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "SquareRowDocument.h"
#include "view/Graph3DWidget.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"

#include <AIS_InteractiveContext.hxx>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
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
