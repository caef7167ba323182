#pragma once

#include <QList>

namespace NCAlgorithm {

class ItemReceiver;

// The planner's half of a section-deformation probe.  Call Arm before the
// probe items go to the machine; WaitForHeights then blocks the planner's
// thread in 50 ms sleeps until the machine has delivered the heights
// (DeliverDeformProbeHeights) and returns them negated, or returns false at
// once when the run is stopped first.
class CDeformProbeWait
{
public:
    static void Arm();
    static bool WaitForHeights(const ItemReceiver &p_receiver, QList<double> &p_negatedHeights);
};

} // namespace NCAlgorithm
