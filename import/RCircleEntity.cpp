/*
 * Keeps a circle as centre and radius, lets the placement steps change these, and builds the
 * closed edge from them on conversion.
 */
#include "RCircleEntity.h"

#include "import/DxfGeometry.h"

#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <gp_Circ.hxx>

#include <cmath>

RCircleEntity::RCircleEntity(double p_cx, double p_cy, double p_cz, double p_radius)
    : m_centre(p_cx, p_cy, p_cz), m_radius(p_radius)
{
}

void RCircleEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    const gp_Circ circle = DxfGeometry::DrawingCircle(m_centre, m_radius);
    DxfGeometry::AddCurveEdge(p_builder, p_compound, GC_MakeCircle(circle).Value());
}

QSharedPointer<REntity> RCircleEntity::Clone() const
{
    return QSharedPointer<RCircleEntity>::create(*this);
}

void RCircleEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_centre.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

// Factors of clearly different size do not reach a circle through an insert, which makes an
// ellipse of it first.
void RCircleEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    DxfGeometry::ScaleAsLinePoint(m_centre, p_centre, p_fx, p_fy);
    // The sign stays: a negative radius is refused by the conversion, in a block as outside.
    m_radius *= std::abs(p_fx);
}

void RCircleEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    // The radius needs no change, and a full circle has no start angle to turn.
    DxfGeometry::RotateAboutZ(m_centre, p_centre, p_angle);
}
