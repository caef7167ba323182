// The nest engine on realistic orders onto 6 m stock, against a plain greedy
// first fit: parts in list order, each by its bounding length plus the gap
// into the first tube with room, never turned or rotated.  Reported per set:
// the tubes each uses and its material use (the parts' length over the
// stock used).  The parts are built before the timing.
#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "platform/OcctSignals.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double StockLength = 6000.0;
constexpr double PartGap = 5.0;
// The engine fills a tube up to its length and this much beyond.
constexpr double StockAllowance = 0.1;
constexpr double Mitre45 = M_PI / 4;

enum class Ends { Flat, Mitred, Mixed };

struct PartSpec
{
    double length;
    double startAngle;
    double endAngle;
};

// The angles of a part of the set, by its number.
PartSpec SpecOf(Ends p_ends, int p_index, double p_length)
{
    switch (p_ends) {
    case Ends::Flat:
        return {p_length, 0.0, 0.0};
    case Ends::Mitred:
        // Both ends at 45 degrees, closing in towards each other or parallel.
        return {p_length, Mitre45, p_index % 2 == 0 ? Mitre45 : -Mitre45};
    case Ends::Mixed: {
        static const double angles[] = {0.0, 0.3, 0.52, Mitre45};
        return {p_length, angles[p_index % 4], angles[(p_index / 4 + 1) % 4]};
    }
    }
    return {p_length, 0.0, 0.0};
}

std::shared_ptr<CTubeDocument> BuildPart(const PartSpec &p_spec)
{
    TubeBuilder builder(p_spec.length, p_spec.startAngle, p_spec.endAngle);
    builder.BuildRectTube(40, 40, 4, 2);
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    return document;
}

double BoundingLength(CTubeDocument &p_document)
{
    const Bnd_Box box = p_document.GetContoursBox();
    return box.CornerMax().Y() - box.CornerMin().Y();
}

// The order: a few kinds with copies, or every part a kind of its own.
struct Order
{
    std::vector<std::shared_ptr<CTubeDocument>> parts;
    std::vector<int> copies;
    double placedLength = 0.0;
};

Order MakeOrder(Ends p_ends, int p_partCount, bool p_distinct)
{
    Order order;
    const int kinds = p_distinct ? p_partCount : 4;
    for (int kind = 0; kind < kinds; ++kind) {
        // Lengths from 300 to 1,700 mm, spread over the kinds.
        const double length = 300.0 + std::fmod(kind * 367.0, 1400.0);
        order.parts.push_back(BuildPart(SpecOf(p_ends, kind, length)));
        order.copies.push_back(p_partCount / kinds + (kind < p_partCount % kinds ? 1 : 0));
        order.placedLength += order.copies.back() * BoundingLength(*order.parts.back());
    }
    return order;
}

int FirstFitTubes(const Order &p_order)
{
    std::vector<double> filled;
    for (size_t kind = 0; kind < p_order.parts.size(); ++kind) {
        const double need = BoundingLength(*p_order.parts[kind]) + PartGap;
        for (int copy = 0; copy < p_order.copies[kind]; ++copy) {
            auto tube = filled.begin();
            while (tube != filled.end() && *tube + need > StockLength + StockAllowance)
                ++tube;
            if (tube == filled.end())
                filled.push_back(need);
            else
                *tube += need;
        }
    }
    return int(filled.size());
}

void BM_Nest(benchmark::State &p_state, Ends p_ends, bool p_distinct)
{
    const Order order = MakeOrder(p_ends, int(p_state.range(0)), p_distinct);
    int tubes = 0;
    for (auto _ : p_state) {
        p_state.PauseTiming();
        TubeNestEngine engine;
        for (size_t kind = 0; kind < order.parts.size(); ++kind)
            engine.AddDocument(order.parts[kind], order.copies[kind]);
        p_state.ResumeTiming();
        engine.Nest(engine.entities, 10000000, StockLength, PartGap);
        tubes = int(engine.results.size());
    }
    const int baseline = FirstFitTubes(order);
    p_state.counters["tubes"] = tubes;
    p_state.counters["use_%"] = 100 * order.placedLength / (tubes * StockLength);
    p_state.counters["firstfit_tubes"] = baseline;
    p_state.counters["firstfit_use_%"] = 100 * order.placedLength / (baseline * StockLength);
}

void Sizes(benchmark::internal::Benchmark *p_benchmark)
{
    p_benchmark->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_Nest, flat_few_kinds, Ends::Flat, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Nest, flat_distinct, Ends::Flat, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Nest, mitred45_few_kinds, Ends::Mitred, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Nest, mitred45_distinct, Ends::Mitred, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Nest, mixed_few_kinds, Ends::Mixed, false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Nest, mixed_distinct, Ends::Mixed, true)->Apply(Sizes);

} // namespace

int main(int argc, char **argv)
{
    TurnOcctSignalsIntoExceptions();
    // The parts and the results draw their thumbnails in an OpenGL view.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
