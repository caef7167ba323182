// The restart program run for real: it waits until the given process has
// ended, then starts the named program of its own folder; and the file name
// the program hands it.

#include "platform/RestartProgram.h"

#include "WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int StubPatienceMs = 300000;

// The restart program copied into a folder of its own beside a stub program
// that writes whether the waited-for process still ran when it started.
class RestartProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(REBOOT_PROGRAM, Path("Reboot")));
        const QString script = QString("#!/bin/sh\n"
                                       "if kill -0 \"$(cat '%1')\" 2>/dev/null; then state=running; else state=gone; fi\n"
                                       "echo \"$state $#\" > '%2'\n")
                                   .arg(Path("waited.pid"), Path("started.txt"));
        QFile stub(Path("stub"));
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(script.toUtf8());
        stub.close();
        stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString Path(const QString &p_name) const { return QDir(folder.path()).filePath(p_name); }
    int RunReboot(const QStringList &p_arguments)
    {
        QProcess reboot;
        reboot.start(Path("Reboot"), p_arguments);
        EXPECT_TRUE(reboot.waitForStarted(30000));
        while (reboot.state() != QProcess::NotRunning)
            reboot.waitForFinished(100);
        return reboot.exitStatus() == QProcess::NormalExit ? reboot.exitCode() : -1;
    }

    QTemporaryDir folder;
};

} // namespace

TEST(LastPathPart, IsTheTextAfterTheLastSlash)
{
    const struct {
        const char *path;
        const char *part;
    } cases[] = {{"/opt/app/Pelmora", "Pelmora"}, {"Pelmora", "Pelmora"}, {"/opt/app/", ""}, {"a/b c/d.e", "d.e"}};
    for (const auto &c : cases)
        EXPECT_EQ(LastPathPart(c.path), c.part) << c.path;
    EXPECT_EQ(RestartArguments(), (QStringList{QString::number(QCoreApplication::applicationPid()),
                                               QFileInfo(QCoreApplication::applicationFilePath()).fileName()}));
}

// The stub starts only after the waited-for process has ended, with no
// argument.
TEST_F(RestartProgram, StartsTheProgramAfterTheProcessHasEnded)
{
    QProcess waited;
    waited.start("/bin/sleep", {"600"});
    ASSERT_TRUE(waited.waitForStarted(30000));
    {
        QFile pid(Path("waited.pid"));
        ASSERT_TRUE(pid.open(QIODevice::WriteOnly));
        pid.write(QByteArray::number(waited.processId()));
    }
    QProcess reboot;
    reboot.start(Path("Reboot"), {QString::number(waited.processId()), "stub"});
    ASSERT_TRUE(reboot.waitForStarted(30000));
    waited.kill();
    ASSERT_TRUE(waited.waitForFinished(30000));
    ASSERT_TRUE(reboot.waitForFinished(60000));
    EXPECT_EQ(reboot.exitCode(), 0);
    // Started detached, it is no child to wait for: its file is.  The limit is
    // far above a real start, which took over 30 s on a two-core machine
    // under full load.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(Path("started.txt")).size() > 0; }, StubPatienceMs));
    QFile started(Path("started.txt"));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().trimmed(), "gone 0");
}

// Only a plain file name of its own folder is started; wrong arguments and a
// missing program are refused with their codes.
TEST_F(RestartProgram, RefusesNamesWithFoldersAndWrongArguments)
{
    const QString ended = "999999999";
    const struct {
        QStringList arguments;
        int code;
    } cases[] = {{{ended, "../stub"}, 1}, {{ended, "/bin/true"}, 1}, {{"x", "stub"}, 1}, {{ended}, 1},
                 {{"0", "stub"}, 1}, {{ended, "missing"}, 2}, {{ended, ".."}, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(RunReboot(c.arguments), c.code);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("started.txt")));
}
