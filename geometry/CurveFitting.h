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

// Whether every point lies within p_tolerance of the curves, both running
// the same way along one path: the check of a fit to sparse exact points
// against the exact points halfway between them.  The search for each point
// starts near where the last one was found and runs forward, so a point it
// does not find there counts as missed (the caller then samples more densely).
bool PointsLieOnCurves(const std::vector<gp_Pnt> &p_points,
                       const std::vector<Handle(Geom_Curve)> &p_curves, double p_tolerance);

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
