#pragma once

#include "nc/CraftEvent.h"

namespace NCAlgorithm {

// A micro-joint or a fly-cut interval: the laser stays dark over the stretch
// so that the part stays attached.
class CMicroLinkEvent : public ICraftEvent
{
public:
    CMicroLinkEvent(double p_start, double p_end) : ICraftEvent(p_start, p_end) {}

    void Execute() override;
    void Enter() override;
    void Leave() override;
};

} // namespace NCAlgorithm
