#pragma once

#include <Geom2d_Curve.hxx>
#include <TopoDS_Shape.hxx>

#include <string>

class BRepTools_ShapeSet;

// String forms of geometry that the tube graph file carries inside its
// protobuf messages.  Each form is exactly what the geometry library's own
// writer produces, with nothing added, so files stay readable by any build
// that uses the same library readers.

// The shape in the library's binary shape format.
std::string ShapeToBytes(const TopoDS_Shape &p_shape);
// A null shape for an empty string; otherwise whatever the binary reader gives.
TopoDS_Shape BytesToShape(const std::string &p_bytes);

// The 2-D curve in the library's text format, numbers with 16 significant
// digits.  The curve must not be null.
std::string Curve2dToText(const opencascade::handle<Geom2d_Curve> &p_curve);
// A null handle for an empty string; otherwise whatever the text reader gives.
opencascade::handle<Geom2d_Curve> TextToCurve2d(const std::string &p_text);

// The whole text of a shape set as its writer emits it.
std::string ShapeSetToText(BRepTools_ShapeSet &p_shapeSet);
// Clears the shape set and reads the text into it.
void ShapeSetFromText(const std::string &p_text, BRepTools_ShapeSet &p_shapeSet);
