#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec2d.hxx>

class CTubeCore;
class CWire2d;

// Helpers of the IGES tube recognition.

// The axis a tube model lies along (0 X, 1 Y, 2 Z): the one whose straight
// probe lines pass through the model without touching a face, where the other
// two are blocked; else the axis with most free lines, then the longest.
int DetectStretchDirection(const TopoDS_Shape &p_shape);
// Some face of the shape cuts the probe edge.
bool IsProbeLineBlocked(const TopoDS_Shape &p_shape, const TopoDS_Edge &p_probe);

// The same motion on the 2-D sections and on the 3-D shape: the sections turn
// about the origin by -p_angle, the shape about the Y axis by +p_angle.
void RotateSectionAndShape(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape,
                           double p_angle);
// Sections by p_move, the shape by (p_move.x, 0, p_move.y).
void TranslateSectionAndShape(CWire2d &p_outer, CWire2d &p_inner, TopoDS_Shape &p_shape,
                              const gp_Vec2d &p_move);

// Wall thickness: the shortest straight side for L, U and H profiles; else the
// largest distance from the outer section, below half the smaller section
// size, of the first points of the body's edges (0 when none).
double MeasureWallThickness(const CTubeCore &p_core);
