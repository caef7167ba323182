// The extension card's window on the hub's machine, whose extension card is
// a card peer of the driver tests: addresses, value texts, the axis buttons
// as the peer receives their commands, and the jog parameters saved at once.

#include "HubFixture.h"

#include "devices/IECDevice.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "ui/CECStatusDlg.h"
#include "ui/CParaItemWidget.h"
#include "widgets/CAxisMotionBtn.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using Kept = CHubDialogs::KeptDialog;

// The extension card's status word n at 1000 + 2 n, its command register.
int ExtensionStatusWord(int p_word)
{
    return 1000 + 2 * p_word;
}
constexpr int ExtensionCommandRegister = 101;

class ExtensionCardDialogTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
        BuildManualParaIndex();
    }
    void TearDown() override
    {
        dialog.reset();
        if (machine.ExtensionCard())
            machine.ExtensionCard()->Close();
        HubWithPeers::TearDown();
    }
    CECStatusDlg &Open()
    {
        hub->EXTStatus();
        dialog.reset(qobject_cast<CECStatusDlg *>(hub->KeptDialogOf(Kept::ExtensionCardStatus)));
        EXPECT_NE(dialog.get(), nullptr);
        return *dialog;
    }
    void OpenExtensionCard()
    {
        ASSERT_EQ(machine.CreateExtensionCard()->Open(loopbackSettings(extensionPeer.start())), 1);
    }
    QString Value(int p_row) { return dialog->RegisterTable()->item(p_row, 2)->text(); }

    CardPeer extensionPeer{2, false};
    std::unique_ptr<CECStatusDlg> dialog;
};

TEST_F(ExtensionCardDialogTest, RowsShowTheCardsAddressesAndNames)
{
    Open();
    QTableWidget *table = dialog->RegisterTable();
    ASSERT_EQ(table->rowCount(), 47);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "EC ADD");
    // Rows of the register indexes 6, 17, 18, 30, 100 and 117.
    const struct
    {
        int row;
        const char *address;
        const char *name;
    } rows[] = {{6, "1011", "Run State"},   {17, "1024", "Axis1 Position"}, {18, "1028", "Axis2 Position"},
                {30, "1066", "Process Num"}, {31, "2000", "Axis 1 Config"},  {46, "2034", "Axis 2 Positive"}};
    for (const auto &row : rows) {
        EXPECT_EQ(table->item(row.row, 0)->text(), row.address) << row.row;
        EXPECT_EQ(table->item(row.row, 1)->text(), row.name) << row.row;
    }
}

// Without an extension card every row shows zero in its format.
TEST_F(ExtensionCardDialogTest, ValuesAreScaledAndFormattedByTheirRows)
{
    Open();
    dialog->RefreshRegisters();
    EXPECT_EQ(Value(7), "0.000 V");
    EXPECT_EQ(Value(2), "0x00000000 ");
    EXPECT_EQ(Value(0), "0 ");
    OpenExtensionCard();
    extensionPeer.setRegister(ExtensionStatusWord(0), 77);
    extensionPeer.setRegister(ExtensionStatusWord(2), 5);
    // The AD value is the low half of word 6.
    extensionPeer.setRegister(ExtensionStatusWord(6), 2500);
    extensionPeer.setRegister(ExtensionStatusWord(12), -12345);
    ASSERT_EQ(machine.ExtensionCard()->UpdateStatus(), 1);
    dialog->RefreshRegisters();
    EXPECT_EQ(Value(0), "77 ");
    EXPECT_EQ(Value(2), "0x00000005 ");
    EXPECT_EQ(Value(7), "2.500 V");
    EXPECT_EQ(Value(17), "-12.345 mm");
}

// Press on "U -", release far off the button: the peer gets the move, then
// the stop.
TEST_F(ExtensionCardDialogTest, UMinusReleasedOffTheButtonStillStopsU)
{
    OpenExtensionCard();
    Open();
    CAxisMotionBtn *uMinus = nullptr;
    for (CAxisMotionBtn *button : dialog->findChildren<CAxisMotionBtn *>())
        if (button->text() == "U -")
            uMinus = button;
    ASSERT_NE(uMinus, nullptr);
    EXPECT_EQ(uMinus->objectName(), "ECCmdBtn");
    EXPECT_EQ(hub->Button("USubBtn"), uMinus);
    QTest::mousePress(uMinus, Qt::LeftButton, {}, uMinus->rect().center());
    QTest::mouseRelease(uMinus, Qt::LeftButton, {}, QPoint(-60, -60));
    machine.RunImmediateSteps();
    std::vector<std::vector<int32_t>> commands;
    for (const auto &write : extensionPeer.writes())
        if (write.first == ExtensionCommandRegister)
            commands.push_back(write.second);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].at(0), 3) << "a relative move of axis 0";
    EXPECT_EQ(commands[1], std::vector<int32_t>{1}) << "the stop";
}

// The page shows the four manual jog values; an edit of "Jog Speed" is
// stored and the Manual file written at once.
TEST_F(ExtensionCardDialogTest, AJogSpeedEditSavesTheManualParametersAtOnce)
{
    Open();
    auto *page = dialog->findChild<CParaItemWidget *>("AxisParaItems");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ItemCount(), 4);
    QLineEdit *jogSpeed = nullptr;
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        if (edit->objectName() == "Jog Speed")
            jogSpeed = edit;
    ASSERT_NE(jogSpeed, nullptr);
    const QString file = GetUserConfigDir() + "/Hard/ParaManual.ini";
    QFile::remove(file);
    jogSpeed->clear();
    QTest::keyClicks(jogSpeed, "42");
    EXPECT_DOUBLE_EQ(GetSysPara()->m_extJogSpeed * UnitFactor(UnitMmPerS), 42.0);
    EXPECT_TRUE(QFileInfo::exists(file));
}

} // namespace
