// The levelling of a tube with flat faces: the dialog the hub keeps for it,
// the seek limits it sets, the pages its machine decides, and the levelling
// run on the simulated card and follower of virtual mode.

#include "HubFixture.h"
#include "JsonRequestPeer.h"

#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"
#include "UiTestSupport.h"
#include "geometry/TubeCore.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CParaItemWidget.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

constexpr double UntouchedLimit = -7.0;

// The hub on a machine of its own in virtual mode: the simulated card and
// follower, opened by the machine's connection step on its kernel thread,
// which runs its own loop (the levelling's steps are its work).
class HubAdjustFlat : public HubOnVirtualMachine
{
protected:
    void SetUp() override
    {
        // The catalogue's values: a file that does not exist reads as empty.
        const QString none = QDir(folder.path()).filePath("none.ini");
        ReadParaTable(HardParaTable, HardParaCount - 1, none);
        ReadParaTable(ManualParaTable, ManualParaCount - 1, none);
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_zfConnectType = 1;
        hard.m_afConnectType = 0;
        hard.m_extendCardConnectType = 0;
        hard.m_laserConnectType = 0;
        machine.Init();
        machine.ConnectDevices();
        ASSERT_TRUE(WaitFor(
            [this] {
                return machine.Card() && machine.Card()->IsConnected() == 1 && machine.Follower()
                       && machine.Follower()->IsConnected() == 1;
            },
            HubPatienceMs));
        machine.SetState(VMStateIdle);
        HubOnVirtualMachine::SetUp();
        BuildManualParaIndex();
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogShown, [this](QDialog *p_dialog) {
            shown.push_back(p_dialog);
        });
        OpenTube(TubeKind::Rectangle);
    }
    void TearDown() override
    {
        answers.reset();
        HubOnVirtualMachine::TearDown();
    }


    // A part with contours (its ends): the start needs them.
    void OpenTube(TubeKind p_kind)
    {
        document = MakeBuiltPart(p_kind, 2.0);
        hub->GetGraphService()->SetDocument(document);
    }
    static void SetSeekLimits(double p_limit)
    {
        for (EdgeSeekRecordView &record : GetSysPara()->EdgeSeekRecord)
            record.seekLimit = p_limit;
    }
    static std::vector<double> SeekLimits()
    {
        std::vector<double> limits;
        for (const EdgeSeekRecordView &record : GetSysPara()->EdgeSeekRecord)
            limits.push_back(record.seekLimit);
        return limits;
    }
    // The buttons the dialog offers, left to right.
    static QStringList OfferedButtons(AdjustFlatDlg &p_dialog)
    {
        QStringList texts;
        for (QPushButton *button : p_dialog.findChildren<QPushButton *>())
            if (button->objectName() == "EdgeSeekBtn" && !button->isHidden())
                texts.append(button->text());
        return texts;
    }

    QTemporaryDir folder;
    RecordedBoxes boxes;
    // The remote operator program on 127.0.0.1, the JSON client pointed at it.
    JsonRequestPeer remotePeer;
    WebClientConfigScope remoteConfig{WebClientConfigScope::PeerKeys(remotePeer.Port())};
    std::unique_ptr<HubDialogAnswers> answers;
    std::vector<QPointer<QDialog>> shown;
};

} // namespace

// The dialog opens while the machine is idle (state 0 or 1) and a tube is
// open: the seek limits of both records become 1.5 times the tube's size
// attribute 1, and it offers the start of the levelling only.  Without a
// tube a box says so; while the machine runs nothing happens.
TEST_F(HubAdjustFlat, TheDialogOpensForATubeWhileTheMachineIsIdle)
{
    struct Case
    {
        const char *what;
        TubeKind kind;
        bool noTube;
        int state;
        bool opens;
        QString box;
    };
    const Case cases[] = {
        {"running", TubeKind::Rectangle, false, VMStateActionList, false, {}},
        {"paused", TubeKind::Rectangle, false, VMStatePaused, false, {}},
        {"no tube", TubeKind::Rectangle, true, VMStateIdle, false, "No valid tube graph data"},
        {"rectangle, idle", TubeKind::Rectangle, false, VMStateIdle, true, {}},
        {"round, state 1", TubeKind::Round, false, VMStateBusy, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenTube(c.kind);
        if (c.noTube)
            hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
        machine.SetState(c.state);
        SetSeekLimits(UntouchedLimit);
        const int boxesBefore = boxes.Texts().size();
        const size_t shownBefore = shown.size();
        hub->AdjustFlat();
        machine.SetState(VMStateIdle);
        EXPECT_EQ(boxes.Texts().mid(boxesBefore), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(shown.size(), shownBefore + (c.opens ? 1 : 0));
        if (!c.opens) {
            EXPECT_EQ(SeekLimits(), (std::vector<double>{UntouchedLimit, UntouchedLimit}));
            continue;
        }
        const double limit = 1.5 * document->GetTubeCore().SizeX();
        ASSERT_GT(limit, 0.0);
        EXPECT_EQ(SeekLimits(), (std::vector<double>{limit, limit}));
        AdjustFlatDlg *dialog = hub->AdjustFlatDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown.back(), dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Mode(), AdjustFlatDlg::Levelling);
        EXPECT_EQ(OfferedButtons(*dialog), (QStringList{"Adv Settings", "Start Adjust", "Cancel"}));
        dialog->hide();
    }
    EXPECT_EQ(answers->Started(), 0);
}

// Made once and kept: a later opening shows the same dialog again, back in
// the levelling mode whatever it was left in, and Cancel only hides it.
TEST_F(HubAdjustFlat, TheDialogIsKeptAndReopenedInTheLevellingMode)
{
    EXPECT_EQ(hub->AdjustFlatDialog(), nullptr);
    hub->AdjustFlat();
    AdjustFlatDlg *first = hub->AdjustFlatDialog();
    ASSERT_NE(first, nullptr);
    QPushButton *cancel = ButtonNamed(*first, "Cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    EXPECT_FALSE(first->isVisible());
    first->SetMode(AdjustFlatDlg::EdgeSeek);
    EXPECT_EQ(OfferedButtons(*first), (QStringList{"Adv Settings", "Multi-Pts Seek", "Standard Seek", "Cancel"}));

    hub->AdjustFlat();
    EXPECT_EQ(hub->AdjustFlatDialog(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Mode(), AdjustFlatDlg::Levelling);
    EXPECT_EQ(OfferedButtons(*first), (QStringList{"Adv Settings", "Start Adjust", "Cancel"}));
    EXPECT_EQ(shown.size(), 2u);
    first->hide();
}

// The kept dialog has no parent: it goes as the event loop ends, while the
// application still runs.  The program's hub is destroyed after the
// application, and deleting the dialog then faulted inside the toolkit at the
// exit of a run that had opened it.
TEST_F(HubAdjustFlat, TheKeptDialogGoesAsTheEventLoopEnds)
{
    QWidget window;
    hub->Init(&window);
    hub->AdjustFlat();
    const QPointer<QDialog> kept = hub->AdjustFlatDialog();
    ASSERT_FALSE(kept.isNull());
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(kept.isNull());
    EXPECT_EQ(hub->AdjustFlatDialog(), nullptr);
}

// The advanced page ends with the rotate-axis mode only while the B1 drive
// is switched in and both B drives are doubled; otherwise that mode is set
// to 0.  The basic page shows the safe height and the X distance.
TEST_F(HubAdjustFlat, TheMachineDecidesWhetherTheRotateAxisModeIsOffered)
{
    struct Case
    {
        const char *what;
        int activeB;
        bool b1Doubled;
        bool b2Doubled;
        bool rotaryMode;
    };
    const Case cases[] = {
        {"B1 with both doubled", AxisSlotB1, true, true, true},
        {"B3 switched in", AxisSlotB3, true, true, false},
        {"B2 single", AxisSlotB1, true, false, false},
        {"B1 single", AxisSlotB1, false, true, false},
    };
    StopKernel();
    CHardPara &hard = *GetHardPara();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        machine.SetActiveAxes(AxisSlotY1, c.activeB);
        hard.m_axes[AxisSlotB1].doubleDriver = c.b1Doubled;
        hard.m_axes[AxisSlotB2ZV].doubleDriver = c.b2Doubled;
        GetSysPara()->m_rotateAxisMode = 1;
        const auto dialog = std::make_unique<AdjustFlatDlg>(*hub);
        EXPECT_EQ(dialog->Page(0)->ItemCount(), 2);
        EXPECT_EQ(dialog->Page(1)->ItemCount(), c.rotaryMode ? 9 : 8);
        EXPECT_EQ(dialog->Page(1)->findChild<QWidget *>("Axis B.Rotate Axis Mode") != nullptr, c.rotaryMode);
        EXPECT_EQ(GetSysPara()->m_rotateAxisMode, c.rotaryMode ? 1 : 0);
        EXPECT_TRUE(dialog->IsPageShown(0));
        EXPECT_FALSE(dialog->IsPageShown(1));
    }
    machine.SetActiveAxes(AxisSlotY1, AxisSlotB1);
}

// The start checks the machine, the part and the follower: every start that
// ends early is told to the remote peer as the levelling's failed finish (a
// busy machine, an empty document, a part without a tube, the follower not
// connected, which the console also says in orange), and nothing starts;
// with the follower the levelling starts on the simulated devices.  The
// dialog's Start Adjust is that command.
TEST_F(HubAdjustFlat, StartAdjustLevelsWithTheFollowerOnly)
{
    struct Case
    {
        const char *what;
        int state;
        bool emptyPart;
        bool noTube;
        int connectType;
        bool runs;
        bool refusedOnConsole;
        QString peerTold; // the failure the peer is told, or none
    };
    const QString refusal = "The HVT  is not enabled, Adjust flat is stopped";
    const Case cases[] = {
        {"running", VMStateFifoRunning, false, false, 1, false, false, "Non idle state"},
        {"empty document", VMStateIdle, true, false, 1, false, false, "No valid tube graph data"},
        {"contours without a tube", VMStateIdle, false, true, 1, false, false, "No valid tube graph data"},
        {"follower", VMStateIdle, false, false, 1, true, false, {}},
        {"no follower", VMStateIdle, false, false, 0, false, true, refusal},
    };
    hub->AdjustFlat();
    AdjustFlatDlg *dialog = hub->AdjustFlatDialog();
    ASSERT_NE(dialog, nullptr);
    QPushButton *start = ButtonNamed(*dialog, "Start Adjust");
    ASSERT_NE(start, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenTube(TubeKind::Rectangle);
        if (c.emptyPart)
            hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
        if (c.noTube)
            document->GetTubeCore().SetType(NoneTube);
        if (GetHardPara()->m_zfConnectType != c.connectType) {
            StopKernel();
            GetHardPara()->m_zfConnectType = c.connectType;
        }
        const size_t requestsBefore = remotePeer.RequestObjects().size();
        machine.SetState(c.state);
        const size_t refusalsBefore = MessagesWith(refusal).size();
        start->click();
        EXPECT_EQ(MessagesWith(refusal).size(), refusalsBefore + (c.refusedOnConsole ? 1 : 0));
        // The peer is told synchronously: it has the request when the
        // command returns.
        const std::vector<QJsonObject> requests = remotePeer.RequestObjects();
        ASSERT_EQ(requests.size(), requestsBefore + (c.peerTold.isEmpty() ? 0 : 1));
        if (!c.peerTold.isEmpty()) {
            const QJsonObject &request = requests.back();
            EXPECT_EQ(request["cmd"].toString(), "levelFinish");
            const QJsonObject para = request["para"].toObject();
            EXPECT_EQ(para["isOK"], QJsonValue(false));
            EXPECT_EQ(para["result"].toString(), "");
            EXPECT_EQ(para["errMsg"].toString(), c.peerTold);
        }
        if (c.refusedOnConsole) {
            const auto line = std::find_if(messages.rbegin(), messages.rend(),
                                           [&](const CMsgInfo &p_message) { return p_message.text == refusal; });
            ASSERT_NE(line, messages.rend());
            EXPECT_EQ(line->color, WarningColour);
            EXPECT_FALSE(line->showMsgBox);
        }
        if (c.runs) {
            // The kernel thread runs the list on the simulated devices: the
            // card takes the first jog of X.
            EXPECT_EQ(machine.State(), VMStateActionList);
            EXPECT_GT(machine.Steps().ActionCount(), 0);
            EXPECT_TRUE(WaitFor([this] { return !MessagesWith("actAdjustFlatXJog").empty(); }, HubPatienceMs))
                << "the levelling did not reach the card";
            machine.ClearAllSteps();
        } else {
            EXPECT_EQ(machine.State(), c.state);
            EXPECT_EQ(machine.Steps().ActionCount(), 0);
        }
        machine.SetState(VMStateIdle);
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
    dialog->hide();
}
