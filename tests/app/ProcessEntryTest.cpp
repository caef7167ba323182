#include "app/ProcessEntry.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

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

class InstanceCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", m_folder.path().toLocal8Bit()); }
    void TearDown() override
    {
        m_other.kill();
        m_other.waitForFinished();
    }
    QTemporaryDir m_folder;
    QProcess m_other;
};

TEST_F(InstanceCheckTest, ProcessWithAnInstanceNameRefusesTheStart)
{
    const QString program = m_folder.filePath("Quillon.exe");
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    m_other.start(program, {"30"});
    ASSERT_TRUE(m_other.waitForStarted());
    EXPECT_TRUE(IsAnotherInstanceRunning());
}

TEST_F(InstanceCheckTest, HolderOfTheInstanceLockRefusesTheStartWhateverItsName)
{
    const QString lock = m_folder.filePath("Vorlan.lock");
    m_other.start("flock", {"--close", lock, "sleep", "30"});
    ASSERT_TRUE(m_other.waitForStarted());
    for (int attempt = 0; attempt < 100 && QProcess::execute("flock", {"-n", lock, "true"}) == 0;
         ++attempt)
        QThread::msleep(20);
    EXPECT_TRUE(IsAnotherInstanceRunning());
}
