// The ribbon's Flip on the real window: the part turns end for end and stays
// on the span of the tube it had, wherever its contours start.

#include "WindowFixture.h"
#include "WaitForExposed.h"

#include "SquareRowDocument.h"
#include "Graph/TubeDocument.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"

#include <QTest>

TEST_F(WindowTest, TheFlipButtonKeepsThePartOnItsSpan)
{
    BuildWindow();
    window->resize(1280, 900);
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    CCommandHistory::Instance()->Clear();
    // Three squares from 50 mm on: the contours span [50, 118].
    const SquareRow row = MakeSquareRow(3, 300.0, SquareRowPitch);
    hub->GetGraphService()->SetDocument(row.document);
    double x0, y0, z0, x1, y1, z1;
    row.document->GetContoursBox().Get(x0, y0, z0, x1, y1, z1);
    ASSERT_NEAR(y0, 50.0, 1e-6);

    QTest::mouseClick(hub->Button("DrawTabBtn"), Qt::LeftButton);
    QAbstractButton *flip = hub->Button("TubeMirrorBtn");
    ASSERT_TRUE(flip && flip->isVisible());
    QTest::mouseClick(flip, Qt::LeftButton);
    ASSERT_GE(CCommandHistory::Instance()->Count(), 1);
    double f0, fy0, f1, fx1, fy1, f2;
    row.document->GetContoursBox().Get(f0, fy0, f1, fx1, fy1, f2);
    EXPECT_NEAR(fy0, y0, 1e-6);
    EXPECT_NEAR(fy1, y1, 1e-6);
    CCommandHistory::Instance()->Clear();
}
