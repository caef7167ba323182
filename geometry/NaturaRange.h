#pragma once

#include "geometry/NaturaPosition.h"

#include <vector>

// A stretch of a contour between two natural positions.  On a closed contour a
// range whose second end is not beyond its first wraps over the start.
class NaturaRange
{
public:
    NaturaRange() = default;
    NaturaRange(const NaturaPosition &p_first, const NaturaPosition &p_second);

    // [pos - before, pos + after]; refused when the stretch is longer than the contour.
    static NaturaRange Around(const NaturaPosition &p_pos, double p_before, double p_after);
    // The non-wrapping range from the smallest to the largest of the four ends.
    static NaturaRange Span(const NaturaRange &p_a, const NaturaRange &p_b);

    // True when one of this range's ends lies in the other range; not symmetric.
    bool Overlaps(const NaturaRange &p_other) const;
    // The smallest range covering this and an overlapping range.
    NaturaRange Union(const NaturaRange &p_other) const;

    NaturaRange Reversed() const;
    NaturaRange Rebased(double p_origin) const;
    NaturaRange Scaled(double p_newMax) const;

    NaturaPosition first;
    NaturaPosition second;
};

// The ranges of the list with every overlapping pair merged into one.
std::vector<NaturaRange> MergeNaturaRanges(const std::vector<NaturaRange> &p_ranges);
