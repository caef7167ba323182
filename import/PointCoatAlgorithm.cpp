/*
 * Provides the common base for wrapping flat points onto a tube, and the reduction of a position
 * to one period around zero.
 */
#include "import/PointCoatAlgorithm.h"

#include <cmath>
#include <stdexcept>

PointCoatAlgorithm::PointCoatAlgorithm(const CTubeCore &p_core)
    : m_tubeCore(p_core)
{
}

PointCoatAlgorithm::~PointCoatAlgorithm() = default;

int PointCoatAlgorithm::LastCurveIndex() const
{
    return 0;
}

double WrapUnrolled(double p_u, double p_half)
{
    if (!(p_half > 0.0) || !std::isfinite(p_half))
        throw std::runtime_error("tube section has no length");
    if (!std::isfinite(p_u))
        throw std::runtime_error("point to wrap is no number");
    // Both ends stay as they are. With p_half 100, 250 becomes 50 and 150 becomes -50.
    if (p_u >= -p_half && p_u <= p_half)
        return p_u;
    // remainder() takes whole periods off at once, exactly.
    return std::remainder(p_u, 2.0 * p_half);
}
