#pragma once

#include <cstdint>
#include <optional>

// The words a driver sends are whole numbers of a device unit (micrometres,
// tenths of a speed unit, millivolts) made from values in the program's
// units.  A value that is not finite, or whose scaled form the word cannot
// hold, has no word: the driver refuses it before anything is sent, rather
// than let the conversion wrap around or be undefined.
namespace DeviceWord {

// The value times p_scale, truncated toward zero, when a signed 32-bit word
// holds it.
std::optional<int32_t> Scaled(double p_value, double p_scale);
// The same for a word of p_bits bits (at most 32): signed, from -2^(p_bits-1)
// to 2^(p_bits-1) - 1.
std::optional<int32_t> ScaledInBits(double p_value, double p_scale, int p_bits);
// The largest magnitude of a value that Scaled takes at p_scale.
double LargestValue(double p_scale);

} // namespace DeviceWord
