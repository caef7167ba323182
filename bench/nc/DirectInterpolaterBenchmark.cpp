// Speed of the direct interpolator against the card's consumption of 4,000
// items per second: "realtime" is how many times faster the items are made.
// One run is the whole interpolation of a 1 m contour (preparation included).

#include "geometry/PathSegment.h"
#include "geometry/TubeCoordFunction.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"
#include "nc/DirectInterpolater.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/ItemReceiver.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace NCAlgorithm;

namespace {

constexpr double Cycle = 0.00025;
constexpr double CardItemsPerSecond = 1.0 / Cycle;

class CountingReceiver : public ItemReceiver
{
public:
    void AddItem(const CInterpItem &) override { ++count; }
    long count = 0;
};

AxisConfigs Axes()
{
    AxisConfigs axes;
    for (int i = 0; i < 3; ++i)
        axes[size_t(i)] = {1000, 10000, 1e6, 1000};
    axes[3] = {20, 200, 20000, 1000 * 180 / M_PI};
    return axes;
}

// A 480 x 20 rectangle on the top face of a 40 x 30 tube: 1 m of path.
CTubeEdgeList RectangleOutline(CTubeCore &p_tube)
{
    const double z = 15;
    const gp_Pnt corners[4] = {{-10, 0, z}, {10, 0, z}, {10, 480, z}, {-10, 480, z}};
    CTubeEdgeList path;
    for (int i = 0; i < 4; ++i)
        path.Append(PathSegment(
            BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge(), TopoDS_Face(),
            &p_tube.OuterProfile()));
    path.UpdateLengths();
    return path;
}

// A wavy closed B-spline over the top of a 60 mm round tube, about 1 m long.
CTubeEdgeList RoundTubeWave(CTubeCore &p_tube)
{
    const int count = 2000;
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count);
    for (int i = 0; i < count; ++i) {
        const double t = 2 * M_PI * i / count;
        const double x = 12 * std::cos(t) + 3 * std::sin(17 * t);
        points->SetValue(i + 1, gp_Pnt(x, 200 + 200 * std::sin(t), std::sqrt(900 - x * x)));
    }
    GeomAPI_Interpolate interpolate(points, true, 1e-9);
    interpolate.Perform();
    const PathSegment curve(interpolate.Curve());
    CTubeEdgeList path;
    path.Append(PathSegment(curve.Edge(), TopoDS_Face(), &p_tube.OuterProfile()));
    path.UpdateLengths();
    return path;
}

void RunInterpolation(benchmark::State &p_state, CTubeCore &p_tube, const CTubeEdgeList &p_path)
{
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), p_tube.Axis(), &p_tube);
    DirectInterpolater interpolater(Axes(), 150, 3000, 300000, Cycle, 1.0);
    long items = 0;
    for (auto _ : p_state) {
        CountingReceiver counter;
        CInpterpDataReceiver receiver(Axes(), 30000, &counter, false);
        interpolater.Execute(p_path, {}, &coord, &receiver);
        items += counter.count;
    }
    p_state.counters["items"] = double(items) / double(p_state.iterations());
    p_state.counters["items/s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
    p_state.counters["realtime"] =
        benchmark::Counter(double(items) / CardItemsPerSecond, benchmark::Counter::kIsRate);
    p_state.counters["path_mm"] = p_path.Length();
}

void BM_RectangleTubeOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRectTube(40, 30, 3, 2);
    const CTubeEdgeList path = RectangleOutline(builder.m_tubeCore);
    RunInterpolation(p_state, builder.m_tubeCore, path);
}
BENCHMARK(BM_RectangleTubeOneMetre)->Unit(benchmark::kMillisecond);

void BM_RoundTubeBSplineOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRoundTube(30, 2);
    const CTubeEdgeList path = RoundTubeWave(builder.m_tubeCore);
    RunInterpolation(p_state, builder.m_tubeCore, path);
}
BENCHMARK(BM_RoundTubeBSplineOneMetre)->Unit(benchmark::kMillisecond);

} // namespace
