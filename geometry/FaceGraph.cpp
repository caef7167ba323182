#include "geometry/FaceGraph.h"

#include "geometry/EdgeCurveHelpers.h"

#include <BRepBndLib.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace {

constexpr double SameLengthTolerance = 0.01;
constexpr double OverlapTolerance = 0.01;
// Stations this close leave half the tolerance for the check's own rounding.
constexpr double TwinStationDistance = OverlapTolerance / 2;

Bnd_Box EdgeBox(const TopoDS_Edge &p_edge)
{
    Bnd_Box box;
    BRepBndLib::Add(p_edge, box, true);
    return box;
}

const EdgeStations &StationsOfNode(FaceGraphEdge *p_node)
{
    if (!p_node->stations)
        p_node->stations.emplace(p_node->edge);
    return *p_node->stations;
}

bool NodeOverlapsEdge(FaceGraphEdge *p_node, const TopoDS_Edge &p_edge,
                      const EdgeStations &p_stations)
{
    return AreTwinEdges(StationsOfNode(p_node), p_stations, TwinStationDistance) ||
           EdgesOverlap(p_node->edge, p_edge);
}

} // namespace

bool EdgesOverlap(const TopoDS_Edge &p_a, const TopoDS_Edge &p_b)
{
    double tolerance = OverlapTolerance; // the check writes back what it used
    return ShapeAnalysis_Edge().CheckOverlapping(p_a, p_b, tolerance, 0.0);
}

FaceGraph::FaceGraph(const TopoDS_Shape &p_shape)
{
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next()) {
        m_faces.push_back(std::make_unique<FaceGraphFace>());
        FaceGraphFace *face = m_faces.back().get();
        face->face = TopoDS::Face(faces.Current());
        m_faceIndex.push_back(face);
        for (TopExp_Explorer edges(face->face, TopAbs_EDGE); edges.More(); edges.Next())
            face->edges.push_back(FindOrAddEdge(TopoDS::Edge(edges.Current()), face));
    }
}

FaceGraphEdge *FaceGraph::FindOrAddEdge(const TopoDS_Edge &p_edge, FaceGraphFace *p_face)
{
    const double length = EdgeLength(p_edge);
    const Bnd_Box box = EdgeBox(p_edge);
    std::optional<EdgeStations> stations;
    // The cheap length and box tests come first: the overlap test is costly.
    for (FaceGraphEdge *node : m_edgeIndex) {
        if (std::abs(node->length - length) >= SameLengthTolerance || node->box.IsOut(box))
            continue;
        if (!stations)
            stations.emplace(p_edge);
        if (!NodeOverlapsEdge(node, p_edge, *stations))
            continue;
        node->faces.push_back(p_face);
        return node;
    }
    m_edges.push_back(std::make_unique<FaceGraphEdge>());
    FaceGraphEdge *node = m_edges.back().get();
    node->edge = p_edge;
    node->length = length;
    node->box = box;
    node->faces.push_back(p_face);
    node->stations = std::move(stations);
    m_edgeIndex.push_back(node);
    return node;
}

bool FaceGraph::OverlapsAnotherEdge(FaceGraphEdge *p_node)
{
    const auto cached = m_overlapCache.find(p_node);
    if (cached != m_overlapCache.end())
        return cached->second;
    return FindOverlap(p_node, p_node->box) != nullptr;
}

FaceGraphEdge *FaceGraph::OverlappingPartner(FaceGraphEdge *p_node)
{
    const auto cached = m_overlapCache.find(p_node);
    if (cached != m_overlapCache.end() && !cached->second)
        return nullptr;
    Bnd_Box box = p_node->box;
    box.Enlarge(OverlapTolerance);
    return FindOverlap(p_node, box);
}

FaceGraphEdge *FaceGraph::FindOverlap(FaceGraphEdge *p_node, const Bnd_Box &p_searchBox)
{
    for (FaceGraphEdge *other : m_edgeIndex) {
        if (other == p_node || other->box.IsOut(p_searchBox))
            continue;
        if (NodeOverlapsEdge(p_node, other->edge, StationsOfNode(other))) {
            m_overlapCache[p_node] = true;
            m_overlapCache[other] = true;
            return other;
        }
    }
    m_overlapCache[p_node] = false;
    return nullptr;
}
