#include "geometry/ProfileWires.h"

#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<BRepAdaptor_Curve> EdgesInOrder(const TopoDS_Wire &p_wire)
{
    std::vector<BRepAdaptor_Curve> curves;
    for (BRepTools_WireExplorer it(p_wire); it.More(); it.Next())
        curves.emplace_back(it.Current());
    return curves;
}

double WireLength(const TopoDS_Wire &p_wire)
{
    GProp_GProps props;
    BRepGProp::LinearProperties(p_wire, props);
    return props.Mass();
}

Bnd_Box Box(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::Add(p_shape, box, false);
    box.SetGap(0.0);
    return box;
}

// Signed area of the wire's outline in the XZ plane (X right, Z up).
double SignedAreaXZ(const TopoDS_Wire &p_wire)
{
    double area = 0.0;
    for (BRepTools_WireExplorer it(p_wire); it.More(); it.Next()) {
        BRepAdaptor_Curve curve(it.Current());
        const bool reversed = it.Current().Orientation() == TopAbs_REVERSED;
        const int steps = 200;
        for (int i = 0; i < steps; ++i) {
            double u0 = curve.FirstParameter() +
                        (curve.LastParameter() - curve.FirstParameter()) * i / steps;
            double u1 = curve.FirstParameter() +
                        (curve.LastParameter() - curve.FirstParameter()) * (i + 1) / steps;
            if (reversed)
                std::swap(u0, u1);
            const gp_Pnt a = curve.Value(u0);
            const gp_Pnt b = curve.Value(u1);
            area += (a.X() * b.Z() - b.X() * a.Z()) / 2.0;
        }
    }
    return area;
}

} // namespace

TEST(ProfileWires, SharpRectangleStartsWithBottomSide)
{
    const TopoDS_Wire wire = MakeRoundedRectangleWire(40, 20, 0);
    const std::vector<BRepAdaptor_Curve> edges = EdgesInOrder(wire);
    ASSERT_EQ(edges.size(), 4u);
    const gp_Pnt start = edges[0].Value(edges[0].FirstParameter());
    const gp_Pnt end = edges[0].Value(edges[0].LastParameter());
    EXPECT_TRUE(start.IsEqual(gp_Pnt(-20, 0, -10), 1e-9));
    EXPECT_TRUE(end.IsEqual(gp_Pnt(20, 0, -10), 1e-9));
    const Bnd_Box box = Box(wire);
    EXPECT_NEAR(box.CornerMin().X(), -20, 1e-7);
    EXPECT_NEAR(box.CornerMax().Z(), 10, 1e-7);
    EXPECT_NEAR(box.CornerMin().Y(), 0, 1e-7);
    EXPECT_NEAR(box.CornerMax().Y(), 0, 1e-7);
    EXPECT_GT(SignedAreaXZ(wire), 0.0) << "runs counter-clockwise";
}

TEST(ProfileWires, RoundedRectangleAlternatesArcsAndSides)
{
    const TopoDS_Wire wire = MakeRoundedRectangleWire(40, 20, 2);
    const std::vector<BRepAdaptor_Curve> edges = EdgesInOrder(wire);
    ASSERT_EQ(edges.size(), 8u);
    for (size_t i = 0; i < edges.size(); ++i)
        EXPECT_EQ(edges[i].GetType(), i % 2 == 0 ? GeomAbs_Circle : GeomAbs_Line) << i;
    EXPECT_TRUE(edges[0].Value(edges[0].FirstParameter()).IsEqual(gp_Pnt(-20, 0, -8), 1e-9));
    EXPECT_NEAR(WireLength(wire), 2 * (36 + 16) + 2 * M_PI * 2, 1e-6);
    EXPECT_NEAR(SignedAreaXZ(wire), 40 * 20 - (4 - M_PI) * 4, 1e-3);
}

TEST(ProfileWires, ObroundSpansStraightPlusHeight)
{
    const TopoDS_Wire wire = MakeObroundWire(20, 10);
    const Bnd_Box box = Box(wire);
    EXPECT_NEAR(box.CornerMin().X(), -15, 1e-6);
    EXPECT_NEAR(box.CornerMax().X(), 15, 1e-6);
    EXPECT_NEAR(box.CornerMin().Z(), -5, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z(), 5, 1e-6);
    EXPECT_NEAR(WireLength(wire), 2 * 20 + M_PI * 10, 1e-6);
    EXPECT_TRUE(BRep_Tool::IsClosed(wire));
    EXPECT_GT(SignedAreaXZ(wire), 0.0);
}

TEST(ProfileWires, ObroundHalfIsArcAndChord)
{
    const TopoDS_Wire wire = MakeObroundHalfWire(20, 10);
    const std::vector<BRepAdaptor_Curve> edges = EdgesInOrder(wire);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(WireLength(wire), M_PI * 5 + 10, 1e-6);
    EXPECT_NEAR(Box(wire).CornerMax().X(), 15, 1e-6);
    EXPECT_NEAR(Box(wire).CornerMin().X(), 10, 1e-6);
}

TEST(ProfileWires, CircleStartsAtTop)
{
    const TopoDS_Wire wire = MakeCircleWire(5);
    const std::vector<BRepAdaptor_Curve> edges = EdgesInOrder(wire);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_TRUE(edges[0].Value(edges[0].FirstParameter()).IsEqual(gp_Pnt(0, 0, 5), 1e-9));
    EXPECT_TRUE(edges[0].Value(edges[0].LastParameter()).IsEqual(gp_Pnt(0, 0, 5), 1e-9));
    EXPECT_NEAR(WireLength(wire), 10 * M_PI, 1e-9);
}

TEST(ProfileWires, SizesNoSectionHasRaiseLibraryFailures)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<std::string, std::function<TopoDS_Wire()>>> refusals = {
        {"circle NaN", [=] { return MakeCircleWire(nan); }},
        {"circle infinite", [=] { return MakeCircleWire(inf); }},
        {"circle beyond a kilometre", [] { return MakeCircleWire(2e6); }},
        {"circle 0", [] { return MakeCircleWire(0); }},
        {"circle negative", [] { return MakeCircleWire(-1); }},
        {"rectangle width NaN", [=] { return MakeRoundedRectangleWire(nan, 10, 2); }},
        {"rectangle height infinite", [=] { return MakeRoundedRectangleWire(40, inf, 2); }},
        {"rectangle radius NaN", [=] { return MakeRoundedRectangleWire(40, 20, nan); }},
        {"rectangle width 0", [] { return MakeRoundedRectangleWire(0, 20, 0); }},
        {"rectangle height negative", [] { return MakeRoundedRectangleWire(40, -20, 0); }},
        {"rectangle radius negative", [] { return MakeRoundedRectangleWire(40, 20, -2); }},
        {"rectangle bottom side of length 0", [] { return MakeRoundedRectangleWire(4, 10, 2); }},
        {"rectangle side of length 0", [] { return MakeRoundedRectangleWire(40, 20, 10); }},
        {"obround straight NaN", [=] { return MakeObroundWire(nan, 10); }},
        {"obround height infinite", [=] { return MakeObroundWire(20, inf); }},
        {"obround straight 0", [] { return MakeObroundWire(0, 10); }},
        {"obround height negative", [] { return MakeObroundWire(20, -10); }},
        {"half obround height NaN", [=] { return MakeObroundHalfWire(20, nan); }},
        {"half obround height 0", [] { return MakeObroundHalfWire(20, 0); }},
    };
    for (const auto &[name, make] : refusals)
        EXPECT_THROW(make(), Standard_Failure) << name;
    try {
        MakeCircleWire(-1);
    } catch (const Standard_Failure &failure) {
        EXPECT_STREQ(failure.GetMessageString(), "gp_Circ() - radius should be positive number");
    }
    // The smallest sizes still give their wires.
    EXPECT_FALSE(MakeCircleWire(1e-3).IsNull());
    EXPECT_FALSE(MakeRoundedRectangleWire(4.1, 10, 2).IsNull());
    EXPECT_FALSE(MakeObroundWire(0.5, 10).IsNull());
}

TEST(ProfileWires, PointMarkerSitsOnThePoint)
{
    opencascade::handle<AIS_Point> marker = MakeAisPoint(gp_Pnt(1, 2, 3));
    ASSERT_FALSE(marker.IsNull());
    EXPECT_TRUE(marker->Component()->Pnt().IsEqual(gp_Pnt(1, 2, 3), 0.0));
}

TEST(ProfileWires, DirectionMarkerIsThickColouredSegment)
{
    opencascade::handle<AIS_Shape> marker = opencascade::handle<AIS_Shape>::DownCast(
        MakeDirectionLineShape(gp_Dir(0, 0, 1), gp_Pnt(1, 2, 3), 10));
    ASSERT_FALSE(marker.IsNull());
    Quantity_Color color;
    marker->Color(color);
    EXPECT_EQ(std::string(Quantity_Color::ColorToHex(color).ToCString()), "#FFFF00");
    EXPECT_DOUBLE_EQ(marker->Width(), 3.0);

    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(marker->Shape()), first, last);
    EXPECT_TRUE(BRep_Tool::Pnt(first).IsEqual(gp_Pnt(1, 2, 3), 1e-9));
    EXPECT_TRUE(BRep_Tool::Pnt(last).IsEqual(gp_Pnt(1, 2, 13), 1e-9));
}
