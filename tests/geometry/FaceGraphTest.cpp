#include "geometry/FaceGraph.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_ConicalSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

TopoDS_Face rectangleFace(double p_x0, double p_y0, double p_x1, double p_y1)
{
    return BRepBuilderAPI_MakeFace(gp_Pln(), p_x0, p_x1, p_y0, p_y1).Face();
}

// The edge node whose ends both lie on the line x = p_x between p_y0 and p_y1.
FaceGraphEdge *verticalEdgeAt(const FaceGraph &p_graph, double p_x, double p_y0, double p_y1)
{
    for (FaceGraphEdge *node : p_graph.Edges()) {
        Standard_Real first = 0, last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(node->edge, first, last);
        const gp_Pnt a = curve->Value(first);
        const gp_Pnt b = curve->Value(last);
        const bool onLine = std::abs(a.X() - p_x) < 1e-9 && std::abs(b.X() - p_x) < 1e-9;
        const double low = std::min(a.Y(), b.Y()), high = std::max(a.Y(), b.Y());
        if (onLine && std::abs(low - p_y0) < 1e-9 && std::abs(high - p_y1) < 1e-9)
            return node;
    }
    return nullptr;
}

} // namespace

// Two faces side by side whose common border is split differently: the short
// edge of the right face lies on part of the long edge of the left one.
TEST(FaceGraph, OverlappingPartnerOfADifferentlySplitEdge)
{
    TopoDS_Compound shape;
    BRep_Builder builder;
    builder.MakeCompound(shape);
    builder.Add(shape, rectangleFace(0, 0, 10, 10));
    builder.Add(shape, rectangleFace(10, 0, 20, 5));
    FaceGraph graph(shape);

    FaceGraphEdge *longEdge = verticalEdgeAt(graph, 10, 0, 10);
    FaceGraphEdge *shortEdge = verticalEdgeAt(graph, 10, 0, 5);
    FaceGraphEdge *farEdge = verticalEdgeAt(graph, 0, 0, 10);
    ASSERT_NE(longEdge, nullptr);
    ASSERT_NE(shortEdge, nullptr);
    ASSERT_NE(farEdge, nullptr);

    EXPECT_EQ(graph.OverlappingPartner(longEdge), shortEdge);
    EXPECT_EQ(graph.OverlappingPartner(farEdge), nullptr);
    // The answers are cached for both nodes of a pair.
    EXPECT_TRUE(graph.OverlapsAnotherEdge(shortEdge));
    EXPECT_FALSE(graph.OverlapsAnotherEdge(farEdge));
}

namespace {

// The side face of a cone of radius 10 at z = 0 and its apex at z = 20, seam
// turned about the axis by p_turn: the apex is a degenerated edge of no length.
TopoDS_Face ConeSide(double p_turn)
{
    const gp_Ax2 axes(gp::Origin(), gp::DZ(), gp_Dir(std::cos(p_turn), std::sin(p_turn), 0));
    const TopoDS_Shape cone = BRepPrimAPI_MakeCone(axes, 10, 0, 20).Shape();
    for (TopExp_Explorer faces(cone, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        if (BRep_Tool::Surface(face)->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
            return face;
    }
    return TopoDS_Face();
}

// The face's degenerated edge; a null edge when it has none.
TopoDS_Edge Apex(const TopoDS_Face &p_face)
{
    for (TopExp_Explorer edges(p_face, TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge edge = TopoDS::Edge(edges.Current());
        if (BRep_Tool::Degenerated(edge))
            return edge;
    }
    return TopoDS_Edge();
}

// The face's straight seam, from the base circle to the apex.
TopoDS_Edge Seam(const TopoDS_Face &p_face)
{
    for (TopExp_Explorer edges(p_face, TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge edge = TopoDS::Edge(edges.Current());
        if (BRepAdaptor_Curve(edge).GetType() == GeomAbs_Line)
            return edge;
    }
    return TopoDS_Edge();
}

struct ApexCase
{
    const char *name;
    std::function<TopoDS_Edge(const TopoDS_Face &)> other;
    bool overlap;
};

} // namespace

class ApexOfACone : public ::testing::TestWithParam<ApexCase>
{};

// An edge of no length overlaps where its point lies on the other edge, either
// way round; the library's check alone never ends on such an edge.
TEST_P(ApexOfACone, OverlapsWhereItsPointLiesOnTheOtherEdge)
{
    const TopoDS_Edge apex = Apex(ConeSide(0.0));
    const TopoDS_Edge edge = GetParam().other(ConeSide(M_PI));
    ASSERT_FALSE(apex.IsNull());
    ASSERT_FALSE(edge.IsNull());
    ASSERT_EQ(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(apex)), 0.0);
    EXPECT_EQ(EdgesOverlap(apex, edge), GetParam().overlap);
    EXPECT_EQ(EdgesOverlap(edge, apex), GetParam().overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ApexOfACone,
    ::testing::Values(
        ApexCase{"SameApex", Apex, true},
        ApexCase{"SeamThroughTheApex", Seam, true},
        ApexCase{"BaseCircle",
                 [](const TopoDS_Face &p_face) {
                     for (TopExp_Explorer edges(p_face, TopAbs_EDGE); edges.More(); edges.Next()) {
                         const TopoDS_Edge edge = TopoDS::Edge(edges.Current());
                         if (!BRep_Tool::Degenerated(edge) &&
                             BRepAdaptor_Curve(edge).GetType() == GeomAbs_Circle)
                             return edge;
                     }
                     return TopoDS_Edge();
                 },
                 false},
        ApexCase{"LineBesideTheApex",
                 [](const TopoDS_Face &) {
                     return BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 20), gp_Pnt(1, 0, 30)).Edge();
                 },
                 false}),
    [](const ::testing::TestParamInfo<ApexCase> &p_info) { return std::string(p_info.param.name); });

// Two cones turned against each other meet at their apex: the graph is built,
// and the apex is one node of both faces.
TEST(FaceGraph, ConesMeetAtTheirApex)
{
    TopoDS_Compound shape;
    BRep_Builder builder;
    builder.MakeCompound(shape);
    builder.Add(shape, ConeSide(0.0));
    builder.Add(shape, ConeSide(M_PI));
    FaceGraph graph(shape);
    int apexes = 0;
    for (const FaceGraphEdge *node : graph.Edges()) {
        if (!BRep_Tool::Degenerated(node->edge))
            continue;
        ++apexes;
        EXPECT_EQ(node->faces.size(), 2u);
    }
    EXPECT_EQ(apexes, 1);
}
