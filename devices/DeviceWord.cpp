/*
 * Scales a value, truncates it and yields a word only if the result fits the signed width.
 */
#include "devices/DeviceWord.h"

#include <cmath>
#include <limits>

std::optional<int32_t> DeviceWord::ScaledInBits(double p_value, double p_scale, int p_bits)
{
    const double scaled = std::trunc(p_value * p_scale);
    // For 16 bits this is 32767; truncation came first, so 32767.9 still fits.
    const double largest = std::ldexp(1.0, p_bits - 1) - 1;
    if (!std::isfinite(scaled) || scaled > largest || scaled < -largest - 1)
        return std::nullopt;
    return int32_t(scaled);
}

std::optional<int32_t> DeviceWord::Scaled(double p_value, double p_scale)
{
    return ScaledInBits(p_value, p_scale, 32);
}

double DeviceWord::LargestValue(double p_scale)
{
    return std::numeric_limits<int32_t>::max() / p_scale;
}
