// The virtual machine's timing figures, each one run of a fixed length:
//
// CycleLateness: the kernel thread of a machine on the simulated card runs a
// loop body that only sleeps 1 ms, 60,000 times; lateness = wake time minus
// sleep start minus 1 ms, in microseconds (target: p99 below 200 us on an
// idle machine).
//
// ItemQueueTake: the plan's thread adds 300,000 items (arc-marking stretches
// every 1,000 items) as fast as it can while the feeder takes batches of up to
// 4,096 items; how long each take, the wait for the queue's lock included,
// holds the feeder (target: p99 below 50 us).
//
// SimulatedCut: the kernel cycle itself feeds the simulated card 300,000
// items (a minute of the card) that a producer thread adds faster than the
// card takes them, with a PLC halt (a pierce) every 1,000 items, on machine
// type 2 with offload mode 1; the cycle's lateness beyond its 1 ms sleep,
// the cycles in which the card ran dry while items waited or were being
// produced (target: none), and the halts.
//
// PeerCut: the same cut against the card peer of the driver tests over
// loopback, through the card driver; the producer adds the items at the
// simulated card's pace (51 every 10 ms, a minute in all), as the peer runs
// its FIFO at once: the cycle's lateness, and the card's reads and FIFO
// frames per kernel cycle.  No PLC halts but the plan's end: the peer keeps
// the last halt's command after the FIFO continues (the simulated card
// clears it), so a FIFO run empty would be taken for the same halt again.
//
// LateQueryHold: the kernel cycle runs against the card peer while the GUI
// thread reads an input every 100 ms, which the peer answers 50 ms late; how long the longest kernel cycle took (it
// waits for the card link's lock while the query holds it), against the
// longest cycle without the late answers.
//
// ConnectionHold: the connection step on the kernel thread against peers on
// loopback for the card, the follower (on its own controller, so the step
// has no waits of its own), the auto-focus head and the extension card; the
// longest kernel cycle while it runs (target: 50 ms at most), then the same
// with a follower that accepts the link but never answers.
//
// ActionSequence: the kernel cycle itself runs on the simulated card a
// custom sequence of actions that never sleep (DO open, DA open, an input
// wait that times out into "Continue", DO close, a delay of 0, a loop back
// for ever) until 20,000 cycles have slept; the cycle's lateness beyond its
// 1 ms sleep (target: p99 below 200 us, as CycleLateness), and the passes
// through the sequence.
//
// ConsolePost: the console's writer is stalled 200 ms a line and the GUI
// thread floods the message sink, while the kernel thread posts a line every
// millisecond; how long each post takes (target: p99 below 50 us), and how
// many lines overflowed the queue.

#include "BenchApplication.h"
#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "ModbusRtuPeer.h"
#include "params/FlatConfig.h"
#include "params/ParaDirs.h"
#include "Tools/SysMessenger.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CKernelConsole.h"
#include "vm/CVirtualMachine.h"
#include "vm/VMColors.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

qint64 MicrosecondsSince(Clock::time_point p_start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - p_start).count();
}

void ReportPercentiles(benchmark::State &p_state, const std::vector<qint64> &p_samples)
{
    p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 50));
    p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 99));
    p_state.counters["p99.9_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 99.9));
    p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 100));
    p_state.counters["samples"] = double(p_samples.size());
}

void CycleLateness(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Cycles = 60000;
    const bool savedVirtual = GetHardPara()->m_enableVirtualMode;
    GetHardPara()->m_enableVirtualMode = true;
    for (auto _ : p_state) {
        CVirtualMachine machine([](const QString &, const QColor &) {});
        machine.SetLoopBody([&machine] { machine.SleepCycle(1); });
        machine.Init();
        while (machine.Lateness().Count() < Cycles)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const CCycleLatenessRecorder::Figures figures = machine.Lateness().Read();
        p_state.counters["p50_us"] = double(figures.p50Us);
        p_state.counters["p99_us"] = double(figures.p99Us);
        p_state.counters["p99.9_us"] = double(figures.p999Us);
        p_state.counters["max_us"] = double(figures.maxUs);
        p_state.counters["samples"] = double(figures.count);
    }
    GetHardPara()->m_enableVirtualMode = savedVirtual;
}
BENCHMARK(CycleLateness)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The step of a stored action with its arguments.
CVMStep ActionStep(const CVirtualMachine &p_machine, const char *p_name, std::vector<QVariant> p_arguments)
{
    const CVMActionInfo *info = p_machine.GetActionInfo(p_name);
    return CVMStep{info->callback, std::move(p_arguments), info->description};
}

void ActionSequence(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Cycles = 20000;
    const bool savedVirtual = GetHardPara()->m_enableVirtualMode;
    GetHardPara()->m_enableVirtualMode = true;
    for (auto _ : p_state) {
        CVirtualMachine machine([](const QString &, const QColor &) {});
        machine.Init();
        machine.Card()->Open(CDeviceSettings());
        machine.ClearActionSteps();
        for (const CVMStep &step :
             {ActionStep(machine, "actDOOpen", {0}), ActionStep(machine, "actDAOpen", {0, 2.0}),
              ActionStep(machine, "actDIWaitOn", {3, 0, 0}), ActionStep(machine, "actDOClose", {0}),
              ActionStep(machine, "actLogicDelay", {0}), ActionStep(machine, "actLogicLoop", {-1, 0})})
            machine.AddActionStep(step);
        machine.Lateness().Clear();
        machine.StartActionSteps();
        while (machine.Lateness().Count() < Cycles)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const CCycleLatenessRecorder::Figures figures = machine.Lateness().Read();
        const int passes = machine.Steps().ActionLoopCounter();
        machine.SetState(8); // paused: the loop ends
        p_state.counters["p50_us"] = double(figures.p50Us);
        p_state.counters["p99_us"] = double(figures.p99Us);
        p_state.counters["p99.9_us"] = double(figures.p999Us);
        p_state.counters["max_us"] = double(figures.maxUs);
        p_state.counters["samples"] = double(figures.count);
        p_state.counters["passes"] = double(passes);
        machine.Card()->Close();
    }
    GetHardPara()->m_enableVirtualMode = savedVirtual;
}
BENCHMARK(ActionSequence)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void ItemQueueTake(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Items = 300000;
    CHardPara &hard = *GetHardPara();
    const int savedConnect = hard.m_zfConnectType;
    const int savedPort = hard.m_motionCardCurveOutput.port;
    hard.m_zfConnectType = 1;
    hard.m_motionCardCurveOutput.port = 5;
    for (auto _ : p_state) {
        CVMItemQueue queue;
        queue.Reset(40, 8);
        std::atomic<bool> produced{false};
        std::thread producer([&] {
            for (int i = 0; i < Items; ++i) {
                if (i % 1000 == 0)
                    queue.Add(CInterpItem::MakeMarker(CInterpItem::ItemStart, i));
                if (i % 1000 == 100)
                    queue.Add(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingBegins));
                if (i % 1000 == 600)
                    queue.Add(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingEnds));
                queue.Add(CInterpItem::MakeMotion({1, 1, 1, 0}));
            }
            queue.Add(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
            queue.EndPlanning();
            produced = true;
        });
        std::vector<qint64> takes;
        long taken = 0;
        bool ended = false;
        while (!ended) {
            const Clock::time_point start = Clock::now();
            const std::vector<CInterpItem> batch = queue.TakeForFifo(158, 4096, 8000);
            takes.push_back(MicrosecondsSince(start));
            taken += long(batch.size());
            ended = !batch.empty() && batch.back().type == CInterpItem::PlanEnd;
        }
        producer.join();
        ReportPercentiles(p_state, takes);
        p_state.counters["items"] = double(taken);
    }
    hard.m_zfConnectType = savedConnect;
    hard.m_motionCardCurveOutput.port = savedPort;
}
BENCHMARK(ItemQueueTake)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The machine settings of the cut benchmarks; put back at the end.
class CutSettings
{
public:
    explicit CutSettings(bool p_virtual)
        : m_saved(*GetHardPara())
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = p_virtual;
        hard.m_machineType = 2;
        hard.m_offloadMode = 1;
        hard.m_offloaderLiftUpYLength = 1e9;
        hard.m_zfConnectType = 1;
        hard.m_motionCardCurveOutput.port = 0;
    }
    ~CutSettings() { *GetHardPara() = m_saved; }

private:
    const CHardPara m_saved;
};

void SimulatedCut(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Items = 300000;
    constexpr int ItemsPerContour = 1000;
    CutSettings settings(true);
    for (auto _ : p_state) {
        CVirtualMachine machine([](const QString &, const QColor &) {});
        std::atomic<long> underruns{0};
        std::atomic<long> cycles{0};
        std::atomic<long> halts{0};
        machine.SetLoopBody([&] {
            machine.RunKernelCycle();
            ++cycles;
            IMCDevice &card = *machine.Card();
            if (machine.State() == VMStateFifoRunning && card.GetRunState(false) == 4 &&
                card.GetFifoSpace(false) == 8000 && (machine.IsPlanning() || machine.Items().QueuedCount() > 0))
                ++underruns;
        });
        machine.SetPlcCommandBuilder([&](int, int) {
            ++halts;
            machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, QString()});
        });
        machine.Init();
        machine.Card()->Open(CDeviceSettings());
        machine.SetVersionsAccepted(true, false);
        machine.ResetInterpItems(0, 0);
        machine.Lateness().Clear();
        machine.SetState(VMStateFifoRunning);
        std::thread producer([&] {
            for (int i = 0; i < Items; ++i) {
                if (i % ItemsPerContour == 0)
                    machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcPierce, 0));
                machine.AddInterpItem(CInterpItem::MakeMotion({1, 1, 0, 0}));
                if (i % 10000 == 9999)
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
            machine.MarkPlanEnd();
            machine.EndPlanning();
        });
        while (machine.State() != VMStateFifoEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        producer.join();
        const CCycleLatenessRecorder::Figures figures = machine.Lateness().Read();
        p_state.counters["late_p50_us"] = double(figures.p50Us);
        p_state.counters["late_p99_us"] = double(figures.p99Us);
        p_state.counters["late_max_us"] = double(figures.maxUs);
        p_state.counters["cycles"] = double(cycles.load());
        p_state.counters["underrun_cycles"] = double(underruns.load());
        p_state.counters["halts"] = double(halts.load());
        p_state.counters["items_done"] = double(machine.Card()->GetAxisPulses(false)[0]);
    }
}
BENCHMARK(SimulatedCut)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void PeerCut(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Items = 300000;
    CutSettings settings(false);
    for (auto _ : p_state) {
        CardPeer peer(4);
        CVirtualMachine machine([](const QString &, const QColor &) {});
        std::atomic<long> cycles{0};
        std::atomic<long> halts{0};
        machine.SetLoopBody([&] {
            machine.RunKernelCycle();
            ++cycles;
        });
        machine.SetPlcCommandBuilder([&](int, int) {
            ++halts;
            machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, QString()});
        });
        machine.Init();
        machine.Card()->Open(loopbackSettings(peer.start()));
        machine.SetVersionsAccepted(true, false);
        machine.ResetInterpItems(0, 0);
        peer.clearRequests();
        const long cyclesBefore = cycles.load();
        machine.Lateness().Clear();
        machine.SetState(VMStateFifoRunning);
        std::thread producer([&] {
            constexpr int PerTick = 51;
            Clock::time_point tick = Clock::now();
            for (int i = 0; i < Items; ++i) {
                machine.AddInterpItem(CInterpItem::MakeMotion({1, 1, 0, 0}));
                if (i % PerTick == PerTick - 1) {
                    tick += std::chrono::milliseconds(10);
                    std::this_thread::sleep_until(tick);
                }
            }
            machine.MarkPlanEnd();
            machine.EndPlanning();
        });
        while (machine.State() != VMStateFifoEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        producer.join();
        const double cutCycles = double(cycles.load() - cyclesBefore);
        long reads = 0;
        long frames = 0;
        for (const CardPeer::Request &request : peer.requests()) {
            reads += request.function == 0x30;
            frames += request.function == 0x40 && (request.address == 100 || request.address == 101);
        }
        const CCycleLatenessRecorder::Figures figures = machine.Lateness().Read();
        p_state.counters["late_p50_us"] = double(figures.p50Us);
        p_state.counters["late_p99_us"] = double(figures.p99Us);
        p_state.counters["late_max_us"] = double(figures.maxUs);
        p_state.counters["cycles"] = cutCycles;
        p_state.counters["card_reads_per_cycle"] = double(reads) / cutCycles;
        p_state.counters["fifo_frames_per_cycle"] = double(frames) / cutCycles;
        p_state.counters["halts"] = double(halts.load());
        machine.StopKernelThread(60000);
        machine.Card()->Close();
    }
}
BENCHMARK(PeerCut)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The kernel runs its own cycle and keeps the longest one it took.
void KeepLongestCycle(CVirtualMachine &p_machine, std::atomic<qint64> &p_longestUs)
{
    p_machine.SetLoopBody([&p_machine, &p_longestUs] {
        const Clock::time_point start = Clock::now();
        p_machine.RunKernelCycle();
        const qint64 took = MicrosecondsSince(start);
        if (took > p_longestUs.load())
            p_longestUs.store(took);
    });
}

void LateQueryHold(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Queries = 50;
    constexpr int LateMs = 50;
    CutSettings settings(false);
    for (auto _ : p_state) {
        CardPeer peer(4);
        CVirtualMachine machine([](const QString &, const QColor &) {});
        std::atomic<qint64> longestUs{0};
        KeepLongestCycle(machine, longestUs);
        machine.Init();
        machine.Card()->Open(loopbackSettings(peer.start()));
        // No status polls of the kernel's own: the late answer is the query's.
        machine.SetVersionsAccepted(false, false);
        CIOInfo input;
        input.port = 3;
        const auto query = [&](bool p_late) {
            for (int i = 0; i < Queries; ++i) {
                if (p_late)
                    peer.pushFault({CardPeer::Fault::Delay, LateMs, 0});
                machine.IsInputActive(input, false);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        };
        query(false);
        p_state.counters["longest_cycle_prompt_us"] = double(longestUs.exchange(0));
        query(true);
        p_state.counters["longest_cycle_late_us"] = double(longestUs.load());
        p_state.counters["late_ms"] = LateMs;
        machine.StopKernelThread(60000);
        machine.Card()->Close();
    }
}
BENCHMARK(LateQueryHold)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The longest kernel cycle, in microseconds, while one connection runs: the
// cycle that runs it has ended once two more sleeps than before have.
qint64 LongestCycleOfConnection(CVirtualMachine &p_machine, std::atomic<qint64> &p_longestUs)
{
    const qint64 sleepsBefore = p_machine.Lateness().Count();
    p_longestUs.store(0);
    p_machine.ConnectDevices();
    while (p_machine.Lateness().Count() < sleepsBefore + 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return p_longestUs.exchange(0);
}

void ConnectionHold(benchmark::State &p_state)
{
    EnsureBenchApplication();
    CutSettings settings(false);
    CHardPara &hard = *GetHardPara();
    hard.m_zfModel = 1;
    hard.m_afConnectType = 1;
    hard.m_extendCardConnectType = 1;
    for (auto _ : p_state) {
        CardPeer card(4);
        CardPeer follower(2, false);
        ModbusRtuPeer focus;
        CardPeer extension(2, false);
        const QString config = GetAppConfigDir() + "/SysConfig.ini";
        {
            QSettings sysConfig(config, QSettings::IniFormat);
            sysConfig.setValue("PRX_IP", "127.0.0.1");
            sysConfig.setValue("PRX_Port", card.start());
            sysConfig.setValue("ZF_IP", "127.0.0.1");
            sysConfig.setValue("ZF_Port", follower.start());
            sysConfig.setValue("AF_IP", "127.0.0.1");
            sysConfig.setValue("AF_Port", focus.start());
            sysConfig.setValue("EC_IP", "127.0.0.1");
            sysConfig.setValue("EC_Port", extension.start());
        }
        card.setRegister(1004, 10123);
        follower.setRegister(1002, 1400);
        CVirtualMachine machine([](const QString &, const QColor &) {});
        std::atomic<qint64> longestUs{0};
        KeepLongestCycle(machine, longestUs);
        machine.Init();
        p_state.counters["answering_longest_cycle_ms"] = double(LongestCycleOfConnection(machine, longestUs)) / 1000.0;
        follower.setDropAll(true);
        p_state.counters["silent_follower_longest_cycle_ms"] =
            double(LongestCycleOfConnection(machine, longestUs)) / 1000.0;
        machine.StopKernelThread(60000);
        QFile::remove(config);
    }
}
BENCHMARK(ConnectionHold)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void ConsolePost(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Posts = 5000;
    for (auto _ : p_state) {
        std::atomic<bool> stalled{true};
        CKernelConsole console([&stalled](const QString &p_text, const QColor &p_color) {
            if (stalled.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            CSysMessenger::GetInstance()->OutputMsg(p_text, p_color, 0, 0, false, true);
        });
        std::atomic<bool> kernelDone{false};
        std::thread gui([&] {
            for (long i = 0; !kernelDone.load(); ++i)
                CSysMessenger::GetInstance()->OutputMsg(QString("gui %1").arg(i), VMNormalColor(), 0, 0, false, true);
        });
        std::vector<qint64> posts;
        posts.reserve(Posts);
        for (int i = 0; i < Posts; ++i) {
            const QString line = QString("kernel line %1").arg(i);
            const Clock::time_point start = Clock::now();
            console.Post(line, VMNormalColor());
            posts.push_back(MicrosecondsSince(start));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kernelDone = true;
        gui.join();
        ReportPercentiles(p_state, posts);
        p_state.counters["overflow"] = double(console.DroppedLines());
        // The lines still queued go out at once.
        stalled = false;
    }
}
BENCHMARK(ConsolePost)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
