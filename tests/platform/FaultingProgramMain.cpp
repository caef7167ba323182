// The program that the dump tool's tests watch: it waits on its input for
// what to do, with two parked threads beside its main thread.
//
//     faulting_program
//
// It prints "installed" once its fault handling is in place (the dump tool
// may start from then on), takes a line "tool <pid>" naming the tool that
// is to wake at a fault, or "start" to start the tool "procdump" of its own
// folder as the program does (detached, its messages in "procdump.log"
// there), through a middle process held until the tool has chosen what it
// watches (ToolChoiceHold.h).  It prints "ready" once that tool has reported
// that it waits, or "tool ended" when the tool ended first.  Then each line
// is an order:
//   segv     writes through a null pointer outside any guard
//   abort    aborts
//   guarded  writes through a null pointer inside an OpenCASCADE guard,
//            which turns the fault into an exception; prints "caught"
//   quit     ends with exit code 7

// The system's OpenCASCADE converts signals at its guards; its build files
// pass the macro that makes the guard macro set a jump point for one build
// type only.
#ifndef OCC_CONVERT_SIGNALS
#define OCC_CONVERT_SIGNALS
#endif
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#include "platform/DetachedStart.h"
#include "platform/FaultWake.h"
#include "platform/OcctSignals.h"
#include "ToolChoiceHold.h"
#include "WaitFor.h"

#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

// Not inlined, so that its name is on the faulting thread's stack; the
// undefined behaviour check would stop the store before the fault happens.
__attribute__((noinline, no_sanitize("undefined"))) static void faultOnPurpose()
{
    volatile int *nowhere = nullptr;
    *nowhere = 1;
}

__attribute__((noinline)) static void parkedThread(const char *p_name)
{
    pthread_setname_np(pthread_self(), p_name);
    for (;;)
        ::pause();
}

static void say(const char *p_line)
{
    std::printf("%s\n", p_line);
    std::fflush(stdout);
}

static bool hasEnded(long long p_pid)
{
    char status = 0;
    FILE *stat = std::fopen(("/proc/" + std::to_string(p_pid) + "/stat").c_str(), "r");
    if (!stat)
        return true;
    const bool read = std::fscanf(stat, "%*d (%*[^)]) %c", &status) == 1;
    std::fclose(stat);
    return !read || status == 'Z' || status == 'X';
}

// True once the tool has reported that it waits; false when it ended first.
static bool waitUntilToolReady(long long p_toolPid)
{
    PollFor([p_toolPid] { return IsFaultToolReady() || hasEnded(p_toolPid); }, 2 * 60 * 1000);
    return IsFaultToolReady();
}

static long long startToolBesideThisProgram()
{
    const QString folder = QFileInfo("/proc/self/exe").canonicalFilePath().section('/', 0, -2);
    ToolChoiceHold::HoldDetachedStarts();
    return StartDetachedInThisSession(folder + "/procdump", {"-t", "Watched", folder + "/Dump"},
                                      folder + "/procdump.log");
}

int main()
{
    TurnOcctSignalsIntoExceptions();
    InstallFaultWake();
    std::thread(parkedThread, "parked-one").detach();
    std::thread(parkedThread, "parked-two").detach();
    say("installed");

    std::string word;
    long long toolPid = 0;
    if (!(std::cin >> word))
        return 2;
    if (word == "start")
        toolPid = startToolBesideThisProgram();
    else if (word != "tool" || !(std::cin >> toolPid))
        return 2;
    WakeToolAtFatalFault(toolPid);
    if (!waitUntilToolReady(toolPid)) {
        say("tool ended");
        return 3;
    }
    say("ready");

    while (std::cin >> word) {
        if (word == "segv") {
            faultOnPurpose();
        } else if (word == "abort") {
            std::abort();
        } else if (word == "guarded") {
            try {
                OCC_CATCH_SIGNALS
                faultOnPurpose();
            } catch (const Standard_Failure &) {
                say("caught");
            }
        } else if (word == "quit") {
            return 7;
        }
    }
    return 0;
}
