#pragma once

#include "import/PointCoatAlgorithm.h"

// Wraps onto an obround tube: from the top centre along the top face, round
// the half-circle end and along the bottom face to its centre; negative
// positions run the mirror path on -X.
class ObroundCoatAlgorithm : public PointCoatAlgorithm
{
public:
    using PointCoatAlgorithm::PointCoatAlgorithm;
    gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex = nullptr) const override;
};
