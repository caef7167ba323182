// The hub's registries, guards, Undo and Redo, its console writer, the
// settings it publishes, the lubrication timer and the network test.

#include "HubFixture.h"

#include "Tools/IProgressWatcher.h"
#include "arvola/SettingsRegistry.h"
#include "params/HardPara.h"
#include "view/CommandHistory.h"

#include <QAction>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>

// Drives the hub through its public members and checks what they leave behind in the shared
// settings, the registered widgets, the command history, the machine state and the messages. The
// fixture supplies the hub, the graph widget and the machine; the JSON and progress watcher tests
// at the end need none of them. Undo and Redo, the lubrication timer and the machine's procedures
// are table-driven: a struct holds one case, and its name becomes the suffix of the test name.
// Settings that Init reads or publishes need Init in the test itself, with the order of edit and
// Init chosen by what is checked.
TEST_F(HubTest, TheSettingsGettersFollowLiveEditsOnceInitPublishedThem)
{
    QWidget window;
    hub->Init(&window);
    CSysPara &sys = *GetSysPara();
    sys.m_sortType = 2;
    sys.m_autoSortBySurface = true;
    sys.m_edgeCutGuideLineLength = 7.25;
    EXPECT_EQ(GetSortType(), 2);
    EXPECT_TRUE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 7.25);
    sys.m_sortType = 1;
    sys.m_autoSortBySurface = false;
    sys.m_edgeCutGuideLineLength = 3.5;
    EXPECT_EQ(GetSortType(), 1);
    EXPECT_FALSE(GetIsAutoSortBySurface());
    EXPECT_DOUBLE_EQ(GetEdgeCutGuideLength(), 3.5);
}

TEST_F(HubTest, TheFirstRegistrationWinsYetBothButtonsRunTheCommand)
{
    auto done = std::make_shared<ProbeCommand>(widget.get());
    CCommandHistory::Instance()->Push(done);
    QPushButton first;
    QPushButton second;
    hub->RegisterButton("UndoBtn", &first, &CTQMainService::Undo);
    hub->RegisterButton("UndoBtn", &second, &CTQMainService::Undo);
    // The lookup by name keeps the first button, while the click on the second still reaches Undo:
    // registering connects a button even when its name is taken.
    EXPECT_EQ(hub->Button("UndoBtn"), &first);
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_EQ(done->undos, 1);
    // The only command is already undone, so this click meets an empty undo side; the button must
    // still work for the command pushed next.
    QTest::mouseClick(&first, Qt::LeftButton);
    CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get()));
    QTest::mouseClick(&first, Qt::LeftButton);
    // -1 means that nothing is left to undo, so the first button undid the new command and kept
    // its connection after the second registration.
    EXPECT_EQ(CCommandHistory::Instance()->Current(), -1);
}

TEST_F(HubTest, SetCommandEnabledSetsButtonAndActionAndActionVisibleOnlyTheAction)
{
    QPushButton button;
    QAction action(nullptr);
    // A null member registers the name without a command, which is enough for the state setters.
    hub->RegisterButton("SaveBtn", &button, nullptr);
    hub->RegisterAction("SaveBtn", &action, nullptr);
    hub->SetCommandEnabled("SaveBtn", false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(action.isEnabled());
    // Qt reports a widget as visible only once it has been shown, so without this the check that
    // the button stays visible would fail.
    button.show();
    hub->SetActionVisible("SaveBtn", false);
    EXPECT_FALSE(action.isVisible());
    EXPECT_TRUE(button.isVisible());
    hub->SetCommandVisible("SaveBtn", false);
    EXPECT_FALSE(button.isVisible());
    // A name no registry holds changes nothing.
    hub->SetCommandEnabled("NoSuchBtn", false);
    hub->SetButtonText("NoSuchBtn", "x");
    hub->SetWidgetText("NoSuchLabel", "x");
}

TEST_F(HubTest, LabelsAndCheckedStatesAreSetByName)
{
    QLabel label;
    QPushButton button;
    // Qt ignores setChecked on a button or action that is not checkable, so both are made
    // checkable before the hub sets them by name.
    button.setCheckable(true);
    QAction action(nullptr);
    action.setCheckable(true);
    hub->RegisterWidget("FifoLabel", &label);
    hub->RegisterButton("GasBtn", &button, nullptr);
    hub->RegisterAction("ShowPathDirBtn", &action, nullptr);
    hub->SetWidgetText("FifoLabel", "Fifo: 12");
    hub->SetButtonChecked("GasBtn", true);
    hub->SetActionChecked("ShowPathDirBtn", true);
    hub->SetButtonText("GasBtn", "Gas");
    EXPECT_EQ(label.text(), "Fifo: 12");
    EXPECT_TRUE(button.isChecked());
    EXPECT_TRUE(action.isChecked());
    EXPECT_EQ(button.text(), "Gas");
}

// One row: the machine state, the history built beforehand, the call to make, and the counts
// expected from that call alone.
struct UndoCase
{
    const char *name;
    int state;
    int pushed;
    // How many of the pushed commands are undone before the hub is called; this is what gives Redo
    // something to do.
    int undoneBefore;
    bool undo; // else redo
    int expectedUndos;
    int expectedRedos;
    // Cancels of the operation in progress on the graph widget, not of the pushed commands.
    int expectedCancels;
};

class UndoCases : public HubTest, public ::testing::WithParamInterface<UndoCase>
{
};

TEST_P(UndoCases, UndoAndRedoWriteBackOnlyWhenIdleAndTheHistoryAllows)
{
    const UndoCase &c = GetParam();
    CCommandHistory &history = *CCommandHistory::Instance();
    std::vector<std::shared_ptr<ProbeCommand>> done;
    for (int i = 0; i < c.pushed; ++i) {
        done.push_back(std::make_shared<ProbeCommand>(widget.get()));
        history.Push(done.back());
    }
    // Goes to the history directly, so the hub's own guards play no part in the preparation.
    for (int i = 0; i < c.undoneBefore; ++i)
        history.Undo();
    // Stands for a drawing operation under way; whether it is cancelled shows whether the hub got
    // past its guards.
    auto inProgress = std::make_shared<ProbeCommand>(widget.get());
    widget->SetGraphOperateCmd(inProgress);
    machine.SetState(c.state);
    if (c.undo)
        hub->Undo();
    else
        hub->Redo();
    int undos = 0;
    int redos = 0;
    for (const auto &command : done) {
        undos += command->undos;
        redos += command->redos;
    }
    // The probes also counted the undos of the preparation, so these are taken off: in
    // UndoAllUndone 2 - 2 leaves 0, in RedoIdle 1 - 1 leaves 0 undos beside the 1 redo.
    EXPECT_EQ(undos - c.undoneBefore, c.expectedUndos);
    EXPECT_EQ(redos, c.expectedRedos);
    EXPECT_EQ(inProgress->cancels, c.expectedCancels);
    // A call that goes through takes the cancelled operation off the widget; a refused one must
    // leave the very same object in place.
    if (c.expectedCancels == 1)
        EXPECT_NE(widget->GetGraphOperateCmd(), inProgress);
    else
        EXPECT_EQ(widget->GetGraphOperateCmd(), inProgress);
}

// States 0 and 1 let the call through, 3 and 8 refuse it although the history has work. The rows
// with nothing to undo or redo run at 0 and still expect no cancel: an empty history must not cost
// the operator the operation in progress.
INSTANTIATE_TEST_SUITE_P(Hub, UndoCases,
                         ::testing::Values(UndoCase{"UndoIdle", 0, 2, 0, true, 1, 0, 1},
                                           UndoCase{"UndoAfterRun", 1, 1, 0, true, 1, 0, 1},
                                           UndoCase{"UndoPaused", 8, 2, 0, true, 0, 0, 0},
                                           UndoCase{"UndoRunning", 3, 2, 0, true, 0, 0, 0},
                                           UndoCase{"UndoEmpty", 0, 0, 0, true, 0, 0, 0},
                                           UndoCase{"UndoAllUndone", 0, 2, 2, true, 0, 0, 0},
                                           UndoCase{"RedoNothingToRedo", 0, 2, 0, false, 0, 0, 0},
                                           UndoCase{"RedoIdle", 0, 2, 1, false, 0, 1, 1},
                                           UndoCase{"RedoPaused", 8, 2, 1, false, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<UndoCase> &p_info) { return p_info.param.name; });

TEST_F(HubTest, ASecondGraphServiceRequestKeepsTheFirst)
{
    CGraphService *first = hub->GetGraphService();
    hub->CreateGraphService(widget.get());
    EXPECT_EQ(hub->GetGraphService(), first);
}

TEST_F(HubTest, TheConsoleShowsMessagesAndAnAlarmLineAlsoRaisesAnAlarmRow)
{
    QTextEdit console;
    hub->SetConsoleEdit(&console);
    EXPECT_TRUE(console.isReadOnly());
    // At this limit Qt drops the oldest blocks as new ones arrive, so the console cannot grow
    // without bound.
    EXPECT_EQ(console.document()->maximumBlockCount(), 200);
    QSignalSpy rows(hub.get(), SIGNAL(SignalWarningStateChanged(std::vector<int>, QString)));
    CMsgInfo alarm;
    alarm.text = "Gas low";
    alarm.color = QColor(255, 204, 0);
    alarm.bold = true;
    alarm.time = "10:11:12";
    hub->OnOutputMsg(alarm);
    CMsgInfo plain;
    plain.text = "Plain";
    plain.color = QColor(80, 127, 128);
    plain.withTime = false;
    hub->OnOutputMsg(plain);
    // Two messages went out but only the first may raise a row.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).value<std::vector<int>>(), std::vector<int>{1});
    EXPECT_EQ(rows.at(0).at(1).toString(), "Gas low");
    // Counted from the end, so the check does not depend on what stands above the two lines.
    const QTextBlock first = console.document()->findBlockByNumber(console.document()->blockCount() - 2);
    const QTextBlock last = console.document()->lastBlock();
    EXPECT_EQ(first.text(), "10:11:12  Gas low");
    // On QFont's scale up to 99, 75 is Bold and 50 is Normal.
    EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), 75);
    EXPECT_EQ(last.text(), "Plain");
    EXPECT_EQ(last.begin().fragment().charFormat().fontWeight(), 50);
    EXPECT_EQ(last.begin().fragment().charFormat().foreground().color(), QColor(80, 127, 128));
}

struct LubricateCase
{
    const char *name;
    // In seconds; the timer check multiplies it by 1000.
    int interval;
    bool timerRuns;
};

class LubricateCases : public HubTest, public ::testing::WithParamInterface<LubricateCase>
{
};

// An interval of 0 would pulse the output at every pass of the event loop.
TEST_P(LubricateCases, AnIntervalOfZeroSwitchesTheLubricationOff)
{
    // Set before Init, which decides from it whether to make the timer.
    GetHardPara()->m_selfLubricateInterval = GetParam().interval;
    QWidget window;
    hub->Init(&window);
    QTimer *timer = hub->LubricateTimer();
    // The timer is not merely stopped at 0, it does not exist, so callers must expect null.
    ASSERT_EQ(timer != nullptr, GetParam().timerRuns);
    if (timer) {
        EXPECT_TRUE(timer->isActive());
        // QTimer counts in milliseconds: 360 gives 360000.
        EXPECT_EQ(timer->interval(), GetParam().interval * 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Hub, LubricateCases,
                         ::testing::Values(LubricateCase{"Off", 0, false}, LubricateCase{"Default", 360, true},
                                           LubricateCase{"OneSecond", 1, true}),
                         [](const ::testing::TestParamInfo<LubricateCase> &p_info) { return p_info.param.name; });

TEST_F(HubTest, TheStartUpQuestionIsNotAskedAfterAReconnect)
{
    RecordedBoxes boxes;
    GetHardPara()->m_askGoOriginAtStart = true;
    boxes.Answer({"No"});
    hub->OnSystemStart();
    EXPECT_EQ(boxes.Texts(), QStringList{"The system will go origin automatically, continue?"});
    // The setting still wants the question, so the flag alone keeps the second start silent and
    // the count at 1.
    hub->SetReconnecting(true);
    hub->OnSystemStart();
    EXPECT_EQ(boxes.Texts().size(), 1);
}

// Each address is one argument of ping: a shell line in it runs nothing, and
// the first failure ends the test.
TEST_F(HubTest, TheNetworkTestPingsEachAddressWithoutAShellAndStopsAtTheFirstFailure)
{
    QTemporaryDir folder;
    // This file can appear only if a shell runs the touch in the second address.
    const QString marker = folder.filePath("ran");
    EXPECT_TRUE(CTQMainService::PingAddresses({"127.0.0.1"}));
    // The middle entry is no valid host, so its ping fails and the third address is never tried.
    EXPECT_FALSE(CTQMainService::PingAddresses({"127.0.0.1", "127.0.0.1;touch " + marker, "127.0.0.2"}));
    EXPECT_FALSE(QFileInfo::exists(marker));
    // Lets queued messages arrive before they are searched.
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitFor([this] { return !MessagesWith("Ping 127.0.0.1;touch").empty(); }, HubPatienceMs));
    // One success from each of the two calls, as both begin with 127.0.0.1.
    EXPECT_EQ(MessagesWith("Ping 127.0.0.1 succeeded").size(), 2u);
    EXPECT_EQ(MessagesWith("Ping 127.0.0.1;touch " + marker + " failed").size(), 1u);
    EXPECT_TRUE(MessagesWith("Ping 127.0.0.2").empty());
}

TEST(HubJson, AnEmptyObjectIsTheIndentedEmptyObject)
{
    // Qt's indented form puts a line break even inside an empty object and ends with one; members
    // are indented by four spaces.
    EXPECT_EQ(CTQMainService::JsonObjectToText(QJsonObject()), "{\n}\n");
    QJsonObject request;
    request["isOK"] = false;
    EXPECT_EQ(CTQMainService::JsonObjectToText(request), "{\n    \"isOK\": false\n}\n");
}

TEST(HubProgressWatcher, ANewWatcherReportsNoProgressAMaximumOf100AndNoCancel)
{
    auto watcher = std::make_shared<IProgressWatcher>();
    EXPECT_EQ(watcher->Progress(), 0.0);
    EXPECT_EQ(watcher->MaxProgress(), 100.0);
    EXPECT_EQ(watcher->IsCanceled(), 0);
    watcher->SetCanceled(1);
    EXPECT_EQ(watcher->IsCanceled(), 1);
    // IsStopped has no setter here: it follows from the cancel.
    EXPECT_TRUE(watcher->IsStopped());
    watcher->SetProgress(100.0);
    EXPECT_EQ(watcher->Progress(), watcher->MaxProgress());
}

struct ProcedureCase
{
    const char *name;
    // A pointer to member, so one test body can call each procedure on the fixture's hub.
    CTQMainService::Command command;
};

class ProcedureCases : public HubTest, public ::testing::WithParamInterface<ProcedureCase>
{
};

// The machine's procedures start only from idle; refused, the state stays.
TEST_P(ProcedureCases, AProcedureStartsOnlyWhileTheMachineIsIdle)
{
    machine.SetState(8);
    (hub.get()->*GetParam().command)();
    EXPECT_EQ(machine.State(), 8);
    // The same hub is used again, so a refused call must leave nothing behind that blocks the next
    // start.
    machine.SetState(0);
    (hub.get()->*GetParam().command)();
    EXPECT_EQ(machine.State(), 2);
}

// The weld seam search is listed under both of its member names, which must obey the same guard
// and reach the same state.
INSTANTIATE_TEST_SUITE_P(Hub, ProcedureCases,
                         ::testing::Values(ProcedureCase{"SeekTubeHead", &CTQMainService::startSeekTubeHead},
                                           ProcedureCase{"BasicLoadTube", &CTQMainService::startBasicLoadTube},
                                           ProcedureCase{"SeekWeldSeam", &CTQMainService::startSeekWeldSeam},
                                           ProcedureCase{"WeldSeamByItsOtherName", &CTQMainService::SeekWeldSeam}),
                         [](const ::testing::TestParamInfo<ProcedureCase> &p_info) { return p_info.param.name; });
