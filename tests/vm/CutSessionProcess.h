#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

// Starts the recovery tests' cut program (cut_session) from p_folder, which
// it then has as its application folder, where its backups go: the program
// is linked into the folder (a copy where links are not allowed).
inline void StartCutSession(QProcess &p_process, const QString &p_folder, const QString &p_mode,
                            const QString &p_log)
{
    const QString program = p_folder + "/cut_session";
    if (!QFile::exists(program) && ::link(CUT_SESSION_PATH, QFile::encodeName(program).constData()) != 0)
        QFile::copy(CUT_SESSION_PATH, program);
    p_process.setWorkingDirectory(p_folder);
    p_process.start(program, {p_mode, p_log});
}
