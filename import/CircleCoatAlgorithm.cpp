/*
 * Bends a flat point round the tube's circle by turning x into an angle, while y passes through
 * unchanged.
 */
#include "import/CircleCoatAlgorithm.h"

#include <cmath>
#include <stdexcept>

gp_Pnt CircleCoatAlgorithm::Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex) const
{
    if (m_tubeCore.Type() != CircleTube)
        throw std::runtime_error("tube is not circle tube");
    const double radius = m_tubeCore.CornerRadius();
    const double theta = WrapUnrolled(p_flat.X(), M_PI * radius) / radius;
    if (p_curved != nullptr)
        *p_curved = true;
    if (p_curveIndex != nullptr)
        *p_curveIndex = 0;
    // At radius 10, a theta of π/2 gives (10, y, 0).
    return gp_Pnt(radius * std::sin(theta), p_flat.Y(), radius * std::cos(theta));
}
