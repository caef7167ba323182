#pragma once

#include "Graph/EdgeWireShape.h"

// The kerf offset path: white, 0.5 wide.
class OffsetShape : public EdgeWireShape
{
public:
    explicit OffsetShape(const CTubeEdgeList &p_edges);
};
