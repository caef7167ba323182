#pragma once

#include <QCoreApplication>

// The machine's queued signals and settings need an application object: the
// benchmarks of this folder make one, once, on their thread.
inline void EnsureBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench_vm";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
