#pragma once

#include <QString>

// Steps of the process entry before the start-up sequence takes over.

// Publishes the folder of the 3D view's shaders (the application folder's
// "Resources/Shaders") as CSF_ShadersDirectory.  There is no machine-wide
// environment store here: the value goes into this process's environment,
// where the graphics driver reads it when the first view opens.
void WriteShaderFolderSetting();

// True when another instance of the program runs for the current user: a
// process of this user whose executable has one of the program's names (with
// or without ".exe"), or a holder of the user's instance lock "Vorlan".
// Other users' programs never count: each user of a shared machine runs their
// own.  A start that is not refused holds the lock from now on until the
// process ends.  A run of the program's own tests counts only what the test
// started (InstanceCheckFolder).
bool IsAnotherInstanceRunning();

// The same check for other executable names (each with or without ".exe")
// and another lock name; with p_onlyFolder given, only processes whose
// executable lies in that folder count by their name.
bool IsAnotherInstanceRunning(const QStringList &p_exeNames, const QString &p_lockName,
                              const QString &p_onlyFolder = QString());

// True for the executable names that count as an instance of the program.
bool IsInstanceExeName(const QString &p_exeName);

// The warning that refuses a second start.
void ShowAlreadyRunningBox();

// True when the graphics library can open the display its 3D views draw on;
// otherwise false, with the library's reason.
bool CanOpenDisplay(QString &p_reason);

// Reads the graphics library's list of the system's fonts, which its 3D
// views take on first use.  Called while the process has no other thread:
// the library closes the descriptor of each font folder's "fonts.dir" twice
// (itself, then through the stream it read it by), and a number freed by the
// first close and taken by another thread in between (the remote client's
// transport, connecting) was closed under that thread.
void LoadFontList();

// The end of a start without a display: says so on the standard error and
// in the day's system log, which it opens for that, and returns the
// process's exit code.  Made before the application object, which itself
// needs the display.
int ReportNoDisplay(int &argc, char **argv, const QString &p_reason);
