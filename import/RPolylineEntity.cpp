/*
 * Turns a list of vertices into edges between neighbours, straight or circular as the bulge of the
 * vertex a segment starts from tells. AddToCompound walks the list, AddSegment makes at most one
 * edge per pair, and BulgeStartTangent gives an arc its direction at the start. Placement works
 * vertex by vertex.
 */
#include "RPolylineEntity.h"

#include "import/DxfGeometry.h"

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_RangeError.hxx>
#include <gp_Vec.hxx>

#include <cmath>

using DxfGeometry::Pi;
using DxfGeometry::TwoPi;

RPolylineEntity::RPolylineEntity(int p_vertexCount, int p_mCount, int p_nCount, int p_flags,
                                 double p_elevation)
    : m_vertexCount(p_vertexCount), m_mCount(p_mCount), m_nCount(p_nCount),
      m_elevation(p_elevation), m_flags(p_flags), m_closed((p_flags & Closed) != 0)
{
}

gp_Vec RPolylineEntity::BulgeStartTangent(const gp_Pnt &p_p1, const gp_Pnt &p_p2, double p_bulge)
{
    gp_Vec chord(p_p1, p_p2);
    // The bulge is the tangent of a quarter of the included angle, positive for counter-clockwise,
    // and the arc leaves at half that angle off the chord. Bulge 1 gives included = Pi and turn =
    // -Pi / 2: a half circle that starts off to the right of the chord.
    const double included = 4.0 * std::atan(p_bulge);
    double turn = -included / 2.0;
    // Beyond a half turn this yields the same direction as -included / 2, for a positive bulge one
    // whole turn further on.
    if (std::abs(included) > Pi)
        turn = (p_bulge > 0.0 ? 1.0 : -1.0) * (TwoPi - std::abs(included)) * 0.5 + Pi;
    double x = chord.X();
    double y = chord.Y();
    DxfGeometry::TurnVector(x, y, turn);
    return {x, y, chord.Z()};
}

void RPolylineEntity::AddSegment(const BRep_Builder &p_builder, TopoDS_Compound &p_compound,
                                 const RVertexEntity &p_from, const RVertexEntity &p_to)
{
    const gp_Pnt &p1 = p_from.m_position;
    const gp_Pnt &p2 = p_to.m_position;
    // Skips repeated vertices, also when a closed polyline ends on its first point.
    if (p1.Distance(p2) <= 1e-5)
        return;
    if (std::abs(p_from.m_bulge) < 1e-5) {
        DxfGeometry::AddCurveEdge(p_builder, p_compound, GC_MakeSegment(p1, p2).Value());
        return;
    }
    const gp_Vec tangent = BulgeStartTangent(p1, p2, p_from.m_bulge);
    DxfGeometry::AddCurveEdge(p_builder, p_compound, GC_MakeArcOfCircle(p1, tangent, p2).Value());
}

void RPolylineEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    const int count = m_vertices.size();
    // An empty polyline is a failure even for a mesh, since this test comes first.
    if (count < 1)
        throw Standard_RangeError("NCollection_Array1::Create");
    if ((m_flags & (PolygonMesh | PolyfaceMesh)) != 0)
        return;
    for (int i = 0; i + 1 < count; ++i)
        AddSegment(p_builder, p_compound, m_vertices[i], m_vertices[i + 1]);
    // The closing segment takes its bulge from the last vertex.
    if (m_closed)
        AddSegment(p_builder, p_compound, m_vertices[count - 1], m_vertices[0]);
}

QSharedPointer<REntity> RPolylineEntity::Clone() const
{
    auto copy = QSharedPointer<RPolylineEntity>::create(m_vertexCount, m_mCount, m_nCount,
                                                        m_flags, m_elevation);
    copy->m_vertices = m_vertices;
    return copy;
}

void RPolylineEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    for (RVertexEntity &vertex : m_vertices)
        vertex.Translate(p_dx, p_dy, p_dz);
}

void RPolylineEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz)
{
    // Two negative factors amount to a half turn and keep the sense of the arcs; a single one
    // reverses it, so bulge 1 becomes -1.
    const bool mirroring = (p_fx < 0.0) != (p_fy < 0.0);
    for (RVertexEntity &vertex : m_vertices) {
        vertex.Scale(p_centre, p_fx, p_fy, p_fz);
        if (mirroring)
            vertex.m_bulge = -vertex.m_bulge;
    }
}

void RPolylineEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    for (RVertexEntity &vertex : m_vertices)
        vertex.Rotate(p_centre, p_angle);
}
