// The web channel's WebSocket transport, built and tested on its own (the
// program creates no WebSocket server): a server on 127.0.0.1 with the
// wrapper, WebSocket clients of Qt's own, and a web channel over a transport.

#include "WaitFor.h"

#include "Server/WebSocketClientWrapper.h"
#include "Server/WebSocketTransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Global because Qt's message handler is a plain function pointer and can carry no object. It
// keeps its texts after a recorder is gone, until the next recorder clears it.
QStringList g_warnings;

// Runs in place of the previous handler and does not call it, so messages of other types are
// dropped while a recorder lives.
void recordWarning(QtMsgType p_type, const QMessageLogContext &, const QString &p_text)
{
    if (p_type == QtWarningMsg)
        g_warnings << p_text;
}

// The warnings Qt's message handler gets while it lives.
class WarningRecorder
{
public:
    // Starts from an empty list, so the counts in a test take in just what was logged after this
    // point. Recorders must end in reverse order of their start, since each puts back the handler
    // it found.
    WarningRecorder() : m_previous(qInstallMessageHandler(recordWarning)) { g_warnings.clear(); }
    ~WarningRecorder() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

class WebSocketTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No port is given, so the system picks a free one and Connect() asks the server for it.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&wrapper, &WebSocketClientWrapper::clientConnected,
                         [this](WebSocketTransport *p_transport) { transports.push_back(p_transport); });
    }

    // A client connected, and the transport the wrapper made for it.
    std::unique_ptr<QWebSocket> Connect()
    {
        auto client = std::make_unique<QWebSocket>();
        const size_t before = transports.size();
        client->open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
        // The two ends finish the handshake separately, so both are awaited: the wrapper's signal,
        // seen as one more transport than before, and the client's own connected state. On a
        // timeout the test is marked failed but the client is still returned, which is why callers
        // assert the number of transports before they index it.
        EXPECT_TRUE(WaitFor(
            [&] { return transports.size() > before && client->state() == QAbstractSocket::ConnectedState; }, 30000));
        return client;
    }

    // Declared before the wrapper, which holds its address: members are destroyed in reverse
    // order, so the server outlives the wrapper.
    QWebSocketServer server{QStringLiteral("test"), QWebSocketServer::NonSecureMode};
    WebSocketClientWrapper wrapper{&server};
    // In order of connection. A QPointer turns null when its transport is deleted, and that is how
    // a test sees the end of one.
    std::vector<QPointer<WebSocketTransport>> transports;
};

} // namespace

TEST_F(WebSocketTransportTest, AnObjectIsHandedOnAndAnythingElseIsDroppedWithAWarning)
{
    const std::unique_ptr<QWebSocket> client = Connect();
    ASSERT_EQ(transports.size(), 1u);
    std::vector<QJsonObject> received;
    QObject::connect(transports[0], &WebSocketTransport::messageReceived,
                     [&](const QJsonObject &p_message, QWebChannelAbstractTransport *p_transport) {
                         EXPECT_EQ(p_transport, transports[0].data());
                         received.push_back(p_message);
                     });
    const WarningRecorder warnings;
    // One connection delivers its messages in order. The last text is a valid object, so once it
    // has arrived the two bad ones before it have been handled and their warnings can be counted
    // without another wait.
    for (const char *text : {"{}", "[1, 2]", "not json", "{\"a\": 1}"})
        client->sendTextMessage(QString::fromLatin1(text));
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }, 30000));
    EXPECT_EQ(received[0], QJsonObject());
    EXPECT_EQ(received[1], QJsonObject({{"a", 1}}));
    ASSERT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(g_warnings[0].startsWith("Received JSON message that is not an object: ")) << g_warnings[0].toStdString();
    EXPECT_TRUE(g_warnings[1].startsWith("Failed to parse text message as JSON object:")) << g_warnings[1].toStdString();
    EXPECT_TRUE(g_warnings[1].contains("Error is:"));
}

TEST_F(WebSocketTransportTest, TwoClientsGetTwoTransportsEachGoneWithItsConnection)
{
    const std::unique_ptr<QWebSocket> first = Connect();
    std::unique_ptr<QWebSocket> second = Connect();
    ASSERT_EQ(transports.size(), 2u);
    EXPECT_NE(transports[0], transports[1]);
    QStringList texts;
    QObject::connect(first.get(), &QWebSocket::textMessageReceived, [&](const QString &p_text) { texts << p_text; });
    transports[0]->sendMessage(QJsonObject{{"b", 2}, {"a", "x y"}});
    ASSERT_TRUE(WaitFor([&] { return !texts.isEmpty(); }, 30000));
    // QJsonObject keeps its keys sorted, so "a" comes first although "b" was given first; the text
    // is compact, with blanks left only inside the string value.
    EXPECT_EQ(texts, QStringList{"{\"a\":\"x y\",\"b\":2}"});
    second->close();
    EXPECT_TRUE(WaitFor([&] { return transports[1].isNull(); }, 30000));
    // Checked after the second transport has gone, so a close that took down both would show here.
    EXPECT_FALSE(transports[0].isNull());
}

// A web channel over the transport answers a client's init with the objects
// it publishes.
TEST_F(WebSocketTransportTest, AWebChannelTalksOverTheTransport)
{
    QWebChannel channel;
    QObject published;
    published.setObjectName("machine");
    channel.registerObject(QStringLiteral("machine"), &published);
    // Connected before the client is, because the signal comes once per connection: a channel
    // joined later would not get this transport and the init request would stay unanswered.
    QObject::connect(&wrapper, &WebSocketClientWrapper::clientConnected, &channel, &QWebChannel::connectTo);
    const std::unique_ptr<QWebSocket> client = Connect();
    QStringList texts;
    QObject::connect(client.get(), &QWebSocket::textMessageReceived, [&](const QString &p_text) { texts << p_text; });
    // The channel protocol's init request (type 3).
    client->sendTextMessage(QStringLiteral("{\"type\": 3, \"id\": 1}"));
    ASSERT_TRUE(WaitFor([&] { return !texts.isEmpty(); }, 30000));
    const QJsonObject reply = QJsonDocument::fromJson(texts.last().toUtf8()).object();
    EXPECT_EQ(reply.value("id").toInt(), 1);
    EXPECT_TRUE(reply.value("data").toObject().contains("machine")) << texts.last().toStdString();
}
