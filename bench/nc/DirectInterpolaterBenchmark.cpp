// Speed of the direct interpolator against the card's consumption of 4,000
// items per second: "realtime" is how many times faster the items are made.
// One run is the whole interpolation of about 1 m of contour (preparation
// included); "peak_heap_B" is the most heap the runs held at once beyond what
// was in use before, "tables_B" what the sample, stretch and bound tables of
// the largest path took.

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
#include <gp_Circ.hxx>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// Heap in use and its peak, counted by the replaced global allocation below.
std::atomic<long long> g_heapInUse{0};
std::atomic<long long> g_heapPeak{0};

void *CountedAllocate(std::size_t p_size)
{
    void *block = std::malloc(p_size == 0 ? 1 : p_size);
    if (!block)
        throw std::bad_alloc();
    const long long inUse = g_heapInUse += (long long)malloc_usable_size(block);
    long long peak = g_heapPeak.load();
    while (inUse > peak && !g_heapPeak.compare_exchange_weak(peak, inUse)) {
    }
    return block;
}

void CountedFree(void *p_block)
{
    if (!p_block)
        return;
    g_heapInUse -= (long long)malloc_usable_size(p_block);
    std::free(p_block);
}

} // namespace

void *operator new(std::size_t p_size)
{
    return CountedAllocate(p_size);
}
void *operator new[](std::size_t p_size)
{
    return CountedAllocate(p_size);
}
void operator delete(void *p_block) noexcept
{
    CountedFree(p_block);
}
void operator delete[](void *p_block) noexcept
{
    CountedFree(p_block);
}
void operator delete(void *p_block, std::size_t) noexcept
{
    CountedFree(p_block);
}
void operator delete[](void *p_block, std::size_t) noexcept
{
    CountedFree(p_block);
}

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

PathSegment OnOuterProfile(const TopoDS_Edge &p_edge, CTubeCore &p_tube)
{
    return PathSegment(p_edge, TopoDS_Face(), &p_tube.OuterProfile());
}

// A 480 x 20 rectangle on the top face of a 40 x 30 tube: 1 m of straight path.
CTubeEdgeList RectangleOutline(CTubeCore &p_tube)
{
    const double z = 15;
    const gp_Pnt corners[4] = {{-10, 0, z}, {10, 0, z}, {10, 480, z}, {-10, 480, z}};
    CTubeEdgeList path;
    for (int i = 0; i < 4; ++i)
        path.Append(OnOuterProfile(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]),
                                   p_tube));
    path.UpdateLengths();
    return path;
}

// A slot on a 60 mm round tube: two axial lines of 450 mm joined by arcs of
// 50 mm round the tube, 1 m in all.
CTubeEdgeList RoundTubeSlot(CTubeCore &p_tube)
{
    const double radius = 30;
    const double half = 25 / radius;
    const gp_Pnt a(radius * std::sin(-half), 0, radius * std::cos(half));
    const gp_Pnt b(radius * std::sin(half), 0, radius * std::cos(half));
    const gp_Pnt c = b.Translated(gp_Vec(0, 450, 0));
    const gp_Pnt d = a.Translated(gp_Vec(0, 450, 0));
    // Turning one way about the axis at the start of the tube, the other way at its end.
    const auto ring = [radius](double p_y, double p_turn) {
        return gp_Circ(gp_Ax2(gp_Pnt(0, p_y, 0), gp_Dir(0, p_turn, 0), gp_Dir(0, 0, 1)), radius);
    };
    CTubeEdgeList path;
    path.Append(OnOuterProfile(BRepBuilderAPI_MakeEdge(ring(0, -1), b, a), p_tube));
    path.Append(OnOuterProfile(BRepBuilderAPI_MakeEdge(a, d), p_tube));
    path.Append(OnOuterProfile(BRepBuilderAPI_MakeEdge(ring(450, 1), d, c), p_tube));
    path.Append(OnOuterProfile(BRepBuilderAPI_MakeEdge(c, b), p_tube));
    path.UpdateLengths();
    return path;
}

// A closed B-spline through p_points points of a curve on the round tube of radius 30.
template <typename Point>
CTubeEdgeList ClosedBSpline(CTubeCore &p_tube, int p_points, Point p_point)
{
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, p_points);
    for (int i = 0; i < p_points; ++i)
        points->SetValue(i + 1, p_point(2 * M_PI * i / p_points));
    GeomAPI_Interpolate interpolate(points, true, 1e-9);
    interpolate.Perform();
    const PathSegment curve(interpolate.Curve());
    CTubeEdgeList path;
    path.Append(OnOuterProfile(curve.Edge(), p_tube));
    path.UpdateLengths();
    return path;
}

// A wavy closed B-spline of 2000 spans over the top of a 60 mm round tube, 1 m long.
CTubeEdgeList RoundTubeWave(CTubeCore &p_tube)
{
    return ClosedBSpline(p_tube, 2000, [](double p_t) {
        const double x = 12 * std::cos(p_t) + 3 * std::sin(17 * p_t);
        return gp_Pnt(x, 200 + 240 * std::sin(p_t), std::sqrt(900 - x * x));
    });
}

// A round hole of radius 8 seen from above through a 60 mm round tube, as a
// closed B-spline of 8 spans at tube position p_y.
CTubeEdgeList RoundTubeHole(CTubeCore &p_tube, double p_y)
{
    return ClosedBSpline(p_tube, 8, [p_y](double p_t) {
        const double x = 8 * std::cos(p_t);
        return gp_Pnt(x, p_y + 8 * std::sin(p_t), std::sqrt(900 - x * x));
    });
}

void RunInterpolation(benchmark::State &p_state, CTubeCore &p_tube,
                      const std::vector<CTubeEdgeList> &p_paths)
{
    TubeCoordFunction coord;
    coord.Init(CAxisCoord(), p_tube.Axis(), &p_tube);
    DirectInterpolater interpolater(Axes(), 150, 3000, 300000, Cycle, 1.0);
    long items = 0;
    size_t tableBytes = 0;
    const long long heapBefore = g_heapInUse.load();
    g_heapPeak = heapBefore;
    for (auto _ : p_state) {
        for (const CTubeEdgeList &path : p_paths) {
            CountingReceiver counter;
            CInpterpDataReceiver receiver(Axes(), 30000, &counter, false);
            interpolater.Execute(path, {}, &coord, &receiver);
            items += counter.count;
            tableBytes = std::max(tableBytes, interpolater.TableBytes());
        }
    }
    double length = 0;
    for (const CTubeEdgeList &path : p_paths)
        length += path.Length();
    p_state.counters["items"] = double(items) / double(p_state.iterations());
    p_state.counters["items/s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
    p_state.counters["realtime"] =
        benchmark::Counter(double(items) / CardItemsPerSecond, benchmark::Counter::kIsRate);
    p_state.counters["path_mm"] = length;
    p_state.counters["peak_heap_B"] = double(g_heapPeak.load() - heapBefore);
    p_state.counters["tables_B"] = double(tableBytes);
}

void BM_RectangleTubeOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRectTube(40, 30, 3, 2);
    RunInterpolation(p_state, builder.m_tubeCore, {RectangleOutline(builder.m_tubeCore)});
}
BENCHMARK(BM_RectangleTubeOneMetre)->Unit(benchmark::kMillisecond);

void BM_RoundTubeSlotOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRoundTube(30, 2);
    RunInterpolation(p_state, builder.m_tubeCore, {RoundTubeSlot(builder.m_tubeCore)});
}
BENCHMARK(BM_RoundTubeSlotOneMetre)->Unit(benchmark::kMillisecond);

// Twenty holes of 8 B-spline spans each, about 1 m of path in all.
void BM_RoundTubeBSplineHolesOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRoundTube(30, 2);
    std::vector<CTubeEdgeList> holes;
    for (int i = 0; i < 20; ++i)
        holes.push_back(RoundTubeHole(builder.m_tubeCore, 30.0 * i));
    RunInterpolation(p_state, builder.m_tubeCore, holes);
}
BENCHMARK(BM_RoundTubeBSplineHolesOneMetre)->Unit(benchmark::kMillisecond);

void BM_RoundTubeLongBSplineOneMetre(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRoundTube(30, 2);
    RunInterpolation(p_state, builder.m_tubeCore, {RoundTubeWave(builder.m_tubeCore)});
}
BENCHMARK(BM_RoundTubeLongBSplineOneMetre)->Unit(benchmark::kMillisecond);

} // namespace
