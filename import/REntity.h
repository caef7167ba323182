#pragma once

#include <QSharedPointer>

class BRep_Builder;
class TopoDS_Compound;
class gp_Pnt;

// One entity of a flat DXF drawing.  Every entity turns itself into
// OpenCASCADE edges and can be copied, moved, scaled and rotated, which is
// how an insert places the copies of its block.  Coordinates are drawing
// units in the XY plane, angles radians counter-clockwise about +Z.
//
// Entities are created for their concrete class and shared through
// QSharedPointer; they hold plain values only, never OpenCASCADE geometry.
class REntity
{
public:
    virtual ~REntity() = default;

    // Adds the entity's edges to the compound.  Construction errors of the
    // modelling library pass through; nothing of a failing entity is added.
    virtual void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) = 0;
    // The kind code (see the type codes below); 0 for a block.
    virtual int GetType() const { return 0; }
    virtual QSharedPointer<REntity> Clone() const = 0;
    virtual void Translate(double p_dx, double p_dy, double p_dz) = 0;
    // Scales about the centre; the z factor is carried but no entity uses it.
    virtual void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) = 0;
    // Turns counter-clockwise about the axis through the centre parallel to +Z.
    virtual void Rotate(const gp_Pnt &p_centre, double p_angle) = 0;

    enum Type {
        BlockType = 0,
        InsertType = 1,
        ArcType = 2,
        CircleType = 3,
        EllipseType = 4,
        LineType = 6,
        TextType = 7,
        PolylineType = 8,
        SplineType = 9,
        VertexType = 10
    };
};
