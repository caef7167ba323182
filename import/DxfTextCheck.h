#pragma once

#include <string>

// What the DXF parser needs of a file before it may read it.  The parser
// reads a file as pairs of lines, a group code (through strtol, so "90x"
// counts as 90) and its value, each line in pieces of at most 1023 bytes
// (a longer line becomes two and shifts every pair after it) and up to a NUL
// byte; it sizes its lists of polyline vertices, spline knots, control and
// fit points and leader vertices by the counts the file states, and writes
// a polyline's bulge at the vertex it last began, before the first one too.
// A file that it would misread or write past its lists on is refused here,
// pair for pair as the parser would pair its lines.  Real drawings have
// plain numbers for codes, short lines and no NUL byte.
namespace DxfTextCheck {

struct Finding
{
    // Null when the file may be parsed; else the problem, marked for
    // translation, with the line number for its %1.
    const char *problem = nullptr;
    long long line = 0;
};

Finding Check(const std::string &p_content);

} // namespace DxfTextCheck
