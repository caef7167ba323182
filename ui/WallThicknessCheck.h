#pragma once

#include <algorithm>

// The wall of a rectangular tube may not be thicker than its corner radius:
// the inner corner would have no radius left.  Both are taken as at least
// 0.1 mm, so a thin wall without a corner radius passes.
inline bool WallThickerThanCorner(double p_thickness, double p_cornerRadius)
{
    constexpr double SmallestSize = 0.1;
    return std::max(p_thickness, SmallestSize) > std::max(p_cornerRadius, SmallestSize);
}
