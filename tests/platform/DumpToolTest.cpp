#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The dump tool beside a small shell program that it watches; the shell is a
// copy of the system's shell named "Watched".
class DumpToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(DUMP_TOOL, m_folder.filePath("procdump")));
        ASSERT_TRUE(QFile::copy("/bin/dash", m_folder.filePath("Watched")));
        ASSERT_TRUE(QDir(m_folder.path()).mkdir("Dump"));
    }

    // Runs the watched shell with a script that first waits for the tool's
    // debugger to be attached.  The script uses the shell's built-in commands
    // only: no child process, so no signal to the shell but those of the test.
    void StartWatched(const QString &p_afterAttach)
    {
        const QString traced = "traced() { while IFS= read -r l; do case \"$l\" in "
                               "\"TracerPid:\t0\") return 1;; TracerPid:*) return 0;; esac; "
                               "done < /proc/$$/status; }; ";
        m_watched.start(
            m_folder.filePath("Watched"),
            {"-c", traced + "until traced; do :; done; echo attached; " + p_afterAttach});
        ASSERT_TRUE(m_watched.waitForStarted());
    }

    void StartTool(const QString &p_name)
    {
        m_tool.start(m_folder.filePath("procdump"), {"-t", p_name, m_folder.filePath("Dump")});
        ASSERT_TRUE(m_tool.waitForStarted());
    }

    // The arguments of the tool's debugger, its one child process.
    QStringList DebuggerArguments() const
    {
        const QString toolPid = QString::number(m_tool.processId());
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile stat("/proc/" + entry + "/stat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 2 || fields.at(1) != toolPid.toLatin1())
                continue;
            QFile cmdline("/proc/" + entry + "/cmdline");
            if (!cmdline.open(QIODevice::ReadOnly))
                continue;
            QStringList arguments;
            for (const QByteArray &argument : cmdline.readAll().split('\0'))
                arguments.append(QString::fromLocal8Bit(argument));
            return arguments;
        }
        return QStringList();
    }

    QStringList Dumps() const { return QDir(m_folder.filePath("Dump")).entryList(QDir::Files); }

    QTemporaryDir m_folder;
    QProcess m_watched;
    QProcess m_tool;
};

TEST_F(DumpToolTest, CrashWritesTheStackTracesAndTheProgramDiesOfItsSignal)
{
    StartWatched("kill -SEGV $$");
    StartTool("Watched");
    ASSERT_TRUE(m_watched.waitForFinished(30000));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(m_tool.waitForFinished(30000));

    const QStringList dumps = Dumps();
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_TRUE(dumps.first().startsWith("Watched_")) << dumps.first().toStdString();
    EXPECT_TRUE(dumps.first().endsWith(".dmp"));
    QFile dump(m_folder.filePath("Dump/" + dumps.first()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    EXPECT_TRUE(text.contains("SIGSEGV")) << text.constData();
    EXPECT_TRUE(text.contains("Thread 1")) << text.constData();
}

TEST_F(DumpToolTest, StoppedToolLeavesTheProgramRunningAndWritesNothing)
{
    StartWatched("while traced; do :; done; exit 7");
    StartTool("Watched");
    ASSERT_TRUE(m_watched.waitForReadyRead(30000)); // runs under the debugger now
    m_tool.terminate();
    ASSERT_TRUE(m_tool.waitForFinished(30000));
    ASSERT_TRUE(m_watched.waitForFinished(30000));
    EXPECT_EQ(m_watched.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_watched.exitCode(), 7);
    EXPECT_TRUE(Dumps().isEmpty());
}

// Named by its file, the program's symbols are read before the debugger
// stops the program to attach; named by its id alone, they would be read
// while the program stands stopped.
TEST_F(DumpToolTest, DebuggerIsGivenTheProgramFileBeforeItsId)
{
    StartWatched("while traced; do :; done; exit 7");
    StartTool("Watched");
    ASSERT_TRUE(m_watched.waitForReadyRead(30000)); // runs under the debugger now
    const QStringList arguments = DebuggerArguments();
    const int program = arguments.indexOf(QFileInfo(m_folder.filePath("Watched")).canonicalFilePath());
    const int id = arguments.indexOf("-p");
    const QString watchedPid = QString::number(m_watched.processId());
    m_tool.terminate();
    ASSERT_TRUE(m_tool.waitForFinished(30000));
    ASSERT_TRUE(m_watched.waitForFinished(30000));
    ASSERT_GE(id, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(arguments.value(id + 1), watchedPid);
    ASSERT_GE(program, 0) << arguments.join(' ').toStdString();
    EXPECT_LT(program, id);
}

TEST_F(DumpToolTest, NoProgramOfThatNameBesideTheTool)
{
    StartTool("Elsewhere");
    ASSERT_TRUE(m_tool.waitForFinished(30000));
    EXPECT_EQ(m_tool.exitCode(), 1);
    EXPECT_TRUE(Dumps().isEmpty());
}
