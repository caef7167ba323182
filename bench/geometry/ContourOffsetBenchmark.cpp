// Kerf offset of 300 mm contours: curved stretches are sampled every 0.01 mm
// (0.01 rad at joins) and fitted back into curves.

#include "geometry/ContourOffset.h"

#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double KerfOffset = 1.0;

// A round hole through a round tube of radius 60, 300 mm round.
CTubeEdgeList RoundHoleOutline(double p_tubeRadius)
{
    const double holeRadius = 45.2;
    const int count = 1440;
    Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count);
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        const double x = holeRadius * std::cos(angle);
        points->SetValue(i + 1, gp_Pnt(x, 100 + holeRadius * std::sin(angle),
                                       std::sqrt(p_tubeRadius * p_tubeRadius - x * x)));
    }
    GeomAPI_Interpolate interpolate(points, true, 1e-9);
    interpolate.Perform();
    CTubeEdgeList outline;
    outline.Append(PathSegment(interpolate.Curve()));
    outline.UpdateLengths();
    return outline;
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

void RunOffset(benchmark::State &p_state, const CTubeEdgeList &p_path, const CTubeCore &p_tube)
{
    CTubeEdgeList result;
    for (auto _ : p_state) {
        OffsetAlg(p_path, &p_tube, KerfOffset, true).Offset(result);
        benchmark::DoNotOptimize(result);
    }
    p_state.counters["contour_mm"] = p_path.Length();
    p_state.counters["offset_mm"] = result.Length();
}

void BM_OffsetRoundHoleOnRoundTube(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRoundTube(60, 3);
    RunOffset(p_state, RoundHoleOutline(60), builder.m_tubeCore);
}
BENCHMARK(BM_OffsetRoundHoleOnRoundTube)->Unit(benchmark::kMillisecond);

void BM_OffsetRectangleOnFlatFace(benchmark::State &p_state)
{
    TubeBuilder builder;
    builder.BuildRectTube(160, 80, 5, 3);
    RunOffset(p_state, RectangleOutline(), builder.m_tubeCore);
}
BENCHMARK(BM_OffsetRectangleOnFlatFace)->Unit(benchmark::kMillisecond);

} // namespace
