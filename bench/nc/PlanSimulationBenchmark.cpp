// A simulated plan from the planner's side: the plan of 200 square contours
// along a 6 m rectangle tube is built (feed-in, cuts within the Y1 stroke,
// forward and feed moves), dispatched and interpolated on the planner's
// thread into a receiver that only counts.  "items_per_s" is the planner's
// production rate, from the start of the plan to its end; the card takes
// 4,000 items per second, and "realtime" says how many times faster than
// that the planner produces.  With the estimate beside it, a time estimate
// runs clones of the same parts on its own thread at the same time, as it
// does beside a simulation; the two share the cut-path lock.
// An estimate's time runs from its start to its report (the planner's
// set-up and the cloning before it not counted).  Beside a plan, each run
// pairs an estimate alone with an estimate beside a plan, in alternating
// order, so that both meet the same load of the machine: "estimate_s" is
// the median beside the plan, "estimate_alone_s" the median alone, and
// "beside_over_alone" the one over the other; "estimate_cpu_s" and
// "estimate_alone_cpu_s" are the medians of the processor time the
// estimate's thread used.  A single run of either says little: the same
// estimate alone varies by a quarter from run to run on a shared machine.
// The two threads need a core each: on one core the estimate beside a plan
// gets half of it.

#include "SquareRowPlan.h"

#include "nc/IWorkPart.h"
#include "nc/WorkPartTimeEstimater.h"
#include "nc/WorkPlanner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Pairs of an estimate alone and one beside a plan, per run of the
// comparison: enough for a median.
constexpr int ComparisonPairs = 5;

// The planner's threads run event loops; they need the application object.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_nc_plan_simulation";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *application =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

// The plan's machine and document, for the life of one benchmark (the
// application object exists before it); the parameters it changes are put
// back after it.
class SquareRowPlanRun
{
public:
    SquareRowPlanRun()
        : m_savedHard(*GetHardPara())
        , m_savedTubeLength(GetRawSysPara()->m_autoFeedSingleTubeLength)
    {
        SetSquareRowPlanParameters();
        m_row = MakeSquareRow();
    }
    ~SquareRowPlanRun()
    {
        *GetHardPara() = m_savedHard;
        GetRawSysPara()->m_autoFeedSingleTubeLength = m_savedTubeLength;
    }
    SquareRowPlanRun(const SquareRowPlanRun &) = delete;
    SquareRowPlanRun &operator=(const SquareRowPlanRun &) = delete;

    const SquareRow &Row() const { return m_row; }

private:
    DispatchParameters m_parameters;
    const CHardPara m_savedHard;
    const double m_savedTubeLength;
    SquareRow m_row;
};

void SetUpPlanner(WorkPlanner &p_planner, CountingReceiver &p_receiver, const SquareRow &p_row)
{
    p_planner.SetItemReceiver(&p_receiver);
    p_planner.SetLaserOffFlag(false);
    p_planner.SetAxisConfigs(DispatchAxes());
    p_planner.SetOrigin(CAxisCoord(), CAxisCoord());
    p_planner.SetContourGroups(p_row.groups);
}

// The clones a time estimate runs; the first part starts where the planner
// will start it.
std::vector<std::shared_ptr<IWorkPart>> EstimateClones(WorkPlanner &p_planner)
{
    IWorkPart &first = *p_planner.WorkParts().front();
    first.SetOrigin(p_planner.GetOrigin());
    first.SetAxisConfigs(p_planner.GetAxisConfigs());
    first.SetAxisPos(p_planner.GetAxisPos());
    std::vector<std::shared_ptr<IWorkPart>> clones;
    for (const std::shared_ptr<IWorkPart> &part : p_planner.WorkParts())
        clones.push_back(part->Clone());
    return clones;
}

struct EstimateTimes
{
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    double machineSeconds = 0.0;
};

// The processor time the calling thread has used.
qint64 ThreadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// An estimate of clones on its own thread, timed from its start to its end
// on that thread: beside a plan, the main thread waits for the plan too, and
// whichever ends later must not lengthen the other's time.  The processor
// time the thread used tells a slower estimate from one that waited for a
// core the rest of the machine had taken.
class TimedEstimate
{
public:
    explicit TimedEstimate(std::vector<std::shared_ptr<IWorkPart>> &p_clones)
    {
        m_clock.start();
        m_estimater = std::make_unique<WorkPartTimeEstimater>(p_clones);
        // Both signals come on the estimate's thread, around its work.
        QObject::connect(m_estimater.get(), &QThread::started,
                         [this] { m_cpuAtStart = ThreadCpuNanoseconds(); });
        QObject::connect(m_estimater.get(), &QThread::finished, [this] {
            m_nanoseconds = m_clock.nsecsElapsed();
            m_cpuNanoseconds = ThreadCpuNanoseconds() - m_cpuAtStart;
        });
        m_estimater->start();
    }
    // A running thread must not be destroyed.
    ~TimedEstimate() { m_estimater->wait(); }
    TimedEstimate(const TimedEstimate &) = delete;
    TimedEstimate &operator=(const TimedEstimate &) = delete;

    // Waits for the end of the estimate.
    EstimateTimes Wait()
    {
        m_estimater->wait();
        return {double(m_nanoseconds.load()) * 1e-9, double(m_cpuNanoseconds.load()) * 1e-9,
                m_estimater->Receiver().TotalSeconds()};
    }

private:
    QElapsedTimer m_clock;
    std::atomic<qint64> m_nanoseconds{0};
    qint64 m_cpuAtStart = 0;
    std::atomic<qint64> m_cpuNanoseconds{0};
    std::unique_ptr<WorkPartTimeEstimater> m_estimater;
};

// One estimate with no plan running.
EstimateTimes EstimateAloneOnce(const SquareRow &p_row)
{
    CountingReceiver receiver;
    WorkPlanner planner(p_row.document, false);
    SetUpPlanner(planner, receiver, p_row);
    std::vector<std::shared_ptr<IWorkPart>> clones = EstimateClones(planner);
    TimedEstimate estimate(clones);
    return estimate.Wait();
}

struct PlanTimes
{
    bool failed = false;
    long items = 0;
    double planSeconds = 0.0;
    EstimateTimes estimate;
};

// One plan to its end, with the estimate beside it or not.
PlanTimes PlanOnce(const SquareRow &p_row, bool p_estimateBeside)
{
    PlanTimes times;
    QElapsedTimer clock;
    clock.start();
    CountingReceiver receiver;
    WorkPlanner planner(p_row.document, false);
    SetUpPlanner(planner, receiver, p_row);
    std::unique_ptr<TimedEstimate> estimate;
    if (p_estimateBeside) {
        std::vector<std::shared_ptr<IWorkPart>> clones = EstimateClones(planner);
        estimate = std::make_unique<TimedEstimate>(clones);
    }
    planner.ResetExecuted();
    planner.StartWorkParts();
    receiver.over.acquire();
    times.planSeconds = clock.nsecsElapsed() * 1e-9;
    times.failed = receiver.failed;
    times.items = receiver.count;
    // The estimate runs to its end whether the plan failed or not.
    if (estimate)
        times.estimate = estimate->Wait();
    return times;
}

double Median(std::vector<double> p_values)
{
    const auto middle = p_values.begin() + std::ptrdiff_t(p_values.size() / 2);
    std::nth_element(p_values.begin(), middle, p_values.end());
    return *middle;
}

void PlanCounters(benchmark::State &p_state, long p_items, double p_planSeconds, double p_runs)
{
    p_state.counters["items_per_run"] = double(p_items) / p_runs;
    p_state.counters["items_per_s"] = double(p_items) / p_planSeconds;
    p_state.counters["realtime"] = double(p_items) / p_planSeconds / CardItemsPerSecond;
}

void PlanAlone(benchmark::State &p_state)
{
    EnsureApplication();
    const SquareRowPlanRun run;
    long items = 0;
    double planSeconds = 0.0;
    for (auto _ : p_state) {
        const PlanTimes times = PlanOnce(run.Row(), false);
        if (times.failed) {
            p_state.SkipWithError("the plan failed");
            return;
        }
        items += times.items;
        planSeconds += times.planSeconds;
    }
    PlanCounters(p_state, items, planSeconds, double(p_state.iterations()));
}

// The medians of the estimates on one side of the comparison.
struct EstimateSide
{
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;

    void Add(const EstimateTimes &p_times)
    {
        seconds.push_back(p_times.seconds);
        cpuSeconds.push_back(p_times.cpuSeconds);
    }
};

// Each run is a pair: the estimate alone and the plan with the estimate
// beside it, the one first on even runs and the other on odd ones.
void PlanWithEstimateBeside(benchmark::State &p_state)
{
    EnsureApplication();
    const SquareRowPlanRun run;
    long items = 0;
    double planSeconds = 0.0;
    EstimateSide beside;
    EstimateSide alone;
    for (auto _ : p_state) {
        const bool aloneFirst = alone.seconds.size() % 2 == 0;
        if (aloneFirst)
            alone.Add(EstimateAloneOnce(run.Row()));
        const PlanTimes times = PlanOnce(run.Row(), true);
        if (!aloneFirst)
            alone.Add(EstimateAloneOnce(run.Row()));
        if (times.failed) {
            p_state.SkipWithError("the plan failed");
            return;
        }
        items += times.items;
        planSeconds += times.planSeconds;
        beside.Add(times.estimate);
    }
    PlanCounters(p_state, items, planSeconds, double(p_state.iterations()));
    p_state.counters["estimate_s"] = Median(beside.seconds);
    p_state.counters["estimate_alone_s"] = Median(alone.seconds);
    p_state.counters["beside_over_alone"] = Median(beside.seconds) / Median(alone.seconds);
    p_state.counters["estimate_cpu_s"] = Median(beside.cpuSeconds);
    p_state.counters["estimate_alone_cpu_s"] = Median(alone.cpuSeconds);
}

// The anchor of the estimate's cost: the same estimate with no plan
// running.  "machine_s" is the machine time it estimates, "share_percent"
// how long it took as a share of that.
void EstimateAlone(benchmark::State &p_state)
{
    EnsureApplication();
    const SquareRowPlanRun run;
    double estimateSeconds = 0.0;
    double machineSeconds = 0.0;
    for (auto _ : p_state) {
        const EstimateTimes times = EstimateAloneOnce(run.Row());
        estimateSeconds += times.seconds;
        machineSeconds = times.machineSeconds;
    }
    const double runs = double(p_state.iterations());
    p_state.counters["estimate_s"] = estimateSeconds / runs;
    p_state.counters["machine_s"] = machineSeconds;
    p_state.counters["share_percent"] = 100.0 * estimateSeconds / runs / machineSeconds;
}

} // namespace

BENCHMARK(EstimateAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlanAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlanWithEstimateBeside)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(ComparisonPairs);
