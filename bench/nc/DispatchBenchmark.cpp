// Item production of the NC dispatcher for a whole feed position: 200 square
// contours along a 6 m rectangle tube, dispatched into a receiver that only
// counts.  The card takes one item per 250 us cycle; "realtime" says how many
// times faster than that the dispatcher produces.  "peak_rss_MiB" is the
// process's peak resident memory after the runs.

#include "DispatchFixture.h"

#include "nc/ItemReceiver.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int ContourCount = 200;
constexpr double TubeLength = 6000.0;
constexpr double Pitch = 29.0;
constexpr double Side = 10.0;
constexpr int CycleMicroseconds = 250;

class CountingReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void AddItem(const CInterpItem &) override { ++count; }
    long count = 0;
};

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void DispatchWholeTube(benchmark::State &p_state)
{
    DispatchParameters parameters;
    GetHardPara()->m_interpCycle = CycleMicroseconds;
    for (int layer = 0; layer < LayerCount; ++layer)
        GetLayerPara(layer)->m_cutSpeed = 100.0;
    const std::shared_ptr<CTubeDocument> document = MakePlanDocument(TubeLength);
    std::vector<std::shared_ptr<CContourGroup>> groups;
    for (int i = 0; i < ContourCount; ++i)
        groups.push_back(document->CreateGroupFromEdges(SquareOnTop(-Side / 2, 50.0 + Pitch * i, Side)));

    long items = 0;
    for (auto _ : p_state) {
        NCAlgorithm::NCDispatcherEx dispatcher;
        SetUpDispatcher(dispatcher, document.get(), groups, 0);
        CountingReceiver receiver;
        dispatcher.SetReceiver(&receiver);
        dispatcher.Start();
        items += receiver.count;
        benchmark::DoNotOptimize(receiver.count);
    }
    const double cardItemsPerSecond = 1e6 / CycleMicroseconds;
    p_state.counters["items_per_s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
    p_state.counters["realtime"] =
        benchmark::Counter(double(items) / cardItemsPerSecond, benchmark::Counter::kIsRate);
    p_state.counters["items_per_run"] = double(items) / double(p_state.iterations());
    p_state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

} // namespace

BENCHMARK(DispatchWholeTube)->Unit(benchmark::kMillisecond)->MinTime(2.0);
