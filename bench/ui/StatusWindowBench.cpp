// The device status windows' refresh, which runs every 100 or 200 ms on the
// GUI thread (target: each under 2 ms): the motion card's 154 registers and
// 32 ports, the extension card's 47 rows, the follower's status table and
// the focus head's table on the extension card; the machine runs in virtual
// mode, its caches read as the windows read them; the machine values are
// put back afterwards.
//
// ChartTickSilentFollower: one tick of the follower's sample chart against a
// follower peer that answers nothing, with a driver time-out of 300 ms and
// one try: the tick blocks the GUI thread for one time-out, then gives up.

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "ui/CAFStatusDlg.h"
#include "ui/CECStatusDlg.h"
#include "ui/CHvtSampleChart.h"
#include "ui/CPRXStatusDlg.h"
#include "ui/CZFStatusDlg.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

constexpr int SilentTimeoutMs = 300;

// A machine in virtual mode (simulated card and follower) and a hub on it.
class VirtualMachineWithHub
{
public:
    VirtualMachineWithHub() : m_hard(*GetHardPara())
    {
        GetHardPara()->m_enableVirtualMode = true;
        GetHardPara()->m_zfModel = 1;
        GetHardPara()->m_zfConnectType = 1;
        GetHardPara()->m_afConnectType = 2;
        machine.Init();
        hub = std::make_unique<CTQMainService>(machine);
    }
    ~VirtualMachineWithHub()
    {
        hub.reset();
        *GetHardPara() = m_hard;
    }

    CVirtualMachine machine;
    std::unique_ptr<CTQMainService> hub;

private:
    CHardPara m_hard;
};

template <class Window>
void RefreshWindow(benchmark::State &p_state, void (Window::*p_refresh)())
{
    VirtualMachineWithHub setup;
    Window window(*setup.hub);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : p_state)
        (window.*p_refresh)();
    window.close();
}

void BM_CardStatusRefresh(benchmark::State &p_state)
{
    VirtualMachineWithHub setup;
    CPRXStatusDlg window(setup.machine);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : p_state)
        window.RefreshValues();
    window.close();
}
BENCHMARK(BM_CardStatusRefresh)->Unit(benchmark::kMicrosecond);

void BM_ExtensionCardRefresh(benchmark::State &p_state)
{
    RefreshWindow(p_state, &CECStatusDlg::RefreshRegisters);
}
BENCHMARK(BM_ExtensionCardRefresh)->Unit(benchmark::kMicrosecond);

void BM_FollowerStatusRefresh(benchmark::State &p_state)
{
    RefreshWindow(p_state, &CZFStatusDlg::RefreshStatusTable);
}
BENCHMARK(BM_FollowerStatusRefresh)->Unit(benchmark::kMicrosecond);

void BM_FocusHeadOnExtensionCardRefresh(benchmark::State &p_state)
{
    RefreshWindow(p_state, &CAFStatusDlg::OnRefreshTimer);
}
BENCHMARK(BM_FocusHeadOnExtensionCardRefresh)->Unit(benchmark::kMicrosecond);

void BM_ChartTickSilentFollower(benchmark::State &p_state)
{
    CHardPara saved = *GetHardPara();
    GetHardPara()->m_enableVirtualMode = false;
    GetHardPara()->m_zfModel = 1;
    GetHardPara()->m_zfConnectType = 1;
    CardPeer followerPeer{2, false};
    CVirtualMachine machine;
    machine.Init();
    machine.Follower()->Open(loopbackSettings(followerPeer.start(), 1, SilentTimeoutMs));
    followerPeer.setDropAll(true);
    QWidget owner;
    CHvtSampleChart chart(machine, &owner);
    qint64 longest = 0;
    for (auto _ : p_state) {
        QElapsedTimer stall;
        stall.start();
        chart.ReadSamples();
        longest = std::max(longest, stall.elapsed());
    }
    p_state.counters["longest_stall_ms"] = double(longest);
    p_state.counters["driver_timeout_ms"] = SilentTimeoutMs;
    machine.Follower()->Close();
    *GetHardPara() = saved;
}
BENCHMARK(BM_ChartTickSilentFollower)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
