// Face topology of a drilled tube: building the face graph of the body and
// sorting its edges into hole and end outlines, then chaining them.

#include "geometry/TubeFaceTopology.h"
#include "import/TubeBuilder.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>

#include <benchmark/benchmark.h>

namespace {

constexpr int HoleCount = 500;

// An 80 x 60 rectangular tube, 2600 long, with 500 round holes spread over
// its four faces, drilled in one Boolean operation.
TubeBuilder DrilledTube()
{
    TubeBuilder builder;
    builder.m_length = 2600;
    builder.BuildRectTube(80, 60, 4, 3);
    TopTools_ListOfShape arguments;
    arguments.Append(builder.m_tubeCore.Shape());
    TopTools_ListOfShape tools;
    const gp_Dir inward[4] = {gp_Dir(0, 0, -1), gp_Dir(-1, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)};
    const gp_Pnt2d surface[4] = {gp_Pnt2d(0, 30), gp_Pnt2d(40, 0), gp_Pnt2d(0, -30),
                                 gp_Pnt2d(-40, 0)};
    for (int i = 0; i < HoleCount; ++i) {
        const int face = i % 4;
        const double y = 10 + (i / 4) * 20.5;
        const gp_Pnt centre(surface[face].X(), y, surface[face].Y());
        const gp_Pnt start = centre.Translated(gp_Vec(inward[face]) * -5.0);
        tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(start, inward[face]), 4.0, 12.0).Shape());
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    builder.m_tubeCore.SetShape(cut.Shape());
    return builder;
}

void FaceTopologyOfDrilledTube(benchmark::State &p_state)
{
    TubeBuilder builder = DrilledTube();
    size_t outlines = 0;
    for (auto _ : p_state) {
        CTubeFaceTopology topology(&builder.m_tubeCore);
        std::vector<PathSegment> boundary;
        CTubeEdgeList rest;
        topology.SplitEdgesOnSection(true, boundary, rest, 0.05);
        CTubeEdgeList loose;
        for (const PathSegment &segment : boundary)
            loose.Append(segment);
        std::vector<CTubeEdgeList> chains;
        ChainEdges(loose, chains);
        outlines = chains.size();
        benchmark::DoNotOptimize(chains);
    }
    p_state.counters["outlines"] = double(outlines);
}

} // namespace

BENCHMARK(FaceTopologyOfDrilledTube)->Unit(benchmark::kMillisecond)->Iterations(3);
