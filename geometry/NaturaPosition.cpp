/*
 * Does arithmetic on arc lengths along a contour, returning new positions that keep the closed
 * flag. Add and Subtract hand negative lengths to each other, so the code below their first test
 * sees a length that is not negative.
 */
#include "geometry/NaturaPosition.h"

#include "geometry/NaturaRange.h"

#include <cmath>
#include <exception>

NaturaPosition::NaturaPosition(double p_natura, bool p_closed, double p_maxNatura)
    : natura(p_natura)
    , bClosed(p_closed)
    , maxNatura(p_maxNatura)
{}

double NaturaPosition::Ratio() const
{
    return natura / maxNatura;
}

bool NaturaPosition::IsAtStart(double p_tol) const
{
    return std::fabs(natura) < p_tol;
}

bool NaturaPosition::IsAtEnd(double p_tol) const
{
    return std::fabs(natura - maxNatura) < p_tol;
}

NaturaPosition NaturaPosition::Reversed() const
{
    return {maxNatura - natura, bClosed, maxNatura};
}

NaturaPosition NaturaPosition::Scaled(double p_newMax) const
{
    return {natura / maxNatura * p_newMax, bClosed, p_newMax};
}

NaturaPosition NaturaPosition::Add(double p_length) const
{
    if (p_length < 0.0)
        return Subtract(-p_length);
    if (p_length > maxNatura)
        throw std::exception();

    double sum = natura + p_length;
    // With a length of 100, 90 plus 20 gives 10 on a closed contour and 100 on an open one. A sum
    // of exactly 100 stays 100 and does not become 0.
    if (sum > maxNatura)
        sum = bClosed ? sum - maxNatura : maxNatura;
    return {sum, bClosed, maxNatura};
}

NaturaPosition NaturaPosition::Subtract(double p_length) const
{
    if (p_length < 0.0)
        return Add(-p_length);
    if (p_length > maxNatura)
        throw std::exception();

    double difference = natura - p_length;
    if (difference < 0.0)
        difference = bClosed ? difference + maxNatura : 0.0;
    return {difference, bClosed, maxNatura};
}

NaturaPosition NaturaPosition::Rebased(double p_origin) const
{
    if (!bClosed || p_origin < 0.0 || p_origin > maxNatura)
        throw std::exception();

    // An origin beyond the position is reached over the seam: with a length of 100, position 10
    // seen from origin 80 is 10 + 100 - 80 = 30.
    const double rebased = p_origin <= natura ? natura - p_origin : natura + maxNatura - p_origin;
    return {rebased, bClosed, maxNatura};
}

bool NaturaPosition::IsInRange(const NaturaRange &p_range) const
{
    const double first = p_range.first.natura;
    const double second = p_range.second.natura;
    // Both ends belong to the range. A closed range from 90 to 10 fails this test but holds 95 and
    // 5 below, and not 50.
    if (first <= natura && natura <= second)
        return true;

    // A range whose end is not beyond its start covers the seam of a closed
    // contour; [x, x] reads as the whole loop.
    if (bClosed && second <= first)
        return (first <= natura && natura <= maxNatura) || (0.0 <= natura && natura <= second);
    return false;
}
