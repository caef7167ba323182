#pragma once

#include "geometry/TubeEdgeList.h"

#include <memory>
#include <vector>

class CTubeContour;
class CTubeCore;

struct ProfileContoursResult
{
    std::vector<std::shared_ptr<CTubeContour>> contours;
    bool handled = false;
};

// The pieces that are cut in place of a contour on an L, U or H profile:
// only the stretches on the outer faces, split at the section's corners,
// each with its direction, edge gap, lead-in and locks.  Other tube types
// are not handled.  When handled, the source contour becomes unsorted.
ProfileContoursResult BuildProfileContours(const std::shared_ptr<CTubeContour> &p_contour,
                                           double p_guideLength);

// Splits the edges into those on the outer faces of the profile and the rest;
// an edge along the tip of a leg or flange counts as off the faces.
void ClassifyProfileEdges(const CTubeEdgeList &p_edges, const CTubeCore &p_core,
                          CTubeEdgeList &p_onFace, CTubeEdgeList &p_offFace);

// The lead-in every profile piece gets: straight, of the guide length, at a
// fixed height unless its lead-in is locked.
void SetProfileGuideLine(CTubeContour &p_contour, double p_guideLength);
