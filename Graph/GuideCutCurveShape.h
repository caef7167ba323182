#pragma once

#include "Graph/EdgeWireShape.h"

// The lead-in curve: white, 1 wide; a failing edge is not hidden.
class GuideCutCurveShape : public EdgeWireShape
{
public:
    explicit GuideCutCurveShape(const CTubeEdgeList &p_edges);
};
