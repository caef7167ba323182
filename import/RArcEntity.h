#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>

class gp_Ax1;

// A DXF arc: counter-clockwise from the start angle to the end angle.  A
// mirroring scale sets m_mirrored: the arc that the angles describe then runs
// from the end angle to the start angle, which the conversion settles.
class RArcEntity : public REntity
{
public:
    RArcEntity(double p_cx, double p_cy, double p_cz, double p_radius, double p_startAngle,
               double p_endAngle);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return ArcType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    // Uneven factors act only through their signs; the radius follows the x factor.
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;
    // Reflects the arc in the axis line (one parallel to +X or +Y).
    void Mirror(const gp_Ax1 &p_axis);

    gp_Pnt m_centre;
    double m_radius;
    double m_startAngle;
    double m_endAngle;
    bool m_mirrored = false;
};
