// The window's frame: its flags, the docks with their places and sizes, the
// floating view buttons, the title tabs, and the reaction of the manual
// panel's page to the soft-limit switch.

#include "WindowFixture.h"

#include "params/ParaCatalogue.h"
#include "view/NestFrame.h"
#include "window/CFuncFrame.h"
#include "window/CManuFrame.h"
#include "window/CWarningFrame.h"

#include <QDockWidget>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolBar>

namespace {

// Checks the frame of a freshly built main window against fixed expectations: window flags, tool
// bars, docks, floating buttons and one parameter edit. SetUp builds the window before each test,
// so changes to its widgets do not carry over to the next one. The tests reach widgets by type or
// object name through findChild, or through the hub, and DockOf leads from a dock's content back
// to the dock that holds it.
class WindowStructure : public WindowTest
{
protected:
    void SetUp() override { BuildWindow(); }

    // Climbs the parent chain, starting with the widget itself, to the nearest dock. A null
    // widget, or one outside any dock, gives null.
    QDockWidget *DockOf(QWidget *p_widget) const
    {
        for (QWidget *parent = p_widget; parent; parent = parent->parentWidget())
            if (auto *dock = qobject_cast<QDockWidget *>(parent))
                return dock;
        return nullptr;
    }
};

} // namespace

TEST_F(WindowStructure, TheWindowIsFramelessWithoutContextMenu)
{
    // The sum of Qt's Window 0x1, FramelessWindowHint 0x800, system menu 0x2000, minimize 0x4000
    // and maximize 0x8000 flags. Comparing the whole value also fails on any extra flag.
    EXPECT_EQ(int(window->windowFlags()), 0xE801);
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);
    auto *title = window->findChild<QToolBar *>("TitleToolBar");
    ASSERT_TRUE(title);
    EXPECT_EQ(window->toolBarArea(title), Qt::TopToolBarArea);
    EXPECT_EQ(title->iconSize(), QSize(45, 16));
    EXPECT_FALSE(title->isMovable());
    auto *status = window->findChild<QToolBar *>("StatusToolBar");
    ASSERT_TRUE(status);
    EXPECT_EQ(window->toolBarArea(status), Qt::BottomToolBarArea);
    EXPECT_EQ(status->maximumHeight(), 28);
    for (const char *tab : {"StartTabBtn", "DrawTabBtn", "CraftTabBtn", "AdvTabBtn", "DynamicsTabBtn", "NestTabBtn"}) {
        QAbstractButton *button = hub->Button(tab);
        ASSERT_TRUE(button) << tab;
        EXPECT_EQ(button->minimumSize(), QSize(100, 32)) << tab;
        // Exactly one tab, the start tab, is checked in a new window.
        EXPECT_EQ(button->isChecked(), QString(tab) == "StartTabBtn") << tab;
    }
}

TEST_F(WindowStructure, TheDocksStandWhereTheOperatorExpectsThemAndCannotBeMoved)
{
    const struct {
        QWidget *content;
        Qt::DockWidgetArea area;
        bool visible;
    } docks[] = {
        {window->findChild<CFuncFrame *>(), Qt::TopDockWidgetArea, true},
        {window->findChild<CWarningFrame *>(), Qt::TopDockWidgetArea, false},
        {window->findChild<CManuFrame *>(), Qt::RightDockWidgetArea, true},
        {window->findChild<QToolBar *>("AxisPosToolBar"), Qt::RightDockWidgetArea, true},
        {window->findChild<QTextEdit *>("ConsoleEdit"), Qt::RightDockWidgetArea, true},
        {window->findChild<NestFrame *>(), Qt::LeftDockWidgetArea, false},
    };
    // isVisible() is false for any child of a window not yet shown, so the visibility column below
    // means something only after this call.
    window->show();
    for (const auto &d : docks) {
        // Must come before the trace, which already dereferences the content.
        ASSERT_TRUE(d.content);
        SCOPED_TRACE(d.content->objectName().toStdString());
        QDockWidget *dock = DockOf(d.content);
        ASSERT_TRUE(dock);
        EXPECT_EQ(window->dockWidgetArea(dock), d.area);
        EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
        // Qt returns null here unless a title bar widget of its own was set on the dock.
        EXPECT_TRUE(dock->titleBarWidget());
        EXPECT_EQ(dock->isVisible(), d.visible);
    }
    // The loop has already asserted this frame and its dock; a failed ASSERT there ends the whole
    // test before this dereference.
    EXPECT_EQ(DockOf(window->findChild<CFuncFrame *>())->maximumHeight(), 77);
    EXPECT_EQ(window->WarningDock()->maximumHeight(), 80);
    QDockWidget *manual = DockOf(window->findChild<CManuFrame *>());
    EXPECT_EQ(manual->maximumHeight(), 540);
    // At least 310, and as wide as the panel's buttons beside its scroll
    // bar need (ManualPanelTest checks that they read whole).
    EXPECT_GE(manual->minimumWidth(), 310);
    // QRect::right() is left + width - 1, hence the + 1: children from x 0 and 310 wide end at 309
    // and need 310.
    EXPECT_GE(manual->minimumWidth(), window->findChild<CManuFrame *>()->childrenRect().right() + 1);
    EXPECT_TRUE(qobject_cast<QScrollArea *>(manual->widget()));
    EXPECT_EQ(window->NestDock()->minimumWidth(), 310);
    EXPECT_EQ(hub->Console(), window->findChild<QTextEdit *>("ConsoleEdit"));
}

TEST_F(WindowStructure, ThirteenViewButtonsFloatOverTheViewsLeftEdge)
{
    // Steps of 35 leave 3 pixels between buttons 32 high; the steps of 45, from 260 to 305 and
    // from 480 to 525, split them into groups of 3, 6 and 4.
    const int ys[] = {190, 225, 260, 305, 340, 375, 410, 445, 480, 525, 560, 595, 630};
    const QList<QWidget *> &buttons = window->ViewButtons();
    ASSERT_EQ(buttons.size(), 13);
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = qobject_cast<QToolButton *>(buttons[i]);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->parentWidget(), window.get());
        EXPECT_EQ(button->geometry(), QRect(5, ys[i], 32, 32)) << i;
        // Only the first group of three can be checked.
        EXPECT_EQ(button->isCheckable(), i < 3) << i;
        EXPECT_EQ(button->objectName(), "ViewToolBtn");
    }
    EXPECT_EQ(hub->Button("ProcessViewBtn"), buttons.first());
    EXPECT_EQ(hub->Button("NorthWestViewBtn"), buttons.last());
}

// The standard pages do not show "Enable Soft Limit"; an edit of it on the
// panel would switch the card's soft limits by its new value.
TEST_F(WindowStructure, ASoftLimitEditSwitchesTheCardsSoftLimits)
{
    const int index = GetParaIndex("{02413144-AF52-4CE3-99E5-999112B6BEE1}");
    ASSERT_GE(index, 0);
    auto *panel = window->findChild<CManuFrame *>();
    // Counting from here keeps steps issued earlier out of the result.
    const int before = machine.Steps().ImmediateCount();
    // The handler is called directly, without an edit widget, so the test sets the live value
    // itself to match the text it passes.
    GetSysPara()->m_enableSoftLimit = true;
    panel->OnParaItemValueChanged(&GetManualParaTable()[index], "1");
    EXPECT_EQ(machine.Steps().ImmediateCount(), before + 1);
    GetSysPara()->m_enableSoftLimit = false;
    panel->OnParaItemValueChanged(&GetManualParaTable()[index], "0");
    EXPECT_EQ(machine.Steps().ImmediateCount(), before + 2);
    // Another entry must leave the count alone, which ties the two steps above to the soft-limit
    // entry.
    panel->OnParaItemValueChanged(&GetManualParaTable()[0], "1");
    EXPECT_EQ(machine.Steps().ImmediateCount(), before + 2);
}
