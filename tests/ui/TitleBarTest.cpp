/*
 * Checks the custom title bar and the helper functions that build buttons, labels, actions and
 * tool bars, using real widgets and no mocks. The drag tests send hand-made mouse events with
 * global positions to the bar of a FramedDialog and compare the dialog's frame position with where
 * it started. The other tests click or trigger what a helper returned, then read its properties
 * and emitted signals. Each widget hangs on a dialog or parent local to the test, which deletes it
 * at the end.
 */
#include "ui/CToolCheckBtn.h"
#include "ui/ToolBarHelpers.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/UiHelpers.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A frameless dialog built the standard way, shown at a known place.
struct FramedDialog
{
    QDialog dialog{nullptr, Qt::Dialog | Qt::FramelessWindowHint};
    int exits = 0;
    // Members are initialised in the order of declaration, so dialog and exits must stand above
    // bar. The handler keeps a pointer to this object and only counts, so a click on the exit
    // button can be seen in exits.
    CCustomTitleBar *bar = MakeDialogTitleBar(&dialog, [this] { ++exits; });

    FramedDialog()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(bar);
        // The stretch takes the height left over, which keeps the bar at the top of the dialog.
        layout->addStretch();
        dialog.resize(300, 200);
        dialog.move(100, 100);
        dialog.show();
    }
    QToolButton *ExitButton() const { return dialog.findChild<QToolButton *>("ToolBarBtn"); }
};

// Mouse events with a global position, as the window system delivers them.
void SendMouse(QWidget *p_widget, QEvent::Type p_type, Qt::MouseButton p_button,
               const QPoint &p_global)
{
    // Follows Qt's rule for the held buttons: a press includes the new button, a release no longer
    // does, and a move reports what is still down. A move with Qt::LeftButton therefore means a
    // drag, and one with Qt::NoButton a plain hover.
    const Qt::MouseButtons held = p_type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : p_type == QEvent::MouseMove        ? Qt::MouseButtons(p_button)
                                                                       : p_button;
    // The local position is worked out anew for each event, because the widget travels with the
    // dialog during a drag. A move names no button of its own, as no button changed.
    QMouseEvent event(p_type, p_widget->mapFromGlobal(p_global), p_global,
                      p_type == QEvent::MouseMove ? Qt::NoButton : p_button, held, Qt::NoModifier);
    // Delivery is immediate, so the handler has finished before the caller reads the dialog's
    // position.
    QCoreApplication::sendEvent(p_widget, &event);
}

} // namespace

TEST(TitleBar, LeftDragMovesTheDialogKeepingThePressPointUnderTheCursor)
{
    FramedDialog framed;
    const QPoint start = framed.dialog.frameGeometry().topLeft();
    const QPoint press = framed.bar->mapToGlobal(QPoint(20, 5));
    SendMouse(framed.bar, QEvent::MouseButtonPress, Qt::LeftButton, press);
    SendMouse(framed.bar, QEvent::MouseMove, Qt::LeftButton, press + QPoint(40, 30));
    EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start + QPoint(40, 30));
    // Offsets count from the press point, not from the last move: the dialog ends at start + (-10,
    // 70), where adding up both moves would give (30, 100).
    SendMouse(framed.bar, QEvent::MouseMove, Qt::LeftButton, press + QPoint(-10, 70));
    EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start + QPoint(-10, 70));
    // The bar stays where it is inside the dialog.
    EXPECT_EQ(framed.bar->pos().y(), framed.dialog.layout()->contentsMargins().top());

    SendMouse(framed.bar, QEvent::MouseButtonRelease, Qt::LeftButton, press + QPoint(-10, 70));
    // After the release the bar must have forgotten the press, so even a far move leaves the
    // dialog in place.
    SendMouse(framed.bar, QEvent::MouseMove, Qt::NoButton, press + QPoint(200, 200));
    EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start + QPoint(-10, 70));
}

TEST(TitleBar, OnlyTheLeftButtonStartsOrEndsADrag)
{
    FramedDialog framed;
    const QPoint start = framed.dialog.frameGeometry().topLeft();
    const QPoint press = framed.bar->mapToGlobal(QPoint(20, 5));
    // A move with no press before it must not use a leftover or unset press point.
    SendMouse(framed.bar, QEvent::MouseMove, Qt::NoButton, press + QPoint(5, 5));
    EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start);

    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SendMouse(framed.bar, QEvent::MouseButtonPress, button, press);
        SendMouse(framed.bar, QEvent::MouseMove, button, press + QPoint(30, 30));
        EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start) << int(button);
    }

    SendMouse(framed.bar, QEvent::MouseButtonPress, Qt::LeftButton, press);
    // Releasing the right button while the left is still down must not end the drag, so the next
    // move still shifts the dialog by (7, 9).
    SendMouse(framed.bar, QEvent::MouseButtonRelease, Qt::RightButton, press);
    SendMouse(framed.bar, QEvent::MouseMove, Qt::LeftButton, press + QPoint(7, 9));
    EXPECT_EQ(framed.dialog.frameGeometry().topLeft(), start + QPoint(7, 9));
}

TEST(TitleBar, ExitButtonSitsAtTheRightEndAndReachesTheHandler)
{
    FramedDialog framed;
    QToolButton *exit = framed.ExitButton();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(framed.bar->objectName(), "CustomTitleBar");
    EXPECT_FALSE(framed.bar->isMovable());
    EXPECT_EQ(framed.bar->iconSize(), QSize(16, 16));
    EXPECT_EQ(exit->toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (int width : {300, 640}) {
        framed.dialog.resize(width, 200);
        // Lets pending layout work run, so that the bar and its button have their new places
        // before they are measured.
        QCoreApplication::processEvents();
        // QRect::right() is left + width - 1, so a button flush with the bar's end gives a gap of
        // 1, not 0. The limit of 16 leaves room for margins.
        const int rightGap = framed.bar->width() - exit->geometry().right();
        EXPECT_LT(rightGap, 16) << width;
    }
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(framed.exits, 1);
}

TEST(WidgetMakers, SetTheirPropertiesAndAUncheckableButtonNeverStaysChecked)
{
    QWidget parent;
    QToolButton *button = MakeToolButton("ViewToolBtn", "Front", "Front view", QIcon(), &parent,
                                         false, Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button->parent(), &parent);
    EXPECT_EQ(button->objectName(), "ViewToolBtn");
    EXPECT_EQ(button->text(), "Front");
    EXPECT_EQ(button->toolTip(), "Front view");
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    parent.show();
    // A click would toggle a checkable button, so the state afterwards shows that this one is not.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isChecked());

    QToolButton *sized = MakeSizedToolButton("NewFileBtn", "Round", "", QIcon(), QSize(180, 180),
                                             &parent, Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(sized->iconSize(), QSize(180, 180));
    EXPECT_FALSE(sized->isCheckable());
    EXPECT_EQ(sized->objectName(), "NewFileBtn");

    QLabel *label = MakeLabel("HintTitleLabel", "Hint", &parent);
    EXPECT_EQ(label->objectName(), "HintTitleLabel");
    EXPECT_EQ(label->text(), "Hint");
    // The window type bits must be those of a plain child widget; any other type could make the
    // label a window of its own.
    EXPECT_EQ(label->windowFlags() & Qt::WindowType_Mask, Qt::Widget);
}

// A click leaves the state the program set and reports it.
TEST(ToolCheckButton, AClickKeepsItsStateAndEmitsIt)
{
    QWidget parent;
    CToolCheckBtn *button =
        MakeToolCheckBtn("SelectToolBtn", "Select", "", QIcon(), &parent, Qt::ToolButtonIconOnly);
    EXPECT_TRUE(button->isCheckable());
    parent.show();
    // A standard checkable button toggles before it emits clicked, so the two clicks below would
    // report true, then false. This one must report the state it had: false, then true.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isChecked());
    // setChecked emits toggled but not clicked, so the spy counts the two mouse clicks alone.
    button->setChecked(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_FALSE(clicked[0][0].toBool());
    EXPECT_TRUE(clicked[1][0].toBool());
}

TEST(ToolBarMakers, ActionsMenusAndBars)
{
    QWidget parent;
    QAction *plain = MakeCheckableAction("ShowAct", "Show", "tip", QIcon(), false, &parent);
    QSignalSpy triggered(plain, &QAction::triggered);
    plain->trigger();
    ASSERT_EQ(triggered.count(), 1);
    // QAction flips a checkable action before it emits triggered, so one that began unchecked
    // would report true here.
    EXPECT_FALSE(triggered[0][0].toBool());
    EXPECT_EQ(plain->objectName(), "ShowAct");
    EXPECT_EQ(plain->toolTip(), "tip");

    CToolCheckBtn *withMenu = MakeMenuToolCheckBtn("OpenBtn", "Open", "", QIcon(), &parent);
    ASSERT_NE(withMenu->menu(), nullptr);
    // The menu has no parent to delete it, so it must go away together with its button, which the
    // lines below check.
    EXPECT_EQ(withMenu->menu()->parent(), nullptr);
    EXPECT_EQ(withMenu->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(withMenu->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // A QPointer turns null when its object is destroyed, so it can be asked about the menu after
    // the button is gone.
    QPointer<QMenu> menu = withMenu->menu();
    delete withMenu;
    // No event loop runs here, so a deletion requested through deleteLater would stay queued; this
    // delivers it for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.isNull());

    QToolBar *bar = MakeIconToolBar("FuncToolBar", QSize(24, 24), &parent);
    EXPECT_EQ(bar->objectName(), "FuncToolBar");
    EXPECT_FALSE(bar->isMovable());
    EXPECT_EQ(bar->iconSize(), QSize(24, 24));
}
