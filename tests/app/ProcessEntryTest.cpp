#include "app/ProcessEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(ProcessEntry, InstanceNamesAreMatchedExactlyWithOrWithoutExe)
{
    for (const char *name :
         {"Vorlan", "Vorlan.exe", "Pelmora", "Pelmora.exe", "Quillon", "Quillon.exe"})
        EXPECT_TRUE(IsInstanceExeName(name)) << name;
    for (const char *name : {"pelmora", "PELMORA.EXE", "Pelmora.ex", "Pelmora.exe.exe",
                             "PelmoraRun", "Quillon.EXE", "", "test_app"})
        EXPECT_FALSE(IsInstanceExeName(name)) << name;
}

TEST(ProcessEntry, ShaderFolderLiesInTheResourcesBesideTheProgram)
{
    WriteShaderFolderSetting();
    EXPECT_EQ(qEnvironmentVariable("CSF_ShadersDirectory"),
              QCoreApplication::applicationDirPath() + "/Resources/Shaders");
}

// The checks run with neutral names of their own, so that no other test's
// processes and no running program can count as an instance here, and no
// process started here counts as an instance for another test.
class InstanceCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_folder.path().toLocal8Bit());
        m_name = QString("probe%1").arg(QCoreApplication::applicationPid() % 100000);
        m_lock = m_name + "-lock";
    }
    void TearDown() override
    {
        StopOther();
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }
    void StopOther()
    {
        m_other.kill();
        m_other.waitForFinished();
    }
    bool AnotherRuns() const { return IsAnotherInstanceRunning({m_name}, m_lock); }
    // A copy of the shell under the executable name p_exeName in p_folder
    // (empty: the test's folder), run as p_user (empty: this user); it says
    // "ready" once it runs under that name and then waits on its input until
    // it is stopped.
    void StartNamed(const QString &p_exeName, const QString &p_user = QString(),
                    const QString &p_folder = QString())
    {
        const QString folder = p_folder.isEmpty() ? m_folder.path() : p_folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString program = folder + '/' + p_exeName;
        ASSERT_TRUE(QFile::copy("/bin/sh", program));
        const QStringList script = {"-c", "echo ready; read line"};
        if (p_user.isEmpty())
            m_other.start(program, script);
        else
            m_other.start("setpriv", QStringList{"--reuid=" + p_user, "--regid=" + p_user,
                                                 "--clear-groups", program} + script);
        ASSERT_TRUE(m_other.waitForStarted());
        while (!m_other.canReadLine())
            ASSERT_TRUE(m_other.waitForReadyRead(60000));
        ASSERT_EQ(m_other.readLine().trimmed(), "ready");
        ASSERT_TRUE(runsUnder(p_exeName));
    }

    QTemporaryDir m_folder;
    QProcess m_other;
    QString m_name;
    QString m_lock;

private:
    bool runsUnder(const QString &p_exeName) const
    {
        QFile comm(QString("/proc/%1/comm").arg(m_other.processId()));
        return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == p_exeName.toUtf8();
    }
    QByteArray m_savedRuntime;
};

TEST_F(InstanceCheckTest, NoProcessOfTheNamesAndNoLockHolderLetsTheStartGoOn)
{
    EXPECT_FALSE(AnotherRuns());
}

TEST_F(InstanceCheckTest, ProcessOfThisUserWithAnInstanceNameRefusesTheStart)
{
    for (const QString &exeName : {m_name, m_name + ".exe"}) {
        StartNamed(exeName);
        EXPECT_TRUE(AnotherRuns()) << exeName.toStdString();
        StopOther();
    }
}

// A test's run counts only the programs of its own folder: a program of the
// same name that runs elsewhere for the same user is not one the test started.
TEST_F(InstanceCheckTest, CheckLimitedToAFolderCountsOnlyTheProcessesStartedFromIt)
{
    const QString elsewhere = m_folder.filePath("elsewhere");
    StartNamed(m_name, QString(), elsewhere);
    EXPECT_FALSE(IsAnotherInstanceRunning({m_name}, m_lock, m_folder.path()));
    EXPECT_TRUE(IsAnotherInstanceRunning({m_name}, m_lock, elsewhere));
    EXPECT_TRUE(AnotherRuns());
    StopOther();

    StartNamed(m_name);
    EXPECT_TRUE(IsAnotherInstanceRunning({m_name}, m_lock, m_folder.path()));
}

TEST_F(InstanceCheckTest, ProcessOfAnotherUserWithAnInstanceNameDoesNotCount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running a process as another user needs root";
    ::chmod(m_folder.path().toLocal8Bit().constData(), 0755); // the other user runs the copy
    StartNamed(m_name, "65534");
    EXPECT_FALSE(AnotherRuns());
}

TEST_F(InstanceCheckTest, HolderOfTheInstanceLockRefusesTheStartWhateverItsName)
{
    const QString lock = m_folder.filePath(m_lock + ".lock");
    // flock runs the shell only once it holds the lock, so "held" means held.
    m_other.start("flock", {"--close", lock, "sh", "-c", "echo held; exec sleep 600"});
    ASSERT_TRUE(m_other.waitForStarted());
    while (!m_other.canReadLine())
        ASSERT_TRUE(m_other.waitForReadyRead(60000));
    ASSERT_EQ(m_other.readLine().trimmed(), "held");
    EXPECT_EQ(QProcess::execute("flock", {"-n", lock, "true"}), 1);
    EXPECT_TRUE(AnotherRuns());
}
