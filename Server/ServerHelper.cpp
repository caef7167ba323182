#include "Server/ServerHelper.h"

#include "Tools/SysLogger.h"
#include "params/ParaTextForms.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>

#include <czmq.h>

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
    p_reply = JsonTextToObject(reply);
    return true;
}

} // namespace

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
