// Lines per second of the daily system log against plain buffered writes of
// the same lines, and how long the machine's 1 ms kernel cycle waits for its
// own line while other threads write flat out.

#include "Tools/LogRegistry.h"
#include "Tools/SysLogger.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

const QString Text = "2026-03-07 14:02:11.348  Card connected, FIFO free 4096, axis Y 1234.567";
const QByteArray Line = "[Info] -> " + Text.toLatin1() + "\r\n";

std::unique_ptr<QTemporaryDir> s_folder;
std::FILE *s_plainFile = nullptr;

void OpenSysLog(const benchmark::State &)
{
    s_folder = std::make_unique<QTemporaryDir>();
    CSysLogger::Init(s_folder->path(), "bench.log");
}

void CloseSysLog(const benchmark::State &)
{
    BrennUtil::ReleaseAllLogs();
    s_folder.reset();
}

void SysLoggerWrite(benchmark::State &p_state)
{
    for (auto _ : p_state)
        CSysLogger::Write(Text);
    p_state.SetItemsProcessed(p_state.iterations());
}
BENCHMARK(SysLoggerWrite)
    ->Setup(OpenSysLog)
    ->Teardown(CloseSysLog)
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->UseRealTime();

void OpenPlainFile(const benchmark::State &)
{
    s_folder = std::make_unique<QTemporaryDir>();
    s_plainFile = std::fopen((s_folder->path() + "/plain.log").toLocal8Bit().constData(), "ab");
}

void ClosePlainFile(const benchmark::State &)
{
    std::fclose(s_plainFile);
    s_folder.reset();
}

// The same lines through the C library's buffered stream of one shared file.
void PlainBufferedFwrite(benchmark::State &p_state)
{
    for (auto _ : p_state)
        std::fwrite(Line.constData(), 1, size_t(Line.size()), s_plainFile);
    p_state.SetItemsProcessed(p_state.iterations());
}
BENCHMARK(PlainBufferedFwrite)
    ->Setup(OpenPlainFile)
    ->Teardown(ClosePlainFile)
    ->Threads(1)
    ->Threads(4)
    ->Threads(8)
    ->UseRealTime();

// One write call per line without a buffer in the process, as the log does:
// what the system call alone costs.
void PlainUnbufferedWrite(benchmark::State &p_state)
{
    const int file = fileno(s_plainFile);
    for (auto _ : p_state)
        benchmark::DoNotOptimize(::write(file, Line.constData(), size_t(Line.size())));
    p_state.SetItemsProcessed(p_state.iterations());
}
BENCHMARK(PlainUnbufferedWrite)
    ->Setup(OpenPlainFile)
    ->Teardown(ClosePlainFile)
    ->Threads(1)
    ->UseRealTime();

// A stand-in for the kernel thread: one line every 1 ms; records the longest call.
class KernelCycle
{
public:
    KernelCycle()
        : m_thread([this] { run(); })
    {}
    ~KernelCycle()
    {
        m_stop = true;
        m_thread.join();
    }
    double LongestWriteMicroseconds() const { return m_longest.load() / 1000.0; }
    double LongestSleepLatenessMicroseconds() const { return m_longestLateness.load() / 1000.0; }
    int Cycles() const { return m_cycles.load(); }

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        while (!m_stop) {
            const Clock::time_point start = Clock::now();
            CSysLogger::Write("kernel cycle");
            const long long took =
                std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
            m_longest = std::max(m_longest.load(), took);
            ++m_cycles;
            // The scheduler's own delay, for comparison: how late the 1 ms sleep ends.
            const Clock::time_point sleepStart = Clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const long long late = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       Clock::now() - sleepStart - std::chrono::milliseconds(1))
                                       .count();
            m_longestLateness = std::max(m_longestLateness.load(), late);
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_longest{0};
    std::atomic<long long> m_longestLateness{0};
    std::atomic<int> m_cycles{0};
    std::thread m_thread;
};

std::unique_ptr<KernelCycle> s_kernel;

void OpenSysLogWithKernel(const benchmark::State &p_state)
{
    OpenSysLog(p_state);
    s_kernel = std::make_unique<KernelCycle>();
}

void CloseSysLogWithKernel(const benchmark::State &p_state)
{
    s_kernel.reset();
    CloseSysLog(p_state);
}

void SysLoggerWriteBesideKernelCycle(benchmark::State &p_state)
{
    for (auto _ : p_state)
        CSysLogger::Write(Text);
    p_state.SetItemsProcessed(p_state.iterations());
    if (p_state.thread_index() == 0) {
        p_state.counters["kernel_longest_write_us"] = s_kernel->LongestWriteMicroseconds();
        p_state.counters["kernel_longest_sleep_lateness_us"] =
            s_kernel->LongestSleepLatenessMicroseconds();
        p_state.counters["kernel_cycles"] = s_kernel->Cycles();
    }
}
BENCHMARK(SysLoggerWriteBesideKernelCycle)
    ->Setup(OpenSysLogWithKernel)
    ->Teardown(CloseSysLogWithKernel)
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace
