// The 3D view with a part of 2,000 contours on the private X server: showing
// the document up to its first frame, redrawing, picking a contour point and
// moving the machine presentation.  Run by `make bench` under Xvfb.

#include "ManyContoursView.h"

#include "view/EmptyCmd.h"
#include "view/TubeMachine.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace ManyContours;

// A tool that picks points, as the click tools do.
class PickingTool : public GraphOperateCommand
{
public:
    explicit PickingTool(CGraph3DWidget *p_view)
        : GraphOperateCommand(p_view)
    {
    }
    void Activate() override { m_view->EnableVertexSelect(true); }
    // Picking changes no document data here, so there is nothing to undo or redo.
    void Undo() override {}
    void Redo() override {}
    int CommandId() const override { return NodePointCmdId; }
};

// Takes the values by copy, so sorting leaves the caller's order alone; the list must not be
// empty, as size() - 1 would wrap. With 200 values and 0.99 the index is 198, the second largest;
// a fraction of 1 is capped at the last.
double Percentile(std::vector<double> p_values, double p_fraction)
{
    std::sort(p_values.begin(), p_values.end());
    return p_values[std::min(p_values.size() - 1, size_t(p_fraction * p_values.size()))];
}

void BM_SetDocumentToFirstFrame(benchmark::State &p_state)
{
    ShownView shown;
    for (auto _ : p_state) {
        // Building the part is kept out of the figure. The view is made once, so the second and
        // third rounds replace a document already set.
        p_state.PauseTiming();
        auto document = Part();
        p_state.ResumeTiming();
        shown.service.SetDocument(document);
        shown.widget.View()->Redraw();
    }
}
BENCHMARK(BM_SetDocumentToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Redraw(benchmark::State &p_state)
{
    ShownView shown;
    shown.service.SetDocument(Part());
    std::vector<double> times;
    for (auto _ : p_state) {
        QElapsedTimer clock;
        clock.start();
        // Marks the last frame as out of date, so that a full frame is drawn in each round.
        shown.widget.View()->Invalidate();
        shown.widget.View()->Redraw();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    p_state.counters["p99_ms"] = Percentile(times, 0.99);
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

void BM_PickAContourPoint(benchmark::State &p_state)
{
    ShownView shown;
    auto document = Part();
    shown.service.SetDocument(document);
    shown.widget.SetGraphOperateCmd(std::make_shared<PickingTool>(&shown.widget));
    // The middle of the first edge of a square half-way along the tube.
    const QPoint pixel = shown.PixelOf(OnSquare(100, 5));
    for (auto _ : p_state) {
        shown.Click(pixel);
        // A click that selects nothing would time the wrong work, so the run reports an error
        // instead of a figure.
        if (shown.widget.SelectedContour() == nullptr)
            p_state.SkipWithError("nothing picked");
    }
}
BENCHMARK(BM_PickAContourPoint)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

void BM_PoseUpdate(benchmark::State &p_state)
{
    ShownView shown;
    shown.service.SetDocument(Part());
    const std::shared_ptr<CTubeMachine> machine = shown.service.TubeMachine();
    machine->Clear();
    machine->DisplayDocument();
    CAxisCoord position = machine->GetCurrentPosition();
    for (auto _ : p_state) {
        // The pose differs in each round, so no update repeats the last one; 200 rounds add 2 to A
        // and 20 to X.
        position[CAxisCoord::A] += 0.01;
        position[CAxisCoord::X] += 0.1;
        machine->SetCurrentPosition(position, true);
    }
}
BENCHMARK(BM_PoseUpdate)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this when the application object is made, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt takes its own options out of the arguments before the benchmark library reads the rest.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
