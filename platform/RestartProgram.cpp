/*
 * Hands "Reboot" this process's id to wait for and the file name to start afterwards.
 */
#include "RestartProgram.h"

#include <QCoreApplication>
#include <QProcess>

QString LastPathPart(const QString &p_path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text.
    return p_path.mid(p_path.lastIndexOf('/') + 1);
}

QStringList RestartArguments()
{
    return {QString::number(QCoreApplication::applicationPid()),
            LastPathPart(QCoreApplication::applicationFilePath())};
}

QString RestartProgramPath()
{
    return QCoreApplication::applicationDirPath() + "/Reboot";
}

bool StartRestartProgram(const QString &p_program)
{
    return QProcess::startDetached(p_program, RestartArguments());
}
