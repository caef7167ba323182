// The reply side of the remote interfaces' transport and the run loop the
// command servers share, against python3's ZeroMQ as the peer: the peers it
// admits, the message cap, a refused bind, the bounded receives; and the
// text helpers it uses.

#include "PythonZmqClient.h"
#include "ServerTestSupport.h"

#include "Server/PeerAllowList.h"
#include "Server/PeerText.h"
#include "Server/RepServerThread.h"
#include "Server/ServerHelper.h"

#include <QJsonArray>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Answers every request with "echo:" and the request's size, unless told to
// keep it unanswered.
class EchoServer : public RepServerThread
{
public:
    ~EchoServer() override { StopAndJoin(); }

    std::atomic<bool> answer{true};
    std::atomic<int> handled{0};
    QStringList Received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }

protected:
    void LoadConfig() override
    {
        ServerHelper::SetRepAllowedPeers(ReadAllowedPeers());
        ServerHelper::CreateRepSocket(ReadConfig({0, 0, 1}));
    }
    void HandleRequest(const QString &p_text) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_received << p_text;
        }
        ++handled;
        if (answer)
            ServerHelper::SendReply(QStringLiteral("echo:%1").arg(p_text.size()));
    }

private:
    mutable QMutex m_mutex;
    QStringList m_received;
};

} // namespace

class ReplySide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logFolder.isValid());
        CSysLogger::Init(logFolder.path(), "day.log");
    }
    void TearDown() override
    {
        server.reset();
        CSysLogger::Close();
    }

    void Start(std::map<QString, QVariant> p_keys = {})
    {
        p_keys.emplace("Web_Server_IP", "127.0.0.1");
        p_keys.emplace("Web_Server_Port", port);
        config.reset();
        config = std::make_unique<SysConfigScope>(p_keys);
        server = std::make_unique<EchoServer>();
        server->start();
    }

    QTemporaryDir logFolder;
    int port = FreeLoopbackPort();
    std::unique_ptr<SysConfigScope> config;
    std::unique_ptr<EchoServer> server;
};

// Only the addresses of the allow-list get through (this computer by
// default, and 127.0.0.2 is not 127.0.0.1); a refused address reaches no
// server and is logged once, however often it tries.
TEST_F(ReplySide, OnlyTheAllowedPeersGetThroughAndARefusalIsLoggedOnce)
{
    Start();
    PythonZmqClient client(port);
    EXPECT_EQ(client.Send("first"), QString("echo:5"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(client.SendFrom("127.0.0.2", "refused", 1500), std::nullopt);
        ASSERT_TRUE(WaitFor([] { return !SysLogLinesWith("peer 127.0.0.2 is not allowed").isEmpty(); }, 20000));
    }
    EXPECT_EQ(client.Send("second"), QString("echo:6"));
    EXPECT_EQ(server->Received(), QStringList({"first", "second"}));
    EXPECT_EQ(SysLogLinesWith("peer 127.0.0.2 is not allowed").size(), 1);
}

// A list of its own admits 127.0.0.2 and no longer this computer's default.
TEST_F(ReplySide, TheAllowListOfTheSettingsReplacesTheDefault)
{
    Start({{"Web_Server_Allowed_Peers", "127.0.0.2"}});
    PythonZmqClient client(port);
    EXPECT_EQ(client.SendFrom("127.0.0.2", "in", 20000), QString("echo:2"));
    EXPECT_EQ(client.Send("out", 1500), std::nullopt);
    EXPECT_EQ(server->Received(), QStringList({"in"}));
}

// A request above 64 KiB ends its connection unread; the next peer is served.
TEST_F(ReplySide, ARequestAboveTheCapIsNeverRead)
{
    Start();
    PythonZmqClient client(port);
    const struct
    {
        int bytes;
        std::optional<QString> reply;
    } cases[] = {
        {ServerHelper::MaxRequestBytes, QString("echo:%1").arg(ServerHelper::MaxRequestBytes)},
        {ServerHelper::MaxRequestBytes + 1, std::nullopt},
        {1 << 20, std::nullopt},
        {3, QString("echo:3")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(client.Exchange({{"bytes", c.bytes}, {"timeout", c.reply ? 20000 : 1500}}), c.reply) << c.bytes;
    EXPECT_EQ(server->handled, 2);
}

// A message of several frames is no request text: the server gets the empty
// text and answers it.
TEST_F(ReplySide, AMessageOfSeveralFramesArrivesAsEmptyText)
{
    Start();
    PythonZmqClient client(port);
    EXPECT_EQ(client.Exchange({{"frames", QJsonArray{"Stop", "now"}}}), QString("echo:0"));
    EXPECT_EQ(server->Received(), QStringList({""}));
}

// A port in use: the refusal is logged once, the loop tries again after
// growing pauses, and listens once the port is free.
TEST_F(ReplySide, ARefusedBindIsLoggedOnceAndTriedAgainUntilItSucceeds)
{
    int holder = bindLoopback(SOCK_STREAM, port);
    Start();
    ASSERT_TRUE(WaitFor([] { return ServerHelper::RepBindRefusals() >= 3; }, 60000));
    EXPECT_EQ(SysLogLinesWith("cannot listen on tcp://127.0.0.1:" + QString::number(port)).size(), 1);
    ::close(holder);
    PythonZmqClient client(port);
    EXPECT_EQ(client.Send("late"), QString("echo:4"));
    EXPECT_EQ(SysLogLinesWith("listens on tcp://127.0.0.1:" + QString::number(port)).size(), 1);
}

// The loop ends on its stop flag whatever the time-out of its receives, also
// while a request waits for its reply; its socket goes with it.
TEST_F(ReplySide, TheLoopEndsOnItsStopFlagWhateverTheTimeOut)
{
    for (int timeout : {0, 60000}) {
        for (bool pending : {false, true}) {
            Start({{"Web_Server_SendRecvTimeout", timeout}});
            server->answer = !pending;
            ASSERT_TRUE(WaitFor([] { return ServerHelper::HasRepSocket(); }, 20000));
            std::unique_ptr<PythonZmqClient> client;
            if (pending) {
                client = std::make_unique<PythonZmqClient>(port);
                client->Exchange({{"text", "held"}, {"timeout", 500}});
                ASSERT_TRUE(WaitFor([this] { return server->handled == 1; }, 20000));
            }
            server->StopAndJoin();
            EXPECT_TRUE(server->isFinished()) << timeout << pending;
            EXPECT_FALSE(ServerHelper::HasRepSocket()) << timeout << pending;
            server.reset();
        }
    }
}

TEST(RemoteText, AJsonObjectIsParsedAnythingElseIsEmpty)
{
    const struct
    {
        QString text;
        QJsonObject parsed;
    } cases[] = {
        {"{\"cmd\": \"Undo\"}", QJsonObject{{"cmd", "Undo"}}},
        {"[1, 2]", QJsonObject()},
        {"Undo", QJsonObject()},
        {"", QJsonObject()},
        {"{\"cmd\": ", QJsonObject()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ParseJsonObject(c.text), c.parsed) << c.text.toStdString();
}

TEST(RemoteText, PeerTextIsLoggedEscapedAndCut)
{
    const struct
    {
        QString text;
        QString logged;
    } cases[] = {
        {"Stop", "Stop"},
        {"a\nfake line\r\t\\", "a\\nfake line\\r\\t\\\\"},
        {QString("x") + QChar(0x1b) + "[2J", "x\\u001b[2J"},
        {QString("a") + QChar(0x85) + QChar(0x9f) + "b", "a\\u0085\\u009fb"},
        {QString("a") + QChar(0x2028) + "fake" + QChar(0x2029) + "line", "a\\u2028fake\\u2029line"},
        {QString(200, 'a'), QString(200, 'a')},
        {QString(201, 'a'), QString(200, 'a') + "..."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PeerTextForLog(c.text), c.logged) << c.text.toStdString();
}

TEST(RemoteText, TheAllowListMatchesAddressesExactly)
{
    PeerAllowList defaults("test");
    PeerAllowList own("test", "10.0.0.5,  192.168.1.7 no-address");
    const struct
    {
        const PeerAllowList &list;
        const char *peer;
        bool allowed;
    } cases[] = {
        {defaults, "127.0.0.1", true},
        {defaults, "::1", true},
        {defaults, "::ffff:127.0.0.1", true},
        {defaults, "127.0.0.2", false},
        {defaults, "10.0.0.5", false},
        {own, "10.0.0.5", true},
        {own, "::ffff:192.168.1.7", true},
        {own, "127.0.0.1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.list.Allows(QHostAddress(QString(c.peer))), c.allowed) << c.peer;
}

// The receive forms of the reply side, each followed by its reply: the raw
// bytes without waiting, the text, and the text parsed as an object.
TEST_F(ReplySide, TheReceiveFormsTakeOneRequestEach)
{
    config = std::make_unique<SysConfigScope>(
        std::map<QString, QVariant>{{"Web_Server_IP", "127.0.0.1"}, {"Web_Server_Port", port}});
    ServerHelper::SetRepAllowedPeers(PeerAllowList::DefaultText());
    CDeviceSettings settings;
    settings.address = "127.0.0.1";
    settings.port = port;
    ServerHelper::CreateRepSocket(settings);
    ASSERT_TRUE(ServerHelper::HasRepSocket());
    QByteArray raw;
    EXPECT_FALSE(ServerHelper::ReceiveRaw(raw));
    // The server's side on a thread of its own, the peer's on this one.
    QString text;
    QJsonObject request;
    bool lastRefused = false;
    std::thread serving([&] {
        if (PollFor([&] { return ServerHelper::ReceiveRaw(raw); }, 60000))
            ServerHelper::SendReply("1");
        if (PollFor([&] { return ServerHelper::ReceiveString(text) && !text.isEmpty(); }, 60000))
            ServerHelper::SendReply("2");
        if (PollFor([&] { return ServerHelper::ReceiveText(request); }, 60000))
            ServerHelper::SendReply("3");
        lastRefused = !ServerHelper::SendReply("no request waits");
    });
    PythonZmqClient client(port);
    EXPECT_EQ(client.Send("raw \x01 bytes"), QString("1"));
    EXPECT_EQ(client.Send("plain text"), QString("2"));
    EXPECT_EQ(client.Send("{\"cmd\": \"x\"}"), QString("3"));
    serving.join();
    EXPECT_EQ(raw, QByteArray("raw \x01 bytes"));
    EXPECT_EQ(text, "plain text");
    EXPECT_EQ(request, QJsonObject({{"cmd", "x"}}));
    EXPECT_TRUE(lastRefused);
    EXPECT_TRUE(ServerHelper::DestroyRepSocket());
}
