#pragma once

#include <QString>

// The program's side of the crash-dump tool: the tool waits beside the
// program, tracing nothing, until a fatal fault wakes it; it then attaches,
// writes every thread's stack and lets go, while the faulting thread waits.
//
// Once installed, the fatal fault signals (FaultWakeProtocol.h) pass
// through a handler of this process, put in front of the handler they had
// (installed before: OpenCASCADE's, which turns a fault inside one of its
// guarded algorithms into an exception).  A fault that such a guard catches
// is no fatal fault and goes on to its handler untouched.  Any other wakes the
// tool p_toolPid, once it has reported that it waits, and waits until the
// tool has written the dump, has ended, or two minutes have passed (the
// dump's time on a loaded machine, with room to spare); then the process
// ends by the signal, as a fault ends a program that has no handler.

// Puts the handlers in place, the tool's reply signal's with them: called
// before the tool starts, whose reply would otherwise end this process (the
// signal's default action).  Further calls change nothing.
void InstallFaultWake();

// From now on a fatal fault wakes the tool p_toolPid; 0 stops the waking.
void WakeToolAtFatalFault(qint64 p_toolPid);

// True once the tool given to WakeToolAtFatalFault has reported that it waits.
bool IsFaultToolReady();

// A fatal fault that leaves no dump (no tool waits, the tool cannot be woken,
// ends or takes too long) says so, with the reason, in a line appended to
// the file p_path (the day's log, which by then may be closed) and on the
// standard error, before the process ends by its signal.  The file is opened
// here, as the handler may open nothing; an empty path stops the lines in a
// file.
void NoteFaultsWithoutDumpIn(const QString &p_path);
