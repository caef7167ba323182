#pragma once

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

// What a view shows, as an operator would compare two views: for every
// displayed object its kind, colour, line width and line type, and where it
// is (edge ends and middles, marker and arrow points, label text and place),
// rounded to a micrometre.  Sorted, so that the order of display does not
// count; the objects' identities do not count either.
std::vector<std::string> ViewLook(const opencascade::handle<AIS_InteractiveContext> &p_context);
std::string ObjectLook(const opencascade::handle<AIS_InteractiveObject> &p_object);

// The polygon each edge carries, every number exactly as stored (hexadecimal
// floating point): its deflection, its points where the edge lies and its
// parameters; "no polygon" for an edge without one.  Two meshes of the same
// edges compare equal only when they are the same bit for bit.
std::vector<std::string> ExactPolygons(const std::vector<TopoDS_Shape> &p_edges);
