#pragma once

#include "RunLog.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// An application folder of its own for runs of the built program: a copy of
// the program (under a name that no other running program shares) and of the
// dump tool, the library and the resources of build/bin, a copy of its
// installed parameter files, and a per-user and a session folder of its own.
// Its path holds a blank, as installation folders often do.
class CAppFolder
{
public:
    static constexpr const char *ProgramName = "PelmoraRun";

    CAppFolder();

    bool IsValid() const { return m_valid; }
    QString FilePath(const QString &p_relative) const { return m_folder.filePath(p_relative); }
    QString UserFolder() const { return FilePath("user"); }

    // Starts the program offscreen with the test hooks in p_hookFolder (a
    // subfolder of this folder, created here), with p_environment added to
    // the test's own environment; its output goes to the test's own unless
    // the case reads it (p_channels).
    void Start(QProcess &p_process, const QString &p_hookFolder,
               const QProcessEnvironment &p_environment = QProcessEnvironment(),
               QProcess::ProcessChannelMode p_channels = QProcess::ForwardedChannels) const;

    // The lines the runs in this folder wrote into the system's day logs,
    // without their line ends, the oldest day first.
    QStringList DayLogLines() const;

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
    RunLog m_log{FilePath("SysLogger")};
};

// Waits until the file exists; false after p_timeoutMs.
bool WaitForFile(const QString &p_path, int p_timeoutMs);

// The lines of a UTF-8 text file, without line ends.
QStringList ReadLines(const QString &p_path);

// The id of the process that traces the process p_pid; 0 when none does.
qint64 TracerOf(qint64 p_pid);
