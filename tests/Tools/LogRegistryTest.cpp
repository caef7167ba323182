/*
 * Exercises the registry of named loggers, the configuration a logger takes from a file or from
 * direct calls, and the text helpers beneath them. The fixture cases begin with the library
 * released, start it with InitLogSystem where they need it, create loggers by name and look them
 * up again with FindLog. Cases about configuration files write one first and then hand its path to
 * an existing logger. While the library runs, a sender thread re-reads those files, so the checks
 * on a registered logger's settings are made under the registry lock.
 */
#include "LogTestSupport.h"

#include "Tools/BrennLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/LogText.h"
#include "Tools/RemoteSender.h"

#include <QRegularExpression>

using namespace BrennUtil;

// Adds one shortcut to the shared fixture, for cases that differ only in the text of the
// configuration file.
class LogRegistry : public LogLibraryTest
{
protected:
    // A logger "Info" created and given the configuration file made of p_body.
    BaseLog *ConfiguredFrom(const QByteArray &p_body)
    {
        const QString file = Path("log.cfg");
        WriteBytes(file, p_body);
        // The logger has to exist before it is given a file, and the file is already complete by
        // then, so the first read finds it.
        InitLogSystem();
        CreateLog("Info");
        SetLogConfigFile("Info", Local(file));
        // The pointer refers to the registry's own logger; callers do not use it after
        // ReleaseAllLogs.
        return FindLog("Info");
    }
};

TEST_F(LogRegistry, CreateNeedsAStartedLibraryAndAFreeName)
{
    EXPECT_FALSE(CreateLog("Info"));
    EXPECT_EQ(FindLog("Info"), nullptr);

    InitLogSystem();
    EXPECT_FALSE(CreateLog(""));
    ASSERT_TRUE(CreateLog("Info"));
    EXPECT_TRUE(CreateLog("info")); // names are case-sensitive
    {
        LogLock lock(LogRegistryLock());
        LogConfig config = FindLog("Info")->Config();
        // Marks this logger with a value that differs from the console default, so that the check
        // after the refused second creation shows that the first logger and its settings were
        // kept, not replaced.
        config.OutFlag = FileOutput;
        ConfigLog(FindLog("Info"), config);
    }
    EXPECT_FALSE(CreateLog("Info"));
    LogLock lock(LogRegistryLock());
    EXPECT_EQ(FindLog("Info")->Config().OutFlag, uint32_t(FileOutput));
    EXPECT_NE(FindLog("Info"), FindLog("info"));
    EXPECT_TRUE(LogExists("info"));
    EXPECT_FALSE(LogExists("INFO"));
}

TEST_F(LogRegistry, ANewLoggerWritesToTheConsoleWithTime)
{
    InitLogSystem();
    ASSERT_TRUE(CreateLog("Net"));
    LogLock lock(LogRegistryLock());
    const BaseLog *log = FindLog("Net");
    EXPECT_EQ(log->Kind(), TextLogKind);
    // Comparing with a default LogConfig would still pass if a default changed, so the checks
    // after it also pin the single values.
    LogConfig expected;
    expected.Enable = true;
    EXPECT_EQ(log->Config(), expected);
    EXPECT_EQ(log->Config().OutFlag, uint32_t(ConsoleOutput));
    EXPECT_TRUE(log->Config().WithTime);
    EXPECT_TRUE(log->Config().Overwrite);
    EXPECT_TRUE(log->ConfigFilePath().empty());
    EXPECT_TRUE(log->LogFilePath().empty());
}

TEST_F(LogRegistry, OutFlagWords)
{
    // The words are bits that add up: file 1, stdout 2, remote 4, and 8 for a word that is not
    // recognized. Letter case does not matter, so "File|REMOTE" gives 1 + 4 = 5. Spaces are not
    // trimmed: "file | stdout" holds "file " and " stdout", both unknown, hence 8. A value without
    // a single word falls back to the console, 2.
    const struct
    {
        const char *value;
        uint32_t flag;
    } cases[] = {
        {"File|REMOTE", 5},  {"", 2},       {"|", 2},     {"file | stdout", 8},
        {"file||remote", 5}, {"stdout", 2}, {"debug", 8}, {"FILE|Stdout|remote|x", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        BaseLog *log = ConfiguredFrom(QByteArray("[Info]\nEnable=1\nOutFlag=") + c.value + "\n");
        LogLock lock(LogRegistryLock());
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->Config().OutFlag, c.flag);
        // Frees the name "Info" for the next row; otherwise CreateLog would refuse it and the old
        // logger would be configured again.
        ReleaseAllLogs();
    }
}

TEST_F(LogRegistry, EnableValues)
{
    // The value is read as a number and anything but zero enables, even -1. Text that is no
    // number, an empty value and a missing key all count as zero.
    const struct
    {
        const char *line;
        bool enabled;
    } cases[] = {{"Enable=2", true}, {"Enable=-1", true}, {"Enable=yes", false},
                 {"Enable=", false}, {"Enable=0", false}, {"Other=1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        BaseLog *log = ConfiguredFrom(QByteArray("[Info]\n") + c.line + "\n");
        LogLock lock(LogRegistryLock());
        EXPECT_EQ(log->Config().Enable, c.enabled);
        ReleaseAllLogs();
    }
}

TEST_F(LogRegistry, EveryKeyIsRead)
{
    // WithTime and Overwrite are on by default and are switched off here, so a key that was not
    // read would show up in the comparison.
    BaseLog *log = ConfiguredFrom("[Info]\nEnable=1\nOutFlag=file\nWithTime=0\nWithMillisecond=1\n"
                                  "WithSrcFile=1\nWithFunction=1\nDestUrl=http://h:81/p\n"
                                  "Overwrite=0\nFlushBufferImmediately=1\nGenNewLogFileDaily=1\n"
                                  "LogFileDir=/tmp/x\nLogFileName=a.log\n");
    LogLock lock(LogRegistryLock());
    LogConfig expected;
    expected.Enable = true;
    expected.OutFlag = FileOutput;
    expected.WithTime = false;
    expected.WithMillisecond = true;
    expected.WithSrcFile = true;
    expected.WithFunction = true;
    expected.DestUrl = "http://h:81/p";
    expected.Overwrite = false;
    expected.FlushBufferImmediately = true;
    expected.GenNewLogFileDaily = true;
    expected.LogFileDir = "/tmp/x";
    expected.LogFileName = "a.log";
    EXPECT_EQ(log->Config(), expected);
    // The path is the folder and the name joined, with no date in it although a new file per day
    // is asked for.
    EXPECT_EQ(log->LogFilePath(), "/tmp/x/a.log");
}

TEST_F(LogRegistry, AFileWithoutTheSectionDisablesTheLogger)
{
    // A logger reads the section that bears its own name. Without one it is disabled and its other
    // settings keep their defaults, but the path of the file is kept, unlike that of a missing
    // file.
    BaseLog *log = ConfiguredFrom("[Other]\nEnable=1\n");
    LogLock lock(LogRegistryLock());
    EXPECT_FALSE(log->Config().Enable);
    EXPECT_EQ(log->Config().OutFlag, uint32_t(ConsoleOutput));
    EXPECT_TRUE(log->Config().WithTime);
    EXPECT_TRUE(log->Config().Overwrite);
    EXPECT_FALSE(log->ConfigFilePath().empty());
}

TEST_F(LogRegistry, AMissingConfigurationFileIsForgotten)
{
    InitLogSystem();
    CreateLog("Info");
    SetLogConfigFile("Info", Local(Path("absent.cfg")));
    LogLock lock(LogRegistryLock());
    // A new logger is enabled, so it is the failed read that switched it off.
    EXPECT_FALSE(FindLog("Info")->Config().Enable);
    EXPECT_TRUE(FindLog("Info")->ConfigFilePath().empty());
}

TEST_F(LogRegistry, ABareConfigurationFileNameLiesBesideTheProgram)
{
    const QString name = "registry-test.cfg";
    // A name without a folder is completed with the folder of the executable, not with the working
    // directory.
    const QString beside = QCoreApplication::applicationDirPath() + '/' + name;
    WriteBytes(beside, "[Info]\nEnable=1\nOutFlag=remote\n");
    InitLogSystem();
    CreateLog("Info");
    SetLogConfigFile("Info", Local(name));
    LogLock lock(LogRegistryLock());
    EXPECT_EQ(FindLog("Info")->ConfigFilePath(), Local(beside));
    EXPECT_EQ(FindLog("Info")->Config().OutFlag, uint32_t(RemoteOutput));
    // The file lies outside the temporary folder, so the fixture does not remove it. The checks
    // above use EXPECT, which carries on after a failure and still reaches this line.
    QFile::remove(beside);
}

TEST_F(LogRegistry, DirectConfigurationKeepsThePathOnALetterCaseChange)
{
    InitLogSystem();
    CreateLog("Info");
    SetLogFile("Info", Folder(), "Day.log");
    LogLock lock(LogRegistryLock());
    BaseLog *log = FindLog("Info");
    const std::string path = log->LogFilePath();
    EXPECT_EQ(path, Folder() + "/Day.log");

    // This is a copy: changes to it reach the logger only through ConfigLog.
    LogConfig config = log->Config();
    config.LogFileName = "DAY.LOG";
    ConfigLog(log, config);
    EXPECT_EQ(log->Config().LogFileName, "DAY.LOG");
    // File names are compared without regard to letter case, so the new spelling is stored but the
    // path chosen first stays in use.
    EXPECT_EQ(log->LogFilePath(), path);

    config.LogFileName = "Other.log";
    ConfigLog(log, config);
    EXPECT_EQ(log->LogFilePath(), Folder() + "/Other.log");
}

TEST_F(LogRegistry, SetLogFileAndPlainFileOutput)
{
    InitLogSystem();
    CreateLog("Info");
    SetPlainFileOutput("Info");
    // Sets only the folder and the name; the plain file output chosen just before stays in force.
    SetLogFile("Info", Folder(), "x.log");
    // An unknown name is ignored and does not create a logger.
    SetLogFile("Nobody", Folder(), "y.log");
    LogLock lock(LogRegistryLock());
    const LogConfig &config = FindLog("Info")->Config();
    EXPECT_TRUE(config.Enable);
    EXPECT_EQ(config.OutFlag, uint32_t(FileOutput));
    EXPECT_FALSE(config.WithTime);
    EXPECT_FALSE(config.Overwrite);
    EXPECT_EQ(config.LogFileDir, Folder());
    EXPECT_EQ(config.LogFileName, "x.log");
    EXPECT_EQ(FindLog("Nobody"), nullptr);
}

TEST_F(LogRegistry, TheSenderReReadsTheConfigurationFile)
{
    BaseLog *log =
        ConfiguredFrom("[Info]\nEnable=1\nOutFlag=file\nLogFileDir=" + m_dir.path().toLocal8Bit() +
                       "\nLogFileName=a.log\n");
    std::string firstPath;
    {
        LogLock lock(LogRegistryLock());
        firstPath = log->LogFilePath();
    }
    // Takes the lock anew for each poll. Holding it across the wait would keep the sender from
    // ever applying the new file.
    const auto outFlag = [log] {
        LogLock lock(LogRegistryLock());
        return log->Config().OutFlag;
    };

    // Only the outputs change: the same file stays chosen.
    WriteBytes(Path("log.cfg"), "[Info]\nEnable=1\nOutFlag=file|stdout\nLogFileDir=" +
                                    m_dir.path().toLocal8Bit() + "\nLogFileName=A.LOG\n");
    WakeRemoteSender();
    // 3 is file 1 plus stdout 2, a value that only the rewritten file can have brought.
    ASSERT_TRUE(WaitFor([&] { return outFlag() == 3; }, 60000));
    {
        LogLock lock(LogRegistryLock());
        EXPECT_EQ(log->Config().LogFileName, "A.LOG");
        EXPECT_EQ(log->LogFilePath(), firstPath);
    }

    // A new file name chooses a new file, without being woken: the period runs out.
    WriteBytes(Path("log.cfg"), "[Info]\nEnable=1\nOutFlag=file\nLogFileDir=" +
                                    m_dir.path().toLocal8Bit() + "\nLogFileName=b.log\n");
    // The flag falls from 3 back to 1, which shows that the second rewrite has been read.
    ASSERT_TRUE(WaitFor([&] { return outFlag() == 1; }, 60000));
    {
        LogLock lock(LogRegistryLock());
        EXPECT_EQ(log->LogFilePath(), Folder() + "/b.log");
    }

    // A deleted file leaves the last configuration in force.  The sender
    // re-reads the files in the same pass, under the same lock, as it empties
    // the remote queue: an entry it took shows that the pass has run.
    QFile::remove(Path("log.cfg"));
    {
        LogLock lock(LogRegistryLock());
        // The entry serves only as a marker for the pass.
        PushRemote(LibraryState().RemoteTextQueue, "NoSuchLogger", "x");
    }
    WakeRemoteSender();
    ASSERT_TRUE(WaitFor(
        [] {
            LogLock lock(LogRegistryLock());
            return LibraryState().RemoteTextQueue.empty();
        },
        60000));
    LogLock lock(LogRegistryLock());
    // A file that vanishes later is treated differently from one missing at the start, which
    // disables the logger and clears its path.
    EXPECT_EQ(log->Config().OutFlag, uint32_t(FileOutput));
    EXPECT_FALSE(log->ConfigFilePath().empty());
}

TEST_F(LogRegistry, ReleaseWithoutStartReturns)
{
    // SetUp has already released the library, so this is a further release with nothing started.
    ReleaseAllLogs();
    EXPECT_FALSE(CreateLog("Info"));
}

TEST_F(LogRegistry, AfterReleaseNothingIsWrittenAndNoBufferIsUsed)
{
    InitLogSystem();
    ASSERT_TRUE(CreateLog("Info"));
    ReleaseAllLogs();

    // The library counts as not started: nothing can be created or found ...
    EXPECT_FALSE(CreateLog("Info"));
    LogLock lock(LogRegistryLock());
    EXPECT_EQ(FindLog("Info"), nullptr);

    // ... and a logger outside the registry finds no line buffer to write into.
    BrennLog stray("Stray");
    // The stray logger gets a complete file configuration, so a missing output setting cannot be
    // the reason that no file appears.
    LogConfig config = stray.Config();
    config.OutFlag = FileOutput;
    config.LogFileDir = Folder();
    config.LogFileName = "stray.log";
    stray.Configure(config);
    stray.Write(__FILE__, __func__, __LINE__, "%s", "lost");
    EXPECT_FALSE(QFile::exists(Path("stray.log")));

    // A new start works again.
    InitLogSystem();
    // The release emptied the registry, so the same name is free again.
    EXPECT_TRUE(CreateLog("Info"));
}

TEST(LogTextHelpers, SplitAndCompare)
{
    // The old content shows that SplitString replaces the list instead of adding to it. Empty
    // pieces are dropped, and an empty separator yields no pieces at all.
    std::vector<std::string> pieces{"old"};
    SplitString("a||b|", "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
    SplitString("ab", "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"ab"}));
    SplitString("", "|", pieces);
    EXPECT_TRUE(pieces.empty());
    SplitString("a|b", "", pieces);
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(EqualsNoCase("Day.LOG", "day.log"));
    EXPECT_FALSE(EqualsNoCase("day.log", "day.lo"));
}

TEST(LogTextHelpers, CombinePath)
{
    // The second path is resolved against the first: "../" climbs one folder, an absolute path
    // replaces the first altogether, and a result that is too long comes back empty.
    EXPECT_EQ(CombinePath("/a/b", "c.log"), "/a/b/c.log");
    EXPECT_EQ(CombinePath("/a/b/", "./c.log"), "/a/b/c.log");
    EXPECT_EQ(CombinePath("/a/b", "../c.log"), "/a/c.log");
    EXPECT_EQ(CombinePath("/a/b", "/x/c.log"), "/x/c.log");
    EXPECT_EQ(CombinePath("/a", std::string(300, 'n')), "");
    EXPECT_EQ(GetFileNamePart("/a/b/c.cpp"), "c.cpp");
    EXPECT_EQ(GetDirPart("/a/b/c.cpp"), "/a/b");
    EXPECT_EQ(GetFileNamePart("c.cpp"), "c.cpp");
    EXPECT_TRUE(IsBareFileName("x.cfg"));
    EXPECT_FALSE(IsBareFileName("d/x.cfg"));
    // Backslash and colon also count as path marks, although the other paths here use slashes.
    EXPECT_FALSE(IsBareFileName("d\\x.cfg"));
    EXPECT_FALSE(IsBareFileName("c:x.cfg"));
    EXPECT_EQ(FindText("a.b.c", "."), 1u);
    EXPECT_EQ(FindLastText("a.b.c", "."), 3u);
    EXPECT_EQ(FindText("abc", "."), std::string::npos);
}

TEST(LogTextHelpers, TimeTextsAndCodePage)
{
    const QString date = QString::fromStdString(GetDateText());
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d$").match(date).hasMatch());
    const QString time = QString::fromStdString(GetTimeText(false));
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(time).hasMatch())
        << time.toStdString();
    // Four characters more than the 19 of the form matched above.
    EXPECT_EQ(GetTimeText(true).size(), 23u);
    // The degree sign lies outside ASCII and takes two bytes in UTF-8, so a plain
    // byte-by-character copy would fail here.
    const std::string local = WideToLocal(L"Grad\u00b0");
    EXPECT_EQ(LocalToWide(local), L"Grad\u00b0");
    EXPECT_EQ(local, "Grad\xc2\xb0"); // the local 8-bit code page is UTF-8
}
