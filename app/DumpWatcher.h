#pragma once

#include <QString>

// The crash-dump watcher: for the whole run the dump tool beside the program
// watches its process and writes a ".dmp" file into the "Dump" folder when
// the process dies of a crash.

// Prunes the dump folder to its 25 greatest names and starts the dump tool.
// A tool that cannot be started is written to the system log; the run goes on.
void StartDumpWatcher();

// Stops the dump tool that this process started, if it still runs.
void StopDumpWatcher();

// Deletes the dump files (files whose lower-cased name ends with ".dmp") of
// p_folder beyond the p_keep greatest names.
void PruneDumpFolder(const QString &p_folder, int p_keep);

// The dump tool that StartDumpWatcher starts.
QString DumpToolPath();

// Process id of the running dump tool; 0 when none runs.
qint64 DumpToolProcessId();
