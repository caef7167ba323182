#include "ProcessEntry.h"

#include "app/TestHooks.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <unistd.h>

void WriteShaderFolderSetting()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/Resources/Shaders";
    qputenv("CSF_ShadersDirectory", folder.toLocal8Bit());
}

static bool matchesExeName(const QStringList &p_names, const QString &p_exeName)
{
    for (const QString &name : p_names) {
        if (p_exeName == name || p_exeName == name + ".exe")
            return true;
    }
    return false;
}

static const QStringList &instanceNames()
{
    static const QStringList names = {"Vorlan", "Pelmora", "Quillon"};
    return names;
}

bool IsInstanceExeName(const QString &p_exeName)
{
    return matchesExeName(instanceNames(), p_exeName);
}

static bool runsFromFolder(qint64 p_pid, const QString &p_folder)
{
    const QString executable = QFileInfo(QString("/proc/%1/exe").arg(p_pid)).symLinkTarget();
    return !executable.isEmpty() && QFileInfo(executable).absolutePath() == p_folder;
}

static bool isOtherProcessOfThisUserNamed(const QStringList &p_exeNames, const QString &p_folder)
{
    QList<CProcessEntry> processes;
    ReadProcessList(processes);
    const qint64 ownPid = ::getpid();
    const uint ownUser = ::geteuid();
    for (const CProcessEntry &process : processes) {
        if (process.m_pid != ownPid && process.m_userId == ownUser &&
            matchesExeName(p_exeNames, process.m_exeName) &&
            (p_folder.isEmpty() || runsFromFolder(process.m_pid, p_folder)))
            return true;
    }
    return false;
}

bool IsAnotherInstanceRunning(const QStringList &p_exeNames, const QString &p_lockName,
                              const QString &p_onlyFolder)
{
    if (isOtherProcessOfThisUserNamed(p_exeNames, p_onlyFolder))
        return true;
    // Taken also when the process table could not be read, so that a second
    // copy under any file name is still refused.
    return AcquireInstanceLock(p_lockName) == InstanceLockResult::HeldElsewhere;
}

bool IsAnotherInstanceRunning()
{
    return IsAnotherInstanceRunning(instanceNames(), "Vorlan", InstanceCheckFolder());
}

void ShowAlreadyRunningBox()
{
    QMessageBox box(QMessageBox::Warning, "Vorlan", "The software is running, open failure",
                    QMessageBox::Ok, nullptr,
                    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ExecModalBox(box);
}
