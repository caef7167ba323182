#pragma once

#include "geometry/Wire2d.h"
#include "geometry/AxisCoord.h"

#include <Geom2d_Curve.hxx>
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

    double SectionAngle() const { return m_sectionAngle; }
    // A measurement counts when its validity value is above 0.
    void SetMeasurement1(const CAxisCoord &p_measured, double p_validity);
    void SetMeasurement2(const CAxisCoord &p_measured, double p_validity);

    void ComputeSeekOriginOffset(CAxisCoord &p_origin) const;
    // False (centre untouched) when the turn leaves no unique centre.
    bool ComputeRotateCenter(gp_Ax1 &p_centre) const;

private:
    gp_Pnt2d FirstReferencePoint() const;

    CWire2d m_wire;
    double m_sectionAngle = 0.0;
    CAxisCoord m_measurement1;
    double m_validity1 = 0.0;
    CAxisCoord m_measurement2;
    double m_validity2 = 0.0;
    const CTubeCore *m_core = nullptr;
    opencascade::handle<Geom2d_Curve> m_curve1;
    opencascade::handle<Geom2d_Curve> m_curve2;
};
