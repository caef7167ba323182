#include "LogTestSupport.h"

#include "Tools/BrennBinLog.h"
#include "Tools/LogLibraryState.h"
#include "Tools/RemoteSender.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

using namespace BrennUtil;

namespace {

// The recording HTTP endpoint of log_upload_server.py, answering every request.
class RecordingEndpoint
{
public:
    RecordingEndpoint()
    {
        m_process.start("/usr/bin/python3", {PELMORA_SOURCE_DIR "/tests/Tools/log_upload_server.py",
                                             "answer", m_folder.path() + "/requests.jsonl"});
        if (m_process.waitForReadyRead(10000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~RecordingEndpoint()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/log"; }
    bool IsListening() const { return m_port > 0; }

    // The form fields and the decoded data of each request, in arrival order.
    QList<QJsonObject> Requests() const
    {
        QList<QJsonObject> requests;
        for (const QByteArray &line : ReadBytes(m_folder.path() + "/requests.jsonl").split('\n')) {
            const QJsonObject record = QJsonDocument::fromJson(line).object();
            if (record.contains("requestLine"))
                requests << record;
        }
        return requests;
    }
    int Connections() const
    {
        int connections = 0;
        for (const QByteArray &line : ReadBytes(m_folder.path() + "/requests.jsonl").split('\n'))
            connections += !line.isEmpty() && !line.contains("requestLine");
        return connections;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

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
        ASSERT_TRUE(m_endpoint.IsListening());
        InitLogSystem();
    }

    void MakeRemote(BaseLog &p_log)
    {
        LogConfig config;
        config.Enable = true;
        config.OutFlag = RemoteOutput;
        config.WithTime = false;
        config.DestUrl = m_endpoint.Url();
        p_log.Configure(config);
    }

    RecordingEndpoint m_endpoint;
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
    WakeRemoteSender();
    ASSERT_TRUE(WaitFor([&] { return m_endpoint.Requests().size() == 5; }, 5000));

    const QList<QJsonObject> requests = m_endpoint.Requests();
    const struct
    {
        const char *logId;
        const char *isText;
        QByteArray data;
    } expected[] = {{"A", "1", "[A] -> a1\r\n"},
                    {"A", "1", "[A] -> a2\r\n"},
                    {"B", "1", "[B] -> b1\r\n"},
                    {"A", "1", "[A] -> a3\r\n"},
                    {"Raw", "0", QByteArray("\x01\x02")}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject fields = requests[i]["fields"].toObject();
        EXPECT_EQ(fields["logID"].toString(), expected[i].logId);
        EXPECT_EQ(fields["isText"].toString(), expected[i].isText);
        EXPECT_EQ(QByteArray::fromHex(requests[i]["logData"].toString().toLatin1()),
                  expected[i].data);
    }
    EXPECT_EQ(m_endpoint.Connections(), 4); // one per group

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
    ASSERT_TRUE(WaitFor([&] { return m_endpoint.Requests().size() == 1; }, 5000));
    QThread::msleep(100);
    const QList<QJsonObject> requests = m_endpoint.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["fields"].toObject()["logID"].toString(), "Here");
}
