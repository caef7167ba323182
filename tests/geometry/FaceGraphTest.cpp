#include "geometry/FaceGraph.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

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
