#pragma once

#include <QString>
#include <QStringList>

// Starts a program that outlives this process (no child to reap, no shell).
// Everything the start needs is prepared before it forks: a process forked
// from a program with threads may only make the calls a signal handler may
// until it runs the program (an allocation there waits forever on a lock
// that another thread held at the fork).
//
// In this process's session: a program in a session of its own is scheduled
// by the kernel as a group of its own beside this one's.  A tool that must
// act at once while this process waits on it (the crash-dump tool at a fatal
// fault) stays in the group of the process it serves.
//
// Its standard input reads nothing; its output and errors go to
// p_outputPath, which is created or emptied.  Returns the started program's
// id, or 0 with errno set when it could not be started (a missing or
// unreadable program, an output file that cannot be written).
qint64 StartDetachedInThisSession(const QString &p_program, const QStringList &p_arguments,
                                  const QString &p_outputPath);

// In a session of its own, with its standard input, output and errors on
// /dev/null: a program this one hands something to (the desktop's viewer of
// a file) outlives it and is not signalled with its group.  p_program is a
// path, never looked up on the search path; the result as above.
qint64 StartDetachedInItsOwnSession(const QString &p_program, const QStringList &p_arguments);
