#pragma once

#include <csignal>

// The signals between the program and its crash-dump tool, queued with a
// value (sigqueue), so that each side can tell who sent them and what for.
//
// The tool tells the program with ToolReplySignal that it waits (ToolReady)
// and, after a fatal fault, that the dump is written (DumpWritten).  The
// program wakes the tool with WakeToolSignal at a fatal fault; the value is
// the number of the fault's signal.
inline constexpr int WakeToolSignal = SIGUSR1;
inline constexpr int ToolReplySignal = SIGUSR2;

enum ToolReply : int { ToolReady = 1, DumpWritten = 2 };

// The signals of a fatal fault: the tool writes a dump when one of them ends
// the program.
inline constexpr int FatalFaultSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS};
