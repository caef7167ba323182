#pragma once

#include "nc/AxisConfig.h"

#include <array>

namespace NCAlgorithm {

// Turns per-cycle axis displacements into whole motor pulses, carrying the
// fraction of a pulse to the next cycle so that no motion is lost over a run.
// A producer calls Take, builds and hands over its item, then Settle.
class PulseCarry
{
public:
    // Adds the displacement (mm, radians for A) to the compensation values
    // and returns their whole parts, truncated toward zero.  Throws when the
    // X, Y or A count reaches the card's pulse limit per cycle; the
    // compensation values then keep the added displacement.
    static std::array<int, 4> Take(double *p_comp, const std::array<double, 4> &p_displacement,
                                   const AxisConfigs &p_axes, int p_maxPulsePerCycle);
    // Removes the emitted pulses from the compensation values.
    static void Settle(double *p_comp, const std::array<int, 4> &p_pulses);
};

} // namespace NCAlgorithm
