// Section deformation and zero tail of the NC dispatcher: which contours are
// probed, where zero-tail mode starts, and the probe and zero-tail steps of
// the generation run.
#include "nc/NCDispatcherEx.h"

#include "Graph/TubeContour.h"
#include "geometry/DeformProbePlan.h"
#include "geometry/FaceProbe.h"
#include "geometry/TubeCore.h"
#include "nc/DeformProbeWait.h"
#include "nc/InterpItem.h"
#include "nc/InterpItemQueue.h"
#include "nc/ItemReceiver.h"
#include "nc/SectionDeformation.h"
#include "nc/VMItemReceiver.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "Tools/SysMessenger.h"

#include <QColor>

#include <algorithm>
#include <memory>

namespace NCAlgorithm {

namespace {

const QColor DeformMessageColour(255, 97, 2);
const QColor ZeroTailMessageColour(80, 127, 128);

// A contour as the probe planning sees it: its own edges and its inner
// outline, and the middle of their Y range.
DeformProbeRecord DeformRecordOf(const CTubeContour &p_contour)
{
    DeformProbeRecord record;
    record.box = p_contour.EdgeList().BoundingBox();
    record.box.SetGap(0.0);
    Bnd_Box inner = p_contour.InnerEdgeList().BoundingBox();
    inner.SetGap(0.0);
    record.box.Add(inner);
    if (!record.box.IsVoid()) {
        double xmin, ymin, zmin, xmax, ymax, zmax;
        record.box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        record.y = (ymin + ymax) / 2.0;
    }
    return record;
}

Bnd_Box DeformCutBoxOf(const CTubeContour &p_contour)
{
    Bnd_Box box = p_contour.CutSourceEdges().BoundingBox();
    box.SetGap(0.0);
    return box;
}

// Indexes of the contour items (not the jump slots) of the list.
std::vector<size_t> ContourItemIndexes(const std::vector<NCDispatchItem> &p_items)
{
    std::vector<size_t> indexes;
    for (size_t i = 0; i < p_items.size(); ++i)
        if (!p_items[i].IsJumpSlot())
            indexes.push_back(i);
    return indexes;
}

void EmitDeformMarker(ItemReceiver *p_receiver, CInterpItem::Type p_type, int p_value)
{
    p_receiver->AddItem(CInterpItem::MakeMarker(p_type, p_value));
}

} // namespace

void NCDispatcherEx::PlanDynamicAdjust()
{
    const CSysPara &sys = *GetSysPara();
    if (m_items.empty() || !sys.m_enableDynamicAdjust)
        return;

    const std::vector<size_t> contourIndexes = ContourItemIndexes(m_items);
    if (contourIndexes.empty())
        return;
    std::vector<DeformProbeRecord> records;
    for (size_t index : contourIndexes)
        records.push_back(DeformRecordOf(*m_items[index].contour));

    // With loop feed and without a centring at every pull, only the first
    // dispatcher of the plan probes at its first contour: the id recorded in
    // the first-point probe id is the latest that may.
    const CHardPara &hard = *GetHardPara();
    NCDispatchItem &first = m_items[contourIndexes.front()];
    const bool firstMayProbe =
        !(hard.m_enableLoopFeed && !hard.m_enableEachPullCenter && first.id > m_firstPointProbeId);
    const bool probeFirst = sys.m_dynamicAdjustFromFirstPoint && firstMayProbe;
    if (probeFirst)
        m_firstPointProbeId = first.id;

    const CDeformProbePlan plan(m_tubeCore, m_cutCoordFunction.GetOrigin(), gp_XY(0.0, 0.0));
    const std::map<size_t, double> marks = SectionDeformation::PlanProbes(
        plan.ProbePoints(), records, sys.m_dynamicAdjustSpacing, probeFirst);
    for (const auto &mark : marks) {
        NCDispatchItem &item = m_items[contourIndexes[mark.first]];
        item.flags |= NCDispatchItem::ProbeBefore;
        item.probeY = mark.second;
    }
}

void NCDispatcherEx::DetectZeroTail()
{
    if (m_items.empty() || m_zeroTailStarted || !GetSysPara()->m_shortTailEnable
        || GetHardPara()->m_machineType != MachineTwoChuck)
        return;

    const ZeroTailWindow window =
        SectionDeformation::ZeroTailWindowFor(m_cutCoordFunction.GetOrigin()[1]);
    const std::vector<size_t> contourIndexes = ContourItemIndexes(m_items);
    std::vector<Bnd_Box> boxes;
    for (size_t index : contourIndexes)
        boxes.push_back(DeformCutBoxOf(*m_items[index].contour));
    const ZeroTailStart start = SectionDeformation::FindZeroTailStart(boxes, window);
    if (start.kind == ZeroTailStart::None)
        return;

    const size_t index = contourIndexes[start.contour];
    if (start.kind == ZeroTailStart::AtJumpBefore) {
        m_items[index - 1].zeroTail = true;
        m_items[index - 1].windowY = start.windowY;
    } else {
        m_items[index].zeroTail = true;
        // A cut wholly beyond the window starts in zero-tail mode without a
        // word: there is no contour at which the mode changes.
        const Bnd_Box cut = CutBoundingBox();
        double xmin, ymin, zmin, xmax, ymax, zmax;
        cut.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        if (ymin > window.hi)
            return;
    }
    CSysMessenger::GetInstance()->OutputMsg(
        tr("Current process will open zero tail mode, zero tail mode start contour is %1")
            .arg(index / 2),
        ZeroTailMessageColour, 0, 0, false, true);
}

void NCDispatcherEx::RestoreDeformations(const std::map<int, gp_XY> &p_deformations)
{
    const NCDispatchItem *latest = nullptr;
    for (const auto &entry : p_deformations) {
        const int index = IndexOfId(entry.first);
        if (index < 0)
            continue;
        NCDispatchItem &item = m_items[size_t(index)];
        item.deformation = entry.second;
        item.deformationAssigned = true;
        if (!(item.flags & NCDispatchItem::FaceDeformation) && (!latest || item.id > latest->id))
            latest = &item;
    }
    for (const NCDispatchItem &item : m_items)
        if (item.deformationAssigned && (item.flags & NCDispatchItem::FaceDeformation))
            m_faceDeforms[item.faceIndex] = item.deformation;
    // Contours after the interruption that were never measured cut with the
    // latest section measurement the record holds, as the interrupted run
    // would have.
    if (latest)
        m_currentDeform = latest->deformation;
}

void NCDispatcherEx::ZeroTailJump(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                                  const NCDispatchItem & /*p_contour*/,
                                  const TubeCoord &p_start, int p_layer)
{
    // A marked contour is reached over its own start point; a marked jump
    // slot first brings the head into the zero-tail window.
    TubeCoord target = p_start;
    if (p_slot.zeroTail) {
        const CHardPara &hard = *GetHardPara();
        const double trigger = hard.m_shortTailTriggerYPosition;
        const double travel = hard.m_axes[AxisSlotY1].maxLength;
        const double machineY = p_run.machine[CAxisCoord::Y];
        // A head already inside the short-tail stretch stays at its Y.
        if (machineY >= std::min(trigger, travel) && machineY <= std::max(trigger, travel))
            target.point.SetY(machineY - p_run.coord.GetOrigin()[1]);
        else
            target.point.SetY(p_slot.windowY);
    }
    // The tube at its origin angle, the head straight above the point.
    target.normal = gp_Dir(0, 0, 1);
    JumpTo(p_run, p_slot.id, p_run.coord.TubeCoord2AxisCoord(target));
    EmitDeformMarker(p_run.receiver, CInterpItem::PlcZeroTailModeStart, p_layer);
}

bool NCDispatcherEx::ProbeDeformation(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                                      const NCDispatchItem &p_contour, int p_layer)
{
    if (GetHardPara()->m_zfConnectType == 2 || !GetSysPara()->m_enableDynamicAdjust
        || !(p_contour.flags & NCDispatchItem::ProbeBefore) || p_contour.deformationAssigned)
        return true;

    std::unique_ptr<CDeformProbePlan> plan;
    {
        const CutPathLock lock;
        plan = std::make_unique<CDeformProbePlan>(m_tubeCore, p_run.coord.GetOrigin(), p_run.deform);
    }
    if (plan->Probes().size() < 2)
        return true;
    for (const CAxisCoord &target : plan->ProbeTargets(p_contour.probeY)) {
        JumpTo(p_run, p_slot.id, target);
        EmitDeformMarker(p_run.receiver, CInterpItem::PlcFindAdjustZPos, p_layer);
        EmitDeformMarker(p_run.receiver, CInterpItem::PlcZMoveToSafePos, p_layer);
    }
    // A simulation or an estimate never measures, and must not take the
    // heights the machine delivers for the real plan running beside it.
    if (p_run.simulate)
        return true;

    CDeformProbeWait::Arm();
    // The machine must run everything queued so far, the probe included,
    // before the rest of the plan can be computed.
    if (IInterpItemQueue *queue = g_vmItemReceiver.ItemQueue())
        queue->AppendResumeAndPlanEnd();
    QList<double> heights;
    if (!CDeformProbeWait::WaitForHeights(*p_run.receiver, heights))
        return false;

    gp_XY deform = p_run.deform;
    if (SectionDeformation::DeformationFromHeights(*plan, heights, m_tubeCore->Type() == CircleTube,
                                                   deform)) {
        p_run.deform = deform;
        m_currentDeform = deform;
        CSysMessenger::GetInstance()->OutputMsg(
            tr("Deform X: %1  Z: %2").arg(deform.X()).arg(deform.Y()), DeformMessageColour, 0,
            0, false, true);
    }
    return true;
}

void NCDispatcherEx::ProbeFace(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                               const NCDispatchItem &p_contour)
{
    if (GetHardPara()->m_zfConnectType == 2 || !(p_contour.flags & NCDispatchItem::FaceDeformation)
        || p_contour.deformationAssigned)
        return;
    CFaceProbe probe;
    if (!probe.Init(m_tubeCore, p_run.coord.GetOrigin(), p_run.deform, p_contour.faceIndex))
        return;
    CAxisCoord target = probe.Target();
    target[CAxisCoord::Y] += p_contour.facePointY;
    JumpTo(p_run, p_slot.id, target);
    // The machine reports no measured point for a face probe: the position
    // the head was sent to is folded in, which keeps the deformation known
    // so far and records it for the face.
    gp_XY deform = p_run.deform;
    if (probe.UpdateDeform(target, deform)) {
        p_run.deform = deform;
        m_faceDeforms[p_contour.faceIndex] = deform;
    }
}

void NCDispatcherEx::ApplySingleSidedCentre(DispatchRunState &p_run, const NCDispatchItem &p_contour)
{
    if (!GetSysPara()->m_enableSingleSidedCenter || m_tubeCore->Type() != RectangleTube
        || p_contour.contour->IsCutOff())
        return;
    p_run.deform = SectionDeformation::SingleSidedCentreDeformation(p_contour.faceIndex);
    m_faceDeforms[p_contour.faceIndex] = p_run.deform;
}

} // namespace NCAlgorithm
