#pragma once

#include <Geom2d_Curve.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <string>
#include <vector>

// What a shape-set text holds: shape n of the set at index n - 1, location n
// of its location table at index n - 1; and the 2-D curves of the texts read
// beside it, in their order.
struct ShapeSetContents
{
    std::vector<TopoDS_Shape> shapes;
    std::vector<TopLoc_Location> locations;
    std::vector<opencascade::handle<Geom2d_Curve>> curves;
};

// How the shape reader hands a shape set back: the text (the form
// BRepTools_ShapeSet writes), an optional body in the library's binary form
// and any number of 2-D curve texts (the form GeomTools writes) are read in
// the reader process, and come back in the library's binary forms, which the
// program reads faster than the texts and without parsing any byte that came
// from outside.  The binary set keeps the text's numbering through two tables
// (shape and location number of the text -> those of the binary set).

// In the reader: the answer's records.  Throws what the library's readers
// throw on damaged data, and std::runtime_error for a set the program cannot
// take (an empty shape, a location table that cannot be counted, a curve text
// without curve).  With p_sets, the sets the answer was made from are handed
// to the caller, to be freed once the answer has gone: freeing the sets of a
// large part costs a good share of making the answer, and the program need
// not wait for it.
std::vector<std::string> HandBackShapeSet(const std::string &p_text, const std::string *p_body,
                                          const std::vector<std::string> &p_curveTexts,
                                          std::shared_ptr<void> *p_sets = nullptr);

// In the program: the contents (and the body, when p_body is given) from the
// answer's records.  False with the reason when the answer is damaged.
bool TakeShapeSetHandBack(const std::vector<std::string> &p_records, ShapeSetContents &p_contents,
                          TopoDS_Shape *p_body, std::string &p_reason);
