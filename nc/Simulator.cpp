#include "nc/Simulator.h"

#include "Graph/ContourSortRequest.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "nc/ISimulatorHost.h"
#include "nc/ITubeMachine.h"
#include "nc/IWorkPart.h"
#include "nc/MachineAxisConfigs.h"
#include "nc/NCCutWorkPart.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"

#include <Bnd_Box.hxx>

#include <QColor>

#include <algorithm>
#include <climits>

namespace {

// Every motion item is one interpolation cycle of the card, 0.25 ms.
constexpr double SimMotionItemMs = 0.25;
constexpr double SimOffsetX = 10.0;
constexpr double SimOffsetZ = 5.0;
// The output that switches the laser in a command item (output 1).
constexpr int SimLaserOutputChannel = 0;
// Elements of the axis values and the pulse sums.
constexpr int SimAxisIndex[4] = {CAxisCoord::X, CAxisCoord::Y, CAxisCoord::Z, CAxisCoord::A};

CAxisCoord SimCoord(double p_x, double p_y, double p_z)
{
    CAxisCoord coord;
    coord[0] = p_x;
    coord[1] = p_y;
    coord[2] = p_z;
    return coord;
}

} // namespace

CSimulator::CSimulator()
{
    connect(&m_timer, &QTimer::timeout, this, &CSimulator::Tick);
}

CSimulator::~CSimulator()
{
    Stop();
}

void CSimulator::SetItemsPerTick(int p_count)
{
    m_itemsPerTick = std::max(p_count, 1);
}

void CSimulator::SetItemBufferSize(int p_items)
{
    m_workBuffer.reserve(std::size_t(std::max(p_items, 1)));
}

bool CSimulator::Start(const std::shared_ptr<ITubeMachine> &p_machine)
{
    m_document = p_machine->Document();
    Stop();
    m_machine = p_machine;
    m_machine->Clear();
    m_machine->DisplayDocument();
    if (!m_document)
        return false;
    if (!m_document->IsSorted())
        m_document->AutoSort(ContourSortRequest::AscendingY); // a document the operator has not sorted

    m_planner = QSharedPointer<WorkPlanner>::create(m_document, true);
    connect(m_planner.data(), &WorkPlanner::SignalWorkPlanError, this, &CSimulator::OnPlanError);
    m_planner->SetItemReceiver(this);
    PlaceTube();
    m_planner->SetLaserOffFlag(false);
    const bool onlySelected = GetSysPara()->m_onlyProcessSelectGraphics;
    m_planner->SetContourGroups(GroupsToPlan(onlySelected));
    if (m_planner->WorkParts().empty())
        return false;
    m_itemContours = m_planner->ItemContourMap();
    m_machine->SetItemContours(m_itemContours, onlySelected);
    BeginPlaying();
    return true;
}

// The simulated machine holds the tube 10 mm off X and 5 mm above Z, turning
// about its own axis, with the head over the middle of the contours at their
// start along the tube.
void CSimulator::PlaceTube()
{
    const gp_Ax1 tubeAxis = m_document->GetAxis();
    const CAxisCoord origin = SimCoord(SimOffsetX, 0.0, SimOffsetZ);
    const CAxisCoord center =
        SimCoord(tubeAxis.Location().X() + SimOffsetX, 0.0, tubeAxis.Location().Z() + SimOffsetZ);
    m_planner->SetOrigin(origin, center);
    // The tube is driven by the Y1 axis and turned by the main chuck.
    m_planner->SetAxisConfigs(MachineAxisConfigs(AxisSlotY1, AxisSlotB1));
    m_machine->SetMachinePosition({origin, center, tubeAxis});
    if (!m_machine->Document())
        return;
    double boxX = 0.0, boxY = 0.0, boxZ = 0.0;
    const Bnd_Box box = m_document->GetContoursBox();
    if (!box.IsVoid()) {
        double xMin, yMin, zMin, xMax, yMax, zMax;
        box.Get(xMin, yMin, zMin, xMax, yMax, zMax);
        boxX = (xMin + xMax) / 2.0;
        boxY = yMin;
        boxZ = (zMin + zMax) / 2.0;
    }
    CAxisCoord values = m_machine->GetAxisValues();
    values[0] = boxX + SimOffsetX;
    values[1] = boxY;
    values[2] = boxZ + SimOffsetZ;
    values[CAxisCoord::A] = 0.0;
    m_machine->SetAxisValues(values);
    m_planner->SetAxisPos(values);
}

void CSimulator::BeginPlaying()
{
    m_dwellCountdown = 0;
    m_fastForward = false;
    m_currentItemId = -1;
    m_workBuffer.reserve(size_t(m_itemsPerTick));
    m_queue.Open();
    m_planner->ResetExecuted();
    m_planner->StartWorkParts();
    m_stopped = false;
    m_timer.start(m_tickInterval);
}

std::vector<std::shared_ptr<CContourGroup>> CSimulator::GroupsToPlan(bool p_onlySelected) const
{
    if (!p_onlySelected)
        return m_document->GetContourGroups();
    return m_host ? m_host->SelectedContourGroups() : std::vector<std::shared_ptr<CContourGroup>>();
}

void CSimulator::Stop()
{
    // A planner waiting at the queue's bound must be released before the
    // planner's thread is waited for.
    m_queue.Close();
    ItemReceiver::Stop();
    if (m_planner)
        m_planner->StopWorkParts();
    m_stopped = true;
    m_timer.stop();
    m_lastWorkPart = nullptr;
    m_fastForward = false;
}

void CSimulator::AddItem(const CInterpItem &p_item)
{
    m_queue.Push(p_item);
}

void CSimulator::EndInterp()
{
    NCAlgorithm::AppendEndItems(this);
}

void CSimulator::OnPlanError(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(tr("Plan Error: %1").arg(p_text),
                                            QColor(255, 97, 2), 0, 0, false, true);
    if (m_host)
        m_host->SetMachineState(ISimulatorHost::StateIdle);
    Stop();
}

void CSimulator::Tick()
{
    if (m_stopped)
        return;
    if (m_dwellCountdown > 0) {
        m_dwellCountdown -= m_tickInterval;
        return;
    }
    TickProgress progress;
    if (!m_fastForward) {
        m_workBuffer.clear();
        m_queue.TakeFront(size_t(m_itemsPerTick), m_workBuffer);
        for (const CInterpItem &item : m_workBuffer) {
            if (m_stopped)
                break;
            PlayItem(item, progress);
        }
    }
    if (m_fastForward)
        FastForward(progress);
    if (m_stopped)
        return;
    AdvanceAxes(progress.pulses);
    if (!m_fastForward)
        m_machine->UpdateMachinePose();
    if (progress.planEnded)
        FinishPlan();
}

void CSimulator::PlayItem(const CInterpItem &p_item, TickProgress &p_progress)
{
    switch (p_item.type) {
    case CInterpItem::Motion:
        PlayMotion(p_item, p_progress);
        break;
    case CInterpItem::ItemStart:
        HandleItemStart(p_item.value, p_progress);
        break;
    case CInterpItem::PlanEnd:
        p_progress.planEnded = true;
        break;
    case CInterpItem::Command:
        if (p_item.code() == CInterpItem::Dwell)
            StartDwell(p_item.value);
        else if (p_item.code() == CInterpItem::DigitalOutput && p_item.channel() == SimLaserOutputChannel)
            m_machine->SetLaserOn(p_item.value == 1);
        break;
    case CInterpItem::ArcMarking:
        m_machine->SetArcMarking(p_item.value == CInterpItem::ArcMarkingBegins);
        break;
    default:
        break;
    }
}

// The stretch plays at once: only the items that move the view or end the
// stretch count, everything else is dropped.
void CSimulator::FastForward(TickProgress &p_progress)
{
    CInterpItem item;
    while (m_fastForward && !m_stopped && m_queue.TakeOne(item)) {
        if (item.type == CInterpItem::ItemStart)
            HandleItemStart(item.value, p_progress);
        else if (item.type == CInterpItem::Motion)
            PlayMotion(item, p_progress);
        else if (item.type == CInterpItem::PlanEnd)
            p_progress.planEnded = true;
    }
}

void CSimulator::PlayMotion(const CInterpItem &p_item, TickProgress &p_progress)
{
    for (int axis = 0; axis < 4; ++axis)
        p_progress.pulses[size_t(axis)] += p_item.axis[axis];
    ShowLaserLit(p_item.duty != 0 || p_item.frequency != 0);
}

void CSimulator::ShowLaserLit(bool p_lit)
{
    if (p_lit == m_machine->IsLaserLit())
        return;
    m_machine->SetLaserLit(p_lit);
    m_machine->SetHeadColour(p_lit ? ITubeMachine::HeadColourLit : ITubeMachine::HeadColourDark);
    m_machine->UpdateViewer();
}

// The view waits as long as the machine would, at the pace the ticks play
// machine time: one tick shows items-per-tick cycles of 0.25 ms.
void CSimulator::StartDwell(int p_milliseconds)
{
    const long long scaled = (long long)m_tickInterval * p_milliseconds / (m_itemsPerTick * SimMotionItemMs);
    m_dwellCountdown = int(std::clamp<long long>(scaled, INT_MIN, INT_MAX));
}

void CSimulator::HandleItemStart(int p_id, TickProgress &p_progress)
{
    m_currentItemId = p_id;
    m_machine->SetCurrentItem(p_id);
    const std::shared_ptr<IWorkPart> part = m_planner ? m_planner->FindWorkPart(p_id) : nullptr;
    if (part && part.get() != m_lastWorkPart) {
        m_machine->SetAxisConfigs(part->GetAxisConfigs());
        m_machine->SetMachinePosition({part->GetOrigin().first, part->GetOrigin().second, m_document->GetAxis()});
        if (m_machine->Document()) {
            m_machine->SetAxisValues(part->GetAxisPos());
            m_machine->UpdateMachinePose();
            // The part's start position already holds where the motion so
            // far led; adding this tick's earlier pulses again would show
            // the head beside the tube.
            p_progress.pulses.fill(0);
        }
        m_lastWorkPart = part.get();
    }
    m_fastForward = part && IsStretchWithoutContour(*part, p_id);
}

// Within an NC-cut part, the ids outside its dispatched items and those of
// the jumps between contours cut nothing.
bool CSimulator::IsStretchWithoutContour(const IWorkPart &p_part, int p_id) const
{
    if (!dynamic_cast<const NCCutWorkPart *>(&p_part))
        return false;
    const std::pair<int, int> range = p_part.ItemIdRange();
    if (p_id < range.first || p_id > range.second)
        return true;
    const auto contours = m_itemContours.find(p_id);
    return contours == m_itemContours.end() || contours->second.empty();
}

void CSimulator::AdvanceAxes(const std::array<long long, 4> &p_pulses)
{
    const NCAlgorithm::AxisConfigs configs = m_machine->GetAxisConfigs();
    CAxisCoord values = m_machine->GetAxisValues();
    for (size_t axis = 0; axis < 4; ++axis) {
        // An axis without a scale cannot turn pulses into a position.
        if (configs[axis].pulsesPerUnit != 0.0)
            values[SimAxisIndex[axis]] += double(p_pulses[axis]) / configs[axis].pulsesPerUnit;
    }
    m_machine->SetAxisValues(values);
}

void CSimulator::FinishPlan()
{
    if (m_host)
        m_host->SetMachineState(ISimulatorHost::StatePlanDone);
    m_machine->MarkAllItemsDone();
    m_timer.stop();
}
