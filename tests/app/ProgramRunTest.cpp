// Runs of the built program as a process of its own.

#include "AppFolder.h"
#include "DumpedThreads.h"
#include "WaitFor.h"
#include "devices/CRemoterRecvThread.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QMap>
#include <QSettings>
#include <QTcpServer>

#include <gtest/gtest.h>
#include <zmq.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include <unistd.h>

static const int StartTimeoutMs = 180000;
// Closing the window asks the exit question (answered by the test hook), in
// the catalogue's default language, Chinese.
static const QString ExitQuestionBox = "\t确定要退出系统吗？";

// Starts the program and waits for its window.
static void StartUntilShown(const CAppFolder &p_folder, QProcess &p_program, const QString &p_hooks,
                            const QProcessEnvironment &p_environment = QProcessEnvironment(),
                            QProcess::ProcessChannelMode p_channels = QProcess::ForwardedChannels)
{
    p_folder.Start(p_program, p_hooks, p_environment, p_channels);
    ASSERT_TRUE(p_program.waitForStarted());
    ASSERT_TRUE(WaitForFile(p_hooks + "/shown", StartTimeoutMs));
}

// Ends the run by closing the window; the program exits normally with 0.
static void CloseAndWait(QProcess &p_program, const QString &p_hooks)
{
    QFile(p_hooks + "/close").open(QIODevice::WriteOnly);
    ASSERT_TRUE(p_program.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(p_program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p_program.exitCode(), 0);
}

static void RunUntilShownThenClose(const CAppFolder &p_folder, const QString &p_hooks)
{
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(p_folder, program, p_hooks));
    CloseAndWait(program, p_hooks);
}

// The test's environment with p_module preloaded into the run, after what
// the test itself preloads (a sanitizer's runtime).
static QProcessEnvironment preloading(const QString &p_module)
{
    const QString preloaded = qEnvironmentVariable("LD_PRELOAD");
    QProcessEnvironment environment;
    environment.insert("LD_PRELOAD", preloaded.isEmpty() ? p_module : preloaded + ':' + p_module);
    return environment;
}

// The lines in which the run's day log says that its dump tool does not
// watch it ("procdump cannot watch the program: ...", "procdump has not
// begun ...", in the run's language).
static QStringList watchFailures(const CAppFolder &p_folder)
{
    return p_folder.DayLogLines().filter(QRegularExpression("^\\[Info\\] -> procdump "));
}

// Waits until the run's dump tool waits for a fault of the run, or until the
// run has said why it never will: then the wait is over.
static ::testing::AssertionResult WaitUntilWatched(const CAppFolder &p_folder)
{
    const QString watched = p_folder.FilePath("hooks/watched");
    QStringList failures;
    WaitFor(
        [&] {
            failures = watchFailures(p_folder);
            return QFile::exists(watched) || !failures.isEmpty();
        },
        StartTimeoutMs);
    if (QFile::exists(watched))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not watched: " << failures.join('\n').toStdString();
}

// Every file below the folder with a digest of its content and its time.
static QMap<QString, QByteArray> fileStates(const QString &p_folder)
{
    QMap<QString, QByteArray> states;
    QDirIterator files(p_folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        states[path.mid(p_folder.size() + 1)] =
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1) +
            files.fileInfo().lastModified().toString(Qt::ISODateWithMs).toLatin1();
    }
    return states;
}

static QStringList changedFiles(const QMap<QString, QByteArray> &p_before,
                                const QMap<QString, QByteArray> &p_after)
{
    QStringList changed;
    for (auto file = p_after.cbegin(); file != p_after.cend(); ++file) {
        if (p_before.value(file.key()) != file.value())
            changed.append(file.key());
    }
    return changed;
}

TEST(ProgramRun, SecondStartIsRefusedWhileTheFirstRunsOn)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, first, folder.FilePath("first")));

    QProcess second;
    folder.Start(second, folder.FilePath("second"));
    ASSERT_TRUE(second.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(ReadLines(folder.FilePath("second/boxes.txt")),
              QStringList{"Vorlan\tThe software is running, open failure"});
    EXPECT_FALSE(QFile::exists(folder.FilePath("second/shown")));

    EXPECT_EQ(first.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(CloseAndWait(first, folder.FilePath("first")));
    // The only box of the first run is the window's exit question.
    EXPECT_EQ(ReadLines(folder.FilePath("first/boxes.txt")), QStringList{ExitQuestionBox});
}

// The window the start-up builds initialises the command hub, whose status
// timer ticks once the window is shown.
TEST(ProgramRun, TheHubsStatusTimerTicksOnceTheWindowIsShown)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString hooks = folder.FilePath("hooks");
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, hooks));
    EXPECT_TRUE(WaitForFile(hooks + "/ticked", StartTimeoutMs));
    CloseAndWait(program, hooks);
}

// What xdotool prints for the arguments, as shell assignments (NAME=value).
static QMap<QString, QString> xdotoolValues(const QStringList &p_arguments)
{
    QProcess tool;
    tool.start("xdotool", p_arguments);
    QMap<QString, QString> values;
    if (!tool.waitForFinished(StartTimeoutMs))
        return values;
    for (const QString &line : QString::fromLocal8Bit(tool.readAllStandardOutput()).split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

// The suite's X server runs no window manager, which would do the
// maximising: the window itself covers the screen, so that the title bar's
// buttons on the right (Options, About, minimise, exit) lie on the screen's
// right edge and inside the window, where a click reaches them.
TEST(ProgramRun, TheWindowCoversTheScreenWithoutAWindowManager)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString hooks = folder.FilePath("hooks");
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, hooks));
    ASSERT_TRUE(WaitForFile(hooks + "/ticked", StartTimeoutMs));

    QProcess screenQuery;
    screenQuery.start("xdotool", {"getdisplaygeometry"});
    ASSERT_TRUE(screenQuery.waitForFinished(StartTimeoutMs));
    const QStringList screen = QString::fromLocal8Bit(screenQuery.readAllStandardOutput()).split(' ');
    ASSERT_EQ(screen.size(), 2);
    // The window is mapped and named a moment after the first tick on a
    // loaded machine: its geometry is asked for until it is there.
    QMap<QString, QString> window;
    WaitFor(
        [&] {
            window = xdotoolValues({"search", "--maxdepth", "1", "--onlyvisible", "--pid",
                                    QString::number(program.processId()), "--name", "^Pelmora$",
                                    "getwindowgeometry", "--shell"});
            return window.value("WIDTH") == screen.at(0).trimmed();
        },
        StartTimeoutMs);
    EXPECT_EQ(window.value("X").toStdString(), "0");
    EXPECT_EQ(window.value("Y").toStdString(), "0");
    EXPECT_EQ(window.value("WIDTH").toStdString(), screen.at(0).trimmed().toStdString());
    EXPECT_EQ(window.value("HEIGHT").toStdString(), screen.at(1).trimmed().toStdString());
    CloseAndWait(program, hooks);
}

// Started from a shell without a display, the program says so on the
// terminal and in the day's log and ends with an error code, instead of an
// exception of the graphics library.
TEST(ProgramRun, WithoutADisplayTheStartSaysSoAndFails)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QProcessEnvironment noDisplay;
    noDisplay.insert("DISPLAY", "");
    QProcess program;
    folder.Start(program, folder.FilePath("hooks"), noDisplay, QProcess::SeparateChannels);
    ASSERT_TRUE(program.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
    const QString terminal = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(terminal.contains("Pelmora needs a graphical display")) << terminal.toStdString();
    EXPECT_FALSE(terminal.contains("terminate called")) << terminal.toStdString();
    const QStringList log = folder.DayLogLines();
    EXPECT_TRUE(log.filter("Pelmora needs a graphical display").size() == 1) << log.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(folder.FilePath("hooks/shown")));
}

TEST(ProgramRun, LogShowsStartThenExitAndOnlyTheManualParametersAreSaved)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QMap<QString, QByteArray> configBefore = fileStates(folder.FilePath("Config"));
    const QMap<QString, QByteArray> userBefore = fileStates(folder.UserFolder());

    RunUntilShownThenClose(folder, folder.FilePath("hooks"));

    const QStringList log = folder.DayLogLines();
    const int start = log.indexOf("[Info] -> ---------- Start Sys ----------");
    const int exit = log.indexOf("[Info] -> ---------- Exit Sys ----------");
    ASSERT_GE(start, 0) << log.join('\n').toStdString();
    EXPECT_GT(exit, start) << log.join('\n').toStdString();
    EXPECT_EQ(log.count("[Info] -> ---------- Exit Sys ----------"), 1);
    // The machine's kernel thread is joined before the exit line and the static objects.
    const int stopped = log.indexOf(QRegularExpression("\\[Info\\] -> Machine kernel thread stopped in \\d+ ms\\."));
    EXPECT_GT(stopped, start) << log.join('\n').toStdString();
    EXPECT_LT(stopped, exit);

    EXPECT_EQ(changedFiles(configBefore, fileStates(folder.FilePath("Config"))),
              QStringList{"Hard/ParaManual.ini"});
    const QStringList userChanged = changedFiles(userBefore, fileStates(folder.UserFolder()));
    ASSERT_EQ(userChanged.size(), 1) << userChanged.join(' ').toStdString();
    EXPECT_TRUE(userChanged.first().endsWith("/Hard/ParaManual.ini"));
}

TEST(ProgramRun, BusyModbusPortIsReportedInTheChosenLanguageAndTheRunGoesOn)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::Any, 0));
    {
        QSettings machine(folder.FilePath("Config/Hard/ParaHard.ini"), QSettings::IniFormat);
        machine.setValue("{A5352B86-E0A7-41AF-A52E-065F8D279841}", "1"); // Modbus enabled
        machine.setValue("{15DF1641-E87F-4446-912F-001121A1A438}", occupant.serverPort());
        machine.setValue("{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", "0"); // Chinese
    }

    RunUntilShownThenClose(folder, folder.FilePath("hooks"));

    EXPECT_EQ(ReadLines(folder.FilePath("hooks/boxes.txt")),
              QStringList({QString("\t监听端口 %1 已被占用，现已重置 Modbus 接口的启用状态")
                               .arg(occupant.serverPort()),
                           ExitQuestionBox}));
}

// The ids of the running processes whose executable is p_path.
static QList<qint64> processesOf(const QString &p_path)
{
    QList<qint64> pids;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && QFileInfo("/proc/" + entry + "/exe").symLinkTarget() == p_path)
            pids.append(pid);
    }
    return pids;
}

// The tool waits beside the run, and nothing traces the program meanwhile.
TEST(ProgramRun, DumpToolWaitsBesideTheRunWithoutTracingItAndEndsWithIt)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    ASSERT_TRUE(folder.FilePath("hooks").contains(' '));
    const QString tool = QFileInfo(folder.FilePath("procdump")).canonicalFilePath();
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, folder.FilePath("hooks")));
    ASSERT_TRUE(WaitUntilWatched(folder));
    ASSERT_TRUE(WaitForFile(folder.FilePath("hooks/ticked"), StartTimeoutMs));
    const QList<qint64> tools = processesOf(tool);
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(TracerOf(program.processId()), 0);
    // In the program's session, scheduled with it: at a fault the program
    // waits on the tool.
    EXPECT_EQ(::getsid(pid_t(tools.first())), ::getsid(pid_t(program.processId())));

    ASSERT_NO_FATAL_FAILURE(CloseAndWait(program, folder.FilePath("hooks")));
    // The tool waits through the whole shutdown and sees the process end.
    EXPECT_TRUE(WaitFor([&tool] { return processesOf(tool).isEmpty(); }, StartTimeoutMs));
    EXPECT_TRUE(QDir(folder.FilePath("Dump")).entryList({"*.dmp"}, QDir::Files).isEmpty());
}

// A fatal fault wakes the tool, which writes every thread's stack before the
// program ends by the fault's signal.  The tool is started through a middle
// process, which a loaded machine may keep until the tool looks for the
// program; the run keeps it there every time, and the tool still watches the
// program.
TEST(ProgramRun, FatalFaultLeavesADumpOfEveryThreadsStack)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(
        StartUntilShown(folder, program, folder.FilePath("hooks"), preloading(PELMORA_TOOL_CHOICE_HOLD)));
    ASSERT_TRUE(WaitUntilWatched(folder));
    const QString mainThread = QString::number(program.processId());

    ::kill(pid_t(program.processId()), SIGSEGV);
    ASSERT_TRUE(program.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(program.exitCode(), SIGSEGV);

    const QStringList dumps = QDir(folder.FilePath("Dump")).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps.first().startsWith(QString(CAppFolder::ProgramName) + "_"));
    const QString text = ReadLines(folder.FilePath("Dump/" + dumps.first())).join('\n');
    EXPECT_TRUE(text.startsWith("Fatal signal 11 (SIGSEGV)")) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains("<signal handler called>"));
    const QStringList threads = DumpedThreads(text);
    EXPECT_TRUE(threads.contains(mainThread)) << text.left(4000).toStdString();
    // The list of threads that the dump begins with names the same threads
    // whose stacks follow.
    const int listed = text.count(QRegularExpression("^[ *] +\\d+ +Thread 0x[0-9a-f]+ \\(LWP \\d+\\)",
                                                     QRegularExpression::MultilineOption));
    EXPECT_GT(threads.size(), 1);
    EXPECT_EQ(threads.size(), listed);
}

// A fault after the exit line, once main has returned, still leaves its
// dump; without a tool that watches, the day's log says why there is none.
class ExitFaultTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(ExitFaultTest, AFaultAfterTheExitLineLeavesADumpOrSaysWhyNot)
{
    const bool withTool = GetParam();
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    if (!withTool)
        ASSERT_TRUE(QFile::remove(folder.FilePath("procdump")));
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, folder.FilePath("hooks")));
    if (withTool)
        ASSERT_TRUE(WaitUntilWatched(folder));

    ASSERT_TRUE(QFile(folder.FilePath("hooks/faultatexit")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(folder.FilePath("hooks/close")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(program.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(program.exitCode(), SIGSEGV);

    const QStringList log = folder.DayLogLines();
    const int exitLine = log.indexOf("[Info] -> ---------- Exit Sys ----------");
    ASSERT_GE(exitLine, 0) << log.join('\n').toStdString();
    const QStringList afterExit = log.mid(exitLine + 1);
    const QStringList dumps = QDir(folder.FilePath("Dump")).entryList({"*.dmp"}, QDir::Files);
    if (withTool) {
        ASSERT_EQ(dumps.size(), 1);
        const QString text = ReadLines(folder.FilePath("Dump/" + dumps.first())).join('\n');
        EXPECT_TRUE(text.startsWith("Fatal signal 11 (SIGSEGV)")) << text.left(2000).toStdString();
        EXPECT_TRUE(afterExit.isEmpty()) << afterExit.join('\n').toStdString();
        // The shutdown, while the application lives, has stopped the remote's
        // reader: no static object's destructor is left to stop it after main.
        EXPECT_FALSE(text.contains(QString("\"%1\"").arg(CRemoterRecvThread::ThreadName)))
            << text.left(4000).toStdString();
    } else {
        EXPECT_TRUE(dumps.isEmpty());
        EXPECT_EQ(afterExit.join('\n').toStdString(),
                  "[Info] -> Fatal signal 11 (SIGSEGV), no dump: procdump does not watch the program.");
    }
}

INSTANTIATE_TEST_SUITE_P(Watchers, ExitFaultTest, ::testing::Bool(),
                         [](const auto &p_withTool) { return std::string(p_withTool.param ? "WithTool" : "WithoutTool"); });

// Linux asks a program to quit with these signals (kill, Ctrl+C in the
// terminal, the end of the terminal or login session): the run ends through
// the normal shutdown, as when the window is closed.
class QuitSignalTest : public ::testing::TestWithParam<int>
{
};

TEST_P(QuitSignalTest, SignalTakesTheNormalShutdown)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QMap<QString, QByteArray> configBefore = fileStates(folder.FilePath("Config"));
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, folder.FilePath("hooks")));

    ::kill(pid_t(program.processId()), GetParam());
    ASSERT_TRUE(program.waitForFinished(StartTimeoutMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList log = folder.DayLogLines();
    const int quit = log.indexOf(QRegularExpression(
        QString("\\[Info\\] -> Quit requested by signal %1 .*").arg(GetParam())));
    const int exit = log.indexOf("[Info] -> ---------- Exit Sys ----------");
    ASSERT_GE(quit, 0) << log.join('\n').toStdString();
    EXPECT_GT(exit, quit);
    EXPECT_EQ(changedFiles(configBefore, fileStates(folder.FilePath("Config"))),
              QStringList{"Hard/ParaManual.ini"});
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto &p_signal) { return std::string(sigabbrev_np(p_signal.param)); });

TEST(ProgramRun, MissingDumpToolIsLoggedOnceTheLogIsOpen)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    ASSERT_TRUE(QFile::remove(folder.FilePath("procdump")));

    RunUntilShownThenClose(folder, folder.FilePath("hooks"));

    EXPECT_TRUE(folder.DayLogLines().contains("[Info] -> Fail to start procdump."))
        << folder.DayLogLines().join('\n').toStdString();
}

// A run its dump tool cannot watch says so in the day's log, in the run's
// language, with the reason and what it means for the run: the tool's own
// reason (no debugger on the search path), or that the tool gave none (a
// stand-in that ends at once without a word, as a tool killed from outside
// does).
struct WatchFailureCase
{
    const char *name;
    const char *language; // "Software.Software Language"
    bool silentTool;
    const char *line;
};

class WatchFailureTest : public ::testing::TestWithParam<WatchFailureCase>
{
};

TEST_P(WatchFailureTest, IsLoggedWithItsReasonInTheRunsLanguage)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    {
        QSettings machine(folder.FilePath("Config/Hard/ParaHard.ini"), QSettings::IniFormat);
        machine.setValue("{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", GetParam().language);
    }
    QProcessEnvironment environment;
    if (GetParam().silentTool) {
        QFile tool(folder.FilePath("procdump"));
        ASSERT_TRUE(tool.remove());
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\nexit 0\n");
        tool.close();
        ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        environment.insert("PATH", folder.FilePath("empty"));
    }
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, folder.FilePath("hooks"), environment));

    EXPECT_TRUE(WaitFor([&] { return !watchFailures(folder).isEmpty(); }, StartTimeoutMs))
        << folder.DayLogLines().join('\n').toStdString();
    EXPECT_EQ(watchFailures(folder).join('\n').toStdString(), GetParam().line);
    EXPECT_FALSE(QFile::exists(folder.FilePath("hooks/watched")));
    ASSERT_NO_FATAL_FAILURE(CloseAndWait(program, folder.FilePath("hooks")));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, WatchFailureTest,
    ::testing::Values(
        WatchFailureCase{"NoDebugger", "1", false,
                         "[Info] -> procdump cannot watch the program: cannot start the debugger: No such file or "
                         "directory. A fatal fault of this run leaves no crash dump; mend the cause and start the "
                         "program again."},
        WatchFailureCase{"SilentToolInSpanish", "2", true,
                         "[Info] -> procdump no puede vigilar el programa: terminó sin dar un motivo. Un fallo fatal "
                         "de esta ejecución no deja volcado de memoria; corrija la causa y vuelva a iniciar el "
                         "programa."}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

// A remote operator's request to the program's JSON command server on
// 127.0.0.1, and the server's reply; none when it sent none within the limit.
static std::optional<QString> sendRemoteCommand(int p_port, const QString &p_command,
                                                const QJsonObject &p_para = QJsonObject())
{
    void *context = zmq_ctx_new();
    void *socket = zmq_socket(context, ZMQ_REQ);
    const int linger = 0;
    zmq_setsockopt(socket, ZMQ_LINGER, &linger, sizeof(linger));
    const QByteArray endpoint = QString("tcp://127.0.0.1:%1").arg(p_port).toLatin1();
    const QByteArray request =
        QJsonDocument(QJsonObject{{"cmd", p_command}, {"para", p_para}}).toJson(QJsonDocument::Compact);
    std::optional<QString> reply;
    if (zmq_connect(socket, endpoint.constData()) == 0 &&
        zmq_send(socket, request.constData(), size_t(request.size()), 0) == request.size()) {
        char buffer[4096];
        int size = -1;
        WaitFor(
            [&] {
                size = zmq_recv(socket, buffer, sizeof(buffer), ZMQ_DONTWAIT);
                return size >= 0;
            },
            StartTimeoutMs);
        if (size >= 0)
            reply = QString::fromUtf8(buffer, std::min(size, int(sizeof(buffer))));
    }
    zmq_close(socket);
    zmq_ctx_term(context);
    return reply;
}

// The view's simulation keeps its planner, whose thread its stop starts
// again.  The view's service went with the program's hub, after the
// application, and the thread it started then ran its event loop without
// one: "QEventLoop: Cannot be used without QApplication" on the standard
// error at the exit of a run that had simulated.  The preloaded pause lets a
// thread started after the application reach its loop every time, as it did
// only when the scheduler let it.
TEST(ProgramRun, AnExitAfterASimulationRunsNoEventLoopWithoutTheApplication)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    QTcpServer portProbe;
    ASSERT_TRUE(portProbe.listen(QHostAddress::LocalHost, 0));
    const int port = portProbe.serverPort();
    portProbe.close();
    {
        QSettings config(folder.FilePath("Config/SysConfig.ini"), QSettings::IniFormat);
        config.setValue("Web_Server_Mode", "json");
        config.setValue("Web_Server_Port", port);
        QSettings machine(folder.FilePath("Config/Hard/ParaHard.ini"), QSettings::IniFormat);
        machine.setValue("{027A55C2-6769-4EC6-AAF0-3D1C333CBDB8}", "1"); // English
    }
    const QString hooks = folder.FilePath("hooks");
    ASSERT_TRUE(QDir().mkpath(hooks));
    {
        // The part made below is not saved: the close asks whether to save it.
        QFile answers(hooks + "/answers.txt");
        ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
        answers.write("No\n");
    }
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, hooks, preloading(PELMORA_THREAD_START_PAUSE),
                                            QProcess::ForwardedOutputChannel));

    const QJsonObject circle{{"stadardInVo", QJsonObject{{"shape", "Circle"}, {"circleRadius", 30}}}};
    EXPECT_EQ(sendRemoteCommand(port, "createPrj4Stadard", circle), QString());
    EXPECT_EQ(sendRemoteCommand(port, "fifoSim"), QString());
    EXPECT_TRUE(WaitFor([&] { return !folder.DayLogLines().filter("Plan use time:").isEmpty(); }, StartTimeoutMs))
        << folder.DayLogLines().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(CloseAndWait(program, hooks));
    EXPECT_EQ(ReadLines(hooks + "/boxes.txt"), QStringList{"\tDo you want to save current graphics?"});
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(errors.contains("QEventLoop: Cannot be used without QApplication")) << errors.toStdString();
}

// A font configuration of the run's own, written into its folder: the
// system's, and a font folder with a "fonts.dir", which the 3D views' font
// list reads in every folder that has one.  The font list closes that file's
// descriptor twice; the run must have one on every machine, whatever fonts it
// has installed.  Its path goes into p_environment.
static bool addFontFolderIndex(const CAppFolder &p_folder, QProcessEnvironment &p_environment)
{
    const QString fonts = p_folder.FilePath("fonts");
    QFile index(fonts + "/fonts.dir");
    QFile configuration(p_folder.FilePath("fonts.conf"));
    if (!QDir().mkpath(fonts) || !index.open(QIODevice::WriteOnly) || index.write("0\n") != 2 ||
        !configuration.open(QIODevice::WriteOnly))
        return false;
    // The folder's cache goes into the run's folder too.
    const QString text =
        QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                "<fontconfig>\n  <cachedir>%1</cachedir>\n"
                "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                "  <dir>%2</dir>\n</fontconfig>\n")
            .arg(p_folder.FilePath("fontcache").toHtmlEscaped(), fonts.toHtmlEscaped());
    if (configuration.write(text.toUtf8()) <= 0)
        return false;
    p_environment.insert("FONTCONFIG_FILE", configuration.fileName());
    return true;
}

// A descriptor closed twice while other threads run: between the two closes
// any thread may be given the number, and the second close then takes its
// descriptor.  The font list of the 3D views does that with each folder's
// "fonts.dir", and read while the remote client's transport connected, its
// second close now and then took the transport's new socket before the
// transport registered it: "Bad file descriptor (src/epoll.cpp:100)", and
// the run aborted.  The preloaded watch notes every second close of a number
// while another thread runs.
TEST(ProgramRun, NoDescriptorIsClosedAgainWhileAnotherThreadRuns)
{
    CAppFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const QString hooks = folder.FilePath("hooks");
    QProcessEnvironment environment = preloading(PELMORA_CLOSE_AGAIN_WATCH);
    ASSERT_TRUE(addFontFolderIndex(folder, environment));
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(StartUntilShown(folder, program, hooks, environment));
    ASSERT_NO_FATAL_FAILURE(CloseAndWait(program, hooks));
    ASSERT_TRUE(QFile::exists(hooks + "/watching-closes"));
    EXPECT_FALSE(QFile::exists(hooks + "/closed-again")) << ReadLines(hooks + "/closed-again").join('\n').toStdString();
}
