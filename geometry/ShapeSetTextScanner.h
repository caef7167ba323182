#pragma once

#include <cstdint>
#include <string>

// Scans a shape-set text (the form BRepTools_ShapeSet writes, version 2)
// into its plain form (geometry/PlainShapeForm.h) without building any
// shape: in the shape reader, the text of a tube part's contours is read at
// a fraction of what the library's reader costs, and the program builds the
// shapes once.  A text holding anything else (locations, 2-D curves,
// surfaces, polygons, triangulations, other curves, faces and what is made
// of them, point representations, another version), or any damage, is not
// scanned: the library's reader reads it and reports what it finds.  What
// the scanner accepts, the library's reader reads into the same shapes; the
// checks the library makes while it builds (a direction of no length, axes
// that cannot be, radii out of order, a sub-shape a shape cannot hold) are
// made here, so that a text the library refuses is left to it.
class CShapeSetTextScanner
{
public:
    // True when p_text was scanned whole into its plain form.
    bool Scan(const std::string &p_text);

    uint32_t ShapeCount() const { return m_shapeCount; }
    // The curves' record and the shapes one after the other.
    const std::string &Curves() const { return m_curves; }
    const std::string &Shapes() const { return m_shapes; }

private:
    uint32_t m_shapeCount = 0;
    std::string m_curves;
    std::string m_shapes;
};
