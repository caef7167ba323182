#pragma once

#include <Geom2d_Curve.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CShapeSetArrival;

// What a shape-set text holds: shape n of the set at index n - 1, location n
// of its location table at index n - 1; and the 2-D curves of the texts read
// beside it, in their order.  While the shapes still arrive (arrival set),
// shapes holds a place for each from the start, empty until it has come:
// ArrivedShape (geometry/ShapeSetArrival.h) waits for it.
struct ShapeSetContents
{
    std::vector<TopoDS_Shape> shapes;
    std::vector<TopLoc_Location> locations;
    std::vector<opencascade::handle<Geom2d_Curve>> curves;
    const CShapeSetArrival *arrival = nullptr;
};

// How the shape reader hands a shape set back: the text (the form
// BRepTools_ShapeSet writes), an optional body in the library's binary form
// and any number of 2-D curve texts (the form GeomTools writes) are read in
// the reader process, and come back in binary forms, which the program reads
// faster than the texts and without parsing any byte that came from outside.
// The body, the curves and the location table come first; then the shapes
// one by one in the text's numbering, each after the shapes and geometry it
// is made of (which it refers to), so that the program takes them as they
// come while the reader still writes (geometry/ShapeSetHandBackReader.h).
// The shapes of a text made only of what contours are made of come in their
// plain form (geometry/PlainShapeForm.h), scanned without building them;
// those of any other text, read by the library, in the library's binary
// form.
//
// In the reader: the texts are read when the hand-back is made, which throws
// what the library's readers throw on damaged data, and std::runtime_error
// for a set the program cannot take (an empty shape, a location table that
// cannot be counted, a curve text without curve).  Nothing is written before
// all of it has been read.  Freeing what a large part read costs a good share
// of the hand-back: the reader frees it once the stream has gone, while the
// program reads.
class CShapeSetHandBack
{
public:
    CShapeSetHandBack(const std::string &p_text, const std::string *p_body,
                      const std::vector<std::string> &p_curveTexts);
    ~CShapeSetHandBack();
    CShapeSetHandBack(const CShapeSetHandBack &) = delete;
    CShapeSetHandBack &operator=(const CShapeSetHandBack &) = delete;

    void Write(std::ostream &p_stream);

private:
    void ReadText(const std::string &p_text);

    struct Sets;
    std::unique_ptr<Sets> m_sets;
};

// The first and the last number of a hand-back: bytes that are not one, or
// not all of one, are refused.
constexpr uint32_t HandBackStartMark = 0x53484231;
constexpr uint32_t HandBackEndMark = 0x53484245;

// The form the shapes of a hand-back come in.
enum class HandBackForm : uint32_t { Library = 0, Plain = 1 };
