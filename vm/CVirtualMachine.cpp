// The machine's set-up and its kernel cycle: the devices made by Init, the
// drill points and the plan's items handed to the queue, the loop that
// watches the drive inputs, runs the step lists and feeds the card, its
// sleep, and the polling of each device's status every so many cycles.

#include "vm/CVirtualMachine.h"

#include "devices/CAtlasMCDevice.h"
#include "devices/CCobaltECDevice.h"
#include "devices/CPCSerialLaserDevice.h"
#include "devices/CLumaZFDevice.h"
#include "devices/CLumaZFUDevice.h"
#include "devices/CSimMCDevice.h"
#include "devices/CSimZFDevice.h"
#include "devices/IAFDevice.h"
#include "devices/PRXSerialAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/ILaserDevice.h"
#include "nc/VMItemReceiver.h"
#include "params/SysPara.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "vm/CVMKernelThread.h"
#include "vm/RefusedWrites.h"
#include "vm/ReportNumber.h"
#include "vm/SwitchableDrives.h"
#include "vm/VMColors.h"
#include "vm/VMMetaTypes.h"

#include <QMetaMethod>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>
#include <time.h>

CVirtualMachine g_virtualMachine;

namespace {

// "Hardware.ZF Model" of the follower inside the card, reached over UDP.
constexpr int ZfModelInsideCard = 0;
// The kernel cycle's sleep with the card connected and without it.
constexpr int ConnectedCycleMs = 1;
constexpr int DisconnectedCycleMs = 30;
// Two drill points within this in every element are the same point.
constexpr double DrillPointTolerance = 1e-4;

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
    if (m_kernel && !m_kernel->isFinished())
        return;
    // A machine whose kernel thread was stopped starts again with a new one:
    // otherwise the steps posted after this Init would wait for ever.
    m_kernel.reset();
    m_stop.store(false);
    readKernelSettings();
    if (m_actionRegistry.Count() == 0)
        registerActions();
    createCardAndFollower();
    m_startTimeOfDay = QTime::currentTime().msecsSinceStartOfDay();
    m_signalCorrectionMark.store(monotonicNow());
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
    GetRawSysPara()->m_zfEdgeSeekInput = ReadSysConfig("ZF_EdgeSeekInputPort", 0).toInt();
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

IECDevice *CVirtualMachine::CreateExtensionCard()
{
    if (!m_extensionCard)
        m_extensionCard.publish(new CCobaltECDevice());
    return m_extensionCard.get();
}

ILaserDevice *CVirtualMachine::CreateLaser()
{
    if (!m_laser)
        m_laser.publish(new CPCSerialLaserDevice());
    return m_laser.get();
}

IAFDevice *CVirtualMachine::CreateAutoFocus()
{
    if (!m_autoFocus)
        m_autoFocus.publish(new PRXSerialAFDevice());
    return m_autoFocus.get();
}

bool CVirtualMachine::IsInterpPaused() const
{
    return g_deformProbeWaiting.load();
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

void CVirtualMachine::MarkPlanEnd()
{
    // The mark first: the feeder then sends the last, short frame.
    m_items.MarkPlanEnd();
    IInterpItemQueue::MarkPlanEnd();
}

void CVirtualMachine::TrackFinishedContourItems()
{
    if (!m_card)
        return;
    const std::optional<CFollowCurveTracker::Refusal> refusal =
        m_curveTracker.Track(*m_card, m_follower.get(), m_items, m_followerCurveBatchLimit.load());
    if (!refusal)
        return;
    // The follower would run the stretch on a profile that no longer matches
    // the cut: the operator sees which stretch, and the run stops there.
    if (refusal->valueBeyondWord)
        ReportLine(tr("The height change %1 mm of the arc-marking stretch of contour %2 does not fit the follower's "
                      "curve data; the run is paused.")
                       .arg(ReportNumber(*refusal->valueBeyondWord))
                       .arg(refusal->contour),
                   VMAlarmColor());
    else if (refusal->takenUnknown)
        ReportLine(tr("The follower's reply to a curve data batch of the arc-marking stretch of contour %1 was "
                      "lost (result %2) and whether it took the batch cannot be told; the run is paused.")
                       .arg(refusal->contour)
                       .arg(*refusal->writeResult),
                   VMAlarmColor());
    else
        ReportLine(tr("The follower refused the curve data of the arc-marking stretch of contour %1 %2 times "
                      "(result %3); the run is paused.")
                       .arg(refusal->contour)
                       .arg(MostRefusedWritesInARow)
                       .arg(*refusal->writeResult),
                   VMAlarmColor());
    pauseRunItself();
}

void CVirtualMachine::KernelLoop()
{
    while (!m_stop.load()) {
        if (m_loopBody)
            m_loopBody();
        else
            RunKernelCycle();
    }
}

void CVirtualMachine::RunKernelCycle()
{
    WatchInputs();
    RunImmediateSteps();
    if (!m_card || m_card->IsConnected() != 1) {
        noteCardLost();
        reachCardForPendingHalt();
        // Only procedures that need no card go on; a failure starts nothing.
        RunActionStep();
        SleepCycle(DisconnectedCycleMs);
        return;
    }
    const CHardPara &hard = *GetHardPara();
    if (m_cardVersionAccepted.load())
        PollMCStatus(m_cardPlace.AwaitsCheck());
    watchCardPlace();
    if (hard.m_zfConnectType == 1 && m_followerVersionAccepted.load())
        PollZFStatus(false);
    if (hard.m_afConnectType == 1 && State() < VMStateActionList)
        PollAFStatus(false);
    if (hard.m_extendCardConnectType == 1)
        PollECStatus();
    FeedFifo();
    int result = RunPLCStep();
    if (result == StepDone)
        return;
    if (result == StepFailed)
        pauseRunItself();
    result = RunActionStep();
    if (result == StepDone)
        return;
    if (result == StepFailed)
        StopProcess();
    SleepCycle(ConnectedCycleMs);
}

void CVirtualMachine::SetVersionsAccepted(bool p_card, bool p_follower)
{
    m_cardVersionAccepted.store(p_card);
    m_followerVersionAccepted.store(p_follower);
}

bool CVirtualMachine::isDriveSwitchedIn(int p_axis, bool p_default)
{
    const CAxisPara &axis = GetHardPara()->m_axes[p_axis];
    if (axis.enableCheckInput.port > 0)
        return IsInputActive(axis.enableCheckInput, p_default);
    return IsOutputActive(axis.enableLowBitOutput, p_default) && IsOutputActive(axis.enableHighBitOutput, p_default);
}

void CVirtualMachine::WatchInputs()
{
    const int machineType = GetHardPara()->m_machineType;
    if (!SwitchesDrives(machineType) || !m_card || m_card->IsConnected() != 1)
        return;
    // In this order, a later drive found switched in overriding an earlier one.
    if (isDriveSwitchedIn(AxisSlotY1, true))
        m_activeYAxis.store(AxisSlotY1);
    if (isDriveSwitchedIn(AxisSlotY2, false))
        m_activeYAxis.store(AxisSlotY2);
    if (isDriveSwitchedIn(AxisSlotY3, false))
        m_activeYAxis.store(AxisSlotY3);
    if (isDriveSwitchedIn(AxisSlotB1, true))
        m_activeBAxis.store(AxisSlotB1);
    if (isDriveSwitchedIn(AxisSlotB3, false))
        m_activeBAxis.store(AxisSlotB3);
}

void CVirtualMachine::SleepCycle(int p_milliseconds)
{
    // An absolute deadline on the monotonic clock: a sleep interrupted by a
    // signal resumes towards the same wake time instead of starting over.
    constexpr qint64 NsPerSecond = 1000000000;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 startNs = qint64(now.tv_sec) * NsPerSecond + now.tv_nsec;
    const qint64 deadlineNs = startNs + qint64(p_milliseconds) * 1000000;
    const timespec deadline{time_t(deadlineNs / NsPerSecond), long(deadlineNs % NsPerSecond)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 wakeNs = qint64(now.tv_sec) * NsPerSecond + now.tv_nsec;
    m_lateness.Record((wakeNs - deadlineNs) / 1000);
}

void CVirtualMachine::poll(PolledDevice p_device, bool p_connected, bool p_force, const std::function<int()> &p_read)
{
    m_statusFresh[p_device].store(false);
    if (!p_connected)
        return;
    if (p_force || m_pollCounters[p_device].load() >= m_updateFactors[p_device]) {
        m_statusFresh[p_device].store(p_read() == 1);
        m_pollCounters[p_device].store(0);
    }
    ++m_pollCounters[p_device];
}

void CVirtualMachine::PollMCStatus(bool p_force)
{
    IMCDevice *card = m_card.get();
    poll(PolledCard, card && card->IsConnected() == 1, p_force, [card] { return card->UpdateStatus(); });
}

void CVirtualMachine::PollZFStatus(bool p_force)
{
    IZFDevice *follower = m_follower.get();
    poll(PolledFollower, follower && follower->IsConnected() == 1, p_force,
         [follower] { return follower->UpdateStatus(); });
}

void CVirtualMachine::PollAFStatus(bool p_force)
{
    IAFDevice *head = m_autoFocus.get();
    poll(PolledAutoFocus, head && head->IsConnected() == 1 && head->GetStateCode() != -1, p_force,
         [head] { return head->UpdateStatus(); });
}

void CVirtualMachine::PollECStatus()
{
    IECDevice *extension = m_extensionCard.get();
    poll(PolledExtensionCard, extension && extension->IsConnected() == 1, false,
         [extension] { return extension->UpdateStatus(); });
}
