// The command hub's timing figures:
//
// StatusTickSimulated: one status tick of an idle machine (state 0) on the
// simulated card, with the main window's status labels and command buttons
// registered, 3,000 ticks; how long each takes (target: p99 below 5 ms).
//
// StatusTickPeer: the same on the card and follower peers of the driver tests
// over loopback (every device read a real request and reply).
//
// StartToFirstFifoItem: in virtual mode, from the call of the start button's
// command to the first item in the simulated card's FIFO, on a tube with
// 2,000 square contours (target: below 1 s): the start checks, the plan's
// groups, the start procedure's first steps on the kernel thread, the frame
// computed there, the planner's first work part and the feeder.

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "DispatchFixture.h"
#include "VirtualRunParameters.h"
#include "app/StartupSequence.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThreadPool>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int TickCount = 3000;
constexpr int StartContours = 2000;

void ReportPercentiles(benchmark::State &p_state, const std::vector<qint64> &p_samples)
{
    p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 50));
    p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 99));
    p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 100));
    p_state.counters["samples"] = double(p_samples.size());
}

// The labels and buttons the main window registers under the names the tick
// addresses.
struct StatusWidgets
{
    explicit StatusWidgets(CTQMainService &p_hub)
    {
        for (const char *name : {"FifoLabel", "XPosLabel", "YPosLabel", "B1PosLabel", "B2PosLabel", "Y2PosLabel",
                                 "HVTPosLabel", "ECHPosLabel"}) {
            labels.push_back(std::make_unique<QLabel>());
            p_hub.RegisterWidget(name, labels.back().get());
        }
        for (const char *name :
             {"UndoBtn", "RedoBtn", "OptionsBtn", "AboutBtn", "AllOriginBtn", "XOriginBtn", "YOriginBtn",
              "ZOriginBtn", "XSubBtn", "XPlusBtn", "YSubBtn", "YPlusBtn", "ZSubBtn", "ZPlusBtn", "ASubBtn",
              "APlusBtn", "SimBtn", "StartBtn", "PauseBtn", "DryCutBtn", "BorderBtn", "DockPtBtn",
              "RotateCenterBtn", "BackBtn", "ForwardBtn", "BreakPtBtn", "SelectModeBtn", "MicroLinkBtn",
              "StartPtBtn", "CoolPtBtn", "BreakContourBtn", "MeasureBtn", "ProcessViewBtn", "ContourViewBtn",
              "3DViewBtn", "ZFollowBtn", "LaserGateBtn", "LaserBtn", "RedLightBtn", "GasBtn",
              "ProcessRecordBtn", "CircularProcessRecordBtn"}) {
            buttons.push_back(std::make_unique<QPushButton>());
            buttons.back()->setCheckable(true);
            p_hub.RegisterButton(name, buttons.back().get(), nullptr);
        }
    }
    std::vector<std::unique_ptr<QLabel>> labels;
    std::vector<std::unique_ptr<QPushButton>> buttons;
};

void RunTicks(benchmark::State &p_state, CVirtualMachine &p_machine)
{
    CTQMainService hub(p_machine);
    StatusWidgets widgets(hub);
    std::vector<qint64> samples;
    samples.reserve(TickCount);
    for (auto _ : p_state) {
        for (int i = 0; i < TickCount; ++i) {
            const Clock::time_point start = Clock::now();
            hub.updateStatusLabels();
            samples.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        }
    }
    ReportPercentiles(p_state, samples);
}

void BM_StatusTickSimulated(benchmark::State &p_state)
{
    DispatchParameters parameters;
    GetHardPara()->m_enableVirtualMode = true;
    CVirtualMachine machine;
    machine.Init();
    machine.Card()->Open(CDeviceSettings());
    machine.SetVersionsAccepted(true, false);
    RunTicks(p_state, machine);
    QThreadPool::globalInstance()->waitForDone();
    machine.Card()->Close();
}
BENCHMARK(BM_StatusTickSimulated)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StatusTickPeer(benchmark::State &p_state)
{
    DispatchParameters parameters;
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = false;
    hard.m_zfModel = 1;
    hard.m_zfConnectType = 1;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    CVirtualMachine machine;
    machine.Init();
    machine.Card()->Open(loopbackSettings(cardPeer.start()));
    machine.Follower()->Open(loopbackSettings(followerPeer.start()));
    // A follower that runs without an alarm.
    followerPeer.setRegister(1010, int32_t(0x80000000u));
    machine.SetVersionsAccepted(true, true);
    RunTicks(p_state, machine);
    QThreadPool::globalInstance()->waitForDone();
    machine.Card()->Close();
    machine.Follower()->Close();
}
BENCHMARK(BM_StatusTickPeer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Squares of 2 mm at a pitch of 3 mm over the top face, row by row.
std::shared_ptr<CTubeDocument> SquaresDocument(int p_count)
{
    auto doc = MakePlanDocument(400.0);
    constexpr int PerRow = 16;
    for (int i = 0; i < p_count; ++i) {
        auto group = doc->CreateGroupFromEdges(SquareOnTop(-24.0 + 3.0 * (i % PerRow), 10.0 + 3.0 * (i / PerRow), 2.0));
        group->SetSortID(i + 1);
    }
    doc->SetSorted(true);
    return doc;
}

void BM_StartToFirstFifoItem(benchmark::State &p_state)
{
    DispatchParameters parameters;
    SetVirtualRunParameters();
    StartVirtualMachine();
    g_virtualMachine.ConnectDevices();
    QElapsedTimer wait;
    wait.start();
    while (!(g_virtualMachine.Card() && g_virtualMachine.Card()->IsConnected() == 1) && wait.elapsed() < 60000)
        QThread::msleep(1);
    {
        CGraph3DWidget view;
        view.resize(400, 300);
        view.show();
        CTQMainService hub(g_virtualMachine);
        hub.Init(&view);
        hub.CreateGraphService(&view);
        hub.GetGraphService()->SetDocument(SquaresDocument(StartContours));
        QApplication::setActiveWindow(&view);
        std::vector<qint64> samples;
        for (auto _ : p_state) {
            const Clock::time_point start = Clock::now();
            hub.Start();
            while (g_virtualMachine.Card()->GetFifoStatus(true) == 0
                   && std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count() < 120)
                QCoreApplication::processEvents();
            samples.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
            // Back to idle for the next start.
            hub.Stop();
            const Clock::time_point stopped = Clock::now();
            while (!hub.IsIdle()
                   && std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - stopped).count() < 120)
                QCoreApplication::processEvents();
        }
        ReportPercentiles(p_state, samples);
        if (hub.Planner())
            hub.Planner()->StopWorkParts();
    }
    StopVirtualMachine();
}
BENCHMARK(BM_StartToFirstFifoItem)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
