#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CTubeContour;

// What undo needs to put a contour group back: its contours (kept alive by
// the snapshot), each contour's {enabled, reversed} pair and the group's
// place in the cutting order.
struct ContourGroupState
{
    std::shared_ptr<CTubeContour> parent;
    std::vector<std::shared_ptr<CTubeContour>> children;
    std::map<CTubeContour *, std::pair<bool, bool>> directions;
    int sortID = 0;
};
