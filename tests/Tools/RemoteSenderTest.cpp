#include "LogTestSupport.h"
#include "UploadEndpoint.h"

#include "Tools/BrennBinLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/RemoteSender.h"

#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace BrennUtil;

namespace {

RemoteQueue Queue(const std::vector<std::pair<std::string, std::string>> &p_entries)
{
    RemoteQueue queue;
    for (const auto &entry : p_entries)
        queue.push_back({entry.first, entry.second});
    return queue;
}

} // namespace

TEST(RemoteSender, ConsecutiveEntriesOfOneLoggerFormAGroup)
{
    RemoteQueue queue = Queue({{"A", "a1"}, {"A", "a2"}, {"B", "b1"}, {"A", "a3"}});
    std::vector<RemoteLogGroup> groups;
    TakeRemoteGroups(queue, groups);
    EXPECT_TRUE(queue.empty());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].m_name, "A");
    EXPECT_EQ(groups[0].m_entries, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(groups[1].m_name, "B");
    EXPECT_EQ(groups[1].m_entries, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(groups[2].m_name, "A");
    EXPECT_EQ(groups[2].m_entries, (std::vector<std::string>{"a3"}));
}

class RemoteUpload : public LogLibraryTest
{
protected:
    void SetUp() override
    {
        LogLibraryTest::SetUp();
        ASSERT_NE(m_endpoint.Port(), 0);
        InitLogSystem();
    }

    void MakeRemote(BaseLog &p_log)
    {
        LogConfig config;
        config.Enable = true;
        config.OutFlag = RemoteOutput;
        config.WithTime = false;
        config.DestUrl = m_endpoint.Url("/log");
        p_log.Configure(config);
    }

    UploadEndpoint m_endpoint{"answer"};
};

TEST_F(RemoteUpload, ACycleUploadsTextGroupsBeforeBinaryGroups)
{
    CreateLog("A");
    CreateLog("B");
    {
        LogLock lock(LogRegistryLock());
        auto raw = std::make_unique<BrennBinLog>("Raw");
        MakeRemote(*raw);
        raw->WriteBin("\x01\x02", 2); // queued first, sent last
        LibraryState().LogRegistry.emplace("Raw", std::move(raw));
        MakeRemote(*FindLog("A"));
        MakeRemote(*FindLog("B"));
        FindLog("A")->Write(__FILE__, __func__, __LINE__, "%s", "a1");
        FindLog("A")->Write(__FILE__, __func__, __LINE__, "%s", "a2");
        FindLog("B")->Write(__FILE__, __func__, __LINE__, "%s", "b1");
        FindLog("A")->Write(__FILE__, __func__, __LINE__, "%s", "a3");
    }
    const double start = MonotonicSeconds();
    WakeRemoteSender();
    ASSERT_EQ(m_endpoint.WaitForRequests(5).size(), 5);

    const struct
    {
        const char *logId;
        const char *isText;
        std::string data;
    } expected[] = {{"A", "1", "[A] -> a1\r\n"},
                    {"A", "1", "[A] -> a2\r\n"},
                    {"B", "1", "[B] -> b1\r\n"},
                    {"A", "1", "[A] -> a3\r\n"},
                    {"Raw", "0", std::string("\x01\x02")}};
    std::vector<std::string> entries;
    for (const auto &e : expected)
        entries.push_back(e.data);
    const QList<QJsonObject> requests = InSendingOrder(m_endpoint.Requests(), entries);
    ASSERT_EQ(requests.size(), 5) << "every entry once";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject fields = requests[i]["fields"].toObject();
        EXPECT_EQ(fields["logID"].toString(), expected[i].logId);
        EXPECT_EQ(fields["isText"].toString(), expected[i].isText);
    }
    // One connection per group; the first group's second entry goes over a
    // new one only after a reply the client may have found late.
    ExpectANewConnectionOnlyAfterALateReply({requests[0], requests[1]}, start);
    const bool firstGroupKeptItsConnection = requests[0]["connection"] == requests[1]["connection"];
    EXPECT_EQ(m_endpoint.ConnectionCount(), firstGroupKeptItsConnection ? 4 : 5);

    LogLock lock(LogRegistryLock());
    EXPECT_TRUE(LibraryState().RemoteTextQueue.empty());
    EXPECT_TRUE(LibraryState().RemoteBinQueue.empty());
}

TEST_F(RemoteUpload, EntriesOfAReleasedLoggerAreDropped)
{
    {
        LogLock lock(LogRegistryLock());
        PushRemote(LibraryState().RemoteTextQueue, "Gone", "x");
        CreateLog("Here");
        MakeRemote(*FindLog("Here"));
        FindLog("Here")->Write(__FILE__, __func__, __LINE__, "%s", "kept");
    }
    WakeRemoteSender();
    // The sender uploads the groups one after another in queue order, each
    // after the previous one's reply: had "Gone" been sent, it would be there
    // before "Here".
    const QList<QJsonObject> requests = m_endpoint.WaitForRequests(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["fields"].toObject()["logID"].toString(), "Here");
}

using SenderConfigFiles = LogLibraryTest;

// Configuration files that could block their reader (a pipe, a device) are
// not read, and no file is read under the library's lock: the loggers, and
// a logger with a plain file, go on.
TEST_F(SenderConfigFiles, AFileThatBlocksOnOpenHoldsNoLogger)
{
    const struct
    {
        const char *name;
        std::function<bool(const std::string &)> make; // replaces the configuration file
    } cases[] = {
        {"pipe", [](const std::string &p_path) { return mkfifo(p_path.c_str(), 0600) == 0; }},
        {"device",
         [](const std::string &p_path) { return symlink("/dev/zero", p_path.c_str()) == 0; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseAllLogs();
        const std::string blocking = Local(Path("a.cfg"));
        const QString plain = Path("b.cfg");
        WriteBytes(Path("a.cfg"), "[A]\nEnable=1\nOutFlag=stdout\n");
        WriteBytes(plain, "[B]\nEnable=1\nOutFlag=stdout\nWithTime=1\n");
        InitLogSystem();
        {
            LogLock lock(LogRegistryLock());
            CreateLog("A");
            CreateLog("B");
            SetLogConfigFile("A", blocking);
            SetLogConfigFile("B", Local(plain));
        }
        QFile::remove(Path("a.cfg"));
        ASSERT_TRUE(c.make(blocking));
        // "B" comes after "A" in the cycle: its change shows that the cycle passed "A".
        WriteBytes(plain, "[B]\nEnable=1\nOutFlag=stdout\nWithTime=0\n");
        WakeRemoteSender();

        // Probed from another thread, so that a held lock fails the case instead of hanging it.
        auto probe = std::async(std::launch::async, [] {
            return PollFor(
                [] {
                    LogLock lock(LogRegistryLock());
                    return !FindLog("B")->Config().WithTime;
                },
                10000);
        });
        const bool answered = probe.wait_for(std::chrono::seconds(15)) == std::future_status::ready;
        if (!answered) {
            // Let a reader stuck on the pipe go: its open returns as soon as a
            // writer has come, even one that has left again.
            ::close(::open(blocking.c_str(), O_RDWR | O_NONBLOCK));
        }
        EXPECT_TRUE(answered && probe.get());
        LogLock lock(LogRegistryLock());
        EXPECT_EQ(FindLog("A")->ConfigFilePath(), blocking); // the last configuration stays
        EXPECT_TRUE(FindLog("A")->Config().Enable);
        EXPECT_EQ(FindLog("A")->Config().OutFlag, uint32_t(ConsoleOutput));
        QFile::remove(Path("a.cfg"));
    }
}

// Starts and releases overlapping with wake-ups from other threads: the
// sender thread pointer is never read while a start replaces it.
TEST_F(SenderConfigFiles, StartsAndReleasesOverlapWithWakeUps)
{
    std::atomic<bool> running{true};
    std::vector<std::thread> wakers;
    for (int i = 0; i < 2; ++i) {
        wakers.emplace_back([&running] {
            while (running)
                WakeRemoteSender();
        });
    }
    for (int round = 0; round < 200; ++round) {
        InitLogSystem();
        ReleaseAllLogs();
    }
    running = false;
    for (std::thread &waker : wakers)
        waker.join();
    InitLogSystem();
    LogLock lock(LogRegistryLock());
    EXPECT_TRUE(LibraryState().Started);
}
