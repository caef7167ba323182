// Wrapping 2,000 contours (circles of 25 mm, 50 m of cut in all) onto a round
// tube of radius 50, on one thread and on all cores: the scaling of the
// parallel wrap.  The anchor, on one thread: the same circles made as
// OpenCASCADE curves on the cylinder (ellipses in its parameter plane) and
// given 3-D curves by BRepLib::BuildCurves3d at 0.001 mm.

#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "import/TubeCoater.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Elips2d.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Circ.hxx>

#include <benchmark/benchmark.h>

#include <omp.h>

#include <cmath>

namespace {

constexpr int ContourCount = 2000;
constexpr double ContourLength = 25.0;
constexpr double Pitch = 10.0;
constexpr int PerRow = 30;

TopoDS_Compound Drawing()
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    const double radius = ContourLength / (2.0 * M_PI);
    for (int i = 0; i < ContourCount; ++i) {
        const gp_Pnt centre((i % PerRow) * Pitch, (i / PerRow) * Pitch, 0.0);
        builder.Add(compound,
                    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, gp::DZ()), radius)).Edge());
    }
    return compound;
}

void BM_WrapOntoRoundTube(benchmark::State &p_state)
{
    const int threads = p_state.range(0) == 0 ? omp_get_num_procs() : int(p_state.range(0));
    omp_set_num_threads(threads);
    TubeBuilder tube;
    tube.m_length = 720;
    if (!tube.BuildRoundTube(50, 2)) {
        p_state.SkipWithError("tube not built");
        return;
    }
    const TopoDS_Compound drawing = Drawing();
    size_t groups = 0;
    for (auto _ : p_state) {
        TubeCoater coater;
        groups = coater.Coat(drawing, tube.m_tubeCore, 2.0, 2.0, nullptr)->GetContourGroups().size();
    }
    p_state.counters["threads"] = threads;
    p_state.counters["contours"] = double(groups);
    p_state.counters["cut_m"] = ContourCount * ContourLength / 1000.0;
}

constexpr double TubeRadius = 50.0;

void BM_AnchorCurvesOnTheCylinder(benchmark::State &p_state)
{
    const Handle(Geom_CylindricalSurface) cylinder =
        new Geom_CylindricalSurface(gp_Ax3(gp::Origin(), gp::DY(), gp::DX()), TubeRadius);
    const double radius = ContourLength / (2.0 * M_PI);
    for (auto _ : p_state) {
        for (int i = 0; i < ContourCount; ++i) {
            // Unrolled x is the arc round the tube, y the axial position: in
            // the parameter plane (angle, height) the circle is an ellipse.
            const gp_Pnt2d centre((i % PerRow) * Pitch / TubeRadius, (i / PerRow) * Pitch);
            const gp_Elips2d ellipse(gp_Ax2d(centre, gp_Dir2d(0, 1)), radius, radius / TubeRadius);
            TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(new Geom2d_Ellipse(ellipse), cylinder).Edge();
            BRepLib::BuildCurves3d(edge, 0.001);
            benchmark::DoNotOptimize(edge);
        }
    }
    p_state.counters["contours"] = ContourCount;
}

} // namespace

BENCHMARK(BM_AnchorCurvesOnTheCylinder)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
// 0: all cores.
BENCHMARK(BM_WrapOntoRoundTube)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->UseRealTime();
