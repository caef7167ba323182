#pragma once

#include "nc/CraftEvent.h"

namespace NCAlgorithm {

// A stretch cut with scaled laser power and frequency, such as the start and
// the end of a contour.
class CLaserRateEvent : public ICraftEvent
{
public:
    CLaserRateEvent(double p_start, double p_end, double p_powerFactor, double p_frequencyFactor);

    void Execute() override;
    void Enter() override;
    void Leave() override;

private:
    double m_powerFactor;
    double m_frequencyFactor;
};

} // namespace NCAlgorithm
