// Speed of the per-cycle motion core against the card's consumption: the card
// takes one item per 250 us cycle, 4,000 items per second.  The "realtime"
// counter is how many times faster than that the core produces.

#include "geometry/AxisCoord.h"
#include "nc/ItemReceiver.h"
#include "nc/TubePointJumper.h"
#include "nc/VelocityPlanner.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace NCAlgorithm;

namespace {

constexpr double Cycle = 0.00025;
constexpr double CardItemsPerSecond = 1.0 / Cycle;
constexpr double CutSpeed = 2000.0;

VelocityBound Stretch(double p_start, double p_end, double p_endVelocity)
{
    VelocityBound b;
    b.maxVelocity = CutSpeed;
    b.endVelocity = p_endVelocity;
    b.maxAcceleration = 20000;
    b.maxJerk = 2e6;
    b.start = p_start;
    b.end = p_end;
    return b;
}

// 10,000 stretches of 0.3 to 2 mm whose ends are corners of 20 to 400 mm/s,
// every 16th a full stop, like a contour of short segments.
std::vector<VelocityBound> CorneredPath()
{
    std::vector<VelocityBound> bounds;
    double s = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const double length = 0.3 + 0.17 * (i % 11);
        const double corner = i % 16 == 15 ? 0.0 : 20.0 + 38.0 * (i % 11);
        bounds.push_back(Stretch(s, s + length, corner));
        if (i > 0)
            bounds.back().startVelocity = bounds[size_t(i) - 1].endVelocity;
        s += length;
    }
    return bounds;
}

void SetRates(benchmark::State &p_state, double p_items)
{
    p_state.counters["items_per_s"] = benchmark::Counter(p_items, benchmark::Counter::kIsRate);
    p_state.counters["realtime"] =
        benchmark::Counter(p_items / CardItemsPerSecond, benchmark::Counter::kIsRate);
}

void PlanWhole(benchmark::State &p_state, const std::vector<VelocityBound> &p_bounds)
{
    double steps = 0;
    for (auto _ : p_state) {
        VelocityPlanner planner(p_bounds, Cycle, nullptr);
        while (!planner.IsFinished()) {
            benchmark::DoNotOptimize(planner.NextStep());
            ++steps;
        }
    }
    SetRates(p_state, steps);
}

void PlannerOneBound(benchmark::State &p_state)
{
    PlanWhole(p_state, {Stretch(0, 100, 2e100)});
}
BENCHMARK(PlannerOneBound)->Unit(benchmark::kMillisecond);

void PlannerShortBoundsWithCorners(benchmark::State &p_state)
{
    PlanWhole(p_state, CorneredPath());
}
BENCHMARK(PlannerShortBoundsWithCorners)->Unit(benchmark::kMillisecond);

// Counts the items as the card's queue would take them.
class CountingReceiver : public ItemReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override
    {
        benchmark::DoNotOptimize(p_item);
        ++count;
    }
    double count = 0;
};

void WholeJump(benchmark::State &p_state)
{
    const AxisConfigs axes = {CAxisConfig{1500, 15000, 1.5e6, 500},
                              CAxisConfig{1500, 15000, 1.5e6, 500},
                              CAxisConfig{500, 5000, 5e5, 500}, CAxisConfig{20, 200, 2e4, 2000}};
    CAxisCoord from;
    from.values = {0, 0, 0, 0, 0, 0};
    CAxisCoord to;
    to.values = {350, 1200, 20, 0, 1.2, 0};
    double items = 0;
    for (auto _ : p_state) {
        CTubePointJumper jumper(axes, 2000, 20000, 2e6, Cycle, 255, true);
        jumper.SetAxisCoords(from, to);
        CountingReceiver receiver;
        jumper.Execute(&receiver);
        items += receiver.count;
    }
    SetRates(p_state, items);
}
BENCHMARK(WholeJump)->Unit(benchmark::kMillisecond);

} // namespace
