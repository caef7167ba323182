#pragma once

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "PaceKernelLoop.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"
#include "ViewFixture.h"
#include "WaitFor.h"
#include "service/CHubDialogs.h"
#include "nc/WorkPlanner.h"
#include "service/CTQMainService.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "view/CommandHistory.h"
#include "vm/CVirtualMachine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

constexpr int HubPatienceMs = 120000; // milliseconds
// The follower peer's run word (status value 5).
constexpr int FollowerRunStateRegister = 1010;
// The card peer's homed axes (status word 3).
constexpr int CardHomedAxesRegister = 1012;

// Answers the dialogs the hub runs, each inside its own modal run: the
// handler gets the dialog once its run has started (queued behind the
// dialog's start) and ends it.  Without a handler every dialog is accepted.
class HubDialogAnswers
{
public:
    using Handler = std::function<void(QDialog &)>;

    explicit HubDialogAnswers(CHubDialogs &p_dialogs)
    {
        m_connection = QObject::connect(&p_dialogs, &CHubDialogs::DialogStarted, [this](QDialog *p_dialog) {
            ++m_started;
            QPointer<QDialog> dialog(p_dialog);
            QTimer::singleShot(0, p_dialog, [this, dialog] {
                if (!dialog)
                    return;
                if (m_handler)
                    m_handler(*dialog);
                else
                    dialog->accept();
                // A handler stopped by a failed assertion leaves the dialog
                // open: it is closed, so the case fails instead of hanging.
                if (dialog && dialog->isVisible() && ::testing::Test::HasFatalFailure())
                    dialog->reject();
            });
        });
    }
    ~HubDialogAnswers() { QObject::disconnect(m_connection); }
    HubDialogAnswers(const HubDialogAnswers &) = delete;
    HubDialogAnswers &operator=(const HubDialogAnswers &) = delete;

    void Accept() { m_handler = nullptr; }
    void Reject()
    {
        m_handler = [](QDialog &p_dialog) { p_dialog.reject(); };
    }
    void OnDialog(Handler p_handler) { m_handler = std::move(p_handler); }
    int Started() const { return m_started; }

private:
    QMetaObject::Connection m_connection;
    Handler m_handler;
    int m_started = 0;
};

// The folders the desktop would open, caught by a URL handler of the
// "file" scheme while it lives.
class OpenedFolders : public QObject
{
    Q_OBJECT

public:
    OpenedFolders() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedFolders() override { QDesktopServices::unsetUrlHandler("file"); }

    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl &p_url) { urls.push_back(p_url); }
};

// A hub of its own on a machine of its own (not started), with the 3D view
// of the view tests as its graph service's view.  The live parameters are
// the case's own.
// The hub of a road case on the program's own machine, shown on the view as
// the window shows it; and its end, which stops a plan still being made.
inline std::unique_ptr<CTQMainService> MakeRoadHub(CGraph3DWidget *p_view)
{
    auto hub = std::make_unique<CTQMainService>(g_virtualMachine);
    hub->Init(p_view);
    hub->CreateGraphService(p_view);
    QApplication::setActiveWindow(p_view);
    return hub;
}

inline void EndRoadHub(std::unique_ptr<CTQMainService> &p_hub)
{
    if (p_hub && p_hub->Planner())
        p_hub->Planner()->StopWorkParts();
    p_hub.reset();
}

class HubTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        hub = std::make_unique<CTQMainService>(machine);
        hub->CreateGraphService(widget.get());
    }
    void TearDown() override
    {
        // The hub's graph service goes while its view still exists.
        hub.reset();
        ViewTest::TearDown();
    }

    ScopedLiveParameters live;
    CVirtualMachine machine;
    std::unique_ptr<CTQMainService> hub;
};

// The hub on a machine in virtual mode whose kernel thread the case's set-up
// starts: the end closes the simulated devices and that thread, or only the
// devices where the case has ended the thread itself.
class HubOnVirtualMachine : public HubTest
{
protected:
    void TearDown() override
    {
        HubTest::TearDown();
        if (kernelStopped) {
            machine.Card()->Close();
            machine.Follower()->Close();
        } else {
            machine.DisconnectDevices();
            machine.WaitDevicesDisconnected(HubPatienceMs);
        }
        machine.StopKernelThread(HubPatienceMs);
    }

    // A started list stays as it was built, and the case may change what the
    // kernel cycle reads without a lock: the kernel thread has ended.
    void StopKernel()
    {
        ASSERT_TRUE(machine.StopKernelThread(HubPatienceMs));
        kernelStopped = true;
    }

    bool kernelStopped = false;
};

// The hub on a machine whose card and follower (over TCP) are the peers of
// the driver tests on 127.0.0.1.  The kernel thread only idles: a tick reads
// what the case set after Tick has polled both devices.
class HubWithPeers : public HubTest
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_zfConnectType = 1;
        PaceKernelLoop(machine);
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
        ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.start())), 1);
        // A follower that runs without an alarm (a non-negative run word is one).
        followerPeer.setRegister(FollowerRunStateRegister, int32_t(0x80000000u));
        HubTest::SetUp();
    }
    void TearDown() override
    {
        HubTest::TearDown();
        // Output and blink tasks of the pool use the machine's card.
        hub.reset();
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
        machine.Follower()->Close();
    }

    void Tick()
    {
        machine.PollMCStatus(true);
        machine.PollZFStatus(true);
        hub->updateStatusLabels();
    }

    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
};

// The hub on the peers with the view's tube and its contours as its
// document, the main window active.
class HubWithPeersAndPart : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        if (HasFatalFailure())
            return;
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
        QApplication::setActiveWindow(widget.get());
    }
};

// A hub member and what it makes: the dialogs it runs first, the id and
// name of its editing command.
struct MemberCase
{
    const char *member;
    int dialogs;
    int id;
    QString name;
    // The click tools wait in the view with their cursor.
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// The hub with the view's part (three contours, all selected) as its
// document; its dialogs are answered by the case.
class HubWithPart : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        answersOwner = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        // As the program's start does: the layer dialog finds its pages by GUID.
        BuildManualParaIndex();
        BuildHardParaIndex();
        CCommandHistory::Instance()->Clear();
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
        widget->SelectAll();
    }
    void TearDown() override
    {
        widget->SetGraphOperateCmd(nullptr);
        CCommandHistory::Instance()->Clear();
        answersOwner.reset();
        HubTest::TearDown();
    }

    // The command a member made (invoked by name): the last one recorded when it finished at
    // once, else the one the view now waits with.
    std::shared_ptr<GraphOperateCommand> Run(const char *p_member)
    {
        CCommandHistory &history = *CCommandHistory::Instance();
        const auto lastDone = history.Entry(history.Current());
        const auto current = widget->GetGraphOperateCmd();
        Invoke(p_member);
        if (history.Entry(history.Current()) != lastDone)
            return history.Entry(history.Current());
        return widget->GetGraphOperateCmd() != current ? widget->GetGraphOperateCmd() : nullptr;
    }

    // A command by its name; the two members that only apply values set
    // before are not commands of the hub and are called directly.
    void Invoke(const char *p_member)
    {
        const std::pair<const char *, CTQMainService::Command> plainMembers[] = {
            {"ApplyGuideLine", &CTQMainService::ApplyGuideLine},
            {"ApplyArray", &CTQMainService::ApplyArray},
        };
        for (const auto &plain : plainMembers) {
            if (qstrcmp(plain.first, p_member) == 0) {
                (hub.get()->*plain.second)();
                return;
            }
        }
        EXPECT_TRUE(QMetaObject::invokeMethod(hub.get(), p_member)) << p_member;
    }

    // A command refused before its dialog: each case's arrangement leaves the
    // shown document as it was, with the case's box (none: silently), and
    // opens no dialog and records no command.
    struct Refusal
    {
        const char *what;
        std::function<void()> arrange;
        QString box;
    };
    void ExpectRefusals(const std::vector<Refusal> &p_cases, const std::function<void()> &p_command)
    {
        for (const Refusal &refusal : p_cases) {
            SCOPED_TRACE(refusal.what);
            const int boxesBefore = boxes.Texts().size();
            hub->GetGraphService()->SetDocument(document);
            refusal.arrange();
            const auto shown = hub->GetGraphService()->Document();
            p_command();
            EXPECT_EQ(hub->GetGraphService()->Document(), shown);
            const QStringList texts = boxes.Texts();
            if (refusal.box.isEmpty()) {
                EXPECT_EQ(texts.size(), boxesBefore);
            } else {
                ASSERT_EQ(texts.size(), boxesBefore + 1);
                EXPECT_EQ(texts.back(), refusal.box);
            }
            document->GetTubeCore().SetType(RectangleTube);
            machine.SetState(VMStateIdle);
        }
        EXPECT_EQ(answers().Started(), 0);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    }

    // A command that acts only while the machine is idle or busy: in each
    // machine state it opens its dialog (refused here) only in those two,
    // and leaves the shown document as it was.
    void ExpectRunsOnlyWhileIdleOrBusy(const std::function<void()> &p_command)
    {
        const struct
        {
            CVMState state;
            bool runs;
        } cases[] = {
            {VMStateIdle, true},        {VMStateBusy, true},     {VMStateActionList, false},
            {VMStateFifoRunning, false}, {VMStatePaused, false}, {VMStateHalting, false},
        };
        answers().Reject();
        const auto shown = hub->GetGraphService()->Document();
        for (const auto &c : cases) {
            SCOPED_TRACE(c.state);
            machine.SetState(c.state);
            const int before = answers().Started();
            p_command();
            EXPECT_EQ(answers().Started() - before, c.runs ? 1 : 0);
            EXPECT_EQ(hub->GetGraphService()->Document(), shown);
        }
    }

    std::unique_ptr<HubDialogAnswers> answersOwner;
    HubDialogAnswers &answers() { return *answersOwner; }
    RecordedBoxes boxes;
};
