// Where the tube lies in machine coordinates: the process origin of a run,
// its rotation centre, start position and axis limits.

#include "service/CTQMainService.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/Angles.h"
#include "geometry/CenterSeekSection.h"
#include "geometry/TubeCore.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/MachineAxisConfigs.h"
#include "nc/NCDispatcherEx.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "params/ParaOwnerThread.h"
#include "service/OriginRules.h"
#include "service/IProcessRecovery.h"
#include "service/ProcessVars.h"
#include "vm/CVirtualMachine.h"
#include "vm/MachineSettingCodes.h"
#include "view/ViewConstants.h"

#include <Bnd_Box.hxx>
#include <gp_Ax1.hxx>

namespace {


// The axis is stated relative to the origin: its X and Z say how far the tube's centre lies from
// the origin point, and setPlannerFrame adds them back to find the rotation centre. Y is 0, as a
// line along Y needs no place on it.
gp_Ax1 AxisAlongY(double p_x, double p_z)
{
    return gp_Ax1(gp_Pnt(p_x, 0.0, p_z), gp_Dir(0.0, 1.0, 0.0));
}

} // namespace

// Not a pure query: besides building the origin it sets the axis of the run's tube. Slot 3 holds B
// in degrees and slot 4 the same angle in radians, so a level face at 90 gives 90 and about
// 1.5708; both must be changed together.
CAxisCoord CTQMainService::MechanicalOrigin()
{
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const CSysPara &sys = *GetSysPara();
    CAxisCoord origin;
    origin[0] = sys.m_faculaDeviationX + sys.m_mechCenterX;
    origin[1] = current[1];
    origin[2] = sys.m_standardOriginZ;
    origin[3] = sys.m_levelFaceB;
    origin[4] = DegreesToRadians(sys.m_levelFaceB);
    if (std::shared_ptr<CTubeDocument> doc = processDocument())
        doc->GetTubeCore().SetAxis(AxisAlongY(sys.m_biasCompensationX, sys.m_biasCompensationZ));
    return origin;
}

// What is taken off the origin is given to the tube's axis, so the centre stays where
// MechanicalOrigin put it. With a mechanical X of 100, a bias of 0.5 and a seek delta of 0.2, the
// origin becomes 99.3 and the axis 0.7, which still add up to 100.
CAxisCoord CTQMainService::ProcessOrigin()
{
    const CAxisCoord mechanical = MechanicalOrigin();
    const CSysPara &sys = *GetSysPara();
    const double dX = sys.m_biasCompensationX + sys.m_seekCenterDeltaX;
    const double dZ = sys.m_biasCompensationZ + sys.m_seekCenterDeltaZ;
    CAxisCoord origin = mechanical;
    origin[0] = mechanical[0] - dX;
    origin[1] = m_machine.GetAxisCoord(true)[1];
    origin[2] = mechanical[2] - dZ;
    // Replaces the axis MechanicalOrigin has just set from the bias alone; the call above must
    // therefore stay ahead of this line.
    if (std::shared_ptr<CTubeDocument> doc = processDocument())
        doc->GetTubeCore().SetAxis(AxisAlongY(dX, dZ));
    const QSharedPointer<WorkPlanner> planner = m_planner;
    // Puts the first cut at the Y where the machine stands now: at Y 500 with a first cut point at
    // Y 30 the origin becomes 470, and 470 + 30 is 500 again. Drawings and two-chuck machines keep
    // the machine's Y as it is.
    if (planner && !IsDxfPath(OpenDocumentPath()) && GetHardPara()->m_machineType != MachineTwoChuck)
        origin[1] -= planner->FirstCutPoint().Y();
    return origin;
}

// The document of the run: the planner's while one exists (the kernel thread
// reads it through the planner), else the view's.
std::shared_ptr<CTubeDocument> CTQMainService::processDocument() const
{
    // The local copy shares ownership, so the planner lives until the return.
    const QSharedPointer<WorkPlanner> planner = m_planner;
    if (planner)
        return planner->Document();
    return m_graphService ? m_graphService->Document() : nullptr;
}

// The rotation centre lies on the tube's axis; a round tube turns about its
// own centre, which is the origin.
void CTQMainService::setPlannerFrame(WorkPlanner &p_planner, const CAxisCoord &p_origin) const
{
    CAxisCoord centre = p_origin;
    const std::shared_ptr<CTubeDocument> doc = p_planner.Document();
    // Reads the axis that the origin methods wrote, so it must run after them: an origin X of 99.3
    // and an axis X of 0.7 turn the tube about 100. Without a document the centre stays on the
    // origin.
    if (doc && doc->GetTubeCore().Type() != CircleTube) {
        const gp_Pnt &location = doc->GetTubeCore().Axis().Location();
        centre[0] += location.X();
        centre[2] += location.Z();
    }
    p_planner.SetOrigin(p_origin, centre);
}

// Turns a machine position into the form the planner and the origin rules take: Z changes sign
// when the follower sits inside the card, so 12 becomes -12, and slot 4 is derived afresh from the
// degrees in slot 3.
CAxisCoord CTQMainService::startAxisPosition(const CAxisCoord &p_axisPos) const
{
    CAxisCoord start = p_axisPos;
    if (GetHardPara()->m_zfConnectType == FollowerInsideCard)
        start[2] = -start[2];
    start[4] = DegreesToRadians(start[3]);
    return start;
}

// Kernel thread: the dock point is a live parameter, written by its owner.
void CTQMainService::storeDockPoint(const CAxisCoord &p_axisPos)
{
    // The pulses are read here, before the hand-over, so that they belong to the same moment as
    // the position; the lambda takes both by value and depends on nothing of this call.
    const double aPulse = double(m_machine.GetAxisPulses(false)[3]);
    WriteBackOnParaOwner([p_axisPos, aPulse] {
        CSysPara &sys = *GetSysPara();
        sys.m_processDockX = p_axisPos[0];
        sys.m_processDockY = p_axisPos[1];
        sys.m_processDockA = p_axisPos[3];
        sys.m_processDockAPulse = aPulse;
    });
}

static Bnd_Box CutBoxOf(WorkPlanner &p_planner, const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    return NCAlgorithm::ComputeDocumentCutBox(p_planner.Document().get(), p_groups);
}

// A void box gives 0 and 0, so callers that subtract the result leave their origin unmoved. The
// test must come first, because Get throws on a void box.
static void BoxMinimum(const Bnd_Box &p_box, double &p_x, double &p_y)
{
    p_x = 0.0;
    p_y = 0.0;
    if (p_box.IsVoid())
        return;
    double zMin, xMax, yMax, zMax;
    p_box.Get(p_x, p_y, zMin, xMax, yMax, zMax);
}

// Settles the frame of the run and then starts its work parts; the returned origin is the one
// stored for LastProcessOrigin. Without a planner nothing is stored or started and a default
// coordinate comes back. With p_keepGroups set, both the Y shift and the removal of the leading
// cut-off are left out.
CAxisCoord CTQMainService::ComputeProcessFrame(CAxisCoord p_axisPos, bool p_keepGroups, double p_yShift)
{
    const QSharedPointer<WorkPlanner> planner = m_planner;
    if (!planner)
        return CAxisCoord();
    CAxisCoord origin = ProcessOrigin();
    if (!p_keepGroups) {
        // The shift follows the cutting direction: with an origin Y of 500 and a shift of 20, sort
        // type 0, the ascending order, gives 480 and any other type 520.
        origin[1] += GetSysPara()->m_sortType == 0 ? -p_yShift : p_yShift;
        // The tube's head is cut off already: its cut-off group goes.
        WorkPlanner::GroupList groups = planner->ContourGroups();
        // Only a cut-off at the very front is dropped; later ones stay. The list is edited as a
        // local copy, so it has to be handed back to the planner to count.
        if (!groups.empty() && groups.front() && groups.front()->IsCutOff()) {
            groups.erase(groups.begin());
            planner->SetContourGroups(groups);
        }
    }
    // A provisional frame, in place before the backup is made. It is set a second time below, once
    // the minimum of the cut box has been taken off the origin.
    setPlannerFrame(*planner, origin);
    // A dry cut makes no backup.
    if (!GetSysPara()->m_dryCut && m_recovery)
        m_recovery->CreateBackupFile();
    storeDockPoint(p_axisPos);
    planner->SetAxisPos(startAxisPosition(p_axisPos));
    double minX, minY;
    WorkPlanner::GroupList runGroups;
    {
        // SetProcessPlanner replaces this list under the same mutex. Copying it lets the box be
        // computed without holding the lock.
        QMutexLocker lock(&m_runGroupsMutex);
        runGroups = m_runGroups;
    }
    BoxMinimum(CutBoxOf(*planner, runGroups), minX, minY);
    g_cutBoxMinY.store(minY);
    // A drawing is moved so that the lower corner of its box falls on the origin: with a minimum X
    // of 15 an origin of 100 becomes 85, and the point at 15 is cut at 100. A tube in floating Y
    // mode is moved in Y alone; otherwise the minimum is stored but not applied.
    if (IsDxfPath(OpenDocumentPath())) {
        origin[0] -= minX;
        origin[1] -= minY;
    } else if (GetSysPara()->m_yAxisCoordinateMode == YAxisCoordinateFloat) {
        origin[1] -= minY;
    }
    setProcessOrigin(origin);
    setPlannerFrame(*planner, origin);
    planner->SetAxisConfigs(MachineAxisConfigs(AxisSlotY1, AxisSlotB1));
    m_machine.SendCardCommand6();
    // Stays last: the origin, the rotation centre, the axis position and the axis configurations
    // have to be in the planner before its parts start.
    planner->StartWorkParts();
    return origin;
}

// The counterpart of ComputeProcessFrame for the determination planner. The origin is the position
// passed in, not one computed from the parameters, and the groups are those of the planner's own
// document. Without that planner nothing is stored and a default coordinate is returned.
CAxisCoord CTQMainService::ComputeProcessFrameAt(CAxisCoord p_axisPos)
{
    const QSharedPointer<WorkPlanner> planner = m_determinationPlanner;
    if (!planner)
        return CAxisCoord();
    CAxisCoord origin = p_axisPos;
    storeDockPoint(p_axisPos);
    planner->SetAxisPos(startAxisPosition(p_axisPos));
    const std::shared_ptr<CTubeDocument> doc = planner->Document();
    double minX, minY;
    BoxMinimum(CutBoxOf(*planner, doc ? doc->GetContourGroups() : WorkPlanner::GroupList()), minX, minY);
    g_cutBoxMinY.store(minY);
    constexpr int RoundTubeShape = 2;
    // The round shape keeps its origin on the given position; for the others the lower corner of
    // the cut box is brought there.
    if (GetSysPara()->m_trajectoryTestShape != RoundTubeShape) {
        origin[0] -= minX;
        origin[1] -= minY;
    }
    origin[4] = DegreesToRadians(origin[3]);
    setProcessOrigin(origin);
    // Only the first four slots are replaced. The planner keeps its own remaining slots and its
    // rotation centre, while the radians in slot 4 go to the stored and the returned origin.
    CAxisCoord plannerOrigin = planner->OriginPoint();
    for (int i = 0; i < 4; ++i)
        plannerOrigin[i] = origin[i];
    planner->SetOrigin(plannerOrigin, planner->RotationCentre());
    planner->SetAxisConfigs(MachineAxisConfigs(AxisSlotY1, AxisSlotB1));
    m_machine.SendCardCommand6();
    planner->StartWorkParts();
    return origin;
}

// Written on the kernel thread, shown by the status timer on the GUI thread.
void CTQMainService::setProcessOrigin(const CAxisCoord &p_origin)
{
    const QMutexLocker lock(&m_originMutex);
    m_processOrigin = p_origin;
}

// Returns a copy made under the lock, so a reader does not see some slots of the old origin mixed
// with some of the new.
CAxisCoord CTQMainService::LastProcessOrigin() const
{
    const QMutexLocker lock(&m_originMutex);
    return m_processOrigin;
}

void CTQMainService::SetDeterminationRun(CGraphService *p_graphService, QSharedPointer<WorkPlanner> p_planner)
{
    m_determinationGraphService = p_graphService;
    m_determinationPlanner = std::move(p_planner);
}

// The Y start rule: a fixed start Y replaces the machine's.
static void ApplyYStart(CAxisCoord &p_origin)
{
    const CSysPara &sys = *GetSysPara();
    if (sys.m_enableFixedYStartPos)
        p_origin[1] = sys.m_yStartPosition;
}

// Chooses the source of the origin. A first edge result above 0 counts as measured; then the
// standard centre decides between the standard and the edge-seek origin. Unmeasured, a follower
// inside the card comes first and ignores p_useMultiPt, and without a standard centre the
// machine's position is used. Where p_useMultiPt is heeded it selects the multi-point search, and
// the number passed marks the case.
CAxisCoord CTQMainService::UpdateProcessOrigin(bool p_useMultiPt)
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    CAxisCoord position = startAxisPosition(m_machine.GetAxisCoord(true));
    const bool measured = sys.EdgeSeekRecord[0].seekResult > 0.0;
    const bool standard = sys.m_enableStandardRotateCenter;
    if (measured) {
        if (standard)
            return p_useMultiPt ? multiPointOrigin(position, 1) : standardOrigin(position);
        return p_useMultiPt ? multiPointOrigin(position, 2) : edgeSeekOrigin(position, false);
    }
    if (hard.m_zfConnectType == FollowerInsideCard)
        return edgeSeekOrigin(position, true);
    if (!standard) {
        ApplyYStart(position);
        return position;
    }
    return p_useMultiPt ? multiPointOrigin(position, 3) : standardOrigin(position);
}

// X and Z come from the parameters, while Y stays the machine's unless a fixed start is enabled.
// With a dynamic B, slot 4 keeps the angle of the position; slot 3 is left as passed in either
// way.
CAxisCoord CTQMainService::standardOrigin(const CAxisCoord &p_position)
{
    const CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    CAxisCoord origin = p_position;
    origin[0] = sys.m_standardOriginX;
    ApplyYStart(origin);
    origin[2] = sys.m_standardOriginZ;
    if (!sys.m_enableDynamicOriginB)
        origin[4] = DegreesToRadians(sys.m_standardOriginB);
    const bool threeChuck = hard.m_machineType == MachineThreeChuckCutterMove
                            || hard.m_machineType == MachineThreeChuckMiddleChuckMove;
    // Tail mode applies only while B3 is the active B axis of a three-chuck machine. It must
    // follow the standard values, since it overrides X, the angle and, if enabled, the Y start,
    // but leaves Z alone.
    if (sys.m_enableTailModeRotateCenter && threeChuck && m_machine.GetActiveBAxis() == AxisSlotB3) {
        origin[0] = sys.m_tailModeStandardOriginX;
        if (!sys.m_enableDynamicOriginB)
            origin[4] = DegreesToRadians(sys.m_tailModeStandardOriginB);
        if (sys.m_tailModeEnableFixedYStartPos)
            origin[1] = sys.m_tailModeYStartPosition;
    }
    if (std::shared_ptr<CTubeDocument> doc = processDocument())
        doc->GetTubeCore().SetAxis(AxisAlongY(sys.m_standardRotateCenterX, sys.m_standardRotateCenterZ));
    return origin;
}

// The origin of the last multi-point centre search, traced on the console
// under its case's prefix.
CAxisCoord CTQMainService::multiPointOrigin(const CAxisCoord &p_position, int p_prefix)
{
    const CSysPara &sys = *GetSysPara();
    CAxisCoord origin = m_multiPtOrigin;
    const double offsetX = sys.m_multiPtOffsetX;
    const double offsetZ = sys.m_multiPtOffsetZ;
    // Case 1, measured with a standard centre, takes the search's origin as it is; cases 2 and 3
    // add the offsets. The offsets are traced in all three.
    if (p_prefix != 1) {
        origin[0] += offsetX;
        origin[2] += offsetZ;
    }
    origin[1] = p_position[1];
    origin[4] = p_position[4];
    CSysMessenger &messenger = *CSysMessenger::GetInstance();
    const auto trace = [&](const QString &p_text, double p_first, double p_second) {
        messenger.OutputMsg(p_text.arg(p_prefix).arg(p_first).arg(p_second), CommandLogColour, 0, 0, false, true);
    };
    trace(tr("%1 X Offset %2 Z Offset %3"), offsetX, offsetZ);
    // The tube's centre is fixed in machine coordinates first and then restated from the shifted
    // origin, so the offsets do not move it. With a search origin X of 100, an axis X of 0.4 and
    // an offset of 0.1, the centre is 100.4, the origin 100.1 and the new axis 0.3.
    const double tubeX = m_multiPtOrigin[0] + m_multiPtAxisX;
    const double tubeZ = m_multiPtOrigin[2] + m_multiPtAxisZ;
    trace(tr("%1 TubeManuOrigin RotateCenter X %2 Z %3"), tubeX, tubeZ);
    const double axisX = tubeX - origin[0];
    const double axisZ = tubeZ - origin[2];
    trace(tr("%1 NewManuOrigin RotateCenter X %2 Z %3"), axisX, axisZ);
    ApplyYStart(origin);
    if (std::shared_ptr<CTubeDocument> doc = processDocument())
        doc->GetTubeCore().SetAxis(AxisAlongY(axisX, axisZ));
    trace(tr("%1 MultiPt OriginPt X %2 Z %3"), origin[0], origin[2]);
    return origin;
}

// The origin from the edge measurements of the face: with both of them the
// tube's rotation axis too.  The measured-face form (the follower inside the
// card) takes the first alone, where it was measured.
CAxisCoord CTQMainService::edgeSeekOrigin(const CAxisCoord &p_position, bool p_measuredFace)
{
    CSysPara &sys = *GetSysPara();
    CAxisCoord origin = p_position;
    if (!p_measuredFace)
        ApplyYStart(origin);
    const std::shared_ptr<CTubeDocument> doc = processDocument();
    // There is no section to measure against without a document: the position goes back with at
    // most its Y start changed.
    if (!doc)
        return origin;
    CenterSeekSection section;
    InitCenterSeekSection(section, &doc->GetTubeCore());
    const auto measurement = [&](int p_record, double p_y, double p_result) {
        const EdgeSeekRecordView &record = sys.EdgeSeekRecord[p_record];
        // Records hold Z with the opposite sign and B in degrees, so both are converted here for
        // the section.
        return CenterSeekMeasurement{record.originX, p_y, -record.originZ, DegreesToRadians(record.originB),
                                     p_result};
    };
    const EdgeSeekRecordView &first = sys.EdgeSeekRecord[0];
    if (p_measuredFace) {
        section.measurement1 = measurement(0, first.originY, 0.0);
    } else {
        section.measurement1 = measurement(0, origin[1], first.seekResult);
        const EdgeSeekRecordView &second = sys.EdgeSeekRecord[1];
        // Two measurements are needed to place the axis; with the first alone the tube keeps the
        // axis it had.
        if (second.seekResult > 0.0) {
            section.measurement2 = measurement(1, origin[1], second.seekResult);
            gp_Ax1 axis;
            ComputeRotateCenter(section, axis);
            doc->GetTubeCore().SetAxis(axis);
        }
    }
    // Works from the filled section, so it has to follow the measurements.
    ComputeSeekOriginOffset(section, origin);
    return origin;
}
