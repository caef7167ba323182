/*
 * Turns shapes, 2-D curves and shape sets into strings and back by running the Open CASCADE
 * writers and readers over in-memory streams. The functions share no state, and nothing is caught
 * here: an exception from a reader passes to the caller.
 */
#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <BinTools.hxx>
#include <GeomTools.hxx>

#include <sstream>

namespace {

constexpr int CurveTextDigits = 16;

} // namespace

std::string ShapeToBytes(const TopoDS_Shape &p_shape)
{
    std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
    BinTools::Write(p_shape, stream);
    return stream.str();
}

TopoDS_Shape BytesToShape(const std::string &p_bytes)
{
    TopoDS_Shape shape;
    if (p_bytes.empty())
        return shape;
    std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
    stream << p_bytes;
    BinTools::Read(shape, stream);
    return shape;
}

std::string Curve2dToText(const opencascade::handle<Geom2d_Curve> &p_curve)
{
    std::stringstream stream;
    // A stream writes 6 significant digits by default, too few to give a double's value back
    // closely.
    stream.precision(CurveTextDigits);
    GeomTools::Write(p_curve, stream);
    return stream.str();
}

opencascade::handle<Geom2d_Curve> TextToCurve2d(const std::string &p_text)
{
    opencascade::handle<Geom2d_Curve> curve;
    if (p_text.empty())
        return curve;
    std::stringstream stream;
    stream.precision(CurveTextDigits);
    stream << p_text;
    GeomTools::Read(curve, stream);
    return curve;
}

std::string ShapeSetToText(BRepTools_ShapeSet &p_shapeSet)
{
    std::stringstream stream;
    p_shapeSet.Write(stream);
    return stream.str();
}

void ShapeSetFromText(const std::string &p_text, BRepTools_ShapeSet &p_shapeSet)
{
    // The result is left in p_shapeSet, whose former content is gone even when the read fails.
    p_shapeSet.Clear();
    std::stringstream stream;
    stream << p_text;
    p_shapeSet.Read(stream);
}
