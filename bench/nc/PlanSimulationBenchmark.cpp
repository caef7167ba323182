// A simulated plan from the planner's side: the plan of 200 square contours
// along a 6 m rectangle tube is built (feed-in, cuts within the Y1 stroke,
// forward and feed moves), dispatched and interpolated on the planner's
// thread into a receiver that only counts.  "items_per_s" is the planner's
// production rate, from the start of the plan to its end; the card takes
// 4,000 items per second, and "realtime" says how many times faster than
// that the planner produces.  With the estimate beside it, a time estimate
// runs clones of the same parts on its own thread at the same time, as it
// does beside a simulation; the two share the cut-path lock.
// "estimate_s" is how long the estimate took to report, from its start (as
// alone, the planner's set-up and the cloning before it not counted); alone,
// the estimate runs with no plan beside it.  The two threads need a core
// each: on one core the estimate beside a plan gets half of it.

#include "SquareRowPlan.h"

#include "nc/IWorkPart.h"
#include "nc/WorkPartTimeEstimater.h"
#include "nc/WorkPlanner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace {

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

void RunPlan(benchmark::State &p_state, bool p_estimateBeside)
{
    EnsureApplication();
    DispatchParameters parameters;
    const CHardPara savedHard = *GetHardPara();
    const double savedTubeLength = GetRawSysPara()->m_autoFeedSingleTubeLength;
    SetSquareRowPlanParameters();
    const SquareRow row = MakeSquareRow();

    long items = 0;
    double plannerSeconds = 0.0;
    double estimateSeconds = 0.0;
    for (auto _ : p_state) {
        QElapsedTimer clock;
        clock.start();
        CountingReceiver receiver;
        WorkPlanner planner(row.document, false);
        SetUpPlanner(planner, receiver, row);
        std::unique_ptr<WorkPartTimeEstimater> estimater;
        QElapsedTimer estimateClock;
        if (p_estimateBeside) {
            std::vector<std::shared_ptr<IWorkPart>> clones = EstimateClones(planner);
            estimateClock.start();
            estimater = std::make_unique<WorkPartTimeEstimater>(clones);
            estimater->start();
        }
        planner.ResetExecuted();
        planner.StartWorkParts();
        receiver.over.acquire();
        plannerSeconds += clock.nsecsElapsed() * 1e-9;
        if (receiver.failed) {
            p_state.SkipWithError("the plan failed");
            break;
        }
        if (estimater) {
            estimater->wait();
            estimateSeconds += estimateClock.nsecsElapsed() * 1e-9;
        }
        items += receiver.count;
    }
    *GetHardPara() = savedHard;
    GetRawSysPara()->m_autoFeedSingleTubeLength = savedTubeLength;

    const double runs = double(p_state.iterations());
    p_state.counters["items_per_run"] = double(items) / runs;
    p_state.counters["items_per_s"] = double(items) / plannerSeconds;
    p_state.counters["realtime"] = double(items) / plannerSeconds / CardItemsPerSecond;
    if (p_estimateBeside)
        p_state.counters["estimate_s"] = estimateSeconds / runs;
}

void PlanAlone(benchmark::State &p_state)
{
    RunPlan(p_state, false);
}

void PlanWithEstimateBeside(benchmark::State &p_state)
{
    RunPlan(p_state, true);
}

// The anchor of the estimate beside a simulation: the same estimate with no
// plan running.  "machine_s" is the machine time it estimates, "share_percent"
// how long it took as a share of that.
void EstimateAlone(benchmark::State &p_state)
{
    EnsureApplication();
    DispatchParameters parameters;
    const CHardPara savedHard = *GetHardPara();
    const double savedTubeLength = GetRawSysPara()->m_autoFeedSingleTubeLength;
    SetSquareRowPlanParameters();
    const SquareRow row = MakeSquareRow();

    double estimateSeconds = 0.0;
    double machineSeconds = 0.0;
    for (auto _ : p_state) {
        CountingReceiver receiver;
        WorkPlanner planner(row.document, false);
        SetUpPlanner(planner, receiver, row);
        std::vector<std::shared_ptr<IWorkPart>> clones = EstimateClones(planner);
        QElapsedTimer clock;
        clock.start();
        WorkPartTimeEstimater estimater(clones);
        estimater.start();
        estimater.wait();
        estimateSeconds += clock.nsecsElapsed() * 1e-9;
        machineSeconds = estimater.Receiver().TotalSeconds();
    }
    *GetHardPara() = savedHard;
    GetRawSysPara()->m_autoFeedSingleTubeLength = savedTubeLength;

    const double runs = double(p_state.iterations());
    p_state.counters["estimate_s"] = estimateSeconds / runs;
    p_state.counters["machine_s"] = machineSeconds;
    p_state.counters["share_percent"] = 100.0 * estimateSeconds / runs / machineSeconds;
}

} // namespace

BENCHMARK(EstimateAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlanAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlanWithEstimateBeside)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
