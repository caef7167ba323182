#pragma once

#include "geometry/TubeEdgeList.h"

#include <limits>
#include <vector>

// The reference a computed path is measured against.  The suites measure
// paths of tens of thousands of points against each other, so these two are
// compiled optimised in a unit of their own (tests/CMakeLists.txt), while
// the cases around them are not.

// Points of a path every p_step of arc length or closer (evenly in each
// segment's parameter).
std::vector<gp_Pnt> DensePoints(const CTubeEdgeList &p_list, double p_step = 0.002);

// Distance from a point to the polyline through points [p_from, p_to) of the
// list; the index of the nearest piece's end goes to p_nearest when asked for.
double DistanceToPolyline(const gp_Pnt &p_point, const std::vector<gp_Pnt> &p_points, size_t p_from = 1,
                          size_t p_to = std::numeric_limits<size_t>::max(), size_t *p_nearest = nullptr);
