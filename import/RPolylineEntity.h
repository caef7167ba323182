#pragma once

#include "import/REntity.h"
#include "import/RVertexEntity.h"

#include <QVector>

class gp_Vec;

// A DXF polyline (light-weight or old style) with straight and bulged
// segments: one edge per segment.  Polygon and polyface meshes add nothing.
class RPolylineEntity : public REntity
{
public:
    enum Flag { Closed = 1, Polyline3d = 8, PolygonMesh = 16, PolyfaceMesh = 64 };

    RPolylineEntity(int p_vertexCount, int p_mCount, int p_nCount, int p_flags, double p_elevation);

    // A polyline without vertices raises the range error of the modelling library.
    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return PolylineType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    // A mirroring scale turns every bulge the other way, so that arcs stay on
    // the side they are mirrored to.
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    // The tangent at p1 of the bulged segment from p1 to p2.
    static gp_Vec BulgeStartTangent(const gp_Pnt &p_p1, const gp_Pnt &p_p2, double p_bulge);

    int m_vertexCount;
    int m_mCount;
    int m_nCount;
    double m_elevation;
    int m_flags;
    QVector<RVertexEntity> m_vertices;
    bool m_closed;

private:
    static void AddSegment(const BRep_Builder &p_builder, TopoDS_Compound &p_compound,
                           const RVertexEntity &p_from, const RVertexEntity &p_to);
};
