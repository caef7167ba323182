#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

// A DXF ellipse or elliptic arc, counter-clockwise from the start to the end
// parameter (eccentric anomalies, radians).  The point of parameter t is the
// centre + a cos t along the major axis + b sin t along the major axis turned
// by +90 degrees, with a the length of the major axis vector and b = a * ratio.
// m_mirrored has the meaning it has for the arc.
class REllipseEntity : public REntity
{
public:
    REllipseEntity(double p_cx, double p_cy, double p_cz, double p_mx, double p_my, double p_mz,
                   double p_ratio, double p_startParam, double p_endParam);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return EllipseType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    // Any factors: the image of the ellipse under the scaling is again an
    // ellipse, whose axes are found anew.
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    gp_Pnt PointAt(double p_param) const;
    // The parameter of the point's direction from the centre, in [0, 2*pi).
    double ParamOf(const gp_Pnt &p_point) const;

    gp_Pnt m_centre;
    gp_Vec m_majorAxis;
    double m_ratio;
    double m_startParam;
    double m_endParam;
    bool m_mirrored = false;

private:
    double MajorAngle() const;
};
