#pragma once

#include "geometry/TubeEdgeList.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include <vector>

// An edge list of straight edges through the points, in order, with lengths.
inline CTubeEdgeList MakePolyline(const std::vector<gp_Pnt> &p_points)
{
    CTubeEdgeList list;
    for (size_t i = 1; i < p_points.size(); ++i)
        list.Append(PathSegment(BRepBuilderAPI_MakeEdge(p_points[i - 1], p_points[i]).Edge()));
    list.UpdateLengths();
    return list;
}
