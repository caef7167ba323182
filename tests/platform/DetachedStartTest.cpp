// A program started to outlive its starter, in the starter's session: a shell
// that reports what its standard input gave and writes to both outputs, then
// waits to be looked at.

#include "platform/DetachedStart.h"

#include "FileBytes.h"
#include "WaitFor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int OutputWaitMs = 60000;

} // namespace

TEST(DetachedStart, TheProgramRunsInThisSessionUnreapedWithItsOutputInTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath("output.log");
    QFile stale(output);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("an earlier run's lines\n");
    stale.close();

    const qint64 pid = StartDetachedInThisSession(
        "/bin/sh", {"-c", "read line; echo \"input:$line\"; echo to-errors >&2; echo done; exec sleep 600"}, output);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(PollFor([&] { return FileBytes(output).contains("done"); }, OutputWaitMs)) << FileBytes(output).data();

    EXPECT_EQ(FileBytes(output), "input:\nto-errors\ndone\n");
    EXPECT_EQ(::getsid(pid_t(pid)), ::getsid(0));
    // Not this process's child: nothing here has to reap it.
    EXPECT_EQ(::waitpid(pid_t(pid), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    ::kill(pid_t(pid), SIGKILL);
}

TEST(DetachedStart, AFailedStartGivesNoIdAndItsReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        QString program;
        QString output;
        int error;
    };
    const Case cases[] = {
        {folder.filePath("missing"), folder.filePath("output.log"), ENOENT},
        {folder.path(), folder.filePath("output.log"), EACCES},
        {"/bin/true", folder.filePath("no such folder/output.log"), ENOENT},
    };
    for (const Case &start : cases) {
        errno = 0;
        EXPECT_EQ(StartDetachedInThisSession(start.program, {}, start.output), 0) << start.program.toStdString();
        EXPECT_EQ(errno, start.error) << start.program.toStdString();
    }
}
