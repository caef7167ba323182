#pragma once

#include "devices/DeviceWord.h"

#include <cstdint>
#include <limits>
#include <optional>

// A count of pulses as the card takes it: truncated toward zero, by the
// drivers' rule for a device word.  False when it does not fit the card's
// 32-bit int (or is no number): a length of the catalogue's range times a
// fine pulse equivalent easily passes 2^31.
inline bool ToCardPulses(double p_pulses, int &p_result)
{
    const std::optional<int32_t> word = DeviceWord::Scaled(p_pulses, 1.0);
    if (!word)
        return false;
    p_result = *word;
    return true;
}

// The same for a difference of two pulse positions.
inline bool ToCardPulses(int64_t p_pulses, int &p_result)
{
    if (p_pulses > std::numeric_limits<int>::max() || p_pulses < std::numeric_limits<int>::min())
        return false;
    p_result = int(p_pulses);
    return true;
}

// A stop's deceleration must reach the card: beyond the card's range it is
// sent as the steepest the card takes.
inline int ToStopPulses(double p_pulses)
{
    int pulses = 0;
    return ToCardPulses(p_pulses, pulses) ? pulses : std::numeric_limits<int>::max();
}
