// The motion card's status window on the hub's machine, whose card is the
// card peer of the driver tests: its registers, its port rows and their
// labels, an output click and Reset as the card receives them.

#include "HubFixture.h"
#include "PeerRegisters.h"
#include "ScreenshotCheck.h"

#include "params/HardPara.h"
#include "params/SysPara.h"
#include "ui/CPRXStatusDlg.h"
#include "vm/VMStepAliases.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {

using Kept = CHubDialogs::KeptDialog;

// A port's bit in the card's port words.
int32_t CardPortBit(int p_port)
{
    return int32_t(1) << (p_port - 1);
}

class CardStatusDialogTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
    }
    void TearDown() override
    {
        dialog.reset();
        HubWithPeers::TearDown();
    }
    CPRXStatusDlg &Open()
    {
        hub->PRXStatus();
        dialog.reset(qobject_cast<CPRXStatusDlg *>(hub->KeptDialogOf(Kept::CardStatus)));
        EXPECT_NE(dialog.get(), nullptr);
        return *dialog;
    }
    // The card's caches polled, then shown.
    void Refresh()
    {
        machine.PollMCStatus(true);
        dialog->RefreshValues();
    }
    QString Cell(QTableWidget *p_table, int p_row, int p_column)
    {
        QTableWidgetItem *item = p_table->item(p_row, p_column);
        return item ? item->text() : QString("<none>");
    }
    QCheckBox *Output(int p_port)
    {
        return qobject_cast<QCheckBox *>(dialog->IoTable()->cellWidget(p_port - 1, 2));
    }
    std::vector<CVMStep> Posted() { return machine.Steps().ImmediateSteps(); }

    // The hub keeps the window; the case deletes it before the hub goes.
    std::unique_ptr<CPRXStatusDlg> dialog;
};

TEST_F(CardStatusDialogTest, EveryRegisterHasARowWithItsAddressNameAndLiveValue)
{
    Open();
    QTableWidget *table = dialog->RegisterTable();
    EXPECT_EQ(table->objectName(), "RegTable");
    ASSERT_EQ(table->rowCount(), 154);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "PRX ADD");
    const struct
    {
        int row;
        const char *address;
        const char *name;
    } rows[] = {{0, "1000", "Product Mark"},    {47, "1188", "Current Item Index"},
                {48, "1200", "Fifo Command Flag"}, {58, "1240", "Enable Flag 1 Para"},
                {151, "1612", "Weld Seam Seek Result"}, {152, "1616", ""}, {153, "1620", ""}};
    for (const auto &row : rows) {
        EXPECT_EQ(Cell(table, row.row, 0), row.address) << row.row;
        EXPECT_EQ(Cell(table, row.row, 1), row.name) << row.row;
        EXPECT_EQ(Cell(table, row.row, 2), "0") << row.row;
    }
    cardPeer.setRegister(1000, 4242);
    cardPeer.setRegister(1616, 77);
    cardPeer.setRegister(1620, -88);
    Refresh();
    EXPECT_EQ(Cell(table, 0, 2), "4242");
    EXPECT_EQ(Cell(table, 152, 2), "77");
    EXPECT_EQ(Cell(table, 153, 2), "-88");
}

// Labels of one port are joined in table order; ports 0 and 17 label
// nothing; DI16 is the last row; custom descriptions stay as typed; a
// reopening shows changed parameters without the old labels.
TEST_F(CardStatusDialogTest, PortRowsCarryTheFunctionsWiredToThemAndAreRebuiltAtEveryOpening)
{
    CHardPara &hard = *GetHardPara();
    hard.m_laserGateOutput.port = 3;
    hard.m_holders[0].liftUpOutput.port = 3;
    hard.m_laserOutput.port = 17;
    hard.m_redLightOutput.port = 0;
    hard.m_blockTubeSensor.port = 16;
    hard.m_customDORows[0].description = "Kühlpumpe";
    hard.m_customDORows[0].port = 5;
    hard.m_customDORows[1].description = "Never";
    hard.m_customDORows[1].port = 0;
    Open();
    QTableWidget *io = dialog->IoTable();
    ASSERT_EQ(io->rowCount(), 32);
    EXPECT_EQ(Cell(io, 0, 0), "DO01");
    EXPECT_EQ(Cell(io, 15, 0), "DO16");
    EXPECT_EQ(Cell(io, 16, 0), "DI01");
    EXPECT_EQ(Cell(io, 31, 0), "DI16");
    EXPECT_EQ(Cell(io, 2, 1), "Laser Gate / Holder 1 Lift Up");
    EXPECT_EQ(Cell(io, 4, 1), "Kühlpumpe");
    EXPECT_EQ(Cell(io, 31, 1), "Block Tube Sensor");
    EXPECT_EQ(Output(3)->objectName(), "IOCheckBox");
    for (int row = 0; row < 32; ++row) {
        if (row != 2 && row != 4 && row != 31) {
            EXPECT_EQ(Cell(io, row, 1), "") << row;
        }
    }

    dialog->close();
    hard.m_laserGateOutput.port = 4;
    hub->PRXStatus();
    EXPECT_EQ(Cell(io, 2, 1), "Holder 1 Lift Up");
    EXPECT_EQ(Cell(io, 3, 1), "Laser Gate");
}

// The follower's edge-seek jog output and input, which the system
// configuration sets, label their ports after the follow control, as in the
// PLC step editors' port lists.
TEST_F(CardStatusDialogTest, TheEdgeSeekPortsAreLabelledLikeThePlcPortNames)
{
    CHardPara &hard = *GetHardPara();
    hard.m_followDoneControlOutput.port = 6;
    hard.m_afterNormalModeOutput.port = 6;
    GetSysPara()->m_zfEdgeSeekJogOutput = 6;
    GetSysPara()->m_zfEdgeSeekInput = 7;
    Open();
    EXPECT_EQ(Cell(dialog->IoTable(), 5, 1), "Follow Done Control / ZF Edge Seek Jog Output / After Switch Normal Mode Done");
    EXPECT_EQ(Cell(dialog->IoTable(), 22, 1), "ZF Edge Seek Input");
}

// Marks the texts of the context "QObject" that the case looks for, so that a
// label translated there is told from one left in English.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *p_context, const char *p_source, const char *, int) const override
    {
        const QByteArray source(p_source);
        if (QByteArray(p_context) != "QObject")
            return QString();
        if (source == "Laser Gate" || source == "Main Chuck")
            return source + " (tr)";
        if (source == "%1 Clamp")
            return QStringLiteral("%1 Clamp (tr)");
        return QString();
    }
};

// The vocabulary's names are translated where the PLC step editors find
// them, not left in English beside a translated suffix.
TEST_F(CardStatusDialogTest, PortLabelsAreTranslatedWholeLikeThePlcPortNames)
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CHardPara &hard = *GetHardPara();
    hard.m_laserGateOutput.port = 3;
    hard.m_chucks[0].clamp.output.port = 3;
    Open();
    EXPECT_EQ(Cell(dialog->IoTable(), 2, 1), "Laser Gate (tr) / Main Chuck (tr) Clamp (tr)");
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(CardStatusDialogTest, PortStatesFollowTheCard)
{
    Open();
    cardPeer.setRegister(CardOutputs, CardPortBit(5) | CardPortBit(16));
    cardPeer.setRegister(CardInputs, CardPortBit(2));
    Refresh();
    EXPECT_TRUE(Output(5)->isChecked());
    EXPECT_TRUE(Output(16)->isChecked());
    EXPECT_FALSE(Output(4)->isChecked());
    auto input = [this](int p_port) {
        return qobject_cast<QLabel *>(dialog->IoTable()->cellWidget(p_port + 15, 2))->text();
    };
    EXPECT_EQ(input(2), "<font color=#00DD00>ON</font>");
    EXPECT_EQ(input(3), "<font color=#C8C8C8>OFF</font>");
}

// Clicking DO05 while the card reports it on switches it off on the card;
// in state 3 the click posts nothing.
TEST_F(CardStatusDialogTest, AnOutputClickSwitchesTheOutputOnlyWhileTheMachineIsIdleOrBusy)
{
    Open();
    cardPeer.setRegister(CardOutputs, CardPortBit(5));
    Refresh();
    machine.SetState(3);
    QTest::mouseClick(Output(5), Qt::LeftButton);
    EXPECT_TRUE(Posted().empty());
    machine.SetState(VMStateIdle);
    Refresh();
    ASSERT_TRUE(Output(5)->isChecked());
    QTest::mouseClick(Output(5), Qt::LeftButton);
    ASSERT_EQ(Posted().size(), 1u);
    EXPECT_EQ(Posted()[0].callback, &CVirtualMachine::stepSetOutput);
    cardPeer.clearRequests();
    machine.RunImmediateSteps();
    bool switchedOff = false;
    for (const auto &write : cardPeer.writes())
        if (write.first == CardOutputControl)
            switchedOff = write.second.at(0) == CardPortBit(5) && write.second.at(1) == 0;
    EXPECT_TRUE(switchedOff);
}

// Reset posts the zeroing, then the clearing of the warnings, in states 0
// and 1 only.
TEST_F(CardStatusDialogTest, ResetZeroesThePositionsThenClearsTheWarnings)
{
    Open();
    QPushButton *reset = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == "Reset")
            reset = button;
    ASSERT_NE(reset, nullptr);
    for (int state : {0, 1, 2, 3}) {
        SCOPED_TRACE(state);
        machine.ClearAllSteps();
        machine.SetState(state);
        QTest::mouseClick(reset, Qt::LeftButton);
        const std::vector<CVMStep> posted = Posted();
        if (state > 1) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0].callback, StepAlias::stepZeroAxisPositions);
        EXPECT_EQ(posted[1].callback, StepAlias::stepClearCardWarning);
    }
    machine.SetState(VMStateIdle);
}

// The window with fixed values, against its reference picture.
TEST_F(CardStatusDialogTest, TheWindowLooksAsItsReference)
{
    PinnedScreenshotLook look;
    CHardPara &hard = *GetHardPara();
    hard.m_laserGateOutput.port = 1;
    hard.m_holders[0].liftUpOutput.port = 1;
    hard.m_blockTubeSensor.port = 2;
    Open();
    cardPeer.setRegister(1000, 20241);
    cardPeer.setRegister(CardOutputs, CardPortBit(1));
    cardPeer.setRegister(CardInputs, CardPortBit(2));
    Refresh();
    dialog->resize(900, 600);
    EXPECT_TRUE(MatchesReferenceScreenshot(*dialog, "CardStatusWindow"));
}

} // namespace
