#pragma once

#include "nc/VelocityBound.h"

#include <vector>

namespace NCAlgorithm {

// Merges the bounds of a path with the bounds that craft events impose on
// stretches of it; both lists cover the path without gaps.  Each piece of the
// result takes the tighter of the two limits, and neighbouring pieces meet at
// the lower of their boundary speeds.
void CombineVelBounds(std::vector<VelocityBound> &p_result,
                      const std::vector<VelocityBound> &p_pathBounds,
                      const std::vector<VelocityBound> &p_extraBounds);

} // namespace NCAlgorithm
