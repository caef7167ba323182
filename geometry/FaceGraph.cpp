#include "geometry/FaceGraph.h"

#include "geometry/EdgeCurveHelpers.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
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

// Below this the kernel's length may stand for none at all.
constexpr double NoLength = 1e-9;

// A degenerated edge, or one the kernel measures about nothing long.
bool MayHaveNoLength(const TopoDS_Edge &p_edge)
{
    return BRep_Tool::Degenerated(p_edge) || EdgeLength(p_edge) <= NoLength;
}

// The library's check steps along the shorter edge by quarters of its length
// and stops at the first point away from the other edge: on an edge of no
// length it would step on its first vertex for ever when that lies near the
// other edge.  The answer it would reach is whether that vertex does.
bool FirstVertexLiesOn(const TopoDS_Edge &p_walked, const TopoDS_Edge &p_other)
{
    const TopoDS_Vertex first = TopExp::FirstVertex(p_walked, Standard_True);
    if (first.IsNull())
        return false;
    BRepExtrema_DistShapeShape distance(first, p_other);
    return distance.IsDone() && distance.Value() < OverlapTolerance;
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
    if (MayHaveNoLength(p_a) || MayHaveNoLength(p_b)) {
        // The library's lengths, the shorter (the second on a tie) walked.
        const double lengthA = GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(p_a));
        const double lengthB = GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(p_b));
        const TopoDS_Edge &walked = lengthA >= lengthB ? p_b : p_a;
        if (std::min(lengthA, lengthB) <= 0.0)
            return FirstVertexLiesOn(walked, lengthA >= lengthB ? p_a : p_b);
    }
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
