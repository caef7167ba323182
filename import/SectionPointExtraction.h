#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt2d.hxx>

#include <utility>
#include <vector>

class CWire2d;

// Reads the section of a model that lies along the Y axis off its faces, as
// ordered 2-D point lists (x = world X, y = world Z).  The lists these
// functions fill are closed (first point repeated) or left untouched.

// The faces (explorer order) that run parallel to the axis (p_axial) or not:
// a face is axial when its normal has |y| <= 1e-5 at five sample points.
std::vector<TopoDS_Face> SelectAxialFaces(const TopoDS_Shape &p_shape, bool p_axial);

// Outer list: convex hull of the outer wires of the axial faces (of the other
// faces when none is axial); inner list: the first inner loop round the axis.
void AxialFaceSectionPoints(const TopoDS_Shape &p_shape, std::vector<gp_Pnt2d> &p_outer,
                            std::vector<gp_Pnt2d> &p_inner);
// Convex hull of the edges' samples (every 0.005 along a curved edge, at most
// 20,000 per edge), closed; p_points unchanged when the hull has fewer than
// three points.
void HullOfSampledEdges(const std::vector<TopoDS_Edge> &p_edges, std::vector<gp_Pnt2d> &p_points);
// The hull of the inner loop (closed chain of free edges of the faces off the
// outer skin, winding once round the axis) that starts lowest along Y.
void InnerLoopSectionPoints(const TopoDS_Shape &p_shape, const std::vector<gp_Pnt2d> &p_outer,
                            std::vector<gp_Pnt2d> &p_inner);
// The faces none of whose 21 x 21 samples lies on the section.
std::vector<TopoDS_Face> SelectFacesOffSection(const std::vector<TopoDS_Face> &p_faces,
                                               const CWire2d &p_section);

// Hidden-line projection along +Y: edges whose 2-D coordinates are
// (world Z, world X).  The first meshes the shape and projects the faces that
// are not axial; the second projects faces that are meshed already.
std::vector<TopoDS_Edge> ProjectNonAxialFaces(const TopoDS_Shape &p_shape);
std::vector<TopoDS_Edge> ProjectFacesAlongAxis(const std::vector<TopoDS_Face> &p_faces);
// The chord of each projected edge in section coordinates.
std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> ProjectedEdgeChords(const std::vector<TopoDS_Edge> &p_edges);

// The concave hull of the silhouette shared by the projection of the whole
// model and that of its axial faces, closed.
void SilhouetteConcaveHullPoints(const TopoDS_Shape &p_shape, std::vector<gp_Pnt2d> &p_outer);
// Of each overlapping pair (one edge of each list), the longer edge.
std::vector<TopoDS_Edge> CommonProjectedEdges(const std::vector<TopoDS_Edge> &p_all,
                                              const std::vector<TopoDS_Edge> &p_axial);
