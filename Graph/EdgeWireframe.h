#pragma once

#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

class CTubeEdgeList;

// The view's deviation angle of 0.1 degree keeps large arcs round at any
// zoom, but splits a small one into segments far below a micrometre: a round
// join of a 0.2 mm kerf offset came out as 1,700 nodes, and 2,000 offset
// contours took seconds to mesh and draw.  Segments are kept no shorter
// than this: on the smallest round join (the smallest kerf offset as radius)
// the drawn line then stays within a third of the curve fit tolerance of the
// curve.
inline constexpr double ShortestDrawnSegment = 0.005;

// The edges of an edge list as shapes (with location and orientation), in
// list order: what the presentations of a contour keep and draw.
std::vector<TopoDS_Shape> EdgeShapesOf(const CTubeEdgeList &p_list);

// A drawer of its own that meshes as p_drawer does (type of deflection,
// deviation coefficient and angle, chordial deviation, auto triangulation)
// without reading p_drawer again: meshing with the drawer of a shown
// presentation changes it, so a task on another thread meshes with one of
// these, made by the thread that owns p_drawer.
opencascade::handle<Prs3d_Drawer> OwnMeshingDrawer(const opencascade::handle<Prs3d_Drawer> &p_drawer);

// Meshes the edges as AddEdgesWireframe meshes them with p_drawer, so that
// their wireframe drawn later finds the polygons there and draws straight
// from them.  An edge that fails stays without mesh, for the drawing to
// deal with.  It changes only the edges' polygons and p_drawer: edges that
// no other thread touches may be meshed on any thread.
void MeshEdgesForWireframe(const std::vector<TopoDS_Shape> &p_shapes, const opencascade::handle<Prs3d_Drawer> &p_drawer);

// Adds the wireframe of each shape to the presentation with the drawer's
// wire aspect.  With p_skipFailures an OpenCASCADE exception raised by one
// shape skips that shape only; without it the exception passes.
void AddEdgesWireframe(const opencascade::handle<Prs3d_Presentation> &p_presentation,
                       const std::vector<TopoDS_Shape> &p_shapes,
                       const opencascade::handle<Prs3d_Drawer> &p_drawer, bool p_skipFailures);
