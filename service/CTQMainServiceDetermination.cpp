// The trajectory-error determination: a test figure of a dialog's own view
// run dry while the card records the real path, which the status tick turns
// into a trace contour of that view.

#include "service/CTQMainService.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "nc/NCDispatcherEx.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "service/IProcessRecovery.h"
#include "service/OriginRules.h"
#include "ui/TrajectoryErrorDeterminationDlg.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <Bnd_Box.hxx>

namespace {

// "Trajectory Error Determination Shape Type" "Round Tube Wrapping Test":
// the figure keeps the origin as it is.
constexpr int RoundTubeWrappingTest = 2;
// Slack allowed at both ends of the travel, so that rounding in the box or the axis position does
// not refuse a figure lying exactly on the limit.
constexpr double DeterminationTolerance = 0.001;

// Travel starts at zero and runs away from the homing end. With a maxLength of 3000 and 200 extra,
// direction 0 gives 0 to 3200 and any other value gives -3200 to 0.
std::pair<double, double> DeterminationTravel(const CAxisPara &p_axis, double p_extra)
{
    const double length = p_extra + p_axis.maxLength;
    return p_axis.goOriginDirection == 0 ? std::make_pair(0.0, length) : std::make_pair(-length, 0.0);
}

} // namespace

void CTQMainService::StartDetermination(CGraphService *graphService)
{
    if (!graphService || !graphService->Document())
        return;
    // Stored before the checks because CheckDeterminationRange() and CreateDeterminationPlanner()
    // read the member, not the argument. It is a plain pointer and does not keep the graph service
    // alive.
    m_determinationGraphService = graphService;
    const std::shared_ptr<CTubeDocument> doc = graphService->Document();
    const std::vector<std::shared_ptr<CContourGroup>> groups = doc->GetContourGroups();
    m_determinationSamples.clear();
    if (CGraph3DWidget *widget = graphService->Widget())
        widget->SetGraphOperateCmd(nullptr);
    if (groups.empty()) {
        ShowWarningBox(tr("No valid graphic data, process can not start"));
        return;
    }
    // The trace of an earlier determination is not run again.
    if (groups.size() >= 2) {
        // The loop walks a local copy of the list, whose shared pointers keep each group alive
        // while the document changes.
        for (const std::shared_ptr<CContourGroup> &group : groups)
            if (group->GetGuid() == graphService->TraceGroupId() && group->GetParent())
                group->RemoveContour(group->GetParent());
    }
    // The check has already shown its own warning, so the start just ends here.
    if (!CheckDeterminationRange())
        return;
    GetSysPara()->m_dryCut = true;
    const QSharedPointer<WorkPlanner> planner = CreateDeterminationPlanner();
    planner->SetDryCutFlag(true);
    std::vector<std::shared_ptr<CContourGroup>> processable;
    for (const std::shared_ptr<CContourGroup> &group : groups)
        if (group->HasProcessableContour())
            processable.push_back(group);
    planner->SetContourGroups(processable);
    drawPlaneStopPt(true);
    if (!IsIdle())
        return;
    // Kept only after the idle check, so a refused start does not replace the planner of a run in
    // progress.
    m_determinationPlanner = planner;
    // A dry run of a test figure: its events and item properties are no
    // state of the last real run.
    if (m_recovery)
        m_recovery->StartRunWithoutBackup();
    // The view is rebuilt from the document, then given the planner's item-to-contour map; -1
    // means that no item is current yet. The machine is started last, when planner and view are
    // ready.
    const std::shared_ptr<CTubeMachine> machine = graphService->TubeMachine();
    machine->Clear();
    machine->DisplayDocument();
    machine->SetItemContours(planner->ItemContourMap(), false);
    machine->SetCurrentItem(-1);
    planner->ResetExecuted();
    m_machine.StartDetermination();
}

// The service of the last StartDetermination() call that came with a document, even if that start
// was refused afterwards.
CGraphService *CTQMainService::DeterminationGraphService() const
{
    return m_determinationGraphService;
}

// More than a test: apart from the wrapping figure it also moves m_processOrigin, so each call
// shifts the origin again. With the size check off, an axis not homed or an empty box it returns
// true and leaves the origin alone.
bool CTQMainService::CheckDeterminationRange()
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    if (!sys.m_enableGraphSizeCheck)
        return true;
    const std::shared_ptr<CTubeDocument> doc =
        m_determinationGraphService ? m_determinationGraphService->Document() : nullptr;
    if (!doc || doc->GetContourGroups().empty()) {
        ShowWarningBox(tr("No valid graphic data, process can not start"));
        return false;
    }
    // Without homed axes the positions mean nothing.
    if ((m_machine.GetCardStatusValue(0, 3) & (XHomedBit | YHomedBit)) != (XHomedBit | YHomedBit))
        return true;
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const Bnd_Box box = NCAlgorithm::ComputeDocumentCutBox(doc.get(), doc->GetContourGroups());
    // Must come before Get(), which throws on a void box.
    if (box.IsVoid())
        return true;
    double minX, minY, minZ, maxX, maxY, maxZ;
    box.Get(minX, minY, minZ, maxX, maxY, maxZ);
    if (sys.m_trajectoryTestShape != RoundTubeWrappingTest) {
        // The lock covers just the two subtractions, so both coordinates change together for other
        // holders of the mutex, and it is released before any warning box opens. An origin X of
        // 100 with minX -20 becomes 120.
        QMutexLocker lock(&m_originMutex);
        m_processOrigin[0] -= minX;
        m_processOrigin[1] -= minY;
    }
    const double extra =
        hard.m_machineType == MachineTwoChuck && sys.m_shortTailEnable ? hard.m_shortTailYExtraDistance : 0.0;
    const std::pair<double, double> x = DeterminationTravel(hard.m_axes[AxisSlotX], 0.0);
    const std::pair<double, double> y = DeterminationTravel(hard.m_axes[AxisSlotY1], extra);
    // The box is offset by the current axis position. With travel from 0 and the axis at 100, a
    // minX of -100.0005 passes within the tolerance, while -100.01 is refused.
    if (x.first > minX + current[0] + DeterminationTolerance || maxX + current[0] - DeterminationTolerance > x.second) {
        ShowWarningBox(tr("Current graphics size is not in X axis normal range, process can not start"));
        return false;
    }
    if (y.first > minY + current[1] + DeterminationTolerance || maxY + current[1] - DeterminationTolerance > y.second) {
        ShowWarningBox(tr("Current graphics size is not in Y axis normal range, process can not start"));
        return false;
    }
    return true;
}

// Needs m_determinationGraphService to be set, as it is dereferenced unchecked;
// StartDetermination() sees to that. The planner works on that service's document, not the main
// view's.
QSharedPointer<WorkPlanner> CTQMainService::CreateDeterminationPlanner()
{
    return createPlannerFor(m_determinationGraphService->Document());
}

void CTQMainService::TrajectoryErrorDetermination()
{
    if (!IsIdle())
        return;
    // The dialog lives on the stack, so each opening starts with a new one and it is destroyed
    // when this method returns.
    TrajectoryErrorDeterminationDlg dialog(*this);
    m_dialogs->RunKeptDialog(dialog);
}
