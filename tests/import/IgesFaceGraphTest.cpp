// The face graph of IGES parts, whose faces each carry their own copy of
// every edge, against the graph built the plain way: every candidate pair
// asked of the modelling library's overlap check.  Parts modelled by
// tests/data/import/iges/make_iges_parts.tcl and the import benchmark's
// round tubes with 40 and 200 holes, as read and placed as the import
// places them.

#include "IgesTestSupport.h"

#include "geometry/EdgeCurveHelpers.h"
#include "geometry/FaceGraph.h"
#include "import/IgesShapeExchange.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The graph's merging: edges of about the same length whose boxes meet.
constexpr double PlainSameLength = 0.01;
constexpr double PlainOverlapTolerance = 0.01;

struct PlainNode
{
    TopoDS_Edge edge;
    double length = 0.0;
    Bnd_Box box;
};

// The plain graph: its nodes, and for each face the node of each edge use.
struct PlainGraph
{
    std::vector<PlainNode> nodes;
    std::vector<std::vector<size_t>> faceEdges;
};

PlainGraph BuildPlainGraph(const TopoDS_Shape &p_shape)
{
    PlainGraph graph;
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next()) {
        graph.faceEdges.emplace_back();
        for (TopExp_Explorer edges(faces.Current(), TopAbs_EDGE); edges.More(); edges.Next()) {
            PlainNode edge{TopoDS::Edge(edges.Current()), 0.0, Bnd_Box()};
            edge.length = EdgeLength(edge.edge);
            BRepBndLib::Add(edge.edge, edge.box, true);
            const auto same = std::find_if(graph.nodes.begin(), graph.nodes.end(), [&](const PlainNode &p_node) {
                return std::abs(p_node.length - edge.length) < PlainSameLength &&
                       !p_node.box.IsOut(edge.box) && EdgesOverlap(p_node.edge, edge.edge);
            });
            graph.faceEdges.back().push_back(size_t(same - graph.nodes.begin()));
            if (same == graph.nodes.end())
                graph.nodes.push_back(edge);
        }
    }
    return graph;
}

// The first other node the check finds overlapping within the (enlarged) box;
// the node count when none does.
size_t PlainPartner(const PlainGraph &p_graph, size_t p_node, double p_enlarge)
{
    Bnd_Box box = p_graph.nodes[p_node].box;
    if (p_enlarge > 0)
        box.Enlarge(p_enlarge);
    for (size_t other = 0; other < p_graph.nodes.size(); ++other) {
        if (other != p_node && !p_graph.nodes[other].box.IsOut(box) &&
            EdgesOverlap(p_graph.nodes[p_node].edge, p_graph.nodes[other].edge))
            return other;
    }
    return p_graph.nodes.size();
}

std::map<const FaceGraphEdge *, size_t> NodeIndices(const FaceGraph &p_graph)
{
    std::map<const FaceGraphEdge *, size_t> indices;
    for (const FaceGraphEdge *node : p_graph.Edges())
        indices.emplace(node, indices.size());
    return indices;
}

size_t IndexOrCount(const std::map<const FaceGraphEdge *, size_t> &p_indices, const FaceGraphEdge *p_node)
{
    return p_node ? p_indices.at(p_node) : p_indices.size();
}

// The shape as the import leaves it: turned and moved, which the edges carry
// as a placement of their curves.
TopoDS_Shape Placed(const TopoDS_Shape &p_shape)
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(3, -20, 7), gp_Dir(0.2, 1, 0.4)), 0.9);
    return BRepBuilderAPI_Transform(p_shape, turn, false).Shape();
}

void ExpectSameAnswersAsThePlainGraph(const TopoDS_Shape &p_shape)
{
    const PlainGraph plain = BuildPlainGraph(p_shape);
    FaceGraph graph(p_shape);
    ASSERT_EQ(graph.Edges().size(), plain.nodes.size());
    const auto indices = NodeIndices(graph);
    ASSERT_EQ(graph.Faces().size(), plain.faceEdges.size());
    for (size_t face = 0; face < plain.faceEdges.size(); ++face) {
        std::vector<size_t> uses;
        for (const FaceGraphEdge *node : graph.Faces()[face]->edges)
            uses.push_back(indices.at(node));
        EXPECT_EQ(uses, plain.faceEdges[face]) << "face " << face;
    }
    // Each question on a graph of its own: the answers are cached.
    FaceGraph partners(p_shape);
    FaceGraph overlaps(p_shape);
    const auto partnerIndices = NodeIndices(partners);
    for (size_t node = 0; node < plain.nodes.size(); ++node) {
        EXPECT_EQ(IndexOrCount(partnerIndices, partners.OverlappingPartner(partners.Edges()[node])),
                  PlainPartner(plain, node, PlainOverlapTolerance))
            << "node " << node;
        EXPECT_EQ(overlaps.OverlapsAnotherEdge(overlaps.Edges()[node]),
                  PlainPartner(plain, node, 0.0) < plain.nodes.size())
            << "node " << node;
    }
}

// The import benchmark's tubes, written by the interpreter once per run.
QString BenchTubePath(int p_holes)
{
    static QTemporaryDir folder;
    static bool made = false;
    static QString output;
    if (!made)
        made = iges_test::RunDraw(
            QStringLiteral("set outdir {%1}; source {%2}; exit")
                .arg(folder.path(), QStringLiteral(PELMORA_TEST_DATA_DIR "/../../bench/import/make_bench_tubes.tcl")),
            output);
    EXPECT_TRUE(made) << output.toStdString();
    return folder.path() + QStringLiteral("/tube_%1_holes.igs").arg(p_holes);
}

} // namespace

class IgesFaceGraph : public ::testing::TestWithParam<const char *>
{};

TEST_P(IgesFaceGraph, SameEdgesFacesAndOverlapsAsThePlainCheckGives)
{
    const TopoDS_Shape shape = readIgesShape(iges_test::PartPath(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(shape.IsNull());
    ExpectSameAnswersAsThePlainGraph(shape);
    ExpectSameAnswersAsThePlainGraph(Placed(shape));
}

INSTANTIATE_TEST_SUITE_P(DrawnParts, IgesFaceGraph,
                         ::testing::Values("round_z", "rect_turned30", "obround_y", "angle_l",
                                           "channel_u", "beam_h", "bar_x", "holed_crosscut",
                                           "shaft_z", "wide_short", "micrometre_tube"));

class IgesBenchTubeFaceGraph : public ::testing::TestWithParam<int>
{};

TEST_P(IgesBenchTubeFaceGraph, SameEdgesFacesAndOverlapsAsThePlainCheckGives)
{
    const TopoDS_Shape shape = readIgesShape(BenchTubePath(GetParam()));
    ASSERT_FALSE(shape.IsNull());
    ExpectSameAnswersAsThePlainGraph(Placed(shape));
}

INSTANTIATE_TEST_SUITE_P(Holes, IgesBenchTubeFaceGraph, ::testing::Values(40, 200));
