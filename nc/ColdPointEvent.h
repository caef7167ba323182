#pragma once

#include "nc/CraftEvent.h"

namespace NCAlgorithm {

// A cooling point: the motion comes to rest at the position and the head
// dwells there.
class CColdPointEvent : public ICraftEvent
{
public:
    CColdPointEvent(double p_position, double p_dwellMilliseconds);

    void Enter() override;

private:
    double m_dwell;
};

} // namespace NCAlgorithm
