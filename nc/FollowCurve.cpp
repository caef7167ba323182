/*
 * Keeps a curve as sorted points plus one line per gap, so that a lookup only finds its gap and
 * evaluates that line.
 */
#include "nc/FollowCurve.h"

#include <algorithm>
#include <cmath>

namespace NCAlgorithm {

namespace {

// Points closer in x than this are one step of the curve: their mean holds
// over the interval instead of a steep line.
constexpr double NarrowInterval = 1.0;

} // namespace

void FollowCurve::Append(double p_x, double p_y)
{
    m_points.emplace_back(p_x, p_y);
}

void FollowCurve::Compute()
{
    if (m_points.size() < 2)
        return;
    std::sort(m_points.begin(), m_points.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        const auto &[x1, y1] = m_points[i];
        const auto &[x2, y2] = m_points[i + 1];
        // Also keeps two points with equal x from dividing by zero below.
        if (std::abs(x1 - x2) < NarrowInterval) {
            m_coefficients.emplace_back(0.0, (y1 + y2) / 2.0);
        } else {
            const double slope = (y1 - y2) / (x1 - x2);
            // Points (10, 30) and (20, 50) give slope 2 and intercept 10, so x = 15 yields 40.
            m_coefficients.emplace_back(slope, y1 - slope * x1);
        }
    }
}

double FollowCurve::Value(double p_x) const
{
    if (m_points.empty())
        return 0.0;
    if (m_points.size() == 1 || p_x < m_points.front().first)
        return m_points.front().second;
    if (p_x >= m_points.back().first)
        return m_points.back().second;
    for (size_t i = 0; i < m_coefficients.size(); ++i) {
        // The points ascend, so the first right end beyond p_x closes its interval; an x on a
        // shared point takes the line to its right.
        if (m_points[i + 1].first > p_x)
            return m_coefficients[i].first * p_x + m_coefficients[i].second;
    }
    return 0.0;
}

} // namespace NCAlgorithm
