// The ribbon's parameter-dependent items: the layer bar's buttons, the
// DYNAMICS page's switches and custom PLC buttons, the recent-file menu; and
// the menu buttons' texts beside their arrows in every language.

#include "WindowFixture.h"

#include "EveryLanguageAndLook.h"
#include "WaitFor.h"

#include "params/ParaTextForms.h"
#include "service/RecentFileList.h"
#include "vm/CVMState.h"
#include "window/CFuncFrame.h"
#include "window/CLayerFrame.h"

#include <QSettings>
#include <QTest>
#include <QToolBar>

namespace {

// Where two pictures of one size differ: the box of the pixels of what one
// draws and the other leaves out.
QRect DifferingBox(const QImage &p_with, const QImage &p_without)
{
    QRect box;
    for (int y = 0; y < p_with.height(); ++y)
        for (int x = 0; x < p_with.width(); ++x)
            if (p_with.pixel(x, y) != p_without.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A menu button that opens its menu at once, drawn as its bar gives it room:
// its text's pixels and its arrow's, told apart by drawing it also without
// its text and without its menu, each lying clear of the other.
QString ArrowOverText(QToolButton &p_button)
{
    p_button.resize(qMax(p_button.sizeHint().width(), p_button.minimumWidth()),
                    qMax(p_button.height(), p_button.sizeHint().height()));
    const QImage whole = p_button.grab().toImage();
    const QString text = p_button.text();
    p_button.setText(QString());
    const QImage withoutText = p_button.grab().toImage();
    p_button.setText(text);
    QMenu *menu = p_button.menu();
    p_button.setMenu(nullptr);
    const QImage withoutMenu = p_button.grab().toImage();
    p_button.setMenu(menu);
    const QRect textBox = DifferingBox(whole, withoutText);
    const QRect arrowBox = DifferingBox(whole, withoutMenu);
    if (textBox.isEmpty() || arrowBox.isEmpty())
        return QString("\"%1\": no text or no arrow drawn").arg(text);
    if (textBox.intersects(arrowBox))
        return QString("\"%1\": the arrow at x %2..%3 lies over the text at x %4..%5 of %6 px")
            .arg(text)
            .arg(arrowBox.left())
            .arg(arrowBox.right())
            .arg(textBox.left())
            .arg(textBox.right())
            .arg(p_button.width());
    return QString();
}

class RibbonPages : public WindowTest
{
protected:
    QToolBar *Page(int p_page) const { return window->findChild<CFuncFrame *>()->ToolBar(p_page); }

    // The texts of the page's buttons and separators, in order ("|" a separator).
    QStringList PageItems(QToolBar *p_bar) const
    {
        QStringList items;
        for (QAction *action : p_bar->actions()) {
            if (action->isSeparator())
                items << "|";
            else if (auto *button = qobject_cast<QToolButton *>(p_bar->widgetForAction(action)))
                items << button->text();
        }
        return items;
    }

    static CPLCGroupInfo Group(const QString &p_name, bool p_button)
    {
        CPLCGroupInfo group;
        group.groupName = p_name;
        group.isButton = p_button;
        CPLCDataInfo entry;
        entry.ActionCmd = "actLogicDelay";
        group.dataList.append(entry);
        return group;
    }
};

} // namespace

TEST_F(RibbonPages, TheLayerButtonsCarryTheirNumbersAndTheBackgroundComesFirst)
{
    BuildWindow();
    RecordCommands();
    auto *layers = window->findChild<CLayerFrame *>();
    ASSERT_TRUE(layers);
    QStringList names;
    for (QToolButton *button : layers->findChildren<QToolButton *>()) {
        if (button->objectName() != "LayerSetBtn" && !button->objectName().startsWith("qt_"))
            names << button->objectName();
    }
    EXPECT_EQ(names, (QStringList{"7", "1", "2", "3", "4", "5", "6"}));
    QAbstractButton *third = hub->Button("Layer3Btn");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->objectName(), "3");
    QTest::mouseClick(third, Qt::LeftButton);
    EXPECT_EQ(TakeCommand(), "SetLayer");
    EXPECT_FALSE(third->isCheckable());
}

TEST_F(RibbonPages, TheDynamicsSwitchesFollowTheirParameters)
{
    GetHardPara()->m_enableShortTail = false;
    GetSysPara()->m_shortTailEnable = true;
    GetHardPara()->m_holderMainValveOutput.port = 0;
    GetSysPara()->m_customPLCGroups.clear();
    BuildWindow();
    EXPECT_FALSE(GetSysPara()->m_shortTailEnable);
    EXPECT_FALSE(hub->Button("ShortTailBtn"));
    EXPECT_FALSE(hub->Button("HolderMainValveBtn"));
    EXPECT_TRUE(PageItems(Page(CFuncFrame::DynamicsPage)).isEmpty());

    GetHardPara()->m_enableShortTail = true;
    GetSysPara()->m_shortTailEnable = true;
    GetHardPara()->m_holderMainValveOutput.port = 3;
    BuildWindow();
    RecordCommands();
    EXPECT_EQ(PageItems(Page(CFuncFrame::DynamicsPage)), (QStringList{"Short Tail", "|", "Holder Main Valve", "|"}));
    QAbstractButton *shortTail = hub->Button("ShortTailBtn");
    ASSERT_TRUE(shortTail);
    EXPECT_TRUE(shortTail->isChecked());
    shortTail->click();
    EXPECT_EQ(TakeCommand(), "ShortTail");
    QAbstractButton *valve = hub->Button("HolderMainValveBtn");
    ASSERT_TRUE(valve);
    EXPECT_FALSE(valve->isChecked());
    valve->click();
    EXPECT_EQ(TakeCommand(), "HolderMainValve");
}

// Groups 1 and 3 flagged as buttons give two buttons; group 0 never has one.
TEST_F(RibbonPages, CustomPLCButtonsStandForTheFlaggedGroups)
{
    GetSysPara()->m_customPLCGroups = {Group("None", true)};
    BuildWindow();
    EXPECT_TRUE(PageItems(Page(CFuncFrame::DynamicsPage)).isEmpty());

    GetSysPara()->m_customPLCGroups = {Group("None", true), Group("First", true), Group("Second", false),
                                       Group("Third", true)};
    BuildWindow();
    EXPECT_EQ(PageItems(Page(CFuncFrame::DynamicsPage)), (QStringList{"First", "Third", "|"}));
}

// The groups change after the page was built (a group deleted, the restart
// declined): a button runs the group it was made for, wherever it stands now,
// and says so when its group is gone.  The machine has no actions registered,
// so a group that runs is refused by name on the machine's console.
TEST_F(RibbonPages, ACustomPLCButtonRunsItsOwnGroupOrSaysItIsGone)
{
    GetSysPara()->m_customPLCGroups = {Group("None", false), Group("First", true), Group("Second", false),
                                       Group("Third", true), Group("Fourth", false)};
    BuildWindow();
    QToolBar *page = Page(CFuncFrame::DynamicsPage);
    QToolButton *first = nullptr;
    QToolButton *third = nullptr;
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (button->text() == "First")
            first = button;
        if (button->text() == "Third")
            third = button;
    }
    ASSERT_TRUE(first && third);
    GetSysPara()->m_customPLCGroups.removeAt(1);

    QTest::mouseClick(third, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([this] { return !MachineLines().filter("PLC group").isEmpty(); }, 20000));
    const QStringList lines = MachineLines().filter("PLC group");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("PLC group \"Third\" refused")) << lines[0].toStdString();

    // The machine's kernel thread, not running here, would end the group's list.
    machine.SetState(VMStateIdle);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(MessagesWith("The custom PLC group"), QStringList{"The custom PLC group \"First\" no longer exists"});
}

TEST_F(RibbonPages, ACustomPLCButtonDoesNothingWhileTheMachineIsBusy)
{
    GetSysPara()->m_customPLCGroups = {Group("None", false), Group("First", true)};
    BuildWindow();
    QToolButton *first = nullptr;
    for (QToolButton *button : Page(CFuncFrame::DynamicsPage)->findChildren<QToolButton *>())
        if (button->text() == "First")
            first = button;
    ASSERT_TRUE(first);
    machine.SetState(VMStateBusy + 1);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    machine.SetState(VMStateIdle);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_GT(machine.Steps().ActionCount(), 0);
}

// The recent-file menu lists the well-formed entries of the setting; a path
// holding "," and "||" comes back whole.
TEST_F(RibbonPages, TheOpenMenuListsTheRecentFilesWhateverTheirPathsHold)
{
    RecentFileList::Entry odd{"/parts/a,b||c.tbf", 1, 2};
    RecentFileList::Entry plain{"/parts/plain.tbf", 0, 0};
    ASSERT_TRUE(RecentFileList::Store({odd, plain}));
    BuildWindow();
    RecordCommands();
    auto *ribbon = window->findChild<CFuncFrame *>();
    QList<QAction *> entries = ribbon->OpenButton()->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), odd.path);
    EXPECT_EQ(entries[1]->text(), plain.path);
    RecentFileList::Entry parsed;
    ASSERT_TRUE(RecentFileList::ParseEntryText(entries[0]->objectName(), parsed));
    EXPECT_EQ(parsed, odd);
    entries[0]->trigger();
    EXPECT_EQ(TakeCommand(), "OpenRecent");

    // A rebuilt list: one well-formed entry, one of two fields, empty parts.
    emit hub->SignalUpdateOpenFileList({"", "/x.tbf||1", RecentFileList::EntryText(plain), ""});
    entries = ribbon->OpenButton()->menu()->actions();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), plain.path);
    EXPECT_EQ(hub->Action("NewWrapBtn"), nullptr) << "the registry points to no deleted entry";
}

// A menu button that opens its menu at once draws its arrow inside its frame,
// at the bottom right where its text ends ("Ir al origen", "Выход в ноль",
// "Выбрать", "Сортировка"): on every page, each such button's arrow lies
// clear of its text, in every language and look.
TEST_F(RibbonPages, MenuArrowsLieClearOfTheTextsInEveryLanguageAndLook)
{
    InEveryLanguageAndLook([&] {
        BuildWindow();
        window->show();
        auto *ribbon = window->findChild<CFuncFrame *>();
        ASSERT_TRUE(ribbon);
        QStringList findings;
        int checked = 0;
        for (int page = 0; page < CFuncFrame::PageCount; ++page) {
            ribbon->ShowToolBar(page);
            QCoreApplication::processEvents();
            for (QToolButton *button : Page(page)->findChildren<QToolButton *>("ToolBarBtn")) {
                if (!button->menu() || button->popupMode() == QToolButton::MenuButtonPopup)
                    continue;
                ++checked;
                const QString finding = ArrowOverText(*button);
                if (!finding.isEmpty())
                    findings << finding;
            }
        }
        // Select, View, Go Origin, Adv Craft, Sort and ToolBox at least.
        EXPECT_GE(checked, 6) << "the menu buttons that open at once";
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        window.reset();
        hub.reset();
    });
}
