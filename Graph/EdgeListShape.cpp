/*
 * Fixes the style and layer of an EdgeWireShape; the rest is inherited.
 */
#include "Graph/EdgeListShape.h"

#include <Graphic3d_ZLayerId.hxx>

EdgeListShape::EdgeListShape(const CTubeEdgeList &p_edges)
    : EdgeWireShape(p_edges, {412, 3.5, true})
{
    SetZLayer(Graphic3d_ZLayerId_Topmost);
}
