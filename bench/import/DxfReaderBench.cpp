// Reading large drawings: 100,000 entities in model space, and a block of
// ten entities placed by a 100 x 100 insert array.  The drawings are written
// by ezdxf into a temporary folder before the first run.  Run one benchmark
// per process (--benchmark_filter) to read its own peak memory.

#include "import/DxfReader.h"

#include <TopExp_Explorer.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <iostream>

namespace {

const QTemporaryDir &DrawingFolder()
{
    static const QTemporaryDir folder;
    static const bool written = [] {
        return QProcess::execute("/usr/bin/python3",
                                 {PELMORA_SOURCE_DIR "/bench/import/make_bench_drawings.py",
                                  folder.path()}) == 0;
    }();
    if (!written) {
        std::cerr << "the benchmark drawings could not be written\n";
        std::exit(1);
    }
    return folder;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void ReadDrawing(benchmark::State &p_state, const char *p_name)
{
    const std::string path = DrawingFolder().filePath(p_name).toLocal8Bit().toStdString();
    const double peakBefore = PeakMegabytes();
    int edges = 0;
    for (auto _ : p_state) {
        const DxfReader reader(path);
        edges = 0;
        for (TopExp_Explorer it(reader.Shape(), TopAbs_EDGE); it.More(); it.Next())
            ++edges;
        benchmark::DoNotOptimize(edges);
    }
    p_state.counters["edges"] = edges;
    p_state.counters["peak_MB"] = PeakMegabytes();
    p_state.counters["peak_before_MB"] = peakBefore;
}

void FlatDrawing(benchmark::State &p_state)
{
    ReadDrawing(p_state, "flat.dxf");
}

void InsertArrays(benchmark::State &p_state)
{
    ReadDrawing(p_state, "arrays.dxf");
}

} // namespace

BENCHMARK(FlatDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InsertArrays)->Unit(benchmark::kMillisecond)->Iterations(3);
