// SequenceBuild: each PLC sequence's builder runs 100 times on the kernel
// thread of a machine on the simulated card, with every optional step of
// its sequence switched on (three pierce stages, the fixed-height cut, the
// feeds' B return, clutches and tail chuck, the tail change on a
// three-chuck machine) and its positions recorded in an item store in
// memory.  The time of one build is the kernel thread's CPU time: the
// builders' two contour reads 10 ms apart sleep, which the figure leaves
// out (target: p99 below 1 ms for every sequence).

#include "BenchApplication.h"
#include "ScopedLiveParameters.h"

#include "devices/IMCDevice.h"
#include "service/CRunItemStore.h"
#include "params/ParaLiveValues.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// Reads the CPU clock of the calling thread, so both readings of a pair must be taken on the
// measured thread; time asleep does not count. Nanoseconds are cut to whole microseconds: 2 s and
// 345,678 ns give 2,000,345.
qint64 ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

struct Sequence
{
    const char *name;
    void (CVirtualMachine::*builder)();
};

// The position in this table is the benchmark's argument, so reordering entries changes which
// number stands for which sequence. A new entry is picked up by the registration through
// std::size.
const Sequence Sequences[] = {
    {"Pierce", &CVirtualMachine::plcProcessPierce},
    {"StandardCut", &CVirtualMachine::plcProcessCut},
    {"EdgeCut", &CVirtualMachine::plcProcessEdgeCut},
    {"StandardClose", &CVirtualMachine::plcProcessStdClose},
    {"FindFollowPos", &CVirtualMachine::plcProcessFindFollowPos},
    {"FindAdjustZPos", &CVirtualMachine::plcProcessFindAdjustZPos},
    {"ZMoveToSafePos", &CVirtualMachine::plcProcessZMoveToSafePos},
    {"ResumeInterp", &CVirtualMachine::plcProcessResumeInterp},
    {"ZeroTailModeStart", &CVirtualMachine::plcProcessZeroTailModeStart},
    {"StandardEnd", &CVirtualMachine::plcProcessStdEnd},
    {"FeedInit", &CVirtualMachine::plcWorkPartFeedInit},
    {"FeedTube", &CVirtualMachine::plcWorkPartFeedTube},
    {"TubeCutForward", &CVirtualMachine::plcWorkPartTubeCutForward},
    {"TailAxisChange", &CVirtualMachine::plcWorkPartTailAxisChange},
    {"NormalAxisChange", &CVirtualMachine::plcWorkPartNormalAxisChange},
    {"TubeFlipActionStart", &CVirtualMachine::plcWorkPartTubeFlipActionStart},
    {"TubeFlipActionEnd", &CVirtualMachine::plcWorkPartTubeFlipActionEnd},
};

// Overwrites the live parameters in place; SequenceBuild creates its ScopedLiveParameters before
// calling this.
void SwitchEveryStepOn()
{
    CHardPara &hard = *GetHardPara();
    CSysPara &sys = *GetRawSysPara();
    hard.m_enableVirtualMode = true;
    hard.m_machineType = MachineThreeChuckCutterMove;
    hard.m_zfConnectType = 1;
    hard.m_offloadMode = 1;
    hard.m_enableXAvoid = true;
    hard.m_enableReturnRotateCenterB = true;
    hard.m_enableTubeFlipClutchAssistFeed = true;
    hard.m_enableAuxClutchAtProcessStart = true;
    hard.m_enableAdvancedDynamicFeed = true;
    hard.m_auxiliaryClampOffset = 10.0;
    sys.m_enableSignalCorrection = true;
    sys.m_processCountingType = 1;
    sys.m_plannedProcessNumber = 1 << 30;
    // Must name the same layer as the GetLayerPara call below, which receives the stage settings.
    sys.m_curProcessLayer = 0;
    sys.m_startTubeType = 1;
    CLayerPara &layer = *GetLayerPara(0);
    layer.m_processMode = 1;
    layer.m_disableFollow = false;
    layer.m_stages[LayerStageCut].followHeight = 8.0;
    // Indexed by the stage constant itself, so the pierce constants must stay within 0 to 3; a
    // further stage needs a further height.
    const double heights[] = {0.0, 6.0, 3.0, 8.0};
    for (int stage = LayerStagePierce1; stage <= LayerStagePierce3; ++stage) {
        layer.m_stages[stage].enable = true;
        layer.m_stages[stage].followHeight = heights[stage];
        layer.m_stages[stage].stepTime = 50;
    }
}

// Measures one table entry. The loop body builds and takes samples on the kernel thread, while
// this thread polls an atomic flag and works out the percentiles after the stop. The body holds
// samples and the flags by reference, so they are declared before the machine and outlive it.
void SequenceBuild(benchmark::State &p_state)
{
    EnsureBenchApplication();
    const Sequence &sequence = Sequences[p_state.range(0)];
    // The benchmark's name carries only the index, so the label tells which sequence a row belongs
    // to.
    p_state.SetLabel(sequence.name);
    constexpr int Builds = 100;
    for (auto _ : p_state) {
        ScopedLiveParameters saved;
        SwitchEveryStepOn();
        CRunItemStore store;
        store.OpenInMemory();
        for (const char *name : {"MovePos", "Y1Pos", "Y3Pos", "AfterCutYDist"})
            CRunItemStore::WriteItemProperty(0, name, 100.0);
        std::vector<qint64> samples;
        std::atomic<bool> opened{false};
        std::atomic<bool> done{false};
        CVirtualMachine machine([](const QString &, const QColor &) {});
        machine.SetLoopBody([&] {
            if (!opened || int(samples.size()) >= Builds) {
                done = opened.load();
                done = true;
                // Keeps the kernel thread from spinning while it has nothing to build.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return;
            }
            // Each build starts from an empty list and the same state; otherwise steps would pile
            // up from build to build. Both calls come before the first clock reading and stay out
            // of the sample.
            machine.Steps().ClearPLCSteps();
            machine.SetState(VMStatePlcList);
            const qint64 start = ThreadCpuMicroseconds();
            (machine.*sequence.builder)();
            samples.push_back(ThreadCpuMicroseconds() - start);
        });
        machine.Init();
        machine.Card()->Open(CDeviceSettings());
        opened = true;
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The vector has no lock, so the kernel thread must have stopped before the samples are
        // read here.
        machine.StopKernelThread(5000);
        machine.Card()->Close();
        p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(samples, 50));
        p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(samples, 99));
        // The 100th percentile is the longest single build.
        p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(samples, 100));
    }
}
// DenseRange includes its upper end, hence the - 1: 17 entries give arguments 0 to 16. One
// iteration is enough, as the loop body repeats the build itself. The library's own time column
// covers the whole iteration with setup and sleeps, so the build cost is in the _us counters.
BENCHMARK(SequenceBuild)->DenseRange(0, int(std::size(Sequences)) - 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
