#pragma once

#include "Server/CWebClientCall.h"
#include "devices/CDeviceSettings.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <deque>
#include <vector>

class CWebClientKernelThread;
class QJsonObject;

// The JSON command client: tells the remote operator program what happened
// here (the file the operator chose for it, a procedure it asked for that
// could not start).  Each request is {"cmd": <name>, "para": {...}}, exchanged
// over the transport's request side (ServerHelper): synchronously on the
// calling thread, or queued and run by the client's own thread, which takes
// the queue about every millisecond.  Until LoadConfig has run, every request
// fails at once without sending anything.  The replies are not acted on.
class CVorlanWebClient : public QObject
{
    Q_OBJECT

public:
    CVorlanWebClient();
    ~CVorlanWebClient() override;
    CVorlanWebClient(const CVorlanWebClient &) = delete;
    CVorlanWebClient &operator=(const CVorlanWebClient &) = delete;

    // The process-wide client, made with its thread on first use (on the
    // main thread: the start-up loads its settings).
    static CVorlanWebClient *instance();

    // The peer's endpoint and the exchange's time-out and attempts, from the
    // "Web_Client_..." keys of "SysConfig.ini".
    static CDeviceSettings ReadConfig();
    // Hands ReadConfig's record to the transport; true.
    bool LoadConfig();

    // Appends a call to the queue; any thread, never waits for an exchange.
    void Enqueue(const CWebClientCall &p_call);
    // The client thread's body: a pass over the queue, then 1 ms of rest,
    // until the client goes.
    void DrainLoop();
    // One pass: runs the calls queued so far, in order, outside the queue's lock.
    void DrainOnce();

    // The path the operator chose for the peer's open-project request
    // (element 0); true when the peer replied.
    bool openPrjFinish43DResp(const std::vector<QVariant> &p_arguments);
    // The DXF file the operator chose for the peer (element 0).
    bool afterShowSelectDxfDialog(const std::vector<QVariant> &p_arguments);
    // A levelling or centre search the peer asked for did not start: the
    // result text and the reason.
    void levelFinish(const QString &p_result, const QString &p_errMsg);
    void centerSeekFinish(const QString &p_result, const QString &p_errMsg);

private:
    static bool exchange(const QString &p_command, const QJsonObject &p_para);
    static bool sendFirstText(const QString &p_command, const QString &p_key, const std::vector<QVariant> &p_arguments);
    static void sendFinish(const QString &p_command, const QString &p_result, const QString &p_errMsg);

    CWebClientKernelThread *m_kernelThread = nullptr;
    std::atomic<bool> m_stop{false};
    QMutex m_queueMutex;
    std::deque<CWebClientCall> m_queue;
};
