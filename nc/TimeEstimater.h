#pragma once

#include "nc/ItemReceiver.h"

namespace NCAlgorithm {

// Turns the item stream of a plan into an estimated machining time by
// counting, not by simulating the machine: a fixed time per motion cycle,
// the dwell times, and a flat allowance for the PLC sequences that cut,
// close or search the follow height.
class TimeEstimater : public ItemReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override;

    // The estimated time of every item received so far, in seconds.
    double TotalSeconds() const { return m_totalSeconds; }

private:
    double m_totalSeconds = 0.0;
};

} // namespace NCAlgorithm
