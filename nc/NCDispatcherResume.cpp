// Resume and stepping of the NC dispatcher: where on which item the machine
// stands, the resumed generation run from there, and the dark walk along the
// programmed path by a length at a speed.
#include "nc/NCDispatcherEx.h"

#include "Graph/TubeContour.h"
#include "geometry/Angles.h"
#include "nc/DirectInterpolater.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/InterpItem.h"
#include "nc/ItemCounter.h"
#include "nc/ItemReceiver.h"
#include "nc/StepRefused.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace NCAlgorithm {

namespace {

// A stop point closer than this to a path's end counts as at the end; a
// resume this close to the start pierces again.
constexpr double ResumeEndTolerance = 0.05;
// How far from the path a stop point may lie and still be found on it.
constexpr double ResumeHitTolerance = 1.0;
// Up to this many motion items run, the machine is taken to be where the
// item's last resume began: too few to count along the path reliably.
constexpr int ResumeCountThreshold = 10;

enum class StopPlacement { Rejected, Accepted, AtClosedEnd };

// Where a stop point lies on a built cut path.  An overcut passes its first
// stretch twice, so a point found there more than once, or at its end, is
// ambiguous; on a closed path the end is also the start.
StopPlacement PlaceStopOnPath(const NCCutPath &p_cut, const gp_Pnt &p_point, double p_gap,
                              double &p_natura)
{
    std::vector<CurveParam> hits;
    if (p_cut.path.IsEmpty() || !FindPointOnEdgeList(p_cut.path, p_point, &hits, ResumeHitTolerance)
        || hits.empty())
        return StopPlacement::Rejected;
    const bool atEnd =
        p_point.Distance(p_cut.path.PointAt(p_cut.path.EndParam())) < ResumeEndTolerance;
    if (p_gap < 0.0 && (hits.size() >= 2 || atEnd))
        return StopPlacement::Rejected;
    p_natura = p_cut.path.NaturalAt(hits.front());
    return p_cut.path.IsClosed() && atEnd ? StopPlacement::AtClosedEnd : StopPlacement::Accepted;
}

double PathLengthOf(const NCCutPath &p_cut)
{
    return p_cut.pointOnly ? 0.0 : p_cut.path.Length();
}

std::string LocalText(const QString &p_translated)
{
    return p_translated.toLocal8Bit().toStdString();
}

} // namespace

std::pair<int, double> NCDispatcherEx::EnterCurrentPosition()
{
    if (m_needsPreparation) {
        PlanDynamicAdjust();
        DetectZeroTail();
        m_needsPreparation = false;
    }
    const std::pair<int, double> position = FindCurrentPosition();
    m_currentItemId = position.first;
    m_currentNatura = position.second;
    return position;
}

std::pair<int, double> NCDispatcherEx::FindCurrentPosition()
{
    const std::pair<int, int> ids = ItemIdRange();
    if (m_previousRunMode == RunStepForward && m_currentItemId == ids.second)
        // A forward step ran past the last contour: going back starts at its end.
        return {m_runMode != RunStepForward ? m_currentItemId - 1 : m_currentItemId,
                m_currentNatura};
    if (m_previousRunMode == RunStepBackward) {
        if (m_currentItemId != ids.first)
            return {m_currentItemId, m_currentNatura};
        // A backward step ran past the first contour: going on starts at it.
        return {m_runMode != RunStepBackward ? ids.first + 1 : ids.first, m_currentNatura};
    }
    if (m_previousRunMode == RunStepForward)
        return {m_currentItemId, m_currentNatura};
    return PositionFromMachineProgress();
}

std::pair<int, double> NCDispatcherEx::PositionFromMachineProgress()
{
    const std::pair<int, double> notFound{-1, 0.0};
    const int id = m_machineItemId;
    const int index = IndexOfId(id);
    if (index < 0 || id >= m_items.back().id)
        return notFound;
    if (m_items[size_t(index)].IsJumpSlot()) {
        // Stopped in the jump to the next contour or in its pierce: nothing
        // of that contour was cut since its cut last began.
        const int approached = id + 1;
        return {approached, approached == m_resumeItemId ? m_resumeNatura : 0.0};
    }
    const NCDispatchItem &item = m_items[size_t(index)];
    const double resumed = id == m_resumeItemId ? m_resumeNatura : 0.0;

    TubeCoordFunction coord = m_cutCoordFunction;
    coord.SetCurrentTubeDeform(item.deformation);
    TubeCoord stop;
    // The conversion takes the deformation off the point already: the point
    // is on the undeformed tube, where the cut path lies.
    if (!coord.AxisCoord2TubeCoord(m_stopPosition, stop))
        return {id, resumed};

    NCCutPath cut;
    BuildCutPath(m_tubeCore, m_cutProfiles, item.contour, true, cut);
    const double length = PathLengthOf(cut);
    double natura = 0.0;
    switch (PlaceStopOnPath(cut, stop.point, item.contour->GetGap(), natura)) {
    case StopPlacement::Accepted:
        return {id, natura};
    case StopPlacement::Rejected:
        if (resumed > length)
            return notFound;
        break;
    case StopPlacement::AtClosedEnd:
        break;
    }

    // The point does not tell: count the motion items the machine ran.
    const int count = m_machineItemCount;
    if (count < 0)
        return notFound;
    if (count <= ResumeCountThreshold)
        return {id, resumed};
    NCCutPath rest = TrimCutPath(cut, resumed);
    if (resumed == length && rest.path.IsEmpty())
        return {id, resumed};
    const double counted = NaturaOfMotionItem(item, coord, rest, count);
    return {id, counted < 0.0 ? length : std::min(resumed + counted, length)};
}

bool NCDispatcherEx::MachineStoppedInApproach() const
{
    if (m_previousRunMode == RunStepForward || m_previousRunMode == RunStepBackward)
        return false;
    const int index = IndexOfId(m_machineItemId);
    return index >= 0 && m_machineItemId < m_items.back().id && m_items[size_t(index)].IsJumpSlot();
}

double NCDispatcherEx::NaturaOfMotionItem(const NCDispatchItem &p_item,
                                          const TubeCoordFunction &p_coord, const NCCutPath &p_rest,
                                          int p_index) const
{
    if (p_rest.pointOnly || p_rest.path.IsEmpty())
        return -1.0;
    const CSysPara &sys = *GetSysPara();
    const CLayerPara &layer = *GetLayerPara(p_item.contour->GetLayer());
    const CLayerStage &cut = layer.m_stages[LayerStageCut];
    const AxisConfigs configs = LayerCutAxisConfigs(p_item.contour->GetLayer());

    // The interpolation the cut makes, into a counter instead of the machine.
    ItemCounter counter(p_index);
    CInpterpDataReceiver data(configs, m_maxPulsePerCycle, &counter, cut.curveCraftOn);
    data.AddCraftEvents(p_rest.craftEvents);
    data.SetLaserEnable(!m_laserOff);
    DirectInterpolater interpolater(configs, layer.m_cutSpeed, sys.m_cutAcc,
                                    sys.m_cutAcc * double(sys.m_accRatio), m_interpCycle, 1.0);
    interpolater.Execute(p_rest.path, p_rest.velocityBounds, &p_coord, &data);
    return counter.NaturaFound();
}

void NCDispatcherEx::ResumeRun()
{
    const std::pair<int, double> position = EnterCurrentPosition();
    if (position.first < 0)
        throw std::runtime_error(LocalText(tr("can not resume!")));

    std::vector<NCDispatchItem> list;
    const int index = IndexOfId(position.first);
    if (m_items.size() > 2 && index >= 0 && position.first != m_items.back().id) {
        // From the jump slot before the contour on, every path built afresh.
        const size_t from = size_t(index) - (m_items[size_t(index)].IsJumpSlot() ? 0 : 1);
        list.assign(m_items.begin() + std::ptrdiff_t(from), m_items.end());
        for (NCDispatchItem &item : list)
            item.built = false;
        NCDispatchItem &resumed = list[1];
        BuildCutPath(m_tubeCore, m_cutProfiles, resumed.contour, true, resumed.cutPath);
        resumed.built = true;
        const double natura = position.second;
        // Pierce again only where the cut had not begun (or is over), where
        // the pierce itself was interrupted, or where the operator asks for it.
        m_pierce = natura < ResumeEndTolerance || GetSysPara()->m_continueAndRePuncture
                   || natura >= PathLengthOf(resumed.cutPath) || MachineStoppedInApproach();
        resumed.cutPath = TrimCutPath(resumed.cutPath, natura);
    }

    emit SignalLatestStartPos(position.first, position.second);
    m_resumeItemId = position.first;
    m_resumeNatura = position.second;
    RunItems(list, m_receiver, m_simulate);
}

void NCDispatcherEx::StepForwardRun()
{
    const int index = IndexOfId(EnterCurrentPosition().first);
    if (index < 0)
        throw StepRefused(LocalText(tr("can not go forward!")));

    std::vector<NCDispatchItem> list;
    if (size_t(index) + 1 < m_items.size()) {
        const size_t from = size_t(index) - (m_items[size_t(index)].IsJumpSlot() ? 0 : 1);
        list.assign(m_items.begin() + std::ptrdiff_t(from), m_items.end());
    }
    RunStep(list);
}

void NCDispatcherEx::StepBackwardRun()
{
    const int index = IndexOfId(EnterCurrentPosition().first);
    if (index < 0)
        throw StepRefused(LocalText(tr("can not go backward!")));

    // Walking backwards, each contour comes after the jump slot that follows it.
    std::vector<NCDispatchItem> list;
    if (index > 0) {
        const size_t from = std::min(size_t(index) + 1, m_items.size() - 1);
        list.assign(m_items.rend() - std::ptrdiff_t(from + 1), m_items.rend());
    }
    RunStep(list);
}

void NCDispatcherEx::RunStep(const std::vector<NCDispatchItem> &p_list)
{
    if (!m_receiver)
        return;
    const bool forward = m_runMode == RunStepForward;
    const CSysPara &sys = *GetSysPara();
    DispatchRunState run;
    run.receiver = m_receiver;
    run.simulate = m_simulate;
    run.machine = m_startPosition;
    run.coord = m_cutCoordFunction;
    run.cutConfigs = CutAxisConfigs();
    run.jumpConfigs = JumpAxisConfigs();
    double remaining = m_stepLength;
    const NCCutPath *lastVisited = nullptr;
    NCCutPath cut;

    size_t c = 0;
    for (; c + 1 < p_list.size() && remaining > 0.0 && !m_receiver->IsStopped(); c += 2) {
        // The head stays where the last walk left it; the position is
        // recorded as for any other end of the walk.
        if (ZeroTailStopsStep(p_list, c, forward))
            break;
        const NCDispatchItem &slot = p_list[c];
        const NCDispatchItem &item = p_list[c + 1];
        m_currentItemId = item.id;
        BuildCutPath(m_tubeCore, m_cutProfiles, item.contour, forward, cut);
        lastVisited = &cut;
        const double length = PathLengthOf(cut);
        if (c == 0 && !forward)
            m_currentNatura = std::max(length - m_currentNatura, 0.0);
        // The first contour is walked from where the head stands, the others
        // from their start; the position is always where the head ends up.
        const double from = c == 0 ? m_currentNatura : 0.0;
        const double left = std::max(length - from, 0.0);
        double to = length;
        if (remaining > left) {
            remaining -= left;
        } else {
            to = std::min(length, from + remaining);
            remaining = 0.0;
        }
        m_currentNatura = to;
        if (!cut.pointOnly && !(from < to))
            continue;

        run.coord.SetCurrentTubeDeform(item.deformation);
        CTubeEdgeList stretch;
        TubeCoord start = cut.point;
        if (!cut.pointOnly) {
            stretch = cut.path.SubList(from, to);
            start = stretch.TubeCoordAt(stretch.StartParam());
        }
        JumpTo(run, slot.id, run.coord.TubeCoord2AxisCoord(start));

        // A dark walk at the step speed: no events, curves or commands.
        CInpterpDataReceiver data(run.cutConfigs, m_maxPulsePerCycle, m_receiver, false);
        data.SetLaserEnable(false);
        DirectInterpolater interpolater(run.cutConfigs, m_stepSpeed, sys.m_cutAcc,
                                        sys.m_cutAcc * double(sys.m_accRatio), m_interpCycle, 1.0);
        m_receiver->AddItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, item.id));
        TubeCoord end = start;
        if (!cut.pointOnly) {
            interpolater.Execute(stretch, {}, &run.coord, &data);
            end = interpolater.GetInterpEndPos();
        }
        if (remaining <= 0.0)
            break;
        run.machine = run.coord.TubeCoord2AxisCoord(end);
    }

    if (!forward && lastVisited)
        m_currentNatura = std::max(PathLengthOf(*lastVisited) - m_currentNatura, 0.0);
    // The list ran out before the length: the last (first) item id marks the
    // end (the beginning) of the items, with the natura on the contour next
    // to it; the next step turns it back into that contour.
    if (remaining > 0.0 && c + 1 >= p_list.size()) {
        const std::pair<int, int> ids = ItemIdRange();
        if (forward) {
            m_currentItemId = ids.second;
        } else {
            m_currentItemId = ids.first;
            m_currentNatura = 0.0;
        }
    }
}

bool NCDispatcherEx::ZeroTailStopsStep(const std::vector<NCDispatchItem> &p_list, size_t p_pair,
                                       bool p_forward) const
{
    if (p_forward)
        return p_pair + 2 < p_list.size()
               && (p_list[p_pair + 1].zeroTail || p_list[p_pair + 2].zeroTail);
    return m_zeroTailStarted
           && (p_list[p_pair].zeroTail || (p_pair > 0 && p_list[p_pair - 1].zeroTail));
}

AxisConfigs NCDispatcherEx::LayerCutAxisConfigs(int p_layer) const
{
    AxisConfigs configs = CutAxisConfigs();
    const double rotateLimit =
        DegreesToRadians(GetLayerPara(p_layer)->m_stages[LayerStageCut].curveMaxRotateSpeed);
    configs[3].maxVelocity = std::min(configs[3].maxVelocity, rotateLimit);
    return configs;
}

} // namespace NCAlgorithm
