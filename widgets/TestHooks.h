#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QTimer;
class QWidget;

// Hooks that let the program's own tests drive a run.  They are active only
// when the environment variable PELMORA_TEST_HOOKS names a folder; an
// operator's run never sets it, and then every hook does nothing but its
// plain job.
//
// In that folder:
//   boxes.txt  one line per modal box: its title, a tab, its text; the box
//              is not shown but answered with its default (else first) button
//   answers.txt  written by the test: one button name a line ("Yes", "No");
//              each box takes the first line as its answer
//   shown      written once the main window is shown and the event loop runs
//   ticked     written once the hub's first status tick has updated the
//              window and its repaint has run
//   watched    written once the crash-dump tool waits for a fault of the run
//   close      created by the test to close the main window
//   quickdraw  created by the test to open the quick-draw window, which no
//              control of the window opens; removed as the window opens
//   faultatexit  created by the test: the run ends by a segmentation fault
//              on purpose once its main function has returned

// The folder whose programs alone count as other instances in the
// single-instance check: empty (every folder) for an operator's run; the
// application folder of a test's run, so that a program the developer runs
// meanwhile under the same user is not taken for one the test started.  The
// lock that the check takes lives in the run's own runtime folder, which the
// test gives it.
QString InstanceCheckFolder();

// Runs a modal box and returns its result.
int ExecModalBox(QMessageBox &p_box);

// Reports the shown window and closes it on request.
void WatchMainWindow(QWidget *p_window);

// Runs the hub's quick-draw routine each time the test asks for it.
void WatchQuickDrawRequest(QWidget *p_window, const std::function<void()> &p_quickDraw);

// Reports the first tick of the hub's status timer.
void WatchFirstStatusTick(QTimer *p_statusTimer);

// Reports that the crash-dump tool waits for a fault of the run.
void ReportDumpToolWaits();

// Called as the shutdown begins: when the test asks for it, the process
// faults on purpose as it exits, after main has returned.
void FaultAtExitOnRequest();
