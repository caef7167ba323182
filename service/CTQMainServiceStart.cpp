// Starting, resuming, recovering and closing a process run.

#include "service/CTQMainService.h"

#include "service/BusyScope.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/TubeCore.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "service/IProcessRecovery.h"
#include "service/ProcessVars.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QTimer>

namespace {

// True when no contour of the document ends a part; the first one that does
// decides.  An empty list leaves the value as it was.
void NoteNoPartsEndContour(CTubeDocument &p_document)
{
    for (const auto &contour : p_document.GetContours()) {
        if (contour->IsPartsEndContour()) {
            g_processVars.noPartsEndContour = false;
            return;
        }
        g_processVars.noPartsEndContour = true;
    }
}

} // namespace

void CTQMainService::startProcess(bool p_isDryCut)
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    if (!IsMainWindowActive())
        return;
    const int state = m_machine.State();
    if (!(IsIdle() || state == VMStatePaused))
        return;
    // A dry cut never resumes a paused run.
    if (p_isDryCut && state == VMStatePaused)
        return;
    // Said ahead of the alarm's silent return: a lost card raises the alarm,
    // and the operator is to read why the run stays paused.
    if (state == VMStatePaused && refusesResumeOfUntakenPause())
        return;
    if (state == VMStatePaused && refusesRunOnUnplacedCard())
        return;
    if (m_alarmActive || IsDocumentEmpty())
        return;
    emptyViewCommand();
    const QSharedPointer<WorkPlanner> planner = CreateWorkPlanner();
    CSysPara &sys = *GetSysPara();
    const std::shared_ptr<CTubeDocument> doc = m_graphService->Document();
    sys.m_dryCut = p_isDryCut;
    sys.m_startTubeType = doc->GetTubeCore().Type();
    planner->SetDryCutFlag(p_isDryCut);
    planner->SetContourGroups(ProcessGroups());
    const bool loopFeed = GetHardPara()->m_enableLoopFeed;
    if (loopFeed)
        g_processVars.noPartsEndContour = false;
    else
        NoteNoPartsEndContour(*doc);
    g_processVars.levelFaceB = sys.m_levelFaceB;
    if (IsIdle() && planner->IsEmpty()) {
        CSysMessenger::GetInstance()->OutputMsg(tr("No contour to process"), WarningColour, 0, 0, false, true);
        return;
    }
    if (!CheckProcessStart(false, state == VMStatePaused, !loopFeed))
        return;
    drawStopPt(true);
    if (IsIdle()) {
        sys.m_planReached = false;
        SetProcessPlanner(planner);
        if (m_recovery && !p_isDryCut)
            m_recovery->backupWorkState(m_planner);
        else if (m_recovery)
            m_recovery->StartRunWithoutBackup();
        prepareMachinePresentation(m_planner);
        m_planner->ResetExecuted();
        m_machine.StartProcess();
        m_statusClock.restart();
    } else if (state == VMStatePaused && m_planner) {
        resumeFromBackup();
    }
}

void CTQMainService::DryCut()
{
    if (IsIdle())
        startProcess(true);
}

// The machine presentation follows the run's items from the first one on.
void CTQMainService::prepareMachinePresentation(const QSharedPointer<WorkPlanner> &p_planner)
{
    const std::shared_ptr<CTubeMachine> machine = m_graphService->TubeMachine();
    machine->Clear();
    machine->DisplayDocument();
    machine->SetItemContours(p_planner->ItemContourMap(), GetSysPara()->m_onlyProcessSelectGraphics);
    machine->ResetCurrentItem();
}

// A paused run goes on from the state its backup recorded; without a
// recorded state it cannot, and says so.
bool CTQMainService::resumeFromBackup()
{
    NCAlgorithm::RecoveryInfo info;
    if (!recoverState(true, info))
        return false;
    m_recovery->ResumeFrom(info);
    m_planner->SetRecoveryInfo(info);
    m_planner->ResumeWorkParts();
    m_machine.SetDrillPoints(QVector<CAxisCoord>(info.drillPoints.begin(), info.drillPoints.end()));
    m_machine.StartProcess();
    return true;
}

void CTQMainService::resumeProcess()
{
    // The refusal is said ahead of the alarm's silent return, as at Start.
    if (!IsPaused() || refusesResumeOfUntakenPause() || m_alarmActive)
        return;
    if (refusesRunOnUnplacedCard())
        return;
    emptyViewCommand();
    drawStopPt(false);
    if (m_planner)
        resumeFromBackup();
}

// A resume, or a move along the paused run, would replace the pause that
// waits for the card, and the machine would go on from a place the card
// never held.
bool CTQMainService::refusesWhilePauseWaitsForCard(const QString &p_refusal)
{
    if (!m_machine.IsPauseWaitingForCard())
        return false;
    CSysMessenger::GetInstance()->OutputMsg(p_refusal, WarningColour, 0, 0, false, true);
    return true;
}

bool CTQMainService::refusesResumeOfUntakenPause()
{
    return refusesWhilePauseWaitsForCard(
        tr("The run is not resumed: the motion card has not taken the pause, so the machine's motion is not known. "
           "Resume once the card has taken the pause, or use Stop."));
}

void CTQMainService::Recovery()
{
    if (!IsIdle())
        return;
    if (RunFramelessBox(QMessageBox::Question, tr("The recent process will recovery, continue?"),
                        QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (!m_recovery || !m_recovery->RestoreRecentFile())
        return;
    NCAlgorithm::RecoveryInfo info;
    if (recoverState(true, info))
        recoveryProcess(info);
}

bool CTQMainService::recoveryProcess(NCAlgorithm::RecoveryInfo p_recoveryInfo)
{
    if (!m_graphService)
        return false;
    const std::shared_ptr<CTubeMachine> machine = m_graphService->TubeMachine();
    machine->Clear();
    machine->DisplayDocument();
    if (!m_graphService->Document())
        return false;
    SetProcessPlanner(CreateWorkPlanner());
    m_planner->SetDryCutFlag(false);
    GetSysPara()->m_dryCut = false;
    m_planner->SetContourGroupsByIds(
        std::vector<QString>(p_recoveryInfo.groupIds.begin(), p_recoveryInfo.groupIds.end()));
    prepareMachinePresentation(m_planner);
    m_planner->SetRecoveryInfo(p_recoveryInfo);
    m_planner->RestoreFromRecovery();
    drawStopPt(true);
    m_machine.RecoverProcess();
    return true;
}

void CTQMainService::moveToBreakPtDone()
{
    NCAlgorithm::RecoveryInfo info;
    if (!recoverState(true, info))
        return;
    m_recovery->ResumeLatestBackup();
    recoveryProcess(info);
}

void CTQMainService::SlotAllProcessDone()
{
    m_machine.ActivateOutput(GetHardPara()->m_afterProcessDoneOutput, false);
    CSysPara &sys = *GetSysPara();
    if (!sys.m_enableCircularProcess) {
        sys.m_completedCycleNumber = 0;
        ReportProcessTime();
        return;
    }
    if (sys.m_dryCut) {
        ReportProcessTime();
        return;
    }
    const int completed = sys.m_completedCycleNumber++;
    if (completed < sys.m_plannedCycleNumber - 1)
        scheduleNextCycle(sys.m_circularProcessInterval);
    else
        ReportProcessTime();
}

// The same plan runs once more after the interval, with no new checks and
// no new backup.  The wait is a timer: Stop, Pause and an alarm cancel it.
void CTQMainService::scheduleNextCycle(int p_intervalMs)
{
    if (!m_cycleTimer) {
        m_cycleTimer = new QTimer(this);
        m_cycleTimer->setSingleShot(true);
        connect(m_cycleTimer, &QTimer::timeout, this, [this] {
            if (!m_planner || !IsIdle())
                return;
            m_planner->ResetExecuted();
            m_machine.StartProcess();
        });
    }
    m_cycleTimer->start(qMax(0, p_intervalMs));
}

// The card's counters no longer say where the head is: a run resumed,
// stepped or taken back to its break point from them would cut beside its
// contours.  Homed, the machine knows its place again, and the run goes on
// from its record.
bool CTQMainService::refusesRunOnUnplacedCard()
{
    if (!m_machine.IsCardPlaceLost())
        return false;
    CSysMessenger::GetInstance()->OutputMsg(
        tr("The run does not go on: the motion card did not keep its place while it was lost, so the machine's "
           "position is not known. Home the axes first; the run then goes on from its record."),
        WarningColour, 0, 0, false, true);
    return true;
}
