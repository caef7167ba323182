/*
 * Tests the pruning of old dump files and the life of the dump tool that waits beside the process.
 * The pruning cases fill a temporary folder and compare the names that are left. The watcher cases
 * place the tool at DumpToolPath() or remove it, start the watcher, and look at its process id,
 * its readiness and the kernel's record of who traces this process.
 */
#include "app/DumpWatcher.h"
#include "AppFolder.h"
#include "RunLog.h"
#include "Tools/AppDirs.h"
#include "Tools/SysLogger.h"
#include "WaitFor.h"
#include "app/SysLogStart.h"
#include "platform/FaultWake.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void touch(const QString &p_path)
{
    QFile(p_path).open(QIODevice::WriteOnly);
}

// Folders are listed as well, so a wrongly removed folder shows up in the comparison.
static QStringList remaining(const QString &p_folder)
{
    return QDir(p_folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

struct PruneCase
{
    int dumps;
    int deleted;
};

class PruneDumpFolderTest : public ::testing::TestWithParam<PruneCase>
{
};

// The numbers are padded to three digits so that name order equals number order; unpadded, 10
// would sort before 2. With 30 dumps, 000 to 004 go and 005 to 029 stay.
TEST_P(PruneDumpFolderTest, KeepsTheTwentyFiveGreatestNames)
{
    QTemporaryDir folder;
    QStringList names;
    for (int index = 0; index < GetParam().dumps; ++index)
        names.append(QString("Pelmora_%1.dmp").arg(index, 3, 10, QLatin1Char('0')));
    for (const QString &name : names)
        touch(folder.filePath(name));
    PruneDumpFolder(folder.path(), 25);
    EXPECT_EQ(remaining(folder.path()), names.mid(GetParam().deleted));
}

INSTANTIATE_TEST_SUITE_P(Counts, PruneDumpFolderTest,
                         ::testing::Values(PruneCase{25, 0}, PruneCase{26, 1}, PruneCase{30, 5}),
                         [](const auto &p_case) {
                             // GoogleTest needs a distinct name for each case, so two cases must
                             // not share a dump count.
                             return std::to_string(p_case.param.dumps) + "Dumps";
                         });

TEST(PruneDumpFolder, OnlyFilesEndingInDmpCountAndCapitalsSortFirst)
{
    QTemporaryDir folder;
    touch(folder.filePath("b.DMP"));
    touch(folder.filePath("a.dmp"));
    touch(folder.filePath("Z.dmp")); // smaller than any small letter
    touch(folder.filePath("c.dmp.txt"));
    QDir(folder.path()).mkdir("d.dmp");
    // Three files count, so one has to go. Were b.DMP not counted, Z.dmp would stay; were the text
    // file or the folder counted, a.dmp would go too.
    PruneDumpFolder(folder.path(), 2);
    EXPECT_EQ(remaining(folder.path()), (QStringList{"a.dmp", "b.DMP", "c.dmp.txt", "d.dmp"}));
}

static qint64 tracerOfThisProcess()
{
    return TracerOf(QCoreApplication::applicationPid());
}

// The tests run beside the test program: the dump tool is put there, or
// taken away, by each test.
class DumpWatcherTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too. The tool must be gone afterwards, because QFile::copy
    // refuses to overwrite and the next case that copies it would fail.
    void TearDown() override
    {
        StopDumpWatcher();
        QFile::remove(DumpToolPath());
    }
};

TEST_F(DumpWatcherTest, MissingToolIsLoggedOnceTheLogIsOpenAndTheRunGoesOn)
{
    QFile::remove(DumpToolPath());
    const RunLog log(GetSysLoggerDir());
    // The start-up's order: the watcher starts before the log is open.
    StartDumpWatcher();
    StartSysLog();
    // The failed start came before the log was open, so its message can only be written by this
    // later call.
    ReportDumpWatcherStart();
    WriteExitSysLog();
    EXPECT_EQ(DumpToolProcessId(), 0);
    EXPECT_TRUE(log.Text().contains("[Info] -> Fail to start procdump.\r\n"));
}

// The tool waits beside the process, tracing nothing, until it is stopped.
TEST_F(DumpWatcherTest, ToolWaitsBesideThisProcessWithoutTracingItUntilStopped)
{
    ASSERT_TRUE(QFile::copy(PELMORA_APP_DIR "/procdump", DumpToolPath()));
    StartDumpWatcher();
    const qint64 tool = DumpToolProcessId();
    ASSERT_GT(tool, 0);
    // The process id exists before the tool is ready, so readiness is polled for, with a generous
    // limit for a loaded machine.
    EXPECT_TRUE(PollFor([] { return IsFaultToolReady(); }, 120000));
    EXPECT_EQ(tracerOfThisProcess(), 0);
    EXPECT_TRUE(QDir(QCoreApplication::applicationDirPath() + "/Dump").exists());

    StopDumpWatcher();
    EXPECT_EQ(DumpToolProcessId(), 0);
    EXPECT_FALSE(IsFaultToolReady());
    EXPECT_EQ(tracerOfThisProcess(), 0);
    EXPECT_TRUE(remaining(GetDumpDir()).filter(".dmp").isEmpty());
}
