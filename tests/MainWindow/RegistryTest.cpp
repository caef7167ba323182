// Every name the window registers: the hub finds the control under it, and a
// click (a trigger, a press and release) reaches the command of that name.

#include "WindowFixture.h"

#include "ui/CToolCheckBtn.h"
#include "view/NestFrame.h"
#include "window/CFuncFrame.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolBar>

namespace {

struct RegistryRow
{
    QString name;
    QString registry;
    QString text;
    QString command;
};

std::vector<RegistryRow> LoadRegistryRows()
{
    std::vector<RegistryRow> rows;
    QFile file(QString(PELMORA_TEST_DATA_DIR) + "/MainWindow/registry.tsv");
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        if (fields.size() == 4)
            rows.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return rows;
}

std::string Expected(const QString &p_command)
{
    return p_command == "-" ? std::string("<none>") : p_command.toStdString();
}

class Registry : public WindowTest
{
protected:
    void SetUp() override
    {
        GetHardPara()->m_machineType = MachineOneChuck;
        GetSysParaExt()->m_enableSeekWeldSeam = false;
        BuildWindow();
        RecordCommands();
    }

    void CheckButton(const RegistryRow &p_row)
    {
        QAbstractButton *button = hub->Button(p_row.name);
        ASSERT_TRUE(button) << "not in the button registry";
        // A long text under a ribbon icon is broken onto two lines.
        EXPECT_EQ(QString(button->text()).replace('\n', ' '), p_row.text);
        auto *toolButton = qobject_cast<QToolButton *>(button);
        if (p_row.command == "-") {
            // A press on it only opens its menu.
            ASSERT_TRUE(toolButton && toolButton->menu());
            EXPECT_EQ(toolButton->popupMode(), QToolButton::InstantPopup);
            return;
        }
        const bool checked = button->isChecked();
        button->click();
        EXPECT_EQ(TakeCommand(), Expected(p_row.command));
        if (qobject_cast<CToolCheckBtn *>(button)) {
            EXPECT_EQ(button->isChecked(), checked) << "only the hub sets the check state";
        }
    }

    void CheckAction(const RegistryRow &p_row)
    {
        QAction *action = hub->Action(p_row.name);
        ASSERT_TRUE(action) << "not in the action registry";
        EXPECT_EQ(action->text(), p_row.text);
        action->trigger();
        EXPECT_EQ(TakeCommand(), Expected(p_row.command));
    }

    void CheckHold(const RegistryRow &p_row)
    {
        QAbstractButton *button = hub->Button(p_row.name);
        ASSERT_TRUE(button) << "not in the button registry";
        EXPECT_EQ(button->text(), p_row.text);
        const QStringList commands = p_row.command.split('/');
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(TakeCommand(), Expected(commands.at(0)));
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(TakeCommand(), Expected(commands.at(1)));
    }

    void CheckLabel(const RegistryRow &p_row)
    {
        auto *label = qobject_cast<QLabel *>(hub->Widget(p_row.name));
        ASSERT_TRUE(label) << "not in the widget registry";
        EXPECT_EQ(label->text(), p_row.text);
    }
};

} // namespace

TEST_F(Registry, TheHubFindsEveryControlByNameAndItsClickReachesItsCommand)
{
    window->show();
    const std::vector<RegistryRow> rows = LoadRegistryRows();
    ASSERT_EQ(rows.size(), 173u);
    for (const RegistryRow &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        if (row.registry == "button")
            CheckButton(row);
        else if (row.registry == "action")
            CheckAction(row);
        else if (row.registry == "hold")
            CheckHold(row);
        else
            CheckLabel(row);
    }
}

// Menu entries whose registry name another entry holds still reach their own
// command.
TEST_F(Registry, ShadowedMenuEntriesRunTheirOwnCommands)
{
    const struct {
        const char *text;
        const char *command;
    } entries[] = {
        {"New Rail Component", "NewRailComponent"},
        {"Custom PLC", "CustomPLC"},
        {"Single Sided Center", "SingleSidedCenter"},
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.text);
        QAction *action = MenuAction(entry.text);
        ASSERT_TRUE(action);
        EXPECT_NE(hub->Action("ToolBarBtn"), action);
        action->trigger();
        EXPECT_EQ(TakeCommand(), entry.command);
    }
    EXPECT_EQ(hub->Action("ToolBarBtn")->text(), "New Component");
}

// The tabs: one checked at a time, a checked tab clicked again stays checked,
// and the ribbon's page commands show one page.
TEST_F(Registry, TheTabsAreExclusiveAndTheRibbonShowsOnePage)
{
    window->show();
    QAbstractButton *start = hub->Button("StartTabBtn");
    QAbstractButton *craft = hub->Button("CraftTabBtn");
    EXPECT_TRUE(start->isChecked());
    QTest::mouseClick(craft, Qt::LeftButton);
    EXPECT_TRUE(craft->isChecked());
    EXPECT_FALSE(start->isChecked());
    QTest::mouseClick(craft, Qt::LeftButton);
    EXPECT_TRUE(craft->isChecked());

    auto *ribbon = window->findChild<CFuncFrame *>();
    ASSERT_TRUE(ribbon);
    EXPECT_TRUE(ribbon->ToolBar(CFuncFrame::StartPage)->isVisible());
    for (int page = 0; page < CFuncFrame::PageCount; ++page) {
        ribbon->ShowToolBar(page);
        for (int other = 0; other < CFuncFrame::PageCount; ++other)
            EXPECT_EQ(ribbon->ToolBar(other)->isVisible(), other == page) << page << " " << other;
    }
}

// A name the hub does not offer does nothing; one it offers runs.
TEST_F(Registry, ACommandRunsByItsNameAndAnUnknownNameDoesNothing)
{
    SetHubCommandInterceptor({});
    EXPECT_TRUE(InvokeHubCommand(hub.get(), "NullCmd"));
    EXPECT_FALSE(InvokeHubCommand(hub.get(), "NoSuchCommandOfTheHub"));
    EXPECT_FALSE(InvokeHubCommand(hub.get(), ""));
    EXPECT_FALSE(InvokeHubCommand(nullptr, "NullCmd"));
}

// The part list's button and the nest page's buttons name hub members that
// are no commands of the hub's list (its meta-object has none of them): they
// still run by their names.
TEST_F(Registry, ThePartListToggleRunsByItsNameWithoutBeingACommandOfTheList)
{
    SetHubCommandInterceptor({});
    window->show();
    for (const char *member : {"TogglePartList()", "ImportNestPart()", "ImportCurrentDocument()", "AutoNest()",
                               "ExportNestResult()", "ClearNestResult()", "NewComponent()"})
        EXPECT_LT(hub->metaObject()->indexOfMethod(member), 0) << member;
    auto *nest = window->findChild<NestFrame *>();
    ASSERT_TRUE(nest);
    QWidget *dock = nest->parentWidget();
    ASSERT_TRUE(dock);
    const bool hiddenBefore = dock->isHidden();
    EXPECT_TRUE(InvokeHubCommand(hub.get(), "TogglePartList"));
    EXPECT_NE(dock->isHidden(), hiddenBefore);
    EXPECT_TRUE(InvokeHubCommand(hub.get(), "TogglePartList"));
    EXPECT_EQ(dock->isHidden(), hiddenBefore);
}

// Every command name a control of the window names (ribbon, title bar,
// status bar, manual panel, layer bar, nest page) is one the hub offers,
// through the lookup a click makes and without the interceptor: a name the
// hub lacks compiles and would only be logged when clicked.
TEST_F(Registry, EveryCommandNameOfTheControlsResolves)
{
    SetHubCommandInterceptor({});
    QStringList missing;
    for (const QByteArray &name : ConnectedHubCommandNames()) {
        if (!HubOffersCommand(hub.get(), name.constData()))
            missing << QString::fromLatin1(name);
    }
    EXPECT_GT(ConnectedHubCommandNames().size(), 150);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
}
