#pragma once

#include <utility>
#include <vector>

namespace NCAlgorithm {

// A piecewise-linear curve y(x), such as the laser duty over the path speed.
// Append the points, then Compute once.
class FollowCurve
{
public:
    void Append(double p_x, double p_y);
    // Sorts the points by x and derives one line per interval.
    void Compute();
    // Clamped to the first and last y outside the points; 0 without points.
    double Value(double p_x) const;

private:
    std::vector<std::pair<double, double>> m_points;
    std::vector<std::pair<double, double>> m_coefficients; // slope, intercept
};

} // namespace NCAlgorithm
