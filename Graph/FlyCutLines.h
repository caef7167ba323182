#pragma once

#include "Graph/LineEdgeChain.h"

#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Vec.hxx>

#include <vector>

// The steps of a fly cut that work on chains of straight edges along lines of
// one flat face with the normal n ((0, 0, 1) or (1, 0, 0) in the tube frame).

// Both faces rest on one plane (normals parallel or opposite within 1e-12 rad,
// each origin within 1e-7 of the other plane); false for a face without plane.
bool AreFacesCoplanar(const TopoDS_Face &p_first, const TopoDS_Face &p_second);

// The angle from a to b about the axis, in (-pi, pi]; 0 for a vector shorter
// than 1e-7.
double SignedAngleAbout(const gp_Vec &p_a, const gp_Vec &p_b, const gp_Vec &p_axis);

// The diagonal of the face that chains are turned away from:
// (1, -1, 0)/sqrt 2 for n = (0, 0, 1), (0, -1, 1)/sqrt 2 for n = (1, 0, 0).
gp_Vec FaceDiagonal(const gp_Vec &p_normal);

// Sorts every chain along its axis and reverses those that then run along
// the diagonal, so that no chain runs towards the diagonal's corner.
void OrientChains(std::vector<LineEdgeChain> &p_chains, const gp_Vec &p_diagonal);

// Splits a chain wherever two consecutive edges are more than 1.1 x maxGap
// apart; the tail follows its chain in the list.
void SplitAtLongGaps(std::vector<LineEdgeChain> &p_chains, double p_maxGap);

// Groups parallel chains into rows, walks the rows from the corner of the
// selection box the start position names (0 lower left, 1 lower right,
// 2 upper left, 3 upper right), joins the chains of a row into passes where
// their ends are at most maxGap apart, and joins consecutive passes that turn
// gently enough.  The passes come out in cutting order.
std::vector<LineEdgeChain> OrderFlyCutLines(std::vector<LineEdgeChain> p_chains, double p_maxGap,
                                            int p_startPosition, const Bnd_Box &p_selection,
                                            const gp_Vec &p_normal);

// The records of one pass: its edges with a generated connection edge (fly-cut
// flag set) across every gap of 1e-5 or more between consecutive edges.
std::vector<PathSegment> BuildFlyCutPath(const LineEdgeChain &p_pass);
