#pragma once

#include <QString>

// The crash-dump watcher: for the whole run, its shutdown included, the dump
// tool beside the program waits for a fatal fault of its process, tracing
// nothing meanwhile, and ends with the process; the fault wakes it
// (platform/FaultWake.h), and it writes every thread's stack into a ".dmp"
// file of the "Dump" folder before the process dies.

// Prunes the dump folder to its 25 greatest names and starts the dump tool.
// The run goes on without a watcher when the tool cannot be started; the
// system log is not open yet, so the report waits for ReportDumpWatcherStart.
void StartDumpWatcher();

// Called once the system log is open: writes what went wrong when the tool
// was started ("Fail to start procdump."), has a fatal fault that leaves no
// dump say why in the log, up to the process's very end, and from then on
// watches, in the
// event loop, that the tool reports that it waits for a fault of this
// process: a tool that ends without doing so (no debugger) is reported with
// the reason it gave.  Reports go to the system log and to the standard error.
void ReportDumpWatcherStart();

// Stops the dump tool that this process started, if it still runs; a fault
// from now on wakes nobody.  The run's shutdown leaves the tool waiting: a
// fault of the last destructors still gets its dump.
void StopDumpWatcher();

// Deletes the dump files (files whose lower-cased name ends with ".dmp") of
// p_folder beyond the p_keep greatest names.
void PruneDumpFolder(const QString &p_folder, int p_keep);

// The dump tool that StartDumpWatcher starts.
QString DumpToolPath();

// The file that takes the dump tool's own messages.
QString DumpToolOutputPath();

// Process id of the running dump tool; 0 when none runs.
qint64 DumpToolProcessId();
