/*
 * Checks the system log through the files it leaves in a folder beside the test program.
 * StartSysLog prunes old files, opens the file of the day and writes a header; CSysLogger::Write
 * adds lines until WriteExitSysLog ends the log. The logger registry, the log folder and the
 * settings file are shared by the whole process, so the fixture resets them around each test. Two
 * tests in the same program folder must therefore not run at the same time.
 */
#include "LogTestSupport.h"
#include "RunLog.h"

#include "Tools/AppDirs.h"
#include "Tools/BrennFormattedBinLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/SysLogger.h"
#include "app/SysLogStart.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <thread>
#include <vector>

namespace {

// The first two header lines, which are the same for each start. The third is matched by
// VersionLine, since the ten digits in it are not fixed.
const QByteArray StartLines = "[Info] ->                  \r\n"
                              "[Info] -> ---------- Start Sys ----------\r\n";
const QByteArray ExitLine = "[Info] -> ---------- Exit Sys ----------\r\n";
const QRegularExpression
    VersionLine("^\\[Info\\] -> Software Version: 1\\.1\\.29  \\(\\d{10}\\)\r\n");

QString LogFolder()
{
    return QCoreApplication::applicationDirPath() + "/SysLogger";
}

// With the year first, sorting by name is also sorting by date, which the pruning cases rely on.
QString DayName(const QDate &p_day)
{
    return p_day.toString("yyyy-MM-dd") + ".log";
}

// Counts from 0: DatedName(0) is "2020-01-01.log" and DatedName(104) is "2020-04-14.log".
QString DatedName(int p_day)
{
    return DayName(QDate(2020, 1, 1).addDays(p_day));
}

// The name of the day log StartSysLog opened: the date of its start.
QString StartedName()
{
    return QFileInfo(CSysLogger::GetLogFilePath()).fileName();
}

QStringList LogFiles()
{
    // Lists plain files only, so the subfolder of the pruning test does not show up here.
    QStringList names = QDir(LogFolder()).entryList(QDir::Files);
    names.sort();
    return names;
}

} // namespace

class SysLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loggers are released before their folder is removed, so that none from an earlier test
        // carries on with a deleted file.
        BrennUtil::ReleaseAllLogs();
        QDir(LogFolder()).removeRecursively();
        QFile::remove(ConfigPath());
        // Called for its effect, after the removal: the folder has to exist again, since
        // mkdir("subfolder") in the pruning test creates no parent folders.
        GetSysLoggerDir();
    }
    void TearDown() override
    {
        BrennUtil::ReleaseAllLogs();
        QDir(LogFolder()).removeRecursively();
        QFile::remove(ConfigPath());
    }

    static QString ConfigPath()
    {
        return QCoreApplication::applicationDirPath() + "/Config/SysConfig.ini";
    }

    // Each settings file of a test differs in size from the one before: the
    // settings reader of one process takes a file of the same size and time
    // for unchanged.
    void SetMaxLogFileNum(const QByteArray &p_value)
    {
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/Config");
        m_padding += 'x';
        WriteBytes(ConfigPath(), "MaxLogFileNum=" + p_value + "\nPadding=" + m_padding + "\n");
    }

    QByteArray m_padding;

    // The "old" line lets a test tell a file that was continued from one that was made anew.
    static void MakeFiles(const QStringList &p_names)
    {
        for (const QString &name : p_names)
            WriteBytes(LogFolder() + '/' + name, "old\r\n");
    }
};

TEST_F(SysLog, TheDayFileOpensWithItsHeaderAndEndsWithTheExitLine)
{
    // A write before the start is lost and does not create a file either.
    CSysLogger::Write("dropped before the start");
    EXPECT_TRUE(LogFiles().isEmpty());

    const QDate before = QDate::currentDate();
    StartSysLog();
    const QDate after = QDate::currentDate();
    // Named by the day of the start, which may lie either side of midnight.
    const QString path = CSysLogger::GetLogFilePath();
    // The doubled slash is part of the path GetLogFilePath returns, and the comparison is one of
    // plain strings.
    EXPECT_TRUE(path == LogFolder() + "//" + DayName(before) ||
                path == LogFolder() + "//" + DayName(after))
        << path.toStdString();
    // Created after the start, so its text leaves out the header, which is checked on the whole
    // file instead.
    const RunLog log(LogFolder());
    const QByteArray text = ReadBytes(path);
    ASSERT_TRUE(text.startsWith(StartLines)) << text.toStdString();
    EXPECT_TRUE(VersionLine.match(QString::fromLatin1(text.mid(StartLines.size()))).hasMatch())
        << text.toStdString();

    // The percent sign shows that the text is not taken as a format string.
    CSysLogger::Write("50% done");
    CSysLogger::Write("");
    CSysLogger::Write("optional", false);
    WriteExitSysLog();
    CSysLogger::Write("dropped after the exit");

    EXPECT_EQ(log.Text(), "[Info] -> 50% done\r\n[Info] -> \r\n" + ExitLine);
    EXPECT_EQ(LogFiles(), QStringList{StartedName()});
}

TEST_F(SysLog, ASecondStartOnTheSameDayContinuesTheFile)
{
    // Created before the first start, so here the text includes the headers of both runs.
    const RunLog log(LogFolder());
    StartSysLog();
    WriteExitSysLog();
    const QByteArray firstRun = log.Text();
    StartSysLog();
    WriteExitSysLog();
    const QByteArray both = log.Text();
    // Works because the lines carry no time: both runs write the same number of bytes.
    EXPECT_EQ(both.size(), 2 * firstRun.size());
    EXPECT_TRUE(both.startsWith(firstRun));
    EXPECT_TRUE(firstRun.endsWith(ExitLine));
    EXPECT_TRUE(both.mid(firstRun.size()).startsWith(StartLines));
}

// Files beyond the limit are deleted in name order from the front. Digits sort before letters, so
// "calib.csv" goes last: with four files and limit 2, the two oldest dated ones go. The file of
// the new start is not counted, so 100 files stay at the default limit and become 101. A limit
// that is negative or no number acts like 0 and clears the folder of files.
TEST_F(SysLog, OldFilesArePrunedToTheLimit)
{
    QStringList hundred, hundredFive;
    // The first 100 names go to one list and the last five to the other, which is then completed
    // to all 105.
    for (int day = 0; day < 105; ++day)
        (day < 100 ? hundred : hundredFive) << DatedName(day);
    hundredFive = hundred + hundredFive;
    const QString earlierToday = DayName(QDate::currentDate());

    const struct
    {
        const char *name;
        QStringList files;
        QByteArray limit; // empty: no settings file
        QStringList deleted;
    } cases[] = {
        {"100 files, default limit", hundred, "", {}},
        {"105 files, default limit",
         hundredFive,
         "",
         {DatedName(0), DatedName(1), DatedName(2), DatedName(3), DatedName(4)}},
        {"measurement file sorts last",
         {"calib.csv", DatedName(0), DatedName(1), DatedName(2)},
         "2",
         {DatedName(0), DatedName(1)}},
        {"dated files go before the measurement file",
         {"calib.csv", DatedName(0), DatedName(1)},
         "1",
         {DatedName(0), DatedName(1)}},
        {"limit 0",
         {"calib.csv", DatedName(0), earlierToday},
         "0",
         {"calib.csv", DatedName(0), earlierToday}},
        {"limit not a number", {"calib.csv", DatedName(0)}, "abc", {"calib.csv", DatedName(0)}},
        {"negative limit", {"calib.csv", DatedName(0)}, "-5", {"calib.csv", DatedName(0)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls this once per test only; each case needs an empty folder and no
        // settings file of its own accord.
        SetUp();
        MakeFiles(c.files);
        // Must survive even limit 0, and must not count as a file: with it, 100 files still lose
        // none.
        QDir(LogFolder()).mkdir("subfolder");
        if (!c.limit.isEmpty())
            SetMaxLogFileNum(c.limit);

        StartSysLog();
        WriteExitSysLog();

        QStringList expected = c.files;
        for (const QString &name : c.deleted)
            expected.removeAll(name);
        // Today's file is there after the start in any case, even when limit 0 has just deleted an
        // earlier one.
        if (!expected.contains(StartedName()))
            expected << StartedName();
        expected.sort();
        EXPECT_EQ(LogFiles(), expected);
        EXPECT_TRUE(QDir(LogFolder() + "/subfolder").exists());
        // A day file deleted by the pruning is made anew with the header.
        EXPECT_TRUE(
            ReadBytes(CSysLogger::GetLogFilePath())
                .startsWith(c.files.contains(StartedName()) && !c.deleted.contains(StartedName())
                                ? "old\r\n" + StartLines
                                : StartLines));
    }
}

TEST_F(SysLog, LinesOfManyThreadsNeverInterleave)
{
    StartSysLog();
    // The pattern below reads the thread number as a single digit, so no more than ten threads
    // fit.
    const int threads = 8;
    const int linesEach = 500;
    const QString filler(200, 'x');
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < linesEach; ++i)
                CSysLogger::Write(QString("T%1 L%2 %3 end").arg(t).arg(i).arg(filler));
        });
    // All writers must be done before the exit line, because later writes are dropped.
    for (std::thread &writer : writers)
        writer.join();
    WriteExitSysLog();

    const QList<QByteArray> lines = ReadBytes(CSysLogger::GetLogFilePath()).split('\n');
    const QRegularExpression entry("^\\[Info\\] -> T(\\d) L(\\d+) x{200} end\r$");
    std::vector<int> nextLine(threads, 0);
    int entries = 0;
    for (const QByteArray &line : lines) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        // Passes over header and exit line. A torn line would be passed over as well, but then the
        // count after the loop falls short.
        if (!match.hasMatch())
            continue;
        ++entries;
        // Lines of one thread keep their order.
        const int thread = match.captured(1).toInt();
        EXPECT_EQ(match.captured(2).toInt(), nextLine[thread]++);
    }
    EXPECT_EQ(entries, threads * linesEach);
    // That is 4000 entries, three header lines, one exit line and the empty piece after the last
    // line break: 4005.
    EXPECT_EQ(lines.size(), threads * linesEach + 4 + 1); // header, exit line, final empty piece
}

TEST_F(SysLog, SocketDumpsStayWithinTheGivenBytes)
{
    StartSysLog();
    CSysLogger::SocketWrite("Rx", "AB", 2); // no logger "Socket": nothing happens
    {
        // Held while the registry is changed and given back at the end of the block, before the
        // next SocketWrite.
        LogLock lock(BrennUtil::LogRegistryLock());
        auto socket = std::make_unique<BrennUtil::BrennFormattedBinLog>("Socket");
        BrennUtil::LogConfig config;
        config.Enable = true;
        config.OutFlag = BrennUtil::FileOutput;
        // Without a time in the line, the output can be compared byte for byte.
        config.WithTime = false;
        config.LogFileDir = Local(LogFolder());
        config.LogFileName = "socket.log";
        socket->Configure(config);
        BrennUtil::LibraryState().LogRegistry.emplace("Socket", std::move(socket));
    }
    // A size beyond the data is cut to the data.
    CSysLogger::SocketWrite("Rx", QByteArray("AB"), 100);
    // The label gives the 2 bytes really written, not the 100 asked for. The hex part is padded to
    // a fixed width, here 6 + 43 = 49 characters, before the same bytes follow as text.
    EXPECT_EQ(ReadBytes(LogFolder() + "/socket.log"),
              "[Socket] -> Rx(2 bytes)\r\n41 42 " + QByteArray(43, ' ') + "A  B  \r\n\r\n");
}
