#pragma once

#include "Graph/EdgeWireShape.h"

// Micro-links, the gap, motion-bound windows and the inner path: red, 3.5
// wide, drawn above everything else.
class EdgeListShape : public EdgeWireShape
{
public:
    explicit EdgeListShape(const CTubeEdgeList &p_edges);
};
