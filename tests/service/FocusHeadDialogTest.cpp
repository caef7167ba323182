// The auto-focus head's window on the hub's machine, whose head is the
// Modbus peer of the driver tests: what each connect type shows, the status
// texts, the register edits as the head receives them, and the write
// refused while the head cannot take it.

#include "HubFixture.h"
#include "MessageCollector.h"
#include "ModbusRtuPeer.h"

#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "ui/CAFStatusDlg.h"
#include "ui/CCustomComboBox.h"
#include "ui/CParaItemWidget.h"
#include "ui/CPendingRegisterEdits.h"
#include "ui/CRegItemWidget.h"
#include "vm/VMStepAliases.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using Kept = CHubDialogs::KeptDialog;

constexpr int HeadCodeRegister = 100;
// The head's status word i at 1000 + 2 i, its parameter j at 2000 + 2 j.
int HeadStatus(int p_index)
{
    return 1000 + 2 * p_index;
}
int HeadParameter(int p_index)
{
    return 2000 + 2 * p_index;
}

class FocusHeadDialogTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
        GetHardPara()->m_afConnectType = 1;
        headPort = headPeer.start();
        ASSERT_EQ(machine.CreateAutoFocus()->Open(loopbackSettings(headPort, 3, 300)), 1);
        collector = std::make_unique<MessageCollector>(messages);
    }
    void TearDown() override
    {
        dialog.reset();
        collector.reset();
        machine.AutoFocus()->Close();
        HubWithPeers::TearDown();
    }
    CAFStatusDlg &Open()
    {
        hub->ECHStatus();
        dialog.reset(qobject_cast<CAFStatusDlg *>(hub->KeptDialogOf(Kept::FocusHeadStatus)));
        EXPECT_NE(dialog.get(), nullptr);
        return *dialog;
    }
    static QStringList ButtonTexts(const QDialog &p_window)
    {
        QStringList texts;
        for (QPushButton *button : p_window.findChildren<QPushButton *>())
            texts.append(button->text());
        return texts;
    }
    CCustomComboBox *RunMode()
    {
        return qobject_cast<CCustomComboBox *>(dialog->Registers()->FindItemWidget(&AFParaRegTable[2]));
    }
    // The registers the head was written, in order, once the posted steps ran.
    std::vector<int> RunPostedWrites()
    {
        headPeer.clearRequests();
        machine.RunImmediateSteps();
        std::vector<int> addresses;
        for (const ModbusRtuPeer::Request &request : headPeer.requests())
            if (request.function == 16)
                addresses.push_back(request.address);
        return addresses;
    }
    QStringList Messages() const
    {
        QCoreApplication::processEvents();
        QStringList texts;
        for (const CMsgInfo &message : messages)
            texts.append(message.text);
        return texts;
    }

    ModbusRtuPeer headPeer;
    int headPort = 0;
    std::vector<CMsgInfo> messages;
    std::unique_ptr<MessageCollector> collector;
    std::unique_ptr<CAFStatusDlg> dialog;
};

// Type 0: no rows and only Cancel beside the jog row; type 2: the extension
// card's 47 rows, nothing to edit; type 1: the head's 13 rows and its three
// parameter rows with their buttons.
TEST_F(FocusHeadDialogTest, TheConnectTypeDecidesTheRowsAndButtons)
{
    const QStringList jogRow = {"Jog Up", "Jog Down", "Focus Stop", "Focus Go Origin"};
    const struct
    {
        int type;
        int rows;
        int registers;
        QStringList buttons;
    } cases[] = {{0, 0, 0, jogRow + QStringList{"Cancel"}},
                 {2, 47, 0, jogRow + QStringList{"Cancel"}},
                 {1, 13, 3, jogRow + QStringList{"Restart", "Write Prop", "Update Prop", "Cancel"}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        GetHardPara()->m_afConnectType = c.type;
        CAFStatusDlg window(*hub);
        EXPECT_EQ(window.StatusTable()->rowCount(), c.rows);
        EXPECT_EQ(window.Registers()->ItemCount(), c.registers);
        EXPECT_EQ(ButtonTexts(window), c.buttons);
        EXPECT_EQ(window.StatusTable()->horizontalHeaderItem(0)->text(), "ADD");
        if (c.type == 2) {
            EXPECT_EQ(window.StatusTable()->item(0, 0)->text(), "1000");
            EXPECT_EQ(window.StatusTable()->item(46, 0)->text(), "2034");
            EXPECT_EQ(window.StatusTable()->item(46, 1)->text(), "Axis 2 Positive");
        }
        if (c.type == 1) {
            QStringList addresses;
            for (int row = 0; row < 13; ++row)
                addresses.append(window.StatusTable()->item(row, 0)->text());
            EXPECT_EQ(addresses, (QStringList{"1000", "1002", "1004", "1006", "1008", "1010", "1011", "1012",
                                              "1013", "1014", "1015", "1016", "1017"}));
        }
    }
}

// Opening with the head on the extension card posts no read of the head.
TEST_F(FocusHeadDialogTest, OnlyAHeadOnItsOwnLinkIsReadAtOpening)
{
    const auto reads = [this] {
        int count = 0;
        for (const CVMStep &step : machine.Steps().ImmediateSteps())
            count += step.callback == StepAlias::stepAFUpdateParams;
        return count;
    };
    GetHardPara()->m_afConnectType = 2;
    Open();
    EXPECT_EQ(reads(), 0);
    GetHardPara()->m_afConnectType = 1;
    hub->ECHStatus();
    EXPECT_EQ(reads(), 1);
}

TEST_F(FocusHeadDialogTest, TheTemperatureIsShownInDegrees)
{
    Open();
    headPeer.setValue(HeadStatus(10), 253);
    ASSERT_EQ(machine.AutoFocus()->UpdateStatus(), 1);
    dialog->OnRefreshTimer();
    EXPECT_EQ(dialog->StatusTable()->item(10, 1)->text(), "Temperature");
    EXPECT_EQ(dialog->StatusTable()->item(10, 2)->text(), "25.300 °C");
}

// "Test Mode 1" is 1 at register 2024; the save follows, then the restart
// the run mode's row asks for.
TEST_F(FocusHeadDialogTest, ARunModeEditIsWrittenSavedAndTheHeadRestarted)
{
    Open();
    ASSERT_NE(RunMode(), nullptr);
    RunMode()->setCurrentIndex(1);
    dialog->WriteProperties();
    EXPECT_EQ(RunPostedWrites(), (std::vector<int>{HeadParameter(12), HeadCodeRegister, HeadCodeRegister}));
    EXPECT_EQ(headPeer.getRegister(HeadParameter(12)), 1);
    EXPECT_TRUE(Messages().contains("ECH property write OK"));
    // Nothing pending: nothing posted, no message.
    messages.clear();
    dialog->WriteProperties();
    EXPECT_TRUE(RunPostedWrites().empty());
    EXPECT_TRUE(Messages().isEmpty());
}

// "Track Length" is the head's parameter 9 (register 2018), read and
// written there, not at parameter 0, whose word counts the words read (bits
// 18 up).
TEST_F(FocusHeadDialogTest, TheTrackLengthIsParameterNine)
{
    headPeer.setValue(HeadParameter(0), (13 << 18) | 777);
    headPeer.setValue(HeadParameter(9), 12345);
    Open();
    machine.RunImmediateSteps();
    dialog->Registers()->UpdateRegValues(CRegItemWidget::FocusHead);
    auto *trackLength = qobject_cast<QLineEdit *>(dialog->Registers()->FindItemWidget(&AFParaRegTable[0]));
    ASSERT_NE(trackLength, nullptr);
    EXPECT_EQ(AFParaRegTable[0].name, "Track Length");
    EXPECT_EQ(trackLength->text(), "12.345");
    QApplication::setActiveWindow(dialog.get());
    trackLength->setFocus();
    trackLength->selectAll();
    QTest::keyClicks(trackLength, "7.5");
    QTest::keyClick(trackLength, Qt::Key_Tab);
    dialog->WriteProperties();
    EXPECT_EQ(RunPostedWrites(), (std::vector<int>{HeadParameter(9), HeadCodeRegister}));
    EXPECT_EQ(headPeer.getRegister(HeadParameter(9)), 7500);
    EXPECT_EQ(headPeer.getRegister(HeadParameter(0)), 777);
}

TEST_F(FocusHeadDialogTest, UpdatePropDropsThePendingEdits)
{
    Open();
    RunMode()->setCurrentIndex(2);
    EXPECT_EQ(dialog->PendingEditCount(), 1);
    dialog->UpdateProperties();
    EXPECT_EQ(dialog->PendingEditCount(), 0);
    machine.ClearAllSteps();
    dialog->WriteProperties();
    EXPECT_TRUE(machine.Steps().ImmediateSteps().empty());
}

// A write the head cannot take is not posted and not reported as done.
TEST_F(FocusHeadDialogTest, AWriteTheDisconnectedHeadCannotTakeIsRefusedAndKept)
{
    Open();
    RunMode()->setCurrentIndex(1);
    machine.AutoFocus()->Close();
    machine.ClearAllSteps();
    dialog->WriteProperties();
    EXPECT_TRUE(machine.Steps().ImmediateSteps().empty());
    EXPECT_EQ(dialog->PendingEditCount(), 1);
    EXPECT_EQ(Messages(), QStringList{"ECH properties were not written: the auto-focus head is not connected"});
    ASSERT_EQ(machine.AutoFocus()->Open(loopbackSettings(headPort, 3, 300)), 1);
    dialog->WriteProperties();
    EXPECT_EQ(RunPostedWrites().size(), 3u);
}

// A whole-number text that is no whole number is warned about with the
// row's range and not written.
TEST(PendingRegisterEdits, AWholeNumberRowRefusesAFraction)
{
    RecordedBoxes boxes;
    const CRWDataInfo row{4, "Count", 1, 1, 0, nullptr, 0, 0, 100, 0};
    const CRWDataInfo fine{5, "Fine", 0.001, 3, 0, nullptr, 0, 0, 100, 0};
    CPendingRegisterEdits pending;
    pending.Set(&row, "1.5");
    pending.Set(&fine, "1.2345");
    std::vector<std::pair<int, int>> written;
    pending.WriteAll([&](int p_index, int p_raw) { written.emplace_back(p_index, p_raw); });
    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{5, 1234}}));
    EXPECT_EQ(boxes.Texts(), QStringList{"Input value is not between (0 - 100)"});
    EXPECT_EQ(pending.Count(), 1);
}

} // namespace
