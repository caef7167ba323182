#pragma once

#include <QString>

// Opens a file with the desktop's default application for its kind: the
// desktop's opener program ("xdg-open", looked up on the search path) started
// detached in a session of its own, with the path as its one argument, never
// through a shell, so blanks or ";" in the path stay part of it.  False, with
// the reason, when the opener could not be started.
bool OpenWithDesktop(const QString &p_path, QString *p_reason = nullptr);

// The opener program: "xdg-open" unless set (tests point it at a stand-in
// that records its arguments).  An empty path restores the default.
void SetDesktopOpenerProgram(const QString &p_program);
QString DesktopOpenerProgram();
