#pragma once

#include "nc/CraftEvent.h"

namespace NCAlgorithm {

// A stretch cut in arc-marking mode: the card is told where it begins and
// ends, and the receiver switches to the arc laser curves meanwhile.
class CArcEvent : public ICraftEvent
{
public:
    CArcEvent(double p_start, double p_end) : ICraftEvent(p_start, p_end) {}

    void Enter() override;
    void Leave() override;
};

} // namespace NCAlgorithm
