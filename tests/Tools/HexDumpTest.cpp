/*
 * Fixes the byte layout of hex dumps and the outputs the two binary loggers serve. FormatHexDump
 * is first tested alone; then BrennFormattedBinLog wraps the same dump in a log record, and
 * BrennBinLog passes bytes on without any framing. The logger cases configure a logger, take the
 * registry lock, write, and compare the file in the test folder and the library's shared remote
 * queues with the expected bytes.
 */
#include "LogTestSupport.h"

#include "Tools/BrennBinLog.h"
#include "Tools/BrennFormattedBinLog.h"
#include "Tools/LogLibraryState.h"

using namespace BrennUtil;

namespace {

QByteArray Spaces(int p_count)
{
    return QByteArray(p_count, ' ');
}

} // namespace

TEST(HexDump, Layout)
{
    const QByteArray sixteen = "ABCDEFGHIJKLMNOP";
    // Sixteen hex cells of three characters and one blank make 49, the text column adds 15 cells
    // of three and a last one of two, and the line end two more: 49 + 47 + 2 = 98.
    const QByteArray fullLine = "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  "
                                "A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  P \r\n";
    ASSERT_EQ(fullLine.size(), 98);

    const struct
    {
        const char *name;
        QByteArray data;
        // In a short line the hex part is padded to the same 49 characters, so three bytes take 9
        // + 40; the text part is not padded. Bytes outside printable ASCII show as "..". A dump
        // whose last line is full ends with an extra line break, a short last line does not.
        QByteArray expected;
    } cases[] = {
        {"three bytes", QByteArray("AB\n"),
         "Rx(3 bytes)\r\n41 42 0A " + Spaces(40) + "A  B  .. \r\n"},
        {"one full line", sixteen, "Rx(16 bytes)\r\n" + fullLine + "\r\n"},
        {"one more byte", sixteen + "Z",
         "Rx(17 bytes)\r\n" + fullLine + "5A " + Spaces(46) + "Z  \r\n"},
        {"unprintable last of a line", QByteArray("ABCDEFGHIJKLMNO") + char(0x7F),
         "Rx(16 bytes)\r\n41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 7F  "
         "A  B  C  D  E  F  G  H  I  J  K  L  M  N  O  ..\r\n\r\n"},
        {"high bytes and control codes", QByteArray("\x80\xff\x01 ", 4),
         "Rx(4 bytes)\r\n80 FF 01 20 " + Spaces(37) + ".. .. ..    \r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QByteArray::fromStdString(FormatHexDump("Rx", c.data.constData(), c.data.size())),
                  c.expected);
    }
}

class BinaryLoggers : public LogLibraryTest
{
protected:
    void SetUp() override
    {
        LogLibraryTest::SetUp();
        InitLogSystem();
    }

    // Leaves the time out, so that records can be compared byte for byte.
    void Configure(BaseLog &p_log, uint32_t p_outFlag)
    {
        LogConfig config;
        config.Enable = true;
        config.OutFlag = p_outFlag;
        config.WithTime = false;
        config.LogFileDir = Folder();
        config.LogFileName = "out.log";
        p_log.Configure(config);
    }
};

TEST_F(BinaryLoggers, HexDumpRecord)
{
    BrennFormattedBinLog socket("Socket");
    Configure(socket, FileOutput | RemoteOutput);
    LogLock lock(LogRegistryLock());
    socket.WriteHex(__FILE__, __func__, __LINE__, "Rx", "AB\n", 3);
    // The first line end closes the dump's short line, the second closes the log record.
    const QByteArray expected =
        "[Socket] -> Rx(3 bytes)\r\n41 42 0A " + Spaces(40) + "A  B  .. \r\n\r\n";
    EXPECT_EQ(ReadBytes(Path("out.log")), expected);
    ASSERT_EQ(LibraryState().RemoteTextQueue.size(), 1u);
    EXPECT_EQ(QByteArray::fromStdString(LibraryState().RemoteTextQueue.front().Payload), expected);

    // A length of zero writes no record at all, not even the "Rx(0 bytes)" heading.
    socket.WriteHex(__FILE__, __func__, __LINE__, "Rx", "AB", 0);
    EXPECT_EQ(ReadBytes(Path("out.log")), expected);
}

TEST_F(BinaryLoggers, ALargeDumpUsesALineOfItsOwn)
{
    BrennFormattedBinLog socket("Socket");
    Configure(socket, FileOutput);
    const QByteArray data(1000, 'x');
    LogLock lock(LogRegistryLock());
    socket.WriteHex(__FILE__, __func__, __LINE__, "Big", data.constData(), data.size());
    const QByteArray text = ReadBytes(Path("out.log"));
    EXPECT_TRUE(text.startsWith("[Socket] -> Big(1000 bytes)\r\n"));
    // Prefix 12, heading 17, then 1000 = 62 * 16 + 8: 62 full lines of 98 and a rest of 8 bytes
    // with 24 hex characters, 25 of padding and 24 of text. The line ends of the dump and of the
    // record add 2 each, 6182 in all.
    EXPECT_EQ(text.size(), 12 + 17 + 62 * 98 + (24 + 25 + 24) + 2 + 2);
    EXPECT_TRUE(text.endsWith("x  \r\n\r\n"));
}

TEST_F(BinaryLoggers, HexDumpNeverGoesToTheDebuggerOutput)
{
    BrennFormattedBinLog socket("Socket");
    Configure(socket, DebuggerOutput);
    LogLock lock(LogRegistryLock());
    testing::internal::CaptureStderr();
    socket.WriteHex(__FILE__, __func__, __LINE__, "Rx", "AB", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(QFile::exists(Path("out.log")));
}

TEST_F(BinaryLoggers, RawBytesGoUnchangedToTheFileAndTheQueue)
{
    BrennBinLog raw("Raw");
    Configure(raw, FileOutput | RemoteOutput);
    LogLock lock(LogRegistryLock());
    // The data holds a line break and ends in a zero byte, so a text conversion or a length taken
    // from the terminator would change what arrives.
    raw.WriteBin("\x01\x02\r\n\x00", 5);
    EXPECT_EQ(ReadBytes(Path("out.log")), QByteArray("\x01\x02\r\n\x00", 5));
    ASSERT_EQ(LibraryState().RemoteBinQueue.size(), 1u);
    EXPECT_EQ(LibraryState().RemoteBinQueue.front().Payload, std::string("\x01\x02\r\n\x00", 5));
    // Raw bytes have a queue of their own; the text queue must stay untouched.
    EXPECT_TRUE(LibraryState().RemoteTextQueue.empty());
}

TEST_F(BinaryLoggers, RawBytesNeverGoToTheConsole)
{
    BrennBinLog raw("Raw");
    Configure(raw, ConsoleOutput | DebuggerOutput);
    LogLock lock(LogRegistryLock());
    testing::internal::CaptureStdout();
    raw.WriteBin("abcde", 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(QFile::exists(Path("out.log")));
    EXPECT_TRUE(LibraryState().RemoteBinQueue.empty());
}
