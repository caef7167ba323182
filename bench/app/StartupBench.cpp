// Start-up time of the built program: from the launch of the process to its
// main window shown with the event loop running.  Each run has an application
// folder of its own (as in the program's tests) and is closed afterwards.

#include "AppFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

static void BM_LaunchToWindowShown(benchmark::State &p_state)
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
    int run = 0;
    for (auto _ : p_state) {
        const QString hooks = folder.FilePath(QString("hooks%1").arg(run++));
        QProcess program;
        QElapsedTimer clock;
        clock.start();
        folder.Start(program, hooks);
        if (!WaitForFile(hooks + "/shown", 60000)) {
            p_state.SkipWithError("the window was not shown");
            break;
        }
        p_state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        QFile(hooks + "/close").open(QIODevice::WriteOnly);
        program.waitForFinished(60000);
    }
}
BENCHMARK(BM_LaunchToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
