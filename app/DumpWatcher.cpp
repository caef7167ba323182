#include "DumpWatcher.h"

#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"
#include "platform/DetachedStart.h"
#include "platform/FaultWake.h"
#include "widgets/TestHooks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace {

const int DumpsKept = 25;
const int StopTimeoutMs = 30000;
const int WatchCheckPeriodMs = 50;
const int WatchTimeoutMs = 120000;

// What went wrong at the tool's start, kept until the system log is open.
QStringList pendingReports;

// The tool that this process started, known by its id and by its start time,
// so that a later process that reuses the id is never signalled.
qint64 toolPid = 0;
QByteArray toolStartTime;

// The fields of a process's stat line after its command name (state first,
// then parent); empty when the process is gone.
QList<QByteArray> statFields(qint64 p_pid)
{
    QFile stat(QString("/proc/%1/stat").arg(p_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

// Start time of a live process (field 22 of its stat line); empty when the
// process is gone or only waits to be reaped.
QByteArray processStartTime(qint64 p_pid)
{
    const QList<QByteArray> fields = statFields(p_pid);
    if (fields.size() <= 19 || fields.at(0) == "Z" || fields.at(0) == "X")
        return QByteArray();
    return fields.at(19);
}

bool isOurToolRunning()
{
    return toolPid > 0 && !toolStartTime.isEmpty() && processStartTime(toolPid) == toolStartTime;
}

} // namespace

QString DumpToolPath()
{
    return QCoreApplication::applicationDirPath() + "/procdump";
}

QString DumpToolOutputPath()
{
    return GetDumpDir() + "/procdump.log";
}

qint64 DumpToolProcessId()
{
    return isOurToolRunning() ? toolPid : 0;
}

void PruneDumpFolder(const QString &p_folder, int p_keep)
{
    QStringList names;
    for (const QString &name : QDir(p_folder).entryList(QDir::Files)) {
        if (name.toLower().endsWith(".dmp"))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), std::greater<QString>());
    for (int index = p_keep; index < names.size(); ++index)
        QFile::remove(p_folder + '/' + names.at(index));
}

void StopDumpWatcher()
{
    WakeToolAtFatalFault(0);
    if (!isOurToolRunning()) {
        toolPid = 0;
        return;
    }
    ::kill(pid_t(toolPid), SIGTERM);
    // The tool is not our child (it was started detached): watch its entry.
    QDeadlineTimer deadline(StopTimeoutMs);
    while (isOurToolRunning() && !deadline.hasExpired())
        QThread::msleep(10);
    if (isOurToolRunning())
        ::kill(pid_t(toolPid), SIGKILL);
    toolPid = 0;
}

void StartDumpWatcher()
{
    const QString dumpFolder = GetDumpDir();
    PruneDumpFolder(dumpFolder, DumpsKept);
    StopDumpWatcher();
    // Before the tool starts: its first word to this process is a signal.
    InstallFaultWake();

    // The tool runs on beside the program, in its session; its messages go
    // to a file, where the watch check finds the reason of a failed watch.
    const qint64 pid = StartDetachedInThisSession(
        DumpToolPath(), {"-t", QCoreApplication::applicationName(), dumpFolder}, DumpToolOutputPath());
    if (pid == 0) {
        pendingReports.append("Fail to start procdump.");
        return;
    }
    toolPid = pid;
    toolStartTime = processStartTime(pid);
    // Where the system lets only a parent trace its children (Yama), this
    // process names the tool as its tracer; the permission covers the tool's
    // debugger, its child, which attaches only at a fatal fault.
    ::prctl(PR_SET_PTRACER, static_cast<unsigned long>(pid), 0, 0, 0);
    WakeToolAtFatalFault(pid);
}

static void report(const QString &p_text)
{
    CSysLogger::Write(p_text, true);
    qWarning("%s", qUtf8Printable(p_text));
}

// The last line the tool wrote: its reason for giving up.
static QString toolReason()
{
    QFile output(DumpToolOutputPath());
    if (!output.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = output.readAll().trimmed().split('\n');
    return QString::fromLocal8Bit(lines.constLast()).trimmed();
}

// Why the run goes unwatched and what that means, in the operator's language;
// the watch is checked in the event loop, after the translation is installed.
static QString watchFailure(bool p_toolRunning)
{
    if (p_toolRunning)
        return QCoreApplication::translate("DumpWatcher",
                                           "procdump has not begun to watch the program within %1 s: a fatal "
                                           "fault of this run leaves no crash dump; start the program again.")
            .arg(WatchTimeoutMs / 1000);
    QString reason = toolReason();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("DumpWatcher", "it ended without giving a reason");
    return QCoreApplication::translate("DumpWatcher",
                                       "procdump cannot watch the program: %1. A fatal fault of this run leaves no "
                                       "crash dump; mend the cause and start the program again.")
        .arg(reason);
}

// Polled in the event loop until the tool waits for a fault of this process,
// has ended without doing so, or has taken too long.
static void checkWatch(QTimer *p_timer, const QDeadlineTimer &p_deadline)
{
    const bool watching = toolPid == 0 || IsFaultToolReady();
    const bool running = isOurToolRunning();
    const bool gaveUp = !watching && (!running || p_deadline.hasExpired());
    if (gaveUp)
        report(watchFailure(running));
    if (watching && toolPid != 0)
        ReportDumpToolWaits();
    if (watching || gaveUp) {
        p_timer->stop();
        p_timer->deleteLater();
    }
}

void ReportDumpWatcherStart()
{
    NoteFaultsWithoutDumpIn(CSysLogger::GetLogFilePath());
    for (const QString &text : qAsConst(pendingReports))
        report(text);
    pendingReports.clear();
    if (toolPid == 0)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer deadline(WatchTimeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline] { checkWatch(timer, deadline); });
    timer->start(WatchCheckPeriodMs);
}
