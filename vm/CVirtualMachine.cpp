#include "vm/CVirtualMachine.h"

#include "devices/CAtlasMCDevice.h"
#include "devices/CCobaltECDevice.h"
#include "devices/CPCSerialLaserDevice.h"
#include "devices/CLumaZFDevice.h"
#include "devices/CLumaZFUDevice.h"
#include "devices/CSimMCDevice.h"
#include "devices/CSimZFDevice.h"
#include "devices/FollowerRegisters.h"
#include "devices/IAFDevice.h"
#include "devices/PRXSerialAFDevice.h"
#include "devices/IECDevice.h"
#include "devices/ILaserDevice.h"
#include "nc/VMItemReceiver.h"
#include "params/SysPara.h"
#include "params/FlatConfig.h"
#include "params/ParaLiveValues.h"
#include "devices/CardRegisterMap.h"
#include "vm/CVMKernelThread.h"
#include "vm/PLCCommandTables.h"
#include "vm/SwitchableDrives.h"
#include "vm/MachineSettingCodes.h"
#include "vm/VMColors.h"
#include "vm/VMMetaTypes.h"

#include <QMetaMethod>
#include <QThread>
#include <QThreadPool>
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
// The card's FIFO holds this many items; its run state while it runs.
constexpr int CardFifoCapacity = 8000;
constexpr int CardRunStateRunning = 4;
// The FIFO writes the card may refuse in a row before the run pauses.
constexpr int MostFifoWriteFailures = 3;
// Command codes of a halted FIFO: process sequences, then the work-part table.
constexpr int FirstPlcCommand = CInterpItem::PlcStandardCut;
constexpr int WorkPartPlcCommand = CInterpItem::WorkPartPlc;
// Two drill points within this in every element are the same point.
constexpr double DrillPointTolerance = 1e-4;

// Card status words and parameter registers the queries read.
constexpr int CardStopPulseFirst = 23;
constexpr int CardDualDriverPara = 7;
constexpr int CardEdgeSeekRegister = 1532;
constexpr int HomeSignalB2Bit = 24;
constexpr int HomeSignalB1Bit = 27;
// Follower registers the queries read.
constexpr int FollowerRegister1076 = 1076;
constexpr int FollowerSampleRegister = 105;
constexpr int FollowerMostSamples = 300;
constexpr int FollowerStateCodeIndex = 4;
constexpr int FollowerPositionIndex = 9;
constexpr int AutoFocusPositionIndex = 7;
constexpr int ExtensionRunStateIndex = 4;
constexpr int GasCount = 6;
constexpr int ValveGasCount = 3;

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
    if (m_card)
        m_curveTracker.Track(*m_card, m_follower.get(), m_items, m_followerCurveBatchLimit.load());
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
        // Only procedures that need no card go on; a failure starts nothing.
        RunActionStep();
        SleepCycle(DisconnectedCycleMs);
        return;
    }
    const CHardPara &hard = *GetHardPara();
    if (m_cardVersionAccepted.load())
        PollMCStatus(false);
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

bool CVirtualMachine::IsInputActive(const CIOInfo &p_input, bool p_default)
{
    return ports().IsInputActive(p_input, p_default);
}

bool CVirtualMachine::IsOutputActive(const CIOInfo &p_output, bool p_default)
{
    return ports().IsOutputActive(p_output, p_default);
}

void CVirtualMachine::ActivateOutput(const CIOInfo &p_output, bool p_synchronous)
{
    PollMCStatus(true);
    const CMachinePorts machinePorts = ports();
    if (!machinePorts.IsWritable(p_output.port))
        return;
    if (p_synchronous) {
        machinePorts.Activate(p_output);
        return;
    }
    // The task keeps its own copies; the devices live as long as the machine.
    QThreadPool::globalInstance()->start([machinePorts, p_output] { machinePorts.Activate(p_output); });
}

void CVirtualMachine::DeactivateOutput(const CIOInfo &p_output, bool p_synchronous)
{
    PollMCStatus(true);
    const CMachinePorts machinePorts = ports();
    if (!machinePorts.IsWritable(p_output.port))
        return;
    const int port = p_output.port;
    const bool off = !CMachinePorts::ActiveSignal(p_output);
    if (p_synchronous)
        machinePorts.WriteOutput(port, off);
    else
        QThreadPool::globalInstance()->start([machinePorts, port, off] { machinePorts.WriteOutput(port, off); });
}

bool CVirtualMachine::GetOutputBit(int p_port)
{
    return ports().GetOutputBit(p_port);
}

bool CVirtualMachine::GetCardDI(int p_port)
{
    return m_card && m_card->GetDI(p_port);
}

QString CVirtualMachine::FormatInputStates()
{
    const CHardPara &hard = *GetHardPara();
    const bool idle = State() < VMStateActionList;
    QString text;
    for (int i = 0; i < CustomListRowCount; ++i) {
        const CustomWarningRow &row = hard.m_customWarningRows[i];
        // The first three warnings count always, the others only while a
        // process runs when the machine is set so.
        if ((hard.m_enableOnlyWarnDuringProcess && idle && i > 2) || row.text.isEmpty())
            continue;
        CIOInfo input;
        input.port = row.port;
        input.logic = row.type;
        if (IsInputActive(input, false))
            text += QString("%1,").arg(i);
    }
    return text;
}

QString CVirtualMachine::FormatOutputStates()
{
    enum { TotalGasWarning = 3, LowGasWarning = 4, HighGasWarning = 5, OwnGasWarningFirst = 6 };
    const CHardPara &hard = *GetHardPara();
    const auto warns = [&](int p_warning) {
        const CIOInfo &input = hard.m_inputWarnings[p_warning];
        return input.port > 0 && IsInputActive(input, false);
    };
    QString text;
    for (int gas = 0; gas < GasCount; ++gas) {
        if (!IsGasOpen(gas))
            continue;
        int code = 0;
        if (warns(OwnGasWarningFirst + gas))
            code = OwnGasWarningFirst + gas;
        else if (gas < ValveGasCount && warns(LowGasWarning))
            code = LowGasWarning;
        else if (gas >= ValveGasCount && warns(HighGasWarning))
            code = HighGasWarning;
        else if (warns(TotalGasWarning))
            code = TotalGasWarning;
        if (code != 0)
            text += QString("%1,").arg(code);
    }
    return text;
}

namespace {

// "No Tube Check" and "Process Done Check" value types: 0 off, 1 on, 2 no check.
constexpr int SensorNotChecked = 2;

} // namespace

static bool SensorsMatch(const CMachinePorts &p_ports, const int p_valueTypes[LoadTubeSensorCount])
{
    const CHardPara &hard = *GetHardPara();
    for (int sensor = 0; sensor < LoadTubeSensorCount; ++sensor) {
        const int expected = p_valueTypes[sensor];
        if (expected < 0 || expected >= SensorNotChecked)
            continue;
        if (int(p_ports.ReadsActive(hard.m_loadTubeSensors[sensor])) != expected)
            return false;
    }
    return true;
}

bool CVirtualMachine::CheckStartConditions()
{
    return SensorsMatch(ports(), GetHardPara()->m_noTubeCheckSensorTypes);
}

bool CVirtualMachine::CheckProcessDoneConditions()
{
    return SensorsMatch(ports(), GetHardPara()->m_processDoneCheckSensorTypes);
}

bool CVirtualMachine::IsLoadTubeSensorActive(int p_sensor)
{
    return p_sensor >= 0 && p_sensor < LoadTubeSensorCount &&
           IsInputActive(GetHardPara()->m_loadTubeSensors[p_sensor], false);
}

bool CVirtualMachine::IsBlockTubeSensorActive()
{
    return IsInputActive(GetHardPara()->m_blockTubeSensor, false);
}

bool CVirtualMachine::IsFeedTubeStopSensorActive()
{
    return IsInputActive(GetHardPara()->m_feedTubeStopSensor, false);
}

bool CVirtualMachine::IsCutHeadCheckActive()
{
    return IsInputActive(GetHardPara()->m_cutHeadCheckInput, false);
}

void CVirtualMachine::PressCylinderPress(int p_cylinder)
{
    if (p_cylinder < 0 || p_cylinder >= PressCylinderCount)
        return;
    const CIOInfo &output = GetHardPara()->m_pressCylinders[p_cylinder].output;
    if (!IsOutputActive(output, true))
        ActivateOutput(output, false);
}

void CVirtualMachine::PressCylinderRelease(int p_cylinder, bool p_synchronous)
{
    if (p_cylinder < 0 || p_cylinder >= PressCylinderCount)
        return;
    const CIOInfo &output = GetHardPara()->m_pressCylinders[p_cylinder].output;
    if (IsOutputActive(output, true))
        DeactivateOutput(output, p_synchronous);
}

bool CVirtualMachine::IsPressCylinderPressed(int p_cylinder)
{
    if (p_cylinder >= PressCylinderCount)
        return true;
    return p_cylinder >= 0 && IsOutputActive(GetHardPara()->m_pressCylinders[p_cylinder].output, true);
}

bool CVirtualMachine::IsPressCylinderReleased(int p_cylinder)
{
    if (p_cylinder >= PressCylinderCount)
        return true;
    return p_cylinder >= 0 && !IsOutputActive(GetHardPara()->m_pressCylinders[p_cylinder].output, true);
}

bool CVirtualMachine::IsGasOpen(int p_gas)
{
    if (p_gas < 0 || p_gas >= GasCount)
        return false;
    const CHardPara &hard = *GetHardPara();
    const bool signal = GetOutputBit(hard.m_gasOutputs[p_gas].port);
    const int channel = p_gas < ValveGasCount ? hard.m_valveOutputs[p_gas].daIndex : 0;
    return signal || GetDA(channel) > 0;
}

bool CVirtualMachine::IsLaserGateOpen()
{
    if (m_laser)
        return m_laser->IsLaserOn() != 0;
    return GetOutputBit(GetHardPara()->m_laserGateOutput.port);
}

bool CVirtualMachine::IsLaserOn()
{
    return GetCardStatusValue(1, CardParameter::PwmDuty) > 0 || GetOutputBit(GetHardPara()->m_laserOutput.port);
}

bool CVirtualMachine::IsRedLightOn()
{
    return GetOutputBit(GetHardPara()->m_redLightOutput.port);
}

bool CVirtualMachine::IsLaserConnected()
{
    return !m_laser || m_laser->IsOpen() == 1;
}

bool CVirtualMachine::IsChuckClamped(int p_chuck, bool p_default)
{
    return isChuckActionDone(p_chuck, true, p_default);
}

bool CVirtualMachine::IsChuckLoose(int p_chuck, bool p_default)
{
    return isChuckActionDone(p_chuck, false, p_default);
}

bool CVirtualMachine::isChuckActionDone(int p_chuck, bool p_clamp, bool p_default)
{
    if (p_chuck < 0 || p_chuck >= ChuckCount)
        return false;
    const CChuckAction &action = chuckAction(p_chuck, p_clamp);
    return IsInputActive(action.doneInput, true) && IsOutputActive(action.output, p_default);
}

bool CVirtualMachine::IsHolderUp(int p_holder)
{
    if (p_holder < 0 || p_holder >= HolderCount)
        return false;
    const CHolderPara &holder = GetHardPara()->m_holders[p_holder];
    return IsInputActive(holder.liftUpDoneInput, true) && IsOutputActive(holder.liftUpOutput, true);
}

bool CVirtualMachine::IsHolderDown(int p_holder)
{
    if (p_holder < 0 || p_holder >= HolderCount)
        return false;
    const CHolderPara &holder = GetHardPara()->m_holders[p_holder];
    return IsInputActive(holder.layDownDoneInput, true) && IsOutputActive(holder.layDownOutput, true);
}

CAxisCoord CVirtualMachine::coordFromPulses(const int p_pulses[4], bool p_oneTurnPositive) const
{
    CAxisCoord coord;
    const int records[4] = {AxisSlotX, GetActiveYAxis(), AxisSlotB2ZV, GetActiveBAxis()};
    for (int channel = 0; channel < 4; ++channel)
        coord[channel] = p_pulses[channel] / PulseEquivalentOf(records[channel]);
    // The rotary axis within one turn.
    coord[3] -= 360.0 * std::trunc(coord[3] / 360.0);
    if (p_oneTurnPositive && coord[3] < 0)
        coord[3] += 360.0;
    return coord;
}

CAxisCoord CVirtualMachine::GetAxisCoord(bool p_refresh)
{
    if (!m_card)
        return CAxisCoord();
    const CAxisPulse pulses = m_card->GetAxisPulses(p_refresh);
    const int channels[4] = {pulses[0], pulses[1], pulses[2], pulses[3]};
    return coordFromPulses(channels, true);
}

CAxisCoord CVirtualMachine::GetAxisStopCoord()
{
    if (!m_card)
        return CAxisCoord();
    int channels[4];
    for (int channel = 0; channel < 4; ++channel)
        channels[channel] = m_card->GetStatusValue(0, CardStopPulseFirst + channel);
    return coordFromPulses(channels, false);
}

CAxisCoord CVirtualMachine::GetEdgeSeekCoord()
{
    QList<int> values;
    if (!m_card || (m_card->ReadRegisters(CardEdgeSeekRegister, 4, values), values.size() < 4))
        return CAxisCoord();
    const int channels[4] = {values[0], values[1], values[2], values[3]};
    return coordFromPulses(channels, false);
}

CAxisPulse CVirtualMachine::GetAxisPulses(bool p_refresh)
{
    CAxisPulse pulses;
    if (m_card) {
        const CAxisPulse card = m_card->GetAxisPulses(p_refresh);
        for (int channel = 0; channel < 4; ++channel)
            pulses[channel] = card[channel];
    }
    return pulses;
}

int CVirtualMachine::UpdateCardStatus()
{
    return m_card ? m_card->UpdateStatus() : 0;
}

int CVirtualMachine::GetCardStatusValue(int p_bank, int p_index)
{
    return m_card ? m_card->GetStatusValue(p_bank, p_index) : 0;
}

double CVirtualMachine::GetDA(int p_channel)
{
    return m_card && (p_channel == 1 || p_channel == 2) ? m_card->GetDA(p_channel) : 0.0;
}

int CVirtualMachine::ReadCurrentContourIndex(bool p_refresh)
{
    if (!m_card)
        return 0;
    // The card may be switching contours: the second read is the settled one.
    m_card->GetCurrentContourIndex(p_refresh);
    QThread::msleep(10);
    return m_card->GetCurrentContourIndex(p_refresh);
}

int CVirtualMachine::GetCurrentItemIndex()
{
    return GetCardStatusValue(0, CardStatus::CurrentItemIndex);
}

int CVirtualMachine::GetFifoSpace()
{
    return m_card ? m_card->GetFifoSpace(false) : 0;
}

int CVirtualMachine::GetSafeStopFactor()
{
    return m_card ? m_card->GetSafeStopFactor(true) : 0;
}

int CVirtualMachine::ReadEncoderFifo(QList<int> &p_values)
{
    return m_card ? m_card->ReadEncoderFifo(p_values) : 0;
}

int CVirtualMachine::SetRegister1620(int p_value)
{
    return m_card ? m_card->SetRegister1620(p_value) : 0;
}

int CVirtualMachine::GetWarningState()
{
    return m_card ? m_card->GetWarningState() : 0;
}

int CVirtualMachine::GetRunState()
{
    return m_card ? m_card->GetRunState(true) : 0;
}

bool CVirtualMachine::IsAxisHomeSignalActive(int p_axisMask)
{
    const uint32_t inputs = uint32_t(GetCardStatusValue(0, CardStatus::DIState));
    const CAxisPara *axes = GetHardPara()->m_axes;
    if (p_axisMask & 4)
        return (axes[AxisSlotB2ZV].homeType != 0) != bool((inputs >> HomeSignalB2Bit) & 1);
    if (p_axisMask & 8)
        return (axes[AxisSlotB1].homeType != 0) != bool((inputs >> HomeSignalB1Bit) & 1);
    return false;
}

bool CVirtualMachine::IsAxisSyncOn()
{
    return (GetCardStatusValue(1, CardDualDriverPara) & 0xC0) == 0xC0;
}

bool CVirtualMachine::IsY1Y2AxisSyncOn()
{
    return (GetCardStatusValue(1, CardDualDriverPara) & 0x60) == 0x60;
}

bool CVirtualMachine::followerInUse() const
{
    return m_follower && GetHardPara()->m_zfConnectType != 0;
}

int CVirtualMachine::GetZFRunState()
{
    if (!followerInUse())
        return 0;
    if (m_follower->GetStatusValue(0, FollowerStateCodeIndex) == -1)
        return -1;
    int state[2] = {0, 0};
    m_follower->GetRunState(state);
    if (state[0] >= 0)
        return 5;
    if ((state[0] & 0xFF) == 4)
        return 2;
    switch (state[1]) {
    case 2: return 6;
    case 3: return 4;
    case 4: return 1;
    case 6: return 8;
    case 7: return 7;
    default: return 0;
    }
}

int CVirtualMachine::GetZFStatusValue(int p_bank, int p_index)
{
    return m_follower ? m_follower->GetStatusValue(p_bank, p_index) : 0;
}

int CVirtualMachine::GetZFStateCode()
{
    return followerInUse() ? m_follower->GetStatusValue(0, FollowerStateCodeIndex) : 0;
}

double CVirtualMachine::GetZFPosition(bool p_readNow)
{
    if (!m_follower)
        return 0.0;
    int micrometres = 0;
    if (p_readNow)
        m_follower->ReadRegister(FollowerRegisters::AxisPositionRegister, micrometres);
    else
        micrometres = m_follower->GetStatusValue(0, FollowerPositionIndex);
    return micrometres * 0.001;
}

double CVirtualMachine::ReadZFRegister1062()
{
    int value = 0;
    if (m_follower)
        m_follower->ReadRegister(FollowerRegisters::EdgeZRegister, value);
    return value * 0.001;
}

void CVirtualMachine::ReadZFRegisters1016(double &p_value1018, double &p_value1016)
{
    QList<int> values;
    if (!m_follower || (m_follower->ReadRegisters(FollowerRegisters::SignalHeightRegister, 2, values), values.size() < 2))
        return;
    p_value1018 = values[1] * 0.001;
    p_value1016 = values[0] * 0.001;
}

int CVirtualMachine::ReadZFRegister1076()
{
    int value = 0;
    if (followerInUse())
        m_follower->ReadRegister(FollowerRegister1076, value);
    return value;
}

int CVirtualMachine::ReadZFSamples(int p_count, QList<int> &p_values)
{
    if (!followerInUse() || p_count <= 0)
        return 0;
    return m_follower->ReadRegisters(FollowerSampleRegister, std::min(p_count, FollowerMostSamples), p_values);
}

int CVirtualMachine::GetAFStatusValue(int p_bank, int p_index)
{
    if (!m_autoFocus || GetHardPara()->m_afConnectType == 0 || m_autoFocus->IsConnected() != 1)
        return 0;
    return m_autoFocus->GetStatusValue(p_bank, p_index);
}

int CVirtualMachine::GetAFStateCode()
{
    return m_autoFocus && GetHardPara()->m_afConnectType != 0 ? m_autoFocus->GetStateCode() : 0;
}

double CVirtualMachine::GetAFPosition()
{
    const int connectType = GetHardPara()->m_afConnectType;
    if (connectType == FocusOnHead && m_autoFocus && m_autoFocus->IsConnected() == 1)
        return m_autoFocus->GetStatusValue(0, AutoFocusPositionIndex) * 0.001;
    if (connectType == FocusOnExtensionCard && m_extensionCard && m_extensionCard->IsConnected() == 1) {
        const int index = GetHardPara()->m_axes[AxisSlotAutoFocus].axisIndex;
        const CAxisPulse positions = m_extensionCard->GetAxisPositions(false);
        return positions[index >= 1 && index <= 5 ? index : 0] / 1000.0;
    }
    return 0.0;
}

CAxisCoord CVirtualMachine::GetExtAxisCoord(bool p_refresh)
{
    CAxisCoord coord;
    if (!m_extensionCard || m_extensionCard->IsConnected() != 1)
        return coord;
    const CAxisPulse positions = m_extensionCard->GetAxisPositions(p_refresh);
    for (int axis = 0; axis < 4; ++axis)
        coord[axis] = positions[axis] / 1000.0;
    return coord;
}

int CVirtualMachine::GetExtRunState()
{
    return GetExtStatusValue(ExtensionRunStateIndex);
}

int CVirtualMachine::GetExtStatusValue(int p_index)
{
    return m_extensionCard ? m_extensionCard->GetStatusValue(p_index) : 0;
}

void CVirtualMachine::FeedFifo()
{
    const int state = State();
    if (!m_card || (state != VMStateFifoRunning && state != VMStatePlcList))
        return;
    IMCDevice &card = *m_card;
    const bool refresh = !IsStatusFresh(PolledCard);
    // A plan waiting for the heights of a deformation probe gets its probe
    // items sent even when they do not fill a frame.
    const bool probeWaiting = g_deformProbeWaiting.load();
    if (!sendNextBatch(probeWaiting) && !m_items.IsPlanning() && m_items.QueuedCount() == 0 &&
        card.GetRunState(refresh) == CardRunStateRunning && card.GetFifoStatus(refresh) == 0) {
        card.StopFifo();
        card.SetPWMOutputEnabled(0);
        PollMCStatus(!refresh);
        card.SetPCOutputControl(1);
        SetState(VMStateFifoEnded);
        return;
    }
    // A card halted at a PLC command may report that no axis moves: started
    // again it would run past the command before its sequence ran.
    if (state == VMStateFifoRunning && card.GetRunState(refresh) == 0 && !holdsUndispatchedHalt(refresh)) {
        const int space = card.GetFifoSpace(true);
        const bool lastItems = !m_items.IsPlanning() || m_items.IsPlanEnd() || probeWaiting;
        if (CardFifoCapacity - space >= m_minFifoSize || (space < CardFifoCapacity && lastItems)) {
            m_fifoStartedInRun = true;
            card.StartFifo();
            card.ContinueFifo();
        }
    }
    if (state != VMStateFifoRunning)
        return;
    CheckOffloaderLift();
    if (GetHardPara()->m_zfConnectType != FollowerInsideCard)
        TrackFinishedContourItems();
    dispatchPlcHalt(refresh);
}

// The held batch first, else a new one; false when there was nothing to send.
bool CVirtualMachine::sendNextBatch(bool p_sendPartial)
{
    std::vector<CInterpItem> batch;
    int baseFrame = 0;
    if (m_items.TakeUnconfirmed(batch, baseFrame)) {
        sendToFifo(batch, baseFrame);
        return true;
    }
    batch = m_items.TakeForFifo(m_maxFifoItemPerFrame, m_minFifoSize, m_card->GetFifoSpace(true), p_sendPartial);
    if (batch.empty())
        return false;
    sendNewToFifo(batch);
    return true;
}

// A new batch goes under the index of the last frame the card took.  Without
// that index (its read failed) nothing is sent: frames numbered below it
// would be acknowledged and dropped by the card.
void CVirtualMachine::sendNewToFifo(const std::vector<CInterpItem> &p_items)
{
    int baseFrame = 0;
    const int result = m_card->ReadFifoFrameIndex(baseFrame);
    if (result == 1) {
        sendToFifo(p_items, baseFrame);
        return;
    }
    m_items.PutBack(p_items);
    countFifoWriteFailure(result);
}

void CVirtualMachine::sendToFifo(const std::vector<CInterpItem> &p_items, int p_baseFrame)
{
    IMCDevice &card = *m_card;
    const QList<CInterpItem> items(p_items.begin(), p_items.end());
    const CHardPara &hard = *GetHardPara();
    const bool extended = hard.m_enableAdvancedFifoMode || hard.m_zfConnectType == FollowerInsideCard;
    const int result = extended ? card.AddFifoItemsEx(items, p_baseFrame, m_maxFifoItemPerFrame)
                                : card.AddFifoItems(items, p_baseFrame, m_maxFifoItemPerFrame);
    if (result == 1) {
        m_fifoWriteFailures = 0;
        return;
    }
    // Which frames the card took is unknown when its reply or the read of
    // its index was lost: the batch goes again whole, under the same indexes,
    // and the card takes only the frames it does not hold.
    m_items.HoldUnconfirmed(p_items, p_baseFrame);
    countFifoWriteFailure(result);
}

void CVirtualMachine::countFifoWriteFailure(int p_result)
{
    if (++m_fifoWriteFailures < MostFifoWriteFailures)
        return;
    m_fifoWriteFailures = 0;
    ReportLine(tr("The card refused the motion items %1 times (result %2); the run is paused.")
                   .arg(MostFifoWriteFailures)
                   .arg(p_result),
               VMAlarmColor());
    pauseRunItself();
}

bool CVirtualMachine::cardHalt(bool p_refresh, DispatchedHalt &p_halt)
{
    IMCDevice &card = *m_card;
    if (!m_fifoStartedInRun || (card.GetFifoStatus(p_refresh) & 1))
        return false;
    const uint32_t command = uint32_t(card.GetFifoLastRunCmd(p_refresh));
    const int code = int(command >> 28);
    if (code < FirstPlcCommand || code > WorkPartPlcCommand)
        return false;
    p_halt = DispatchedHalt{command, GetCardStatusValue(0, CardStatus::CurrentItemIndex)};
    return true;
}

bool CVirtualMachine::holdsUndispatchedHalt(bool p_refresh)
{
    DispatchedHalt halt;
    return cardHalt(p_refresh, halt) && !(halt == m_dispatchedHalt);
}

void CVirtualMachine::dispatchPlcHalt(bool p_refresh)
{
    DispatchedHalt halt;
    if (!cardHalt(p_refresh, halt)) {
        m_unknownHaltReported = false;
        m_dispatchedHalt = DispatchedHalt();
        return;
    }
    if (halt == m_dispatchedHalt)
        return;
    const int code = int(halt.command >> 28);
    const int value = int(halt.command & 0xFFFF);
    const PLCCommandEntry *entry = FindPLCCommand(code, value);
    if (!entry) {
        // No sequence would ever let the FIFO go on.  Once per halt: the
        // card stays halted at it while the pause runs.
        if (!m_unknownHaltReported) {
            m_unknownHaltReported = true;
            ReportLine(tr("The card halted at the unknown work-part command %1; the run is paused.").arg(value),
                       VMAlarmColor());
            pauseRunItself();
        }
        return;
    }
    m_unknownHaltReported = false;
    m_dispatchedHalt = halt;
    m_steps.ClearPLCSteps();
    if (code == CInterpItem::PlcStandardCut || code == CInterpItem::PlcPierce || code == CInterpItem::PlcEdgeCut)
        GetRawSysPara()->m_curProcessLayer = value;
    // The list starts before it is built: a builder that pauses or stops the
    // run instead takes the machine out of the PLC state.
    StartPLCSteps();
    SetState(VMStatePlcList);
    if (m_plcCommandBuilder)
        m_plcCommandBuilder(code, value);
    else
        (this->*entry->builder)();
}

int CVirtualMachine::stepResumeFifo(std::vector<QVariant> &p_arguments)
{
    const int threshold = p_arguments.at(0).toInt();
    m_feedInitRunning.store(false);
    if (!m_card)
        return StepDone;
    m_card->SetPCOutputControl(0);
    if (threshold >= 0 && m_card->GetFifoSpace(true) >= threshold && m_items.IsPlanning())
        return StepNotYet;
    const int result = m_card->ContinueFifo();
    if (result == 1)
        SetState(VMStateFifoRunning);
    return result;
}

void CVirtualMachine::CheckOffloaderLift()
{
    const CHardPara &hard = *GetHardPara();
    if (hard.m_offloadMode != OffloadModeIO)
        return;
    const CSysPara &sys = *GetRawSysPara();
    const double processed = sys.m_fedLength > 0 ? hard.m_y1CutEndPosition - sys.m_lastCutY + sys.m_fedLength
                                                 : GetAxisCoord(true)[1] - sys.m_lastCutY;
    const bool beyond = processed >= hard.m_offloaderLiftUpYLength;
    if (beyond && !m_offloaderLifted)
        AutoLiftTubeOffloader();
    m_offloaderLifted = beyond;
}
