#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>

// One vertex of a polyline, held by value in the polyline's list.  The bulge
// is the tangent of a quarter of the included angle of the segment to the
// next vertex: positive counter-clockwise, 0 straight.
class RVertexEntity : public REntity
{
public:
    RVertexEntity() = default;
    RVertexEntity(double p_x, double p_y, double p_z, double p_bulge);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return VertexType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    gp_Pnt m_position;
    double m_bulge = 0.0;
};
