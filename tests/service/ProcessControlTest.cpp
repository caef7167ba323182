// Starting, resuming, recovering and closing a run from the hub.

#include "HubFixture.h"
#include "MessageCollector.h"
#include "ScopedRegistration.h"
#include "ProducedPlanFixture.h"
#include "VMTestSupport.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/NCDispatcherEx.h"
#include "nc/VMItemReceiver.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "service/IProcessRecovery.h"
#include "service/RecoveryManager.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Point.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Point.hxx>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest/QTest>

#include <atomic>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// The card's FIFO control register with two of its commands, and "every
// try" of a refusal.
constexpr int CardFifoControlRegister = 104;
constexpr int EveryWrite = 1 << 30;
constexpr int CardFifoStop = 2, CardFifoPause = 5;
const QString ResumeRefused = "The run is not resumed: the motion card has not taken the pause";
const QString MoveRefused = "Back and Forward are refused: the motion card has not taken the pause";

class RecordingRecovery : public IProcessRecovery
{
public:
    void ConnectPlanner(WorkPlanner &) override {}
    void backupWorkState(const QSharedPointer<WorkPlanner> &) override { ++backups; }
    void CreateBackupFile() override { ++backupFiles; }
    void SaveProcessState() override {}
    bool recoverWorkState(bool, NCAlgorithm::RecoveryInfo &p_info) override
    {
        if (!hasState)
            return false;
        p_info = state;
        return true;
    }
    bool RestoreRecentFile() override { return true; }

    std::atomic<int> backups{0};
    std::atomic<int> backupFiles{0};
    bool hasState = false;
    NCAlgorithm::RecoveryInfo state;
};

// The hub on the view's document with the tube's contours, the main window
// active, the axes needing no homing unless a case says so.
template <class Base>
class ProcessFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        this->ShowTubeWithContours();
        this->hub->GetGraphService()->SetDocument(this->document);
        this->hub->SetRecoveryManager(&recovery);
        QApplication::setActiveWindow(this->widget.get());
        CHardPara &hard = *GetHardPara();
        hard.m_axes[AxisSlotX].goOriginSampleSignal = 2;
        hard.m_axes[AxisSlotY1].goOriginSampleSignal = 2;
        hard.m_machineType = MachineTwoChuck;
        // The planned part count is far away.
        GetSysPara()->m_plannedProcessNumber = 1000000;
        GetSysPara()->m_totalProcessNumber = 0;
        SetOpenDocumentPath(QString());
    }
    void TearDown() override
    {
        if (this->hub) {
            if (QSharedPointer<WorkPlanner> planner = this->hub->Planner())
                planner->StopWorkParts();
        }
        Base::TearDown();
    }

    bool Started() const { return this->machine.State() == VMStateActionList; }

    // A run started and its FIFO running on the card, resumable from the
    // pair group, the status read once.
    void StartARunTheCardRuns()
    {
        this->hub->Start();
        ASSERT_TRUE(Started());
        recovery.hasState = true;
        recovery.state.groupIds = QStringList{this->pairGroup->GetGuid()};
        this->machine.SetLaserProcess(true);
        this->machine.SetState(VMStateFifoRunning);
        this->Tick();
    }

    // The run paused while the card answers and refuses the FIFO's pause:
    // the pause list waits at "Process Stop", and no alarm is up.
    void PauseWhileTheCardRefusesIt()
    {
        this->cardPeer.refuseWritesTo(CardFifoControlRegister, EveryWrite);
        this->hub->Pause();
        ASSERT_EQ(this->machine.State(), VMStatePaused);
        ASSERT_EQ(this->machine.Steps().RunActionStep(), int(StepNotYet));
        this->Tick();
        ASSERT_FALSE(this->hub->IsAlarmActive());
    }

    // The action list still is the pause list, waiting at its first step.
    void ExpectThePauseWaitsAtProcessStop()
    {
        EXPECT_EQ(this->machine.State(), VMStatePaused);
        EXPECT_TRUE(this->machine.IsPauseWaitingForCard());
        EXPECT_EQ(this->machine.Steps().ActionIndex(), 0);
        EXPECT_EQ(this->machine.Steps().ActionStepAt(0).description.toStdString(), "Process Stop");
    }

    // Whether the FIFO control command was written to the card (a refused
    // try counts too).
    bool SentToTheCard(int p_command)
    {
        const auto writes = this->cardPeer.writes();
        return std::any_of(writes.begin(), writes.end(), [p_command](const auto &p_write) {
            return p_write.first == CardFifoControlRegister && p_write.second == std::vector<int32_t>{p_command};
        });
    }

    // Pause, and at once Start and the resume signal, before the kernel ran
    // the pause list's "Process Stop": both refused, nothing sent to the card.
    void ResumeRightAfterPause()
    {
        const size_t refused = this->MessagesWith(ResumeRefused).size();
        this->hub->Pause();
        ASSERT_EQ(this->machine.State(), VMStatePaused);
        this->hub->Start();
        this->hub->resumeProcess();
        EXPECT_EQ(this->MessagesWith(ResumeRefused).size(), refused + 2);
        ExpectThePauseWaitsAtProcessStop();
        EXPECT_FALSE(SentToTheCard(CardFifoPause));
    }

    // The card takes the pause at the pause list's first step; then Start
    // resumes the run without a refusal.
    void ExpectStartResumesOnceTheCardTakesThePause()
    {
        const size_t refused = this->MessagesWith(ResumeRefused).size();
        this->cardPeer.clearRequests();
        ASSERT_EQ(this->machine.Steps().RunActionStep(), int(StepDone));
        EXPECT_TRUE(SentToTheCard(CardFifoPause));
        EXPECT_FALSE(this->machine.IsPauseWaitingForCard());
        this->hub->Start();
        EXPECT_TRUE(Started());
        EXPECT_EQ(this->MessagesWith(ResumeRefused).size(), refused);
    }

    RecordingRecovery recovery;
};

using ProcessTest = ProcessFixture<HubTest>;
using ProcessPeersTest = ProcessFixture<HubWithPeers>;

} // namespace

TEST_F(ProcessTest, AStartFromIdleBuildsThePlanBacksItUpAndStartsTheMachine)
{
    EXPECT_TRUE(hub->IsMainWindowActive());
    hub->Start();
    EXPECT_TRUE(Started()) << machine.State() << " " << (hub->Planner() ? 1 : 0);
    ASSERT_TRUE(hub->Planner());
    EXPECT_FALSE(hub->Planner()->IsEmpty());
    EXPECT_EQ(recovery.backups.load(), 1);
    EXPECT_TRUE(hub->StatusClock().isValid());
}

// With "Only Process Select Graphics" on, the frame the kernel thread
// computes reads the groups selected when Start gave the planner its groups:
// the selection the GUI thread changes afterwards is not walked.
TEST_F(ProcessTest, TheFrameReadsTheGroupsOfTheStartNotTheSelectionAfterwards)
{
    GetSysPara()->m_onlyProcessSelectGraphics = true;
    widget->SelectGroups(std::vector<std::shared_ptr<CContourGroup>>{pairGroup});
    hub->Start();
    ASSERT_TRUE(Started());
    widget->SelectGroups(std::vector<std::shared_ptr<CContourGroup>>{singleGroup});
    ASSERT_EQ(hub->ProcessGroups(), std::vector<std::shared_ptr<CContourGroup>>{singleGroup});
    hub->ComputeProcessFrame(CAxisCoord(), true, 0.0);
    const Bnd_Box started = NCAlgorithm::ComputeDocumentCutBox(document.get(), {pairGroup});
    const Bnd_Box selected = NCAlgorithm::ComputeDocumentCutBox(document.get(), {singleGroup});
    ASSERT_GT(started.CornerMin().Y(), selected.CornerMin().Y() + 1.0);
    EXPECT_NEAR(g_cutBoxMinY.load(), started.CornerMin().Y(), 1e-9);
}

TEST_F(ProcessTest, NothingStartsWhileTheMachineRunsAndNothingIsSaid)
{
    machine.SetState(3);
    const size_t before = messages.size();
    hub->Start();
    EXPECT_EQ(machine.State(), 3);
    EXPECT_FALSE(hub->Planner());
    EXPECT_EQ(messages.size(), before);
}

TEST_F(ProcessTest, ADocumentWithNothingToProcessSaysSoAndStaysIdle)
{
    for (CTubeContour *contour : {parent, child, single})
        contour->SetLayer(6);
    hub->Start();
    EXPECT_EQ(machine.State(), 0);
    EXPECT_EQ(MessagesWith("No contour to process").size(), 1u);
    EXPECT_FALSE(hub->Planner());
}

TEST_F(ProcessTest, ADryCutWritesNoBackup)
{
    hub->DryCut();
    EXPECT_TRUE(Started());
    EXPECT_EQ(recovery.backups.load(), 0);
    EXPECT_TRUE(GetSysPara()->m_dryCut);
    // Not from a pause.
    machine.SetState(8);
    hub->DryCut();
    EXPECT_EQ(machine.State(), 8);
}

TEST_F(ProcessTest, BothRegisteredStartButtonsStartTheRun)
{
    QPushButton first;
    QPushButton second;
    hub->RegisterButton("StartBtn", &first, &CTQMainService::Start);
    hub->RegisterButton("StartBtn", &second, &CTQMainService::Start);
    EXPECT_EQ(hub->Button("StartBtn"), &first);
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_TRUE(Started());
    machine.SetState(0);
    hub->SetProcessPlanner(nullptr);
    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_TRUE(Started());
}

TEST_F(ProcessTest, CircularProcessingRunsThePlanThePlannedNumberOfTimes)
{
    CSysPara &sys = *GetSysPara();
    sys.m_enableCircularProcess = true;
    sys.m_plannedCycleNumber = 3;
    sys.m_completedCycleNumber = 0;
    sys.m_circularProcessInterval = 0;
    hub->Start();
    ASSERT_TRUE(Started());
    int restarts = 0;
    for (int run = 0; run < 3; ++run) {
        machine.SetState(1);
        hub->SlotAllProcessDone();
        if (hub->IsCycleRestartPending()) {
            ASSERT_TRUE(WaitFor([this] { return Started(); }, HubPatienceMs));
            ++restarts;
        }
    }
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(sys.m_completedCycleNumber, 3);
    EXPECT_EQ(MessagesWith("new file: Actual Time:").size(), 1u);
    // Circular processing still on: the next start runs the plan once.
    machine.SetState(0);
    hub->Start();
    machine.SetState(1);
    hub->SlotAllProcessDone();
    EXPECT_FALSE(hub->IsCycleRestartPending());
    EXPECT_EQ(MessagesWith("new file: Actual Time:").size(), 2u);
}

// The wait between two cycles is a timer that Stop and Pause cancel; the GUI
// stays live meanwhile.
TEST_F(ProcessTest, StopDuringTheWaitBetweenCyclesCancelsTheNextCycle)
{
    CSysPara &sys = *GetSysPara();
    sys.m_enableCircularProcess = true;
    sys.m_plannedCycleNumber = 3;
    sys.m_completedCycleNumber = 0;
    sys.m_circularProcessInterval = 600000;
    hub->Start();
    machine.SetState(1);
    hub->SlotAllProcessDone();
    EXPECT_TRUE(hub->IsCycleRestartPending());
    hub->Stop();
    EXPECT_FALSE(hub->IsCycleRestartPending());
}

TEST(ProcessTime, TheOpenDocumentIsNamedByItsFileElseItsOwnNameElseNewFileWithOneDecimal)
{
    SetOpenDocumentPath(QString());
    EXPECT_EQ(CTQMainService::ProcessTimeText(OpenDocumentName(), 12345), "new file: Actual Time: 12.3 s");
    SetOpenDocumentPath("/parts/Tube A.tbf");
    EXPECT_EQ(CTQMainService::ProcessTimeText(OpenDocumentName(), 600), "Tube A.tbf: Actual Time: 0.6 s");
    SetUnsavedDocumentName("Result 1");
    EXPECT_TRUE(OpenDocumentPath().isEmpty());
    EXPECT_EQ(CTQMainService::ProcessTimeText(OpenDocumentName(), 600), "Result 1: Actual Time: 0.6 s");
    SetOpenDocumentPath("/parts/Saved.tbf");
    EXPECT_EQ(OpenDocumentName(), "Saved.tbf");
    SetOpenDocumentPath(QString());
    EXPECT_EQ(OpenDocumentName(), "new file");
}

// Without a recorded state nothing is resumed or recovered: the operator is
// told, and the plan and the machine stay as they were.
TEST_F(ProcessTest, ResumeRecoveryAndTheBreakPointReturnRefuseWithoutARecordedState)
{
    RecordedBoxes boxes;
    const QString refused = "No recorded process state was found";
    hub->Start();
    const QSharedPointer<WorkPlanner> planner = hub->Planner();
    machine.SetState(8);
    hub->resumeProcess();
    EXPECT_EQ(machine.State(), 8);
    EXPECT_EQ(MessagesWith(refused).size(), 1u);
    hub->Start();
    EXPECT_EQ(machine.State(), 8);
    EXPECT_EQ(MessagesWith(refused).size(), 2u);
    hub->moveToBreakPtDone();
    EXPECT_EQ(hub->Planner(), planner);
    EXPECT_EQ(MessagesWith(refused).size(), 3u);
    machine.SetState(0);
    boxes.Answer({"Yes"});
    hub->Recovery();
    EXPECT_EQ(hub->Planner(), planner);
    EXPECT_EQ(MessagesWith(refused).size(), 4u);
    // With a recorded state the run resumes.
    recovery.hasState = true;
    recovery.state.groupIds = QStringList{pairGroup->GetGuid()};
    machine.SetState(8);
    hub->resumeProcess();
    EXPECT_TRUE(Started());
}

TEST_F(ProcessPeersTest, AnAlarmKeepsTheRunFromStartingUntilItClears)
{
    cardPeer.setRegister(1016, 0x1);
    Tick();
    ASSERT_TRUE(hub->IsAlarmActive());
    hub->Start();
    EXPECT_FALSE(Started());
    cardPeer.setRegister(1016, 0);
    Tick();
    hub->Start();
    EXPECT_TRUE(Started());
}

TEST_F(ProcessPeersTest, AnAlarmPausesARunningPlanButLeavesAPausedOne)
{
    hub->Start();
    ASSERT_TRUE(Started());
    machine.SetLaserProcess(true);
    machine.SetState(8);
    cardPeer.setRegister(1016, 0x1);
    Tick();
    EXPECT_EQ(machine.State(), 8);
    cardPeer.setRegister(1016, 0);
    Tick();
    machine.SetState(4);
    cardPeer.setRegister(1016, 0x1);
    Tick();
    EXPECT_TRUE(machine.State() == VMStatePausing || machine.State() == VMStatePaused) << machine.State();
    cardPeer.setRegister(1016, 0);
}

// A pause the machine makes itself (here a PLC step that fails) pauses the
// plan with it, as the operator's pause does: the plan's output stops, so
// that nothing of it is planned on and cut again at the resume.
TEST_F(ProcessPeersTest, APauseTheMachineMakesItselfPausesThePlan)
{
    QWidget window;
    hub->Init(&window);
    hub->Start();
    ASSERT_TRUE(Started());
    ASSERT_TRUE(hub->Planner());
    NCAlgorithm::ItemReceiver *receiver = hub->Planner()->GetItemReceiver();
    ASSERT_TRUE(receiver);
    // The plan's output as while it runs (the machine here never starts it).
    receiver->SetStopState(false);
    machine.Steps().ClearPLCSteps();
    // The signal compensation without its argument fails.
    machine.AddPLCStep(CVMStep{&CVirtualMachine::stepZFSignalCompensation, {}, "Failing"});
    machine.StartPLCSteps();
    machine.SetState(VMStatePlcList);
    machine.RunKernelCycle();
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(WaitFor([&] { return receiver->IsStopped(); }, HubPatienceMs));
}

// A card that keeps its connection open and stops answering mid-run: the
// run is paused with the warning of a lost card at the latest in the first
// status tick that starts after a second of silence (within 2 s on a quiet
// machine); a slow tick that started before it may already see the silence
// at its end.  No bound on the time itself, which a loaded machine stretches:
// a tick that starts late finds the card silent for longer still.
TEST_F(ProcessPeersTest, ACardThatFallsSilentPausesTheRunWithItsWarning)
{
    // Short tries, as the card's own are: the polls below fail within the second.
    machine.Card()->Close();
    ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.port(), 3, 200)), 1);
    hub->Start();
    ASSERT_TRUE(Started());
    machine.SetLaserProcess(true);
    machine.SetState(VMStateFifoRunning);
    Tick();
    ASSERT_FALSE(hub->IsAlarmActive());
    cardPeer.setDropAll(true);
    QElapsedTimer silent;
    silent.start();
    const int cardSilenceLimitMs = 1000;
    int ticksAfterTheLimit = 0;
    while (machine.State() == VMStateFifoRunning && silent.elapsed() < HubPatienceMs) {
        if (silent.elapsed() > cardSilenceLimitMs)
            ++ticksAfterTheLimit;
        Tick();
    }
    EXPECT_LE(ticksAfterTheLimit, 1);
    EXPECT_TRUE(machine.State() == VMStatePausing || machine.State() == VMStatePaused) << machine.State();
    EXPECT_TRUE(hub->IsAlarmActive());
    EXPECT_EQ(machine.GetWarningState(), -1);
}

// A pause the card has not taken (here: it answers every poll and refuses
// the FIFO's pause) is not resumed: Start and the resume signal are refused
// with a line, and the pause list waits at its first step; once the card
// has taken the pause, Start resumes the run.
TEST_F(ProcessPeersTest, AResumeIsRefusedWhileThePauseWaitsForTheCardAndGoesOnceItTookThePause)
{
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    PauseWhileTheCardRefusesIt();
    if (HasFatalFailure())
        return;
    hub->Start();
    hub->resumeProcess();
    EXPECT_EQ(MessagesWith(ResumeRefused).size(), 2u);
    ExpectThePauseWaitsAtProcessStop();

    cardPeer.refuseWritesTo(CardFifoControlRegister, 0);
    ExpectStartResumesOnceTheCardTakesThePause();
}

// A resume given right after Pause, before the kernel ran the pause list's
// "Process Stop": the card has not been told of the pause yet, so the resume
// is refused and the pause list stays; the card gets the pause, and then the
// run resumes.
TEST_F(ProcessPeersTest, AResumeBeforeThePauseReachedTheCardIsRefusedAndTheCardStillGetsThePause)
{
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    ResumeRightAfterPause();
    if (HasFatalFailure())
        return;
    ExpectStartResumesOnceTheCardTakesThePause();
}

// Stop given after such a refused resume replaces the pause list: its own
// "Process Stop" reaches the card, the pause no longer waits, and the next
// run's pause is again refused a resume only until the card took it.
TEST_F(ProcessPeersTest, AStopAfterAResumeRefusedBeforeThePauseReachedTheCardStopsTheCardAndTheNextRunResumes)
{
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    ResumeRightAfterPause();
    if (HasFatalFailure())
        return;
    hub->Stop();
    ASSERT_EQ(machine.State(), VMStateHalting);
    ASSERT_EQ(machine.Steps().RunActionStep(), int(StepDone));
    EXPECT_TRUE(SentToTheCard(CardFifoStop));
    EXPECT_FALSE(SentToTheCard(CardFifoPause));
    EXPECT_FALSE(machine.IsPauseWaitingForCard());
    hub->resumeProcess();
    EXPECT_EQ(machine.State(), VMStateHalting);
    EXPECT_EQ(MessagesWith(ResumeRefused).size(), 2u);

    // The stop list's rest waits for the follower, which this peer does not
    // move: the next run starts from idle.
    machine.SetState(VMStateIdle);
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    ResumeRightAfterPause();
    if (HasFatalFailure())
        return;
    ExpectStartResumesOnceTheCardTakesThePause();
}

// A card that stops answering raises the alarm of a lost card while the
// pause waits for it: Start and the resume signal still say why the run
// stays paused, and Back and Forward why the head stays, which the alarm
// alone leaves silent.  Once the card answers
// again and has taken the pause, the alarm clears and Start resumes the run.
TEST_F(ProcessPeersTest, AResumeIsRefusedWithItsLineWhileTheLostCardsAlarmIsUp)
{
    const QString refused = ResumeRefused;
    // Short tries, as the card's own are: the silent exchanges fail within the second.
    machine.Card()->Close();
    ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.port(), 3, 200)), 1);
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(hub->IsAlarmActive());
    cardPeer.setDropAll(true);
    hub->Pause();
    ASSERT_EQ(machine.State(), VMStatePaused);
    ASSERT_EQ(machine.Steps().RunActionStep(), int(StepNotYet));
    ASSERT_TRUE(machine.IsPauseWaitingForCard());
    QElapsedTimer silent;
    silent.start();
    while (!hub->IsAlarmActive() && silent.elapsed() < HubPatienceMs)
        Tick();
    ASSERT_TRUE(hub->IsAlarmActive());
    hub->Start();
    hub->resumeProcess();
    EXPECT_EQ(MessagesWith(refused).size(), 2u);
    hub->Backward();
    hub->Forward();
    EXPECT_EQ(MessagesWith(MoveRefused).size(), 2u);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(machine.IsPauseWaitingForCard());
    EXPECT_EQ(machine.Steps().ActionIndex(), 0);
    EXPECT_EQ(machine.Steps().ActionStepAt(0).description.toStdString(), "Process Stop");

    // The machine's cycle reaches the card again and gives it the pause.
    cardPeer.setDropAll(false);
    machine.RunKernelCycle();
    ASSERT_FALSE(machine.IsPauseWaitingForCard());
    Tick();
    ASSERT_FALSE(hub->IsAlarmActive());
    hub->Start();
    EXPECT_TRUE(Started());
    EXPECT_EQ(MessagesWith(refused).size(), 2u);
}

// Back and Forward given while the pause waits for a card that answers and
// refuses the FIFO's pause: each would replace the waiting "Process Stop"
// with moves sent to a card that never paused.
struct PausedRunMove
{
    const char *name;
    void (CTQMainService::*command)();
};

void PrintTo(const PausedRunMove &p_move, std::ostream *p_stream)
{
    *p_stream << p_move.name;
}

class PausedRunMoves : public ProcessPeersTest, public ::testing::WithParamInterface<PausedRunMove>
{
protected:
    void Move() { (hub.get()->*GetParam().command)(); }
    void ExpectTheMoveStarted()
    {
        EXPECT_EQ(machine.State(), VMStateActionList);
        EXPECT_EQ(machine.Steps().ActionStepAt(0).description.toStdString(), "Start Back/Forward Manu");
    }
};

// Refused with its line, the pause list left waiting; once the card took
// the pause the move goes.
TEST_P(PausedRunMoves, AreRefusedWhileThePauseWaitsForTheCardAndMoveOnceItTookThePause)
{
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    PauseWhileTheCardRefusesIt();
    if (HasFatalFailure())
        return;
    Move();
    EXPECT_EQ(MessagesWith(MoveRefused).size(), 1u);
    ExpectThePauseWaitsAtProcessStop();

    cardPeer.refuseWritesTo(CardFifoControlRegister, 0);
    cardPeer.clearRequests();
    ASSERT_EQ(machine.Steps().RunActionStep(), int(StepDone));
    EXPECT_TRUE(SentToTheCard(CardFifoPause));
    Move();
    ExpectTheMoveStarted();
    EXPECT_EQ(MessagesWith(MoveRefused).size(), 1u);
}

// After the refusal Stop still stops: the card refuses the stop too, so the
// second Stop ends the run in the program; the next run's pause, taken by
// the card, lets the move go.
TEST_P(PausedRunMoves, AfterTheRefusalStopStillEndsTheRunAndTheNextRunMoves)
{
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    PauseWhileTheCardRefusesIt();
    if (HasFatalFailure())
        return;
    Move();
    ASSERT_EQ(MessagesWith(MoveRefused).size(), 1u);
    hub->Stop();
    ASSERT_EQ(machine.State(), VMStateHalting);
    ASSERT_EQ(machine.Steps().RunActionStep(), int(StepNotYet));
    EXPECT_FALSE(machine.IsPauseWaitingForCard());
    Move();
    EXPECT_EQ(machine.State(), VMStateHalting);
    hub->Stop();
    machine.Steps().RunActionStep();
    ASSERT_EQ(machine.State(), VMStateIdle);

    cardPeer.refuseWritesTo(CardFifoControlRegister, 0);
    StartARunTheCardRuns();
    if (HasFatalFailure())
        return;
    cardPeer.clearRequests();
    hub->Pause();
    ASSERT_EQ(machine.Steps().RunActionStep(), int(StepDone));
    EXPECT_TRUE(SentToTheCard(CardFifoPause));
    Move();
    ExpectTheMoveStarted();
    EXPECT_EQ(MessagesWith(MoveRefused).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hub, PausedRunMoves,
                         ::testing::Values(PausedRunMove{"Backward", &CTQMainService::Backward},
                                           PausedRunMove{"Forward", &CTQMainService::Forward}),
                         [](const ::testing::TestParamInfo<PausedRunMove> &p_info) { return p_info.param.name; });

TEST_F(ProcessPeersTest, AnUnhomedMachineAsksAndNoRefusesTheStart)
{
    RecordedBoxes boxes;
    GetHardPara()->m_axes[AxisSlotX].goOriginSampleSignal = 0;
    cardPeer.setRegister(CardHomedAxesRegister, 0);
    Tick();
    boxes.Answer({"No"});
    hub->Start();
    EXPECT_FALSE(Started());
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("The XY axis has not go origin"));
    boxes.Answer({"Yes"});
    hub->Start();
    EXPECT_TRUE(Started());
}

struct RangeCase
{
    const char *name;
    double beyond; // how far the cut's X minimum lies below the travel's 0
    bool starts;
};

class RangeCases : public ProcessPeersTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(RangeCases, ACutBeyondTheXTravelByMoreThanAThousandthIsRefused)
{
    RecordedBoxes boxes;
    CSysPara &sys = *GetSysPara();
    CHardPara &hard = *GetHardPara();
    sys.m_enableGraphSizeCheck = true;
    hard.m_axes[AxisSlotX].maxLength = 1000.0;
    hard.m_axes[AxisSlotY1].maxLength = 1e6;
    cardPeer.setRegister(CardHomedAxesRegister, 0x3);
    Tick();
    Bnd_Box box = NCAlgorithm::ComputeDocumentCutBox(document.get(), document->GetContourGroups());
    double minX, minY, minZ, maxX, maxY, maxZ;
    box.Get(minX, minY, minZ, maxX, maxY, maxZ);
    minX += box.GetGap();
    // The origin's X is the mechanical centre's X, the light spot's
    // deviation and the two measured corrections here.
    sys.m_faculaDeviationX = 2.0;
    sys.m_biasCompensationX = 0.5;
    sys.m_seekCenterDeltaX = 0.25;
    sys.m_mechCenterX = -minX - GetParam().beyond - 1.25;
    hub->Start();
    EXPECT_EQ(Started(), GetParam().starts);
    const QStringList texts = boxes.Texts();
    EXPECT_EQ(texts.contains("Current graphics size is not in X axis normal range, process can not start"),
              !GetParam().starts);
    // The console says what was compared and what places the origin.
    const std::vector<QString> lines = MessagesWith("The part spans X ");
    if (GetParam().starts) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    const auto mm = [](double p_value) { return QString::number(p_value, 'f', 3); };
    const double originX = -minX - GetParam().beyond;
    EXPECT_EQ(lines[0], QString("The part spans X %1 to %2 mm at the process origin X %3 mm, the X travel is 0.000 to "
                                "1000.000 mm; the origin X is \"Result.Mech Center Pt X Pos\" %4 + \"Other.Facula "
                                "Deviation X Axis Direction\" 2.000 - \"Result.Bias Compensation Pt X\" 0.500 - "
                                "\"Seek Center Result.Seek Center Delta X\" 0.250")
                            .arg(mm(minX + originX), mm(maxX - box.GetGap() + originX), mm(originX),
                                 mm(sys.m_mechCenterX)));
}

INSTANTIATE_TEST_SUITE_P(Hub, RangeCases,
                         ::testing::Values(RangeCase{"Inside", 0.0, true}, RangeCase{"HalfAThousandthOut", 0.0005, true},
                                           RangeCase{"TwoThousandthsOut", 0.002, false}),
                         [](const ::testing::TestParamInfo<RangeCase> &p_info) { return p_info.param.name; });

namespace {

// The produced two-square plan as the hub's run, with the card peers.
class StopPointTest : public ProcessPeersTest
{
protected:
    void SetUp() override
    {
        ProducedPlan::SetParameters();
        ProcessPeersTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(plan.Produce(*hub));
    }

    // The points the document's view shows.
    std::vector<gp_Pnt> ShownPoints() const
    {
        std::vector<gp_Pnt> points;
        AIS_ListOfInteractive shown;
        hub->GetGraphService()->Document()->GetContext()->DisplayedObjects(shown);
        for (const opencascade::handle<AIS_InteractiveObject> &object : shown) {
            if (const opencascade::handle<AIS_Point> point = opencascade::handle<AIS_Point>::DownCast(object))
                points.push_back(point->Component()->Pnt());
        }
        return points;
    }

    ProducedPlan plan;
};

} // namespace

// Stopped over the middle of the unturned tube, 95 along it from the cut's
// origin: the point lies on the tube's top face (at 20) there.
TEST_F(StopPointTest, TheStopPointShowsWhereTheRunWasLeftUntilTheResumeAndAgainWhenStartResumes)
{
    const int item = plan.items[1];
    const CAxisCoord origin = plan.planner->FindWorkPart(item)->GetOrigin().first;
    recovery.hasState = true;
    recovery.state.ItemIndex = item;
    recovery.state.axisPosition = ProducedPlan::Coord(origin[0], origin[1] + 95.0, origin[2] + 30.0);
    recovery.state.recordedPosition = recovery.state.axisPosition;
    const gp_Pnt onTheTop(0.0, 95.0, 20.0);
    machine.SetLaserProcess(true);

    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "stopManuDone"));
    std::vector<gp_Pnt> points = ShownPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_LT(points[0].Distance(onTheTop), 1e-6);

    machine.SetState(VMStatePaused);
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "resumeProcess"));
    EXPECT_TRUE(ShownPoints().empty());

    machine.SetState(VMStatePaused);
    hub->Start();
    points = ShownPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_LT(points[0].Distance(onTheTop), 1e-6);
}

namespace {

// The hub's run of a row of squares, from Start to its end, through the real
// planner and the machine's kernel cycle on a card that is the peer of the
// device tests; the program's recovery manager keeps the run's backup and
// the state the resume goes on from.  The plan is longer than the card's
// FIFO holds, so the machine still sends frames while the card cuts.
class HubRunOnCardPeer : public HubTest
{
protected:
    static constexpr int Squares = 12;

    void SetUp() override
    {
        ProducedPlan::SetParameters();
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfConnectType = 0;
        hard.m_machineType = MachineOneChuck;
        hard.m_interpCycle = SquareRowCycleMicroseconds;
        GetSysPara()->m_plannedProcessNumber = 1000000;
        GetSysPara()->m_totalProcessNumber = 0;
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
        machine.SetVersionsAccepted(true, false);
        HubTest::SetUp();
        hub->Init(&mainWindow);
        row = MakeSquareRow(Squares, 400.0, SquareRowPitch);
        hub->GetGraphService()->SetDocument(row.document);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        manager = std::make_unique<RecoveryManager>(machine, RecoveryManager::DocumentOpener());
        hub->SetRecoveryManager(manager.get());
        QApplication::setActiveWindow(widget.get());
    }
    void TearDown() override
    {
        if (hub) {
            hub->SetRecoveryManager(nullptr);
            if (QSharedPointer<WorkPlanner> planner = hub->Planner())
                planner->StopWorkParts();
        }
        HubTest::TearDown();
        QThreadPool::globalInstance()->waitForDone();
        machine.StopKernelThread(HubPatienceMs);
        machine.Card()->Close();
        manager.reset();
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
    }

    // The moves each cut contour took on the card.  The jump to a contour is
    // an item of its own, the one that pierces.
    static std::map<int, int> CutMoves(CardPeer &p_peer)
    {
        std::map<int, int> moves;
        std::set<int> jumps;
        for (const auto &[item, ran] : p_peer.ranItems()) {
            if (ran.type == 0)
                ++moves[item];
            else if (ran.type == CInterpItem::PlcPierce)
                jumps.insert(item);
        }
        for (const int jump : jumps)
            moves.erase(jump);
        return moves;
    }
    int Said(const QString &p_start) const
    {
        return int(std::count_if(messages.begin(), messages.end(),
                                 [&](const CMsgInfo &p_message) { return p_message.text.startsWith(p_start); }));
    }
    // The start asks for the active main window, which another program on
    // the same display may have taken meanwhile: it is made active again.
    bool StartARun()
    {
        const QSharedPointer<WorkPlanner> before = hub->Planner();
        return WaitFor(
            [&] {
                QApplication::setActiveWindow(widget.get());
                hub->Start();
                return hub->Planner() != before;
            },
            HubPatienceMs);
    }

    // The card cuts every contour of the part, the squares all alike, once,
    // and again only what it ran after the state the resume goes on from.
    void ResumeAndExpectEveryContourCutOnce()
    {
        const auto ranBeforeTheResume = cardPeer.ranItems();
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "resumeProcess"));
        // The moves the card ran after the state the resume goes on from, by
        // contour: the card's contour index and its count of the contour's moves.
        const NCAlgorithm::RecoveryInfo resumedFrom = hub->Planner()->GetRecoveryInfo();
        ASSERT_GE(resumedFrom.ContourIndex, 0);
        std::map<int, int> ranAfterTheState;
        int movesBefore = 0;
        bool stoodThere = false;
        bool after = false;
        for (const auto &[contour, ran] : ranBeforeTheResume) {
            stoodThere = stoodThere || contour == resumedFrom.ContourIndex;
            after = after || (stoodThere && movesBefore == resumedFrom.ItemIndex);
            if (ran.type != 0)
                continue;
            if (after)
                ++ranAfterTheState[contour];
            else if (contour == resumedFrom.ContourIndex)
                ++movesBefore;
        }
        // A state of the card's last item leaves nothing after it.
        ASSERT_TRUE(stoodThere && movesBefore == resumedFrom.ItemIndex)
            << "the card never stood at the state the backup recorded";
        ASSERT_TRUE(WaitFor([&] { return machine.State() <= VMStateBusy && Said("All Process Done") > 0; }, HubPatienceMs))
            << machine.State();
        // The card runs the resumed plan alone, none of what the interrupted
        // plan still produced after the pause: the first item it runs after the
        // resume that is not a command opens the contour of the state, the jump
        // to it or the jump after it.
        const auto ran = cardPeer.ranItems();
        const auto opening = std::find_if(ran.begin() + std::ptrdiff_t(ranBeforeTheResume.size()), ran.end(),
                                          [](const auto &p_ran) { return p_ran.second.type != CInterpItem::Command; });
        ASSERT_NE(opening, ran.end());
        EXPECT_EQ(opening->second.type, CInterpItem::ItemStart);
        EXPECT_LE(std::abs(opening->second.value - resumedFrom.ContourIndex), 1) << opening->second.value;
        const std::map<int, int> cut = CutMoves(cardPeer);
        ASSERT_EQ(cut.size(), size_t(Squares));
        // A square cut whole and once, as the first one was before the pause.
        const int square = cut.begin()->second;
        ASSERT_GT(square, 0);
        // A state's position and item are of one poll of the card: the resume,
        // which searches the path from the position, goes on at most a few
        // moves before the item, never after it and never a contour's length
        // back.  A contour interrupted at speed takes more moves than its length
        // at speed would: the resumed cut starts from standstill (up to about 200
        // moves here, under a tenth of the contour).
        for (const auto &[contour, moves] : cut) {
            const int again = moves - square - ranAfterTheState[contour];
            EXPECT_GE(again, 0) << "contour " << contour;
            EXPECT_LT(again, square / 10) << "contour " << contour;
        }
    }

    CardPeer cardPeer{4};
    // The planner's items go to this machine, as to the program's.
    const ScopedRegistration<IInterpItemQueue> itemQueue{
        [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &machine,
        g_vmItemReceiver.ItemQueue()};
    QWidget mainWindow;
    SquareRow row;
    std::unique_ptr<RecoveryManager> manager;
    // A box the run asks would wait for an answer that never comes.
    RecordedBoxes boxes;
    std::vector<CMsgInfo> messages;
    MessageCollector collector{messages};
};

} // namespace

// Mid-cut the card refuses the frames of the plan's rest: after the third
// refusal in a row the machine pauses the run itself, and the hub pauses the
// planner with it, as its own Pause does.  The resume plans the rest from the
// state the backup recorded last: the card cuts every contour of the part,
// the squares all alike, once, and again only what it ran after that state.
TEST_F(HubRunOnCardPeer, ThreeRefusedFramesPauseTheRunAndResumeCutsEveryRemainingContourOnce)
{
    const auto cuts = [this] { return CutMoves(cardPeer); };
    const auto said = [this](const QString &p_start) { return Said(p_start) > 0; };
    ASSERT_TRUE(StartARun());
    NCAlgorithm::ItemReceiver *receiver = hub->Planner()->GetItemReceiver();
    ASSERT_TRUE(receiver);
    ASSERT_TRUE(WaitFor([&] { return cuts().size() >= 2; }, HubPatienceMs)) << machine.State();

    cardPeer.refuseFifoFrames(1);
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStatePaused && receiver->IsStopped(); }, HubPatienceMs))
        << "state " << machine.State() << ", planner stopped " << receiver->IsStopped();
    cardPeer.refuseFifoFrames(0);
    EXPECT_GE(cardPeer.refusedFifoFrames(), 3);
    EXPECT_TRUE(WaitFor([&] { return said("The card refused the motion items 3 times"); }, HubPatienceMs));
    ASSERT_LT(cuts().size(), size_t(Squares)) << "the card cut the whole part before the refusals";
    // The operator resumes once the pause has run to its end.
    ASSERT_TRUE(WaitFor([&] { return said("All Pause Done"); }, HubPatienceMs));

    ResumeAndExpectEveryContourCutOnce();
}

namespace {

// Who pauses the run whose card falls silent: the operator, as it falls
// silent, or the hub's alarm, once the card counts as lost.
struct SilentCardPause
{
    const char *name;
    bool byOperator;
};

class FrozenCardPause : public HubRunOnCardPeer, public ::testing::WithParamInterface<SilentCardPause>
{
};

} // namespace

// The card freezes in a move of its FIFO while it cuts, reading that its
// axes move, and falls silent.  Counted lost, it raises the alarm; what it
// read before is not its state.  The pause stays a pause that waits for the
// card, whoever gave it: Resume is refused with its line, the card answering
// again takes the pause and never a stop, and the resume cuts the part whole.
TEST_P(FrozenCardPause, APauseThatWaitsForALostCardStaysAPauseAndTheResumeCutsThePartWhole)
{
    const QString refused = "The run is not resumed: the motion card has not taken the pause";
    const QString haltWaits = "The motion card is lost or does not answer and has not taken the ";
    ASSERT_TRUE(StartARun());
    ASSERT_TRUE(WaitFor([&] { return CutMoves(cardPeer).size() >= 2; }, HubPatienceMs)) << machine.State();
    ASSERT_LT(CutMoves(cardPeer).size(), size_t(Squares)) << "the card cut the whole part before it froze";
    cardPeer.reportMovingWhileHeld(true);
    cardPeer.holdFifoAfter(int(cardPeer.ranItems().size()) + 1);
    constexpr int CardRunStatus = 5;
    constexpr int AxisMoving = 2;
    ASSERT_TRUE(WaitFor([&] { return machine.GetCardStatusValue(0, CardRunStatus) == AxisMoving; }, HubPatienceMs));
    cardPeer.setDeaf(true);
    if (GetParam().byOperator)
        hub->Pause();

    // The alarm has reacted to the lost card at the tick that raised it.
    ASSERT_TRUE(WaitFor([&] { return hub->IsAlarmActive() && Said(haltWaits) > 0; }, HubPatienceMs))
        << machine.State();
    EXPECT_EQ(machine.GetWarningState(), -1);
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(machine.IsPauseWaitingForCard());
    EXPECT_GT(Said(haltWaits + "pause"), 0);
    // Active, so that the refusal and not the inactive window keeps the run.
    QApplication::setActiveWindow(widget.get());
    hub->Start();
    EXPECT_GT(Said(refused), 0);
    EXPECT_EQ(machine.State(), VMStatePaused);

    // Answering again, the card takes the pause, and runs nothing more of
    // what it holds.
    cardPeer.setDeaf(false);
    ASSERT_TRUE(WaitFor([&] { return Said("All Pause Done") > 0; }, HubPatienceMs)) << machine.State();
    EXPECT_EQ(Said("All Stop Done"), 0);
    EXPECT_EQ(Said(haltWaits + "stop"), 0);
    const size_t ranWhenPaused = cardPeer.ranItems().size();
    cardPeer.reportMovingWhileHeld(false);
    cardPeer.holdFifoAfter(-1);
    EXPECT_EQ(cardPeer.ranItems().size(), ranWhenPaused) << "the card ran on after it took the pause";
    ASSERT_TRUE(WaitFor([&] { return !hub->IsAlarmActive(); }, HubPatienceMs));
    ResumeAndExpectEveryContourCutOnce();
}

INSTANTIATE_TEST_SUITE_P(Hub, FrozenCardPause,
                         ::testing::Values(SilentCardPause{"TheOperatorPauses", true},
                                           SilentCardPause{"TheAlarmPauses", false}),
                         [](const ::testing::TestParamInfo<SilentCardPause> &p_info) { return p_info.param.name; });

namespace {

// How the card comes back to the run paused while it was lost: the card
// that stood where it was, the card that ran on along its FIFO while it was
// cut off from its link, or one counting from 0 again on the same address
// (a card that started again), whose run the operator takes on after homing
// the axes or stops for a new one.
enum class Comeback { AsItWas, RanOnWhileDeaf, StartedAgainThenHomed, StartedAgainThenStopped };

struct ComebackRow
{
    const char *name;
    Comeback comeback;
};

void PrintTo(const ComebackRow &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

constexpr int CardGoOriginBlockRegister = 112;
constexpr int CardXPulseRegister = 1032; // then Y, B2 and B1, 4 apart
constexpr int CardXStopPulseRegister = 1092; // then Y, B2 and B1, 4 apart
// Written last by a connection's configuration of the card.
constexpr int CardProtocolFlagRegister = 1452;
constexpr int HomedXAndY = 0b11;
const QString RunDoesNotGoOn = "The run does not go on: the motion card did not keep its place while it was lost";
const QString PlaceNotKept = "The motion card was reached again after it was lost, but it did not keep its place";

bool Wrote(CardPeer &p_peer, int p_register, const std::vector<int32_t> &p_words)
{
    const auto writes = p_peer.writes();
    return std::find(writes.begin(), writes.end(), std::make_pair(p_register, p_words)) != writes.end();
}

// A card whose home search ends at once: the searched axes count as homed
// and stand at 0, where the machine's home is.
void HomesAtOnce(CardPeer &p_peer)
{
    p_peer.setWriteHook([](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
        if (p_request.address != CardGoOriginBlockRegister || p_request.values.empty())
            return;
        const int axes = p_request.values[0] & 0xF;
        p_registers[CardHomedAxesRegister] |= axes;
        for (int axis = 0; axis < 4; ++axis)
            if ((axes >> axis) & 1)
                p_registers[CardXPulseRegister + 4 * axis] = 0;
    });
}

// The hub's run of the row of squares on a card that homes X and Y and has
// them homed, lost mid-cut and reached again by the machine's own reopening
// while the pause the alarm gave waits for it.
class CardReachedAgain : public HubRunOnCardPeer, public ::testing::WithParamInterface<ComebackRow>
{
protected:
    void SetUp() override
    {
        HubRunOnCardPeer::SetUp();
        if (HasFatalFailure())
            return;
        CHardPara &hard = *GetHardPara();
        for (int axis : {AxisSlotX, AxisSlotY1}) {
            hard.m_axes[axis].axisType = 0;
            hard.m_axes[axis].goOriginSampleSignal = 0;
        }
        // Holders without ports: the home search of Y lays them down at once.
        for (CHolderPara &holder : hard.m_holders)
            holder = CHolderPara();
        cardPeer.setRegister(CardHomedAxesRegister, HomedXAndY);
        HomesAtOnce(cardPeer);
        HomesAtOnce(startedAgain);
        // Read as homed: the start asks no question.
        ASSERT_TRUE(WaitFor([&] { return machine.GetCardStatusValue(0, 3) == HomedXAndY; }, HubPatienceMs));
    }

    bool CardPulsesRead()
    {
        const CAxisPulse read = machine.GetAxisPulses(false);
        for (int axis = 0; axis < 4; ++axis)
            if (read[axis] != cardPeer.getRegister(CardXPulseRegister + 4 * axis))
                return false;
        return true;
    }
    // The squares the two cards cut between them, each whole.
    void ExpectEverySquareCutWhole(const std::map<int, int> &p_first, const std::map<int, int> &p_second)
    {
        std::map<int, int> cut = p_first;
        for (const auto &[contour, moves] : p_second)
            cut[contour] += moves;
        ASSERT_EQ(cut.size(), size_t(Squares));
        const int square = p_first.begin()->second;
        for (const auto &[contour, moves] : cut)
            EXPECT_GE(moves, square) << "contour " << contour;
    }

    // The card's pulse counters, in the machine's units.
    CAxisCoord CardPosition()
    {
        CAxisPulse pulses;
        for (int axis = 0; axis < 4; ++axis)
            pulses[axis] = cardPeer.getRegister(CardXPulseRegister + 4 * axis);
        return machine.GetAxisCoord(pulses);
    }
    // The farthest any of the card's axes stands from p_before.
    double FarthestMoveSince(const CAxisCoord &p_before)
    {
        const CAxisCoord now = CardPosition();
        double farthest = 0.0;
        for (int axis = 0; axis < 4; ++axis)
            farthest = std::max(farthest, std::abs(now[axis] - p_before[axis]));
        return farthest;
    }

    // The count of items the card will have run once it has run the first
    // command it holds that is followed by p_moves items without a command,
    // 0 when it holds none.  Nothing must have been cleared from its FIFO:
    // the items it took are then the items it ran and the items it holds.
    int AfterCommandBeforeMoves(int p_moves)
    {
        const std::vector<CardPeer::FifoItem> taken = cardPeer.decodedItems();
        const auto isCommand = [](const CardPeer::FifoItem &p_item) {
            return p_item.type >= CInterpItem::PlcStandardCut && p_item.type <= CInterpItem::WorkPartPlc;
        };
        for (auto command = taken.begin() + std::ptrdiff_t(cardPeer.ranItems().size());
             std::distance(command, taken.end()) > p_moves; ++command) {
            if (isCommand(*command) && std::none_of(command + 1, command + 1 + p_moves, isCommand))
                return int(command - taken.begin()) + 1;
        }
        return 0;
    }

    CardPeer startedAgain{4};
};

// Items the card runs on along its FIFO while it does not answer: enough to
// take an axis well beyond where it was last read.
constexpr int RunOnWhileDeafItems = 400;
constexpr int CardFifoRunning = 4;

} // namespace

// A card that comes back counting from 0 (its FIFO frame index, its homed
// axes, its positions) took the pause, but the run does not go on from its
// counters: Resume, Start, Backward and Forward are refused with a line and
// the card moves not at all, until the axes are homed; then the run goes on
// from its record and the cut ends whole, or a stopped run's next start asks
// for the homing and, homed, starts.  A card that kept its place resumes.
TEST_P(CardReachedAgain, ARunGoesOnOnlyWhereTheCardKeptItsPlace)
{
    const Comeback comeback = GetParam().comeback;
    ASSERT_TRUE(StartARun());
    ASSERT_TRUE(WaitFor([&] { return CutMoves(cardPeer).size() >= 2; }, HubPatienceMs)) << machine.State();
    // The card comes to stand, and the machine reads where.
    cardPeer.holdFifoAfter(int(cardPeer.ranItems().size()));
    ASSERT_TRUE(WaitFor([&] { return CardPulsesRead(); }, HubPatienceMs));
    ASSERT_LT(CutMoves(cardPeer).size(), size_t(Squares)) << "the card cut the whole part before it was lost";

    if (comeback == Comeback::RanOnWhileDeaf) {
        // Halted at a command item, a card runs on only once the kernel has
        // carried the command out: the card stops right after a command
        // followed by a stretch of moves, and once the kernel has carried it
        // out and read where the card stands, the card is cut off from its
        // link and runs on along its FIFO until the operator's pause reaches
        // it; that pause waits for the card.
        int commanded = 0;
        ASSERT_TRUE(WaitFor([&] { return (commanded = AfterCommandBeforeMoves(RunOnWhileDeafItems)) > 0; },
                            HubPatienceMs))
            << "no stretch of moves reached the card";
        cardPeer.holdFifoAfter(commanded);
        ASSERT_TRUE(WaitFor(
            [&] {
                return int(cardPeer.ranItems().size()) == commanded && cardPeer.fifoState() == CardFifoRunning &&
                       CardPulsesRead();
            },
            HubPatienceMs));
        cardPeer.setDeaf(true);
        const CAxisCoord lastRead = CardPosition();
        cardPeer.holdFifoAfter(commanded + RunOnWhileDeafItems);
        ASSERT_EQ(cardPeer.fifoState(), CardFifoRunning) << "the card halted at a command while deaf";
        ASSERT_GT(FarthestMoveSince(lastRead), 4 * CCardPlaceWatch::PositionTolerance);
        hub->Pause();
        ASSERT_TRUE(WaitFor([&] { return machine.IsPauseWaitingForCard() && machine.Card()->IsConnected() == 0; },
                            HubPatienceMs))
            << machine.State();
        cardPeer.setDeaf(false);
    } else {
        // Lost: the status tick pauses the run, whose pause waits for the card.
        cardPeer.stop();
        ASSERT_TRUE(WaitFor([&] { return machine.IsPauseWaitingForCard(); }, HubPatienceMs)) << machine.State();
        CardPeer &back = comeback == Comeback::AsItWas ? cardPeer : startedAgain;
        back.start(cardPeer.port());
    }
    ASSERT_TRUE(WaitFor(
        [&] { return Said("All Pause Done") == 1 && machine.State() == VMStatePaused && !hub->IsAlarmActive(); },
        HubPatienceMs))
        << machine.State();
    cardPeer.holdFifoAfter(-1);
    const std::map<int, int> cutBeforeTheLoss = CutMoves(cardPeer);

    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "resumeProcess"));
    if (comeback == Comeback::AsItWas || comeback == Comeback::RanOnWhileDeaf) {
        for (const CMsgInfo &message : messages)
            ASSERT_FALSE(message.text.startsWith(PlaceNotKept) || message.text.startsWith(RunDoesNotGoOn))
                << message.text.toStdString();
        ASSERT_TRUE(WaitFor([&] { return machine.State() <= VMStateBusy && Said("All Process Done"); }, HubPatienceMs))
            << machine.State();
        EXPECT_FALSE(machine.IsCardPlaceLost());
        EXPECT_EQ(Said(PlaceNotKept), 0);
        EXPECT_EQ(Said(RunDoesNotGoOn), 0);
        ExpectEverySquareCutWhole(CutMoves(cardPeer), {});
        return;
    }
    EXPECT_TRUE(machine.IsCardPlaceLost());
    EXPECT_EQ(Said(PlaceNotKept), 1);
    QApplication::setActiveWindow(widget.get());
    hub->Start();
    hub->Backward();
    hub->Forward();
    EXPECT_EQ(Said(RunDoesNotGoOn), 4);
    EXPECT_EQ(machine.State(), VMStatePaused);
    // Nothing was cut from the counters of a card that started again.
    EXPECT_TRUE(startedAgain.frameIndexes().empty());
    EXPECT_TRUE(startedAgain.ranItems().empty());

    if (comeback == Comeback::StartedAgainThenStopped) {
        // Its counters say it stopped somewhere: no place the cut stopped at.
        startedAgain.setRegister(CardXStopPulseRegister, 1234);
        startedAgain.setRegister(CardXStopPulseRegister + 4, 5678);
        hub->Stop();
        ASSERT_TRUE(WaitFor([&] { return Said("All Stop Done") == 1 && machine.State() <= VMStateBusy; }, HubPatienceMs))
            << machine.State();
        // Neither the way back to the break point nor a new run without
        // homing; connecting the devices again finds no place either.
        hub->BreakPt();
        EXPECT_EQ(Said(RunDoesNotGoOn), 5);
        GetHardPara()->m_enableReconnectAllGoOrigin = false;
        const ScopedSysConfig cardAddress{{{"PRX_IP", "127.0.0.1"}, {"PRX_Port", cardPeer.port()}}};
        hub->Reconnect();
        ASSERT_TRUE(WaitFor([&] { return Wrote(startedAgain, CardProtocolFlagRegister, {1}); }, HubPatienceMs));
        EXPECT_TRUE(machine.IsCardPlaceLost());
        QApplication::setActiveWindow(widget.get());
        hub->BreakPt();
        EXPECT_EQ(Said(RunDoesNotGoOn), 6);
        boxes.Answer({"No"});
        const QSharedPointer<WorkPlanner> stopped = hub->Planner();
        QApplication::setActiveWindow(widget.get());
        hub->Start();
        EXPECT_EQ(hub->Planner(), stopped);
        ASSERT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join('\n').toStdString();
        EXPECT_TRUE(boxes.Texts()[0].startsWith("The XY axis has not go origin"));
    }
    hub->XYGoOrigin();
    ASSERT_TRUE(WaitFor([&] { return Said("All Go Origin Done") == 1 && machine.Steps().ActionIndex() ==
                                                                            machine.Steps().ActionCount(); },
                        HubPatienceMs))
        << machine.State();
    EXPECT_FALSE(machine.IsCardPlaceLost());
    EXPECT_EQ(startedAgain.getRegister(CardHomedAxesRegister), HomedXAndY);
    if (comeback == Comeback::StartedAgainThenStopped) {
        // Homed, the stopped run goes on through its recovery, as after a
        // crash: it keeps no break point to move back to.
        QApplication::setActiveWindow(widget.get());
        hub->BreakPt();
        ASSERT_EQ(boxes.Texts().size(), 2);
        EXPECT_EQ(boxes.Texts()[1].toStdString(), "Break point is invalid");
        ASSERT_TRUE(StartARun());
        ASSERT_TRUE(WaitFor([&] { return Said("All Process Done") == 1 && machine.State() <= VMStateBusy; },
                            HubPatienceMs))
            << machine.State();
        ExpectEverySquareCutWhole(CutMoves(startedAgain), {});
        EXPECT_EQ(boxes.Texts().size(), 2);
        return;
    }
    ASSERT_EQ(machine.State(), VMStatePaused);
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "resumeProcess"));
    ASSERT_TRUE(WaitFor([&] { return Said("All Process Done") == 1 && machine.State() <= VMStateBusy; }, HubPatienceMs))
        << machine.State();
    EXPECT_EQ(Said(RunDoesNotGoOn), 4);
    ExpectEverySquareCutWhole(cutBeforeTheLoss, CutMoves(startedAgain));
}

INSTANTIATE_TEST_SUITE_P(Hub, CardReachedAgain,
                         ::testing::Values(ComebackRow{"AsItWas", Comeback::AsItWas},
                                           ComebackRow{"RanOnWhileDeaf", Comeback::RanOnWhileDeaf},
                                           ComebackRow{"StartedAgainThenHomed", Comeback::StartedAgainThenHomed},
                                           ComebackRow{"StartedAgainThenStopped", Comeback::StartedAgainThenStopped}),
                         [](const ::testing::TestParamInfo<ComebackRow> &p_info) { return p_info.param.name; });
