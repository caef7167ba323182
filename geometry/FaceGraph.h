#pragma once

#include <Bnd_Box.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include "geometry/EdgeStations.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct FaceGraphFace;

// One distinct edge of a shape with every face that uses it (a seam twice).
struct FaceGraphEdge
{
    TopoDS_Edge edge;
    double length = 0.0;
    Bnd_Box box;
    std::vector<FaceGraphFace *> faces;
    // Made when the edge is first compared with another.
    std::optional<EdgeStations> stations;
};

// One face of a shape with its edge uses in exploration order.
struct FaceGraphFace
{
    TopoDS_Face face;
    std::vector<FaceGraphEdge *> edges;
};

// The face adjacency of a shape.  Edges are merged by geometry (equal length
// and overlapping within 0.01), not by shared topology, so faces whose common
// edges were duplicated still meet.  Twin copies of one edge (their stations
// coincide, EdgeStations.h) are known to overlap without the costly check,
// which is asked of the other pairs only; the answers are the check's.  Owns
// its nodes.
class FaceGraph
{
public:
    explicit FaceGraph(const TopoDS_Shape &p_shape);

    const std::vector<FaceGraphEdge *> &Edges() const { return m_edgeIndex; }
    const std::vector<FaceGraphFace *> &Faces() const { return m_faceIndex; }

    // Whether the edge node overlaps another, differently split edge node of
    // the shape; answers are cached for the life of the graph.
    bool OverlapsAnotherEdge(FaceGraphEdge *p_node);
    // The same question with the node's box enlarged by the overlap tolerance,
    // answered with the first overlapping node (null when none); same cache.
    FaceGraphEdge *OverlappingPartner(FaceGraphEdge *p_node);

private:
    FaceGraphEdge *FindOrAddEdge(const TopoDS_Edge &p_edge, FaceGraphFace *p_face);
    // The first other node within the search box that overlaps the node; the
    // answer goes into the cache.
    FaceGraphEdge *FindOverlap(FaceGraphEdge *p_node, const Bnd_Box &p_searchBox);

    std::vector<std::unique_ptr<FaceGraphEdge>> m_edges;
    std::vector<std::unique_ptr<FaceGraphFace>> m_faces;
    std::vector<FaceGraphEdge *> m_edgeIndex;
    std::vector<FaceGraphFace *> m_faceIndex;
    std::map<FaceGraphEdge *, bool> m_overlapCache;
};

// True when the two edges overlap within 0.01 (edge-to-edge, no domain gap):
// the modelling library's check, which samples the shorter edge at its vertex
// and every quarter of its length.  Where the shorter edge has no length (a
// degenerated edge), whether its vertex lies within 0.01 of the other edge:
// the check itself would never end there.
bool EdgesOverlap(const TopoDS_Edge &p_a, const TopoDS_Edge &p_b);
