/*
 * Builds the item list for a set of contour groups, starts the runs over it and answers queries
 * about it. Setup must come first: it stores the document and tube, and clears the list and the
 * receiver. The group setters then fill the list, in which jump slots and contours alternate under
 * consecutive ids. Start, Resume and the two steps go through RunInMode, which records the mode,
 * to Run, which picks the matching walk. Axis limits, end points and boxes are worked out on
 * request from the same state, and the two free box functions do this with a short-lived
 * dispatcher.
 */
#include "nc/NCDispatcherEx.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/Angles.h"
#include "geometry/TubeCore.h"
#include "nc/CutSectionProfiles.h"
#include "nc/ItemReceiver.h"
#include "params/ParaLiveValues.h"

#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace NCAlgorithm {

namespace {

// Caps every axis so that one cycle never needs more than p_maxPulses - 1
// pulses of it.
void CapVelocitiesByPulses(AxisConfigs &p_configs, int p_maxPulses, double p_cycle)
{
    for (CAxisConfig &axis : p_configs) {
        // An axis without a pulse scale, or a cycle that is not positive, would make the division
        // below meaningless, so the axis keeps its velocity.
        if (axis.pulsesPerUnit <= 0.0 || p_cycle <= 0.0)
            continue;
        // With 101 pulses, 1000 pulses per unit and a cycle of 0.001 s, the cap is 100 / 1000 /
        // 0.001 = 100 units per second.
        const double cap = double(p_maxPulses - 1) / axis.pulsesPerUnit / p_cycle;
        axis.maxVelocity = std::min(axis.maxVelocity, cap);
    }
}

} // namespace

NCDispatcherEx::NCDispatcherEx() = default;

// QObject cannot be copied, so the copy starts without parent or connections. The document, tube
// and receiver are plain pointers that both dispatchers then share without owning them.
NCDispatcherEx::NCDispatcherEx(const NCDispatcherEx &p_other)
    : QObject(), NCDispatcherData(p_other)
{
}

NCDispatcherEx &NCDispatcherEx::operator=(const NCDispatcherEx &p_other)
{
    // Only the data is assigned; this object keeps its own parent and signal connections.
    NCDispatcherData::operator=(p_other);
    return *this;
}

NCDispatcherEx::~NCDispatcherEx() = default;

void NCDispatcherEx::Setup(CTubeDocument *p_document, bool p_jumpFlag, bool p_simulate)
{
    m_document = p_document;
    m_tubeCore = p_document ? &p_document->GetTubeCore() : nullptr;
    m_cutProfiles = m_tubeCore ? MakeCutSectionProfiles(*m_tubeCore) : nullptr;
    m_jumpFlag = p_jumpFlag;
    m_simulate = p_simulate;
    const CHardPara &hard = *GetHardPara();
    // The parameter is in microseconds.
    m_interpCycle = double(hard.m_interpCycle) * 1e-6;
    m_maxPulsePerCycle = hard.m_maxPulseNumPerCycle;
    m_runMode = RunStart;
    m_previousRunMode = RunStart;
    m_items.clear();
    // The receiver is dropped here, so SetReceiver has to be called after Setup. The first item
    // id, axis configurations and start position are left as they were.
    m_receiver = nullptr;
    m_currentItemId = -1;
    m_currentNatura = 0.0;
    m_resumeItemId = -1;
    m_resumeNatura = 0.0;
    m_ready = true;
    m_pierce = true;
    m_zeroTailStarted = false;
    m_groupIds.clear();
}

void NCDispatcherEx::SetContourGroups(const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    m_groupIds.clear();
    for (const std::shared_ptr<CContourGroup> &group : p_groups)
        m_groupIds.push_back(group->GetGuid());
    // The groups are looked up again in the document by GUID, so a group that is not in it adds no
    // items.
    BuildItems();
}

void NCDispatcherEx::SetContourGroupIds(const std::vector<QString> &p_ids)
{
    m_groupIds = p_ids;
    BuildItems();
}

void NCDispatcherEx::BuildItems()
{
    if (!m_document)
        return;
    std::vector<std::shared_ptr<CContourGroup>> groups;
    for (const QString &id : m_groupIds)
        if (std::shared_ptr<CContourGroup> group = m_document->FindGroup(id))
            groups.push_back(group);
    // A list of ids that finds nothing keeps what was built before.
    if (groups.empty())
        return;

    // Rebuilding discards the probe marks, zero-tail marks and deformations of the old items, so
    // RestoreDeformations belongs after the groups are set.
    m_items.clear();
    for (const std::shared_ptr<CContourGroup> &group : groups) {
        for (const std::shared_ptr<CTubeContour> &contour : group->GetProcessContours()) {
            // Each contour gets a jump slot right before it; DetectZeroTail relies on this when it
            // marks the item at index - 1.
            m_items.emplace_back();
            NCDispatchItem item;
            item.contour = contour;
            AssignFaceIndex(item);
            m_items.push_back(std::move(item));
        }
    }
    // A closing slot follows the last contour, so n contours give 2n + 1 items: two contours make
    // slot, contour, slot, contour, slot.
    m_items.emplace_back();
    NumberItems();
}

void NCDispatcherEx::AssignFaceIndex(NCDispatchItem &p_item) const
{
    const CTubeEdgeList &edges = p_item.contour->EdgeList();
    if (edges.IsEmpty() || !m_tubeCore)
        return;
    const gp_Pnt first = edges.PointAtNatural(0.0);
    int curve = -1;
    double parameter = 0.0;
    // The face is the section curve nearest to the contour's first point, found in X and Z alone;
    // Y plays no part.
    const double distance =
        m_tubeCore->Wire2d().ProjectPoint(gp_Pnt2d(first.X(), first.Z()), curve, parameter);
    if (distance >= CWire2d::NoProjection || curve < 0)
        return;
    p_item.faceIndex = curve;
    NaturaPosition correctionPoint;
    // Only whether a correction point exists matters here; ProbeFace later adds the Y stored below
    // to its target.
    if (p_item.contour->GetSurfaceCorrectPoint(correctionPoint)) {
        p_item.flags |= NCDispatchItem::FaceDeformation;
        p_item.facePointY = first.Y();
    }
}

void NCDispatcherEx::NumberItems()
{
    int id = m_firstItemId;
    for (NCDispatchItem &item : m_items)
        item.id = id++;
}

void NCDispatcherEx::SetFirstItemId(int p_id)
{
    // Clamping comes first because -1 % 2 is -1 in C++. An even first id gives slots even ids and
    // contours odd ones: 7 becomes 8, and the first contour is 9.
    const int id = std::max(p_id, 0);
    m_firstItemId = id + (id % 2);
    NumberItems();
}

std::pair<int, int> NCDispatcherEx::ItemIdRange() const
{
    if (m_items.empty())
        return {-1, -1};
    return {m_items.front().id, m_items.back().id};
}

void NCDispatcherEx::SetMachineProgress(int p_itemId, int p_itemCount)
{
    m_machineItemId = p_itemId;
    m_machineItemCount = p_itemCount;
}

void NCDispatcherEx::SetResumePosition(int p_itemId, double p_natura)
{
    m_resumeItemId = p_itemId;
    m_resumeNatura = p_natura;
}

void NCDispatcherEx::InitCoordFunctions(const CAxisCoord &p_origin, const gp_Ax1 &p_rotationAxis)
{
    // The tube comes from Setup, so that must have run. Start needs this call before it, since the
    // probe and zero-tail planning read the origin of the cut function.
    m_cutCoordFunction.Init(p_origin, p_rotationAxis, m_tubeCore);
    m_queryCoordFunction.Init(p_origin, p_rotationAxis, m_tubeCore);
}

void NCDispatcherEx::Start()
{
    // RunStart does its own planning, so a preparation still pending from MarkRestored is dropped.
    m_needsPreparation = false;
    RunInMode(RunStart);
}

void NCDispatcherEx::Resume()
{
    RunInMode(RunResume);
}

void NCDispatcherEx::StepForward(double p_speed, double p_length)
{
    m_stepSpeed = p_speed;
    m_stepLength = p_length;
    RunInMode(RunStepForward);
}

void NCDispatcherEx::StepBackward(double p_speed, double p_length)
{
    m_stepSpeed = p_speed;
    m_stepLength = p_length;
    RunInMode(RunStepBackward);
}

// Run modes are sticky: a step decides where it goes on from the mode of
// the run before it.
void NCDispatcherEx::RunInMode(RunMode p_mode)
{
    // The old mode must be saved before it is overwritten. Both change before Run checks m_ready,
    // so a run that throws there still counts as the latest one.
    m_previousRunMode = m_runMode;
    m_runMode = p_mode;
    Run();
}

void NCDispatcherEx::StopOutput()
{
    if (m_receiver)
        m_receiver->Stop();
}

void NCDispatcherEx::MarkRestored()
{
    m_needsPreparation = true;
    // RunInMode moves this value into m_previousRunMode, so the first run after a restore sees a
    // start as the run before it.
    m_runMode = RunStart;
    m_previousRunMode = RunStart;
}

void NCDispatcherEx::Run()
{
    if (!m_ready)
        throw std::runtime_error("NC Dispatcher can not handle UnSorted Document");
    switch (m_runMode) {
    case RunStart:
        // Both planners write their marks into m_items, and RunItems takes the list by value, so
        // they must finish before that call.
        PlanDynamicAdjust();
        DetectZeroTail();
        // A start walks every item: no step length limits it.
        m_stepLength = 1e10;
        m_currentNatura = 0.0;
        m_currentItemId = 0;
        emit SignalLatestStartPos(m_firstItemId, 0.0);
        // The resume position goes back to the start of the plan, so none from an earlier run
        // survives.
        m_resumeItemId = m_firstItemId;
        m_resumeNatura = 0.0;
        RunItems(m_items, m_receiver, m_simulate);
        break;
    case RunResume:
        ResumeRun();
        break;
    case RunStepForward:
        StepForwardRun();
        break;
    case RunStepBackward:
        StepBackwardRun();
        break;
    default:
        break;
    }
}

AxisConfigs NCDispatcherEx::CutAxisConfigs() const
{
    // The caps go on a copy; m_axisConfigs stays uncapped, so a later change of cycle or pulse
    // limit takes full effect.
    AxisConfigs configs = m_axisConfigs;
    CapVelocitiesByPulses(configs, m_maxPulsePerCycle, m_interpCycle);
    return configs;
}

AxisConfigs NCDispatcherEx::JumpAxisConfigs() const
{
    AxisConfigs configs = CutAxisConfigs();
    const CSysPara &sys = *GetSysPara();
    const CAxisLimit &jump = sys.m_axisLimits[AxisLimitB].first;
    CAxisConfig &rotation = configs[3];
    rotation.maxVelocity = DegreesToRadians(jump.speed);
    rotation.maxAcceleration = DegreesToRadians(jump.acc);
    rotation.maxJerk = DegreesToRadians(jump.acc * double(sys.m_accRatio));
    // The rotation velocity set above replaced the capped one, so the cap is applied again; for
    // the other axes this changes nothing.
    CapVelocitiesByPulses(configs, m_maxPulsePerCycle, m_interpCycle);
    return configs;
}

Bnd_Box NCDispatcherEx::CutBoundingBox() const
{
    Bnd_Box box;
    for (const NCDispatchItem &item : m_items) {
        if (item.IsJumpSlot())
            continue;
        Bnd_Box contourBox = item.contour->CutSourceEdges().BoundingBox();
        // Bnd_Box widens its limits by its gap, which would shift the extents compared with the
        // zero-tail window. Without contours the result stays void.
        contourBox.SetGap(0.0);
        box.Add(contourBox);
    }
    return box;
}

std::map<int, std::vector<std::shared_ptr<CTubeContour>>> NCDispatcherEx::ItemContourMap() const
{
    std::map<int, std::vector<std::shared_ptr<CTubeContour>>> map;
    for (const NCDispatchItem &item : m_items)
        if (!item.IsJumpSlot())
            map[item.id] = {item.contour};
    return map;
}

gp_Pnt NCDispatcherEx::FirstCutPoint() const
{
    const auto first = std::find_if(m_items.begin(), m_items.end(),
                                    [](const NCDispatchItem &item) { return !item.IsJumpSlot(); });
    return first == m_items.end() ? gp_Pnt(0.0, 0.0, 0.0) : CutPathEnd(first->contour, false);
}

gp_Pnt NCDispatcherEx::LastCutPoint() const
{
    const auto last = std::find_if(m_items.rbegin(), m_items.rend(),
                                   [](const NCDispatchItem &item) { return !item.IsJumpSlot(); });
    return last == m_items.rend() ? gp_Pnt(0.0, 0.0, 0.0) : CutPathEnd(last->contour, true);
}

gp_Pnt NCDispatcherEx::CutPathEnd(const std::shared_ptr<CTubeContour> &p_contour, bool p_atEnd) const
{
    NCCutPath path;
    // The path is built forward for both ends, and anew on every call.
    BuildCutPath(m_tubeCore, m_cutProfiles, p_contour, true, path);
    if (path.pointOnly)
        return path.point.point;
    if (path.path.IsEmpty())
        return gp_Pnt(0.0, 0.0, 0.0);
    return path.path.PointAt(p_atEnd ? path.path.EndParam() : path.path.StartParam());
}

int NCDispatcherEx::IndexOfId(int p_id) const
{
    if (m_items.empty())
        return -1;
    // Ids are consecutive, so subtraction replaces a search: with first id 4 and five items, id 6
    // gives index 2, while id 9 gives 5 and is rejected.
    const int index = p_id - m_items.front().id;
    if (index < 0 || index >= int(m_items.size()))
        return -1;
    return index;
}

gp_XY NCDispatcherEx::GetItemDeform(int p_id) const
{
    const int index = IndexOfId(p_id);
    // An unknown id reads as zero deformation, which a caller cannot tell from an item that has
    // none.
    return index < 0 ? gp_XY(0.0, 0.0) : m_items[size_t(index)].deformation;
}

TubeCoordFunction *NCDispatcherEx::TubeCoordFunctionForItem(int p_id)
{
    // The answer is the calling thread's own copy of the query function, so
    // that no caller changes it while another uses it after the lock.
    static QMutex queryMutex;
    // There is one copy per thread for all dispatchers together, so a call on another dispatcher
    // also overwrites the earlier answer.
    thread_local TubeCoordFunction answer;
    QMutexLocker lock(&queryMutex);
    const int index = IndexOfId(p_id);
    if (index < 0 || !m_queryCoordFunction.GetTubeCore())
        return nullptr;
    answer = m_queryCoordFunction;
    // The deformation goes into the copy only, so the shared query function carries nothing over
    // from one item to the next.
    answer.SetCurrentTubeDeform(m_items[size_t(index)].deformation);
    return &answer;
}

NCCutPath NCDispatcherEx::TrimCutPath(const NCCutPath &p_path, double p_natura)
{
    // The namespace must be spelled out: the bare name would find this member and recurse without
    // end.
    return NCAlgorithm::TrimCutPath(p_path, p_natura);
}

FollowCurve BuildFollowCurve(bool p_enabled, const std::vector<std::pair<double, double>> &p_points,
                             double p_cutSpeed, double p_base)
{
    FollowCurve curve;
    if (p_enabled) {
        // Both numbers of a pair are percentages: with cut speed 200 and base 1000, the pair (50,
        // 80) becomes the point (100, 800).
        for (const std::pair<double, double> &point : p_points)
            curve.Append(point.first / 100.0 * p_cutSpeed, point.second / 100.0 * p_base);
    } else {
        curve.Append(p_cutSpeed, p_base);
    }
    curve.Compute();
    return curve;
}

Bnd_Box ComputeDocumentCutBox(CTubeDocument *p_document,
                              const std::vector<std::shared_ptr<CContourGroup>> &p_groups)
{
    // The box needs only the document and the groups, so no receiver, coordinate functions or item
    // ids are set.
    NCDispatcherEx dispatcher;
    dispatcher.Setup(p_document, false, false);
    dispatcher.SetContourGroups(p_groups);
    return dispatcher.CutBoundingBox();
}

Bnd_Box ComputeDocumentCutBoxByIds(CTubeDocument *p_document, const std::vector<QString> &p_groupIds)
{
    NCDispatcherEx dispatcher;
    dispatcher.Setup(p_document, false, false);
    dispatcher.SetContourGroupIds(p_groupIds);
    return dispatcher.CutBoundingBox();
}

} // namespace NCAlgorithm
