/*
 * Passes the edge list and fixed display settings to EdgeWireShape.
 */
#include "Graph/GuideCutCurveShape.h"

GuideCutCurveShape::GuideCutCurveShape(const CTubeEdgeList &p_edges)
    : EdgeWireShape(p_edges, {516, 1.0, false})
{
}
