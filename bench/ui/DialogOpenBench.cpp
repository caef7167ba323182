// The dialogs that build 3D views, timed as the operator meets them: from the
// click that opens one until its window is mapped on the X server of `make
// bench` and painted.  A main view shows a round tube first, as the main
// window's own view does before any dialog (its GL driver is the one every
// view shares, and Add Contour and Quick Draw place their holes on its tube).
// Each dialog is opened seven times in a row: the first line of each is its
// first opening in the process, the median the later ones'.

#include "Graph/TubeDocument.h"
#include "import/TubeBuilder.h"
#include "service/CTQMainService.h"
#include "ui/AddContourDlg.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CGraphicWarehouseDlg.h"
#include "ui/CNewFileDlg.h"
#include "ui/CPreviewFileDlg.h"
#include "ui/CQuickDrawDlg.h"
#include "ui/IQuickDrawHost.h"
#include "ui/TrajectoryErrorDeterminationDlg.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int Openings = 7;

// What Quick Draw asks of the program: only the main window's tube is
// asked for while the window opens.
class MainTubeHost final : public IQuickDrawHost
{
public:
    explicit MainTubeHost(CGraphService &p_main) : m_main(p_main) {}
    QStringList ChoosePartFiles(const QString &, const QString &, QWidget *) override { return {}; }
    SaveChoice ChooseSaveFile(const QString &, const QString &) override { return {}; }
    bool OpenPartFile(CGraphService &, const QString &) override { return false; }
    bool SavePartFile(CGraphService &, const QString &, const QString &) override { return false; }
    std::shared_ptr<CTubeDocument> MainDocument() const override { return m_main.Document(); }
    void HandOver(std::shared_ptr<CTubeDocument>) override {}

private:
    CGraphService &m_main;
};

// Until the window system has exposed the widget and the paints that the
// exposure asks for (its own and its views') are done.
void WaitUntilPainted(QWidget &p_widget)
{
    while (!p_widget.windowHandle() || !p_widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

// The main window's view showing a 300 mm round tube, and a hub on a machine
// that is not started, for the dialogs that ask one.
struct MainWindowStandIn
{
    CGraph3DWidget view;
    CGraphService service{&view};
    CVirtualMachine machine;
    CTQMainService hub{machine};
    MainTubeHost quickDrawHost{service};

    MainWindowStandIn()
    {
        TubeBuilder builder(300, 0, 0);
        builder.BuildRoundTube(30, 2);
        auto tube = std::make_shared<CTubeDocument>();
        builder.BuildDocument(tube.get());
        service.SetDocument(tube);
        view.resize(800, 600);
        view.show();
        WaitUntilPainted(view);
    }
};

// One opening is timed from the dialog's construction to its first paint;
// it is closed and goes outside the timed part, as the stand-in is made.
void OpenDialog(benchmark::State &p_state, const std::function<QDialog *(MainWindowStandIn &)> &p_build)
{
    MainWindowStandIn main;
    for (auto _ : p_state) {
        std::unique_ptr<QDialog> dialog(p_build(main));
        dialog->show();
        WaitUntilPainted(*dialog);
        p_state.PauseTiming();
        dialog->reject();
        dialog.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        p_state.ResumeTiming();
    }
}

void SevenOpenings(benchmark::internal::Benchmark *p_benchmark)
{
    p_benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(Openings)->UseRealTime();
}

void BM_OpenAddContour(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &p_main) {
        return new AddContourDlg(p_main.service.Document()->GetTubeCore().Wire2d().CurveCount(), p_main.service);
    });
}
BENCHMARK(BM_OpenAddContour)->Apply(SevenOpenings);

void BM_OpenQuickDraw(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &p_main) { return new CQuickDrawDlg(p_main.quickDrawHost, nullptr); });
}
BENCHMARK(BM_OpenQuickDraw)->Apply(SevenOpenings);

void BM_OpenWithPreview(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &) {
        return new CPreviewFileDlg("Graph files (*.tbf *.iges *.igs)", "LastOpenIgesDir", nullptr);
    });
}
BENCHMARK(BM_OpenWithPreview)->Apply(SevenOpenings);

void BM_OpenDxfPreview(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &) {
        return new CDxfPreviewDlg("Graph files (*.dxf)", "LastOpenDxfDir", nullptr);
    });
}
BENCHMARK(BM_OpenDxfPreview)->Apply(SevenOpenings);

void BM_OpenPartLibrary(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &) { return new CGraphicWarehouseDlg; });
}
BENCHMARK(BM_OpenPartLibrary)->Apply(SevenOpenings);

void BM_OpenNewPartWizard(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &) { return new CNewFileDlg(0, nullptr); });
}
BENCHMARK(BM_OpenNewPartWizard)->Apply(SevenOpenings);

void BM_OpenTrajectoryError(benchmark::State &p_state)
{
    OpenDialog(p_state, [](MainWindowStandIn &p_main) { return new TrajectoryErrorDeterminationDlg(p_main.hub); });
}
BENCHMARK(BM_OpenTrajectoryError)->Apply(SevenOpenings);

} // namespace
