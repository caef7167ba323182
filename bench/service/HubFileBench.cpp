// The command hub's file figures on a part of 2,000 contours (the view
// benchmarks' part: squares in 200 rows of 10 on a 60 x 40 tube):
//
// OpenToFirstFrame: `OpenFile` of the part's ".tbf" until the 3D view has
// drawn its first frame of it: the file read through the shape reader, the
// document built, shown in the view and drawn (target: below 2 s).
//
// Save: `SaveToFile` of the shown part as ".tbf" (target: below 1 s).

#include "ManyContoursView.h"

#include "nc/OpenDocumentPath.h"
#include "service/CTQMainService.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"

#include <V3d_View.hxx>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString TubeGraphFilter = QStringLiteral("Tube Graph files (*.tbf)");

// A hub on a machine of its own (not started) with a shown view, the part
// written once as the file to open.
struct HubWithPart
{
    HubWithPart()
    {
        widget.resize(800, 600);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            qWarning("the benchmark view was not shown");
        hub.CreateGraphService(&widget);
        hub.GetGraphService()->SetDocument(ManyContours::Part());
        if (hub.SaveToFile(path, TubeGraphFilter) != CTQMainService::SaveOutcome::Written)
            qWarning("the benchmark part was not written");
    }
    ~HubWithPart() { SetOpenDocumentPath(QString()); }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.tbf"));
    CVirtualMachine machine;
    CGraph3DWidget widget;
    CTQMainService hub{machine};
};

void BM_OpenToFirstFrame(benchmark::State &p_state)
{
    HubWithPart shown;
    for (auto _ : p_state) {
        if (!shown.hub.OpenFile(shown.path))
            p_state.SkipWithError("the part did not open");
        shown.widget.View()->Redraw();
    }
    p_state.counters["contours"] =
        double(shown.hub.GetGraphService()->Document()->GetAllContours().size());
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Save(benchmark::State &p_state)
{
    HubWithPart shown;
    const QString copy = shown.folder.filePath(QStringLiteral("copy.tbf"));
    for (auto _ : p_state) {
        if (shown.hub.SaveToFile(copy, TubeGraphFilter) != CTQMainService::SaveOutcome::Written)
            p_state.SkipWithError("the part was not written");
    }
    p_state.counters["file_bytes"] = double(QFileInfo(copy).size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Opening rewrites the recent-file list: in a settings folder of the run's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
