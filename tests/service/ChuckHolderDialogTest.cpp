// The chuck and holder bench on the hub, whose card is the card peer: the
// rows of each machine type, the relabelled and rewired buttons, the
// dual-servo check on leaving, and the registry that finds the open
// bench's buttons.

#include "HubFixture.h"

#include "ui/ChuckHolderDlg.h"
#include "vm/VMStepAliases.h"
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CManualCheckBtn.h"
#include "widgets/UiHelpers.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTest>

namespace {

using Kept = CHubDialogs::KeptDialog;

// The card's status word 4 (warning state) and parameter 7 ("Dual Driver
// Para").
constexpr int CardWarningState = 1016;
constexpr int CardDualDriver = 1228;

class ChuckHolderDialogTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        machine.SetState(VMStateIdle);
        BuildManualParaIndex();
    }
    // The captions of a row's buttons, a stretch as "|".
    static QStringList RowOf(const ChuckHolderDlg &p_bench, const QString &p_first)
    {
        for (QBoxLayout *row : p_bench.findChildren<QBoxLayout *>()) {
            QStringList captions;
            for (int i = 0; i < row->count(); ++i) {
                QLayoutItem *item = row->itemAt(i);
                if (auto *button = qobject_cast<QAbstractButton *>(item->widget()))
                    captions.append(UnwrappedText(button->text()));
                else if (item->spacerItem())
                    captions.append("|");
                else if (item->widget())
                    captions.append("page");
            }
            if (captions.value(0) == p_first)
                return captions;
        }
        return {};
    }
    static QAbstractButton *ButtonOf(const ChuckHolderDlg &p_bench, const QString &p_caption)
    {
        for (QAbstractButton *button : p_bench.findChildren<QAbstractButton *>())
            if (UnwrappedText(button->text()) == p_caption)
                return button;
        return nullptr;
    }
    void SetDualDrivers(bool p_b1, bool p_b2, bool p_b3)
    {
        CHardPara &hard = *GetHardPara();
        hard.m_axes[AxisSlotB1].doubleDriver = p_b1;
        hard.m_axes[AxisSlotB2ZV].doubleDriver = p_b2;
        hard.m_axes[AxisSlotB3].doubleDriver = p_b3;
    }
    void SetCard(int p_dualDriver, int p_warningState = 0)
    {
        cardPeer.setRegister(CardDualDriver, p_dualDriver);
        cardPeer.setRegister(CardWarningState, p_warningState);
        machine.PollMCStatus(true);
    }
};

TEST_F(ChuckHolderDialogTest, TheMachineTypeDecidesTheChuckAndClutchRows)
{
    const QStringList mainChuck = {"Main Chuck Clamp", "Main Chuck Loose", "page", "|"};
    const QStringList middle = mainChuck + QStringList{"Mid Chuck Clamp", "Mid Chuck Loose"};
    const QStringList tail = middle + QStringList{"|", "Tail Chuck Clamp", "Tail Chuck Loose"};
    const QStringList flip = {"Flip Clutch Clamp", "Flip Clutch Loose", "|", "Aux Clutch Clamp", "Aux Clutch Loose"};
    const QStringList modes = {"Switch Normal Mode", "|", "Switch Tail Mode", "|", "Aux Clutch Clamp",
                               "Aux Clutch Loose"};
    const struct
    {
        int type;
        QStringList chucks;
        QStringList clutches;
    } cases[] = {{0, mainChuck, {}}, {1, middle, flip},    {2, tail, modes},    {3, mainChuck, {}},
                 {4, mainChuck, {}}, {5, mainChuck, {}}, {6, tail, modes}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        GetHardPara()->m_machineType = c.type;
        ChuckHolderDlg bench(*hub);
        EXPECT_EQ(RowOf(bench, "Main Chuck Clamp"), c.chucks);
        EXPECT_EQ(RowOf(bench, c.type == 1 ? "Flip Clutch Clamp" : "Switch Normal Mode"), c.clutches);
        EXPECT_EQ(RowOf(bench, "Y1 -"), (QStringList{"Y1 -", "Y1 +", "Y1/Y2 Sync", "Y2 -", "Y2 +", "|", "Y3 -", "Y3 +"}));
        EXPECT_EQ(RowOf(bench, "Holder 1 Lift").size(), 11);
        EXPECT_EQ(RowOf(bench, "Holder 1 Down").size(), 11);
        EXPECT_EQ(bench.size(), QSize(1000, 700));
    }
}

// Type 3 calls its rotary axes B and V; a relabelled jog button keeps its
// first caption as its tool tip.
TEST_F(ChuckHolderDialogTest, TheThreeAxesFeederRelabelsItsRotaryAxes)
{
    GetHardPara()->m_machineType = MachineOneChuckThreeAxesAutoFeed;
    ChuckHolderDlg bench(*hub);
    EXPECT_EQ(RowOf(bench, "B Enable"), (QStringList{"B Enable", "B Origin", "|", "V Origin", "|", "B3 Enable", "B3 Origin"}));
    EXPECT_EQ(RowOf(bench, "B1 -"), (QStringList{"B1 -", "B1 +", "B1/B2 Sync", "V -", "V +", "B/V Sync", "B3 -", "B3 +"}));
    EXPECT_EQ(ButtonOf(bench, "V -")->toolTip(), "B2 -");
    EXPECT_EQ(ButtonOf(bench, "V +")->toolTip(), "B2 +");
    EXPECT_EQ(ButtonOf(bench, "B Enable")->toolTip(), "");
}

// On type 4 "Y2 Enable" switches the slag-removal axis; elsewhere it does
// not.
TEST_F(ChuckHolderDialogTest, OnTheSixAxesMachineY2EnableSwitchesTheSlagRemovalAxis)
{
    for (int type : {MachineOneChuckSixAxes, MachineOneChuck}) {
        SCOPED_TRACE(type);
        GetHardPara()->m_machineType = type;
        GetSysPara()->m_enableSlagRemoveAxis = false;
        ChuckHolderDlg bench(*hub);
        QTest::mouseClick(ButtonOf(bench, "Y2 Enable"), Qt::LeftButton);
        EXPECT_EQ(GetSysPara()->m_enableSlagRemoveAxis, type == MachineOneChuckSixAxes);
    }
}

// On type 4 "Y2 Origin" homes the second Y axis alone (mask 4); elsewhere
// it homes the Y axis (mask 2).
TEST_F(ChuckHolderDialogTest, OnTheSixAxesMachineY2OriginHomesTheSecondYAxis)
{
    const auto homingMask = [this] {
        for (int i = 0; i < machine.Steps().ActionCount(); ++i) {
            const CVMStep step = machine.Steps().ActionStepAt(i);
            if (step.callback == StepAlias::stepAxisGoOrigin)
                return step.arguments.at(0).toInt();
        }
        return -1;
    };
    for (const auto &c : {std::make_pair(int(MachineOneChuckSixAxes), 4), std::make_pair(int(MachineOneChuck), 2)}) {
        SCOPED_TRACE(c.first);
        GetHardPara()->m_machineType = c.first;
        machine.ClearAllSteps();
        machine.SetState(VMStateIdle);
        ChuckHolderDlg bench(*hub);
        QTest::mouseClick(ButtonOf(bench, "Y2 Origin"), Qt::LeftButton);
        EXPECT_EQ(homingMask(), c.second);
    }
    machine.ClearAllSteps();
    machine.SetState(VMStateIdle);
}

// A click on "B1 Enable" runs the command but leaves the check mark to the
// hub's status update.
TEST_F(ChuckHolderDialogTest, AClickOnB1EnableKeepsItsCheckMark)
{
    ChuckHolderDlg bench(*hub);
    auto *enable = qobject_cast<CManualCheckBtn *>(ButtonOf(bench, "B1 Enable"));
    ASSERT_NE(enable, nullptr);
    EXPECT_TRUE(enable->isCheckable());
    const bool before = enable->isChecked();
    QTest::mouseClick(enable, Qt::LeftButton);
    EXPECT_EQ(enable->isChecked(), before);
}

// The exit button asks about the B pair unless it is coupled (0xC0) or the
// card is disconnected; on type 4 about a coupled Y pair (0x60).
TEST_F(ChuckHolderDialogTest, LeavingAsksWhenADualServoPairIsNotAsExpected)
{
    const QString bQuestion = "B Axis dual servo is not synchronized, continue exit?";
    const QString yQuestion = "Y Axis dual servo has been synchronized, continue exit?";
    const struct
    {
        const char *what;
        int type;
        bool b1, b2;
        int dualDriver;
        int warningState;
        QString answer;
        QStringList asked;
        bool closed;
    } cases[] = {
        {"no pair", 0, false, false, 0, 0, "", {}, true},
        {"B coupled", 0, true, true, 0xC0, 0, "", {}, true},
        {"B apart, No", 0, true, true, 0x80, 0, "No", {bQuestion}, false},
        {"B apart, Yes", 0, true, true, 0x80, 0, "Yes", {bQuestion}, true},
        {"B apart on type 4, No: no Y question", 4, true, true, 0x60, 0, "No", {bQuestion}, false},
        {"card disconnected", 0, true, true, 0x00, -1, "", {}, true},
        {"Y coupled", 4, false, false, 0x60, 0, "No", {yQuestion}, false},
        {"Y half", 4, false, false, 0x40, 0, "", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordedBoxes boxes;
        boxes.Answer({c.answer});
        GetHardPara()->m_machineType = c.type;
        SetDualDrivers(c.b1, c.b2, false);
        SetCard(c.dualDriver, c.warningState);
        ChuckHolderDlg bench(*hub);
        bench.show();
        bench.ConfirmClose();
        EXPECT_EQ(boxes.Texts(), c.asked);
        EXPECT_EQ(!bench.isVisible(), c.closed);
        EXPECT_EQ(bench.result(), QDialog::Rejected);
    }
}

TEST_F(ChuckHolderDialogTest, EscLeavesWithoutAQuestion)
{
    RecordedBoxes boxes;
    SetDualDrivers(true, true, false);
    SetCard(0x80);
    ChuckHolderDlg bench(*hub);
    bench.show();
    QTest::keyClick(&bench, Qt::Key_Escape);
    EXPECT_FALSE(bench.isVisible());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// A closed bench is deleted with its buttons: the next bench's buttons are
// the ones the registry, and so the status update, finds.
TEST_F(ChuckHolderDialogTest, TheRegistryFindsTheOpenBenchsButtons)
{
    HubDialogAnswers answers(hub->Dialogs());
    answers.Reject();
    hub->ChuckHolderTest();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAbstractButton *first = hub->Button("B1AxisEnableBtn");
    EXPECT_EQ(first, nullptr) << "the closed bench's buttons left the registry";
    QPointer<QDialog> open;
    answers.OnDialog([&](QDialog &p_dialog) {
        open = &p_dialog;
        EXPECT_EQ(hub->Button("B1AxisEnableBtn"), ButtonOf(*qobject_cast<ChuckHolderDlg *>(&p_dialog), "B1 Enable"));
        EXPECT_EQ(hub->Button("Holder1LiftBtn"), ButtonOf(*qobject_cast<ChuckHolderDlg *>(&p_dialog), "Holder 1 Lift"));
        p_dialog.reject();
    });
    hub->ChuckHolderTest();
    EXPECT_NE(open, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
