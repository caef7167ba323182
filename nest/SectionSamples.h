#pragma once

#include <gp_XY.hxx>

#include <vector>

class CTubeCore;

// Points around the outer section of the stock tube, at most 0.1 apart along
// its face curves: the positions (x, z) of the lines along the tube on which
// part joining compares two cut-offs.  For a section of rotational symmetry
// order n > 1 one sector (1/n of the way round) is sampled and repeated n
// times, copy i turned by -2pi i / n, so that turning the samples by one
// sector maps them onto themselves.
std::vector<gp_XY> SampleSectionFaces(const CTubeCore &p_stock, int p_symmetryOrder);
