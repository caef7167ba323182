// Item production of the NC dispatcher for a whole feed position: 200 square
// contours along a 6 m rectangle tube, dispatched into a receiver that only
// counts.  The card takes one item per 250 us cycle; "realtime" says how many
// times faster than that the dispatcher produces.  "peak_rss_MiB" is the
// process's peak resident memory after the runs.

#include "SquareRowPlan.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void DispatchWholeTube(benchmark::State &p_state)
{
    DispatchParameters parameters;
    GetHardPara()->m_interpCycle = SquareRowCycleMicroseconds;
    for (int layer = 0; layer < LayerCount; ++layer)
        GetLayerPara(layer)->m_cutSpeed = 100.0;
    const SquareRow row = MakeSquareRow();

    long items = 0;
    for (auto _ : p_state) {
        NCAlgorithm::NCDispatcherEx dispatcher;
        SetUpDispatcher(dispatcher, row.document.get(), row.groups, 0);
        CountingReceiver receiver;
        dispatcher.SetReceiver(&receiver);
        dispatcher.Start();
        items += receiver.count;
    }
    p_state.counters["items_per_s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
    p_state.counters["realtime"] =
        benchmark::Counter(double(items) / CardItemsPerSecond, benchmark::Counter::kIsRate);
    p_state.counters["items_per_run"] = double(items) / double(p_state.iterations());
    p_state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

} // namespace

BENCHMARK(DispatchWholeTube)->Unit(benchmark::kMillisecond)->MinTime(2.0);
