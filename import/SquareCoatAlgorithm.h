#pragma once

#include "import/PointCoatAlgorithm.h"

// Wraps onto a rectangular tube with rounded corners: from the top centre
// along the top face, the upper corner, the side, the lower corner and the
// bottom face to its centre; negative positions run the mirror path on -X.
class SquareCoatAlgorithm : public PointCoatAlgorithm
{
public:
    using PointCoatAlgorithm::PointCoatAlgorithm;
    gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex = nullptr) const override;
};
