// Reading large drawings: 100,000 entities in model space, and a block of
// ten entities placed by a 100 x 100 insert array; and hostile ones: an
// insert array of a million lines and six levels of ten inserts (both
// refused), 40,000 levels of nested inserts (one edge).  The drawings are
// written by ezdxf into a temporary folder before the first run.  The
// reading runs in the shape reader process; peak_MB is the benchmark's own
// peak memory (the reader's: `/usr/bin/time build/bin/shapereader dxf` on a
// record of the file).  The flat drawing is also read in this process, for
// the cost of the reader process.  Run one benchmark per process
// (--benchmark_filter) to read its own peak memory.

#include "import/DxfReader.h"

#include <TopExp_Explorer.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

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

double PeakMegabytes(int p_who)
{
    rusage usage{};
    getrusage(p_who, &usage);
    return usage.ru_maxrss / 1024.0;
}

int EdgeCount(const DxfReader &p_reader)
{
    int edges = 0;
    for (TopExp_Explorer it(p_reader.Shape(), TopAbs_EDGE); it.More(); it.Next())
        ++edges;
    return edges;
}

void ReadDrawing(benchmark::State &p_state, const char *p_name)
{
    const std::string path = DrawingFolder().filePath(p_name).toLocal8Bit().toStdString();
    const double peakBefore = PeakMegabytes(RUSAGE_SELF);
    int edges = 0;
    for (auto _ : p_state) {
        const DxfReader reader(path);
        edges = EdgeCount(reader);
        benchmark::DoNotOptimize(edges);
    }
    p_state.counters["edges"] = edges;
    p_state.counters["peak_MB"] = PeakMegabytes(RUSAGE_SELF);
    p_state.counters["peak_before_MB"] = peakBefore;
}

void FlatDrawing(benchmark::State &p_state)
{
    ReadDrawing(p_state, "flat.dxf");
}

void FlatDrawingInThisProcess(benchmark::State &p_state)
{
    std::ifstream file(DrawingFolder().filePath("flat.dxf").toLocal8Bit().toStdString(),
                       std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int edges = 0;
    for (auto _ : p_state) {
        const DxfReader reader(content, DxfReader::InThisProcess{});
        edges = EdgeCount(reader);
        benchmark::DoNotOptimize(edges);
    }
    p_state.counters["edges"] = edges;
    p_state.counters["peak_MB"] = PeakMegabytes(RUSAGE_SELF);
}

void InsertArrays(benchmark::State &p_state)
{
    ReadDrawing(p_state, "arrays.dxf");
}

void ArrayBombRefused(benchmark::State &p_state)
{
    ReadDrawing(p_state, "array_bomb.dxf");
}

void NestedBombRefused(benchmark::State &p_state)
{
    ReadDrawing(p_state, "nested_bomb.dxf");
}

void DeepNesting(benchmark::State &p_state)
{
    ReadDrawing(p_state, "deep.dxf");
}

} // namespace

BENCHMARK(FlatDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FlatDrawingInThisProcess)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InsertArrays)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ArrayBombRefused)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NestedBombRefused)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DeepNesting)->Unit(benchmark::kMillisecond)->Iterations(3);
