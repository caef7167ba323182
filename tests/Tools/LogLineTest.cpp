/*
 * Tests text loggers from configuration to the finished line: its layout, its length, and the file
 * or remote queue it reaches. Most cases take the registered logger "Net", let FileLog point it at
 * a file in the test folder, then hold the registry lock while they write and read the result
 * back. The loggers share the library's state, such as the line buffer, the table of log files and
 * the remote queue, and several cases look into it directly. File names that carry a time stamp
 * are tested with a clock the test sets itself.
 */
#include "LogTestSupport.h"

#include "Tools/BrennBinLog.h"
#include "Tools/BrennLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/LogText.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>

using namespace BrennUtil;

namespace {

// A clock that the test moves: a fixed local noon, then whole days on.
std::time_t clockSeconds = 0;

// The library takes the clock as a plain function, so the time it reports has to come from a
// global.
LocalTime movedClock()
{
    LocalTime now;
    ::localtime_r(&clockSeconds, &now.Time);
    return now;
}

// Hands the logging library the moved clock for the life of the object.
class MovedClock
{
public:
    // tm counts years from 1900 and months from 0, so this is 1 March 2026, 12:00:00 local time.
    // The -1 leaves it to mktime to find out whether daylight saving applies.
    MovedClock()
    {
        std::tm noon{};
        noon.tm_year = 2026 - 1900;
        noon.tm_mon = 2;
        noon.tm_mday = 1;
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        clockSeconds = std::mktime(&noon);
        SetLocalClock(movedClock);
    }
    // Without this, later tests would go on with the time set here.
    ~MovedClock() { SetLocalClock(nullptr); }
    // Adds 24 hours rather than a calendar day, so the time of day stays at noon as long as no
    // clock change falls in between.
    void NextDay() { clockSeconds += 24 * 3600; }
};

} // namespace

class LogLine : public LogLibraryTest
{
protected:
    // The library is initialised before "Net" is created, and FileLog and the tests rely on
    // finding that logger by name.
    void SetUp() override
    {
        LogLibraryTest::SetUp();
        InitLogSystem();
        ASSERT_TRUE(CreateLog("Net"));
    }

    // Configures "Net" to write into p_fileName of the test folder.
    BaseLog *FileLog(const std::function<void(LogConfig &)> &p_change = {},
                     const std::string &p_name = "Net", const std::string &p_fileName = "net.log")
    {
        // Held for the set-up alone and released on return; a test takes the lock again for its
        // own writes.
        LogLock lock(LogRegistryLock());
        BaseLog *log = FindLog(p_name);
        LogConfig config;
        config.Enable = true;
        config.OutFlag = FileOutput;
        config.WithTime = false;
        config.LogFileDir = Folder();
        config.LogFileName = p_fileName;
        // Runs after the defaults are set, so a test can override each of them, the folder
        // included. An empty function is skipped, as calling it would throw.
        if (p_change)
            p_change(config);
        ConfigLog(log, config);
        return log;
    }

    QByteArray FileText(const QString &p_name = "net.log") const { return ReadBytes(Path(p_name)); }
};

TEST_F(LogLine, EveryLayout)
{
    const QString time = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d";
    const struct
    {
        // The function name appears only inside the parentheses of the source part, so
        // withFunction changes nothing without withSrcFile. An empty source path or a line number
        // of 0 drops the whole source part, and a path is cut to its file name.
        bool withTime, withSrcFile, withFunction;
        const char *srcFile;
        int line;
        QString expected; // a pattern: the time is the only part that varies
    } cases[] = {
        {true, true, true, "/src/dev/Card.cpp", 12,
         time + " Card\\.cpp\\(Send,12\\) \\[Net\\] -> abc\r\n"},
        {true, true, false, "/src/dev/Card.cpp", 12,
         time + " Card\\.cpp\\(12\\) \\[Net\\] -> abc\r\n"},
        {true, false, true, "/src/dev/Card.cpp", 12, time + " \\[Net\\] -> abc\r\n"},
        {false, true, true, "/src/dev/Card.cpp", 12,
         "Card\\.cpp\\(Send,12\\) \\[Net\\] -> abc\r\n"},
        {false, true, false, "/src/dev/Card.cpp", 12, "Card\\.cpp\\(12\\) \\[Net\\] -> abc\r\n"},
        {false, false, false, "/src/dev/Card.cpp", 12, "\\[Net\\] -> abc\r\n"},
        {false, true, true, "/src/dev/Card.cpp", 0, "\\[Net\\] -> abc\r\n"},
        {false, true, true, "", 12, "\\[Net\\] -> abc\r\n"},
        {false, true, true, "Card.cpp", 7, "Card\\.cpp\\(Send,7\\) \\[Net\\] -> abc\r\n"},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(index);
        // A file for each case, so the text read back holds that case's line alone and not those
        // of the cases before.
        const std::string fileName = "layout" + std::to_string(index++) + ".log";
        BaseLog *log = FileLog(
            [&](LogConfig &config) {
                config.WithTime = c.withTime;
                config.WithSrcFile = c.withSrcFile;
                config.WithFunction = c.withFunction;
            },
            "Net", fileName);
        LogLock lock(LogRegistryLock());
        log->Write(c.srcFile, "Send", c.line, "%s", "abc");
        const QString text = QString::fromLocal8Bit(FileText(QString::fromStdString(fileName)));
        EXPECT_TRUE(QRegularExpression("^" + c.expected + "$").match(text).hasMatch())
            << text.toStdString();
    }
}

TEST_F(LogLine, MillisecondsFollowTheSeconds)
{
    BaseLog *log = FileLog([](LogConfig &config) {
        config.WithTime = true;
        config.WithMillisecond = true;
    });
    LogLock lock(LogRegistryLock());
    log->Write(__FILE__, __func__, __LINE__, "%s", "x");
    const QString text = QString::fromLocal8Bit(FileText());
    EXPECT_TRUE(QRegularExpression(
                    "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[Net\\] -> x\r\n$")
                    .match(text)
                    .hasMatch())
        << text.toStdString();
}

TEST_F(LogLine, TheMessageIsNeverReadAsAFormat)
{
    BaseLog *log = FileLog();
    LogLock lock(LogRegistryLock());
    // The percent signs are in the argument, not in the format, and must survive every later step:
    // a second formatting pass would take "%s" and "%n" for conversions.
    log->Write(__FILE__, __func__, __LINE__, "%s", "50% done %s %n %d");
    // A caller's own format is a format: its conversions are made.
    log->Write(__FILE__, __func__, __LINE__, "%d%% of %s", 50, "it");
    EXPECT_EQ(FileText(), "[Net] -> 50% done %s %n %d\r\n[Net] -> 50% of it\r\n");
}

TEST_F(LogLine, LongMessagesAreWrittenWhole)
{
    BaseLog *log = FileLog();
    LogLock lock(LogRegistryLock());
    const std::string exact(1024, 'a');
    const std::string large(5000, 'b');
    log->Write(__FILE__, __func__, __LINE__, "%s", exact.c_str());
    log->Write(__FILE__, __func__, __LINE__, "%s", large.c_str());
    EXPECT_EQ(LibraryState().LargeLine, nullptr); // the heap line is freed after use
    // Written after the two long lines, so anything they left in the shared buffer would show up
    // behind this short text.
    log->Write(__FILE__, __func__, __LINE__, "%s", "short");
    // Between lines the shared buffer is all zeros again.
    const char *buffer = LibraryState().LogLineBuffer.get();
    // Looks at the full size of the buffer, not just the part the short line used.
    EXPECT_TRUE(std::all_of(buffer, buffer + LogLineBufferSize, [](char c) { return c == 0; }));
    const QByteArray expected = "[Net] -> " + QByteArray(exact.c_str()) + "\r\n[Net] -> " +
                                QByteArray(large.c_str()) + "\r\n[Net] -> short\r\n";
    EXPECT_EQ(FileText(), expected);
}

TEST_F(LogLine, WideMessages)
{
    BaseLog *log = FileLog();
    LogLock lock(LogRegistryLock());
    log->WriteWide(__FILE__, __func__, __LINE__, L"%ls %d", L"Grad\u00b0", 3);
    // The file holds the wide text in the local 8-bit encoding, so it is decoded the same way
    // before the comparison.
    EXPECT_EQ(QString::fromLocal8Bit(FileText()), QString::fromUtf8("[Net] -> Grad\u00b0 3\r\n"));
}

TEST_F(LogLine, ADisabledLoggerWritesNothing)
{
    BaseLog *log = FileLog([](LogConfig &config) { config.Enable = false; });
    LogLock lock(LogRegistryLock());
    log->Write(__FILE__, __func__, __LINE__, "%s", "x");
    // The file must not even be created, which an empty text from FileText() would not prove.
    EXPECT_FALSE(QFile::exists(Path("net.log")));
}

TEST_F(LogLine, StampedFileNamesBesideTheProgram)
{
    const QString logDir = QCoreApplication::applicationDirPath() + "/log";
    QDir(logDir).removeRecursively();
    LogLock lock(LogRegistryLock());
    BaseLog *log = FindLog("Net");
    // Starts from the logger's present settings, which name neither folder nor file. The library
    // then falls back to "log" beside the program and to a name made of the logger's name, date
    // and time.
    LogConfig config = log->Config();
    config.OutFlag = FileOutput;
    ConfigLog(log, config);
    const QString name = QString::fromStdString(GetFileNamePart(log->LogFilePath()));
    EXPECT_TRUE(QRegularExpression("^Net_\\d{8}_\\d{6}\\.log$").match(name).hasMatch())
        << name.toStdString();
    log->Write(__FILE__, __func__, __LINE__, "%s", "x");
    EXPECT_TRUE(QFile::exists(logDir + '/' + name));

    // With the same name and settings the binary logger differs in the extension, ".bl" instead of
    // ".log", so the two do not write into one file.
    BrennBinLog raw("Net");
    raw.Configure(config);
    EXPECT_TRUE(QRegularExpression("^Net_\\d{8}_\\d{6}\\.bl$")
                    .match(QString::fromStdString(GetFileNamePart(raw.LogFilePath())))
                    .hasMatch());
    QDir(logDir).removeRecursively();
}

TEST_F(LogLine, OverwriteEmptiesAtTheFirstWriteOnly)
{
    WriteBytes(Path("net.log"), "old\r\n");
    // Overwrite acts once per configuration: the line "1" replaces the old text, and "2" must be
    // appended and not empty the file again.
    BaseLog *log = FileLog([](LogConfig &config) { config.Overwrite = true; });
    LogLock lock(LogRegistryLock());
    log->Write(__FILE__, __func__, __LINE__, "%s", "1");
    log->Write(__FILE__, __func__, __LINE__, "%s", "2");
    EXPECT_EQ(FileText(), "[Net] -> 1\r\n[Net] -> 2\r\n");

    WriteBytes(Path("keep.log"), "old\r\n");
    // FileLog takes the registry lock while this test already holds it, so the lock has to let the
    // same thread in again.
    BaseLog *keep = FileLog([](LogConfig &config) { config.Overwrite = false; }, "Net", "keep.log");
    keep->Write(__FILE__, __func__, __LINE__, "%s", "3");
    EXPECT_EQ(FileText("keep.log"), "old\r\n[Net] -> 3\r\n");
}

TEST_F(LogLine, TwoLoggersShareOneFile)
{
    ASSERT_TRUE(CreateLog("Io"));
    BaseLog *net = FileLog();
    BaseLog *io = FileLog({}, "Io");
    LogLock lock(LogRegistryLock());
    net->Write(__FILE__, __func__, __LINE__, "%s", "a");
    io->Write(__FILE__, __func__, __LINE__, "%s", "b");
    net->Write(__FILE__, __func__, __LINE__, "%s", "c");
    EXPECT_EQ(FileText(), "[Net] -> a\r\n[Io] -> b\r\n[Net] -> c\r\n");
    // Both loggers name the same path and share one entry in the table; that keeps their lines in
    // the order of the calls.
    EXPECT_EQ(LibraryState().LogFileTable.size(), 1u);
}

TEST_F(LogLine, AnUnwritableFolderIsRetriedAtEveryLine)
{
    const QString blocked = Path("blocked");
    // A plain file under this name makes it impossible to create "blocked/sub", so the log file
    // cannot be opened.
    WriteBytes(blocked, "a file where the folder should be");
    BaseLog *log = FileLog([&](LogConfig &config) {
        config.OutFlag = FileOutput | RemoteOutput;
        config.LogFileDir = Local(blocked + "/sub");
    });
    LogLock lock(LogRegistryLock());
    log->Write(__FILE__, __func__, __LINE__, "%s", "lost");
    EXPECT_EQ(LibraryState().RemoteTextQueue.size(), 1u); // the other outputs still run

    QFile::remove(blocked);
    // With the obstacle gone, this write creates the folder and opens the file without a new
    // configuration. The line lost before is not made up for, so the file starts with "kept".
    log->Write(__FILE__, __func__, __LINE__, "%s", "kept");
    EXPECT_EQ(ReadBytes(blocked + "/sub/net.log"), "[Net] -> kept\r\n");
}

TEST_F(LogLine, TheRemoteQueueKeepsTheNewestThousand)
{
    BaseLog *log = FileLog([](LogConfig &config) { config.OutFlag = RemoteOutput; });
    LogLock lock(LogRegistryLock());
    for (int i = 0; i < 1001; ++i)
        log->Write(__FILE__, __func__, __LINE__, "%d", i);
    const RemoteQueue &queue = LibraryState().RemoteTextQueue;
    ASSERT_EQ(queue.size(), 1000u);
    EXPECT_EQ(queue.front().Name, "Net");
    EXPECT_EQ(queue.front().Payload, "[Net] -> 1\r\n");
    EXPECT_EQ(queue.back().Payload, "[Net] -> 1000\r\n");
}

TEST_F(LogLine, ANewDayStartsANewStampedFile)
{
    // Set before the logger is configured, as the file name carries the clock's date and time;
    // declared first, it also outlives the logger.
    MovedClock clock;
    BrennLog daily("Day");
    LogConfig config;
    config.Enable = true;
    config.OutFlag = FileOutput;
    config.WithTime = false;
    config.GenNewLogFileDaily = true;
    config.LogFileDir = Folder();
    LogLock lock(LogRegistryLock());
    daily.Configure(config);
    daily.Write(__FILE__, __func__, __LINE__, "%s", "before");
    const std::string first = daily.LogFilePath();
    EXPECT_EQ(first, Folder() + "/Day_20260301_120000.log");

    clock.NextDay();
    daily.Write(__FILE__, __func__, __LINE__, "%s", "after");
    // The date is checked at the write itself, so the first line of the new day already goes to
    // the new file.
    EXPECT_EQ(daily.LogFilePath(), Folder() + "/Day_20260302_120000.log");
    EXPECT_EQ(ReadBytes(QString::fromStdString(first)), "[Day] -> before\r\n");
    EXPECT_EQ(ReadBytes(QString::fromStdString(daily.LogFilePath())), "[Day] -> after\r\n");
    // The finished day's file leaves the table of log files, so entries do not pile up day after
    // day.
    EXPECT_EQ(LibraryState().LogFileTable.count(first), 0u);

    // With a file name of its own the logger keeps its file.
    config.LogFileName = "fixed.log";
    daily.Configure(config);
    clock.NextDay();
    daily.Write(__FILE__, __func__, __LINE__, "%s", "fixed");
    // GenNewLogFileDaily is still set and the day has changed again, yet a given name carries no
    // stamp and stays the same.
    EXPECT_EQ(daily.LogFilePath(), Folder() + "/fixed.log");
}
