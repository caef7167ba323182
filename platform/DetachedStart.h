#pragma once

#include <QString>
#include <QStringList>

// Starts a program that outlives this process, as QProcess::startDetached
// does (no child to reap, no shell), but inside this process's session:
// QProcess gives it a session of its own, and the kernel then schedules it
// as a group of its own beside this one's.  A tool that must act at once
// while this process waits on it (the crash-dump tool at a fatal fault)
// stays in the group of the process it serves.
//
// Its standard input reads nothing; its output and errors go to
// p_outputPath, which is created or emptied.  Returns the started program's
// id, or 0 with errno set when it could not be started (a missing or
// unreadable program, an output file that cannot be written).
qint64 StartDetachedInThisSession(const QString &p_program, const QStringList &p_arguments,
                                  const QString &p_outputPath);
