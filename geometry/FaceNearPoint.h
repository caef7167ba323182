#pragma once

#include <BRepAdaptor_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

class gp_Pnt;
class gp_Pnt2d;

// Whether an extremum of the face's surface nearest to a point (the
// modelling library's point-to-face extrema, gradient search) lies on the
// face, inside or on its boundary, closer than a distance to the point.
//
// The answer is the library's (BRepExtrema_ExtPF) without its cost on a face
// with many holes: only the extrema closer than the distance are classified,
// against the wires whose parameter box holds them.  A point is inside a
// hole only within the hole's box, so the other wires cannot change its
// state; classifying against all of them cost a tube of 200 holes seconds.
// The parameter boxes of the face and of each of its wires are found once,
// for all the points asked about (on the body of a tube with 200 holes they
// cost more than the rest of the question).  Keeps the face's adaptors: used
// by one thread.
class CFaceNearPoint
{
public:
    explicit CFaceNearPoint(const TopoDS_Face &p_face);

    const TopoDS_Face &Face() const { return m_face; }
    bool ComesWithin(const gp_Pnt &p_point, double p_distance) const;

private:
    struct WireBox
    {
        TopoDS_Wire wire;
        double uMin, uMax, vMin, vMax;
    };

    TopoDS_Face FaceWithWiresAround(const gp_Pnt2d &p_point) const;

    TopoDS_Face m_face;
    BRepAdaptor_Surface m_surface;
    BRepAdaptor_Surface m_restricted;
    double m_uTolerance = 0.0;
    double m_vTolerance = 0.0;
    double m_u1 = 0.0, m_u2 = 0.0, m_v1 = 0.0, m_v2 = 0.0;
    std::vector<WireBox> m_wires;
};
