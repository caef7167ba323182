/*
 * Map takes the flat X through WrapUnrolled, treats its absolute value as a distance from the top
 * centre and puts the sign back on x at the end, so both halves share one calculation. Y passes
 * through unchanged, and a tube of another type makes it throw.
 */
#include "import/SquareCoatAlgorithm.h"

#include <cmath>
#include <stdexcept>

// The band arithmetic runs partly in 32-bit floats: the wrapped drawings of
// earlier parts were made so, and the cut must land where it always did.
gp_Pnt SquareCoatAlgorithm::Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex) const
{
    if (m_tubeCore.Type() != RectangleTube)
        throw std::runtime_error("tube is not Square tube");
    const double height = m_tubeCore.SizeZ();
    const double width = m_tubeCore.SizeX();
    const double radius = m_tubeCore.CornerRadius();
    const double halfPerimeter = float(width + height + M_PI * radius - 4.0 * radius);
    // Running distances at which the stretches end: width 40, height 20 and radius 5 give 15,
    // 22.85, 32.85 and 40.71, and the last 15 along the bottom end at the half perimeter, 55.71.
    const double topHalf = width / 2.0 - radius;
    const double upperCornerEnd = topHalf + M_PI * radius / 2.0;
    const double sideEnd = upperCornerEnd + (height - 2.0 * radius);
    const double lowerCornerEnd = sideEnd + M_PI * radius / 2.0;
    const double cornerCentreZ = height / 2.0 - radius;

    const double u = WrapUnrolled(p_flat.X(), halfPerimeter);
    const double sign = u < 0.0 ? -1.0 : 1.0;
    const double a = std::abs(u);
    bool curved = false;
    double x = 0.0;
    double z = 0.0;
    if (a < topHalf) {
        x = a;
        z = height / 2.0;
    } else if (a < upperCornerEnd) {
        // With a zero radius this range is empty, so the division is not reached.
        const float theta = float(a - topHalf) / float(radius);
        x = topHalf + radius * std::sin(theta);
        z = cornerCentreZ + radius * std::cos(theta);
        curved = true;
    } else if (a < sideEnd) {
        x = width / 2.0;
        z = cornerCentreZ - float(a - upperCornerEnd);
    } else if (a < lowerCornerEnd) {
        const float theta = float(a - sideEnd) / float(radius);
        x = topHalf + radius * std::cos(theta);
        z = -cornerCentreZ - radius * std::sin(theta);
        curved = true;
    } else {
        x = topHalf - float(a - lowerCornerEnd);
        z = -height / 2.0;
    }
    if (p_curved != nullptr)
        *p_curved = curved;
    if (p_curveIndex != nullptr)
        *p_curveIndex = 0;
    return gp_Pnt(sign * x, p_flat.Y(), z);
}
