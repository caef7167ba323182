// Automatic cutting order of a long tube part: square holes on the top and
// the side wall, a cut-off after every 50 holes, ordered along the axis,
// surface by surface, and in plain box order.

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeDocument.h"
#include "PolylineFixture.h"
#include "import/TubeBuilder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr double Pitch = 12.0;
constexpr int HolesPerPart = 50;

CTubeEdgeList Square(int p_index)
{
    const double y = 5 + Pitch * (p_index / 2);
    if (p_index % 2 == 0) // top wall, z = 30, across its width
        return MakePolyline({gp_Pnt(-4, y, 30), gp_Pnt(4, y, 30), gp_Pnt(4, y + 8, 30),
                             gp_Pnt(-4, y + 8, 30), gp_Pnt(-4, y, 30)});
    return MakePolyline({gp_Pnt(40, y, 4), gp_Pnt(40, y + 8, 4), gp_Pnt(40, y + 8, -4),
                         gp_Pnt(40, y, -4), gp_Pnt(40, y, 4)});
}

// Documents are built once per size: building the contours is not measured.
std::shared_ptr<CTubeDocument> PartWithHoles(int p_groups)
{
    static std::map<int, std::shared_ptr<CTubeDocument>> built;
    std::shared_ptr<CTubeDocument> &document = built[p_groups];
    if (document)
        return document;
    const int cutOffs = p_groups / (HolesPerPart + 1);
    const int holes = p_groups - cutOffs;
    TubeBuilder builder;
    builder.m_length = Pitch * (holes / 2 + 2);
    builder.BuildRectTube(80, 60, 4, 2);
    document = std::make_shared<CTubeDocument>();
    document->GetTubeCore() = builder.m_tubeCore;
    for (int i = 0; i < holes; ++i)
        document->CreateGroupFromEdges(Square(i));
    for (int k = 1; k <= cutOffs; ++k)
        document->AddCutOffGroup(Pitch * (k * HolesPerPart / 2) + 2);
    return document;
}

void BM_AutoSort(benchmark::State &p_state, int p_mode)
{
    const std::shared_ptr<CTubeDocument> document = PartWithHoles(int(p_state.range(0)));
    for (auto _ : p_state) {
        document->AutoSort(p_mode);
        benchmark::DoNotOptimize(document->GetAllContours());
    }
    p_state.counters["groups"] = double(document->GetContourGroups().size());
}

void BM_BoxOrder(benchmark::State &p_state)
{
    const std::shared_ptr<CTubeDocument> document = PartWithHoles(int(p_state.range(0)));
    ContourSortRequest request(&document->GetTubeCore(), document->GetContourGroups());
    for (auto _ : p_state)
        benchmark::DoNotOptimize(request.SortByBoxAscending());
}

} // namespace

BENCHMARK_CAPTURE(BM_AutoSort, Ascending, 1)->Arg(600)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AutoSort, BySurface, 5)->Arg(600)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxOrder)->Arg(600)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
