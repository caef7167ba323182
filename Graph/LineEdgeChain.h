#pragma once

#include "geometry/PathSegment.h"

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <vector>

// Straight edges that lie on one line of the tube, collected for a fly cut:
// the chain's direction is the chord of its first edge (not normalised, so
// both acceptance tests scale with that edge's length).
class LineEdgeChain
{
public:
    LineEdgeChain() = default;
    explicit LineEdgeChain(double p_tolerance);

    // Takes the edge when it lies along the chain's line within the tolerance.
    bool TryAppend(const PathSegment &p_edge);
    // Turns every edge towards larger values on the dominant axis of the
    // first edge's chord and sorts the edges along that axis.
    void SortAlongAxis();
    void Reverse();
    // Moves the other chain's edges to the end of this one (in reverse order,
    // each reversed, when p_reversed); the other chain is left empty.
    bool Join(LineEdgeChain &p_other, bool p_reversed);
    // Moves the edges from p_index on into a new chain of the same tolerance;
    // both chains are sorted along their axis afterwards.
    LineEdgeChain SplitOff(size_t p_index);

    // Both need a chain that is not empty.
    gp_Pnt FirstPoint() const;
    gp_Pnt LastPoint() const;

    const std::vector<PathSegment> &Edges() const { return m_edges; }
    const gp_Vec &FirstDir() const { return m_firstDir; }
    const gp_Vec &LastDir() const { return m_lastDir; }
    const gp_Pnt &ChainStart() const { return m_chainStart; }
    double Tolerance() const { return m_tolerance; }

private:
    std::vector<PathSegment> m_edges;
    gp_Vec m_firstDir;
    gp_Vec m_lastDir;
    gp_Pnt m_chainStart;
    double m_tolerance = 0.01;
};

// End points of an edge from its vertices, the orientation disregarded.
gp_Pnt EdgeFirstVertexPoint(const TopoDS_Edge &p_edge);
gp_Pnt EdgeLastVertexPoint(const TopoDS_Edge &p_edge);
// Last vertex minus first vertex; (1, 0, 0) when that is not longer than 1e-7.
gp_Vec EdgeChordDirection(const PathSegment &p_edge);
// x for 0, y for 1, z for any other index.
double AxisCoordinate(const gp_Pnt &p_point, int p_axis);
