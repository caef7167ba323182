#pragma once

#include <TopoDS_Shape.hxx>

#include <vector>

class CTubeEdgeList;
class Quantity_Color;
class gp_Pnt;

// What a presentation of the 3D view was made from: the edges it draws (by
// identity: an edited contour holds new edges) and the numbers it depends
// on (positions, colours, switches).  A kept presentation whose key equals
// the key of the current state draws that state, so it is shown again
// instead of being made anew.  The key holds the edges, so that no new edge
// can take the place in memory of one it names.
class PresentationKey
{
public:
    PresentationKey &Add(const CTubeEdgeList &p_edges);
    PresentationKey &Add(double p_number);
    PresentationKey &Add(const gp_Pnt &p_point);
    PresentationKey &Add(const Quantity_Color &p_color);

    bool operator==(const PresentationKey &p_other) const;
    bool operator!=(const PresentationKey &p_other) const { return !(*this == p_other); }

private:
    std::vector<TopoDS_Shape> m_shapes;
    std::vector<double> m_numbers;
};
