#include "vm/CVirtualMachine.h"

#include "devices/CAtlasMCDevice.h"
#include "devices/CLumaZFDevice.h"
#include "devices/CLumaZFUDevice.h"
#include "devices/CSimMCDevice.h"
#include "devices/CSimZFDevice.h"
#include "devices/IAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/ILaserDevice.h"
#include "nc/VMItemReceiver.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "vm/CVMKernelThread.h"
#include "vm/VMColors.h"
#include "vm/VMMetaTypes.h"

#include <QMetaMethod>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

CVirtualMachine g_virtualMachine;

namespace {

// "Hardware.ZF Model" of the follower inside the card, reached over UDP.
constexpr int ZfModelInsideCard = 0;
// The kernel cycle's sleep while the card is not connected.
constexpr int DisconnectedCycleMs = 30;
// Two drill points within this in every element are the same point.
constexpr double DrillPointTolerance = 1e-4;

double PulseEquivalentOf(int p_physicalAxis)
{
    return std::max(1.0, GetHardPara()->m_axes[p_physicalAxis].pulsesPerUnit);
}

} // namespace

CVirtualMachine::CVirtualMachine(CKernelConsole::Sink p_consoleSink)
    : m_console(std::move(p_consoleSink))
{
    RegisterVMMetaTypes();
}

CVirtualMachine::~CVirtualMachine()
{
    // The loop may be inside a step that uses the queues, the lists or the
    // devices: it must have ended before any of them goes.
    m_stop.store(true);
    if (m_kernel)
        m_kernel->wait();
}

CVirtualMachine *CVirtualMachine::GetInstance()
{
    return &g_virtualMachine;
}

void CVirtualMachine::Init()
{
    if (m_kernel)
        return;
    readKernelSettings();
    registerActions();
    createCardAndFollower();
    m_startTimeOfDay = QTime::currentTime().msecsSinceStartOfDay();
    // Started before any device is open: the connection step runs on it.
    m_kernel = std::make_unique<CVMKernelThread>(*this);
    m_kernel->start(QThread::InheritPriority);
}

void CVirtualMachine::readKernelSettings()
{
    m_maxFifoItemPerFrame = ReadSysConfig("MaxFifoItemPerFrame", 158).toInt();
    m_updateFactors[PolledCard] = ReadSysConfig("PRXUpdateFactor", 5).toInt();
    m_updateFactors[PolledFollower] = ReadSysConfig("ZFUpdateFactor", 20).toInt();
    m_updateFactors[PolledAutoFocus] = ReadSysConfig("AFUpdateFactor", 50).toInt();
    m_updateFactors[PolledExtensionCard] = ReadSysConfig("ECUpdateFactor", 10).toInt();
    std::fill(std::begin(m_pollCounters), std::end(m_pollCounters), 1);
    m_minFifoSize = ReadSysConfig("MinFifoSize", 4096).toInt();
    m_saveSeekCenterInfo = ReadSysConfig("IsSaveSeekCenterInfo", false).toBool();
}

// Every invokable registrar of an action is named after "addActionInfo".
void CVirtualMachine::registerActions()
{
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name().contains("addActionInfo"))
            method.invoke(this, Qt::DirectConnection);
    }
}

void CVirtualMachine::createCardAndFollower()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_enableVirtualMode) {
        m_card.reset(newSimMCDevice());
        m_follower = std::make_unique<CSimZFDevice>();
        return;
    }
    m_card = std::make_unique<CAtlasMCDevice>();
    if (hard.m_zfModel == ZfModelInsideCard)
        m_follower = std::make_unique<CLumaZFUDevice>();
    else
        m_follower = std::make_unique<CLumaZFDevice>();
}

double CVirtualMachine::GetAxisPulseEquivalent(int p_logicalAxis) const
{
    const int physical = p_logicalAxis >= 0 && p_logicalAxis <= 3 ? MapToPhysicalAxis(p_logicalAxis) : -1;
    return physical < 0 ? 1.0 : PulseEquivalentOf(physical);
}

double CVirtualMachine::GetExtAxisPulseEquivalent(int p_extAxis) const
{
    return p_extAxis >= 0 && p_extAxis <= 3 ? PulseEquivalentOf(AxisSlotExtU + p_extAxis) : 1.0;
}

double CVirtualMachine::GetAFAxisPulseEquivalent() const
{
    return PulseEquivalentOf(AxisSlotAutoFocus);
}

int CVirtualMachine::MapToLogicalAxis(int p_physicalAxis) const
{
    if (p_physicalAxis > AxisSlotAutoFocus)
        return -1;
    switch (p_physicalAxis) {
    case AxisSlotY1:
    case AxisSlotY2:
    case AxisSlotY3:
        return p_physicalAxis == GetActiveYAxis() ? 1 : -1;
    case AxisSlotB1:
    case AxisSlotB3:
        return p_physicalAxis == GetActiveBAxis() ? 3 : -1;
    default:
        return p_physicalAxis;
    }
}

int CVirtualMachine::MapToPhysicalAxis(int p_logicalAxis) const
{
    if (p_logicalAxis > 3)
        return 0;
    if (p_logicalAxis == 1)
        return GetActiveYAxis();
    if (p_logicalAxis == 3)
        return GetActiveBAxis();
    return p_logicalAxis;
}

void CVirtualMachine::SetActiveAxes(int p_yAxis, int p_bAxis)
{
    m_activeYAxis.store(p_yAxis);
    m_activeBAxis.store(p_bAxis);
}

bool CVirtualMachine::HasDrillPoint(const CAxisCoord &p_point) const
{
    std::lock_guard<std::mutex> lock(m_drillPointMutex);
    return std::any_of(m_drillPoints.begin(), m_drillPoints.end(), [&](const CAxisCoord &p_drill) {
        for (size_t i = 0; i < p_point.values.size(); ++i)
            if (!(std::abs(p_drill.values[i] - p_point.values[i]) < DrillPointTolerance))
                return false;
        return true;
    });
}

void CVirtualMachine::SetDrillPoints(const QVector<CAxisCoord> &p_points)
{
    std::lock_guard<std::mutex> lock(m_drillPointMutex);
    m_drillPoints = p_points;
}

int CVirtualMachine::CallStep(CVMStep &p_step)
{
    if (!p_step.callback)
        return StepNotYet;
    try {
        return (this->*p_step.callback)(p_step.arguments);
    } catch (const std::out_of_range &) {
        ReportLine(tr("The step \"%1\" needs more arguments than it was given; it failed.").arg(p_step.description),
                   VMAlarmColor());
        return StepFailed;
    }
}

void CVirtualMachine::ResetInterpItems(int p_lookAheadCycles, int p_delayCycles)
{
    m_items.Reset(p_lookAheadCycles, p_delayCycles);
}

void CVirtualMachine::ResetInterpItems()
{
    int lookAheadCycles = 0;
    int delayCycles = 0;
    VMItemReceiver::CurveShiftCycles(*GetHardPara(), lookAheadCycles, delayCycles);
    ResetInterpItems(lookAheadCycles, delayCycles);
}

void CVirtualMachine::ClearInterpItems()
{
    m_items.Clear();
}

void CVirtualMachine::AddInterpItem(const CInterpItem &p_item)
{
    m_items.Add(p_item);
}

void CVirtualMachine::EndPlanning()
{
    m_items.EndPlanning();
}

void CVirtualMachine::StopRun()
{
    PostImmediateStep(CVMStep{&CVirtualMachine::stepStopRun, {}, QString()});
}

int CVirtualMachine::stepStopRun(std::vector<QVariant> &)
{
    StopProcess();
    return StepDone;
}

void CVirtualMachine::StopProcess()
{
    if (m_stopProcedure)
        m_stopProcedure();
}

void CVirtualMachine::MarkPlanEnd()
{
    m_items.MarkPlanEnd();
    AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcResumeInterp, 0));
    AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
}

void CVirtualMachine::TrackFinishedContourItems()
{
    if (m_card)
        m_curveTracker.Track(*m_card, m_follower.get(), m_items, m_followerCurveBatchLimit.load());
}

void CVirtualMachine::KernelLoop()
{
    while (!m_stop.load()) {
        if (m_loopBody)
            m_loopBody();
        else
            runDefaultLoopBody();
    }
}

void CVirtualMachine::runDefaultLoopBody()
{
    RunImmediateSteps();
    SleepCycle(DisconnectedCycleMs);
}

void CVirtualMachine::SleepCycle(int p_milliseconds)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    std::this_thread::sleep_for(milliseconds(p_milliseconds));
    const qint64 sleptUs = duration_cast<microseconds>(steady_clock::now() - start).count();
    m_lateness.Record(sleptUs - qint64(p_milliseconds) * 1000);
}
