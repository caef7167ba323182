#include "DumpWatcher.h"

#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace {

const int DumpsKept = 25;
const int StopTimeoutMs = 30000;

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

// The process that traces this one, and that process's parent (the tool
// runs its debugger as its child).
static qint64 tracerOfThisProcess()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toLongLong();
    }
    return 0;
}

static qint64 parentOf(qint64 p_pid)
{
    return statFields(p_pid).value(1).toLongLong();
}

static bool isWatchedByOurTool()
{
    const qint64 tracer = tracerOfThisProcess();
    return tracer > 0 && parentOf(tracer) == toolPid;
}

static void ignoreSignal(int) {}

// The watching tool detaches at the first SIGUSR2 of this process, at a point
// where no other signal is on its way.  The handler only makes the signal
// harmless should the tool be gone meanwhile.
static void askToolToDetach()
{
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = ignoreSignal;
    ::sigaction(SIGUSR2, &ignore, &previous);
    ::raise(SIGUSR2);
    ::sigaction(SIGUSR2, &previous, nullptr);
}

void StopDumpWatcher()
{
    if (!isOurToolRunning()) {
        toolPid = 0;
        return;
    }
    if (isWatchedByOurTool())
        askToolToDetach();
    else
        ::kill(pid_t(toolPid), SIGTERM); // not watching yet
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

    // The tool's own output goes nowhere: it runs on beside the program.
    QProcess tool;
    tool.setProgram(DumpToolPath());
    tool.setArguments({"-t", QCoreApplication::applicationName(), dumpFolder});
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!tool.startDetached(&pid)) {
        // The system log is not open yet at this point: the line goes nowhere.
        CSysLogger::Write("Fail to start procdump.", true);
        return;
    }
    toolPid = pid;
    toolStartTime = processStartTime(pid);
}
