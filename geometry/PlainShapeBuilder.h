#pragma once

#include <Geom_Curve.hxx>
#include <TopoDS_Shape.hxx>

#include <istream>
#include <string>
#include <vector>

// Builds the shapes of a shape set handed back in its plain form
// (geometry/PlainShapeForm.h), in the program: the curves first, then the
// shapes one by one in the set's numbering, with the calls the library's
// text reader makes.  Bytes that are not the plain form of a set (a count or
// number out of range, a kind it cannot hold, a shape longer or shorter than
// its byte count) throw std::runtime_error; what the library refuses to
// build throws its Standard_Failure.
class CPlainShapeBuilder
{
public:
    // The curves' record.
    void ReadCurves(std::istream &p_stream);
    TopoDS_Shape ReadShape(std::istream &p_stream);

private:
    std::vector<opencascade::handle<Geom_Curve>> m_curves;
    std::vector<TopoDS_Shape> m_shapes;
    std::string m_bytes;
};
