// What each part of the operator's window costs to build, on the X server of
// `make bench`, with a hub of its own on a machine that is not started: the
// whole window, and each of its pieces alone (ribbon, manual panel, layer
// bar, alarm strip, nest panel, 3D view with its graph service).

#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "view/Graph3DWidget.h"
#include "view/NestFrame.h"
#include "vm/CVirtualMachine.h"
#include "window/CFuncFrame.h"
#include "window/CLayerFrame.h"
#include "window/CManuFrame.h"
#include "window/CWarningFrame.h"
#include "window/VorlanMainWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The events the new widgets post are delivered outside the timed part, and
// the pieces go there too; a hub whose graph service shows in the piece goes
// first.
template <class Piece>
void BuildPiece(benchmark::State &p_state, const std::function<Piece *(CTQMainService &)> &p_build,
                bool p_hubGoesFirst = false)
{
    CVirtualMachine machine;
    for (auto _ : p_state) {
        p_state.PauseTiming();
        auto hub = std::make_unique<CTQMainService>(machine);
        p_state.ResumeTiming();
        std::unique_ptr<Piece> piece(p_build(*hub));
        benchmark::DoNotOptimize(piece.get());
        p_state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        if (p_hubGoesFirst)
            hub.reset();
        piece.reset();
        hub.reset();
        QCoreApplication::sendPostedEvents();
        p_state.ResumeTiming();
    }
}

void BM_WholeWindow(benchmark::State &p_state)
{
    BuildPiece<VorlanMainWindow>(p_state, [](CTQMainService &p_hub) { return new VorlanMainWindow(&p_hub); });
}
BENCHMARK(BM_WholeWindow)->Unit(benchmark::kMillisecond);

void BM_WholeWindowShown(benchmark::State &p_state)
{
    BuildPiece<VorlanMainWindow>(p_state, [](CTQMainService &p_hub) {
        auto *window = new VorlanMainWindow(&p_hub);
        window->showMaximized();
        QCoreApplication::processEvents();
        return window;
    });
}
BENCHMARK(BM_WholeWindowShown)->Unit(benchmark::kMillisecond);

void BM_Ribbon(benchmark::State &p_state)
{
    BuildPiece<CFuncFrame>(p_state, [](CTQMainService &p_hub) { return new CFuncFrame(&p_hub); });
}
BENCHMARK(BM_Ribbon)->Unit(benchmark::kMillisecond);

void BM_ManualPanel(benchmark::State &p_state)
{
    BuildPiece<CManuFrame>(p_state, [](CTQMainService &p_hub) { return new CManuFrame(&p_hub); });
}
BENCHMARK(BM_ManualPanel)->Unit(benchmark::kMillisecond);

void BM_LayerBar(benchmark::State &p_state)
{
    BuildPiece<CLayerFrame>(p_state, [](CTQMainService &p_hub) { return new CLayerFrame(&p_hub); });
}
BENCHMARK(BM_LayerBar)->Unit(benchmark::kMillisecond);

void BM_AlarmStrip(benchmark::State &p_state)
{
    BuildPiece<CWarningFrame>(p_state, [](CTQMainService &p_hub) { return new CWarningFrame(&p_hub); });
}
BENCHMARK(BM_AlarmStrip)->Unit(benchmark::kMillisecond);

void BM_NestPanel(benchmark::State &p_state)
{
    BuildPiece<NestFrame>(p_state, [](CTQMainService &) { return new NestFrame; });
}
BENCHMARK(BM_NestPanel)->Unit(benchmark::kMillisecond);

void BM_View3DWithGraphService(benchmark::State &p_state)
{
    BuildPiece<CGraph3DWidget>(p_state, [](CTQMainService &p_hub) {
        auto *view = new CGraph3DWidget;
        p_hub.CreateGraphService(view);
        return view;
    }, true);
}
BENCHMARK(BM_View3DWithGraphService)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    BuildManualParaIndex();
    BuildHardParaIndex();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
