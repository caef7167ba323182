#pragma once

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <vector>

// Rebuilds a path from a dense chain of points: straight stretches longer than
// 2 become exact segments, the rest approximating B-splines of degree 3 to 8
// with the given continuity (a GeomAbs_Shape value) and 3-D tolerance, cut into
// pieces of about p_step of chord length.  Curves in path order; OpenCASCADE's
// exceptions pass through.  A stop request (p_stopRequested, when given, is
// asked before each piece) ends the fitting early with the curves so far.
std::vector<Handle(Geom_Curve)> FitCurvesToPoints(const std::vector<gp_Pnt> &p_points,
                                                  int p_continuity, double p_tol, double p_step,
                                                  const std::function<bool()> &p_stopRequested = {});

// One B-spline through the points; the end tangents are used when both are
// given.  Null when the interpolation fails.
Handle(Geom_BSplineCurve)
    InterpolatePoints(const std::vector<gp_Pnt> &p_points, const gp_Vec *p_startTangent,
                      const gp_Vec *p_endTangent);

// The rational quadratic arc from p_start to p_end whose tangents meet at
// p_corner: the exact circular arc of a corner fillet.  Null when it cannot be
// built.
Handle(Geom2d_Curve)
    MakeArcBSpline2d(const gp_Pnt2d &p_start, const gp_Pnt2d &p_corner, const gp_Pnt2d &p_end);
