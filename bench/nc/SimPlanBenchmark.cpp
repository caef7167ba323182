// The plan of a simulation beside the plan of a run, on a nest result of
// several parts: four 40 x 40 mm parts of 350 mm with mitred ends and four
// 20 mm square holes on top, nested onto one tube.  "run_plan_ms" is the
// run's plan, from its start to its last item, into a receiver that keeps
// up with it as the machine's queue does; "sim_plan_ms" the same document
// simulated: the simulator's own start to its plan's last item, while its
// animation plays on this thread's event loop, as the program's Sim does.
// "..._cpu_ms" is the processor time the plan's thread used meanwhile, and
// "..._items" the items each plan made (a simulated plan lifts and lowers
// the head between contours, which the view shows).  "machine_s" is the
// machine time the estimate of the simulation reports, "sim_share_percent"
// the simulation's plan time as a share of it, "sim_over_run" the one plan
// time over the other.

#include "DispatchFixture.h"
#include "PlanDocumentFixture.h"
#include "RecordingTubeMachine.h"
#include "SquareRowPlan.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "import/TubeBuilder.h"
#include "nc/MachineAxisConfigs.h"
#include "nc/Simulator.h"
#include "nc/WorkPlanner.h"
#include "nest/TubeNestEngine.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QRegularExpression>

#include <atomic>
#include <ctime>
#include <memory>

namespace {

constexpr int PartCount = 4;
constexpr double PartLength = 350.0;
constexpr double StockLength = 1600.0;
constexpr double PartGap = 5.0;
constexpr int HolesPerPart = 4;
constexpr double HoleSide = 20.0;
constexpr double Mitre = M_PI / 6;

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_nc_sim_plan";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application =
        QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)application;
}

std::shared_ptr<CTubeDocument> MakePart()
{
    TubeBuilder builder(PartLength, Mitre, -Mitre);
    builder.BuildRectTube(40, 40, 4, 2);
    auto document = std::make_shared<CTubeDocument>();
    builder.BuildDocument(document.get());
    const double pitch = PartLength / (HolesPerPart + 1);
    for (int hole = 1; hole <= HolesPerPart; ++hole)
        document->CreateGroupFromEdges(SquareOnTop(-HoleSide / 2, pitch * hole - HoleSide / 2, HoleSide));
    return document;
}

std::shared_ptr<CTubeDocument> NestResult()
{
    TubeNestEngine engine;
    engine.AddDocument(MakePart(), PartCount);
    engine.Nest(engine.entities, PartCount, StockLength, PartGap);
    return engine.results.empty() ? nullptr : engine.results.front()->Document();
}

// The simulated machine of the simulator's tests, cutting at 100 mm/s with
// the 200-square plan's cycle; every value is put back after.
class NestPlanRun
{
public:
    NestPlanRun()
    {
        SetSimulatedPlanMachine();
        GetHardPara()->m_interpCycle = SquareRowCycleMicroseconds;
        GetRawSysPara()->m_autoFeedSingleTubeLength = StockLength + 500.0;
        for (int layer = 0; layer < LayerCount; ++layer)
            GetLayerPara(layer)->m_cutSpeed = 100.0;
        document = NestResult();
    }

    std::shared_ptr<CTubeDocument> document;

private:
    DispatchParameters m_parameters;
};

// The processor time the calling thread has used.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

// What a plan took: from its start to its last item, the processor time its
// thread used meanwhile, and its items.
struct PlanTimes
{
    double seconds = -1.0;
    double cpuSeconds = 0.0;
    long items = 0;
};

// The run's receiver: counts, and times the plan on the planner's thread.
class TimedCountingReceiver : public CountingReceiver
{
public:
    void StartInterp() override { m_cpuAtStart = ThreadCpuSeconds(); }
    void EndInterp() override
    {
        cpuSeconds = ThreadCpuSeconds() - m_cpuAtStart;
        CountingReceiver::EndInterp();
    }

    std::atomic<double> cpuSeconds{0.0};

private:
    double m_cpuAtStart = 0.0;
};

PlanTimes RunPlan(const std::shared_ptr<CTubeDocument> &p_document)
{
    QElapsedTimer clock;
    clock.start();
    TimedCountingReceiver receiver;
    WorkPlanner planner(p_document, false);
    planner.SetItemReceiver(&receiver);
    planner.SetLaserOffFlag(false);
    planner.SetAxisConfigs(MachineAxisConfigs(AxisSlotY1, AxisSlotB1));
    planner.SetOrigin(CAxisCoord(), CAxisCoord());
    planner.SetContourGroups(p_document->GetContourGroups());
    planner.ResetExecuted();
    planner.StartWorkParts();
    receiver.over.acquire();
    if (receiver.failed)
        return {};
    return {clock.nsecsElapsed() * 1e-9, receiver.cpuSeconds, receiver.count.load()};
}

// A simulator that times its plan as the run's receiver does.
class TimedSimulator : public CSimulator
{
public:
    void StartInterp() override
    {
        CSimulator::StartInterp();
        m_cpuAtStart = ThreadCpuSeconds();
    }
    void AddItem(const CInterpItem &p_item) override
    {
        ++m_items;
        CSimulator::AddItem(p_item);
    }
    void EndInterp() override
    {
        CSimulator::EndInterp();
        times.cpuSeconds = ThreadCpuSeconds() - m_cpuAtStart;
        times.items = m_items;
        times.seconds = clock.nsecsElapsed() * 1e-9;
        over = true;
    }
    void AbortInterp(const QString &p_reason) override
    {
        CSimulator::AbortInterp(p_reason);
        over = true;
    }

    QElapsedTimer clock;
    // Written on the planner's thread before it sets over.
    PlanTimes times;
    std::atomic<bool> over{false};

private:
    double m_cpuAtStart = 0.0;
    long m_items = 0;
};

// The simulation played by this thread's event loop until its plan is over
// and the estimate has reported; the estimate's machine seconds.
PlanTimes SimPlan(const std::shared_ptr<CTubeDocument> &p_document, double &p_machineSeconds)
{
    std::atomic<double> machineSeconds{-1.0};
    const QMetaObject::Connection estimate = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, [&machineSeconds](const CMsgInfo &p_msg) {
            const QRegularExpressionMatch match =
                QRegularExpression("Estimate Time: ([0-9.]+) s").match(p_msg.text);
            if (match.hasMatch())
                machineSeconds = match.captured(1).toDouble();
        });
    auto machine = std::make_shared<RecordingTubeMachine>();
    machine->document = p_document;
    TimedSimulator simulator;
    simulator.SetItemsPerTick(200);
    simulator.SetItemBufferSize(200);
    simulator.clock.start();
    PlanTimes times;
    if (simulator.Start(machine)) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (simulator.over && machineSeconds >= 0.0)
                loop.quit();
        });
        poll.start(10);
        loop.exec();
        times = simulator.times;
        p_machineSeconds = machineSeconds;
    }
    simulator.Stop();
    QObject::disconnect(estimate);
    return times;
}

void SimPlanBesideRunPlan(benchmark::State &p_state)
{
    EnsureApplication();
    const NestPlanRun nest;
    if (!nest.document) {
        p_state.SkipWithError("the parts did not nest");
        return;
    }
    PlanTimes run;
    PlanTimes sim;
    double machineSeconds = 0.0;
    for (auto _ : p_state) {
        const PlanTimes runPlan = RunPlan(nest.document);
        const PlanTimes simPlan = SimPlan(nest.document, machineSeconds);
        if (runPlan.seconds < 0.0 || simPlan.seconds < 0.0) {
            p_state.SkipWithError("a plan failed");
            return;
        }
        run.seconds += runPlan.seconds;
        run.cpuSeconds += runPlan.cpuSeconds;
        run.items = runPlan.items;
        sim.seconds += simPlan.seconds;
        sim.cpuSeconds += simPlan.cpuSeconds;
        sim.items = simPlan.items;
    }
    const double runs = double(p_state.iterations());
    p_state.counters["contours"] = double(nest.document->GetContourGroups().size());
    p_state.counters["run_items"] = double(run.items);
    p_state.counters["sim_items"] = double(sim.items);
    p_state.counters["run_plan_ms"] = 1000.0 * run.seconds / runs;
    p_state.counters["run_plan_cpu_ms"] = 1000.0 * run.cpuSeconds / runs;
    p_state.counters["sim_plan_ms"] = 1000.0 * sim.seconds / runs;
    p_state.counters["sim_plan_cpu_ms"] = 1000.0 * sim.cpuSeconds / runs;
    p_state.counters["sim_over_run"] = sim.seconds / run.seconds;
    p_state.counters["machine_s"] = machineSeconds;
    p_state.counters["sim_share_percent"] = 100.0 * sim.seconds / runs / machineSeconds;
}

} // namespace

BENCHMARK(SimPlanBesideRunPlan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
