#include "ProcessEntry.h"

#include "app/TestHooks.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <unistd.h>

void WriteShaderFolderSetting()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/Resources/Shaders";
    qputenv("CSF_ShadersDirectory", folder.toLocal8Bit());
}

bool IsInstanceExeName(const QString &p_exeName)
{
    static const QStringList names = {"Vorlan", "Pelmora", "Quillon"};
    for (const QString &name : names) {
        if (p_exeName == name || p_exeName == name + ".exe")
            return true;
    }
    return false;
}

static bool isOtherProcessRunningAsInstance()
{
    QList<CProcessEntry> processes;
    ReadProcessList(processes);
    const qint64 ownPid = ::getpid();
    for (const CProcessEntry &process : processes) {
        if (process.m_pid != ownPid && IsInstanceExeName(process.m_exeName))
            return true;
    }
    return false;
}

bool IsAnotherInstanceRunning()
{
    if (isOtherProcessRunningAsInstance())
        return true;
    // Taken also when the process table could not be read, so that a second
    // copy under any file name is still refused.
    return AcquireInstanceLock("Vorlan") == InstanceLockResult::HeldElsewhere;
}

void ShowAlreadyRunningBox()
{
    QMessageBox box(QMessageBox::Warning, "Vorlan", "The software is running, open failure",
                    QMessageBox::Ok, nullptr,
                    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ExecModalBox(box);
}
