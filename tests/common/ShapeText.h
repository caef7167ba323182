#pragma once

#include <BRepTools.hxx>
#include <TopoDS_Shape.hxx>

#include <sstream>
#include <string>

// The library's text form of a shape without the per-shape status flags (such
// as "checked"), which describe what algorithms did to a shape, not the shape.
inline std::string LibraryText(const TopoDS_Shape &p_shape)
{
    std::stringstream stream;
    BRepTools::Write(p_shape, stream);
    std::string text;
    for (std::string line; std::getline(stream, line);) {
        const bool isFlags = line.size() == 7 && line.find_first_not_of("01") == std::string::npos;
        if (!isFlags)
            text += line + '\n';
    }
    return text;
}
