#pragma once

#include "nc/AxisConfig.h"
#include "nc/FollowCurve.h"

#include <list>
#include <memory>
#include <vector>

namespace NCAlgorithm {

class CInpterpDataReceiver;
class ICraftEvent;
class ItemReceiver;

// The state of an interpolation data receiver and the two operations the
// interpolator drives it with.
struct CInpterpDataReceiverPrivate
{
    double lastNatura = 0.0;
    ItemReceiver *receiver = nullptr;
    bool laserOn = true;
    bool laserEnable = true;
    std::vector<std::shared_ptr<ICraftEvent>> events;
    AxisConfigs axes{};
    FollowCurve pwmCurve;
    FollowCurve freqCurve;
    int maxPulsePerCycle = 0;
    std::list<std::shared_ptr<ICraftEvent>> activeEvents;
    std::list<std::shared_ptr<ICraftEvent>> pendingEvents;
    FollowCurve arcPwmCurve;
    FollowCurve arcFreqCurve;
    bool arcMode = false;
    bool rotating = false;
    bool arcMarkingEnabled = false;
    double powerRate = 1.0;
    double frequencyRate = 1.0;
    CInpterpDataReceiver *owner = nullptr;

    // One interpolation cycle that reaches path position p_natura at path
    // speed p_speed, moving the axes by the displacements (mm, radians for A).
    // Throws std::exception when the card cannot take the cycle's pulses.
    void EmitCycle(double p_natura, double p_speed, double p_dx, double p_dy, double p_dz,
                   double p_dA);
    // Ends a run: a last cycle at rest with the laser dark, and every active
    // event left.
    void CloseRun();

private:
    void RunCraftEvents(double p_natura);
    const FollowCurve &ActivePwmCurve() const;
    const FollowCurve &ActiveFreqCurve() const;
};

} // namespace NCAlgorithm
