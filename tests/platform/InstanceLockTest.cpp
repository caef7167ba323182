#include "platform/InstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

// Another process takes the lock with the system's own tool: a held lock file
// makes `flock -n` fail at once.
static bool heldForOthers(const QString &p_path)
{
    return QProcess::execute("flock", {"-n", p_path, "true"}) == 1;
}

class InstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit()); }
    QTemporaryDir m_runtime;
};

TEST_F(InstanceLockTest, LockLivesInTheSessionFolder)
{
    EXPECT_EQ(InstanceLockPath("Vorlan"), m_runtime.filePath("Vorlan.lock"));
}

TEST_F(InstanceLockTest, AcquiredLockIsHeldForOtherProcesses)
{
    EXPECT_FALSE(heldForOthers(InstanceLockPath("Vorlan")));
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Acquired);
    EXPECT_TRUE(heldForOthers(InstanceLockPath("Vorlan")));
}

TEST_F(InstanceLockTest, LockOfAnotherProcessIsReportedUntilThatProcessDies)
{
    const QString path = InstanceLockPath("Vorlan");
    QProcess holder; // holds the lock itself, not through the command it runs
    holder.start("flock", {"--close", path, "sleep", "30"});
    ASSERT_TRUE(holder.waitForStarted());
    for (int attempt = 0; attempt < 100 && !heldForOthers(path); ++attempt)
        QThread::msleep(20);
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::HeldElsewhere);

    holder.kill(); // the system releases the lock of a killed process
    holder.waitForFinished();
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Acquired);
}

TEST_F(InstanceLockTest, UnwritableFolderFails)
{
    qputenv("XDG_RUNTIME_DIR", QByteArray());
    qputenv("TMPDIR", "/proc");
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Failed);
}
