/*
 * Passes the edges to EdgeWireShape with one fixed drawing style.
 */
#include "Graph/OffsetShape.h"

OffsetShape::OffsetShape(const CTubeEdgeList &p_edges)
    : EdgeWireShape(p_edges, {516, 0.5, true})
{
}
