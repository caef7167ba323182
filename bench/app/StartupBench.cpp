// Start-up time of the built program in virtual mode (its default), on the X
// server of `make bench`: from the launch of the process to its main window
// shown with the event loop running, and to the full window after the first
// status tick of the command hub.  Each run has an application folder of its
// own (as in the program's tests) and is closed afterwards.

#include "AppFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// The time from the launch to the hook file of that name, per run.
static void LaunchUntil(benchmark::State &p_state, const char *p_hookFile)
{
    int argc = 1;
    char name[] = "bench_app";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    CAppFolder folder;
    if (!folder.IsValid()) {
        p_state.SkipWithError("no application folder");
        return;
    }
    {
        QSettings machine(folder.FilePath("Config/Hard/ParaHard.ini"), QSettings::IniFormat);
        machine.setValue("{D2BBF014-9CFB-43C0-A26F-6FB32CC32DDB}", "1"); // virtual mode
    }
    int run = 0;
    for (auto _ : p_state) {
        const QString hooks = folder.FilePath(QString("hooks%1").arg(run++));
        QProcess program;
        QElapsedTimer clock;
        clock.start();
        folder.Start(program, hooks);
        if (!WaitForFile(hooks + "/" + p_hookFile, 60000)) {
            p_state.SkipWithError("the window was not shown");
            break;
        }
        p_state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        QFile(hooks + "/close").open(QIODevice::WriteOnly);
        program.waitForFinished(60000);
    }
}

static void BM_LaunchToWindowShown(benchmark::State &p_state)
{
    LaunchUntil(p_state, "shown");
}
BENCHMARK(BM_LaunchToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

static double Slowest(const std::vector<double> &p_times)
{
    return *std::max_element(p_times.begin(), p_times.end());
}

// Ten runs, one launch each: their median and the slowest.
static void BM_LaunchToFullWindowAfterFirstTick(benchmark::State &p_state)
{
    LaunchUntil(p_state, "ticked");
}
BENCHMARK(BM_LaunchToFullWindowAfterFirstTick)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("slowest", Slowest)
    ->ReportAggregatesOnly(true);
