#include "devices/CSimMCDevice.h"

#include "devices/CSimMCKernelThread.h"
#include "devices/CardRegisterMap.h"

#include <QMutexLocker>

#include <climits>

namespace {

constexpr int DwellCommand = 5;
constexpr int RunStateRunning = 4;

// Motion items taken in the current tick of the consumer.
std::atomic<int> s_motionItemsThisTick{0};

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
    m_status[CardStatus::FifoSpace] = FifoSize;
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
    m_status[CardStatus::WarningState] = 0;
    return 1;
}

int CSimMCDevice::GetWarningState()
{
    return m_status[CardStatus::WarningState];
}

int CSimMCDevice::AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int, int)
{
    const int pulses[4] = {p_x, p_y, p_b2, p_b1};
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(CardStatus::XAxisPulse + axis)] += pulses[axis];
    m_status[CardStatus::RunState] = 0;
    return 1;
}

int CSimMCDevice::AxisStop(int)
{
    m_status[CardStatus::FifoSpace] = FifoSize;
    m_status[CardStatus::FifoStatus] = 0;
    m_status[CardStatus::RunState] = 0;
    return StopFifo();
}

int CSimMCDevice::ZeroAxisPositions()
{
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(CardStatus::XAxisPulse + axis)] = 0;
    return 1;
}

CAxisPulse CSimMCDevice::GetAxisPulses(bool)
{
    CAxisPulse pulses;
    for (int axis = 0; axis < 4; ++axis)
        pulses[axis] = m_status[size_t(CardStatus::XAxisPulse + axis)];
    return pulses;
}

int CSimMCDevice::SetDO(int p_output, bool p_on)
{
    if (!isCardPort(p_output))
        return 1;
    const int bit = 1 << (p_output - 1);
    if (p_on)
        m_status[CardStatus::DOState] |= bit;
    else
        m_status[CardStatus::DOState] &= ~bit;
    return 1;
}

bool CSimMCDevice::GetDO(int p_output)
{
    return cardPortState(m_status[CardStatus::DOState], p_output);
}

bool CSimMCDevice::GetDI(int p_input)
{
    return cardPortState(m_status[CardStatus::DIState], p_input);
}

int CSimMCDevice::SetDA(int p_channel, double p_volts)
{
    if (p_channel == 1 || p_channel == 2)
        m_parameters[size_t(CardParameter::DA1 + p_channel - 1)] = int(p_volts * 1000);
    return 1;
}

double CSimMCDevice::GetDA(int p_channel)
{
    if (p_channel != 1 && p_channel != 2)
        return 0.0;
    return m_parameters[size_t(CardParameter::DA1 + p_channel - 1)] * 0.001;
}

int CSimMCDevice::SetPWM(int p_frequency, int p_duty)
{
    m_parameters[CardParameter::PwmFrequency] = p_frequency;
    m_parameters[CardParameter::PwmDuty] = p_duty;
    return 1;
}

int CSimMCDevice::SetPWMOutputEnabled(int p_flag)
{
    m_parameters[CardParameter::PwmOutputEnabled] = p_flag & 0xFF;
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

// The contour and item indexes stay those of the last item taken: the
// machine starts the FIFO again between two strokes of a run (after a feed
// moved an axis), and a state saved before the next contour item must still
// name the contour the card is in, or a recovery would start from the
// beginning.
int CSimMCDevice::StartFifo()
{
    QMutexLocker lock(&m_mutex);
    m_fifoState = Armed;
    m_lastRunCommand = 0;
    m_dwellMs = -1;
    m_status[CardStatus::RunState] = RunStateRunning;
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
    m_status[CardStatus::RunState] = 0;
    m_queue.clear();
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(CardStatus::XAxisStopPulse + axis)] = m_status[size_t(CardStatus::XAxisPulse + axis)].load();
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
    return m_status[CardStatus::RunState];
}

int CSimMCDevice::GetCurrentContourIndex(bool)
{
    return m_status[CardStatus::CurrentContourIndex];
}

int CSimMCDevice::GetTubeCurveFlag(bool)
{
    return m_parameters[CardParameter::TubeCurveFlag];
}

int CSimMCDevice::SetTubeCurveFlag(int p_value)
{
    m_parameters[CardParameter::TubeCurveFlag] = p_value;
    return 1;
}

void CSimMCDevice::applyMotion(const CInterpItem &p_item)
{
    for (int axis = 0; axis < 4; ++axis)
        m_status[size_t(CardStatus::XAxisPulse + axis)] += p_item.axis[axis];
    m_status[CardStatus::CurrentItemIndex] += 1;
    m_parameters[CardParameter::PwmDuty] = p_item.duty;
    m_parameters[CardParameter::PwmFrequency] = p_item.frequency;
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
    const bool tickEnded = applyItem(item);
    QMutexLocker observerLock(&m_observerMutex);
    if (m_observer) {
        m_observer->ItemConsumed(item, m_status[CardStatus::CurrentContourIndex],
                                 m_status[CardStatus::CurrentItemIndex], GetAxisPulses(false));
        m_consumedThisTick = true;
    }
    return tickEnded;
}

void CSimMCDevice::endTick()
{
    QMutexLocker observerLock(&m_observerMutex);
    if (m_observer && m_consumedThisTick)
        m_observer->TickEnded();
    m_consumedThisTick = false;
}

void CSimMCDevice::SetObserver(ISimCardObserver *p_observer)
{
    QMutexLocker observerLock(&m_observerMutex);
    m_observer = p_observer;
}

bool CSimMCDevice::applyItem(const CInterpItem &p_item)
{
    m_lastRunCommand = p_item.type;
    switch (p_item.type) {
    case CInterpItem::Motion:
        applyMotion(p_item);
        if (s_motionItemsThisTick < MotionItemsPerTick) {
            ++s_motionItemsThisTick;
            return false;
        }
        s_motionItemsThisTick = 0;
        return true;
    case CInterpItem::Command:
        if (p_item.code() == DwellCommand) {
            m_dwellMs = p_item.value;
            m_dwellClock.start();
        }
        return true;
    case CInterpItem::ItemStart:
        m_status[CardStatus::CurrentContourIndex] = p_item.value;
        m_status[CardStatus::CurrentItemIndex] = 0;
        s_motionItemsThisTick = 0;
        return true;
    case CInterpItem::ArcMarking:
        m_parameters[CardParameter::TubeCurveFlag] = p_item.value;
        s_motionItemsThisTick = 0;
        return true;
    default:
        if (p_item.type >= CInterpItem::PlcStandardCut && p_item.type <= CInterpItem::WorkPartPlc) {
            m_fifoState = Halted;
            m_lastRunCommand = int((uint32_t(p_item.type) << 28) + (uint32_t(p_item.value) & 0xFFFF));
            s_motionItemsThisTick = 0;
        }
        return true;
    }
}

IMCDevice *newSimMCDevice()
{
    return new CSimMCDevice();
}
