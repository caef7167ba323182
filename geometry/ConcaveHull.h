#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Concave hull of a 2-D point set: starting from a closed hull (as a rule the
// convex hull), the outline is bent inwards towards the enclosed points, edge by
// edge, as far as the concavity allows.  A higher concavity gives a simpler
// hull; segments shorter than the length threshold are not refined.
//
// Coordinates are compared exactly; copies of a point count once.  The result
// runs around the outline and ends with the last point of the starting hull.  A
// starting hull of fewer than three points encloses nothing and comes back as
// it is.  Throws std::out_of_range for a
// hull index outside the point list.

using ConcavePoint = std::array<double, 2>;

std::vector<ConcavePoint> concaveman(const std::vector<ConcavePoint> &p_points,
                                     const std::vector<int> &p_hull, double p_concavity,
                                     double p_lengthThreshold);

// C entry over plain arrays (x, y pairs).  Writes its inputs and its result to
// standard output; hands back a malloc buffer of *p_outCount points and the
// function that releases it.  On a bad hull index the result is empty.
extern "C" void pyconcaveman2d(const double *p_points, size_t p_count, const int *p_hull,
                               size_t p_hullCount, double p_concavity, double p_lengthThreshold,
                               double **p_out, size_t *p_outCount, void (**p_free)(void *));
