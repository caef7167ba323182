/*
 * Stores a polyline vertex and moves its position; it draws nothing itself, since an edge needs
 * two vertices.
 */
#include "RVertexEntity.h"

#include "import/DxfGeometry.h"

RVertexEntity::RVertexEntity(double p_x, double p_y, double p_z, double p_bulge)
    : m_position(p_x, p_y, p_z), m_bulge(p_bulge)
{
}

void RVertexEntity::AddToCompound(const BRep_Builder &, TopoDS_Compound &)
{
}

QSharedPointer<REntity> RVertexEntity::Clone() const
{
    return QSharedPointer<RVertexEntity>::create(*this);
}

void RVertexEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_position.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

// Moves the position only. The bulge stays as it is, so the change of sign under mirroring is left
// to the polyline.
void RVertexEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    DxfGeometry::ScaleAsLinePoint(m_position, p_centre, p_fx, p_fy);
}

void RVertexEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    DxfGeometry::RotateAboutZ(m_position, p_centre, p_angle);
}
