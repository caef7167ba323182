#include "LoopbackSocket.h"
#include "UploadEndpoint.h"
#include "Tools/HttpClient.h"
#include "Tools/LogUpload.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <time.h>
#include <unistd.h>

using namespace BrennUtil;

namespace {

// A listening socket that never accepts: the connections it lets in stay in
// its backlog, where no one reads them.
class IdleListener
{
public:
    explicit IdleListener(int p_backlog)
        : m_socket(bindLoopback(SOCK_STREAM, 0, p_backlog, 4096)), m_port(boundPort(m_socket))
    {
    }
    ~IdleListener() { close(m_socket); }

    // Fills a backlog of 0 with one connection, so that further connects wait
    // for an answer that never comes.
    int FillBacklog() { return connectLoopback(m_port); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/x"; }

private:
    int m_socket = -1;
    int m_port = 0;
};

// Nanoseconds the calling thread has run or waited for a processor; without
// the scheduler's statistics, only those it has run.
qint64 ThreadBusyNs()
{
    std::ifstream stats("/proc/thread-self/schedstat");
    qint64 running = 0;
    qint64 runnable = 0;
    if (stats >> running >> runnable)
        return running + runnable;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
}

// Wall time since construction and the part of it the calling thread spent
// blocked, waiting on sockets, rather than computing or queued behind other
// processes of a busy machine.
class BlockedTimer
{
public:
    BlockedTimer()
        : m_busyStartNs(ThreadBusyNs())
    {
        m_wall.start();
    }

    qint64 ElapsedMs() const { return m_wall.elapsed(); }
    qint64 BlockedMs() const
    {
        const qint64 wallNs = m_wall.nsecsElapsed();
        return (wallNs - (ThreadBusyNs() - m_busyStartNs)) / 1000000;
    }

private:
    QElapsedTimer m_wall;
    qint64 m_busyStartNs;
};

std::string UploadByteValues()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

QByteArray Hex(const std::string &p_bytes)
{
    return QByteArray(p_bytes.data(), static_cast<int>(p_bytes.size())).toHex();
}

QList<QPair<QString, QString>> Headers(const QJsonObject &p_request)
{
    QList<QPair<QString, QString>> headers;
    for (const QJsonValue &header : p_request["headers"].toArray())
        headers.append({header[0].toString(), header[1].toString()});
    return headers;
}

// Card addresses the kernel lists, read independently of the upload's own way.
QSet<QString> CardAddresses()
{
    QSet<QString> addresses;
    const QDir net("/sys/class/net");
    for (const QString &card : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile type(net.filePath(card + "/type"));
        QFile address(net.filePath(card + "/address"));
        if (!type.open(QIODevice::ReadOnly) || !address.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(address.readAll().trimmed()).toUpper();
        const bool loopback = type.readAll().trimmed() == "772";
        if (!loopback && text.size() == 17 && text != "00:00:00:00:00:00")
            addresses.insert(text);
    }
    return addresses;
}

} // namespace

TEST(LogUpload, SplitDestUrl)
{
    const struct
    {
        std::string url;
        bool ok;
        std::string host;
        int port;
        std::string path;
    } cases[] = {
        {"http://host:8080/log/put", true, "host", 8080, "/log/put"},
        {"host:8081/a/b", true, "host", 8081, "/a/b"},
        {"http://host", true, "host", 80, "/"},
        {"http://host/", true, "host", 80, "/"},
        {"ftp://host:21", true, "host", 21, "/"},
        {"http://host:/x", false, "", 80, ""},
        {"http://host:0", false, "", 80, ""},
        {"http://host:65535/x", true, "host", 65535, "/x"},
        {"http://host:65536/x", false, "", 80, ""},
        {"http://host:-1/x", false, "", 80, ""},
        {"http://host:4294967376/x", false, "", 80, ""},
        {"http://", false, "", 80, ""},
        {"/x", false, "", 80, ""},
        {"abc", false, "", 80, ""},
        // Plain HTTP only: log data never goes in the clear to a TLS port.
        {"https://host/log", false, "", 80, ""},
        {"HTTPS://host:8443/log", false, "", 80, ""},
    };
    for (const auto &c : cases) {
        std::string host = "old";
        std::string path = "old";
        int port = -5;
        EXPECT_EQ(SplitDestUrl(c.url, host, path, port), c.ok) << c.url;
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
        if (c.ok) {
            EXPECT_EQ(path, c.path) << c.url;
        }
    }
}

TEST(LogUpload, MachineIdIsACardAddressOfTheSystem)
{
    const QSet<QString> cards = CardAddresses();
    const QString machineId = QString::fromStdString(GetMachineId());
    if (cards.isEmpty())
        EXPECT_TRUE(machineId.isEmpty());
    else
        EXPECT_TRUE(cards.contains(machineId)) << machineId.toStdString();
}

TEST(LogUpload, GroupGoesOutAsFormPostsOverOneConnection)
{
    UploadEndpoint server("answer");
    ASSERT_NE(server.Port(), 0);
    const RemoteLogGroup group{"Motion", {"abc", "a", UploadByteValues()}};
    const double start = MonotonicSeconds();
    UploadLogGroup(group, 0, server.Url("/log/put"));

    const QList<QJsonObject> requests = InSendingOrder(server.WaitForRequests(3), group.m_entries);
    ASSERT_EQ(requests.size(), 3);
    // One connection, as long as no reply may have come too late for the
    // client, on a busy machine.
    ExpectANewConnectionOnlyAfterALateReply(requests, start);
    const QString machineId = QString::fromStdString(GetMachineId());
    for (int i = 0; i < 3; ++i) {
        const QJsonObject &request = requests[i];
        EXPECT_EQ(request["requestLine"].toString(), "POST /log/put HTTP/1.1\r\n");
        const QList<QPair<QString, QString>> expectedHeaders = {
            {"Host", "127.0.0.1"},
            {"Accept-Encoding", "identity"},
            {"Connection", "keep-alive"},
            {"Content-Length", QString::number(request["body"].toString().size())},
            {"Content-type", "application/x-www-form-urlencoded"},
            {"Accept", "text/plain"},
        };
        EXPECT_EQ(Headers(request), expectedHeaders);
        const QJsonObject fields = request["fields"].toObject();
        EXPECT_EQ(fields["logID"].toString(), "Motion");
        EXPECT_EQ(fields["isText"].toString(), "1");
        EXPECT_EQ(fields["machineID"].toString(), machineId);
        EXPECT_EQ(request["logData"].toString().toLatin1(), Hex(group.m_entries[i]));
    }
    EXPECT_TRUE(requests[0]["body"].toString().endsWith("&logData=YWJj"));
    EXPECT_TRUE(requests[1]["body"].toString().endsWith("&logData=YQ%3D%3D"));
}

TEST(LogUpload, KindDecidesIsTextAndEachGroupHasItsOwnConnection)
{
    UploadEndpoint server("answer");
    ASSERT_NE(server.Port(), 0);
    const struct
    {
        int kind;
        const char *isText;
    } cases[] = {{0, "1"}, {1, "0"}, {2, "1"}};
    for (const auto &c : cases)
        UploadLogGroup({"Bin", {"x"}}, c.kind, server.Url("/"));

    const QList<QJsonObject> requests = server.WaitForRequests(3);
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(server.ConnectionCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(requests[i]["fields"].toObject()["isText"].toString(), cases[i].isText);
}

TEST(LogUpload, LoggerNameGoesIntoTheFormUnencoded)
{
    UploadEndpoint server("answer");
    ASSERT_NE(server.Port(), 0);
    UploadLogGroup({"a&b=c", {"x"}}, 0, server.Url("/"));
    const QList<QJsonObject> requests = server.WaitForRequests(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0]["body"].toString().startsWith("logID=a&b=c&isText=1&machineID="));
}

TEST(LogUpload, TlsAddressIsRefusedAndNothingIsSent)
{
    UploadEndpoint server("answer");
    ASSERT_NE(server.Port(), 0);
    const std::string port = std::to_string(server.Port());
    UploadLogGroup({"Secret", {"password"}}, 0, "https://127.0.0.1:" + port + "/log");
    UploadLogGroup({"Marker", {"m"}}, 0, "http://127.0.0.1:" + port + "/log");

    const QList<QJsonObject> requests = server.WaitForRequests(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["fields"].toObject()["logID"].toString(), "Marker");
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST(LogUpload, SilentServerHoldsEachReplyReadOnlyForItsTimeOut)
{
    UploadEndpoint server("silent");
    ASSERT_NE(server.Port(), 0);
    BlockedTimer clock;
    UploadLogGroup({"Slow", {"one", "two"}}, 0, server.Url("/"));

    EXPECT_GE(clock.ElapsedMs(), 2 * HttpClient::ReplyTimeoutMs - 100);
    EXPECT_LT(clock.BlockedMs(), 2 * HttpClient::ReplyTimeoutMs + 1500);
    // The server is stuck in the first request; the second goes over a new
    // connection, whose reply it withholds as well.
    const QList<QJsonObject> requests = server.WaitForRequests(2);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_NE(requests[0]["connection"], requests[1]["connection"]);
}

TEST(LogUpload, UnansweredConnectGivesUpAfterItsTimeOut)
{
    IdleListener listener(0);
    const int waiting = listener.FillBacklog();
    ASSERT_GE(waiting, 0);
    BlockedTimer clock;
    UploadLogGroup({"Lost", {"one", "two"}}, 0, listener.Url());
    const qint64 elapsed = clock.ElapsedMs();
    const qint64 blocked = clock.BlockedMs();
    close(waiting);

    EXPECT_GE(elapsed, HttpClient::ConnectTimeoutMs - 100);
    EXPECT_LT(blocked, HttpClient::ConnectTimeoutMs + 1500);
}

TEST(LogUpload, PeerThatNeverReadsHoldsTheSendOnlyForItsTimeOut)
{
    IdleListener listener(4);
    // More than the socket buffers of both ends take (the sender's grows up to 4 MB).
    const std::string entry(6 * 1024 * 1024, 'x');
    BlockedTimer clock;
    UploadLogGroup({"Big", {entry}}, 0, listener.Url());

    EXPECT_GE(clock.ElapsedMs(), HttpClient::SendTimeoutMs - 100);
    // Encoding megabytes takes seconds on a loaded machine; only the waits
    // on the peer are bounded by the time-outs.
    EXPECT_LT(clock.BlockedMs(), HttpClient::SendTimeoutMs + HttpClient::ReplyTimeoutMs + 1000);
}

TEST(LogUpload, RefusedConnectionSendsNothingAndReturnsAtOnce)
{
    int port = 0;
    {
        IdleListener closedSoon(1);
        port = std::stoi(closedSoon.Url().substr(17));
    }
    BlockedTimer clock;
    UploadLogGroup({"Gone", {"one", "two", "three"}}, 0,
                   "http://127.0.0.1:" + std::to_string(port) + "/x");
    // A refused connection is answered at once: no time-out is waited for.
    EXPECT_LT(clock.BlockedMs(), HttpClient::ConnectTimeoutMs / 2);
}

// Every entry of a group reaches the server, whether it keeps the connection
// or closes it after each reply, whether the reply comes in one read or in
// more, and whether it comes late: a reply later than the client's time-out
// ends the connection, so that a server that closes it after that reply does
// not take the next entry down with it.  A late reply may let an entry
// overtake the one before it; none is lost.
TEST(LogUpload, EveryEntryArrivesWhateverTheServerDoesWithTheConnection)
{
    const struct
    {
        const char *mode;
        bool keepsConnection;
        bool firstReplyLate;
    } cases[] = {{"answer", true, false}, {"close", false, false}, {"http10", false, false},
                 {"split", false, false}, {"answer-late", true, true}, {"close-late", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        UploadEndpoint server(c.mode);
        ASSERT_NE(server.Port(), 0);
        RemoteLogGroup group{"Motion", {}};
        for (int i = 0; i < 10; ++i)
            group.m_entries.push_back("entry " + std::to_string(i));
        const double start = MonotonicSeconds();
        UploadLogGroup(group, 0, server.Url("/log"));

        ASSERT_EQ(server.WaitForRequests(10).size(), 10);
        const QList<QJsonObject> sentOrder = InSendingOrder(server.Requests(), group.m_entries);
        ASSERT_EQ(sentOrder.size(), 10) << "every entry once";
        if (c.firstReplyLate) {
            EXPECT_NE(sentOrder[1]["connection"], sentOrder[0]["connection"]);
        }
        if (c.keepsConnection) {
            ExpectANewConnectionOnlyAfterALateReply(sentOrder, start);
        } else {
            EXPECT_EQ(server.ConnectionCount(), 10);
        }
    }
}

// A port outside 1 to 65535 connects nowhere: 65536 above a listening port
// must not reach that port, by the address or by the client itself.
TEST(LogUpload, APortOutsideTheRangeConnectsNowhere)
{
    UploadEndpoint server("answer");
    ASSERT_NE(server.Port(), 0);
    const std::string wrapped = std::to_string(server.Port() + 65536);
    UploadLogGroup({"Wrapped", {"x"}}, 0, "http://127.0.0.1:" + wrapped + "/log");
    for (int port : {server.Port() + 65536, server.Port() - 65536, 0, -1}) {
        HttpClient client("127.0.0.1", port);
        EXPECT_FALSE(client.Connect()) << port;
    }
    UploadLogGroup({"Marker", {"m"}}, 0, server.Url("/log"));

    const QList<QJsonObject> requests = server.WaitForRequests(1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["fields"].toObject()["logID"].toString(), "Marker");
    EXPECT_EQ(server.ConnectionCount(), 1);
}

// A name lookup that does not answer holds the connect only for the connect's
// time-out; the lookup is left to end on its own.  The lookup is made slow
// here, by the case, and never reaches a resolver.
TEST(LogUpload, AHangingNameLookupIsGivenUpAfterTheConnectTimeOut)
{
    struct Lookup
    {
        std::mutex lock;
        std::condition_variable changed;
        bool released = false;
        bool ended = false;
    };
    const auto lookup = std::make_shared<Lookup>();
    HttpClient client("upload.invalid", 80, [lookup](const std::string &) {
        std::unique_lock<std::mutex> locked(lookup->lock);
        // Released by the case, or long after any time-out of the client.
        lookup->changed.wait_for(locked, std::chrono::seconds(20), [&] { return lookup->released; });
        lookup->ended = true;
        lookup->changed.notify_all();
        return uint32_t(INADDR_NONE);
    });
    BlockedTimer clock;
    EXPECT_FALSE(client.Connect());
    const qint64 blocked = clock.BlockedMs();

    std::unique_lock<std::mutex> locked(lookup->lock);
    EXPECT_FALSE(lookup->ended) << "the connect waited for the lookup";
    lookup->released = true;
    lookup->changed.notify_all();
    lookup->changed.wait(locked, [&] { return lookup->ended; });
    EXPECT_LT(blocked, HttpClient::ConnectTimeoutMs + 1500);
}

// A lookup that answers in time is connected to.
TEST(LogUpload, ANameIsConnectedToByItsLookupsAnswer)
{
    IdleListener listener(4);
    const int port = std::stoi(listener.Url().substr(17));
    HttpClient client("upload.test", port, [](const std::string &p_host) {
        return p_host == "upload.test" ? htonl(INADDR_LOOPBACK) : uint32_t(INADDR_NONE);
    });
    EXPECT_TRUE(client.Connect());
}
