// The one-step device commands' timing figures, each one run of a fixed length:
//
// ImmediateLatency: the GUI thread posts an immediate step, waits until the
// kernel thread has run it, waits a further random fraction of a cycle (so
// that posts fall anywhere in the cycle) and posts the next; the time from
// the post to the step's start, in microseconds.  With the card peer
// connected over loopback (the kernel polls it and sleeps 1 ms a cycle):
// 2,000 posts, target p99 below 2 ms; without the card (30 ms a cycle):
// 300 posts, target p99 below 35 ms.
//
// FirmwareDownload: a 1 MB image downloaded by the kernel thread to the card
// peer (blocks of 1,400 bytes) and to the follower peer (blocks of 1,000
// bytes) over loopback; the seconds from the post until the progress reads
// 100, and the blocks per second.

#include "BenchApplication.h"
#include "CardPeer.h"
#include "DeviceTestSupport.h"

#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "params/ParaLiveValues.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

qint64 SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}

// A machine whose own step records how long after its post it started.
class LatencyMachine : public CVirtualMachine
{
public:
    LatencyMachine()
        : CVirtualMachine([](const QString &, const QColor &) {})
    {
    }
    // Argument 0: the post's time on the steady clock, in nanoseconds.
    int stepRecordLatency(std::vector<QVariant> &p_arguments)
    {
        const qint64 posted = p_arguments.at(0).toLongLong();
        latenciesUs.push_back((SteadyNanoseconds() - posted) / 1000);
        ran.fetch_add(1);
        return 1;
    }
    std::vector<qint64> latenciesUs; // kernel thread; read once it has stopped
    std::atomic<int> ran{0};
};

// The machine block's device settings as a case found them.
class KeptHardPara
{
public:
    KeptHardPara()
        : m_saved(*GetHardPara())
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_zfConnectType = 1;
    }
    ~KeptHardPara() { *GetHardPara() = m_saved; }

private:
    const CHardPara m_saved;
};

void MeasureImmediateLatency(benchmark::State &p_state, bool p_withCard, int p_posts)
{
    EnsureBenchApplication();
    KeptHardPara settings;
    for (auto _ : p_state) {
        CardPeer peer(4);
        LatencyMachine machine;
        machine.Init();
        if (p_withCard) {
            machine.Card()->Open(loopbackSettings(peer.start()));
            machine.SetVersionsAccepted(true, false); // the kernel polls the card as in service
        }
        std::mt19937 random(7);
        std::uniform_int_distribution<int> phaseUs(0, p_withCard ? 1000 : 30000);
        const auto step = static_cast<CVMStep::Callback>(&LatencyMachine::stepRecordLatency);
        for (int post = 0; post < p_posts; ++post) {
            machine.PostImmediateStep(CVMStep{step, {SteadyNanoseconds()}, QString()});
            while (machine.ran.load() <= post)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
        }
        machine.StopKernelThread(60000);
        if (p_withCard)
            machine.Card()->Close();
        const std::vector<qint64> &samples = machine.latenciesUs;
        p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(samples, 50));
        p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(samples, 99));
        p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(samples, 100));
        p_state.counters["samples"] = double(samples.size());
    }
}

void ImmediateLatencyWithCard(benchmark::State &p_state)
{
    MeasureImmediateLatency(p_state, true, 2000);
}
BENCHMARK(ImmediateLatencyWithCard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void ImmediateLatencyWithoutCard(benchmark::State &p_state)
{
    MeasureImmediateLatency(p_state, false, 300);
}
BENCHMARK(ImmediateLatencyWithoutCard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void FirmwareDownload(benchmark::State &p_state)
{
    EnsureBenchApplication();
    KeptHardPara settings;
    constexpr int ImageBytes = 1 << 20;
    const QByteArray image(ImageBytes, '\x5a');
    for (auto _ : p_state) {
        CardPeer card(4);
        CardPeer follower(2, false);
        CVirtualMachine machine([](const QString &, const QColor &) {});
        machine.Init();
        machine.Card()->Open(loopbackSettings(card.start()));
        machine.Follower()->Open(loopbackSettings(follower.start()));
        CSysPara &sys = *GetRawSysPara();
        const auto download = [&](const std::function<void()> &p_post, int p_blockBytes, const char *p_name) {
            sys.m_firmwareProgress = 0;
            sys.m_firmwareContinue = true;
            const SteadyClock::time_point start = SteadyClock::now();
            p_post();
            while (sys.m_firmwareProgress.load() != 100 && sys.m_firmwareContinue.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
            p_state.counters[std::string(p_name) + "_s"] = seconds;
            p_state.counters[std::string(p_name) + "_blocks_per_s"] = (ImageBytes / p_blockBytes + 1) / seconds;
            p_state.counters[std::string(p_name) + "_progress"] = sys.m_firmwareProgress.load();
        };
        download([&] { machine.WriteCardFirmware(image); }, 1400, "card");
        download([&] { machine.WriteZFFirmware(image); }, 1000, "follower");
        machine.StopKernelThread(60000);
        machine.Card()->Close();
        machine.Follower()->Close();
    }
}
BENCHMARK(FirmwareDownload)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
