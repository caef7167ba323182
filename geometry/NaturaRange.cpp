/*
 * Builds, compares and joins stretches of a contour, leaving the wrapping of single positions to
 * NaturaPosition. Union picks its rule by how many of the two ranges run over the start, and
 * MergeNaturaRanges applies it until no two ranges overlap.
 */
#include "geometry/NaturaRange.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

bool Wraps(const NaturaRange &p_range)
{
    return p_range.second.natura < p_range.first.natura;
}

NaturaRange SmallestToLargest(const NaturaRange &p_a, const NaturaRange &p_b)
{
    std::array<NaturaPosition, 4> ends{p_a.first, p_a.second, p_b.first, p_b.second};
    std::sort(ends.begin(), ends.end());
    return {ends.front(), ends.back()};
}

NaturaRange UnionOfWrappingAndPlain(const NaturaRange &p_wrapping, const NaturaRange &p_plain)
{
    if (p_plain.first.IsInRange(p_wrapping) && p_plain.second.IsInRange(p_wrapping))
        return p_wrapping;
    // With a wrapping range from 80 to 10, a plain 60 to 85 holds the wrapping start and gives 60
    // to 10. A plain 5 to 30 does not, and gives 80 to 30.
    if (p_wrapping.first.IsInRange(p_plain))
        return {p_plain.first, p_wrapping.second};
    return {p_wrapping.first, p_plain.second};
}

int FindOverlapping(const std::vector<NaturaRange> &p_ranges, int *p_other)
{
    const int count = int(p_ranges.size());
    for (int i = 0; i < count; ++i) {
        // Both orders of a pair are tried because Overlaps is not symmetric: 0 to 100 has no end
        // inside 40 to 50, but 40 to 50 has both ends inside 0 to 100.
        for (int j = 0; j < count; ++j) {
            if (i != j && p_ranges[i].Overlaps(p_ranges[j])) {
                *p_other = j;
                return i;
            }
        }
    }
    return -1;
}

} // namespace

NaturaRange::NaturaRange(const NaturaPosition &p_first, const NaturaPosition &p_second)
    : first(p_first)
    , second(p_second)
{}

NaturaRange NaturaRange::Around(const NaturaPosition &p_pos, double p_before, double p_after)
{
    if (p_before + p_after > p_pos.maxNatura)
        throw std::exception();
    // On a closed contour of 100, position 95 with 10 on each side becomes 85 to 5, a wrapping
    // range.
    return {p_pos.Subtract(p_before), p_pos.Add(p_after)};
}

NaturaRange NaturaRange::Span(const NaturaRange &p_a, const NaturaRange &p_b)
{
    return SmallestToLargest(p_a, p_b);
}

bool NaturaRange::Overlaps(const NaturaRange &p_other) const
{
    return first.IsInRange(p_other) || second.IsInRange(p_other);
}

NaturaRange NaturaRange::Union(const NaturaRange &p_other) const
{
    const bool thisWraps = Wraps(*this);
    const bool otherWraps = Wraps(p_other);
    if (!first.bClosed || (!thisWraps && !otherWraps))
        return SmallestToLargest(*this, p_other);

    if (thisWraps && otherWraps) {
        const NaturaPosition &start = p_other.first.natura < first.natura ? p_other.first : first;
        const NaturaPosition &end = p_other.second.natura > second.natura ? p_other.second : second;
        return {start, end};
    }
    return thisWraps ? UnionOfWrappingAndPlain(*this, p_other)
                     : UnionOfWrappingAndPlain(p_other, *this);
}

NaturaRange NaturaRange::Reversed() const
{
    // The ends swap places as well as being mirrored, so the range still runs forwards: 10 to 30
    // of 100 becomes 70 to 90.
    return {second.Reversed(), first.Reversed()};
}

NaturaRange NaturaRange::Rebased(double p_origin) const
{
    return {first.Rebased(p_origin), second.Rebased(p_origin)};
}

NaturaRange NaturaRange::Scaled(double p_newMax) const
{
    return {first.Scaled(p_newMax), second.Scaled(p_newMax)};
}

std::vector<NaturaRange> MergeNaturaRanges(const std::vector<NaturaRange> &p_ranges)
{
    std::vector<NaturaRange> merged = p_ranges;
    // Every merge shortens the list, so the search ends.
    int other = -1;
    for (int i = FindOverlapping(merged, &other); i >= 0; i = FindOverlapping(merged, &other)) {
        // The union is stored before the erase, which shifts the indices behind it. From 0 to 10,
        // 5 to 20 and 18 to 30 the first pass makes 0 to 20, the second 0 to 30.
        merged[i] = merged[i].Union(merged[other]);
        merged.erase(merged.begin() + other);
    }
    return merged;
}
