#pragma once

#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <vector>

class Adaptor2d_Curve2d;
class Adaptor3d_Curve;
class Bnd_Box;
class TopoDS_Face;
class TopoDS_Vertex;

// Free helpers on OpenCASCADE edges and curves, shared by the tube kernel, the
// document model, the NC path code and the views.  They keep no state.
//
// Direction along an edge is increasing curve parameter: the orientation flag
// of an edge plays no part anywhere here.

// One sample of a curve: the point and the parameter it was taken at.
struct CurveSample
{
    gp_Pnt point;
    double parameter = 0.0;
};

double EdgeFirstParameter(const TopoDS_Edge &p_edge);
double EdgeLastParameter(const TopoDS_Edge &p_edge);
gp_Pnt EdgeStartPoint(const TopoDS_Edge &p_edge);
gp_Pnt EdgeEndPoint(const TopoDS_Edge &p_edge);
gp_Pnt PointOnEdge(const TopoDS_Edge &p_edge, double p_u);
double EdgeLength(const TopoDS_Edge &p_edge);

// The closest pair of points of two edges.  True when their squared distance is
// at most p_maxSquaredDistance; the parameters are written even when it is not.
// False for edges without an extremum and for parallel edges.
bool NearestPointsOnEdges(const TopoDS_Edge &p_e1, const TopoDS_Edge &p_e2, double &p_u1,
                          double &p_u2, double p_maxSquaredDistance);

// A new edge on the reversed curve: it runs from the curve's point at the last
// parameter to its point at the first.  Throws "ReverseEdge error" for an edge
// without 3-D curve.
TopoDS_Edge ReverseEdge(const TopoDS_Edge &p_edge);

// One entry per consecutive pair of parameters, in order; entries that cannot be
// built (including every pair with a >= b) are null edges the caller must skip.
std::vector<TopoDS_Edge> SplitEdgeAtParams(const TopoDS_Edge &p_edge,
                                           const std::vector<double> &p_params);

// The parameter at arc length p_s (may be negative) from p_u0.
// Throws "ComputeParameterFromNaturalEdge Error" when there is none.
double ComputeParameterFromNaturalEdge(const Adaptor3d_Curve &p_curve, double p_s, double p_u0);
// The same on a 2-D curve; a negative length is refused with a bare std::exception.
double ComputeParameterFromNaturalEdge2d(const Adaptor2d_Curve2d &p_curve, double p_s, double p_u0);

// The first derivative at p_u or, where it vanishes or is not finite, a
// difference quotient over the arc length p_h.  Not normalised.
gp_Vec SafeTangent(const Adaptor3d_Curve &p_curve, double p_u, double p_h, gp_Pnt *p_point);

// length / step + 1 samples plus one, spaced evenly in the parameter (not in arc
// length), both end parameters included.
std::vector<CurveSample> SampleCurveByLength(const Adaptor3d_Curve &p_curve, double p_length,
                                             double p_step);
// The same with the curve's own arc length.
std::vector<CurveSample> SampleCurve(const Adaptor3d_Curve &p_curve, double p_step);

// Orientation of a closed 2-D point chain (x right, y up), in 32-bit arithmetic.
bool PolygonIsClockwise(const std::vector<gp_Pnt2d> &p_points);
// An angle brought into [-pi, pi].
double NormalizeAngle(double p_angle);
gp_Pnt2d Centroid2d(const std::vector<gp_Pnt2d> &p_points);

// The parameter of the vertex's projection on the edge, when the squared
// distance to the edge is at most p_maxSquaredDistance.
bool ProjectVertexOnEdge(const TopoDS_Vertex &p_vertex, const TopoDS_Edge &p_edge,
                         double p_maxSquaredDistance, double &p_u);
// True when the point lies within p_distance of the edge's start or end point.
bool IsAtEdgeEnd(const TopoDS_Edge &p_edge, const gp_Pnt &p_point, double p_distance);
// Moves p_u to the edge's first or last parameter when its point lies within
// p_distance of that end; true when it was moved.
bool SnapToEdgeEnd(const TopoDS_Edge &p_edge, double &p_u, double p_distance);

// The face's surface normal at the point (projected on the face), turned to
// point away from the tube axis.
gp_Dir FaceNormalAwayFromAxis(const TopoDS_Face &p_face, const gp_Pnt &p_point,
                              const gp_Ax1 &p_axis);

// |C' x C''| / |C'|^3 at p_u; 0 when the curve cannot be evaluated there.
double CurveCurvature(const Adaptor3d_Curve &p_curve, double p_u);

// Drops every point closer than p_distance to the last point kept.
std::vector<gp_Pnt> RemoveClosePoints(const std::vector<gp_Pnt> &p_points, double p_distance);

bool IsEqualXZ(const gp_Pnt &p_a, const gp_Pnt &p_b, double p_tolerance);
gp_Pnt BoxCenter(const Bnd_Box &p_box);
