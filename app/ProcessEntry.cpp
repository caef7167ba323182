/*
 * Carries out the checks and preparations of a process before its main start-up: it looks for a
 * running instance, tries the display, sets the shader folder and loads the fonts. The instance
 * check combines two tests, a scan of the process table by name, user and optional folder, and
 * then the instance lock, which is tried only when the scan finds nobody. A start without a
 * display ends in ReportNoDisplay, which works without a graphical application object.
 */
#include "ProcessEntry.h"

#include "Tools/SysLogger.h"
#include "app/SysLogStart.h"
#include "platform/InstanceLock.h"
#include "platform/ProcessList.h"
#include "widgets/TestHooks.h"

#include <Aspect_DisplayConnection.hxx>
#include <Font_FontMgr.hxx>
#include <Standard_Failure.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

void WriteShaderFolderSetting()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/Resources/Shaders";
    qputenv("CSF_ShadersDirectory", folder.toLocal8Bit());
}

static bool matchesExeName(const QStringList &p_names, const QString &p_exeName)
{
    for (const QString &name : p_names) {
        // The comparison is exact and minds the case: "Vorlan" accepts "Vorlan" and "Vorlan.exe",
        // but not "vorlan".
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
    // The link gives the path of the running executable. It comes back empty when the process has
    // ended or its link may not be read, and such a process does not count.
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
        // This process would match its own name, so its id is ruled out first. The link in /proc
        // is read last, only for processes that pass the other tests, and not at all when no
        // folder is given.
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

bool CanOpenDisplay(QString &p_reason)
{
    try {
        // Opened only as a trial: the handle releases the connection on return. p_reason is
        // written only on failure.
        const opencascade::handle<Aspect_DisplayConnection> connection = new Aspect_DisplayConnection();
        return true;
    } catch (const Standard_Failure &p_failure) {
        p_reason = QString::fromLocal8Bit(p_failure.GetMessageString());
        return false;
    }
}

void LoadFontList()
{
    Font_FontMgr::GetInstance();
}

int ReportNoDisplay(int &argc, char **argv, const QString &p_reason)
{
    // A core application needs no display, yet it provides the program's folder and the
    // translation call used below.
    QCoreApplication core(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Both values go into one arg call, so a "%2" within DISPLAY is not taken for a place marker.
    const QString message =
        QCoreApplication::translate("ProcessEntry",
                                    "Pelmora needs a graphical display and cannot open one (DISPLAY is \"%1\"): "
                                    "start it on the desktop, or with a display it may use. %2")
            .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")), p_reason);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    StartSysLog();
    CSysLogger::Write(message);
    // Closes the logging library, so it has to follow the last entry.
    WriteExitSysLog();
    return EXIT_FAILURE;
}
