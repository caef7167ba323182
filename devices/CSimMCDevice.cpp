#include "devices/CSimMCDevice.h"

#include "devices/CSimMCKernelThread.h"
#include "devices/CardRegisterMap.h"
#include "devices/DeviceWord.h"

#include <QMutexLocker>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int DwellCommand = 5;
constexpr int RunStateRunning = 4;
// The run state while a relative move is under way; 0 again when it ended.
constexpr int RunStateMoving = 1;
constexpr int CardAxisCount = 4;
constexpr int LinearAxisCount = 2; // X and Y have soft limits, the rotary axes none
// Of the second enable word: the soft limit of axis n is on with bit 8 + n.
constexpr int SoftLimitOnBit = 0x100;
constexpr int HomedAxisBits = 0xF;

size_t PulseIndex(int p_axis)
{
    return size_t(CardStatus::XAxisPulse + p_axis);
}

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

int CSimMCDevice::Reopen()
{
    return Open(CDeviceSettings());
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

// A move without a speed has no time to take: it ends at once, as far as
// the soft limits let it.  The axes share the path's speed and end together.
int CSimMCDevice::AxisMoveRel(int p_x, int p_y, int p_b2, int p_b1, int p_speed, int)
{
    auto move = std::make_unique<AxisMove>();
    const int pulses[CardAxisCount] = {p_x, p_y, p_b2, p_b1};
    double squares = 0.0;
    for (int axis = 0; axis < CardAxisCount; ++axis) {
        move->delta[size_t(axis)] = pulses[axis];
        squares += double(pulses[axis]) * pulses[axis];
    }
    const double seconds = p_speed > 0 ? std::sqrt(squares) / p_speed : 0.0;
    move->seconds.fill(seconds);
    startAxisMove(std::move(move));
    return 1;
}

// Each axis of a group runs at its own speed and ends in its own time; the
// move has ended when the last has.
int CSimMCDevice::AxisMoveGroup(const CAxisRunGroup &p_axes)
{
    auto move = std::make_unique<AxisMove>();
    for (size_t axis = 0; axis < p_axes.size(); ++axis) {
        const CAxisRunRecord &record = p_axes[axis];
        move->delta[axis] = record.pulses;
        move->seconds[axis] = record.speed > 0 ? std::abs(double(record.pulses)) / record.speed : 0.0;
    }
    startAxisMove(std::move(move));
    return 1;
}

void CSimMCDevice::startAxisMove(std::unique_ptr<AxisMove> p_move)
{
    p_move->clock.start();
    QMutexLocker lock(&m_moveMutex);
    m_move.reset();
    if (stepAxisMove(*p_move)) {
        m_status[CardStatus::RunState] = 0;
        return;
    }
    m_move = std::move(p_move);
    m_status[CardStatus::RunState] = RunStateMoving;
}

// Only the move's own progress is added: the FIFO's items move the same
// counters.
bool CSimMCDevice::stepAxisMove(AxisMove &p_move)
{
    const double elapsed = p_move.clock.elapsed() / 1000.0;
    bool held = false;
    bool ended = true;
    for (int axis = 0; axis < CardAxisCount; ++axis) {
        const size_t a = size_t(axis);
        const double seconds = p_move.seconds[a];
        const double fraction = seconds <= 0.0 ? 1.0 : std::min(1.0, elapsed / seconds);
        ended = ended && fraction >= 1.0;
        const qint64 done = std::llround(double(p_move.delta[a]) * fraction);
        qint64 pulses = qint64(m_status[PulseIndex(axis)]) + done - p_move.done[a];
        held = holdBySoftLimit(axis, pulses) || held;
        m_status[PulseIndex(axis)] = int(std::clamp<qint64>(pulses, INT_MIN, INT_MAX));
        p_move.done[a] = done;
    }
    return held || ended;
}

bool CSimMCDevice::holdBySoftLimit(int p_axis, qint64 &p_pulses) const
{
    if (p_axis >= LinearAxisCount)
        return false;
    const int enabled = m_parameters[size_t(CardRegister::ParameterIndex(CardRegister::EnableFlag2))];
    if (!(enabled & (SoftLimitOnBit << p_axis)))
        return false;
    const int limits = CardRegister::ParameterIndex(CardRegister::SoftLimitBase + 8 * p_axis);
    const qint64 positive = m_parameters[size_t(limits)];
    const qint64 negative = m_parameters[size_t(limits + 1)];
    if (positive <= negative)
        return false; // no travel written yet
    const qint64 held = std::clamp(p_pulses, negative, positive);
    const bool wasHeld = held != p_pulses;
    p_pulses = held;
    return wasHeld;
}

void CSimMCDevice::advanceAxisMove()
{
    QMutexLocker lock(&m_moveMutex);
    if (!m_move || !stepAxisMove(*m_move))
        return;
    m_move.reset();
    m_status[CardStatus::RunState] = 0;
}

int CSimMCDevice::AxisStop(int)
{
    {
        // Where the consumer's last step left it, at most a tick ago.
        QMutexLocker lock(&m_moveMutex);
        m_move.reset();
    }
    m_status[CardStatus::FifoSpace] = FifoSize;
    m_status[CardStatus::FifoStatus] = 0;
    m_status[CardStatus::RunState] = 0;
    return StopFifo();
}

int CSimMCDevice::ClearAxisHomed(int p_axis)
{
    return SetAxisHomed(p_axis, 0);
}

int CSimMCDevice::SetAxisHomed(int p_axis, int p_state)
{
    if (p_axis < 0 || p_axis >= CardAxisCount)
        return 1;
    const int bit = 1 << p_axis;
    if (p_state)
        m_status[CardStatus::AxisGoOriginState] |= bit;
    else
        m_status[CardStatus::AxisGoOriginState] &= ~bit;
    return 1;
}

void CSimMCDevice::storeParameter(int p_register, int p_value)
{
    const int index = CardRegister::ParameterIndex(p_register);
    if (p_register >= 1200 && (p_register - 1200) % 4 == 0 && index < ParameterCount)
        m_parameters[size_t(index)] = p_value;
}

// The simulation has no switches to find: the axes of the command word are
// at their origin at once, and homed.
void CSimMCDevice::homeAxes(int p_axisBits)
{
    QMutexLocker lock(&m_moveMutex);
    m_move.reset();
    for (int axis = 0; axis < CardAxisCount; ++axis) {
        if (p_axisBits & (1 << axis))
            m_status[PulseIndex(axis)] = 0;
    }
    m_status[CardStatus::AxisGoOriginState] |= p_axisBits;
    m_status[CardStatus::RunState] = 0;
}

int CSimMCDevice::WriteRegister(int p_register, int p_value, int p_flag)
{
    return WriteRegisters(p_register, {p_value}, p_flag);
}

int CSimMCDevice::WriteRegisters(int p_register, const QList<int> &p_values, int)
{
    if (p_register == CardRegister::GoOriginBlock) {
        if (!p_values.isEmpty())
            homeAxes(p_values.first() & HomedAxisBits);
        return 1;
    }
    for (int i = 0; i < p_values.size(); ++i)
        storeParameter(p_register + 4 * i, p_values.at(i));
    return 1;
}

int CSimMCDevice::ZeroAxisPositions()
{
    QMutexLocker lock(&m_moveMutex);
    if (m_move) {
        m_move.reset();
        m_status[CardStatus::RunState] = 0;
    }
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
    if (p_channel != 1 && p_channel != 2)
        return 1;
    const std::optional<int32_t> millivolts = DeviceWord::Scaled(p_volts, CardParameter::MillivoltsPerVolt);
    if (!millivolts)
        return 0;
    m_parameters[size_t(CardParameter::DA1 + p_channel - 1)] = *millivolts;
    return 1;
}

double CSimMCDevice::GetDA(int p_channel)
{
    if (p_channel != 1 && p_channel != 2)
        return 0.0;
    return m_parameters[size_t(CardParameter::DA1 + p_channel - 1)] / CardParameter::MillivoltsPerVolt;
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

// The PWM output follows the motion items the FIFO runs: a FIFO the program
// paused or stopped runs none, so its duty is 0 until the next item, as the
// laser lamp that reads it shows.
int CSimMCDevice::PauseFifo()
{
    QMutexLocker lock(&m_mutex);
    if (m_fifoState == Running) {
        m_fifoState = Halted;
        m_parameters[CardParameter::PwmDuty] = 0;
    }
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
    m_parameters[CardParameter::PwmDuty] = 0;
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

// The consumer applies each item under the queue's lock, so the counters and
// the indexes read under it belong to one item.
CCardProgress CSimMCDevice::GetProgress()
{
    QMutexLocker lock(&m_mutex);
    CCardProgress progress;
    progress.pulses = GetAxisPulses(false);
    progress.contour = m_status[CardStatus::CurrentContourIndex];
    progress.item = m_status[CardStatus::CurrentItemIndex];
    return progress;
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
