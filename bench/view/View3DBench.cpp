// The 3D view with a part of 2,000 contours on the private X server: showing
// the document up to its first frame, redrawing, picking a contour point and
// moving the machine presentation.  Run by `make bench` under Xvfb.

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/TubeMachine.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <V3d_View.hxx>
#include <gp_Pln.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int ContourRows = 200;
constexpr int ContourColumns = 10;
constexpr double Pitch = 5.0;
constexpr double Side = 2.0;
constexpr double TubeLength = ContourRows * Pitch + 10.0;
constexpr double TopZ = 20.0;

// A small closed square on the flat top wall of the 60 x 40 tube.
CTubeEdgeList SquareOnTop(double p_x, double p_y)
{
    const gp_Pln plane(gp_Pnt(0, 0, TopZ), gp_Dir(0, 0, 1));
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane, -30, 30, 0, TubeLength).Face();
    const gp_Pnt corners[] = {gp_Pnt(p_x, p_y, TopZ), gp_Pnt(p_x + Side, p_y, TopZ),
                              gp_Pnt(p_x + Side, p_y + Side, TopZ), gp_Pnt(p_x, p_y + Side, TopZ),
                              gp_Pnt(p_x, p_y, TopZ)};
    CTubeEdgeList list;
    for (int i = 1; i < 5; ++i)
        list.Append(PathSegment(BRepBuilderAPI_MakeEdge(corners[i - 1], corners[i]).Edge(), face, false));
    list.UpdateLengths();
    return list;
}

std::shared_ptr<CTubeDocument> PartWithManyContours()
{
    TubeBuilder builder(TubeLength, 0.0, 0.0);
    builder.BuildRectTube(60, 40, 4, 2);
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    for (int row = 0; row < ContourRows; ++row) {
        for (int column = 0; column < ContourColumns; ++column)
            document->CreateGroupFromEdges(SquareOnTop(-25 + column * Pitch, 5 + row * Pitch));
    }
    return document;
}

// A shown view with its service; the document's contours are shown.
struct ShownView
{
    ShownView()
    {
        GetSysPara()->m_processViewMode = true;
        widget.resize(800, 600);
        widget.show();
        QTest::qWaitForWindowExposed(&widget);
    }

    CGraph3DWidget widget;
    CGraphService service{&widget};
};

// A tool that picks points, as the click tools do.
class PickingTool : public GraphOperateCommand
{
public:
    explicit PickingTool(CGraph3DWidget *p_view)
        : GraphOperateCommand(p_view)
    {
    }
    void Activate() override { m_view->EnableVertexSelect(true); }
    void Undo() override {}
    void Redo() override {}
    int CommandId() const override { return NodePointCmdId; }
};

double Percentile(std::vector<double> p_values, double p_fraction)
{
    std::sort(p_values.begin(), p_values.end());
    return p_values[std::min(p_values.size() - 1, size_t(p_fraction * p_values.size()))];
}

void SendMouse(QWidget &p_widget, QEvent::Type p_type, const QPoint &p_pixel, Qt::MouseButtons p_buttons)
{
    QMouseEvent event(p_type, p_pixel, p_widget.mapToGlobal(p_pixel),
                      p_type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, p_buttons, Qt::NoModifier);
    QApplication::sendEvent(&p_widget, &event);
}

void BM_SetDocumentToFirstFrame(benchmark::State &p_state)
{
    ShownView shown;
    for (auto _ : p_state) {
        p_state.PauseTiming();
        auto document = PartWithManyContours();
        p_state.ResumeTiming();
        shown.service.SetDocument(document);
        shown.widget.View()->Redraw();
    }
}
BENCHMARK(BM_SetDocumentToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Redraw(benchmark::State &p_state)
{
    ShownView shown;
    shown.service.SetDocument(PartWithManyContours());
    std::vector<double> times;
    for (auto _ : p_state) {
        QElapsedTimer clock;
        clock.start();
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
    auto document = PartWithManyContours();
    shown.service.SetDocument(document);
    shown.widget.SetGraphOperateCmd(std::make_shared<PickingTool>(&shown.widget));
    // The middle of the first edge of a square half-way along the tube.
    Standard_Integer x = 0;
    Standard_Integer y = 0;
    shown.widget.View()->Convert(-25 + 5 * Pitch + Side / 2, 5 + 100 * Pitch, TopZ, x, y);
    const QPoint pixel(x, y);
    for (auto _ : p_state) {
        SendMouse(shown.widget, QEvent::MouseMove, pixel, Qt::NoButton);
        SendMouse(shown.widget, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
        SendMouse(shown.widget, QEvent::MouseButtonRelease, pixel, Qt::NoButton);
        if (shown.widget.SelectedContour() == nullptr)
            p_state.SkipWithError("nothing picked");
    }
}
BENCHMARK(BM_PickAContourPoint)->Unit(benchmark::kMillisecond)->Iterations(50)->UseRealTime();

void BM_PoseUpdate(benchmark::State &p_state)
{
    ShownView shown;
    shown.service.SetDocument(PartWithManyContours());
    const std::shared_ptr<CTubeMachine> machine = shown.service.TubeMachine();
    machine->Clear();
    machine->DisplayDocument();
    CAxisCoord position = machine->GetCurrentPosition();
    for (auto _ : p_state) {
        position[CAxisCoord::A] += 0.01;
        position[CAxisCoord::X] += 0.1;
        machine->SetCurrentPosition(position, true);
    }
}
BENCHMARK(BM_PoseUpdate)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
