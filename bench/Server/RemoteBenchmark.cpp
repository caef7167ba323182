// The remote interfaces, timed on loopback:
//
// ModbusRead15Registers/<clients>: libmodbus clients on their own threads,
// each reading registers 1000 to 1014 2,500 times from the Modbus server on
// this (the GUI) thread (targets: p99 below 2 ms, and 5,000 requests/s from 4
// clients).
//
// TextServerAxisGetCoord: "AxisGetCoord" from a ZeroMQ client to the text
// server, whose command runs on this thread against the hub on a simulated
// machine, 2,000 requests (target: p99 below 5 ms).
//
// CommandServerLoopCpu: the process's CPU time over 2 s while the text
// server's loop waits for requests, then over 2 s while a request waits for
// its reply (the command not yet run on this thread): each below 1 % of a
// core, and no spin while the reply is pending.

#include "LoopbackSocket.h"
#include "ScopedLiveParameters.h"

#include "Server/TQKelmZMQServer.h"
#include "Server/TQModbusServer.h"
#include "devices/IMCDevice.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "vm/CCycleLatenessRecorder.h"
#include "vm/CVirtualMachine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>

#include <modbus.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ReadsPerClient = 2500;
constexpr int CoordRequests = 2000;
constexpr int PatienceMs = 60000;

qint64 MicrosecondsSince(Clock::time_point p_start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - p_start).count();
}

int FreePort()
{
    const int fd = bindLoopback(SOCK_STREAM);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

void ReportPercentiles(benchmark::State &p_state, const std::vector<qint64> &p_samples)
{
    p_state.counters["p50_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 50));
    p_state.counters["p99_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 99));
    p_state.counters["max_us"] = double(CCycleLatenessRecorder::Percentile(p_samples, 100));
    p_state.counters["samples"] = double(p_samples.size());
}

// This thread's events handled until the flag is set.
void ServeUntil(const std::atomic<bool> &p_done)
{
    const Clock::time_point start = Clock::now();
    while (!p_done && MicrosecondsSince(start) < PatienceMs * 1000LL)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

double ProcessCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// The text server's keys in "SysConfig.ini" while it lives.
class TextServerConfig
{
public:
    explicit TextServerConfig(int p_port)
    {
        QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
        settings.setValue("Web_Server_IP", "127.0.0.1");
        settings.setValue("Web_Server_Port", p_port);
    }
    ~TextServerConfig()
    {
        QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
        settings.remove("Web_Server_IP");
        settings.remove("Web_Server_Port");
    }
};

// A ZeroMQ request socket of libzmq to the text server.
class TextClient
{
public:
    explicit TextClient(int p_port) : m_context(zmq_ctx_new()), m_socket(zmq_socket(m_context, ZMQ_REQ))
    {
        const int linger = 0;
        const int timeout = PatienceMs;
        zmq_setsockopt(m_socket, ZMQ_LINGER, &linger, sizeof linger);
        zmq_setsockopt(m_socket, ZMQ_RCVTIMEO, &timeout, sizeof timeout);
        zmq_connect(m_socket, ("tcp://127.0.0.1:" + std::to_string(p_port)).c_str());
    }
    ~TextClient()
    {
        zmq_close(m_socket);
        zmq_ctx_term(m_context);
    }
    void Send(const char *p_text) { zmq_send(m_socket, p_text, strlen(p_text), 0); }
    bool Receive()
    {
        char reply[256];
        return zmq_recv(m_socket, reply, sizeof reply, 0) >= 0;
    }

private:
    void *m_context;
    void *m_socket;
};

// The hub on a simulated machine (virtual mode) and the text server in front
// of it.
class TextServerOnSimulatedMachine
{
public:
    TextServerOnSimulatedMachine() : config(port)
    {
        GetHardPara()->m_enableVirtualMode = true;
        machine.Init();
        machine.Card()->Open(CDeviceSettings());
        hub = std::make_unique<CTQMainService>(machine);
        server.SetHub(hub.get());
        server.start();
    }
    ~TextServerOnSimulatedMachine()
    {
        server.StopAndJoin();
        hub.reset();
        machine.StopKernelThread(PatienceMs);
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
    }

    const ScopedLiveParameters saved;
    int port = FreePort();
    TextServerConfig config;
    CVirtualMachine machine;
    std::unique_ptr<CTQMainService> hub;
    TQKelmZMQServer server;
};

void BM_ModbusRead15Registers(benchmark::State &p_state)
{
    const int clients = int(p_state.range(0));
    TQModbusServer server;
    const int port = FreePort();
    if (!server.startServer(quint16(port))) {
        p_state.SkipWithError("the Modbus server cannot listen");
        return;
    }
    std::vector<std::vector<qint64>> samples(static_cast<size_t>(clients));
    double seconds = 0.0;
    for (auto _ : p_state) {
        std::atomic<int> running{clients};
        std::atomic<bool> done{false};
        std::vector<std::thread> threads;
        const Clock::time_point start = Clock::now();
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                modbus_t *context = modbus_new_tcp("127.0.0.1", port);
                modbus_set_response_timeout(context, 10, 0);
                if (modbus_connect(context) == 0) {
                    uint16_t registers[15];
                    for (int i = 0; i < ReadsPerClient; ++i) {
                        const Clock::time_point sent = Clock::now();
                        if (modbus_read_registers(context, 1000, 15, registers) != 15)
                            break;
                        samples[size_t(c)].push_back(MicrosecondsSince(sent));
                    }
                    modbus_close(context);
                }
                modbus_free(context);
                if (--running == 0)
                    done = true;
            });
        ServeUntil(done);
        for (std::thread &thread : threads)
            thread.join();
        seconds = double(MicrosecondsSince(start)) / 1e6;
    }
    std::vector<qint64> all;
    for (const std::vector<qint64> &client : samples)
        all.insert(all.end(), client.begin(), client.end());
    ReportPercentiles(p_state, all);
    p_state.counters["requests_per_s"] = seconds > 0 ? double(all.size()) / seconds : 0.0;
    server.stopServer();
}
BENCHMARK(BM_ModbusRead15Registers)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_TextServerAxisGetCoord(benchmark::State &p_state)
{
    TextServerOnSimulatedMachine setup;
    std::vector<qint64> samples;
    samples.reserve(CoordRequests);
    for (auto _ : p_state) {
        std::atomic<bool> done{false};
        std::thread client([&] {
            TextClient text(setup.port);
            for (int i = 0; i < CoordRequests; ++i) {
                const Clock::time_point sent = Clock::now();
                text.Send("AxisGetCoord");
                if (!text.Receive())
                    break;
                samples.push_back(MicrosecondsSince(sent));
            }
            done = true;
        });
        ServeUntil(done);
        client.join();
    }
    ReportPercentiles(p_state, samples);
}
BENCHMARK(BM_TextServerAxisGetCoord)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CommandServerLoopCpu(benchmark::State &p_state)
{
    constexpr int WatchMs = 2000;
    TextServerOnSimulatedMachine setup;
    // The machine's own kernel thread is stopped: only the server's loop,
    // the transport's threads and this sleeping thread remain.
    setup.machine.StopKernelThread(PatienceMs);
    double idlePercent = 0.0;
    double pendingPercent = 0.0;
    for (auto _ : p_state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        double before = ProcessCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(WatchMs));
        idlePercent = 100.0 * (ProcessCpuSeconds() - before) / (WatchMs / 1000.0);

        // A request whose command waits on this thread, which does not serve.
        std::atomic<bool> answered{false};
        std::thread client([&] {
            TextClient text(setup.port);
            text.Send("GetDO,0");
            answered = text.Receive();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        before = ProcessCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(WatchMs));
        pendingPercent = 100.0 * (ProcessCpuSeconds() - before) / (WatchMs / 1000.0);
        ServeUntil(answered);
        client.join();
    }
    p_state.counters["idle_cpu_percent"] = idlePercent;
    p_state.counters["pending_cpu_percent"] = pendingPercent;
}
BENCHMARK(BM_CommandServerLoopCpu)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
