/*
 * Collects edges that lie on one straight line and brings them into a common direction and order.
 * TryAppend measures each candidate against the first edge, SortAlongAxis turns and orders what
 * was accepted, and Reverse, Join and SplitOff rearrange whole chains. Chords, sort keys and end
 * points are all read from the edges' vertices.
 */
#include "Graph/LineEdgeChain.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ShortChord = 1e-7;
constexpr double AngleShare = 0.08;

gp_Vec PlainChord(const PathSegment &p_edge)
{
    return gp_Vec(EdgeFirstVertexPoint(p_edge.Edge()), EdgeLastVertexPoint(p_edge.Edge()));
}

// Y or z wins only when strictly longer than both others, otherwise x is taken: (1, -4, 2) gives
// 1.
int DominantAxis(const gp_Vec &p_chord)
{
    const double dx = std::fabs(p_chord.X());
    const double dy = std::fabs(p_chord.Y());
    const double dz = std::fabs(p_chord.Z());
    if (dy > dx && dy > dz)
        return 1;
    if (dx < dz && dy < dz)
        return 2;
    return 0;
}

} // namespace

// TopExp::Vertices is called without its orientation argument, so flipping only an edge's
// orientation flag does not swap the first and last point.
gp_Pnt EdgeFirstVertexPoint(const TopoDS_Edge &p_edge)
{
    TopoDS_Vertex first, last;
    TopExp::Vertices(p_edge, first, last);
    return BRep_Tool::Pnt(first);
}

gp_Pnt EdgeLastVertexPoint(const TopoDS_Edge &p_edge)
{
    TopoDS_Vertex first, last;
    TopExp::Vertices(p_edge, first, last);
    return BRep_Tool::Pnt(last);
}

gp_Vec EdgeChordDirection(const PathSegment &p_edge)
{
    const gp_Vec chord = PlainChord(p_edge);
    if (chord.Magnitude() <= ShortChord)
        return gp_Vec(1, 0, 0);
    return chord;
}

double AxisCoordinate(const gp_Pnt &p_point, int p_axis)
{
    if (p_axis == 0)
        return p_point.X();
    if (p_axis == 1)
        return p_point.Y();
    return p_point.Z();
}

LineEdgeChain::LineEdgeChain(double p_tolerance)
    : m_tolerance(p_tolerance)
{}

bool LineEdgeChain::TryAppend(const PathSegment &p_edge)
{
    if (m_edges.empty()) {
        m_edges.push_back(p_edge);
        m_firstDir = PlainChord(p_edge);
        m_lastDir = m_firstDir;
        m_chainStart = EdgeFirstVertexPoint(p_edge.Edge());
        return true;
    }
    const gp_Vec chord = PlainChord(p_edge);
    // The cross product's length is both chord lengths times the sine of their angle: two edges of
    // 10 at tolerance 0.01 may differ by a sine of 1e-4. The length share is the tighter limit
    // only for edges shorter than 0.125 at that tolerance.
    if (chord.Crossed(m_firstDir).Magnitude() > std::min(AngleShare * p_edge.Length(), m_tolerance))
        return false;
    const gp_Vec fromStart(EdgeFirstVertexPoint(m_edges.front().Edge()),
                           EdgeLastVertexPoint(p_edge.Edge()));
    // This is the new end's distance from the first edge's line times that edge's length, so it
    // rejects parallel edges beside the line. Gaps along the line are not tested.
    if (fromStart.Crossed(m_firstDir).Magnitude() > m_tolerance)
        return false;
    m_edges.push_back(p_edge);
    return true;
}

void LineEdgeChain::SortAlongAxis()
{
    if (m_edges.empty())
        return;
    const int axis = DominantAxis(PlainChord(m_edges.front()));
    std::vector<std::pair<double, PathSegment>> keyed;
    keyed.reserve(m_edges.size());
    for (const PathSegment &edge : m_edges) {
        // On y, edges 8 to 5 and 0 to 3 end up as 0 to 3, then 5 to 8; the key is taken after the
        // turn, so it is the lower end.
        const bool backwards = AxisCoordinate(EdgeFirstVertexPoint(edge.Edge()), axis) >
                               AxisCoordinate(EdgeLastVertexPoint(edge.Edge()), axis);
        PathSegment oriented = backwards ? edge.Reversed() : edge;
        const double key = AxisCoordinate(EdgeFirstVertexPoint(oriented.Edge()), axis);
        keyed.emplace_back(key, std::move(oriented));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &p_a, const auto &p_b) { return p_a.first < p_b.first; });
    m_edges.clear();
    for (auto &entry : keyed)
        m_edges.push_back(std::move(entry.second));
    m_firstDir = EdgeChordDirection(m_edges.front());
    m_lastDir = EdgeChordDirection(m_edges.back());
}

void LineEdgeChain::Reverse()
{
    std::vector<PathSegment> reversed;
    reversed.reserve(m_edges.size());
    for (auto edge = m_edges.rbegin(); edge != m_edges.rend(); ++edge)
        reversed.push_back(edge->Reversed());
    m_edges = std::move(reversed);
    m_firstDir.Reverse();
    m_lastDir.Reverse();
}

bool LineEdgeChain::Join(LineEdgeChain &p_other, bool p_reversed)
{
    if (p_reversed) {
        for (auto edge = p_other.m_edges.rbegin(); edge != p_other.m_edges.rend(); ++edge)
            m_edges.push_back(edge->Reversed());
    } else {
        m_edges.insert(m_edges.end(), p_other.m_edges.begin(), p_other.m_edges.end());
    }
    p_other.m_edges.clear();
    return true;
}

// p_index may be at most the edge count: 2 of 5 edges keeps 0 and 1 here. With 0 all edges move,
// and the sort returns early on the emptied chain.
LineEdgeChain LineEdgeChain::SplitOff(size_t p_index)
{
    LineEdgeChain tail(m_tolerance);
    tail.m_edges.assign(m_edges.begin() + long(p_index), m_edges.end());
    m_edges.erase(m_edges.begin() + long(p_index), m_edges.end());
    SortAlongAxis();
    tail.SortAlongAxis();
    return tail;
}

gp_Pnt LineEdgeChain::FirstPoint() const
{
    return EdgeFirstVertexPoint(m_edges.front().Edge());
}

gp_Pnt LineEdgeChain::LastPoint() const
{
    return EdgeLastVertexPoint(m_edges.back().Edge());
}
