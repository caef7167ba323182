// Kerf offset of 300 mm contours: curved stretches are sampled as exact
// offset points every 0.5 mm (checked halfway, finer where a fit misses;
// 0.01 rad at joins) and fitted back into curves.  Each offset is timed on
// its first call in a fresh process state ("first") and on later calls; the
// dense fit of points every 0.01 mm, as the offset was made before, runs
// beside it as the anchor ("dense").

#include "RoundHoleOutline.h"
#include "geometry/ContourOffset.h"
#include "geometry/ContourOffsetPrivate.h"

#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double KerfOffset = 1.0;

// A round hole of 300 mm round through a round tube.
CTubeEdgeList RoundHoleOutline(double p_tubeRadius)
{
    const double holeRadius = 45.2;
    return ::RoundHoleOutline(holeRadius, p_tubeRadius, 100, 1440);
}

// A 100 x 50 rectangle on the top face of a rectangular tube, run so that
// the offset goes outside and gets four round joins.
CTubeEdgeList RectangleOutline()
{
    const gp_Pnt corners[] = {gp_Pnt(-50, 50, 40), gp_Pnt(-50, 100, 40), gp_Pnt(50, 100, 40),
                              gp_Pnt(50, 50, 40), gp_Pnt(-50, 50, 40)};
    CTubeEdgeList outline;
    for (int i = 1; i < 5; ++i)
        outline.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[i - 1], corners[i]).Edge()));
    outline.UpdateLengths();
    return outline;
}

void RunOffset(benchmark::State &p_state, const CTubeEdgeList &p_path, const CTubeCore &p_tube,
               double p_firstStep)
{
    CTubeEdgeList result;
    for (auto _ : p_state) {
        OffsetAlgPrivate offset(p_path, &p_tube, KerfOffset, true);
        offset.firstSampleStep = p_firstStep;
        offset.Offset(result);
        benchmark::DoNotOptimize(result);
    }
    p_state.counters["contour_mm"] = p_path.Length();
    p_state.counters["offset_mm"] = result.Length();
}

// The step the offset starts from, and the dense step of the anchor.
constexpr double SparseStep = 0.5;
constexpr double DenseStep = 0.01;

void BM_OffsetRoundHoleOnRoundTube(benchmark::State &p_state, double p_firstStep)
{
    TubeBuilder builder;
    builder.BuildRoundTube(60, 3);
    RunOffset(p_state, RoundHoleOutline(60), builder.m_tubeCore, p_firstStep);
}
// The first call comes first: the later ones find memory the first one freed.
BENCHMARK_CAPTURE(BM_OffsetRoundHoleOnRoundTube, first, SparseStep)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OffsetRoundHoleOnRoundTube, later, SparseStep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OffsetRoundHoleOnRoundTube, dense, DenseStep)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OffsetRectangleOnFlatFace(benchmark::State &p_state, double p_firstStep)
{
    TubeBuilder builder;
    builder.BuildRectTube(160, 80, 5, 3);
    RunOffset(p_state, RectangleOutline(), builder.m_tubeCore, p_firstStep);
}
BENCHMARK_CAPTURE(BM_OffsetRectangleOnFlatFace, sparse, SparseStep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OffsetRectangleOnFlatFace, dense, DenseStep)->Unit(benchmark::kMillisecond);

} // namespace
