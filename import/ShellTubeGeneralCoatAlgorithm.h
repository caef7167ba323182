#pragma once

#include "import/PointCoatAlgorithm.h"

#include <vector>

// Wraps onto any section by walking the outer section by arc length from its
// top point (where a vertical ray from the section origin leaves it, or the
// start of the first curve when it meets none), in the direction of its
// curves.
class ShellTubeGeneralCoatAlgorithm : public PointCoatAlgorithm
{
public:
    explicit ShellTubeGeneralCoatAlgorithm(const CTubeCore &p_core);

    gp_Pnt Map(const gp_Pnt &p_flat, bool *p_curved, int *p_curveIndex = nullptr) const override;
    int LastCurveIndex() const override;

    double TopOffset() const { return m_topOffset; }
    double SectionLength() const { return m_sectionLength; }

private:
    double m_topOffset = 0.0;
    double m_sectionLength = 0.0;
    std::vector<bool> m_curvedCurves;
};
