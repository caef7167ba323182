// The nest engine on realistic orders onto 6 m stock, against a plain greedy
// first fit: parts in list order, each by its bounding length plus the gap
// into the first tube with room, never turned or rotated.  Reported per set:
// the tubes each uses, the stock each consumes (the full tubes and what the
// last one gives) and the material use: the parts' own material (body
// volume over the section's area, so that mitres nested into each other
// count once) over the stock of the tubes used.  The parts are built before
// the timing.
#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"
#include "platform/OcctSignals.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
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

double BodyVolume(const CTubeDocument &p_document)
{
    GProp_GProps properties;
    BRepGProp::VolumeProperties(p_document.GetTubeCore().Shape(), properties);
    return properties.Mass();
}

// The part's material as a length of the tube.
double MaterialLength(const CTubeDocument &p_document)
{
    static const double sectionArea = BodyVolume(*BuildPart({1000.0, 0.0, 0.0})) / 1000.0;
    return BodyVolume(p_document) / sectionArea;
}

// The order: a few kinds with copies, or every part a kind of its own.
struct Order
{
    std::vector<std::shared_ptr<CTubeDocument>> parts;
    std::vector<int> copies;
    double material = 0.0;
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
        order.material += order.copies.back() * MaterialLength(*order.parts.back());
    }
    return order;
}

struct Usage
{
    int tubes = 0;
    double stock = 0.0;
};

// The full tubes and the stretch of the last one that was used.
Usage UsageOf(int p_tubes, double p_lastEnd)
{
    return {p_tubes, p_tubes == 0 ? 0.0 : (p_tubes - 1) * StockLength + p_lastEnd};
}

Usage FirstFit(const Order &p_order)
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
    return UsageOf(int(filled.size()), filled.empty() ? 0.0 : filled.back());
}

Usage NestedUsage(const TubeNestEngine &p_engine)
{
    if (p_engine.results.empty())
        return {};
    const Bnd_Box last = p_engine.results.back()->Document()->GetContoursBox();
    return UsageOf(int(p_engine.results.size()), last.CornerMax().Y());
}

void BM_Nest(benchmark::State &p_state, Ends p_ends, bool p_distinct)
{
    const Order order = MakeOrder(p_ends, int(p_state.range(0)), p_distinct);
    Usage nested;
    for (auto _ : p_state) {
        p_state.PauseTiming();
        TubeNestEngine engine;
        for (size_t kind = 0; kind < order.parts.size(); ++kind)
            engine.AddDocument(order.parts[kind], order.copies[kind]);
        p_state.ResumeTiming();
        engine.Nest(engine.entities, 10000000, StockLength, PartGap);
        p_state.PauseTiming();
        nested = NestedUsage(engine);
        p_state.ResumeTiming();
    }
    const Usage baseline = FirstFit(order);
    p_state.counters["tubes"] = nested.tubes;
    p_state.counters["stock_m"] = nested.stock / 1000;
    p_state.counters["use_%"] = 100 * order.material / (nested.tubes * StockLength);
    p_state.counters["firstfit_tubes"] = baseline.tubes;
    p_state.counters["firstfit_stock_m"] = baseline.stock / 1000;
    p_state.counters["firstfit_use_%"] = 100 * order.material / (baseline.tubes * StockLength);
    p_state.counters["stock_saved_%"] = 100 * (1 - nested.stock / baseline.stock);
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
