#pragma once

#include "geometry/Wire2d.h"

#include <gp_Pnt2d.hxx>

#include <vector>

// A run of consecutive points that becomes one curve of a fitted section.
// Neighbouring pieces share their boundary point.
struct PointPiece
{
    int first = 0;
    int last = 0;
    bool straight = false;
    std::vector<gp_Pnt2d> points;
    double length = 0.0;
};

// Turns an ordered list of section points (sampled from an imported section
// or an offset polygon) into a section: straight segments, circular arcs, one
// full circle, one full ellipse or approximating B-splines of the given
// continuity (a GeomAbs_Shape value) and tolerance.  Bad input gives an empty
// wire.  The length table of the result is left empty.
CWire2d FitSectionToPoints(const std::vector<gp_Pnt2d> &p_points, int p_continuity,
                           double p_tolerance);

// Splits the points into straight and smooth pieces: a step longer than
// p_maxStep, or a step with turns above p_minTurn on both sides, is straight.
std::vector<PointPiece> SegmentPoints(const std::vector<gp_Pnt2d> &p_points, double p_maxStep,
                                      double p_minTurn);

bool AreCollinear(const gp_Pnt2d &p_a, const gp_Pnt2d &p_b, const gp_Pnt2d &p_c,
                  double p_tolerance);
