#pragma once

#include <gp_Pnt2d.hxx>

#include <vector>

// Convex hull of 2-D points (Graham scan), counter-clockwise from the lowest
// point (lowest x among the lowest).  Points within 1e-5 of each other count
// once.  The hull is not closed: its first point is not repeated.  Points the
// scan pushed and then dropped again go to p_removed when it is given; fewer
// than three points are copied unchanged.
void ConvexHull2d(const std::vector<gp_Pnt2d> &p_points, std::vector<gp_Pnt2d> &p_hull,
                  std::vector<gp_Pnt2d> *p_removed = nullptr);
