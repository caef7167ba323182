#pragma once

#include "geometry/AxisCoord.h"
#include "geometry/CenterSeekSection.h"

#include <gp_Ax1.hxx>

class CTubeCore;

// Finds the work origin and the rotation (B axis) centre from two probes of
// the section: the first face up, then the reference face turned up by the
// section angle.
class CRotateCenterSolver
{
public:
    // False when the section has no reference face (or the angle is zero).
    bool Init(const CTubeCore *p_core);

    double SectionAngle() const { return m_section.faceAngle; }
    // A measurement counts when its validity value is above 0.
    void SetMeasurement1(const CAxisCoord &p_measured, double p_validity);
    void SetMeasurement2(const CAxisCoord &p_measured, double p_validity);

    // False (origin untouched) when nothing could be computed.
    bool ComputeSeekOriginOffset(CAxisCoord &p_origin) const;
    // False (centre untouched) when the turn leaves no unique centre.
    bool ComputeRotateCenter(gp_Ax1 &p_centre) const;

    const CenterSeekSection &Section() const { return m_section; }

private:
    CenterSeekSection m_section;
};
