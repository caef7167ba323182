// Points at arc-length positions on single curves: the direct solve per query
// and the forward-stepping cursor of the interpolation.

#include "geometry/CurveAbscissa.h"
#include "geometry/EdgeCurveHelpers.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <CPnts_AbscissaPoint.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

TopoDS_Edge LineEdge()
{
    return BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(300, 40, 10)).Edge();
}

TopoDS_Edge ArcEdge()
{
    const Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DY()), 25.0);
    return BRepBuilderAPI_MakeEdge(circle, 0.0, 1.5 * M_PI).Edge();
}

// A cubic B-spline of eight smooth spans, like a fitted stretch of a contour.
TopoDS_Edge BSplineEdge()
{
    const int poleCount = 11;
    TColgp_Array1OfPnt poles(1, poleCount);
    for (int i = 0; i < poleCount; ++i)
        poles(i + 1) = gp_Pnt(10.0 * i, 8.0 * std::sin(i * 0.9), 3.0 * std::cos(i * 0.5));
    TColStd_Array1OfReal knots(1, 9);
    TColStd_Array1OfInteger multiplicities(1, 9);
    for (int i = 1; i <= 9; ++i) {
        knots(i) = i - 1;
        multiplicities(i) = (i == 1 || i == 9) ? 4 : 1;
    }
    return BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, multiplicities, 3)).Edge();
}

TopoDS_Edge EdgeOfKind(int p_kind)
{
    switch (p_kind) {
    case 0:
        return LineEdge();
    case 1:
        return ArcEdge();
    default:
        return BSplineEdge();
    }
}

const char *KindName(int p_kind)
{
    static const char *const names[] = {"line", "arc", "bspline"};
    return names[p_kind];
}

// One point per call at an arc-length position, solved from the start of the edge.
void PointAtPosition(benchmark::State &p_state)
{
    const TopoDS_Edge edge = EdgeOfKind(int(p_state.range(0)));
    const BRepAdaptor_Curve curve(edge);
    const double length = EdgeLength(edge);
    const int count = 997;
    std::vector<double> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(length * i / (count - 1));

    size_t next = 0;
    for (auto _ : p_state) {
        const double u =
            ComputeParameterFromNaturalEdge(curve, positions[next], curve.FirstParameter());
        benchmark::DoNotOptimize(curve.Value(u));
        next = (next + 1) % positions.size();
    }
    p_state.SetLabel(KindName(int(p_state.range(0))));
}
BENCHMARK(PointAtPosition)->DenseRange(0, 2);

// One point per call while walking the edge in steps of 0.05 mm, as the
// interpolation does; the cursor restarts at the end of the edge.
void PointAtNextStep(benchmark::State &p_state)
{
    const TopoDS_Edge edge = EdgeOfKind(int(p_state.range(0)));
    const BRepAdaptor_Curve curve(edge);
    const double step = 0.05;
    const int steps = int(EdgeLength(edge) / step) - 1;

    CCurveAbscissa cursor(curve, 1e-8);
    int taken = 0;
    for (auto _ : p_state) {
        if (taken == steps) {
            p_state.PauseTiming();
            cursor = CCurveAbscissa(curve, 1e-8);
            taken = 0;
            p_state.ResumeTiming();
        }
        benchmark::DoNotOptimize(curve.Value(cursor.ParameterAt(step)));
        ++taken;
    }
    p_state.SetLabel(KindName(int(p_state.range(0))));
}
BENCHMARK(PointAtNextStep)->DenseRange(0, 2);

} // namespace
