#pragma once

#include <AIS_InteractiveObject.hxx>
#include <AIS_Point.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

// 3-D section wires of the standard tube profiles, in the section plane XZ
// (Y = 0) and centred on the tube axis, and small markers for the 3-D view.
// Sizes no section has (NaN, infinities, sizes no machine holds, sizes of 0
// or less, corner radii that leave no straight side) raise the geometry
// library's exceptions; the tube builders check the sizes before calling these.

// One closed circular edge starting and ending at (0, 0, radius).
TopoDS_Wire MakeCircleWire(const double &p_radius);
// Counter-clockwise seen with X right and Z up, starting on the left side:
// four sides and, unless the radius is 0, four corner arcs.
TopoDS_Wire MakeRoundedRectangleWire(const double &p_width, const double &p_height,
                                     const double &p_radius);
// Two sides of length p_straight joined by half circles of diameter p_height.
TopoDS_Wire MakeObroundWire(double p_straight, double p_height);
// The right half circle of that obround closed by its vertical chord.
TopoDS_Wire MakeObroundHalfWire(double p_straight, double p_height);

opencascade::handle<AIS_Point> MakeAisPoint(const gp_Pnt &p_point);
// A thick segment from p_start along p_direction, for showing normals.
opencascade::handle<AIS_InteractiveObject>
MakeDirectionLineShape(const gp_Dir &p_direction, const gp_Pnt &p_start, double p_length);
