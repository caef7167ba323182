/*
 * A straight line held as just its two end points, which the placement steps change and the
 * conversion reads.
 */
#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>

// A straight DXF line.
class RLineEntity : public REntity
{
public:
    RLineEntity(double p_x1, double p_y1, double p_z1, double p_x2, double p_y2, double p_z2);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return LineType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    // The two ends may coincide; the conversion then adds no edge.
    gp_Pnt m_start;
    gp_Pnt m_end;
};
