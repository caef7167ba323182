// A simulated plan from the planner's side: the plan of 200 square contours
// along a 6 m rectangle tube is built (feed-in, cuts within the Y1 stroke,
// forward and feed moves), dispatched and interpolated on the planner's
// thread into a receiver that only counts.  "items_per_s" is the planner's
// production rate, from the start of the plan to its end; the card takes
// 4,000 items per second, and "realtime" says how many times faster than
// that the planner produces.  With the estimate beside it, a time estimate
// runs clones of the same parts on its own thread at the same time, as it
// does beside a simulation; the two share the cut-path lock.
// "estimate_s" is how long the estimate took to report.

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
        planner.SetItemReceiver(&receiver);
        planner.SetLaserOffFlag(false);
        planner.SetAxisConfigs(DispatchAxes());
        planner.SetOrigin(CAxisCoord(), CAxisCoord());
        planner.SetContourGroups(row.groups);
        std::unique_ptr<WorkPartTimeEstimater> estimater;
        if (p_estimateBeside) {
            // The first part starts where the planner will start it.
            IWorkPart &first = *planner.WorkParts().front();
            first.SetOrigin(planner.GetOrigin());
            first.SetAxisConfigs(planner.GetAxisConfigs());
            first.SetAxisPos(planner.GetAxisPos());
            std::vector<std::shared_ptr<IWorkPart>> clones;
            for (const std::shared_ptr<IWorkPart> &part : planner.WorkParts())
                clones.push_back(part->Clone());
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
            estimateSeconds += clock.nsecsElapsed() * 1e-9;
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

} // namespace

BENCHMARK(PlanAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(PlanWithEstimateBeside)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
