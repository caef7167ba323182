/*
 * Keeps a line as its two end points; each placement step treats both alike, and the edge is made
 * from them on conversion.
 */
#include "RLineEntity.h"

#include "import/DxfGeometry.h"

#include <GC_MakeSegment.hxx>
#include <Geom_TrimmedCurve.hxx>

RLineEntity::RLineEntity(double p_x1, double p_y1, double p_z1, double p_x2, double p_y2,
                         double p_z2)
    : m_start(p_x1, p_y1, p_z1), m_end(p_x2, p_y2, p_z2)
{
}

void RLineEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    // A line shorter than this is a point: no edge.
    if (m_start.Distance(m_end) <= 1e-8)
        return;
    // The length test also keeps coinciding points from GC_MakeSegment, whose Value() throws when
    // no segment was built.
    DxfGeometry::AddCurveEdge(p_builder, p_compound, GC_MakeSegment(m_start, m_end).Value());
}

QSharedPointer<REntity> RLineEntity::Clone() const
{
    return QSharedPointer<RLineEntity>::create(*this);
}

void RLineEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    const gp_Vec shift(p_dx, p_dy, p_dz);
    m_start.Translate(shift);
    m_end.Translate(shift);
}

void RLineEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    // Under uneven or mirroring factors the image of a line is still the line between the moved
    // ends, so no flag or correction is needed.
    DxfGeometry::ScaleAsLinePoint(m_start, p_centre, p_fx, p_fy);
    DxfGeometry::ScaleAsLinePoint(m_end, p_centre, p_fx, p_fy);
}

void RLineEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    DxfGeometry::RotateAboutZ(m_start, p_centre, p_angle);
    DxfGeometry::RotateAboutZ(m_end, p_centre, p_angle);
}
