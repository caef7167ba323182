#pragma once

// Plane curves the geometry tests build their outlines and wires from.

#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>

inline Handle(Geom2d_Curve) Segment2d(double p_x1, double p_y1, double p_x2, double p_y2)
{
    return Handle(Geom2d_Curve)(GCE2d_MakeSegment(gp_Pnt2d(p_x1, p_y1), gp_Pnt2d(p_x2, p_y2)).Value());
}
