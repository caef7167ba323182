#include "nc/VMItemReceiver.h"

#include "Tools/MissingService.h"
#include "Tools/SysMessenger.h"
#include "nc/AxisConfig.h"
#include "nc/InterpItemQueue.h"
#include "params/ParaLiveValues.h"

#include <QColor>
#include <QObject>

#include <algorithm>
#include <climits>
#include <stdexcept>

VMItemReceiver g_vmItemReceiver(nullptr);

namespace {

// "Hardware.ZF Connect Type" of a follower inside the card, which counts Z
// against the card's sense.
constexpr int ZfInsideCard = 2;

// Milliseconds in whole interpolation cycles, truncated toward zero as the
// card counts them; wide enough for the parameters' whole range.
int MillisecondsToCycles(long long p_ms, int p_cycleUs)
{
    const long long cycles = p_ms * 1000 / p_cycleUs;
    return int(std::clamp<long long>(cycles, INT_MIN, INT_MAX));
}

} // namespace

IInterpItemQueue &VMItemReceiver::Queue() const
{
    return RequireService(m_queue, "The machine's item queue");
}

void VMItemReceiver::AddItem(const CInterpItem &p_item)
{
    CInterpItem item = p_item;
    if (GetHardPara()->m_zfConnectType == ZfInsideCard)
        item.axis[NCAlgorithm::InterpZ] = std::int16_t(-item.axis[NCAlgorithm::InterpZ]);
    Queue().AddInterpItem(item);
}

void VMItemReceiver::StartInterp()
{
    IInterpItemQueue &queue = Queue();
    int lookAheadCycles = 0;
    int delayCycles = 0;
    CurveShiftCycles(*GetHardPara(), lookAheadCycles, delayCycles);
    queue.ResetInterpItems(lookAheadCycles, delayCycles);
    m_planOpen = true;
    queue.ClearInterpItems();
}

void VMItemReceiver::CurveShiftCycles(const CHardPara &p_hard, int &p_lookAheadCycles, int &p_delayCycles)
{
    const int cycleUs = p_hard.m_interpCycle;
    if (cycleUs <= 0)
        throw std::runtime_error("Interp Cycle must be greater than 0.");
    const long long delayMs = p_hard.m_curveFollowDelayTime;
    const long long forwardMs = p_hard.m_curveForwardTime;
    // A follower that leads (negative delay) needs the arc-marking stretches
    // that much earlier too.
    p_lookAheadCycles = MillisecondsToCycles(forwardMs + std::max(-delayMs, 0LL), cycleUs);
    p_delayCycles = MillisecondsToCycles(delayMs, cycleUs);
}

void VMItemReceiver::EndInterp()
{
    IInterpItemQueue &queue = Queue();
    queue.MarkPlanEnd();
    queue.EndPlanning();
    m_planOpen = false;
}

void VMItemReceiver::AbortInterp(const QString &p_reason)
{
    ItemReceiver::AbortInterp(p_reason);
    if (!m_planOpen || !m_queue)
        return;
    m_planOpen = false;
    m_queue->EndPlanning();
    m_queue->StopRun();
    CSysMessenger::GetInstance()->OutputMsg(
        QObject::tr("Plan failed, machine run stopped: %1").arg(p_reason), QColor(255, 97, 2), 0, 0,
        false, true);
}
