#pragma once

#include "geometry/TubeCoord.h"
#include "geometry/TubeEdgeList.h"
#include "nc/VelocityBound.h"

#include <memory>
#include <vector>

namespace NCAlgorithm {

class ICraftEvent;
struct CutSectionProfiles;

// The path the head follows for one contour: the lead-in edges, then the cut
// edges, with the limits and craft events along it (positions are arc
// lengths from the start of the lead-in).
struct NCCutPath
{
    // The contour is replaced by a point: nothing is cut along a path.
    bool pointOnly = false;
    TubeCoord point;
    // The lead-in is followed at a fixed height over the first face.
    bool fixedHeight = false;
    TubeCoord fixedHeightReference;
    double leadInLength = 0.0;
    CTubeEdgeList path;
    std::vector<VelocityBound> velocityBounds;
    std::vector<std::shared_ptr<ICraftEvent>> craftEvents;
    // The section profiles the path's segments point into.
    std::shared_ptr<CutSectionProfiles> sectionProfiles;
};

// The rest of a path from arc length p_natura on, for resuming inside a cut:
// unchanged for a point or a position within the lead-in, empty at or beyond
// the end.  Bounds and events that end before p_natura are left out; one
// that spans p_natura is kept, clipped to begin at the new start.  The
// events kept are shared with p_path and moved to the new start, so p_path
// is spent once trimmed.
NCCutPath TrimCutPath(const NCCutPath &p_path, double p_natura);

} // namespace NCAlgorithm
