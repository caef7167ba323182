#pragma once

#include "nc/AxisConfig.h"
#include "nc/InterpItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace NCAlgorithm {

class FollowCurve;
class ICraftEvent;
class ItemReceiver;
struct CInpterpDataReceiverPrivate;

// Stands between an interpolator and an item receiver: turns each cycle's
// displacement into pulses, sets the laser duty and frequency from curves
// over the path speed, runs the craft events placed along the path, and
// hands the finished motion items on.
class CInpterpDataReceiver
{
public:
    CInpterpDataReceiver(const AxisConfigs &p_axes, int p_maxPulsePerCycle,
                         ItemReceiver *p_receiver, bool p_arcMarkingEnabled);
    ~CInpterpDataReceiver();
    CInpterpDataReceiver(const CInpterpDataReceiver &) = delete;
    CInpterpDataReceiver &operator=(const CInpterpDataReceiver &) = delete;

    // Straight through to the item receiver.
    void AddItem(const CInterpItem &p_item);
    // Binds the events to this receiver and queues every event it holds,
    // these and earlier ones, to be entered in order of their start.
    void AddCraftEvents(const std::vector<std::shared_ptr<ICraftEvent>> &p_events);
    // With arc marking enabled, one arc event per (start, end) stretch.
    void SetArcRanges(const std::vector<std::pair<double, double>> &p_ranges);

    void SetLaserEnable(bool p_enable);
    void SetLaserOn(bool p_on);
    void SetArcMark(bool p_arcMark);
    void SetPWMCurve(const FollowCurve &p_curve);
    void SetFreqCurve(const FollowCurve &p_curve);
    void SetArcPWMCurve(const FollowCurve &p_curve);
    void SetArcFreqCurve(const FollowCurve &p_curve);
    void SetLaserRate(double p_power, double p_frequency);

    CInpterpDataReceiverPrivate *PrivatePointer() const { return d.get(); }

private:
    std::unique_ptr<CInpterpDataReceiverPrivate> d;
};

} // namespace NCAlgorithm
