// The machine by hand, timed:
//
// JogPressToSimulatedCardMoving: in virtual mode, from the jog button's press
// member (XPlus, then XSub the next time) to the simulated card's X count
// changing on the kernel thread, 300 presses (target: p99 below 20 ms).
//
// HidKeyWordToCommand: from a key word handed to the remote's reader at its
// report seam to the hub's command of that key having run (the gas key,
// pressed and released in turn), 500 words (target: p99 below 5 ms).
//
// CardFirmwareUpdate1MB: a firmware file of 1 MB written to the card peer of
// the driver tests over loopback, in blocks of 1400 bytes on the kernel
// thread, from the update call to its end (the hub's progress dialog polls
// every 100 ms; time noted).

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "ScopedLiveParameters.h"
#include "ScriptedHidRemote.h"
#include "Tools/MsgInfo.h"
#include "Tools/SysMessenger.h"
#include "devices/CSysRemoter.h"
#include "devices/IMCDevice.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int JogPresses = 300;
constexpr int KeyWords = 500;
constexpr int PatienceSeconds = 60;
constexpr int GasKey = 0x10;
const HidIdentity BenchRemote{{1, 2, 3, 0x00040506, 7}};

qint64 MicrosecondsSince(Clock::time_point p_start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - p_start).count();
}

bool Patient(Clock::time_point p_start)
{
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - p_start).count() < PatienceSeconds;
}

void ReportManualPercentiles(benchmark::State &p_state, const std::vector<qint64> &p_samples)
{
    p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 50));
    p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 99));
    p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 100));
    p_state.counters["samples"] = double(p_samples.size());
}

void BM_JogPressToSimulatedCardMoving(benchmark::State &p_state)
{
    const ScopedLiveParameters saved;
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = true;
    hard.m_zfConnectType = 0;
    // A held key moves twice the travel, at the jog speed.
    for (CAxisPara &axis : hard.m_axes) {
        axis.maxLength = 1000.0;
        axis.pulsesPerUnit = 100.0;
    }
    CSysPara &sys = *GetSysPara();
    sys.m_stepMove = false;
    sys.m_fastMode = true;
    sys.m_jogSpeed = 50.0;
    sys.m_enableSoftLimit = false;
    CVirtualMachine machine;
    machine.Init();
    machine.Card()->Open(CDeviceSettings());
    CTQMainService hub(machine);
    std::vector<qint64> samples;
    samples.reserve(JogPresses);
    for (auto _ : p_state) {
        for (int press = 0; press < JogPresses; ++press) {
            const int before = machine.Card()->GetAxisPulses(true)[0];
            const Clock::time_point start = Clock::now();
            if (press % 2 == 0)
                hub.XPlus();
            else
                hub.XSub();
            while (machine.Card()->GetAxisPulses(true)[0] == before && Patient(start))
                std::this_thread::yield();
            samples.push_back(MicrosecondsSince(start));
            hub.XStop();
        }
    }
    ReportManualPercentiles(p_state, samples);
    machine.StopKernelThread(PatienceSeconds * 1000);
    QThreadPool::globalInstance()->waitForDone();
    machine.Card()->Close();
}
BENCHMARK(BM_JogPressToSimulatedCardMoving)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_HidKeyWordToCommand(benchmark::State &p_state)
{
    const ScopedLiveParameters saved;
    GetHardPara()->m_enableVirtualMode = true;
    CVirtualMachine machine;
    machine.Init();
    machine.Card()->Open(CDeviceSettings());
    CTQMainService hub(machine);
    hub.BuildHidKeyMap();
    std::copy_n(BenchRemote.words, JoystickIdCount, GetSysPara()->m_joystickIds);
    auto shared = std::make_shared<ScriptedReportSource::Shared>();
    CSysRemoter remoter(std::make_unique<ScriptedReportSource>(shared));
    remoter.Open();
    hub.ConnectRemoter(&remoter);
    // The gas command's line is the last thing the key's handling does.
    int handled = 0;
    QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, &hub,
                     [&](const CMsgInfo &p_message) { handled += p_message.text == "Hid Gas"; });
    std::vector<qint64> samples;
    samples.reserve(KeyWords);
    for (auto _ : p_state) {
        for (int word = 0; word < KeyWords; ++word) {
            const bool press = word % 2 == 0;
            const int before = handled;
            const Clock::time_point start = Clock::now();
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                shared->queue.emplace_back(CSysRemoter::ReportSize, makeReport(BenchRemote, press ? GasKey : 0));
            }
            shared->arrived.notify_all();
            // The release word posts no line: it is handled once its queued
            // call ran, which the next word's line follows in order.
            if (press) {
                while (handled == before && Patient(start))
                    QCoreApplication::processEvents();
                samples.push_back(MicrosecondsSince(start));
            } else {
                QCoreApplication::processEvents();
            }
        }
    }
    ReportManualPercentiles(p_state, samples);
    machine.StopKernelThread(PatienceSeconds * 1000);
    QThreadPool::globalInstance()->waitForDone();
    machine.Card()->Close();
}
BENCHMARK(BM_HidKeyWordToCommand)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CardFirmwareUpdate1MB(benchmark::State &p_state)
{
    const ScopedLiveParameters saved;
    QTemporaryDir folder;
    // The boxes of the update are answered by the program's test hook.
    const QByteArray hooks = qgetenv("PELMORA_TEST_HOOKS");
    qputenv("PELMORA_TEST_HOOKS", folder.path().toUtf8());
    const QString path = folder.filePath("card.tqb");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray image(1 << 20, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 31);
        file.write(image);
    }
    CHardPara &hard = *GetHardPara();
    hard.m_enableVirtualMode = false;
    hard.m_zfConnectType = 0;
    CardPeer cardPeer{4};
    CVirtualMachine machine;
    machine.Init();
    machine.Card()->Open(loopbackSettings(cardPeer.start()));
    CTQMainService hub(machine);
    for (auto _ : p_state)
        hub.LoadPRXFirmwareFile(path);
    p_state.counters["progress"] = double(GetSysPara()->m_firmwareProgress.load());
    machine.StopKernelThread(PatienceSeconds * 1000);
    QThreadPool::globalInstance()->waitForDone();
    machine.Card()->Close();
    if (hooks.isEmpty())
        qunsetenv("PELMORA_TEST_HOOKS");
    else
        qputenv("PELMORA_TEST_HOOKS", hooks);
}
BENCHMARK(BM_CardFirmwareUpdate1MB)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
