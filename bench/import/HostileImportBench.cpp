// Import and wrap work on inputs of hostile size, which must end (refused,
// bounded or stopped) within about a second and a bounded amount of memory:
// the IGES import and the preview of a 10 long tube of radius 1000 and of a
// tube 40 m across (written by occt-draw from make_hostile_tubes.tcl), and
// the wrap of a 10 m line onto a tube of radius 25, whole and with a stop
// asked for after 0.2 s.  "maxrss_MB" is the process's peak so far: run one
// benchmark per process (--benchmark_filter) to read it for that case.

#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "import/IGESTubePreviewer.h"
#include "import/IgesTubeRecognizer.h"
#include "import/TubeBuilder.h"
#include "import/TubeCoater.h"
#include "DrawnBenchPart.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>
#include <thread>

namespace {

QString HostileTube(const char *p_name)
{
    return DrawnBenchPart("make_hostile_tubes.tcl", QString(p_name) + ".igs");
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_ImportHostileTube(benchmark::State &p_state, const char *p_name)
{
    const QString path = HostileTube(p_name);
    bool imported = false;
    for (auto _ : p_state) {
        CTubeDocument document;
        imported = IgesTubeRecognizer().OpenIgesTube(path, 1, 0, &document);
    }
    p_state.counters["imported"] = imported;
    p_state.counters["maxrss_MB"] = PeakMegabytes();
}
BENCHMARK_CAPTURE(BM_ImportHostileTube, wide_short, "wide_short")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportHostileTube, micrometre_tube, "micrometre_tube")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PreviewHostileTube(benchmark::State &p_state, const char *p_name)
{
    const QString path = HostileTube(p_name);
    bool shown = false;
    for (auto _ : p_state) {
        const QSharedPointer<IGESTubePreviewer> preview =
            IgesTubeRecognizer().MakePreviewer(path, 1, 0);
        shown = preview && preview->m_refusal.isEmpty();
    }
    p_state.counters["previewed"] = shown;
    p_state.counters["maxrss_MB"] = PeakMegabytes();
}
BENCHMARK_CAPTURE(BM_PreviewHostileTube, wide_short, "wide_short")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_PreviewHostileTube, micrometre_tube, "micrometre_tube")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A 10 m line on a tube of radius 25: wrapped whole (range 0), or with the
// stop asked for after that many milliseconds.
void BM_WrapTenMetreLine(benchmark::State &p_state)
{
    TubeBuilder tube;
    tube.m_length = 1000;
    if (!tube.BuildRoundTube(25, 2)) {
        p_state.SkipWithError("tube not built");
        return;
    }
    TopoDS_Compound drawing;
    BRep_Builder builder;
    builder.MakeCompound(drawing);
    builder.Add(drawing, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10000, 100, 0)).Edge());
    const auto stopAfter = std::chrono::milliseconds(p_state.range(0));
    size_t groups = 0;
    for (auto _ : p_state) {
        IProgressWatcher watcher;
        std::thread stopper;
        if (stopAfter.count() > 0)
            stopper = std::thread([&] {
                std::this_thread::sleep_for(stopAfter);
                watcher.SetStop(1);
            });
        groups = TubeCoater().Coat(drawing, tube.m_tubeCore, 0, 10, &watcher)->GetContourGroups().size();
        if (stopper.joinable())
            stopper.join();
    }
    p_state.counters["contours"] = double(groups);
    p_state.counters["maxrss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WrapTenMetreLine)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
