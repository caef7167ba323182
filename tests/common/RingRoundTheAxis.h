#pragma once

#include "geometry/TubeEdgeList.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include <cmath>

// The circle once round the tube axis (Y) at y, in the plane across it.
inline gp_Circ RingRoundTheAxis(double p_y, double p_radius)
{
    return gp_Circ(gp_Ax2(gp_Pnt(0, p_y, 0), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0)), p_radius);
}

// The ring as two half circles, the first from -Z through +X.
inline CTubeEdgeList RingInTwoHalves(const gp_Circ &p_ring)
{
    CTubeEdgeList halves;
    for (double from : {-M_PI / 2, M_PI / 2})
        halves.Append(PathSegment(BRepBuilderAPI_MakeEdge(p_ring, from, from + M_PI).Edge()));
    halves.UpdateLengths();
    return halves;
}
