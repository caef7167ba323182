// The JSON command client and the request side of its transport, against a
// ZeroMQ peer on 127.0.0.1: the settings it reads, the requests as the peer
// receives them, the queue and its thread, the attempts and time-outs, the
// replies it cannot read, and the system log's exchange lines.

#include "JsonRequestPeer.h"

#include "Server/CVorlanWebClient.h"
#include "Server/CWebClientCall.h"
#include "Server/ServerHelper.h"
#include "Tools/SysLogger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

struct sigaction signalAction(int p_signal)
{
    struct sigaction action = {};
    sigaction(p_signal, nullptr, &action);
    return action;
}

// The quit signals' handlers as the test program set them, before any case
// could have started the transport.
class QuitSignalsAtStart : public ::testing::Environment
{
public:
    void SetUp() override
    {
        interrupt = signalAction(SIGINT);
        terminate = signalAction(SIGTERM);
    }

    static struct sigaction interrupt;
    static struct sigaction terminate;
};
struct sigaction QuitSignalsAtStart::interrupt = {};
struct sigaction QuitSignalsAtStart::terminate = {};
const auto *const QuitSignalsEnvironment = ::testing::AddGlobalTestEnvironment(new QuitSignalsAtStart);

QJsonObject Request(const QString &p_command, const QJsonObject &p_para)
{
    return QJsonObject{{"cmd", p_command}, {"para", p_para}};
}

} // namespace

class JsonClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logFolder.isValid());
        CSysLogger::Init(logFolder.path(), "day.log");
        ASSERT_NE(peer.Port(), 0);
    }
    void TearDown() override { CSysLogger::Close(); }

    // The log's lines that hold the text.
    QStringList LogLinesWith(const QString &p_text) const
    {
        QFile log(CSysLogger::GetLogFilePath());
        QStringList lines;
        if (log.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromLocal8Bit(log.readAll()).split("\r\n"))
                if (line.contains(p_text))
                    lines << line;
        return lines;
    }

    static bool SendPath(const QString &p_path)
    {
        return CVorlanWebClient::instance()->openPrjFinish43DResp({p_path});
    }

    QTemporaryDir logFolder;
    JsonRequestPeer peer;
};

// A record's fields, to compare records whole.
std::vector<QVariant> Fields(const CDeviceSettings &p_settings)
{
    return {p_settings.address,         p_settings.port,           p_settings.ConnTimeout,
            p_settings.ConnRetries,     p_settings.SendRecvTimeout, p_settings.SendRecvRetries,
            p_settings.RetryInterval,   p_settings.BaudRate};
}

TEST(JsonClientConfig, TheSettingsComeFromTheWebClientKeysOfTheSystemSettings)
{
    CDeviceSettings defaults;
    defaults.address = "127.0.0.1";
    defaults.port = 9002;
    defaults.SendRecvRetries = 1;
    defaults.RetryInterval = 10;
    CDeviceSettings configured = defaults;
    configured.address = "10.1.2.3";
    configured.port = 7101;
    configured.ConnTimeout = 250;
    configured.SendRecvTimeout = 40;
    configured.SendRecvRetries = 4;
    configured.RetryInterval = 30;
    const struct
    {
        std::map<QString, QVariant> keys;
        CDeviceSettings read;
    } cases[] = {
        {{}, defaults},
        {{{"Web_Client_IP", "10.1.2.3"},
          {"Web_Client_Port", 7101},
          {"Web_Client_ConnTimeout", 250},
          {"Web_Client_SendRecvTimeout", 40},
          {"Web_Client_SendRecvRetries", 4},
          {"Web_Client_RetryInterval", 30}},
         configured},
    };
    for (const auto &c : cases) {
        const WebClientConfigScope config(c.keys);
        EXPECT_EQ(Fields(CVorlanWebClient::ReadConfig()), Fields(c.read)) << c.keys.size();
    }
}

// Each request is one object of "cmd" and "para", sent as one line.
TEST_F(JsonClient, EachRequestArrivesAsItsCommandAndParameters)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    CVorlanWebClient &client = *CVorlanWebClient::instance();
    const QString path = QStringLiteral("/jobs/Part A, \"quoted\".tbf");
    const struct
    {
        std::function<void()> send;
        QJsonObject expected;
    } cases[] = {
        {[&] { EXPECT_TRUE(client.openPrjFinish43DResp({path})); },
         Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", path}})},
        {[&] { EXPECT_TRUE(client.afterShowSelectDxfDialog({QStringLiteral("/d/flat.dxf")})); },
         Request("afterShowSelectDxfDialog", {{"strDxfFilePath", "/d/flat.dxf"}})},
        {[&] { client.levelFinish(QString(), "No valid tube graph data"); },
         Request("levelFinish", {{"errMsg", "No valid tube graph data"}, {"isOK", false}, {"result", ""}})},
        {[&] { client.centerSeekFinish("r", "This tube do not support seek center"); },
         Request("centerSeekFinish",
                 {{"errMsg", "This tube do not support seek center"}, {"isOK", false}, {"result", "r"}})},
    };
    for (const auto &c : cases)
        c.send();
    // The synchronous requests have their replies: the peer has them all.
    const std::vector<QJsonObject> received = peer.RequestObjects();
    ASSERT_EQ(received.size(), std::size(cases));
    for (size_t i = 0; i < received.size(); ++i)
        EXPECT_EQ(received[i], cases[i].expected) << peer.Requests()[i];
    for (const std::string &text : peer.Requests())
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
}

// Calls run on the client's thread in the order they were queued; a call
// without an operation, or without the value its operation reads, sends
// nothing.
TEST_F(JsonClient, QueuedCallsArriveInTheOrderTheyWerePosted)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    CVorlanWebClient &client = *CVorlanWebClient::instance();
    client.Enqueue({&CVorlanWebClient::openPrjFinish43DResp, {QStringLiteral("/q/1.tbf")}, QString()});
    client.Enqueue({nullptr, {QStringLiteral("/q/none.tbf")}, QString()});
    client.Enqueue({&CVorlanWebClient::afterShowSelectDxfDialog, {QStringLiteral("/q/2.dxf")}, QString()});
    client.Enqueue({&CVorlanWebClient::openPrjFinish43DResp, {}, QString()});
    client.Enqueue({&CVorlanWebClient::openPrjFinish43DResp, {QStringLiteral("/q/3.tbf")}, QString()});
    // A marker sent synchronously after the queued ones have gone.
    ASSERT_TRUE(peer.WaitForRequests(3));
    EXPECT_TRUE(SendPath("/q/marker.tbf"));
    const std::vector<QJsonObject> expected = {
        Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/q/1.tbf"}}),
        Request("afterShowSelectDxfDialog", {{"strDxfFilePath", "/q/2.dxf"}}),
        Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/q/3.tbf"}}),
        Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/q/marker.tbf"}}),
    };
    EXPECT_EQ(peer.RequestObjects(), expected);
}

// Before the settings are loaded the request side has no attempts; a file
// that sets none has the same effect: nothing is sent or logged.
TEST_F(JsonClient, WithoutAttemptsNothingIsSentOrLogged)
{
    const struct
    {
        const char *name;
        std::map<QString, QVariant> keys;
    } cases[] = {
        {"settings never loaded", {}},
        {"no attempts in the settings", {{"Web_Client_IP", "127.0.0.1"}, {"Web_Client_Port", peer.Port()},
                                          {"Web_Client_SendRecvRetries", 0}}},
    };
    for (const auto &c : cases) {
        {
            std::unique_ptr<WebClientConfigScope> config;
            if (!c.keys.empty())
                config = std::make_unique<WebClientConfigScope>(c.keys);
            EXPECT_FALSE(SendPath(QStringLiteral("/never/%1.tbf").arg(c.name))) << c.name;
        }
        const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
        EXPECT_TRUE(SendPath("/marker.tbf"));
    }
    EXPECT_TRUE(LogLinesWith("/never/").isEmpty());
    const std::vector<QJsonObject> markers(2, Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/marker.tbf"}}));
    EXPECT_EQ(peer.RequestObjects(), markers);
}

// A peer that does not answer: the first attempt waits out the time-out,
// the socket then still waits for that reply and refuses the other two at
// once.  Each attempt is logged, and the exchange closes its socket, so the
// next request goes on a fresh one.  The next is waited for as long as a
// loaded machine's peer may take to answer.
TEST_F(JsonClient, ASilentPeerCostsEveryAttemptAndTheNextRequestStartsAfresh)
{
    {
        std::map<QString, QVariant> keys = WebClientConfigScope::PeerKeys(peer.Port(), 200);
        keys["Web_Client_SendRecvRetries"] = 3;
        const WebClientConfigScope config(keys);
        peer.SetReplies({JsonRequestPeer::Silence()});

        EXPECT_FALSE(SendPath("/silent/first.tbf"));
        EXPECT_EQ(LogLinesWith("send cmd:").filter("/silent/first.tbf").size(), 3);
        EXPECT_TRUE(LogLinesWith("send recv:").isEmpty());
        // The peer's thread may take the request after the attempts ended.
        EXPECT_TRUE(peer.WaitForRequests(1));
        EXPECT_EQ(peer.Requests().size(), 1u);
        EXPECT_FALSE(ServerHelper::DestroyReqSocket()) << "the failed exchange left its socket open";
    }

    std::map<QString, QVariant> keys = WebClientConfigScope::PeerKeys(peer.Port());
    keys["Web_Client_SendRecvRetries"] = 3;
    const WebClientConfigScope config(keys);
    EXPECT_TRUE(SendPath("/silent/second.tbf"));
    EXPECT_EQ(LogLinesWith("send cmd:").filter("/silent/second.tbf").size(), 1);
    ASSERT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(peer.RequestObjects()[1], Request("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/silent/second.tbf"}}));
}

// Settings without a time-out of their own still end an unanswered
// exchange: the GUI thread that asked goes on.
TEST_F(JsonClient, AnExchangeWithoutItsOwnTimeOutStillEnds)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port(), 0));
    peer.SetReplies({JsonRequestPeer::Silence()});
    EXPECT_FALSE(SendPath("/unanswered.tbf"));
    EXPECT_TRUE(peer.WaitForRequests(1));
    EXPECT_EQ(peer.Requests().size(), 1u);
}

// Whatever the peer answers ends the exchange; what is no JSON object is
// read as an empty one, and nothing of it is acted on.
TEST_F(JsonClient, AReplyThatIsNoObjectIsReadAsAnEmptyOne)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    const struct
    {
        std::string reply;
        QJsonObject read;
        QString logged;
    } cases[] = {
        {"{\"finish\":\n 1}", QJsonObject{{"finish", 1}}, "{\"finish\": 1}"},
        {"[1, 2]", QJsonObject(), "[1, 2]"},
        {"not json at all", QJsonObject(), "not json at all"},
        {"", QJsonObject(), ""},
        {std::string("{\"a\":\0\"b\"}", 11), QJsonObject(), QString()},
    };
    std::vector<std::optional<std::string>> replies;
    for (const auto &c : cases)
        replies.push_back(c.reply);
    peer.SetReplies(replies);
    for (const auto &c : cases) {
        QJsonObject reply{{"left", "as it was"}};
        EXPECT_TRUE(ServerHelper::SendRequest(Request("getConfigData4Resp", {}), reply)) << c.reply;
        EXPECT_EQ(reply, c.read) << c.reply;
    }
    // The reply is logged without its line feeds, with one of its own.
    const QStringList received = LogLinesWith("send recv:");
    ASSERT_EQ(received.size(), int(std::size(cases)));
    for (size_t i = 0; i + 1 < std::size(cases); ++i)
        EXPECT_TRUE(received[int(i)].endsWith("send recv: " + cases[i].logged + "\n")) << received[int(i)].toStdString();
}

// The FIFO items' request is large: the log names it only, and it is sent
// as written, line feeds and all.  Any other request is sent on one line.
TEST_F(JsonClient, TheFifoItemsRequestIsLoggedByNameAndSentWithItsLineFeeds)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    QJsonObject reply;
    const QJsonObject fifo = Request("fifoAllowanceSet", {{"fifoDataVo", QJsonArray{QJsonObject{{"cmd", 1}}}}});
    ASSERT_TRUE(ServerHelper::SendRequest(fifo, reply));
    const QJsonObject other = Request("mcClearWarnLst", {});
    ASSERT_TRUE(ServerHelper::SendRequest(other, reply));

    ASSERT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(QByteArray::fromStdString(peer.Requests()[0]), QJsonDocument(fifo).toJson(QJsonDocument::Indented));
    EXPECT_EQ(QByteArray::fromStdString(peer.Requests()[1]),
              QJsonDocument(other).toJson(QJsonDocument::Indented).replace('\n', ""));
    const QStringList sent = LogLinesWith("send cmd:");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].endsWith(" send cmd: fifoAllowanceSet")) << sent[0].toStdString();
    EXPECT_TRUE(sent[1].endsWith(" send cmd: " + QString::fromStdString(peer.Requests()[1]))) << sent[1].toStdString();
    EXPECT_FALSE(sent[1].contains("fifoAllowanceSet"));
}

// The transport is started without taking the quit signals from the program.
TEST_F(JsonClient, TheTransportLeavesTheQuitSignalsToTheProgram)
{
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    EXPECT_TRUE(SendPath("/signals.tbf"));
    EXPECT_EQ(signalAction(SIGINT).sa_handler, QuitSignalsAtStart::interrupt.sa_handler);
    EXPECT_EQ(signalAction(SIGTERM).sa_handler, QuitSignalsAtStart::terminate.sa_handler);
}
