#include "geometry/EdgeStations.h"

#include "geometry/FaceGraph.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// A wavy space curve about 70 long, through points every 1/20 of its run;
// p_points sets how many points (and so how many poles) the fit uses.
Handle(Geom_BSplineCurve) WavyCurve(int p_points, double p_shift)
{
    TColgp_Array1OfPnt points(1, p_points);
    for (int i = 1; i <= p_points; ++i) {
        const double t = double(i - 1) / (p_points - 1);
        points(i) = gp_Pnt(60 * t, 8 * std::sin(5 * t) + p_shift, 3 * std::cos(7 * t));
    }
    return GeomAPI_PointsToBSpline(points, 3, 8, GeomAbs_C2, 1e-9).Curve();
}

TopoDS_Edge EdgeOn(const Handle(Geom_Curve) & p_curve)
{
    return BRepBuilderAPI_MakeEdge(p_curve).Edge();
}

// The point at the fraction of the edge's arc length, by the modelling
// library's own arc length.
gp_Pnt LibraryStation(const TopoDS_Edge &p_edge, double p_fraction)
{
    const BRepAdaptor_Curve curve(p_edge);
    const double length = GCPnts_AbscissaPoint::Length(curve);
    const GCPnts_AbscissaPoint at(1e-12, curve, length * p_fraction, curve.FirstParameter());
    return curve.Value(at.Parameter());
}

struct StationCase
{
    std::string name;
    std::function<TopoDS_Edge()> edge;
};

} // namespace

class EdgeStationsAlong : public ::testing::TestWithParam<StationCase>
{};

// Each station lies where the library's own arc length puts it, on a placed
// edge as well.
TEST_P(EdgeStationsAlong, StationsLieAtTheQuartersOfTheArcLength)
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(5, 1, 2), gp_Dir(1, 2, 3)), 0.7);
    const TopoDS_Edge plain = GetParam().edge();
    const TopoDS_Edge placed = TopoDS::Edge(BRepBuilderAPI_Transform(plain, turn, false).Shape());
    for (const TopoDS_Edge &edge : {plain, placed}) {
        const EdgeStations stations(edge);
        ASSERT_TRUE(stations.IsKnown());
        for (int k = 0; k < EdgeStations::Count; ++k)
            EXPECT_LT(stations.Points()[size_t(k)].Distance(
                          LibraryStation(edge, double(k) / (EdgeStations::Count - 1))),
                      1e-7)
                << "station " << k;
        EXPECT_LT(stations.VertexSlack(), 1e-7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EdgeStationsAlong,
    ::testing::Values(
        StationCase{"Line", [] { return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(3, 40, 7)).Edge(); }},
        StationCase{"ArcOfCircle",
                    [] { return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 25), 0.3, 4.1).Edge(); }},
        StationCase{"RationalSplineCircle",
                    [] {
                        return EdgeOn(GeomConvert::CurveToBSplineCurve(
                            new Geom_Circle(gp_Ax2(), 30), Convert_QuasiAngular));
                    }},
        StationCase{"Spline", [] { return EdgeOn(WavyCurve(21, 0)); }},
        StationCase{"PartOfSpline",
                    [] { return BRepBuilderAPI_MakeEdge(WavyCurve(21, 0), 0.13, 0.71).Edge(); }}),
    [](const ::testing::TestParamInfo<StationCase> &p_info) { return p_info.param.name; });

namespace {

struct TwinCase
{
    std::string name;
    std::function<TopoDS_Edge()> other;
    bool twins;
    bool overlap;
};

} // namespace

class TwinEdgesOfAWavySpline : public ::testing::TestWithParam<TwinCase>
{};

// Twins are edges the library's overlap check finds overlapping, either way
// round; edges it finds overlapping for other reasons, or not at all, are no
// twins.
TEST_P(TwinEdgesOfAWavySpline, TwinsAreEdgesTheOverlapCheckAccepts)
{
    const TopoDS_Edge base = EdgeOn(WavyCurve(21, 0));
    const TopoDS_Edge other = GetParam().other();
    EXPECT_EQ(AreTwinEdges(EdgeStations(base), EdgeStations(other), 0.005), GetParam().twins);
    EXPECT_EQ(EdgesOverlap(base, other), GetParam().overlap);
    EXPECT_EQ(EdgesOverlap(other, base), GetParam().overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, TwinEdgesOfAWavySpline,
    ::testing::Values(
        TwinCase{"SameCurve", [] { return EdgeOn(WavyCurve(21, 0)); }, true, true},
        TwinCase{"Reversed",
                 [] { return EdgeOn(WavyCurve(21, 0)->Reversed()); },
                 true, true},
        TwinCase{"RefittedWithOtherPoles", [] { return EdgeOn(WavyCurve(57, 0)); }, true, true},
        TwinCase{"ShiftedWithinTheTwinDistance", [] { return EdgeOn(WavyCurve(21, 0.004)); }, true,
                 true},
        TwinCase{"ShiftedWithinTheOverlapTolerance", [] { return EdgeOn(WavyCurve(21, 0.007)); },
                 false, true},
        TwinCase{"ShiftedBeyondTheOverlapTolerance", [] { return EdgeOn(WavyCurve(21, 0.02)); },
                 false, false},
        TwinCase{"FirstHalf",
                 [] { return BRepBuilderAPI_MakeEdge(WavyCurve(21, 0), 0.0, 0.5).Edge(); }, false,
                 true}),
    [](const ::testing::TestParamInfo<TwinCase> &p_info) { return p_info.param.name; });

// The library measures a long ellipse a percent too long, so its overlap
// check samples it elsewhere than at the quarters: no stations stand for
// those samples.
TEST(EdgeStations, UnknownWhereTheLibraryMeasuresTheEdgeOtherwise)
{
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(), 40, 6)).Edge();
    ASSERT_GT(std::abs(GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)) -
                       GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), 1e-10)),
              1.0);
    const EdgeStations stations(edge);
    EXPECT_FALSE(stations.IsKnown());
    EXPECT_FALSE(AreTwinEdges(stations, stations, 0.005));
}

// A closed curve whose copy starts elsewhere has stations that do not match:
// no twins, and the check decides.
TEST(TwinEdges, ClosedCopyStartingElsewhereIsLeftToTheCheck)
{
    const gp_Circ circle(gp_Ax2(), 20);
    const TopoDS_Edge whole = BRepBuilderAPI_MakeEdge(circle).Edge();
    const TopoDS_Edge turned = BRepBuilderAPI_MakeEdge(
        new Geom_Circle(gp_Ax2(gp_Pnt(), gp::DZ(), gp_Dir(0, 1, 0)), 20)).Edge();
    EXPECT_FALSE(AreTwinEdges(EdgeStations(whole), EdgeStations(turned), 0.005));
    EXPECT_TRUE(AreTwinEdges(EdgeStations(whole), EdgeStations(whole), 0.005));
}
