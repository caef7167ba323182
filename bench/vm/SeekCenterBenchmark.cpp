// SeekCenterStall: the 21 steps of a seek pass, run again and again as the
// kernel cycle runs them, against the card and follower peers playing a tube
// (tests/vm/SeekCenterScript.h); for each step its median and longest single
// call, in milliseconds, over 20 passes, and the calls of other steps than
// the settling sleep that took longer than 5 ms.  Every call holds the kernel
// cycle for its length; only the step's own settling sleep (stepDelay,
// 200 ms) may hold it beyond 5 ms (target: no other call beyond 5 ms on an
// idle machine; on a loaded one the longest calls are the scheduler's).

#include "BenchApplication.h"
#include "CardPeer.h"
#include "PaceKernelLoop.h"
#include "SeekCenterScript.h"

#include "devices/CDeviceSettings.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

CDeviceSettings SeekPeerSettings(int p_port)
{
    CDeviceSettings settings;
    settings.address = "127.0.0.1";
    settings.port = p_port;
    settings.ConnTimeout = 2000;
    settings.ConnRetries = 2;
    settings.SendRecvTimeout = 1000;
    settings.SendRecvRetries = 3;
    settings.RetryInterval = 20;
    return settings;
}

const char *SeekStepName(CVMStep::Callback p_callback)
{
    static const std::vector<std::pair<CVMStep::Callback, const char *>> names{
        {&CVirtualMachine::stepSaveSeekStart, "SaveSeekStart"},
        {&CVirtualMachine::stepZFEdgeSeek, "ZFEdgeSeek"},
        {&CVirtualMachine::stepZFWaitFollow, "ZFWaitFollow"},
        {&CVirtualMachine::stepDelay, "Delay"},
        {&CVirtualMachine::stepAxisMoveRelDirect, "AxisMoveRelDirect"},
        {&CVirtualMachine::stepSaveSeekEdge, "SaveSeekEdge"},
        {&CVirtualMachine::stepWaitMotionDone, "WaitMotionDone"},
        {&CVirtualMachine::stepZFJog, "ZFJog"},
        {&CVirtualMachine::stepZWaitMoveDone, "ZWaitMoveDone"},
        {&CVirtualMachine::stepMoveToSeekStart, "MoveToSeekStart"},
        {&CVirtualMachine::stepComputeSeekCenter, "ComputeSeekCenter"},
    };
    for (const auto &entry : names)
        if (entry.first == p_callback)
            return entry.second;
    return "other";
}

void SeekCenterStall(benchmark::State &p_state)
{
    EnsureBenchApplication();
    constexpr int Passes = 20;
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = false;
    hard.m_zfModel = 1;
    hard.m_zfConnectType = 1;
    for (int axis : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotB1})
        hard.m_axes[axis].pulsesPerUnit = 100.0;
    CSysPara &sys = *GetRawSysPara();
    sys.m_seekCenterResults[0].SearchDistance = 60.0;
    sys.m_seekCenterXSlowSpeed = 5.0;
    sys.m_seekCenterXFastSpeed = 20.0;

    std::map<std::string, std::vector<double>> callMs;
    int calls = 0;
    int overFive = 0;
    for (auto _ : p_state) {
        CardPeer card(4);
        CardPeer follower(2, false);
        CVirtualMachine machine([](const QString &, const QColor &) {});
        // The steps run here, as the kernel cycle would run them.
        PaceKernelLoop(machine);
        machine.Init();
        machine.Card()->Open(SeekPeerSettings(card.start()));
        machine.Follower()->Open(SeekPeerSettings(follower.start()));
        for (int pass = 0; pass < Passes; ++pass) {
            SeekCenterScript tube(card, follower, 1000, 5000);
            card.setRegister(SeekCenterScript::CardX, 3000);
            machine.ClearActionSteps();
            machine.AppendSeekCenterSteps(0);
            for (int index = 0; index < machine.Steps().ActionCount(); ++index) {
                CVMStep step = machine.Steps().ActionStepAt(index);
                int result = StepNotYet;
                while (result != StepDone && result != StepFailed) {
                    const auto start = std::chrono::steady_clock::now();
                    result = machine.CallStep(step);
                    const double ms =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                    callMs[SeekStepName(step.callback)].push_back(ms);
                    overFive += ms > 5.0 && step.callback != &CVirtualMachine::stepDelay;
                    ++calls;
                }
                if (result == StepFailed)
                    p_state.SkipWithError("a seek step failed");
            }
        }
        machine.Card()->Close();
        machine.Follower()->Close();
    }
    for (auto &step : callMs) {
        std::sort(step.second.begin(), step.second.end());
        p_state.counters[step.first + "_median_ms"] = step.second[step.second.size() / 2];
        p_state.counters[step.first + "_max_ms"] = step.second.back();
    }
    p_state.counters["calls"] = calls;
    p_state.counters["calls_over_5ms"] = overFive;
}

} // namespace

BENCHMARK(SeekCenterStall)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
