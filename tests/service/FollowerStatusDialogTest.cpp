// The height follower's window on the hub's machine, whose follower is the
// follower peer of the driver tests over TCP: its pages by model, the status
// texts, the register edits as the follower receives them, and the write
// refused while the follower cannot take it.

#include "HubFixture.h"
#include "MessageCollector.h"
#include "PeerRegisters.h"

#include "devices/IZFDevice.h"
#include "params/DeviceRegisterTables.h"
#include "ui/CCustomComboBox.h"
#include "ui/CHvtSampleChart.h"
#include "ui/CRegItemWidget.h"
#include "ui/CZFStatusDlg.h"
#include "vm/VMStepAliases.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QtCharts/QLineSeries>

namespace {

using Kept = CHubDialogs::KeptDialog;

// The follower's parameter word j at 2000 + 2 j; its code register.
int FollowerParameter(int p_index)
{
    return 2000 + 2 * p_index;
}
constexpr int FollowerCodeRegister = 100;

const CRWDataInfo &ParameterRow(const char *p_name)
{
    for (const CRWDataInfo &row : ZFParaRegTable)
        if (row.name == QLatin1String(p_name))
            return row;
    ADD_FAILURE() << p_name;
    return ZFParaRegTable[0];
}

class FollowerStatusDialogTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
        collector = std::make_unique<MessageCollector>(messages);
    }
    void TearDown() override
    {
        dialog.reset();
        collector.reset();
        HubWithPeers::TearDown();
    }
    CZFStatusDlg &Open()
    {
        hub->HVTStatus();
        dialog.reset(qobject_cast<CZFStatusDlg *>(hub->KeptDialogOf(Kept::FollowerStatus)));
        EXPECT_NE(dialog.get(), nullptr);
        return *dialog;
    }
    QPushButton *Button(const QString &p_text, int p_page)
    {
        QWidget *page = dialog->findChild<QStackedWidget *>()->widget(p_page);
        for (QPushButton *button : page->findChildren<QPushButton *>())
            if (button->text() == p_text)
                return button;
        ADD_FAILURE() << p_text.toStdString();
        return nullptr;
    }
    template <class Editor>
    Editor *ParameterEditor(const char *p_name)
    {
        return qobject_cast<Editor *>(dialog->ParameterRegisters()->FindItemWidget(&ParameterRow(p_name)));
    }
    // The row's field, focused in the active window and typed anew, its edit
    // not yet finished.
    QLineEdit *TypeInto(const char *p_row, const QString &p_text)
    {
        auto *edit = ParameterEditor<QLineEdit>(p_row);
        if (!edit)
            return nullptr;
        QApplication::setActiveWindow(dialog.get());
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, p_text);
        return edit;
    }
    QLineEdit *DebugPosition(int p_row)
    {
        return qobject_cast<QLineEdit *>(dialog->DebugRegisters()->FindItemWidget(&ZFDebugRegTable[p_row]));
    }
    // The arguments of the last step of that kind posted.
    QVariantList LastPosted(CVMStep::Callback p_callback)
    {
        QVariantList arguments;
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            if (step.callback == p_callback)
                arguments = QVariantList(step.arguments.begin(), step.arguments.end());
        return arguments;
    }
    // The follower's register writes once the posted steps have run.
    std::vector<std::pair<int, std::vector<int32_t>>> RunPostedWrites()
    {
        followerPeer.clearRequests();
        machine.RunImmediateSteps();
        return followerPeer.writes();
    }
    QStringList Messages() const
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (const CMsgInfo &message : messages)
            texts.append(message.text);
        return texts;
    }

    std::vector<CMsgInfo> messages;
    std::unique_ptr<MessageCollector> collector;
    std::unique_ptr<CZFStatusDlg> dialog;
};

// Model 0 has no page buttons and 46 parameter rows; models 1 and 2 have
// the pages and 50 rows.
TEST_F(FollowerStatusDialogTest, TheModelDecidesThePagesAndTheParameterRows)
{
    for (int model : {0, 1, 2}) {
        SCOPED_TRACE(model);
        GetHardPara()->m_zfModel = model;
        CZFStatusDlg window(*hub);
        window.show();
        EXPECT_EQ(window.TitleToolBar()->isVisible(), model > 0);
        EXPECT_EQ(window.ParameterRegisters()->ItemCount(), model == 0 ? 46 : 50);
        EXPECT_EQ(window.CurrentPage(), CZFStatusDlg::ParameterPage);
        window.hide();
    }
}

TEST_F(FollowerStatusDialogTest, StatusRowsShowTheirRegistersAsWordsOrScaledNumbers)
{
    Open();
    QTableWidget *table = dialog->StatusTable();
    ASSERT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->item(1, 0)->text(), "1008");
    EXPECT_EQ(table->item(5, 0)->text(), "1018");
    EXPECT_EQ(table->item(8, 0)->text(), "1058");
    followerPeer.setRegister(FollowerStateCode, 26);
    followerPeer.setRegister(FollowerPosition, 12345);
    ASSERT_EQ(machine.Follower()->UpdateStatus(), 1);
    dialog->RefreshStatusTable();
    EXPECT_EQ(table->item(1, 2)->text(), "0x0000001a ");
    EXPECT_EQ(table->item(5, 2)->text(), "12.345 mm");
}

// "Negative" is option 1 of parameter 2: the follower gets 1 at 2004, then
// the save code; no row of the write asks for a restart.
TEST_F(FollowerStatusDialogTest, AServoDirectionEditIsWrittenThenSaved)
{
    Open();
    ParameterEditor<CCustomComboBox>("Servo Direction")->setCurrentIndex(1);
    QTest::mouseClick(Button("Write Prop", CZFStatusDlg::ParameterPage), Qt::LeftButton);
    const auto writes = RunPostedWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].first, FollowerParameter(2));
    EXPECT_EQ(writes[0].second, std::vector<int32_t>{1});
    EXPECT_EQ(writes[1].first, FollowerCodeRegister);
    EXPECT_EQ(dialog->PendingEditCount(), 0);
    EXPECT_TRUE(Messages().contains("HVT property write OK"));
}

// 1.2345 in a row of scale 0.001 is 1234; a second edit of a row replaces
// the first.  A number counts once its edit is finished: when the field
// loses the focus, as to the press on "Write Prop".
TEST_F(FollowerStatusDialogTest, ADecimalRowIsWrittenInRegisterUnitsWithItsLastText)
{
    Open();
    QLineEdit *edit = TypeInto("First Soft Limit", "9");
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(dialog->PendingEditCount(), 1);
    ASSERT_NE(TypeInto("First Soft Limit", "1.2345"), nullptr);
    QTest::mouseClick(Button("Write Prop", CZFStatusDlg::ParameterPage), Qt::LeftButton);
    const auto writes = RunPostedWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes[0].first, FollowerParameter(24));
    EXPECT_EQ(writes[0].second, std::vector<int32_t>{1234});
}

// Return confirms a field's edit and presses no button: the window's first
// button, which a dialog presses on Return, starts the follower's
// calibration.
TEST_F(FollowerStatusDialogTest, ReturnInAFieldFinishesItsEditAndPressesNoButton)
{
    Open();
    QPushButton *calibration = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == "HVT Calibration")
            calibration = button;
    ASSERT_NE(calibration, nullptr);
    QSignalSpy pressed(calibration, &QPushButton::clicked);
    QLineEdit *edit = TypeInto("First Soft Limit", "9");
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(dialog->PendingEditCount(), 1);
    EXPECT_TRUE(dialog->isVisible());
}

// While the machine runs the write waits with the edits; a page change drops
// them without writing.
TEST_F(FollowerStatusDialogTest, EditsWaitWhileTheMachineRunsAndGoWithAPageChange)
{
    Open();
    ParameterEditor<CCustomComboBox>("Servo Direction")->setCurrentIndex(1);
    machine.SetState(2);
    dialog->WriteProperties();
    EXPECT_TRUE(RunPostedWrites().empty());
    EXPECT_EQ(dialog->PendingEditCount(), 1);
    machine.SetState(VMStateIdle);
    dialog->ShowDebugPage();
    EXPECT_EQ(dialog->PendingEditCount(), 0);
    machine.ClearAllSteps();
    dialog->WriteProperties();
    EXPECT_TRUE(machine.Steps().ImmediateSteps().empty());
}

// A write that the follower cannot take is not posted and not reported as
// done: it says so and the edits stay for a later write.
TEST_F(FollowerStatusDialogTest, AWriteTheFollowerCannotTakeIsRefusedAndKept)
{
    Open();
    ParameterEditor<CCustomComboBox>("Servo Direction")->setCurrentIndex(1);
    const struct
    {
        const char *what;
        std::function<void()> arrange;
        std::function<void()> undo;
    } cases[] = {
        {"follower inside the card", [] { GetHardPara()->m_zfConnectType = 2; },
         [] { GetHardPara()->m_zfConnectType = 1; }},
        {"follower disconnected", [this] { machine.Follower()->Close(); },
         [this] { ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.port())), 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        machine.ClearAllSteps();
        c.arrange();
        dialog->WriteProperties();
        EXPECT_TRUE(machine.Steps().ImmediateSteps().empty());
        EXPECT_EQ(dialog->PendingEditCount(), 1);
        EXPECT_EQ(Messages(),
                  QStringList{"HVT properties were not written: the height follower is not connected"});
        c.undo();
    }
    dialog->WriteProperties();
    EXPECT_EQ(RunPostedWrites().size(), 2u);
}

// The pages switch the follower's modes: DEBUG its real-time monitor, MONITOR
// its sampling, which a close on MONITOR switches off.
TEST_F(FollowerStatusDialogTest, PagesSwitchTheFollowersModesAndAMonitorCloseStopsTheSampling)
{
    Open();
    const auto lastPosted = [this](CVMStep::Callback p_callback) {
        QVariantList arguments;
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            if (step.callback == p_callback)
                arguments = QVariantList(step.arguments.begin(), step.arguments.end());
        return arguments;
    };
    dialog->ShowDebugPage();
    EXPECT_EQ(lastPosted(StepAlias::stepZFSetRealTimeMonitor), QVariantList{true});
    dialog->ShowMonitorPage();
    EXPECT_EQ(dialog->CurrentPage(), CZFStatusDlg::MonitorPage);
    EXPECT_EQ(lastPosted(StepAlias::stepZFSetRealTimeMonitor), QVariantList{false});
    EXPECT_EQ(lastPosted(StepAlias::stepZFSetCurveSampling), (QVariantList{1, 100}));
    machine.ClearAllSteps();
    dialog->close();
    EXPECT_EQ(lastPosted(StepAlias::stepZFSetCurveSampling), (QVariantList{0, 0}));
    // Reopened on MONITOR: the chart starts again, the sampling on.
    hub->HVTStatus();
    EXPECT_EQ(lastPosted(StepAlias::stepZFSetCurveSampling), (QVariantList{1, 100}));
    EXPECT_EQ(dialog->Chart().Series()->count(), 0);
}

// However the window is closed, the page's mode of the follower goes off:
// the real-time monitor of DEBUG, the sampling of MONITOR.
TEST_F(FollowerStatusDialogTest, EveryWayOfClosingSwitchesThePagesModeOff)
{
    const struct
    {
        CZFStatusDlg::Page page;
        CVMStep::Callback mode;
        QVariantList off;
    } pages[] = {{CZFStatusDlg::DebugPage, StepAlias::stepZFSetRealTimeMonitor, QVariantList{false}},
                 {CZFStatusDlg::MonitorPage, StepAlias::stepZFSetCurveSampling, QVariantList{0, 0}}};
    for (const auto &page : pages) {
        for (CloseWay way : {CloseWay::Escape, CloseWay::TitleBarExit, CloseWay::WindowSystem}) {
            SCOPED_TRACE(std::string(CloseWayName(way)) + " on page " + std::to_string(page.page));
            if (dialog)
                hub->HVTStatus();
            else
                Open();
            dialog->SwitchPage(page.page);
            machine.ClearAllSteps();
            CloseBy(*dialog, way);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(LastPosted(page.mode), page.off);
        }
    }
}

// The DEBUG page's live rows show the follower's axis position (status word
// 9) and encoder position (11), not its software version (0), each beside
// its row's unit as the status table shows it with its unit.
TEST_F(FollowerStatusDialogTest, TheDebugPageShowsTheAxisAndEncoderPositions)
{
    followerPeer.setRegister(1000, 777);
    followerPeer.setRegister(FollowerPosition, 12345);
    followerPeer.setRegister(1022, 2500);
    Open().ShowDebugPage();
    ASSERT_EQ(machine.Follower()->UpdateStatus(), 1);
    dialog->RefreshDebugPositions();
    ASSERT_NE(DebugPosition(0), nullptr);
    EXPECT_EQ(DebugPosition(0)->text(), "12.345");
    EXPECT_EQ(DebugPosition(1)->text(), "2.500");
    dialog->RefreshStatusTable();
    EXPECT_EQ(dialog->StatusTable()->item(5, 2)->text(), DebugPosition(0)->text() + " mm");
}

// The live positions cannot be typed into, and a report of them is no edit:
// "Write Prop" writes no follower parameter.
TEST_F(FollowerStatusDialogTest, TheLivePositionsAreNeverWritten)
{
    Open().ShowDebugPage();
    for (int row : {0, 1}) {
        QLineEdit *edit = DebugPosition(row);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "5000");
        emit dialog->DebugRegisters()->SignalRegValueChanged(&ZFDebugRegTable[row], "5000");
    }
    EXPECT_EQ(dialog->PendingEditCount(), 0);
    machine.ClearAllSteps();
    QTest::mouseClick(Button("Write Prop", CZFStatusDlg::DebugPage), Qt::LeftButton);
    EXPECT_TRUE(machine.Steps().ImmediateSteps().empty());
}

// A follower that stops answering leaves the window usable: the chart's tick
// gives up after the driver's time-out and the jog's stop still goes out.
TEST_F(FollowerStatusDialogTest, ASilentFollowerLeavesTheWindowUsable)
{
    ASSERT_EQ(machine.Follower()->Close(), 1);
    CDeviceSettings quick = loopbackSettings(followerPeer.port(), 1, 200);
    ASSERT_EQ(machine.Follower()->Open(quick), 1);
    Open();
    dialog->ShowMonitorPage();
    followerPeer.setDropAll(true);
    dialog->ReadHvtMonitorSamples();
    EXPECT_EQ(dialog->Chart().Series()->count(), 0);
    machine.ClearAllSteps();
    hub->ZStop();
    ASSERT_EQ(machine.Steps().ImmediateSteps().size(), 1u);
    EXPECT_EQ(machine.Steps().ImmediateSteps()[0].callback, StepAlias::stepZFStop);
    EXPECT_TRUE(dialog->isVisible());
    followerPeer.setDropAll(false);
}

} // namespace
