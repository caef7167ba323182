/*
 * Maps a point of the unrolled band by its distance from the top centre, once WrapUnrolled has
 * brought it within half a perimeter; Y passes through unchanged.
 */
#include "import/ObroundCoatAlgorithm.h"

#include <cmath>
#include <stdexcept>

// 32-bit floats in the band arithmetic, as for the rectangular tube.
gp_Pnt ObroundCoatAlgorithm::Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex) const
{
    if (m_tubeCore.Type() != ObroundTube)
        throw std::runtime_error("tube is not Obround tube");
    const double radius = m_tubeCore.SizeZ() / 2.0;
    const double straight = m_tubeCore.SizeX() - m_tubeCore.SizeZ();
    const double halfPerimeter = float(M_PI * radius + straight);
    const double topHalf = straight / 2.0;
    const double endEnd = topHalf + M_PI * radius;

    const double u = WrapUnrolled(p_flat.X(), halfPerimeter);
    const double sign = u < 0.0 ? -1.0 : 1.0;
    const double a = std::abs(u);
    bool curved = false;
    double x = 0.0;
    double z = 0.0;
    // For a 100 by 40 tube the top ends at 30 and the arc at about 92.8. Position 50 is on the arc
    // at theta 1, giving x 46.8 and z 10.8; position 100 is on the bottom at x 22.8.
    if (a < topHalf) {
        x = a;
        z = radius;
    } else if (a < endEnd) {
        const float theta = float(a - topHalf) / float(radius);
        x = topHalf + radius * std::sin(theta);
        z = radius * std::cos(theta);
        curved = true;
    } else {
        x = topHalf - float(a - endEnd);
        z = -radius;
    }
    if (p_curved != nullptr)
        *p_curved = curved;
    if (p_curveIndex != nullptr)
        *p_curveIndex = 0;
    return gp_Pnt(sign * x, p_flat.Y(), z);
}
