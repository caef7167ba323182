#pragma once

#include "geometry/AxisCoord.h"

#include <gp_XY.hxx>

class CTubeCore;

// A probe of one straight outer face, turned up under the head, that folds
// the measured point into the section deformation.
class CFaceProbe
{
public:
    // False for an index outside the section or a face that is not straight.
    bool Init(const CTubeCore *p_core, const CAxisCoord &p_origin, const gp_XY &p_deform,
              int p_faceIndex);

    int FaceIndex() const { return m_faceIndex; }
    double FaceAngle() const { return m_faceAngle; }
    const CAxisCoord &Target() const { return m_target; }
    // The target at origin Y + p_shift.
    CAxisCoord ProbeTarget(double p_shift) const;
    // The deformation with the probe's deviation added; false (p_deform
    // untouched) when the deviation cannot be turned back into the section.
    bool UpdateDeform(const CAxisCoord &p_measured, gp_XY &p_deform) const;

private:
    int m_faceIndex = -1;
    CAxisCoord m_target;
    double m_faceAngle = 0.0;
    gp_XY m_deform{0, 0};
    CAxisCoord m_origin;
};
