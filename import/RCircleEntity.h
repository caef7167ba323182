#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>

// A full DXF circle: one closed edge.
class RCircleEntity : public REntity
{
public:
    RCircleEntity(double p_cx, double p_cy, double p_cz, double p_radius);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return CircleType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    // An even scaling only: the radius follows the size of the x factor.
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    gp_Pnt m_centre;
    double m_radius;
};
