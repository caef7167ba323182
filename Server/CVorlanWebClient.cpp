#include "Server/CVorlanWebClient.h"

#include "Server/CWebClientKernelThread.h"
#include "Server/ServerHelper.h"
#include "params/FlatConfig.h"

#include <QJsonObject>
#include <QMutexLocker>

namespace {

// The defaults of the "Web_Client_..." keys: the peer on this computer,
// one attempt, no time-out of its own.
const char *const DefaultPeerAddress = "127.0.0.1";
constexpr unsigned DefaultPeerPort = 9002;
constexpr unsigned DefaultConnTimeoutMs = 1000;
constexpr unsigned DefaultSendRecvTimeoutMs = 0;
constexpr unsigned DefaultSendRecvRetries = 1;
constexpr unsigned DefaultRetryIntervalMs = 10;

int configUInt(const char *p_key, unsigned p_default)
{
    return int(ReadSysConfig(QLatin1String(p_key), p_default).toUInt());
}

} // namespace

CVorlanWebClient::CVorlanWebClient()
{
    // Before the first socket, and before the thread that may make one.
    ServerHelper::InitTransport();
    m_kernelThread = new CWebClientKernelThread(*this);
    m_kernelThread->start();
}

// The thread is stopped and joined before the queue it reads goes; an
// exchange it is in ends within its time-outs.
CVorlanWebClient::~CVorlanWebClient()
{
    m_stop = true;
    m_kernelThread->wait();
    delete m_kernelThread;
    ServerHelper::DestroyReqSocket();
}

CVorlanWebClient *CVorlanWebClient::instance()
{
    static CVorlanWebClient client;
    return &client;
}

CDeviceSettings CVorlanWebClient::ReadConfig()
{
    CDeviceSettings settings;
    settings.address = ReadSysConfig(QStringLiteral("Web_Client_IP"), QLatin1String(DefaultPeerAddress)).toString();
    settings.port = configUInt("Web_Client_Port", DefaultPeerPort);
    settings.ConnTimeout = configUInt("Web_Client_ConnTimeout", DefaultConnTimeoutMs);
    settings.SendRecvTimeout = configUInt("Web_Client_SendRecvTimeout", DefaultSendRecvTimeoutMs);
    settings.SendRecvRetries = configUInt("Web_Client_SendRecvRetries", DefaultSendRecvRetries);
    settings.RetryInterval = configUInt("Web_Client_RetryInterval", DefaultRetryIntervalMs);
    return settings;
}

bool CVorlanWebClient::LoadConfig()
{
    return ServerHelper::CreateReqSocket(ReadConfig());
}

void CVorlanWebClient::Enqueue(const CWebClientCall &p_call)
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.push_back(p_call);
}

void CVorlanWebClient::DrainLoop()
{
    while (!m_stop) {
        DrainOnce();
        QThread::msleep(1);
    }
}

void CVorlanWebClient::DrainOnce()
{
    std::deque<CWebClientCall> calls;
    {
        QMutexLocker lock(&m_queueMutex);
        calls.swap(m_queue);
    }
    for (const CWebClientCall &call : calls) {
        if (call.callback)
            (this->*call.callback)(call.arguments);
    }
}

bool CVorlanWebClient::exchange(const QString &p_command, const QJsonObject &p_para)
{
    QJsonObject reply;
    return ServerHelper::SendRequest(QJsonObject{{QStringLiteral("cmd"), p_command}, {QStringLiteral("para"), p_para}},
                                     reply);
}

// A call whose list lacks its value sends nothing.
bool CVorlanWebClient::sendFirstText(const QString &p_command, const QString &p_key,
                                     const std::vector<QVariant> &p_arguments)
{
    if (p_arguments.empty())
        return false;
    return exchange(p_command, QJsonObject{{p_key, p_arguments.front().toString()}});
}

void CVorlanWebClient::sendFinish(const QString &p_command, const QString &p_result, const QString &p_errMsg)
{
    exchange(p_command, QJsonObject{{QStringLiteral("isOK"), false},
                                    {QStringLiteral("result"), p_result},
                                    {QStringLiteral("errMsg"), p_errMsg}});
}

bool CVorlanWebClient::openPrjFinish43DResp(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("openPrjFinish43DResp"), QStringLiteral("strSrcFilePath4OpenPrjOrIges"),
                         p_arguments);
}

bool CVorlanWebClient::afterShowSelectDxfDialog(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("afterShowSelectDxfDialog"), QStringLiteral("strDxfFilePath"), p_arguments);
}

void CVorlanWebClient::levelFinish(const QString &p_result, const QString &p_errMsg)
{
    sendFinish(QStringLiteral("levelFinish"), p_result, p_errMsg);
}

void CVorlanWebClient::centerSeekFinish(const QString &p_result, const QString &p_errMsg)
{
    sendFinish(QStringLiteral("centerSeekFinish"), p_result, p_errMsg);
}
