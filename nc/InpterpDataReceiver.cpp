/*
 * Turns each interpolation cycle into one motion item for the item receiver. The setters only
 * store switches, curves and rates, which EmitCycle reads afresh, so a change takes effect from
 * the next laser computation. In each cycle the craft events run first, then the displacements
 * become whole pulses, the path speed picks duty and frequency, and the item goes out followed by
 * its path position. CloseRun ends the sequence. The fractional pulses live in the receiver, not
 * here, and carry over from cycle to cycle.
 */
#include "nc/InpterpDataReceiver.h"

#include "nc/ArcEvent.h"
#include "nc/CraftEvent.h"
#include "nc/InpterpDataReceiverPrivate.h"
#include "nc/ItemReceiver.h"
#include "nc/PulseCarry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NCAlgorithm {

namespace {

// Below this turn per cycle the tube counts as standing.
constexpr double RotationThreshold = 0.00001;

// Nearest integer with halves going up.
double RoundHalfUp(double p_value)
{
    // Adding a half before the floor sends 2.5 to 3 and -2.5 to -2.
    return std::floor(p_value + 0.5);
}

// The card's fields are 8 and 16 bits wide; curve values beyond them are held
// at the field's end instead of wrapping round.
template <typename Field>
Field ToField(double p_value)
{
    // Drops the fraction before clamping: for an 8-bit field 50.5 gives 50, 300 gives 255 and -3
    // gives 0.
    const double truncated = std::trunc(p_value);
    return Field(std::clamp(truncated, 0.0, double(std::numeric_limits<Field>::max())));
}

} // namespace

CInpterpDataReceiver::CInpterpDataReceiver(const AxisConfigs &p_axes, int p_maxPulsePerCycle,
                                           ItemReceiver *p_receiver, bool p_arcMarkingEnabled)
    : d(std::make_unique<CInpterpDataReceiverPrivate>())
{
    d->axes = p_axes;
    d->maxPulsePerCycle = p_maxPulsePerCycle;
    // Held as a plain pointer and not deleted here, so the receiver must outlive this object.
    d->receiver = p_receiver;
    d->arcMarkingEnabled = p_arcMarkingEnabled;
    d->owner = this;
}

CInpterpDataReceiver::~CInpterpDataReceiver() = default;

void CInpterpDataReceiver::AddItem(const CInterpItem &p_item)
{
    d->receiver->AddItem(p_item);
}

void CInpterpDataReceiver::AddCraftEvents(const std::vector<std::shared_ptr<ICraftEvent>> &p_events)
{
    if (p_events.empty())
        return;
    for (const std::shared_ptr<ICraftEvent> &event : p_events) {
        event->Bind(d->owner);
        d->events.push_back(event);
    }
    // RunCraftEvents stops at the first start beyond the current position, so it relies on this
    // order; events with equal starts keep the order they were added in.
    std::stable_sort(d->events.begin(), d->events.end(), [](const auto &a, const auto &b) {
        return a->Bound()->start < b->Bound()->start;
    });
    d->pendingEvents.assign(d->events.begin(), d->events.end());
}

void CInpterpDataReceiver::SetArcRanges(const std::vector<std::pair<double, double>> &p_ranges)
{
    if (!d->arcMarkingEnabled)
        return;
    std::vector<std::shared_ptr<ICraftEvent>> events;
    for (const auto &[start, end] : p_ranges)
        events.push_back(std::make_shared<CArcEvent>(start, end));
    AddCraftEvents(events);
}

void CInpterpDataReceiver::SetLaserEnable(bool p_enable)
{
    d->laserEnable = p_enable;
}

void CInpterpDataReceiver::SetLaserOn(bool p_on)
{
    d->laserOn = p_on;
}

void CInpterpDataReceiver::SetArcMark(bool p_arcMark)
{
    d->arcMode = p_arcMark;
}

void CInpterpDataReceiver::SetPWMCurve(const FollowCurve &p_curve)
{
    d->pwmCurve = p_curve;
}

void CInpterpDataReceiver::SetFreqCurve(const FollowCurve &p_curve)
{
    d->freqCurve = p_curve;
}

void CInpterpDataReceiver::SetArcPWMCurve(const FollowCurve &p_curve)
{
    d->arcPwmCurve = p_curve;
}

void CInpterpDataReceiver::SetArcFreqCurve(const FollowCurve &p_curve)
{
    d->arcFreqCurve = p_curve;
}

void CInpterpDataReceiver::SetLaserRate(double p_power, double p_frequency)
{
    d->powerRate = p_power;
    d->frequencyRate = p_frequency;
}

// The arc curve needs both arc mode and a turning tube; straight cycles in arc mode still use the
// plain curve. The rotating flag is the one EmitCycle set last.
const FollowCurve &CInpterpDataReceiverPrivate::ActivePwmCurve() const
{
    return arcMode && rotating ? arcPwmCurve : pwmCurve;
}

const FollowCurve &CInpterpDataReceiverPrivate::ActiveFreqCurve() const
{
    return arcMode && rotating ? arcFreqCurve : freqCurve;
}

// Takes an event through Enter, Execute and Leave as the position advances. With a stretch from 10
// to 10.4 and cycles at 9.8, 10.1, 10.3 and 10.5, it enters at 10.1, executes at 10.3 and leaves
// at 10.5.
void CInpterpDataReceiverPrivate::RunCraftEvents(double p_natura)
{
    if (pendingEvents.empty() && activeEvents.empty())
        return;
    std::vector<const ICraftEvent *> enteredNow;
    for (auto it = pendingEvents.begin(); it != pendingEvents.end();) {
        const double start = (*it)->Bound()->start;
        if (start > p_natura)
            break;
        // A run that starts inside an event's stretch does not enter it.
        if (start < lastNatura) {
            ++it;
            continue;
        }
        (*it)->Enter();
        enteredNow.push_back(it->get());
        activeEvents.push_back(*it);
        it = pendingEvents.erase(it);
    }
    for (auto it = activeEvents.begin(); it != activeEvents.end();) {
        // Tested for events entered in this same cycle too, so a stretch shorter than one cycle is
        // entered and left at once without Execute.
        if (p_natura >= (*it)->Bound()->end) {
            (*it)->Leave();
            it = activeEvents.erase(it);
            continue;
        }
        if (std::find(enteredNow.begin(), enteredNow.end(), it->get()) == enteredNow.end())
            (*it)->Execute();
        ++it;
    }
}

void CInpterpDataReceiverPrivate::EmitCycle(double p_natura, double p_speed, double p_dx,
                                            double p_dy, double p_dz, double p_dA)
{
    // Set before any curve is chosen, because the curve selection below depends on it.
    rotating = std::abs(p_dA) > RotationThreshold;
    RunCraftEvents(p_natura);
    // Moved on only after the events have run, since they compare their starts with the previous
    // cycle's position.
    lastNatura = p_natura;
    double *comp = receiver->GetCompPulse();
    const std::array<int, 4> pulses =
        PulseCarry::Take(comp, {p_dx, p_dy, p_dz, p_dA}, axes, maxPulsePerCycle);
    int duty = 0;
    int frequency = 0;
    if (laserEnable && laserOn) {
        // The curve value is rounded before the rate applies: 100.5 at rate 0.5 becomes 101, then
        // 50.5, and is sent as 50.
        duty = ToField<std::uint8_t>(RoundHalfUp(ActivePwmCurve().Value(p_speed)) * powerRate);
        frequency =
            ToField<std::uint16_t>(RoundHalfUp(ActiveFreqCurve().Value(p_speed)) * frequencyRate);
    }
    receiver->AddItem(CInterpItem::MakeMotion(pulses, duty, frequency));
    receiver->SetItemNatura(p_natura);
    // Comes last because it needs the pulses actually sent to update the carry for the next cycle.
    PulseCarry::Settle(comp, pulses);
}

// Unlike EmitCycle, it sends the frequency for speed 0 even when the laser is switched off; only
// the duty is forced to 0.
void CInpterpDataReceiverPrivate::CloseRun()
{
    const int frequency =
        ToField<std::uint16_t>(RoundHalfUp(ActiveFreqCurve().Value(0.0)) * frequencyRate);
    receiver->AddItem(CInterpItem::MakeMotion({0, 0, 0, 0}, 0, frequency));
    for (const std::shared_ptr<ICraftEvent> &event : activeEvents)
        event->Leave();
}

} // namespace NCAlgorithm
