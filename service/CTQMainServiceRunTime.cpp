// The commands around a run that start no cut: the border trace, the
// simulation, stepping along a paused run, the returns to the dock point, the
// break point and the rotation centre, the reconnect, and the stop point.

#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/TubeCoord.h"
#include "nc/NCDispatcherEx.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/HubConsole.h"
#include "service/IProcessRecovery.h"
#include "service/OriginRules.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"
#include "view/ViewConstants.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <AIS_Point.hxx>
#include <Bnd_Box.hxx>
#include <Geom_CartesianPoint.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Serves as both the items per tick and the buffer size, so one tick's items fit the buffer
// exactly.
constexpr int SimulationItems = 200;
constexpr double BreakPointZeroTolerance = 1e-4;
constexpr double StopPointWidth = 20.0;
constexpr int StopPointColour = 412; // Quantity_NameOfColor
// "Dual Driver Para" (bank 1, index 7): both B drives in step.
constexpr int BDrivesSynchronised = 0x40 | 0x80;

void PostWarning(const QString &p_text)
{
    PostConsoleLine(p_text, WarningColour);
}

} // namespace

// The marker of the stop point, kept between shows.
struct CStopPointMarker
{
    Handle(AIS_InteractiveObject) point;
};

// Each view is paired with its own planner: this one with the main view, drawPlaneStopPt with the
// determination view. Without its view the call does nothing.
void CTQMainService::drawStopPt(bool p_toShow)
{
    if (m_graphService)
        showStopPoint(m_graphService, m_planner, p_toShow);
}

void CTQMainService::drawPlaneStopPt(bool p_toShow)
{
    if (m_determinationGraphService)
        showStopPoint(m_determinationGraphService, m_determinationPlanner, p_toShow);
}

// Takes the former point away before anything else, so hiding is simply a call that stops there,
// and showing twice does not leave two points.
void CTQMainService::showStopPoint(CGraphService *p_service, const QSharedPointer<WorkPlanner> &p_planner,
                                   bool p_toShow)
{
    const std::shared_ptr<CTubeMachine> machine = p_service->TubeMachine();
    if (!machine)
        return;
    if (m_stopPointMarker && !m_stopPointMarker->point.IsNull())
        machine->AddOrRemoveInteractiveObject(m_stopPointMarker->point, true);
    if (!p_toShow || !p_planner)
        return;
    const NCAlgorithm::RecoveryInfo &resume = p_planner->GetRecoveryInfo();
    TubeCoord coord;
    // A resume position that can not be turned into a point on the tube shows nothing, and the
    // former point is already gone by then.
    if (!p_planner->AxisCoord2TubeCoord(resume.ItemIndex, resume.axisPosition, coord))
        return;
    Handle(AIS_Point) point = new AIS_Point(new Geom_CartesianPoint(coord.point));
    point->SetWidth(StopPointWidth);
    point->SetColor(Quantity_NameOfColor(StopPointColour));
    if (!m_stopPointMarker)
        m_stopPointMarker = std::make_shared<CStopPointMarker>();
    // The handle is kept so that the next call can find this point and take it away.
    m_stopPointMarker->point = point;
    machine->AddOrRemoveInteractiveObject(point, false);
}

void CTQMainService::Border()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    if (!IsMainWindowActive())
        return;
    const QSharedPointer<WorkPlanner> planner = CreateWorkPlanner();
    // This writes to the live parameters, not to a copy, so dry cut stays off after the trace.
    GetSysPara()->m_dryCut = false;
    planner->SetDryCutFlag(false);
    planner->SetContourGroups(ProcessGroups());
    if (planner->IsEmpty()) {
        PostWarning(tr("No contour to process"));
        return;
    }
    if (!IsIdle() || m_alarmActive || IsDocumentEmpty() || !CheckProcessStart(false, false, true))
        return;
    CAxisCoord origin = UpdateProcessOrigin(m_multiPtCenterValid);
    const Bnd_Box box = NCAlgorithm::ComputeDocumentCutBox(m_graphService->Document().get(), ProcessGroups());
    // An empty box has no corners to read, and Bnd_Box::Get throws on one, so this test must come
    // before it.
    if (box.IsVoid())
        return;
    double minX, minY, minZ, maxX, maxY, maxZ;
    box.Get(minX, minY, minZ, maxX, maxY, maxZ);
    // A flat DXF part counts from its own corner.
    if (IsDxfPath(OpenDocumentPath())) {
        // Taking off the lower corner puts it on the origin. With an origin of 100 and a part from
        // 10 to 60, the origin becomes 90 and the trace runs from 100 to 150.
        origin[0] -= minX;
        origin[1] -= minY;
    } else if (GetSysPara()->m_yAxisCoordinateMode == YAxisCoordinateFloat) {
        // In floating mode only Y counts from the part's own edge; X keeps the drawing's
        // coordinates.
        origin[1] -= minY;
    }
    // The trace keeps no backup: the last real run's stays as it was.
    if (m_recovery)
        m_recovery->StartRunWithoutBackup();
    m_machine.StartBorder(minX + origin[0], maxX + origin[0], minY + origin[1], maxY + origin[1]);
}

void CTQMainService::Sim()
{
    // Done ahead of the checks, so the view drops its current command even when the simulation is
    // then refused.
    if (CGraph3DWidget *widget = view())
        widget->SetGraphOperateCmd(std::make_shared<CEmptyCmd>(widget));
    if (!IsIdle() || IsDocumentEmpty() || !CheckProcessStart(true, false, true))
        return;
    CSimulator &simulator = m_graphService->Simulator();
    simulator.SetItemsPerTick(SimulationItems);
    simulator.SetItemBufferSize(SimulationItems);
    // The machine enters the simulation state only after the simulator has started, so a failed
    // start leaves its state unchanged.
    if (simulator.Start(m_graphService->TubeMachine()))
        m_machine.SetState(VMStateSimulation);
    else
        PostWarning(tr("No contour to process"));
}

void CTQMainService::stepAlongPausedRun(bool p_forward)
{
    if (!m_planner || m_machine.State() != VMStatePaused)
        return;
    // Said ahead of the alarm's silent return, as at Resume: a lost card
    // raises the alarm, and the operator is to read why the head stays.
    if (refusesWhilePauseWaitsForCard(tr("Back and Forward are refused: the motion card has not taken the pause, so "
                                         "the machine's motion is not known. Use them once the card has taken the "
                                         "pause, or use Stop.")))
        return;
    if (m_alarmActive || IsDocumentEmpty())
        return;
    if (refusesRunOnUnplacedCard())
        return;
    // Without a recovery object the planner is given this default-constructed info.
    NCAlgorithm::RecoveryInfo info;
    if (m_recovery)
        m_recovery->recoverWorkState(false, info);
    // The planner must know the resume point before the step is asked of it, and the machine is
    // started last, once the step has been set.
    m_planner->SetRecoveryInfo(info);
    const CSysPara &sys = *GetSysPara();
    if (p_forward)
        m_planner->StepForward(sys.m_forwardBackSpeed, sys.m_forwardBackLength);
    else
        m_planner->StepBackward(sys.m_forwardBackSpeed, sys.m_forwardBackLength);
    m_machine.StartBackForwardManu();
}

void CTQMainService::Backward()
{
    stepAlongPausedRun(false);
}

void CTQMainService::Forward()
{
    stepAlongPausedRun(true);
}

void CTQMainService::ReturnDockPt()
{
    if (!IsIdle())
        return;
    const CSysPara &sys = *GetSysPara();
    constexpr double Unset = std::numeric_limits<double>::max();
    // Only X and Y both unset stop the return. With one of them set it goes on, and the console
    // shows the other as "not set". B's value is not looked at here. The exact comparison works
    // because the marker is a stored value, not a calculated one.
    if (sys.m_processDockX == Unset && sys.m_processDockY == Unset) {
        ShowWarningBox(tr("The zero point has not been initialized, system can not move"));
        return;
    }
    // The console tells where the return goes, or why no axis moves: the
    // machine's step moves none when none is enabled or a value is not set.
    const CHardPara &hard = *GetHardPara();
    const auto value = [](double p_value) { return p_value == Unset ? tr("not set") : MeasuredNumber(p_value); };
    // This only chooses the console line; the return is started below in either case.
    if (!hard.m_returnHomeEnableX && !hard.m_returnHomeEnableY && !hard.m_returnHomeEnableB)
        PostConsoleLine(tr("No axis returns to the dock point: the machine parameters enable none"), WarningColour);
    else
        PostConsoleLine(tr("Return to the dock point X: %1 Y: %2 B: %3")
                            .arg(value(sys.m_processDockX), value(sys.m_processDockY), value(sys.m_processDockA)),
                        CommandLogColour);
    m_machine.StartReturnDockPoint();
}

// Of the homing bits asked about (X, the Y in use, the B in use), those of
// the axes that need homing: normal axes with a homing signal.
int CTQMainService::requiredHomedBits(int p_asked) const
{
    const CHardPara &hard = *GetHardPara();
    const auto needs = [&](int p_record) {
        // The range test comes first because the active Y or B axis is used as an index: a value
        // such as -1 counts as needing no homing instead of reading outside the array.
        return p_record >= 0 && p_record < AxisSlotCount && AxisNeedsHoming(hard.m_axes[p_record]);
    };
    // The result never holds a bit that was not asked for. Asked for all three with a Y that needs
    // no homing, it gives X and B at most.
    int required = 0;
    if ((p_asked & XHomedBit) && needs(AxisSlotX))
        required |= XHomedBit;
    if ((p_asked & YHomedBit) && needs(m_machine.GetActiveYAxis()))
        required |= YHomedBit;
    if ((p_asked & BHomedBit) && needs(m_machine.GetActiveBAxis()))
        required |= BHomedBit;
    return required;
}

void CTQMainService::BreakPt()
{
    if (m_busy)
        return;
    // Held until the function returns by any path, so a second call arriving while one of the
    // boxes below is open is turned away.
    const BusyScope busy(m_busy);
    if (!IsMainWindowActive() || !IsIdle() || m_alarmActive || IsDocumentEmpty())
        return;
    if (refusesRunOnUnplacedCard())
        return;
    const std::shared_ptr<CTubeDocument> doc = m_graphService->Document();
    if (!doc || doc->IsContourListEmpty()) {
        ShowWarningBox(tr("Please load graphics before start"));
        return;
    }
    // A break point counts as missing when all its values are within 0.0001 of zero. One value of
    // 0.01 is enough to make it valid.
    if (std::all_of(m_breakPoint.values.begin(), m_breakPoint.values.end(),
                    [](double p_value) { return std::abs(p_value) <= BreakPointZeroTolerance; })) {
        ShowWarningBox(tr("Break point is invalid"));
        return;
    }
    const int required = requiredHomedBits(XHomedBit | YHomedBit | BHomedBit);
    // Every required bit must be set. When no axis needs homing the mask is 0, the question is
    // skipped and the travel checks below apply.
    if ((m_machine.GetCardStatusValue(0, 3) & required) != required) {
        // The operator who moves anyway takes the position as it is.
        if (RunFramelessBox(QMessageBox::Question,
                            tr("The axis has not go origin, the axis has the risk of crash, are you sure continue "
                               "to move?"),
                            QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
    } else if (!WithinTravel(0, m_breakPoint[0])) {
        ShowWarningBox(tr("Current break point position is not in X axis normal range, action can not start"));
        return;
    } else if (!WithinTravel(1, m_breakPoint[1])) {
        ShowWarningBox(tr("Current break point position is not in Y axis normal range, action can not start"));
        return;
    }
    m_machine.StartMoveToBreakPoint(m_breakPoint);
}

bool CTQMainService::confirmBDrivesSynchronised()
{
    const CHardPara &hard = *GetHardPara();
    // The question concerns only machines where the B2ZV slot and at least one of B1 and B3 have
    // double drivers; others pass without being asked.
    const bool dualB = hard.m_axes[AxisSlotB2ZV].doubleDriver
                       && (hard.m_axes[AxisSlotB1].doubleDriver || hard.m_axes[AxisSlotB3].doubleDriver);
    // Both bits together make 0xC0. A status with only 0x40 set gives 0x40 here, which differs, so
    // the operator is asked.
    if (!dualB || (m_machine.GetCardStatusValue(1, 7) & BDrivesSynchronised) == BDrivesSynchronised)
        return true;
    return RunFramelessBox(QMessageBox::Question, tr("B Axis dual servo is not synchronized, continue move?"),
                           QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void CTQMainService::ReturnRotateCenter()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    // The synchronisation question stands last, so the operator is not asked about a move that the
    // other checks would refuse anyway.
    if (!IsIdle() || !CheckProcessStart(false, false, false) || !confirmBDrivesSynchronised())
        return;
    m_machine.StartReturnRotateCenter(UpdateProcessOrigin(m_multiPtCenterValid));
}

void CTQMainService::ReturnRotateCenterEx()
{
    if (m_busy)
        return;
    const BusyScope busy(m_busy);
    // Unlike ReturnRotateCenter, this one skips the process start check and hands the machine no
    // origin.
    if (IsIdle() && confirmBDrivesSynchronised())
        m_machine.StartReturnRotateCenterEx();
}

void CTQMainService::Reconnect()
{
    // Devices are not dropped in the middle of a motion: unless idle, the call ends with nothing
    // changed.
    if (!IsIdle())
        return;
    // The old connections are closed before new ones are opened, and the tick count starts afresh
    // after that.
    m_machine.DisconnectDevices();
    m_machine.ConnectDevices();
    ResetTickCount();
    // Set before the signal, so a slot called directly by it already sees the reconnect under way.
    // It is set whether or not the option below sends the signal.
    m_reconnecting = true;
    if (GetHardPara()->m_enableReconnectAllGoOrigin)
        emit SignalReconnectDone();
}
