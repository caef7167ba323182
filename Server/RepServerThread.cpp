/*
 * Drives a command server's thread: run calls the subclass's LoadConfig, then receives requests
 * and hands them to HandleRequest until the stop flag is set, and finally destroys the reply
 * socket. The static readers fetch the connection settings and the allow-list text, passing a
 * default for each key.
 */
#include "Server/RepServerThread.h"

#include "Server/PeerAllowList.h"
#include "Server/ServerHelper.h"
#include "params/FlatConfig.h"

namespace {

const char *const DefaultServerAddress = "127.0.0.1";
constexpr int ServerConnTimeoutMs = 1000;
constexpr int ServerRetryIntervalMs = 10;

int serverConfigUInt(const char *p_key, int p_default)
{
    // A value toUInt cannot convert becomes 0, not p_default.
    return int(ReadSysConfig(QLatin1String(p_key), p_default).toUInt());
}

} // namespace

CDeviceSettings RepServerThread::ReadConfig(const Defaults &p_defaults)
{
    CDeviceSettings settings;
    settings.address = ReadSysConfig(QStringLiteral("Web_Server_IP"), QLatin1String(DefaultServerAddress)).toString();
    settings.port = serverConfigUInt("Web_Server_Port", p_defaults.port);
    settings.ConnTimeout = serverConfigUInt("Web_Server_ConnTimeout", ServerConnTimeoutMs);
    settings.SendRecvTimeout = serverConfigUInt("Web_Server_SendRecvTimeout", p_defaults.sendRecvTimeoutMs);
    settings.SendRecvRetries = serverConfigUInt("Web_Server_SendRecvRetries", p_defaults.sendRecvRetries);
    settings.RetryInterval = serverConfigUInt("Web_Server_RetryInterval", ServerRetryIntervalMs);
    return settings;
}

QString RepServerThread::ReadAllowedPeers()
{
    return ReadSysConfig(QStringLiteral("Web_Server_Allowed_Peers"), PeerAllowList::DefaultText()).toString();
}

void RepServerThread::StopAndJoin()
{
    // The flag must be set before the wait, since run leaves its loop only on it.
    requestStop();
    wait();
}

void RepServerThread::run()
{
    LoadConfig();
    while (!m_stop) {
        QString text;
        // A receive without a request just leads back to the stop flag.
        if (ServerHelper::ReceiveRequest(text))
            HandleRequest(text);
    }
    // Destroyed by the thread that ran the loop and before wait returns, so after StopAndJoin the
    // shared socket is no longer in use here.
    ServerHelper::DestroyRepSocket();
}
