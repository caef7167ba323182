// Import of a round tube 200 across and 6000 long with 40 and with 200 holes
// (written by occt-draw from make_bench_tubes.tcl before the first run), side
// by side with the modelling library's bare IGES read and transfer of the
// same file, the lower bound of any import.

#include "Graph/TubeDocument.h"
#include "import/IgesTubeRecognizer.h"
#include "DrawnBenchPart.h"

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>

#include <benchmark/benchmark.h>

namespace {

QString TubePath(int p_holes)
{
    return DrawnBenchPart("make_bench_tubes.tcl", QString("tube_%1_holes.igs").arg(p_holes));
}

void BM_ImportIgesTube(benchmark::State &p_state)
{
    const QString path = TubePath(int(p_state.range(0)));
    for (auto _ : p_state) {
        CTubeDocument document;
        IgesTubeRecognizer recognizer;
        if (!recognizer.OpenIgesTube(path, 1, 0, &document)) {
            p_state.SkipWithError("the tube was not imported");
            break;
        }
        p_state.counters["groups"] = double(document.GetContourGroups().size());
    }
}
BENCHMARK(BM_ImportIgesTube)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareIgesReadAndTransfer(benchmark::State &p_state)
{
    const std::string path = TubePath(int(p_state.range(0))).toStdString();
    for (auto _ : p_state) {
        IGESControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
            p_state.SkipWithError("the file was not read");
            break;
        }
        reader.SetReadVisible(Standard_True);
        reader.TransferRoots();
        benchmark::DoNotOptimize(reader.OneShape());
    }
}
BENCHMARK(BM_BareIgesReadAndTransfer)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
