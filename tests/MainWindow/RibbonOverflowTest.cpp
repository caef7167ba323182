// The ribbon's marker "»" of the buttons a page has no room for, in the
// program's black look on screens 1280, 1600 and 1920 pixels wide (a child of
// this executable on a private X server of each width): in every language
// every button of every page is on its page or in the marker's popup.  At
// 1600 the START page of a three-chuck machine leaves chuck buttons out in
// Spanish and in Russian: a click on the marker shows them, an entry runs its
// button's command, and the click after the popup closed reaches its button.
// Clicks go to the window as the screen's do, and the application hands them
// on (to an open popup first).

#include "TranslatedOnScreen.h"
#include "WaitFor.h"

#include "params/PLCDataInfo.h"
#include "params/ParaLiveValues.h"
#include "widgets/UiHelpers.h"
#include "window/CFuncFrame.h"

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const Language AllLanguages[] = {{0, "Chinese"}, {1, "English"}, {2, "Spanish"}, {3, "Russian"}};
const Language LanguagesLeavingChucksOut[] = {{2, "Spanish"}, {3, "Russian"}};

struct ChuckButton
{
    const char *registryName;
    const char *command;
};

const ChuckButton ChuckButtons[] = {
    {"MainChuckClampBtn", "MainChuckClamp"}, {"MainChuckLooseBtn", "MainChuckLoose"},
    {"MidChuckClampBtn", "MidChuckClamp"},   {"MidChuckLooseBtn", "MidChuckLoose"},
    {"TailChuckClampBtn", "TailChuckClamp"}, {"TailChuckLooseBtn", "TailChuckLoose"},
};

// A left click as the screen gives it, the pointer moved there first: to the
// widget's window at the widget's point.  p_whileHandled runs once the click
// has been handled, also when a popup it opened runs an event loop of its
// own until it closes (the click returns only then).
void ClickOnScreen(QWidget *p_widget, QPoint p_point, const std::function<void()> &p_whileHandled = {})
{
    QWindow *window = p_widget->window()->windowHandle();
    ASSERT_TRUE(window);
    const QPoint global = p_widget->mapToGlobal(p_point);
    const QPoint at = window->mapFromGlobal(global);
    // The X server's own pointer goes there too: left elsewhere, it has the
    // server tell a popup that the pointer left it, which takes the entry
    // under the click out of hover before the entry's submenu opens.
    QCursor::setPos(global);
    ASSERT_TRUE(WaitFor([&] { return QCursor::pos() == global; }, 60000));
    QTest::mouseMove(window, at);
    bool handled = !p_whileHandled;
    if (p_whileHandled)
        QTimer::singleShot(0, window, [&] {
            p_whileHandled();
            handled = true;
        });
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(WaitFor([&] { return handled; }, 60000));
}

void ClickOnScreen(QWidget *p_widget)
{
    ClickOnScreen(p_widget, p_widget->rect().center());
}

QStringList TextsOf(const QList<QAbstractButton *> &p_buttons)
{
    QStringList texts;
    for (const QAbstractButton *button : p_buttons)
        texts << UnwrappedText(button->text());
    return texts;
}

// The texts of a popup's entries, its separators left out; none without a
// popup.
QStringList EntryTexts(const QMenu *p_popup)
{
    QStringList texts;
    for (const QAction *entry : p_popup ? p_popup->actions() : QList<QAction *>()) {
        if (!entry->isSeparator())
            texts << entry->text();
    }
    return texts;
}

// A popup up on the screen that lists the buttons by their texts.
bool ShowsTheButtons(const QMenu *p_popup, const QStringList &p_texts)
{
    if (!p_popup || !p_popup->isVisible())
        return false;
    const QStringList entries = EntryTexts(p_popup);
    return std::all_of(p_texts.begin(), p_texts.end(), [&](const QString &p_text) { return entries.contains(p_text); });
}

class RibbonOverflow : public TranslatedOnScreen
{
protected:
    // The fullest ribbon: three chucks, the weld seam seek, and on the
    // DYNAMICS page the short tail, the holder valve and custom PLC buttons.
    static void ConfigureTheFullestRibbon()
    {
        GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
        GetSysParaExt()->m_enableSeekWeldSeam = true;
        GetHardPara()->m_enableShortTail = true;
        GetHardPara()->m_holderMainValveOutput.port = 3;
        QList<CPLCGroupInfo> groups;
        for (const char *name : {"None", "Load Tube", "Unload Tube", "Blow Chips"}) {
            CPLCGroupInfo group;
            group.groupName = name;
            group.isButton = true;
            groups.append(group);
        }
        GetSysPara()->m_customPLCGroups = groups;
    }

    CFuncFrame *Ribbon() const { return window->findChild<CFuncFrame *>(); }

    // The page shown and laid out.
    QToolBar *ShowPage(int p_page) const
    {
        Ribbon()->ShowToolBar(p_page);
        QCoreApplication::processEvents();
        // Laid out at its final width: the buttons it hides for want of room
        // are those its last layout hid.
        QToolBar *page = Ribbon()->ToolBar(p_page);
        page->layout()->activate();
        QCoreApplication::processEvents();
        return page;
    }

    static QToolButton *Marker(const QToolBar &p_page)
    {
        return p_page.findChild<QToolButton *>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly);
    }

    // The page's buttons in order, those the hub hides left out.
    static QList<QAbstractButton *> PageButtons(const QToolBar &p_page)
    {
        QList<QAbstractButton *> buttons;
        for (QAction *action : p_page.actions()) {
            auto *button = qobject_cast<QAbstractButton *>(p_page.widgetForAction(action));
            if (button && action->isVisible())
                buttons << button;
        }
        return buttons;
    }

    // Shown whole within the page and clear of its marker.
    static bool OnThePage(const QToolBar &p_page, const QAbstractButton &p_button)
    {
        const QToolButton *marker = Marker(p_page);
        const bool clearOfMarker = !marker || !marker->isVisible() ||
                                   !marker->geometry().intersects(p_button.geometry());
        return p_button.isVisible() && p_page.rect().contains(p_button.geometry()) && clearOfMarker;
    }

    static QList<QAbstractButton *> LeftOut(const QToolBar &p_page)
    {
        QList<QAbstractButton *> left;
        for (QAbstractButton *button : PageButtons(p_page)) {
            if (!OnThePage(p_page, *button))
                left << button;
        }
        return left;
    }

    // A click on the page's marker; p_whileUp runs with the popup it
    // opened (null when none), up and exposed, and closes it.
    static void ClickTheMarker(const QToolBar &p_page, const std::function<void(QMenu *)> &p_whileUp)
    {
        QToolButton *marker = Marker(p_page);
        ASSERT_TRUE(marker && marker->isVisible()) << "the page has room for all its buttons";
        ClickOnScreen(marker, marker->rect().center(), [&] {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A popup without entries is never put on the screen.
            if (popup && popup->isVisible() && !popup->isEmpty()) {
                EXPECT_TRUE(WaitForExposed(popup));
            }
            p_whileUp(popup);
        });
    }

    // What a click on the marker shows: the texts of its popup's entries,
    // "<no popup>" or "<an empty popup>".
    static QStringList WhatTheMarkerShows(const QToolBar &p_page)
    {
        QStringList shown{"<no popup>"};
        ClickTheMarker(p_page, [&](QMenu *p_popup) {
            if (!p_popup)
                return;
            shown = p_popup->isVisible() && !p_popup->isEmpty() ? EntryTexts(p_popup)
                                                                : QStringList{"<an empty popup>"};
            p_popup->close();
        });
        return shown;
    }

    static QAction *EntryOf(const QMenu *p_popup, const QString &p_text)
    {
        for (QAction *entry : p_popup ? p_popup->actions() : QList<QAction *>()) {
            if (entry->text() == p_text)
                return entry;
        }
        return nullptr;
    }

    // The START page at 1600 in a language that leaves chuck buttons out,
    // and those buttons.
    QList<QAbstractButton *> HiddenChuckButtons() const
    {
        QList<QAbstractButton *> hidden;
        const QList<QAbstractButton *> left = LeftOut(*Ribbon()->ToolBar(CFuncFrame::StartPage));
        for (const ChuckButton &chuck : ChuckButtons) {
            QAbstractButton *button = hub->Button(chuck.registryName);
            if (button && left.contains(button))
                hidden << button;
        }
        return hidden;
    }

    static const char *CommandOf(const QAbstractButton *p_button, const CTQMainService &p_hub)
    {
        for (const ChuckButton &chuck : ChuckButtons) {
            if (p_hub.Button(chuck.registryName) == p_button)
                return chuck.command;
        }
        return "";
    }

    // The command a trigger of the action runs, as the interceptor records it.
    std::string CommandOfTrigger(QAction *p_action)
    {
        commands.clear();
        p_action->trigger();
        return TakeCommand();
    }

    // The command a click on the button runs, as the interceptor records it.
    std::string CommandOfClick(QAbstractButton *p_button)
    {
        commands.clear();
        p_button->click();
        return TakeCommand();
    }

    // A click on the New button, and whether it ran its command.
    bool NewRunsOnItsClick()
    {
        commands.clear();
        ClickOnScreen(hub->Button("NewBtn"), QPoint(8, 8));
        return TakeCommand() == "New";
    }
};

} // namespace

TEST_F(RibbonOverflow, DISABLED_EveryButtonIsOnItsPageOrInTheMarkersPopup)
{
    ConfigureTheFullestRibbon();
    InEachLanguage(AllLanguages, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        for (int page = 0; page < CFuncFrame::PageCount; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            QToolBar *bar = ShowPage(page);
            const QStringList left = TextsOf(LeftOut(*bar));
            if (!left.isEmpty()) {
                EXPECT_EQ(WhatTheMarkerShows(*bar).join(" | ").toStdString(), left.join(" | ").toStdString());
            }
        }
    });
}

TEST_F(RibbonOverflow, DISABLED_AClickOnTheMarkerShowsTheChuckButtonsLeftOut)
{
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    InEachLanguage(LanguagesLeavingChucksOut, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        const QStringList hidden = TextsOf(HiddenChuckButtons());
        ASSERT_FALSE(hidden.isEmpty()) << "the page has room for every chuck button";
        const QStringList shown = WhatTheMarkerShows(*Ribbon()->ToolBar(CFuncFrame::StartPage));
        for (const QString &text : hidden)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " is not in what the marker shows: "
                                              << shown.join(", ").toStdString();
    });
}

TEST_F(RibbonOverflow, DISABLED_AChuckButtonsEntryRunsItsCommand)
{
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    InEachLanguage(LanguagesLeavingChucksOut, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        RecordCommands();
        const QList<QAbstractButton *> hidden = HiddenChuckButtons();
        ASSERT_FALSE(hidden.isEmpty()) << "the page has room for every chuck button";
        for (QAbstractButton *button : hidden) {
            const QString text = UnwrappedText(button->text());
            SCOPED_TRACE(text.toStdString());
            commands.clear();
            ClickTheMarker(*Ribbon()->ToolBar(CFuncFrame::StartPage), [&](QMenu *p_popup) {
                QAction *entry = ShowsTheButtons(p_popup, {text}) ? EntryOf(p_popup, text) : nullptr;
                if (entry)
                    ClickOnScreen(p_popup, p_popup->actionGeometry(entry).center());
                else if (p_popup)
                    p_popup->close();
                EXPECT_TRUE(entry) << "the marker shows no entry of the button";
            });
            EXPECT_EQ(TakeCommand(), CommandOf(button, *hub));
            EXPECT_FALSE(QApplication::activePopupWidget()) << "the popup closes on its entry's click";
            EXPECT_FALSE(Marker(*Ribbon()->ToolBar(CFuncFrame::StartPage))->underMouse())
                << "the marker keeps its hover look";
        }
    });
}

// A menu button left out has an entry that opens its menu, headed by the
// button's own command when it has one: each enabled entry there runs what
// the button's click or its menu's entry runs.  The fullest ribbon leaves
// menu buttons of START and CRAFT out at 1600 in Spanish and Russian.
TEST_F(RibbonOverflow, DISABLED_AMenuButtonsEntryOpensItsMenuWhoseEntriesRunTheirCommands)
{
    ConfigureTheFullestRibbon();
    InEachLanguage(LanguagesLeavingChucksOut, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        RecordCommands();
        int menuButtons = 0;
        for (int page = 0; page < CFuncFrame::PageCount; ++page) {
            QToolBar *bar = ShowPage(page);
            for (QAbstractButton *button : LeftOut(*bar)) {
                auto *menuButton = qobject_cast<QToolButton *>(button);
                if (!menuButton || !menuButton->menu())
                    continue;
                ++menuButtons;
                const QString text = UnwrappedText(button->text());
                // What each entry of the button's menu in the popup runs
                // when it is triggered or, for the button's own, clicked.
                std::vector<std::string> expected;
                ClickTheMarker(*bar, [&](QMenu *p_popup) {
                    QAction *entry = ShowsTheButtons(p_popup, {text}) ? EntryOf(p_popup, text) : nullptr;
                    EXPECT_TRUE(entry && entry->menu()) << text.toStdString() << " has no entry with its menu";
                    for (QAction *action : entry && entry->menu() ? menuButton->menu()->actions() : QList<QAction *>())
                        EXPECT_TRUE(entry->menu()->actions().contains(action)) << action->text().toStdString();
                    for (QAction *inner : entry && entry->menu() ? entry->menu()->actions() : QList<QAction *>()) {
                        const bool runs = !inner->isSeparator() && inner->isEnabled() && !inner->menu();
                        expected.push_back(!runs ? std::string()
                                           : menuButton->menu()->actions().contains(inner) ? CommandOfTrigger(inner)
                                                                                           : CommandOfClick(button));
                    }
                    p_popup->close();
                });
                for (const std::string &command : expected)
                    EXPECT_NE(command, "<none>") << "an entry of " << text.toStdString() << " runs no command";
                for (size_t i = 0; i < expected.size(); ++i) {
                    if (expected[i].empty())
                        continue;
                    SCOPED_TRACE(text.toStdString() + " / entry " + std::to_string(i));
                    commands.clear();
                    ClickTheMarker(*bar, [&](QMenu *p_popup) {
                        QAction *entry = EntryOf(p_popup, text);
                        QMenu *submenu = entry->menu();
                        // Opened from the keyboard: the pointer's way runs
                        // through the popup's delay timer and the server's
                        // crossing events, which a loaded machine delivers late
                        // enough to close the entry's highlight or the
                        // popup's focus before the timer runs.
                        ASSERT_TRUE(WaitFor(
                            [&] {
                                if (!submenu->isVisible()) {
                                    p_popup->setActiveAction(entry);
                                    QTest::keyClick(p_popup, Qt::Key_Right);
                                }
                                return submenu->isVisible();
                            },
                            60000));
                        ASSERT_TRUE(WaitForExposed(submenu));
                        ClickOnScreen(submenu, submenu->actionGeometry(submenu->actions().at(int(i))).center());
                    });
                    EXPECT_EQ(TakeCommand(), expected[i]);
                    EXPECT_FALSE(QApplication::activePopupWidget()) << "a popup is still up";
                }
            }
        }
        EXPECT_GT(menuButtons, 0) << "no menu button was left out";
    });
}

// However the popup closes (an entry chosen, Escape, a second click on the
// marker), the operator's next click on a button of the page runs its
// command.  With no popup shown, the next click is the operator's one after
// the marker's.
TEST_F(RibbonOverflow, DISABLED_NoClickIsLostAfterThePopupCloses)
{
    GetHardPara()->m_machineType = MachineThreeChuckCutterMove;
    InEachLanguage(LanguagesLeavingChucksOut, "Vorlan-Black.qss", [this](const Language &, const QTranslator &) {
        ASSERT_TRUE(WaitForExposed(window.get()));
        RecordCommands();
        ASSERT_TRUE(NewRunsOnItsClick()) << "before the marker's click";
        const QList<QAbstractButton *> hidden = HiddenChuckButtons();
        ASSERT_FALSE(hidden.isEmpty()) << "the page has room for every chuck button";
        const QString firstHidden = UnwrappedText(hidden[0]->text());
        QToolBar *page = Ribbon()->ToolBar(CFuncFrame::StartPage);
        const std::pair<const char *, std::function<void(QMenu *)>> closings[] = {
            {"an entry chosen",
             [&](QMenu *p_popup) {
                 ClickOnScreen(p_popup, p_popup->actionGeometry(EntryOf(p_popup, firstHidden)).center());
             }},
            {"Escape", [](QMenu *p_popup) { QTest::keyClick(p_popup, Qt::Key_Escape); }},
            {"the marker's second click", [&](QMenu *) { ClickOnScreen(Marker(*page)); }},
        };
        for (const auto &closing : closings) {
            SCOPED_TRACE(closing.first);
            bool newRan = false;
            ClickTheMarker(*page, [&](QMenu *p_popup) {
                if (ShowsTheButtons(p_popup, {firstHidden}))
                    closing.second(p_popup);
                EXPECT_FALSE(QApplication::activePopupWidget() && QApplication::activePopupWidget()->isVisible())
                    << "a popup is still up";
                newRan = NewRunsOnItsClick();
            });
            EXPECT_TRUE(newRan) << "the click on New after the marker's ran nothing";
        }
    });
}

namespace {

// The case on a private screen whose popups take neither the keyboard nor the
// pointer from the X server (a toolkit setting made for debuggers).  A
// popup's grab moves the X focus off the window; a machine too busy for the
// test to hear within the toolkit's 400 ms where the focus went has the
// application taken for inactive, which closes its popups.  The cases hand
// their clicks and keys to the windows themselves and need no grab.
bool RunOnScreenWithoutGrabs(int p_width, const char *p_case)
{
    qputenv("QT_XCB_NO_GRAB_SERVER", "1");
    const bool passed = RunOnScreen(p_width, p_case);
    qunsetenv("QT_XCB_NO_GRAB_SERVER");
    return passed;
}

} // namespace

TEST(RibbonOverflowOnScreen, EveryButtonIsOnItsPageOrInTheMarkersPopupAt1280_1600And1920)
{
    for (int width : {1280, 1600, 1920})
        EXPECT_TRUE(RunOnScreenWithoutGrabs(width, "RibbonOverflow.DISABLED_EveryButtonIsOnItsPageOrInTheMarkersPopup"));
}

TEST(RibbonOverflowOnScreen, AClickOnTheMarkerShowsTheChuckButtonsLeftOut)
{
    EXPECT_TRUE(RunOnScreenWithoutGrabs(1600, "RibbonOverflow.DISABLED_AClickOnTheMarkerShowsTheChuckButtonsLeftOut"));
}

TEST(RibbonOverflowOnScreen, AChuckButtonsEntryRunsItsCommand)
{
    EXPECT_TRUE(RunOnScreenWithoutGrabs(1600, "RibbonOverflow.DISABLED_AChuckButtonsEntryRunsItsCommand"));
}

TEST(RibbonOverflowOnScreen, AMenuButtonsEntryOpensItsMenuWhoseEntriesRunTheirCommands)
{
    EXPECT_TRUE(RunOnScreenWithoutGrabs(1600, "RibbonOverflow.DISABLED_AMenuButtonsEntryOpensItsMenuWhoseEntriesRunTheirCommands"));
}

TEST(RibbonOverflowOnScreen, NoClickIsLostAfterThePopupCloses)
{
    EXPECT_TRUE(RunOnScreenWithoutGrabs(1600, "RibbonOverflow.DISABLED_NoClickIsLostAfterThePopupCloses"));
}
