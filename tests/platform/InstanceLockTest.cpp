/*
 * Tests where a user's instance lock lives and what acquiring it reports, against real processes.
 * The fixture points XDG_RUNTIME_DIR and TMPDIR at fresh folders; cases then change or remove the
 * first to force the fallback below the second. Child processes running flock play the other
 * holders. A holder must have printed its line before a case probes or acquires, or the result
 * would depend on timing.
 */
#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// Another process takes the lock with the system's own tool: a held lock file
// makes `flock -n` fail at once.
static bool heldForOthers(const QString &p_path)
{
    // flock exits with 1 on a conflict; a flock that cannot be started gives -2 and counts as not
    // held. A free lock is taken only while `true` runs, and a missing file is created.
    return QProcess::execute("flock", {"-n", p_path, "true"}) == 1;
}

// The shell run under `flock` says "held" once flock has taken the lock.
static const QStringList SayHeldThenWait = {"sh", "-c", "echo held; exec sleep 600"};

// Loops because a read may bring only part of a line. The 60 seconds apply to each wait, and a
// holder that exits silently gives false.
static bool waitForHeldLine(QProcess &p_holder)
{
    while (!p_holder.canReadLine())
        if (!p_holder.waitForReadyRead(60000))
            return false;
    return p_holder.readLine().trimmed() == "held";
}

// Every case sets the folders the lock looks at and gets the process's own
// back afterwards.
class InstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("TMPDIR", m_temporary.path().toLocal8Bit());
        ::chmod(m_temporary.path().toLocal8Bit().constData(), 01777); // shared, like /tmp
    }
    void TearDown() override
    {
        // Runs after a fatal assertion too, so a holder left behind ends here.
        m_other.kill();
        m_other.waitForFinished();
        restore("XDG_RUNTIME_DIR", m_savedRuntime);
        restore("TMPDIR", m_savedTemporary);
    }
    static void restore(const char *p_name, const QByteArray &p_value)
    {
        // qgetenv gives a null array for an unset variable and an empty one for an empty value, so
        // each state is restored as it was.
        if (p_value.isNull())
            qunsetenv(p_name);
        else
            qputenv(p_name, p_value);
    }
    QString OwnTemporaryFolder() const
    {
        // Must match the folder InstanceLockPath picks: user id 1000 gives pelmora-1000.
        return m_temporary.filePath(QString("pelmora-%1").arg(::geteuid()));
    }
    // Runs p_command as the user "nobody" (root only).
    void StartAsOtherUser(const QString &p_command, const QStringList &p_arguments)
    {
        m_other.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                             p_command} + p_arguments);
        // A fatal assertion leaves only this helper; the caller notices through waitForHeldLine.
        ASSERT_TRUE(m_other.waitForStarted());
    }

    // Both values are read during construction, before SetUp replaces them.
    const QByteArray m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray m_savedTemporary = qgetenv("TMPDIR");
    QTemporaryDir m_runtime; // made for this user alone (mode 0700)
    QTemporaryDir m_temporary;
    QProcess m_other;
};

TEST_F(InstanceLockTest, LockLivesInThePrivateSessionFolder)
{
    EXPECT_EQ(InstanceLockPath("Vorlan"), m_runtime.filePath("Vorlan.lock"));
}

TEST_F(InstanceLockTest, WithoutAPrivateSessionFolderTheLockLivesInAFolderOfTheUser)
{
    // The null array sets the variable to an empty text rather than removing it. "open" is a
    // marker, not a path: that pass uses the existing runtime folder with mode 0777.
    for (const QByteArray &runtime : {QByteArray(), QByteArray("/nonexistent"), QByteArray("open")}) {
        if (runtime == "open") {
            ::chmod(m_runtime.path().toLocal8Bit().constData(), 0777);
            qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        } else {
            qputenv("XDG_RUNTIME_DIR", runtime);
        }
        EXPECT_EQ(InstanceLockPath("Vorlan"), OwnTemporaryFolder() + "/Vorlan.lock") << runtime.data();
        // Nothing in the test makes this folder, so the stat also proves that InstanceLockPath
        // did.
        struct stat info = {};
        ASSERT_EQ(::stat(OwnTemporaryFolder().toLocal8Bit().constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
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
    // With --close the sleeping child does not inherit the locked descriptor; otherwise it would
    // keep the lock after flock is killed.
    m_other.start("flock", QStringList{"--close", path} + SayHeldThenWait); // holds the lock itself
    ASSERT_TRUE(m_other.waitForStarted());
    ASSERT_TRUE(waitForHeldLine(m_other));
    ASSERT_TRUE(heldForOthers(path));
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::HeldElsewhere);

    m_other.kill(); // the system releases the lock of a killed process
    // kill() only sends the signal, so the holder's end must be awaited before the second attempt.
    m_other.waitForFinished();
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Acquired);
}

TEST_F(InstanceLockTest, AnotherUsersLockInTheSharedTemporaryFolderDoesNotCount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running a process as another user needs root";
    qunsetenv("XDG_RUNTIME_DIR");
    // Same file name, but directly in the shared folder instead of the user's own one below it.
    const QString shared = m_temporary.filePath("Vorlan.lock");
    StartAsOtherUser("flock", QStringList{shared} + SayHeldThenWait);
    ASSERT_TRUE(waitForHeldLine(m_other));
    ASSERT_TRUE(heldForOthers(shared));
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Acquired);
}

TEST_F(InstanceLockTest, FolderThatAnotherUserMadeForUsIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder as another user needs root";
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QDir().mkdir(OwnTemporaryFolder()));
    // Root can normally write here regardless of the owner, so the failure has to come from the
    // ownership.
    ASSERT_EQ(::chown(OwnTemporaryFolder().toLocal8Bit().constData(), 65534, 65534), 0);
    EXPECT_EQ(InstanceLockPath("Vorlan"), QString());
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Failed);
}

TEST_F(InstanceLockTest, UnwritableFolderFails)
{
    qunsetenv("XDG_RUNTIME_DIR");
    // /proc accepts no new folders, even from root.
    qputenv("TMPDIR", "/proc");
    EXPECT_EQ(AcquireInstanceLock("Vorlan"), InstanceLockResult::Failed);
}
