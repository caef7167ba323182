#include "devices/CSimMCDevice.h"

#include "devices/CSimMCKernelThread.h"

#include <QMutexLocker>

#include <climits>

namespace {

// Positions in the status block.
constexpr int StatusDIState = 2;
constexpr int StatusWarningState = 4;
constexpr int StatusRunState = 5;
constexpr int StatusFifoSpace = 6;
constexpr int StatusFifoStatus = 7;
constexpr int StatusXAxisPulse = 8;
constexpr int StatusXAxisStopPulse = 23;
constexpr int StatusDOState = 28;
constexpr int StatusCurrentContourIndex = 46;
constexpr int StatusCurrentItemIndex = 47;

// Positions in the parameter block.
constexpr int ParameterDA1 = 2;
constexpr int ParameterPwmFrequency = 4;
constexpr int ParameterPwmDuty = 5;
constexpr int ParameterPwmOutputEnabled = 36;
constexpr int ParameterTubeCurveFlag = 88;

constexpr int DwellCommand = 5;
constexpr int RunStateRunning = 4;

// Motion items taken in the current tick of the consumer.
int s_motionItemsThisTick = 0;

bool isPort(int p_port)
{
    return p_port >= 1 && p_port <= 16;
}

} // namespace

CSimMCDevice::CSimMCDevice()
    : m_consumer(std::make_unique<CSimMCKernelThread>(*this))
{
    m_consumer->start();
}

CSimMCDevice::~CSimMCDevice()
{
    m_consumer->requestStop();
    m_consumer->wait();
}

int CSimMCDevice::Open(const CDeviceSettings &)
{
    m_connected = true;
    m_status[StatusFifoSpace] = FifoSize;
    return 1;
}

int CSimMCDevice::Close()
{
    m_connected = false;
    return 1;
}

int CSimMCDevice::IsConnected()
{
    return m_connected ? 1 : 0;
}

int CSimMCDevice::GetHardwareVersion()
{
    return INT_MAX;
}

int CSimMCDevice::GetStatusValue(int p_bank, int p_index)
{
    if (p_bank == 0 && p_index >= 0 && p_index < StatusCount)
        return m_status[size_t(p_index)];
    if (p_bank == 1 && p_index >= 0 && p_index < ParameterCount)
        return m_parameters[size_t(p_index)];
    return 0;
}

int CSimMCDevice::ClearWarning()
{
    m_status[StatusWarningState] = 0;
    return 1;
}

int CSimMCDevice::GetWarningState()
{
    return m_status[StatusWarningState];
}

int CSimMCDevice::AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int, int)
{
    const int pulses[4] = {p_x, p_y, p_b2, p_b1};
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(StatusXAxisPulse + axis)] += pulses[axis];
    m_status[StatusRunState] = 0;
    return 1;
}

int CSimMCDevice::AxisStop(int)
{
    m_status[StatusFifoSpace] = FifoSize;
    m_status[StatusFifoStatus] = 0;
    m_status[StatusRunState] = 0;
    return StopFifo();
}

int CSimMCDevice::ZeroAxisPositions()
{
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(StatusXAxisPulse + axis)] = 0;
    return 1;
}

CAxisPulse CSimMCDevice::GetAxisPulses(bool)
{
    CAxisPulse pulses;
    for (int axis = 0; axis < 4; ++axis)
        pulses[axis] = m_status[size_t(StatusXAxisPulse + axis)];
    return pulses;
}

int CSimMCDevice::SetDO(int p_output, bool p_on)
{
    if (!isPort(p_output))
        return 1;
    const int bit = 1 << (p_output - 1);
    if (p_on)
        m_status[StatusDOState] |= bit;
    else
        m_status[StatusDOState] &= ~bit;
    return 1;
}

bool CSimMCDevice::GetDO(int p_output)
{
    return isPort(p_output) && ((m_status[StatusDOState] >> (p_output - 1)) & 1);
}

bool CSimMCDevice::GetDI(int p_input)
{
    return isPort(p_input) && ((m_status[StatusDIState] >> (p_input - 1)) & 1);
}

int CSimMCDevice::SetDA(int p_channel, double p_volts)
{
    if (p_channel == 1 || p_channel == 2)
        m_parameters[size_t(ParameterDA1 + p_channel - 1)] = int(p_volts * 1000);
    return 1;
}

double CSimMCDevice::GetDA(int p_channel)
{
    if (p_channel != 1 && p_channel != 2)
        return 0.0;
    return m_parameters[size_t(ParameterDA1 + p_channel - 1)] * 0.001;
}

int CSimMCDevice::SetPWM(int p_frequency, int p_duty)
{
    m_parameters[ParameterPwmFrequency] = p_frequency;
    m_parameters[ParameterPwmDuty] = p_duty;
    return 1;
}

int CSimMCDevice::SetPWMOutputEnabled(int p_flag)
{
    m_parameters[ParameterPwmOutputEnabled] = p_flag & 0xFF;
    return 1;
}

int CSimMCDevice::AddFifoItems(const QList<CInterpItem> &p_items, int, int)
{
    QMutexLocker lock(&m_mutex);
    m_queue.insert(m_queue.end(), p_items.begin(), p_items.end());
    return 1;
}

int CSimMCDevice::AddFifoItemsEx(const QList<CInterpItem> &p_items, int p_baseFrameIndex, int p_itemsPerFrame)
{
    return AddFifoItems(p_items, p_baseFrameIndex, p_itemsPerFrame);
}

int CSimMCDevice::StartFifo()
{
    QMutexLocker lock(&m_mutex);
    m_fifoState = Armed;
    m_lastRunCommand = 0;
    m_status[StatusCurrentContourIndex] = 0;
    m_status[StatusCurrentItemIndex] = 0;
    m_dwellMs = -1;
    m_status[StatusRunState] = RunStateRunning;
    return 1;
}

int CSimMCDevice::PauseFifo()
{
    QMutexLocker lock(&m_mutex);
    if (m_fifoState == Running)
        m_fifoState = Halted;
    return 1;
}

int CSimMCDevice::ContinueFifo()
{
    QMutexLocker lock(&m_mutex);
    if (m_fifoState == Armed || m_fifoState == Halted)
        m_fifoState = Running;
    m_lastRunCommand = 0;
    return 1;
}

int CSimMCDevice::StopFifo()
{
    QMutexLocker lock(&m_mutex);
    m_fifoState = Stopped;
    m_status[StatusRunState] = 0;
    m_queue.clear();
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(StatusXAxisStopPulse + axis)] = m_status[size_t(StatusXAxisPulse + axis)].load();
    m_lastRunCommand = 0;
    return 1;
}

int CSimMCDevice::ClearFifo()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_lastRunCommand = 0;
    return 1;
}

int CSimMCDevice::GetFifoSpace(bool)
{
    QMutexLocker lock(&m_mutex);
    return qMax(0, FifoSize - int(m_queue.size()));
}

int CSimMCDevice::GetFifoStatus(bool)
{
    QMutexLocker lock(&m_mutex);
    return m_queue.empty() ? 0 : 2;
}

int CSimMCDevice::GetFifoLastRunCmd(bool)
{
    return m_lastRunCommand;
}

int CSimMCDevice::GetRunState(bool)
{
    return m_status[StatusRunState];
}

int CSimMCDevice::GetCurrentContourIndex(bool)
{
    return m_status[StatusCurrentContourIndex];
}

int CSimMCDevice::GetTubeCurveFlag(bool)
{
    return m_parameters[ParameterTubeCurveFlag];
}

int CSimMCDevice::SetTubeCurveFlag(int p_value)
{
    m_parameters[ParameterTubeCurveFlag] = p_value;
    return 1;
}

void CSimMCDevice::applyMotion(const CInterpItem &p_item)
{
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(StatusXAxisPulse + axis)] += p_item.axis[axis];
    m_status[StatusCurrentItemIndex] += 1;
    m_parameters[ParameterPwmDuty] = p_item.duty;
    m_parameters[ParameterPwmFrequency] = p_item.frequency;
}

bool CSimMCDevice::consumeNext()
{
    QMutexLocker lock(&m_mutex);
    if (m_fifoState != Running)
        return true;
    if (m_dwellMs >= 0) {
        if (m_dwellClock.elapsed() < m_dwellMs) {
            // The dwell holds the lock while it waits, as the card holds its FIFO.
            QThread::msleep(TickMs);
            return false;
        }
        m_dwellMs = -1;
    }
    if (m_queue.empty())
        return true;

    const CInterpItem item = m_queue.front();
    m_queue.pop_front();
    m_lastRunCommand = item.type;
    switch (item.type) {
    case CInterpItem::Motion:
        applyMotion(item);
        if (s_motionItemsThisTick < MotionItemsPerTick) {
            ++s_motionItemsThisTick;
            return false;
        }
        s_motionItemsThisTick = 0;
        return true;
    case CInterpItem::Command:
        if (item.code() == DwellCommand) {
            m_dwellMs = item.value;
            m_dwellClock.start();
        }
        return true;
    case CInterpItem::ItemStart:
        m_status[StatusCurrentContourIndex] = item.value;
        m_status[StatusCurrentItemIndex] = 0;
        s_motionItemsThisTick = 0;
        return true;
    case CInterpItem::ArcMarking:
        m_parameters[ParameterTubeCurveFlag] = item.value;
        s_motionItemsThisTick = 0;
        return true;
    default:
        if (item.type >= CInterpItem::PlcStandardCut && item.type <= CInterpItem::WorkPartPlc) {
            m_fifoState = Halted;
            m_lastRunCommand = int((uint32_t(item.type) << 28) + (uint32_t(item.value) & 0xFFFF));
            s_motionItemsThisTick = 0;
        }
        return true;
    }
}

IMCDevice *newSimMCDevice()
{
    return new CSimMCDevice();
}
