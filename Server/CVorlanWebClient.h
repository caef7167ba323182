#pragma once

#include "Server/CWebClientCall.h"
#include "devices/CDeviceSettings.h"
#include "service/IRemotePeer.h"

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <deque>
#include <utility>
#include <vector>

class CWebClientKernelThread;
struct CInterpItem;

// One process record for the peer, in the order the request lists it.
struct ProcessVo
{
    QString processFileName;
    QString processSize;
    double cutLength = 0.0;
    double dryCutLength = 0.0;
    int drillCount = 0;
    int processedTime = 0;
    int processTotalTime = 0;
    int processCountScheduler = 0;
    int processCount = 0;
};

// One row of an alarm list for the peer: the device it came from and the
// device's own alarm code (the text "0" for none).
struct CWebClientAlarm
{
    QString deviceName;
    QString codeText;
};

// The JSON command client: tells the remote operator program what happened
// here (the file the operator chose for it, a procedure it asked for that
// could not start).  Each request is {"cmd": <name>, "para": {...}}, exchanged
// over the transport's request side (ServerHelper): synchronously on the
// calling thread, or queued and run by the client's own thread, which takes
// the queue about every millisecond.  Until LoadConfig has run, every request
// fails at once without sending anything.  The replies are not acted on.  It
// is the peer the hub tells (IRemotePeer) from when it is made until it goes.
class CVorlanWebClient : public QObject, public IRemotePeer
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

    // Posting operations: the request is sent later by the client's thread.
    void PostSetMainWndHandler(const QString &p_handle);
    void PostSetPrjName(const QString &p_name);
    void PostCAMXYZW(double p_x, double p_y, double p_z, double p_w);
    void PostProcessRecord(const ProcessVo &p_record);
    void PostUserLogInfo(const QString &p_level, const QString &p_content);
    void PostSignPoint(const QString &p_signPoint);

    // Synchronous wrappers: the request is sent now, on the calling thread.
    void SendOpenPrjFinish(const QString &p_path);
    void SendOpenPrjUIPreview(const QString &p_path);
    void SendDxfPath(const QString &p_path);
    // Sends at once, despite its name.
    void PostCAMScreenXY(int p_x, int p_y);
    bool SendFifoUpdateState(int p_runState);

    // The requests of the peer's interface.  Each exchanges its request on
    // the calling thread; a failed exchange gives false, 0, 0.0 or an empty
    // object.  The argument-list operations read their values from the list
    // (a list shorter than they read sends nothing).
    static QJsonObject getConfigData4Resp();
    static QJsonObject getLayerSetVo();
    static QJsonObject getVexSiteRunConfigVo();
    bool getLayerSetVoData(const std::vector<QVariant> &p_arguments);
    static unsigned mcGetRegVal(int p_reg);
    static bool mcClearWarnLst();
    static bool mcAxisJog(int p_axisType, int p_speed, int p_acc, int p_distance);
    static bool mcAxisJogStop(int p_stopAcc);
    static bool mcOrigin(bool p_isX, bool p_isY, bool p_isZ, bool p_isW);
    static bool mcSetDO(int p_portID, bool p_isOpen);
    static bool mcGetDO(int p_portID);
    static bool mcGetDI(int p_portID);
    static bool mcSetDA(int p_portID, double p_portVal);
    static double mcGetDA(int p_portID);
    static bool mcSetPWM(int p_freq, int p_power);
    static bool mcEnablePWM(bool p_isEnable);
    static bool fifoAllowanceSet(const std::vector<CInterpItem> &p_items);
    static bool fifoAdd(const std::vector<QString> &p_texts);
    static bool mcSetFifoOpMode(int p_opMode);
    static bool hvtFollow(double p_speed, double p_height);
    static bool hvtCurveFollow(double p_height, int p_changeTime);
    static bool hvtEdgeFollow(double p_followSpeed, double p_startHeight, double p_followHeight, int p_timeoutWaitTime,
                              int p_signalTime);
    static bool hvtEdgeSeek(double p_downSpeed, double p_followHeight, double p_upHeight, double p_followSpeed,
                            int p_moveOutCheckTime, double p_moveOutTolerance, double p_moveInDestHeight,
                            int p_tubeType);
    static bool hvtJogRelative(double p_speed, double p_relativeDistance);
    static bool hvtJogAbs(double p_speed, double p_z);
    static bool hvtStop();
    static bool hvtOrigin();
    static int hvtGetOriginState();
    static unsigned hvtGetRegVal(int p_reg);
    // The run word with its top bit set, and the command word; 0 and 0 when
    // the exchange failed.
    static std::pair<quint32, quint32> hvtGetRunState();
    static int hvtGetWarnLst();
    static bool enableTestCon();
    static bool disableTestCon();
    // A levelling or centre search the peer asked for did not start: the
    // result text and the reason.
    static void levelFinish(const QString &p_result, const QString &p_errMsg);
    static void centerSeekFinish(const QString &p_result, const QString &p_errMsg);
    // The rows whose code is not "0".
    static void addWarnLst(const std::vector<CWebClientAlarm> &p_alarms);
    bool setMainWndHandler(const std::vector<QVariant> &p_arguments);
    bool setPrjName(const std::vector<QVariant> &p_arguments);
    // The path the operator chose for the peer's open-project request.
    bool openPrjFinish43DResp(const std::vector<QVariant> &p_arguments);
    bool openPrjUIPreview43DResp(const std::vector<QVariant> &p_arguments);
    // The DXF file the operator chose for the peer.
    bool afterShowSelectDxfDialog(const std::vector<QVariant> &p_arguments);
    bool updateVexSiteCAMXYZW(const std::vector<QVariant> &p_arguments);
    bool updateVexSiteCAMScreenXY(const std::vector<QVariant> &p_arguments);
    bool SendProcessRecord(const std::vector<QVariant> &p_arguments);
    bool setUserLogInfo(const std::vector<QVariant> &p_arguments);
    bool fifoUpdateState(const std::vector<QVariant> &p_arguments);
    bool setSignPoint(const std::vector<QVariant> &p_arguments);

    // What the hub tells the peer, sent at once on the calling thread.
    void ReportLevelRefused(const QString &p_reason) override;
    void ReportCenterSeekRefused(const QString &p_reason) override;
    void ReportProjectChosen(const QString &p_path) override;
    void ReportDxfChosen(const QString &p_path) override;

signals:
    // Declared for the peer's configuration reply; nothing emits it.
    void SignalGetConfigData4Resp(QJsonObject p_obj);
    // getLayerSetVoData's reply, an empty object when the exchange failed.
    void SignalGetLayerSetVo(QJsonObject p_obj);

private:
    static bool exchange(const QString &p_command, const QJsonObject &p_para);
    // The exchange with its reply; an empty object when it failed.
    static bool exchange(const QString &p_command, const QJsonObject &p_para, QJsonObject &p_reply);
    static QJsonObject replyOf(const QString &p_command, const QJsonObject &p_para = QJsonObject());
    static bool sendFirstText(const QString &p_command, const QString &p_key, const std::vector<QVariant> &p_arguments);
    static void sendFinish(const QString &p_command, const QString &p_result, const QString &p_errMsg);
    void post(CWebClientCall::Callback p_callback, std::vector<QVariant> p_arguments);

    CWebClientKernelThread *m_kernelThread = nullptr;
    std::atomic<bool> m_stop{false};
    QMutex m_queueMutex;
    std::deque<CWebClientCall> m_queue;
};
