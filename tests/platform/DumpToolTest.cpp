#include "DumpedThreads.h"
#include "FaultOnPurpose.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

static const int WaitMs = 120000;

// The id of the process that traces the process p_pid; 0 when none does.
static qint64 tracerOf(qint64 p_pid)
{
    QFile status(QString("/proc/%1/status").arg(p_pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toLongLong();
    }
    return 0;
}

// The ids of the threads of the process p_pid, as the system lists them.
static QStringList threadsOf(qint64 p_pid)
{
    QStringList threads = QDir(QString("/proc/%1/task").arg(p_pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    threads.sort();
    return threads;
}

// The dump tool beside the program it waits for: a copy of the faulting
// program named "Watched" (tests/platform/FaultingProgramMain.cpp).
class DumpToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(DUMP_TOOL, m_folder.filePath("procdump")));
        ASSERT_TRUE(QFile::copy(FAULTING_PROGRAM, m_folder.filePath("Watched")));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir("Dump"));
    }

    void TearDown() override
    {
        m_watched.kill();
        m_watched.waitForFinished();
        m_tool.kill();
        m_tool.waitForFinished();
    }

    void ExpectLine(QProcess &p_process, const QByteArray &p_line)
    {
        while (!p_process.canReadLine())
            ASSERT_TRUE(p_process.waitForReadyRead(WaitMs)) << p_line.constData();
        EXPECT_EQ(p_process.readLine().trimmed(), p_line);
    }

    void StartWatched(const QString &p_program)
    {
        m_watched.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_watched.setProcessEnvironment(FaultOnPurposeEnvironment());
        m_watched.start(p_program, QStringList());
        ASSERT_TRUE(m_watched.waitForStarted());
    }

    void StartTool(const QString &p_name, const QProcessEnvironment &p_environment =
                                              QProcessEnvironment::systemEnvironment())
    {
        m_tool.setProcessEnvironment(p_environment);
        m_tool.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_tool.start(m_folder.filePath("procdump"), {"-t", p_name, m_folder.filePath("Dump")});
        ASSERT_TRUE(m_tool.waitForStarted());
    }

    // The watched program with the tool waiting beside it.
    void StartBoth(const QProcessEnvironment &p_environment = QProcessEnvironment::systemEnvironment())
    {
        ASSERT_NO_FATAL_FAILURE(StartWatched(m_folder.filePath("Watched")));
        ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "installed"));
        ASSERT_NO_FATAL_FAILURE(StartTool("Watched", p_environment));
        m_watched.write(QString("tool %1\n").arg(m_tool.processId()).toLatin1());
        ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "ready"));
    }

    void Order(const char *p_order) { m_watched.write(QByteArray(p_order) + '\n'); }

    QString FileText(const QString &p_name) const
    {
        QFile file(m_folder.filePath(p_name));
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }

    QStringList Dumps() const { return QDir(m_folder.filePath("Dump")).entryList(QDir::Files); }

    QByteArray OnlyDump() const
    {
        const QStringList dumps = Dumps();
        if (dumps.size() != 1)
            return QByteArray();
        QFile dump(m_folder.filePath("Dump/" + dumps.first()));
        dump.open(QIODevice::ReadOnly);
        return dump.readAll();
    }

    QTemporaryDir m_folder;
    QProcess m_watched;
    QProcess m_tool;
};

struct FatalCase
{
    const char *order;
    const char *signal;
    // The program ends by this signal once the dump is written.
    int endingSignal;
};

class FatalFaultTest : public DumpToolTest, public ::testing::WithParamInterface<FatalCase>
{
};

TEST_P(FatalFaultTest, WakesTheToolWhichWritesEveryThreadsStackBeforeTheProgramEnds)
{
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    EXPECT_EQ(tracerOf(m_watched.processId()), 0);
    // The program's three threads, and in a sanitized build the sanitizer's
    // own beside them.
    const QStringList threads = threadsOf(m_watched.processId());
    Order(GetParam().order);
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(m_watched.exitCode(), GetParam().endingSignal);
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
    EXPECT_EQ(m_tool.exitCode(), 0);

    const QStringList dumps = Dumps();
    ASSERT_EQ(dumps.size(), 1) << dumps.join(' ').toStdString();
    EXPECT_TRUE(dumps.first().startsWith("Watched_")) << dumps.first().toStdString();
    EXPECT_TRUE(dumps.first().endsWith(".dmp"));
    const QByteArray text = OnlyDump();
    EXPECT_TRUE(text.startsWith(QByteArray("Fatal signal ") + GetParam().signal)) << text.constData();
    // Every thread of the program once, each with its stack; the faulting
    // one shows the fault below the handler that woke the tool.
    QStringList dumped = DumpedThreads(QString::fromLocal8Bit(text));
    dumped.sort();
    EXPECT_EQ(dumped.join(' ').toStdString(), threads.join(' ').toStdString()) << text.constData();
    EXPECT_GE(threads.size(), 3);
    for (const char *thread : {"\"parked-one\"", "\"parked-two\"", "parkedThread", "<signal handler called>"})
        EXPECT_TRUE(text.contains(thread)) << thread << "\n" << text.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FatalFaultTest,
    ::testing::Values(FatalCase{"segv", "11 (SIGSEGV)", SIGSEGV},
                      FatalCase{"abort", "6 (SIGABRT)", SIGABRT}),
    [](const auto &p_case) { return std::string(p_case.param.order); });

// The program starts the tool through a middle process, a fork of its own:
// same name, same file, newer.  On a loaded machine it is still there when
// the tool looks for the program; held there until the tool has chosen, it
// is never taken for the program, which the tool then watches: a fault
// leaves its dump.
TEST_F(DumpToolTest, TheForkThatStartsTheToolIsNotTakenForTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartWatched(m_folder.filePath("Watched")));
    ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "installed"));
    m_watched.write("start\n");
    ExpectLine(m_watched, "ready");
    ASSERT_FALSE(HasFailure()) << FileText("procdump.log").toStdString();
    Order("segv");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(m_watched.exitCode(), SIGSEGV);
    EXPECT_TRUE(OnlyDump().startsWith("Fatal signal 11 (SIGSEGV)")) << Dumps().join(' ').toStdString();
}

TEST_F(DumpToolTest, SegmentationFaultDumpShowsTheFaultingFunction)
{
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    Order("segv");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
    const QByteArray text = OnlyDump();
    EXPECT_TRUE(text.contains("faultOnPurpose")) << text.constData();
}

// A fault that a guard of the geometry library turns into an exception is no
// fatal fault: the run goes on, nothing is written, the tool still waits.
TEST_F(DumpToolTest, GuardedFaultLeavesTheToolWaiting)
{
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    const qint64 watchedPid = m_watched.processId();
    Order("guarded");
    ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "caught"));
    EXPECT_EQ(m_tool.state(), QProcess::Running);
    EXPECT_EQ(tracerOf(m_watched.processId()), 0);
    Order("quit");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    EXPECT_EQ(m_watched.exitCode(), 7);
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs)); // the program's end ends the wait
    EXPECT_EQ(m_tool.exitCode(), 0);
    EXPECT_EQ(m_tool.readAllStandardError().toStdString(),
              QString("the watched process %1 has ended\n").arg(watchedPid).toStdString());
    EXPECT_TRUE(Dumps().isEmpty());
}

TEST_F(DumpToolTest, StoppedToolLeavesTheProgramRunningAndWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(StartBoth());
    m_tool.terminate();
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
    EXPECT_EQ(m_tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_tool.exitCode(), 0);
    // Its reason, for a program that reads why its tool ended.
    EXPECT_EQ(m_tool.readAllStandardError().toStdString(),
              QString("ended by SIGTERM from process %1\n").arg(::getpid()).toStdString());
    EXPECT_EQ(m_watched.state(), QProcess::Running);
    Order("quit");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_watched.exitCode(), 7);
    EXPECT_TRUE(Dumps().isEmpty());
}

// Named by its file, the program's symbols are read before the debugger
// stops the program to attach; named by its id alone, they would be read
// while the program stands stopped.  A stand-in found first on the search
// path notes the arguments and hands over to the debugger.
TEST_F(DumpToolTest, DebuggerIsGivenTheProgramFileBeforeItsId)
{
    const QString standIn = m_folder.filePath("bin/gdb");
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("bin"));
    {
        QFile script(standIn);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nexec /usr/bin/gdb \"$@\"\n");
    }
    ASSERT_TRUE(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", m_folder.filePath("bin") + ":" + environment.value("PATH"));
    ASSERT_NO_FATAL_FAILURE(StartBoth(environment));
    const QString watchedPid = QString::number(m_watched.processId());
    Order("abort");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));

    QFile noted(standIn + ".arguments");
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromLocal8Bit(noted.readAll()).split('\n');
    const int program = arguments.indexOf(QFileInfo(m_folder.filePath("Watched")).canonicalFilePath());
    const int id = arguments.indexOf("-p");
    ASSERT_GE(id, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(arguments.value(id + 1), watchedPid);
    ASSERT_GE(program, 0) << arguments.join(' ').toStdString();
    EXPECT_LT(program, id);
    EXPECT_FALSE(OnlyDump().isEmpty());
}

TEST_F(DumpToolTest, NoProgramOfThatNameBesideTheTool)
{
    StartTool("Elsewhere");
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
    EXPECT_EQ(m_tool.exitCode(), 1);
    EXPECT_TRUE(Dumps().isEmpty());
}

// The tool's reply signal would end a program that does not catch it: such
// a program cannot wake the tool, which leaves it alone.
TEST_F(DumpToolTest, ProgramThatCannotWakeTheToolIsLeftAlone)
{
    ASSERT_TRUE(QFile::copy("/bin/dash", m_folder.filePath("Shell")));
    m_watched.start(m_folder.filePath("Shell"), {"-c", "echo started; read line; exit 7"});
    ASSERT_TRUE(m_watched.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "started"));
    StartTool("Shell");
    ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
    EXPECT_EQ(m_tool.exitCode(), 1);
    m_watched.write("\n");
    ASSERT_TRUE(m_watched.waitForFinished(WaitMs));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_watched.exitCode(), 7);
}

// No debugger on the search path: reported at the start.  A debugger in the
// folder the tool runs in, named by a relative or empty entry of the path,
// is none: the folder is whatever the tool was started in.
TEST_F(DumpToolTest, MissingDebuggerIsReportedAtTheStart)
{
    ASSERT_NO_FATAL_FAILURE(StartWatched(m_folder.filePath("Watched")));
    ASSERT_NO_FATAL_FAILURE(ExpectLine(m_watched, "installed"));
    ASSERT_TRUE(QFile::link("/usr/bin/gdb", m_folder.filePath("gdb")));
    for (const QString &path : {m_folder.filePath("empty"), QString("::."), QString(".")}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", path);
        m_tool.setProcessEnvironment(environment);
        m_tool.setWorkingDirectory(m_folder.path());
        m_tool.start(m_folder.filePath("procdump"), {"-t", "Watched", m_folder.filePath("Dump")});
        ASSERT_TRUE(m_tool.waitForFinished(WaitMs));
        EXPECT_EQ(m_tool.exitCode(), 1) << path.toStdString();
        EXPECT_TRUE(m_tool.readAllStandardError().startsWith("cannot start the debugger")) << path.toStdString();
    }
}
