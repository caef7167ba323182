#include "nc/WorkPlanner.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/TubeCoord.h"
#include "geometry/TubeCoordFunction.h"
#include "nc/NCCutWorkPart.h"
#include "nc/StepRefused.h"
#include "nc/VMItemReceiver.h"
#include "nc/WorkPlanBuilder.h"
#include "nc/WorkPartTimeEstimater.h"

#include <QColor>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>
#include <exception>

std::atomic<double> g_restoreOriginY{0.0};

namespace {

const QColor PlannerSuccessColor(0, 200, 0);

void PlannerMessage(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, PlannerSuccessColor, 0, 0, false, true);
}

// Item ids start at 0, so a negative id names no item; a part that owns no
// item reports (-1, -1) and is never found.
bool HoldsItem(const IWorkPart &p_part, int p_itemId)
{
    const std::pair<int, int> range = p_part.ItemIdRange();
    return p_itemId >= 0 && range.first <= p_itemId && p_itemId <= range.second;
}

NCCutWorkPart *AsNCCut(const std::shared_ptr<IWorkPart> &p_part)
{
    return dynamic_cast<NCCutWorkPart *>(p_part.get());
}

} // namespace

WorkPlanner::WorkPlanner(std::shared_ptr<CTubeDocument> p_document, bool p_simulate)
    : m_document(std::move(p_document)), m_simulate(p_simulate)
{
    if (!m_simulate)
        m_receiver = &g_vmItemReceiver;
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

WorkPlanner::~WorkPlanner()
{
    m_thread.quit();
    m_thread.wait();
    // A running estimate must end before its thread object goes.
    StopTimeEstimater();
    ReleaseTimeEstimater();
}

void WorkPlanner::SetOrigin(const CAxisCoord &p_origin, const CAxisCoord &p_center)
{
    m_origin = {p_origin, p_center};
}

void WorkPlanner::ResetExecuted()
{
    QMutexLocker lock(&m_mutex);
    m_executed = false;
}

bool WorkPlanner::IsExecuted() const
{
    QMutexLocker lock(&m_mutex);
    return m_executed;
}

void WorkPlanner::SetContourGroups(const GroupList &p_groups)
{
    QMutexLocker lock(&m_mutex);
    m_contourGroups.clear();
    for (const std::shared_ptr<CContourGroup> &group : p_groups) {
        if (group && group->HasProcessableContour())
            m_contourGroups.push_back(group);
    }
    std::stable_sort(m_contourGroups.begin(), m_contourGroups.end(), SortIdLess);
    buildWorkParts();
}

void WorkPlanner::SetContourGroupsByIds(const std::vector<QString> &p_ids)
{
    GroupList groups;
    if (m_document) {
        for (const QString &id : p_ids) {
            if (std::shared_ptr<CContourGroup> group = m_document->FindGroup(id))
                groups.push_back(group);
        }
    }
    SetContourGroups(groups);
}

void WorkPlanner::buildWorkParts()
{
    m_workParts = WorkPlanBuilder(m_document, m_simulate, m_laserOff).Build(m_contourGroups);
    for (const std::shared_ptr<IWorkPart> &part : m_workParts)
        part->SetReceiver(m_receiver);
    ConnectDispatcherSignals();
}

void WorkPlanner::ConnectDispatcherSignals()
{
    for (const std::shared_ptr<IWorkPart> &part : m_workParts) {
        NCCutWorkPart *cut = AsNCCut(part);
        if (!cut)
            continue;
        NCAlgorithm::NCDispatcherEx *dispatcher = &cut->Dispatcher();
        connect(dispatcher, &NCAlgorithm::NCDispatcherEx::SignalDynamicAdjustResult, this,
                &WorkPlanner::SignalContourDeform);
        connect(dispatcher, &NCAlgorithm::NCDispatcherEx::SignalLatestStartPos, this,
                &WorkPlanner::SignalLatestStartPos);
    }
}

void WorkPlanner::StartWorkParts()
{
    QMutexLocker lock(&m_mutex);
    // A pause or stop that came since the run was asked for ended it: the
    // machine's start step that was under way then must not queue it again.
    if (m_workParts.empty() || m_executed)
        return;
    m_queue = m_workParts;
    // A start takes the origin it is given: a run before it may have left
    // its own on the parts.
    for (const std::shared_ptr<IWorkPart> &part : m_queue) {
        part->SetRunMode(IWorkPart::RunStart);
        part->ForgetOrigin();
    }
    PlaceFirstPart();
    PlannerMessage(tr("curWorkPartID: %1").arg(m_queue.front()->ItemIdRange().first));
    QMetaObject::invokeMethod(this, "ExecuteWorkParts", Qt::QueuedConnection);
}

void WorkPlanner::ResumeWorkParts()
{
    const auto found = std::find_if(m_workParts.begin(), m_workParts.end(), [this](const auto &p_part) {
        return HoldsItem(*p_part, m_recoveryInfo.ContourIndex);
    });
    if (found == m_workParts.end())
        return;
    QMutexLocker lock(&m_mutex);
    m_axisPos = m_recoveryInfo.axisPosition;
    (*found)->SetRunMode(IWorkPart::RunResume);
    HandRecordTo(**found);
    m_queue.push_back(*found);
    for (auto later = found + 1; later != m_workParts.end(); ++later) {
        (*later)->SetRunMode(IWorkPart::RunStart);
        m_queue.push_back(*later);
    }
    PlaceFirstPart();
    // The run before, or the pause, set the flag; the planner's thread may
    // take the resumed run at once, so the flag is cleared before the run is
    // queued.
    m_executed = false;
    QMetaObject::invokeMethod(this, "ExecuteWorkParts", Qt::QueuedConnection);
}

void WorkPlanner::PlaceFirstPart()
{
    IWorkPart &first = *m_queue.front();
    if (!first.IsOriginSet())
        first.SetOrigin(m_origin);
    first.SetAxisConfigs(m_axisConfigs);
    first.SetAxisPos(m_axisPos);
}

void WorkPlanner::HandRecordTo(IWorkPart &p_part)
{
    m_handedRecord = m_recoveryInfo;
    p_part.SetRecoveryInfo(&m_handedRecord);
}

void WorkPlanner::PauseWorkParts()
{
    HaltWorkParts(&IWorkPart::Pause);
}

void WorkPlanner::StopWorkParts()
{
    HaltWorkParts(&IWorkPart::Stop);
}

void WorkPlanner::HaltWorkParts(void (IWorkPart::*p_halt)())
{
    // The machine's start step runs on the kernel thread and may still be
    // planning when the operator halts from the window: the run is over from
    // here on, for that step and for an execution already queued.
    PartList parts;
    {
        QMutexLocker lock(&m_mutex);
        m_executed = true;
        parts = m_workParts;
    }
    for (const std::shared_ptr<IWorkPart> &part : parts)
        ((*part).*p_halt)();
    // The running execution ends at its next stop check; quitting lets the
    // thread finish it and return.  Not under the mutex: the execution takes
    // it first.
    m_thread.quit();
    m_thread.wait();
    StopTimeEstimater();
    ReleaseTimeEstimater();
    {
        QMutexLocker lock(&m_mutex);
        m_queue.clear();
        m_currentPart.reset();
    }
    m_thread.start(QThread::InheritPriority);
}

void WorkPlanner::StepForward(double p_speed, double p_length)
{
    StepWorkPart(true, p_speed, p_length);
}

void WorkPlanner::StepBackward(double p_speed, double p_length)
{
    StepWorkPart(false, p_speed, p_length);
}

void WorkPlanner::StepWorkPart(bool p_forward, double p_speed, double p_length)
{
    if (m_workParts.empty())
        return;
    m_currentPart.reset();
    if (m_recoveryInfo.ContourIndex < 0) {
        // Nothing was cut yet: forward begins with the first part, back has
        // nowhere to go.
        if (p_forward)
            m_currentPart = m_workParts.front();
    } else {
        m_currentPart = FindWorkPart(m_recoveryInfo.ContourIndex);
    }
    if (!m_currentPart)
        return;
    HandRecordTo(*m_currentPart);
    m_axisPos = m_recoveryInfo.axisPosition;
    QMetaObject::invokeMethod(this, "HandleOneStep", Qt::QueuedConnection, Q_ARG(bool, p_forward),
                              Q_ARG(double, p_speed), Q_ARG(double, p_length));
}

void WorkPlanner::RestoreFromRecovery()
{
    const std::shared_ptr<IWorkPart> part = FindWorkPart(m_recoveryInfo.ContourIndex);
    if (!part)
        return;
    const int firstId = part->ItemIdRange().first;
    // A record that kept no axis configs for the part leaves the owner's:
    // zero limits would never let the machine move.
    const auto configs = m_recoveryInfo.workPartAxisConfigs.find(firstId);
    if (configs != m_recoveryInfo.workPartAxisConfigs.end())
        m_axisConfigs = configs->second;
    // operator[] adds the zero entry the record lacks.
    m_origin = m_recoveryInfo.workPartOrigins[firstId];
    m_axisPos = m_recoveryInfo.axisPosition;
    g_restoreOriginY = m_origin.first[CAxisCoord::Y];
    HandRecordTo(*part);
    part->RestoreState();
}

void WorkPlanner::ExecuteWorkParts()
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_executed)
            return;
        m_executed = true;
    }
    QElapsedTimer clock;
    clock.start();
    if (!m_receiver)
        return;
    m_receiver->Reset();
    StopTimeEstimater();
    if (m_queue.empty())
        return;
    try {
        RunPlan();
        PlannerMessage(tr("Plan use time: %1 ms").arg(clock.elapsed()));
    } catch (const std::exception &p_error) {
        FailPlan(QString::fromLocal8Bit(p_error.what()));
    } catch (...) {
        FailPlan(tr("Unknow error."));
    }
}

void WorkPlanner::RunPlan()
{
    m_receiver->StartInterp();
    if (m_simulate)
        PrepareTimeEstimater(m_queue);
    RunWorkPartQueue(this, m_queue);
    m_receiver->EndInterp();
    StartTimeEstimater();
}

void WorkPlanner::FailPlan(const QString &p_reason)
{
    // Without this the machine's feeder would wait for the rest of a plan
    // that never comes.
    m_receiver->AbortInterp(p_reason);
    emit SignalWorkPlanError(p_reason);
}

void WorkPlanner::RunWorkPartQueue(WorkPlanner *p_planner, const PartList &p_queue)
{
    if (p_queue.empty() || !p_queue.front()->GetReceiver())
        return;
    const NCAlgorithm::ItemReceiver &receiver = *p_queue.front()->GetReceiver();
    for (size_t i = 0; i < p_queue.size() && !receiver.IsStopped(); ++i) {
        IWorkPart &part = *p_queue[i];
        if (p_planner) {
            const int firstId = part.ItemIdRange().first;
            const NCAlgorithm::AxisConfigs &configs = part.GetAxisConfigs();
            emit p_planner->SignalLatestWorkPartOrigin(firstId, part.GetOrigin().first, part.GetOrigin().second);
            emit p_planner->SignalLatestWorkPartAxisConfig(firstId, configs[0], configs[1], configs[2],
                                                           configs[3]);
        }
        part.Run();
        if (i + 1 < p_queue.size()) {
            IWorkPart &next = *p_queue[i + 1];
            next.SetAxisConfigs(part.GetEndAxisConfigs());
            next.SetOrigin(part.GetEndOrigin());
            next.SetAxisPos(part.GetEndAxisPos());
        }
    }
}

void WorkPlanner::HandleOneStep(bool p_bForward, double p_speed, double p_length)
{
    if (!m_currentPart || !m_receiver)
        return;
    m_receiver->SetStopState(false);
    try {
        m_receiver->StartInterp();
        if (!m_currentPart->IsOriginSet())
            m_currentPart->SetOrigin(m_origin);
        m_currentPart->SetAxisPos(m_axisPos);
        try {
            if (p_bForward)
                m_currentPart->StepForward(p_speed, p_length);
            else
                m_currentPart->StepBackward(p_speed, p_length);
        } catch (const NCAlgorithm::StepRefused &p_refusal) {
            // Nothing was emitted: the step closes empty, the paused run
            // stays as it was, and the operator hears why.
            m_receiver->EndInterp();
            emit SignalWorkPlanError(QString::fromLocal8Bit(p_refusal.what()));
            return;
        }
        m_receiver->EndInterp();
    } catch (const std::exception &p_error) {
        FailPlan(QString::fromLocal8Bit(p_error.what()));
    } catch (...) {
        FailPlan(tr("Unknow error."));
    }
}

void WorkPlanner::SlotManuEnd()
{
    StopTimeEstimater();
    ReleaseTimeEstimater();
}

void WorkPlanner::PrepareTimeEstimater(const PartList &p_queue)
{
    PartList clones;
    clones.reserve(p_queue.size());
    for (const std::shared_ptr<IWorkPart> &part : p_queue)
        clones.push_back(part->Clone());
    m_timeEstimater = std::make_shared<WorkPartTimeEstimater>(clones);
}

// Once the plan has been produced: the simulation plays long after that, and
// an estimate beside the plan would take the processor and the cut-path lock
// from it, so that a simulated plan would take longer than a run's.
void WorkPlanner::StartTimeEstimater()
{
    if (m_timeEstimater && !m_receiver->IsStopped())
        m_timeEstimater->start(QThread::InheritPriority);
}

void WorkPlanner::StopTimeEstimater()
{
    if (!m_timeEstimater)
        return;
    QObject::disconnect(m_timeEstimater.get(), nullptr, nullptr, nullptr);
    m_timeEstimater->Receiver().Stop();
    m_timeEstimater->wait();
}

void WorkPlanner::ReleaseTimeEstimater()
{
    m_timeEstimater.reset();
}

std::shared_ptr<IWorkPart> WorkPlanner::FindWorkPart(int p_itemId) const
{
    for (const std::shared_ptr<IWorkPart> &part : m_workParts) {
        if (HoldsItem(*part, p_itemId))
            return part;
    }
    return nullptr;
}

gp_XY WorkPlanner::GetItemDeform(int p_itemId) const
{
    if (NCCutWorkPart *cut = AsNCCut(FindWorkPart(p_itemId)))
        return cut->Dispatcher().GetItemDeform(p_itemId);
    return gp_XY(0.0, 0.0);
}

NCAlgorithm::TubeCoordFunction *WorkPlanner::CoordFunctionForItem(int p_itemId) const
{
    NCCutWorkPart *cut = AsNCCut(FindWorkPart(p_itemId));
    return cut ? cut->Dispatcher().TubeCoordFunctionForItem(p_itemId) : nullptr;
}

bool WorkPlanner::AxisCoord2TubeCoord(int p_itemId, const CAxisCoord &p_axisCoord,
                                      TubeCoord &p_tubeCoord) const
{
    NCAlgorithm::TubeCoordFunction *function = CoordFunctionForItem(p_itemId);
    return function && function->AxisCoord2TubeCoord(p_axisCoord, p_tubeCoord);
}

bool WorkPlanner::TubeCoord2AxisCoord(int p_itemId, const TubeCoord &p_tubeCoord,
                                      CAxisCoord &p_axisCoord) const
{
    NCAlgorithm::TubeCoordFunction *function = CoordFunctionForItem(p_itemId);
    if (!function)
        return false;
    p_axisCoord = function->TubeCoord2AxisCoord(p_tubeCoord);
    return true;
}

gp_Pnt WorkPlanner::FirstCutPoint() const
{
    for (const std::shared_ptr<IWorkPart> &part : m_workParts) {
        if (NCCutWorkPart *cut = AsNCCut(part))
            return cut->Dispatcher().FirstCutPoint();
    }
    return gp_Pnt(0.0, 0.0, 0.0);
}

WorkPlanner::ItemContours WorkPlanner::ItemContourMap() const
{
    ItemContours map;
    for (const std::shared_ptr<IWorkPart> &part : m_workParts) {
        NCCutWorkPart *cut = AsNCCut(part);
        if (!cut)
            continue;
        for (const auto &[id, contours] : cut->Dispatcher().ItemContourMap()) {
            std::vector<std::shared_ptr<CTubeContour>> &list = map[id];
            list.insert(list.end(), contours.begin(), contours.end());
        }
    }
    return map;
}

QStringList WorkPlanner::ContourGroupIds() const
{
    QStringList ids;
    for (const std::shared_ptr<CContourGroup> &group : m_contourGroups)
        ids << group->GetGuid();
    return ids;
}
