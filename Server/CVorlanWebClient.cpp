/*
 * Runs the JSON command client, which sends requests in two ways. A posting method packs a
 * member-function pointer and its values into a CWebClientCall, which waits in the mutex-guarded
 * queue until the client's own thread takes it in DrainOnce and calls that method. The synchronous
 * wrappers call such a method directly on the caller's thread. LoadConfig creates the request
 * socket from the settings and has to run before requests can go out. Construction sets up
 * transport, thread and registration in that order, and destruction undoes them in reverse.
 */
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

// The default stands in for a missing key; a value that is present but does not convert, such as
// "abc", makes toUInt give 0 instead.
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
    // The in-class initialisers have already run, so the new thread finds m_stop false and an
    // empty queue.
    m_kernelThread->start();
    RegisterRemotePeer(this);
}

// The thread is stopped and joined before the queue it reads goes; an
// exchange it is in ends within its time-outs.
CVorlanWebClient::~CVorlanWebClient()
{
    // Another peer may have been registered since; that one is left in place.
    if (RemotePeer() == this)
        RegisterRemotePeer(nullptr);
    // Must come before the wait: DrainLoop ends only on this flag, so waiting first would never
    // return.
    m_stop = true;
    m_kernelThread->wait();
    delete m_kernelThread;
    // After the join, so no queued call can still be using the socket.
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
        // The swap keeps the lock short: posting threads are not held up while requests run. A
        // call queued meanwhile lands in the emptied queue and goes with the next pass.
        calls.swap(m_queue);
    }
    // m_stop is not looked at here, so a batch once taken runs to its end. The callbacks' results
    // are dropped.
    for (const CWebClientCall &call : calls) {
        if (call.callback)
            (this->*call.callback)(call.arguments);
    }
}

void CVorlanWebClient::post(CWebClientCall::Callback p_callback, std::vector<QVariant> p_arguments)
{
    Enqueue({p_callback, std::move(p_arguments), QString()});
}

void CVorlanWebClient::PostSetMainWndHandler(const QString &p_handle)
{
    post(&CVorlanWebClient::setMainWndHandler, {p_handle});
}

void CVorlanWebClient::PostSetPrjName(const QString &p_name)
{
    post(&CVorlanWebClient::setPrjName, {p_name});
}

void CVorlanWebClient::PostCAMXYZW(double p_x, double p_y, double p_z, double p_w)
{
    post(&CVorlanWebClient::updateVexSiteCAMXYZW, {p_x, p_y, p_z, p_w});
}

void CVorlanWebClient::PostProcessRecord(const ProcessVo &p_record)
{
    // SendProcessRecord reads these nine values by position, 0 to 8, so the order here and there
    // must change together.
    post(&CVorlanWebClient::SendProcessRecord,
         {p_record.processFileName, p_record.processSize, p_record.cutLength, p_record.dryCutLength,
          p_record.drillCount, p_record.processedTime, p_record.processTotalTime, p_record.processCountScheduler,
          p_record.processCount});
}

void CVorlanWebClient::PostUserLogInfo(const QString &p_level, const QString &p_content)
{
    post(&CVorlanWebClient::setUserLogInfo, {p_level, p_content});
}

void CVorlanWebClient::PostSignPoint(const QString &p_signPoint)
{
    post(&CVorlanWebClient::setSignPoint, {p_signPoint});
}

void CVorlanWebClient::SendOpenPrjFinish(const QString &p_path)
{
    openPrjFinish43DResp({p_path});
}

void CVorlanWebClient::SendOpenPrjUIPreview(const QString &p_path)
{
    openPrjUIPreview43DResp({p_path});
}

void CVorlanWebClient::SendDxfPath(const QString &p_path)
{
    afterShowSelectDxfDialog({p_path});
}

void CVorlanWebClient::PostCAMScreenXY(int p_x, int p_y)
{
    updateVexSiteCAMScreenXY({p_x, p_y});
}

bool CVorlanWebClient::SendFifoUpdateState(int p_runState)
{
    return fifoUpdateState({p_runState});
}
