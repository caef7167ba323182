/*
 * Converts axis displacements to whole pulses and keeps the remainder in the caller's four
 * compensation values.
 */
#include "nc/PulseCarry.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace NCAlgorithm {

// With 0.6 pulses carried and 0.9 added, the value is 1.5 and Take returns 1; Settle later leaves
// 0.5. Until Settle runs, the values still contain the returned pulses.
std::array<int, 4> PulseCarry::Take(double *p_comp, const std::array<double, 4> &p_displacement,
                                    const AxisConfigs &p_axes, int p_maxPulsePerCycle)
{
    std::array<int, 4> pulses{};
    for (size_t i = 0; i < 4; ++i) {
        p_comp[i] += p_displacement[i] * p_axes[i].pulsesPerUnit;
        pulses[i] = int(std::trunc(p_comp[i]));
    }
    for (size_t i = 0; i < 4; ++i) {
        // Z follows the height controller's own limits; the card checks X, Y and A.
        if (int(i) != InterpZ && std::abs(pulses[i]) >= p_maxPulsePerCycle)
            throw std::runtime_error("mark pulse max than Max Pulse Per Cycle.");
    }
    return pulses;
}

void PulseCarry::Settle(double *p_comp, const std::array<int, 4> &p_pulses)
{
    for (size_t i = 0; i < 4; ++i)
        p_comp[i] -= p_pulses[i];
}

} // namespace NCAlgorithm
