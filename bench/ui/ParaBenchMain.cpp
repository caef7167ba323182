// The start of the parameter page and dialog benchmarks: an application on
// the offscreen platform unless one is asked for, and the parameter
// catalogues indexed by GUID, as the program's start leaves them for the
// pages that look their rows up.

#include "params/ParaLiveValues.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BuildManualParaIndex();
    BuildHardParaIndex();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
