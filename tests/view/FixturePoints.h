#pragma once

#include <gp_Pnt.hxx>

// Points on the view fixture's tube: on the first edge of each of its
// contours, and one beside every contour.
inline const gp_Pnt OnParentEdge(0, 40, 20);
inline const gp_Pnt OnChildEdge(0, 60, 20);
inline const gp_Pnt OnSingleEdge(0, 20, 20);
inline const gp_Pnt BesideEveryContour(25, 90, 20);
