#include "Server/ServerHelper.h"

#include "Server/PeerAllowList.h"
#include "Server/ZapHandler.h"
#include "Tools/SysLogger.h"
#include "params/ParaTextForms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <czmq.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// Every exchange of the process, whichever thread asks, runs under this lock.
QMutex g_reqMutex;
CDeviceSettings g_reqSettings;
zsock_t *g_reqSocket = nullptr;

// A request that carries FIFO items is large: the log names it only.
const char *const FifoItemsCommand = "fifoAllowanceSet";
// The replies are small JSON objects; a larger message ends the connection
// instead of taking the memory it asks for.
constexpr int MaxReplyBytes = 1 << 20;

QString requestStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

void destroyReqSocketLocked()
{
    if (g_reqSocket)
        zsock_destroy(&g_reqSocket);
}

void createReqSocketLocked(const CDeviceSettings &p_settings)
{
    ServerHelper::InitTransport();
    g_reqSettings = p_settings;
    destroyReqSocketLocked();
    const QByteArray endpoint = QStringLiteral("tcp://%1:%2").arg(p_settings.address).arg(p_settings.port).toUtf8();
    // The endpoint comes from the settings file; a connect the transport
    // refuses gives no socket.
    g_reqSocket = zsock_new(ZMQ_REQ);
    if (!g_reqSocket)
        return;
    if (zsock_connect(g_reqSocket, "%s", endpoint.constData()) != 0) {
        zsock_destroy(&g_reqSocket);
        return;
    }
    const int timeout =
        p_settings.SendRecvTimeout != 0 ? p_settings.SendRecvTimeout : ServerHelper::UnsetSendRecvTimeoutMs;
    zsock_set_sndtimeo(g_reqSocket, timeout);
    zsock_set_rcvtimeo(g_reqSocket, timeout);
    zsock_set_maxmsgsize(g_reqSocket, MaxReplyBytes);
    // A request still queued when the socket closes is dropped at once.
    zsock_set_linger(g_reqSocket, 0);
}

// One attempt: the request sent, its reply awaited.  False when the send was
// refused or no reply came in time.
bool attemptExchange(const QJsonObject &p_request, QJsonObject &p_reply)
{
    QString text = JsonObjectToText(p_request);
    const QString stamp = requestStamp();
    if (text.contains(QLatin1String(FifoItemsCommand))) {
        CSysLogger::Write(QStringLiteral("%1 send cmd: %2").arg(stamp).arg(QLatin1String(FifoItemsCommand)));
    } else {
        text.remove(QLatin1Char('\n'));
        CSysLogger::Write(QStringLiteral("%1 send cmd: %2").arg(stamp).arg(text));
    }
    if (!g_reqSocket || zstr_send(g_reqSocket, text.toUtf8().constData()) != 0)
        return false;
    char *received = zstr_recv(g_reqSocket);
    if (!received)
        return false;
    QString reply = QString::fromUtf8(received);
    zstr_free(&received);
    reply.remove(QLatin1Char('\n'));
    CSysLogger::Write(QStringLiteral("%1 send recv: %2").arg(requestStamp()).arg(reply + QLatin1Char('\n')));
    p_reply = ParseJsonObject(reply);
    return true;
}

// The reply side: its record, socket and mutex, whether the request last
// received still waits for its reply (the loops then wait on the condition
// instead of asking the socket again), and the pause of a refused bind.
QMutex g_repMutex;
CDeviceSettings g_repSettings;
zsock_t *g_repSocket = nullptr;
bool g_replyPending = false;
QWaitCondition g_replySent;

constexpr qint64 FirstBindPauseMs = 250;
constexpr qint64 LongestBindPauseMs = 5000;
QElapsedTimer g_bindRefusedAt;
qint64 g_bindPauseMs = 0;
int g_bindRefusals = 0;
QString g_refusedEndpoint;

PeerAllowList &repAllowedPeers()
{
    static PeerAllowList peers(QCoreApplication::translate("ServerHelper", "Remote command server"));
    return peers;
}

// Made after the transport's start, so that it goes before the transport's
// own clean-up at exit.
ZapHandler &zapHandler()
{
    static ZapHandler handler([](const QHostAddress &p_peer) { return repAllowedPeers().Admit(p_peer); });
    return handler;
}

QString endpointOf(const CDeviceSettings &p_settings)
{
    return QStringLiteral("tcp://%1:%2").arg(p_settings.address).arg(p_settings.port);
}

void destroyRepSocketLocked()
{
    if (g_repSocket)
        zsock_destroy(&g_repSocket);
    g_replyPending = false;
    g_replySent.wakeAll();
}

void noteBindRefused(const QString &p_endpoint, const QString &p_reason)
{
    const bool reported = g_bindPauseMs > 0 && g_refusedEndpoint == p_endpoint;
    if (!reported)
        CSysLogger::Write(QCoreApplication::translate("ServerHelper",
                                                      "The remote command server cannot listen on %1: %2; "
                                                      "it tries again")
                              .arg(p_endpoint, p_reason));
    g_refusedEndpoint = p_endpoint;
    ++g_bindRefusals;
    g_bindPauseMs = reported ? std::min(2 * g_bindPauseMs, LongestBindPauseMs) : FirstBindPauseMs;
    g_bindRefusedAt.start();
}

void noteBound(const QString &p_endpoint)
{
    if (g_bindPauseMs > 0)
        CSysLogger::Write(
            QCoreApplication::translate("ServerHelper", "The remote command server listens on %1").arg(p_endpoint));
    g_bindPauseMs = 0;
    g_bindRefusals = 0;
    g_refusedEndpoint.clear();
}

void createRepSocketLocked(const CDeviceSettings &p_settings)
{
    ServerHelper::InitTransport();
    g_repSettings = p_settings;
    destroyRepSocketLocked();
    const QString endpoint = endpointOf(p_settings);
    // Without its handler the allow-list could not be applied: no socket.
    if (!zapHandler().Start()) {
        noteBindRefused(endpoint, QCoreApplication::translate("ServerHelper", "no peer authentication"));
        return;
    }
    g_repSocket = zsock_new(ZMQ_REP);
    if (!g_repSocket) {
        noteBindRefused(endpoint, QString::fromLocal8Bit(zmq_strerror(zmq_errno())));
        return;
    }
    zsock_set_zap_domain(g_repSocket, ZapHandler::Domain());
    zsock_set_maxmsgsize(g_repSocket, ServerHelper::MaxRequestBytes);
    zsock_set_linger(g_repSocket, 0);
    if (p_settings.SendRecvTimeout != 0) {
        zsock_set_sndtimeo(g_repSocket, p_settings.SendRecvTimeout);
        zsock_set_rcvtimeo(g_repSocket, p_settings.SendRecvTimeout);
    }
    if (zsock_bind(g_repSocket, "%s", endpoint.toUtf8().constData()) < 0) {
        const QString reason = QString::fromLocal8Bit(zmq_strerror(zmq_errno()));
        zsock_destroy(&g_repSocket);
        noteBindRefused(endpoint, reason);
        return;
    }
    noteBound(endpoint);
}

// The socket, made again from the stored record unless a refused bind's
// pause still runs.
bool ensureRepSocketLocked()
{
    if (g_repSocket)
        return true;
    if (g_bindPauseMs > 0 && !g_bindRefusedAt.hasExpired(g_bindPauseMs))
        return false;
    createRepSocketLocked(CDeviceSettings(g_repSettings));
    return g_repSocket != nullptr;
}

// The text of a single-frame message; an empty text for one of several
// frames.  Taken without waiting: the poll saw it, and a receive that blocked
// here would hold the reply side's lock.
QString takeRequestLocked()
{
    void *socket = zsock_resolve(g_repSocket);
    QString text;
    int frames = 0;
    for (bool more = true; more;) {
        zmq_msg_t frame;
        zmq_msg_init(&frame);
        if (zmq_msg_recv(&frame, socket, ZMQ_DONTWAIT) < 0) {
            zmq_msg_close(&frame);
            break;
        }
        if (++frames == 1)
            text = QString::fromUtf8(static_cast<const char *>(zmq_msg_data(&frame)), int(zmq_msg_size(&frame)));
        more = zmq_msg_more(&frame) != 0;
        zmq_msg_close(&frame);
    }
    if (frames > 0)
        g_replyPending = true;
    return frames == 1 ? text : QString();
}

} // namespace

QJsonObject ParseJsonObject(const QString &p_text)
{
    return JsonTextToObject(p_text);
}

void ServerHelper::InitTransport()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Without this the transport would take over SIGINT and SIGTERM.
        zsys_handler_set(nullptr);
        zsys_init();
    });
}

bool ServerHelper::CreateReqSocket(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&g_reqMutex);
    createReqSocketLocked(p_settings);
    return true;
}

bool ServerHelper::DestroyReqSocket()
{
    QMutexLocker lock(&g_reqMutex);
    if (!g_reqSocket)
        return false;
    destroyReqSocketLocked();
    return true;
}

bool ServerHelper::SendRequest(const QJsonObject &p_request, QJsonObject &p_reply)
{
    QMutexLocker lock(&g_reqMutex);
    if (!g_reqSocket)
        createReqSocketLocked(CDeviceSettings(g_reqSettings));
    for (int attempts = g_reqSettings.SendRecvRetries; attempts > 0; --attempts) {
        if (attemptExchange(p_request, p_reply))
            return true;
    }
    destroyReqSocketLocked();
    return false;
}

void ServerHelper::SetRepAllowedPeers(const QString &p_listText)
{
    repAllowedPeers().SetList(p_listText);
}

bool ServerHelper::CreateRepSocket(const CDeviceSettings &p_settings)
{
    QMutexLocker lock(&g_repMutex);
    createRepSocketLocked(p_settings);
    return true;
}

bool ServerHelper::DestroyRepSocket()
{
    QMutexLocker lock(&g_repMutex);
    if (!g_repSocket)
        return false;
    destroyRepSocketLocked();
    return true;
}

bool ServerHelper::HasRepSocket()
{
    QMutexLocker lock(&g_repMutex);
    return g_repSocket != nullptr;
}

int ServerHelper::RepBindRefusals()
{
    QMutexLocker lock(&g_repMutex);
    return g_bindRefusals;
}

bool ServerHelper::SendReply(const QString &p_text)
{
    QMutexLocker lock(&g_repMutex);
    if (!ensureRepSocketLocked())
        return false;
    if (zstr_send(g_repSocket, p_text.toUtf8().constData()) != 0)
        return false;
    g_replyPending = false;
    g_replySent.wakeAll();
    return true;
}

bool ServerHelper::ReceiveRequest(QString &p_text)
{
    QMutexLocker lock(&g_repMutex);
    // The socket refuses a receive until the reply has gone: no use asking
    // it.  A refused bind's pause is waited out the same way.
    if (g_replyPending || !ensureRepSocketLocked()) {
        g_replySent.wait(&g_repMutex, ReceiveSliceMs);
        return false;
    }
    const int timeout = g_repSettings.SendRecvTimeout > 0 ? std::min(g_repSettings.SendRecvTimeout, ReceiveSliceMs)
                                                          : ReceiveSliceMs;
    zmq_pollitem_t item = {zsock_resolve(g_repSocket), 0, ZMQ_POLLIN, 0};
    if (zmq_poll(&item, 1, timeout) <= 0 || !(item.revents & ZMQ_POLLIN))
        return false;
    p_text = takeRequestLocked();
    return g_replyPending;
}

bool ServerHelper::ReceiveText(QJsonObject &p_request)
{
    QString text;
    if (!ReceiveRequest(text))
        return false;
    const QJsonObject request = ParseJsonObject(text);
    if (request.isEmpty())
        return false;
    p_request = request;
    return true;
}

bool ServerHelper::ReceiveString(QString &p_text)
{
    QString text;
    ReceiveRequest(text);
    p_text = text;
    return true;
}

bool ServerHelper::ReceiveRaw(QByteArray &p_data)
{
    QMutexLocker lock(&g_repMutex);
    if (!ensureRepSocketLocked())
        return false;
    zmq_msg_t message;
    zmq_msg_init(&message);
    const bool received = zmq_msg_recv(&message, zsock_resolve(g_repSocket), ZMQ_DONTWAIT) >= 0;
    if (received) {
        p_data = QByteArray(static_cast<const char *>(zmq_msg_data(&message)), int(zmq_msg_size(&message)));
        g_replyPending = true;
    } else if (zmq_errno() != EAGAIN) {
        std::printf("zmq_recv error: %s\n", zmq_strerror(zmq_errno()));
    }
    zmq_msg_close(&message);
    return received;
}
