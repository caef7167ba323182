#pragma once

#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

#include <array>

// The points of an edge at 0, 1/4, 1/2, 3/4 and the whole of its arc length
// from its first parameter, and how far its vertices lie from its curve's
// ends.  The arc length comes from the 15-point Kronrod rule over each span
// of the curve, halved where the 7-point Gauss rule on the same points
// disagrees; the stations are known only when the two rules agree to
// 1e-6 mm over the whole edge and the total agrees as closely with the
// modelling library's own length of the edge.
//
// Two edges whose stations coincide, in the same or in the opposite sense,
// are twins: every point the overlap check of the modelling library samples
// on the one (its vertex, then a point each quarter of its length) lies near
// a station of the other.  Recognising them costs a few hundred curve
// evaluations per edge, where that check costs a root search per sample; so
// the stations are placed on the quadrature's own table of pieces, not
// through ArcLengthSolver, whose every solve costs such a root search.
class EdgeStations
{
public:
    static constexpr int Count = 5;

    explicit EdgeStations(const TopoDS_Edge &p_edge);

    // False for an edge without curve or vertices, and where the rules or the
    // library's length disagree.
    bool IsKnown() const { return m_known; }
    const std::array<gp_Pnt, Count> &Points() const { return m_points; }
    // The larger distance of a vertex from the curve's end it bounds.
    double VertexSlack() const { return m_vertexSlack; }

private:
    std::array<gp_Pnt, Count> m_points;
    double m_vertexSlack = 0.0;
    bool m_known = false;
};

// True when both edges' stations are known and each station of the one lies,
// with the vertices' slack, within p_distance of the matching station of the
// other (the same fraction, or the opposite one on an edge running the other
// way).  Every point of the one edge the overlap check samples then lies
// within p_distance (and the quadrature's agreement) of the other edge.
bool AreTwinEdges(const EdgeStations &p_a, const EdgeStations &p_b, double p_distance);
