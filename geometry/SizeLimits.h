#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Limits of the numbers the geometry entry points take.  A size, distance or
// radius beyond MaxGeometrySize (a kilometre) belongs to no tube a machine can
// hold, and such numbers, like NaN and infinities, only make the modelling
// library crash, hang or allocate without end.

constexpr double MaxGeometrySize = 1e6;

// The most samples one sampling of a curve may produce.
constexpr double MaxSampleCount = 1e7;

// A finite number no larger in size than MaxGeometrySize.
inline bool IsHoldableSize(double p_value)
{
    return std::isfinite(p_value) && std::abs(p_value) <= MaxGeometrySize;
}

// Every size is holdable.
inline bool AreHoldable(std::initializer_list<double> p_sizes)
{
    return std::all_of(p_sizes.begin(), p_sizes.end(), IsHoldableSize);
}
