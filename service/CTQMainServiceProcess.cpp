// The checks and the planner of a process run.

#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "nc/NCDispatcherEx.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "service/HubConsole.h"
#include "service/IProcessRecovery.h"
#include "service/OriginRules.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <Bnd_Box.hxx>
#include <AIS_InteractiveContext.hxx>
#include <QApplication>
#include <QTimer>

namespace {

// Beyond the travel by more than this refuses a start.
constexpr double TravelTolerance = 0.001;
// A gap up to this size is treated as none.
constexpr double GapTolerance = 1e-7;

// Both ends are tested, each with the tolerance: for a travel of 0 to 3000 a part starting at
// -0.0005 still fits, while one at -0.002 does not.
bool Leaves(double p_min, double p_max, const std::pair<double, double> &p_travel)
{
    return p_min < p_travel.first - TravelTolerance || p_max > p_travel.second + TravelTolerance;
}

} // namespace

// Both conditions must hold: an axis of another type, or one whose sample signal is set to 2, is
// not waited for.
bool AxisNeedsHoming(const CAxisPara &p_axis)
{
    constexpr int NormalAxis = 0;
    constexpr int NoSampleSignal = 2;
    return p_axis.axisType == NormalAxis && p_axis.goOriginSampleSignal != NoSampleSignal;
}

// Axis 0 is X and any other number means Y1. Home lies at 0, so a length of 3000 gives 0 to 3000,
// or -3000 to 0 when homing goes in the positive direction; the lower end comes first, as Leaves
// and WithinTravel expect.
std::pair<double, double> MachineTravel(int p_axis)
{
    const CHardPara &hard = *GetHardPara();
    const CAxisPara &axis = hard.m_axes[p_axis == 0 ? AxisSlotX : AxisSlotY1];
    double length = axis.maxLength;
    // The short tail lengthens Y only, and only on a two-chuck machine: 3000 with an extra 200
    // gives 3200, added at the end away from home.
    if (p_axis != 0 && hard.m_machineType == MachineTwoChuck && hard.m_enableShortTail)
        length += hard.m_shortTailYExtraDistance;
    // Negative when the axis homes in the positive direction.
    constexpr int PositiveDirection = 1;
    return axis.goOriginDirection == PositiveDirection ? std::make_pair(-length, 0.0) : std::make_pair(0.0, length);
}

// Uses the tolerance of Leaves, so a single position and a whole part are judged alike at the ends
// of the travel.
bool WithinTravel(int p_axis, double p_value)
{
    const std::pair<double, double> travel = MachineTravel(p_axis);
    return p_value >= travel.first - TravelTolerance && p_value <= travel.second + TravelTolerance;
}

// Judges by the ending alone, in either case of letters; the file is not opened, and an empty path
// is no drawing.
bool IsDxfPath(const QString &p_path)
{
    return p_path.endsWith(".dxf", Qt::CaseInsensitive);
}

// Any non-modal active window of the application passes, not just the main one. With none active
// the answer is no without a message; only a modal window is reported.
bool CTQMainService::IsMainWindowActive()
{
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return false;
    if (active->windowModality() != Qt::NonModal) {
        CSysMessenger::GetInstance()->OutputMsg(tr("Main window is not active, please active the main window first"),
                                                WarningColour, 0, 0, false, true);
        return false;
    }
    return true;
}

// A missing service or document counts as empty, so CheckProcessStart can refuse before anything
// reaches for the document.
bool CTQMainService::IsDocumentEmpty() const
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    return !doc || doc->IsContourListEmpty();
}

std::vector<std::shared_ptr<CContourGroup>> CTQMainService::ProcessGroups() const
{
    if (GetSysPara()->m_onlyProcessSelectGraphics)
        return SelectedContourGroups();
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    return doc ? doc->GetContourGroups() : std::vector<std::shared_ptr<CContourGroup>>();
}

// Fixes the groups of the run at this moment, so a selection changed later does not alter them.
// They are gathered before the lock is taken, which is then held only for the assignment that
// ComputeProcessFrame must not overlap.
void CTQMainService::SetProcessPlanner(QSharedPointer<WorkPlanner> p_planner)
{
    m_planner = std::move(p_planner);
    const std::vector<std::shared_ptr<CContourGroup>> groups = ProcessGroups();
    QMutexLocker lock(&m_runGroupsMutex);
    m_runGroups = groups;
}

// The caller must have a graph service: it is used here without a test.
QSharedPointer<WorkPlanner> CTQMainService::CreateWorkPlanner()
{
    return createPlannerFor(m_graphService->Document());
}

// A planner of a document's run, its errors and records reported as every
// run's are.
QSharedPointer<WorkPlanner> CTQMainService::createPlannerFor(std::shared_ptr<CTubeDocument> p_document)
{
    QSharedPointer<WorkPlanner> planner(new WorkPlanner(std::move(p_document), false));
    // Queued, so that ProcessPathPlanError, which may stop the run, is called from the hub's event
    // loop and not from inside the planner's own signal.
    connect(planner.data(), &WorkPlanner::SignalWorkPlanError, this, &CTQMainService::ProcessPathPlanError,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (m_recovery)
        m_recovery->ConnectPlanner(*planner);
    connect(this, &CTQMainService::SignalAllProcessDone, planner.data(), &WorkPlanner::SlotManuEnd);
    return planner;
}

// True means no objection, not that the part was measured: it is also the answer when the check is
// switched off, when X and Y are not both homed and when the cut box is void. An empty list of
// groups is refused before the homing is looked at.
bool CTQMainService::CheckGraphRange(bool p_checkYRange)
{
    const CSysPara &sys = *GetSysPara();
    if (!sys.m_enableGraphSizeCheck)
        return true;
    const std::vector<std::shared_ptr<CContourGroup>> groups = ProcessGroups();
    if (groups.empty()) {
        ShowWarningBox(tr("No valid graphic data, process can not start"));
        return false;
    }
    // Without homed axes the positions mean nothing.
    const int homed = m_machine.GetCardStatusValue(0, 3);
    // Both bits are needed. The unhomed case is left to the question CheckProcessStart asks the
    // operator.
    if ((homed & (XHomedBit | YHomedBit)) != (XHomedBit | YHomedBit))
        return true;
    // This call also writes the tube's axis, so the check is not free of side effects.
    const CAxisCoord origin = ProcessOrigin();
    Bnd_Box box = NCAlgorithm::ComputeDocumentCutBox(m_graphService->Document().get(), groups);
    if (box.IsVoid())
        return true;
    double minX, minY, minZ, maxX, maxY, maxZ;
    box.Get(minX, minY, minZ, maxX, maxY, maxZ);
    const double gap = box.GetGap();
    // Get returns bounds widened by the gap, which would refuse parts that just fit. A part
    // starting at 0 with a gap of 0.5 is read as -0.5 and set back to 0 here.
    if (gap > GapTolerance) {
        minX += gap;
        minY += gap;
        maxX -= gap;
        maxY -= gap;
    }
    double y0 = origin[1];
    if (sys.m_yAxisCoordinateMode == YAxisCoordinateFloat)
        y0 -= minY;
    double x0 = origin[0];
    if (IsDxfPath(OpenDocumentPath())) {
        x0 -= minX;
        y0 -= minY;
    }
    const std::pair<double, double> xTravel = MachineTravel(0);
    // The offset brings the part into machine coordinates: from -40 to 40 with an offset of 100 it
    // spans 60 to 140, and that span is held against the travel.
    if (Leaves(minX + x0, maxX + x0, xTravel)) {
        ShowWarningBox(tr("Current graphics size is not in X axis normal range, process can not start"));
        PostConsoleLine(xRangeRefusalText(minX + x0, maxX + x0, xTravel, origin[0]), WarningColour);
        return false;
    }
    // Y is compared only when the caller asks for it.
    if (p_checkYRange && Leaves(minY + y0, maxY + y0, MachineTravel(1))) {
        ShowWarningBox(tr("Current graphics size is not in Y axis normal range, process can not start"));
        return false;
    }
    return true;
}

// What the X range check compared, and the parameters that place the
// origin, so that the operator knows which to change.
QString CTQMainService::xRangeRefusalText(double p_min, double p_max, const std::pair<double, double> &p_travel,
                                          double p_originX)
{
    // The terms repeat the sum made by MechanicalOrigin and ProcessOrigin for X. If that sum
    // changes, this text must change with it, or it names the wrong parameters to the operator.
    const CSysPara &sys = *GetSysPara();
    const auto term = [](const char *p_name, double p_value) {
        return QString("\"%1\" %2").arg(QCoreApplication::translate("QObject", p_name), MeasuredNumber(p_value));
    };
    // All nine values go into one arg call, which fills the places in a single pass, so a percent
    // sign inside a translated name is not taken for another place.
    return tr("The part spans X %1 to %2 mm at the process origin X %3 mm, the X travel is %4 to %5 mm; "
              "the origin X is %6 + %7 - %8 - %9")
        .arg(MeasuredNumber(p_min), MeasuredNumber(p_max), MeasuredNumber(p_originX), MeasuredNumber(p_travel.first),
             MeasuredNumber(p_travel.second), term("Result.Mech Center Pt X Pos", sys.m_mechCenterX),
             term("Other.Facula Deviation X Axis Direction", sys.m_faculaDeviationX),
             term("Result.Bias Compensation Pt X", sys.m_biasCompensationX),
             term("Seek Center Result.Seek Center Delta X", sys.m_seekCenterDeltaX));
}

// The checks run from the cheapest to the one that asks the operator, and each refusal ends the
// start. A document-only check stops after the first, and a resumed run skips range and homing.
bool CTQMainService::CheckProcessStart(bool p_documentOnly, bool p_resuming, bool p_checkYRange)
{
    if (IsDocumentEmpty()) {
        ShowWarningBox(tr("Please load graphics before start"));
        return false;
    }
    if (p_documentOnly)
        return true;
    if (!p_resuming) {
        if (!CheckGraphRange(p_checkYRange))
            return false;
        // The question appears only when a required bit is missing, and anything but Yes refuses
        // the start.
        const int required = requiredHomedBits(XHomedBit | YHomedBit);
        if ((m_machine.GetCardStatusValue(0, 3) & required) != required
            && RunFramelessBox(QMessageBox::Question,
                               tr("The XY axis has not go origin, the axis has the risk of crash, are you sure "
                                  "continue to process?"),
                               QMessageBox::Yes | QMessageBox::No)
                   != QMessageBox::Yes)
            return false;
    }
    // Reached only when nothing has refused the start, so a refused run does not switch the
    // output. It works on a copy, which keeps the pulse time set here out of the hardware
    // parameters; an output already active is left alone.
    CIOInfo autoOpen = GetHardPara()->m_systemStartAutoOpenOutput;
    if (!m_machine.IsOutputActive(autoOpen, false)) {
        autoOpen.pulseTime = 200;
        m_machine.ActivateOutput(autoOpen, true);
    }
    return true;
}

// Milliseconds are shown as seconds with one decimal: 12345 reads as 12.3 s.
QString CTQMainService::ProcessTimeText(const QString &p_documentName, qint64 p_elapsedMs)
{
    return tr("%1: Actual Time: %2 s").arg(p_documentName).arg(p_elapsedMs / 1000.0, 0, 'f', 1);
}

void CTQMainService::ReportProcessTime()
{
    // A clock that was never started reports 0.
    const qint64 elapsed = m_statusClock.isValid() ? m_statusClock.elapsed() : 0;
    CSysMessenger::GetInstance()->OutputMsg(ProcessTimeText(OpenDocumentName(), elapsed), ResultColour, 0, 0, false,
                                            true);
}

// The document's presentations built anew and shown by the view switches,
// the machine presentation cleared: the view of a run is left.
static void RedisplayDocument(CGraphService *p_service)
{
    if (!p_service)
        return;
    p_service->TubeMachine()->Clear();
    const std::shared_ptr<CTubeDocument> doc = p_service->Document();
    // Without a display context there is nothing to draw in; the machine presentation has been
    // cleared by then all the same.
    if (!doc || doc->GetContext().IsNull())
        return;
    doc->DisplayAll(false);
    doc->SetDisplayFlags(CGraphService::DisplayFlagsFromSwitches());
    doc->DisplayAll(true);
    doc->GetContext()->UpdateCurrentViewer();
}

void CTQMainService::closeStopDisplay()
{
    if (!m_graphService)
        return;
    const std::shared_ptr<CTubeDocument> doc = m_graphService->Document();
    if (doc && !doc->GetContext().IsNull()) {
        doc->SetDisplayFlags(CGraphService::DisplayFlagsFromSwitches());
        // The contours are taken off and come back only if the process view mode is on, drawn with
        // the flags set just before.
        doc->DisplayContours(false);
        doc->DisplayContours(GetSysPara()->m_processViewMode);
    }
    if (CGraph3DWidget *widget = view())
        widget->update();
}

// A finished run (state 1) leaves its view; any other is stopped with its plan.
void CTQMainService::stopRunOf(CGraphService *p_service, const QSharedPointer<WorkPlanner> &p_planner,
                               bool p_byOperator)
{
    // Both branches stop the machine through this one choice, so an operator's stop stays distinct
    // from one the program makes.
    const auto stop = [&] { return p_byOperator ? m_machine.StopProcessByOperator() : m_machine.StopProcess(); };
    if (m_machine.State() == VMStateBusy) {
        stop();
        RedisplayDocument(p_service);
    } else {
        // The planner is stopped before the machine, the same order Pause uses.
        if (p_planner)
            p_planner->StopWorkParts();
        stop();
    }
    closeStopDisplay();
    m_jogActive = 0;
}

void CTQMainService::Stop()
{
    stopRun(true);
}

// The pending restart is cancelled first, so that the timer cannot begin another cycle behind the
// stop. A simulation has no machine process to end and takes its own path below.
void CTQMainService::stopRun(bool p_byOperator)
{
    cancelCycleRestart();
    if (m_machine.State() != VMStateSimulation) {
        stopRunOf(m_graphService, m_planner, p_byOperator);
        return;
    }
    if (m_graphService)
        m_graphService->Simulator().Stop();
    // No StopProcess call is made on this path, so the state has to be set back to idle by hand.
    m_machine.SetState(VMStateIdle);
    // Said as a run's stop says it, though no stop list runs.
    m_machine.ReportStopDone();
    RedisplayDocument(m_graphService);
    closeStopDisplay();
    m_jogActive = 0;
}

void CTQMainService::StopDetermination()
{
    stopRunOf(m_determinationGraphService, m_determinationPlanner, true);
}

// Acts only in the busy state, the one stopRunOf treats as finished; in any other state a click in
// the view changes nothing.
void CTQMainService::OnViewLeftClick()
{
    if (m_machine.State() != VMStateBusy)
        return;
    m_machine.StopProcess();
    RedisplayDocument(m_graphService);
}

// A waiting restart is cancelled even when there is nothing to pause, as in the wait between
// cycles. Beyond that, only a laser process that is running or simulated is paused.
void CTQMainService::Pause()
{
    cancelCycleRestart();
    if (!IsRunning() && m_machine.State() != VMStateSimulation)
        return;
    if (!m_machine.IsLaserProcess())
        return;
    if (m_planner)
        m_planner->PauseWorkParts();
    m_machine.PauseProcess();
    m_jogActive = 0;
}

void CTQMainService::CuttingOff()
{
    if (IsIdle())
        return;
    ShowWarningBox(tr("Currently in processing or paused state"));
    m_busy = false;
}

void CTQMainService::ProcessPathPlanError(QString p_str)
{
    // The error arrives through the event loop, so the run may have ended by now; the message is
    // given either way.
    if (IsRunning())
        stopRun(false);
    CSysMessenger::GetInstance()->OutputMsg(tr("Path plan error: %1").arg(p_str), WarningColour, 0, 0, false,
                                            true);
}

// The resume record of the run: without one nothing can be resumed.
bool CTQMainService::recoverState(bool p_fromDisk, NCAlgorithm::RecoveryInfo &p_info)
{
    if (m_recovery && m_recovery->recoverWorkState(p_fromDisk, p_info))
        return true;
    CSysMessenger::GetInstance()->OutputMsg(tr("No recorded process state was found, the process can not be resumed"),
                                            WarningColour, 0, 0, false, true);
    return false;
}

// Keeps what a later resume needs, for laser processes only. It asks the recovery object directly,
// not through recoverState, so a stop without a record passes without the warning.
void CTQMainService::stopManuDone()
{
    if (!m_machine.IsLaserProcess())
        return;
    // The card's counters say nothing of where the cut stopped: as after a
    // crash, no break point is kept and the run goes on from its record.
    if (m_machine.IsCardPlaceLost()) {
        m_breakPoint = CAxisCoord();
        return;
    }
    NCAlgorithm::RecoveryInfo info;
    if (!m_recovery || !m_recovery->recoverWorkState(false, info))
        return;
    // The planner gets the same record the break point is taken from, so both speak of one place.
    if (m_planner)
        m_planner->SetRecoveryInfo(info);
    drawStopPt(true);
    // Where the cut stopped, not where the stop left the axes.
    m_breakPoint = info.recordedPosition;
}

// Stop, a pause and an alarm end the wait between two cycles: the next cycle
// never starts behind them.
void CTQMainService::cancelCycleRestart()
{
    if (m_cycleTimer)
        m_cycleTimer->stop();
}

// Tells the wait between two cycles from a real standstill; it turns false as soon as
// cancelCycleRestart stops the timer.
bool CTQMainService::IsCycleRestartPending() const
{
    return m_cycleTimer && m_cycleTimer->isActive();
}
