#pragma once

#include <Geom_Curve.hxx>

#include <cstdint>

// The plain form of a shape set: the shapes of a text made only of what the
// contours of a tube part are made of, handed back as the numbers the text
// holds, so that the program builds the shapes from them without reading
// the library's binary form, and the shape reader without building them
// first (geometry/ShapeSetTextScanner.h writes it, geometry/
// PlainShapeBuilder.h builds from it).  The program builds each shape with
// the calls the library's text reader makes, in its order: the shapes are
// those the text reads into.
//
// Values are in the machine's own order and layout: the two ends are one
// build on one machine.  Counts and numbers are uint32_t, reals double,
// choices uint8_t.
//
// The curves (one record): the count, then each curve's Curve kind and
// its reals:
//   line:    location, direction (6)
//   circle:  location, main direction, x direction, radius (10)
//   ellipse: location, main direction, x direction, major and minor
//            radius (11)
// Each shape (its byte count, then the bytes): its TopAbs_ShapeEnum, its
// flags (bit n for the n-th of free, modified, checked, orientable, closed,
// infinite, convex), then
//   vertex:  tolerance, point (4 reals)
//   edge:    tolerance, same parameter, same range, degenerated, the count
//            of its 3-D curve representations, each: curve number (from 1),
//            first and last parameter
//   wire, compound: nothing
// and the count of its sub-shapes, each: its TopAbs_Orientation and its
// number in the set (from 1, always one of the shapes before it).
namespace PlainShapeForm {

enum class Curve : uint8_t { Line = 1, Circle = 2, Ellipse = 3 };

constexpr int MaxCurveReals = 11;
// The count of reals a curve of p_kind holds; 0 for a number of no kind.
int CurveReals(uint8_t p_kind);
// The curve of p_kind (a kind CurveReals counts) from its reals, built as the
// library's text reader builds it, which throws its Standard_Failure where
// the reader's would: the scanner builds each curve once to know that the
// program can.
opencascade::handle<Geom_Curve> MakeCurve(Curve p_kind, const double *p_reals);
constexpr int FlagCount = 7;
// A shape larger than this is not one the scanner writes.
constexpr uint32_t MaxShapeBytes = uint32_t(1) << 20;

} // namespace PlainShapeForm
