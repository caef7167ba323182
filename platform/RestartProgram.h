#pragma once

#include <QString>
#include <QStringList>

// The restart of the running program after a change that takes effect only
// at the next start: the restart program "Reboot" in the application folder
// waits for this process to end, then starts the program again.

// What follows the last "/" of a path (the whole text when it has none).
QString LastPathPart(const QString &p_path);

// The restart program's arguments for this process: its process id in
// decimal and the program's own file name without its folder.
QStringList RestartArguments();

// The restart program of the application folder.
QString RestartProgramPath();

// Starts that restart program detached with the arguments of this process,
// without a shell; false when it could not be started.  The caller then ends
// the program.
bool StartRestartProgram(const QString &p_program);
