#pragma once

#include "geometry/ShapeSetHandBack.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

class BinTools_ShapeReader;
class CPlainShapeBuilder;

// Reads a hand-back (geometry/ShapeSetHandBack.h) in the program, piece by
// piece, so that its shapes can be taken one at a time as they arrive: the
// head (body, curves, locations and the count of shapes), the shapes in the
// text's numbering, then the end.  Each step throws std::runtime_error or
// Standard_Failure when the hand-back is damaged; any read that fails on the
// stream (a move it cannot make) throws too, as the library's readers would
// go on reading nothing, and a stream whose buffer throws at a cut
// (geometry/RecordInputBuffer.h) refuses a hand-back cut short before the
// library's readers see it end.
class CShapeSetHandBackReader
{
public:
    explicit CShapeSetHandBackReader(std::istream &p_stream);
    ~CShapeSetHandBackReader();
    CShapeSetHandBackReader(const CShapeSetHandBackReader &) = delete;
    CShapeSetHandBackReader &operator=(const CShapeSetHandBackReader &) = delete;

    // The body (read when p_body is given, which the hand-back must hold
    // then and only then), the curves and the locations into p_contents.
    void ReadHead(ShapeSetContents &p_contents, TopoDS_Shape *p_body);
    size_t ShapeCount() const { return m_shapeCount; }
    // The next shape; never an empty one.
    TopoDS_Shape ReadShape();
    // The end, once every shape has been read.
    void ReadEnd();

private:
    std::istream &m_stream;
    std::unique_ptr<BinTools_ShapeReader> m_reader;
    std::unique_ptr<CPlainShapeBuilder> m_plain;
    size_t m_shapeCount = 0;
    size_t m_shapesRead = 0;
};

// The whole hand-back on p_stream into p_contents (and p_body, when given).
// False with the reason when it is damaged or ends early.
bool TakeShapeSetHandBack(std::istream &p_stream, ShapeSetContents &p_contents, TopoDS_Shape *p_body,
                          std::string &p_reason);
