#pragma once

#include "import/PointCoatAlgorithm.h"

// Wraps onto a round tube: the unrolled position is the arc length from the
// top of the outer circle, positive towards +X.
class CircleCoatAlgorithm : public PointCoatAlgorithm
{
public:
    using PointCoatAlgorithm::PointCoatAlgorithm;
    gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex = nullptr) const override;
};
