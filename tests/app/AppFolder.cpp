#include "AppFolder.h"

#include "WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

static bool copyTree(const QString &p_from, const QString &p_to)
{
    if (!QDir().mkpath(p_to))
        return false;
    QDirIterator entries(p_from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString from = entries.next();
        const QString to = p_to + '/' + entries.fileName();
        const bool copied = entries.fileInfo().isDir() ? copyTree(from, to) : QFile::copy(from, to);
        if (!copied)
            return false;
    }
    return true;
}

// The parameter files of the catalogue's defaults, written by the build's own
// tool: a `make run` switches virtual mode on in the copies beside the
// program, which a run here must not inherit.
static bool writeDefaultParameters(const QString &p_configFolder)
{
    return QProcess::execute(PELMORA_PARA_TOOL, {p_configFolder}) == 0;
}

// The go-origin question comes with the hub's start signal, a few status
// ticks after the window shows: whether a run lives long enough to ask it
// would depend on the machine's load, so the runs here never ask it.
static bool switchOffGoOriginQuestion(const QString &p_configFolder)
{
    QSettings machine(p_configFolder + "/Hard/ParaHard.ini", QSettings::IniFormat);
    machine.setValue("{C510A12D-C65F-4BB5-BA8F-44648F545200}", "0"); // Software.Ask Go Origin When Software Start
    machine.sync();
    return machine.status() == QSettings::NoError;
}

CAppFolder::CAppFolder()
    : m_folder(QDir::tempPath() + "/Pelmora app-XXXXXX")
{
    const QString built = PELMORA_APP_DIR;
    m_valid = m_folder.isValid() && QFile::copy(built + "/Pelmora", FilePath(ProgramName)) &&
              QFile::copy(built + "/procdump", FilePath("procdump")) &&
              QFile::link(built + "/libArvola.so.1", FilePath("libArvola.so.1")) &&
              QFile::link(built + "/Resources", FilePath("Resources")) &&
              copyTree(built + "/Config", FilePath("Config")) && writeDefaultParameters(FilePath("Config")) &&
              switchOffGoOriginQuestion(FilePath("Config")) &&
              QDir().mkdir(UserFolder()) &&
              QDir().mkdir(FilePath("run")) &&
              QFile::setPermissions(FilePath("run"),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CAppFolder::Start(QProcess &p_process, const QString &p_hookFolder,
                       const QProcessEnvironment &p_environment, QProcess::ProcessChannelMode p_channels) const
{
    QDir().mkpath(p_hookFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(p_environment);
    // The window's 3D view draws through OpenGL into an X window: the run
    // takes the suite's private X server.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", UserFolder());
    environment.insert("XDG_RUNTIME_DIR", FilePath("run"));
    environment.insert("PELMORA_TEST_HOOKS", p_hookFolder);
    p_process.setProcessEnvironment(environment);
    p_process.setProcessChannelMode(p_channels);
    p_process.start(FilePath(ProgramName), QStringList());
}

QStringList CAppFolder::DayLogLines() const
{
    QStringList lines;
    for (const QString &line : m_log.Lines())
        lines.append(line.trimmed());
    return lines;
}

bool WaitForFile(const QString &p_path, int p_timeoutMs)
{
    return WaitFor([&] { return QFile::exists(p_path); }, p_timeoutMs);
}

QStringList ReadLines(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

qint64 TracerOf(qint64 p_pid)
{
    QFile status(QString("/proc/%1/status").arg(p_pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toLongLong();
    }
    return 0;
}
