#pragma once

#include "geometry/Wire2d.h"

// Standard section and hole outlines, centred on the origin of the section
// plane.  Each maker returns an empty wire for dimensions it cannot build and
// leaves the length table empty.

// One full counter-clockwise circle starting at (r, 0).
CWire2d MakeCircleWire2d(double p_radius);

// Four sides and, for a corner radius other than 0, four quarter arcs;
// counter-clockwise, starting at the lower left corner.
CWire2d MakeRectangleWire2d(double p_width, double p_height, double p_cornerRadius);

// Two sides of the straight length joined by two half circles of half the
// height; the overall length is straight length + height.
CWire2d MakeObroundWire2d(double p_straightLength, double p_height);

// One full counter-clockwise ellipse, major semi-axis along x, starting at (a, 0).
CWire2d MakeEllipseWire2d(double p_majorRadius, double p_minorRadius);

// A triangle with its apex at (-width / 2, 0); the sides are not chained head
// to tail, the 3-D wire builder connects them by their shared points.
CWire2d MakeVgrooveWire2d(double p_width, double p_height);

// A plate outline of height H whose right part is a V-groove flaring from a
// neck of width F at half the angle A towards a step of size L at x = M / 2.
CWire2d MakeReleaseVgrooveWire2d(double p_height, double p_bodyLength, double p_cornerRadius,
                                 double p_neckWidth, double p_length, double p_angleDegrees,
                                 double p_step);
