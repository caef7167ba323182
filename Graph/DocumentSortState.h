#pragma once

#include <map>
#include <memory>

class CContourGroup;
class CTubeContour;

// The whole cutting order of a document for undo: the sort id of every group
// and of every contour, and the sorted flag.  It refers to the groups and
// contours themselves and keeps them alive, so a restore after they left the
// document writes into objects nobody else holds instead of freed memory.
struct DocumentSortState
{
    std::map<std::shared_ptr<CContourGroup>, int> groupIds;
    std::map<std::shared_ptr<CTubeContour>, int> contourIds;
    bool sorted = false;
};
