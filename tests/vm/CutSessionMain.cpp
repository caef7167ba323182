// A cut on the simulated card with the command hub's part played here: the
// run's backup, the 100 ms state request, and after a restart the recovery,
// the move back to the break point and the resume.  Every item the card
// takes is appended to the log named on the command line, written out as the
// card takes it, so that a test can kill the process at any moment and still
// read what the card ran.
//
//   cut_session cut <log> [feed [hold-feed]] [stall=<k>] a new real run of the built-in part
//   cut_session recover <log> [feed|held] [stall=<k>]   the newest backup recovered and cut to its end
//
// With "feed" the machine feeds the tube between two strokes: the part has
// three contours within the first stroke and three beyond it, and each feed
// holds the tube in the auxiliary clutch for a while (the feed sequence
// lasts long enough to be interrupted); with "hold-feed" as well, the
// auxiliary clutch holds at the feed's clamp until the kill, so that the card
// is still held at the feed when the test kills the session, however slow
// the machine.  With "held" the resumed run starts on the machine but its
// plan never comes, as a plan slower than the status period would come late:
// the run writes its state while the card has taken nothing of it.  With
// "stall=<k>" the card stops for good in the k-th contour the session cuts,
// once it has cut ItemsBeforeStall of its motion items: the program goes on,
// and its backup records the machine in that contour, until the test kills
// it, however slow the machine.
//
// What the test checks is printed on standard output, one line each:
// "GROUPS <ids>", "FEED <id of the feed's work part>" (with "feed"),
// "RECORD <contour> <item> <x> <y> <b radians>", "AT_BREAK <x> <y> <b degrees>",
// "STALLED <contour>" (with "stall=<k>"), "DONE", or "FAILED <reason>" (a
// copy that could not be opened with its path and why).

#include "CutSessionItems.h"
#include "PlanDocumentFixture.h"
#include "VirtualRunParameters.h"

#include "Graph/LoadTubeFile.h"
#include "app/StartupSequence.h"
#include "devices/CSimMCDevice.h"
#include "geometry/Angles.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/WorkPlanner.h"
#include "platform/OcctSignals.h"
#include "service/RecoveryManager.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"

#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int StatusPeriodMs = 100;
constexpr int PollMs = 5;
constexpr int ContourCount = 6;
// How long the auxiliary clutch holds at each clamp and release of a feed.
constexpr int FeedHoldMs = 1500;
// The longest wait a chuck may have: a clamp that holds this long outlasts
// every test's patience, and ends with the kill.
constexpr int HoldUntilKillMs = 10000000;

void Say(const QString &p_line)
{
    std::printf("%s\n", p_line.toUtf8().constData());
    std::fflush(stdout);
}

// The card's items, one line each: type, contour, item index, the X, Y, Z
// and B pulses after it and the item's own four pulse counts.  With a stall
// contour k (0: none) the card stops in the k-th contour it cuts.
class CardLog : public ISimCardObserver
{
public:
    CardLog(const QString &p_path, int p_stallContour)
        : m_file(::open(QFile::encodeName(p_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644))
        , m_stallOrdinal(p_stallContour)
    {
    }
    ~CardLog() override
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    CardLog(const CardLog &) = delete;
    CardLog &operator=(const CardLog &) = delete;

    bool IsOpen() const { return m_file >= 0; }

    // Written at once, while the card still holds the item's position: a
    // state the program records from that position is never ahead of the
    // log when the program is killed.
    void ItemConsumed(const CInterpItem &p_item, int p_contour, int p_itemIndex, const CAxisPulse &p_pulses) override
    {
        char line[128];
        const int length =
            std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d\n", int(p_item.type), p_contour,
                          p_itemIndex, p_pulses[0], p_pulses[1], p_pulses[2], p_pulses[3], p_item.axis[0],
                          p_item.axis[1], p_item.axis[2], p_item.axis[3]);
        ssize_t written = 0;
        while (written < length) {
            const ssize_t count = ::write(m_file, line + written, size_t(length - written));
            if (count <= 0)
                break;
            written += count;
        }
        countTowardsTheStall(p_item, p_contour);
    }
    // The card's thread stops here, outside the card's lock: the kernel
    // thread still polls the card and the backup still reads where it
    // stands.  Nothing ends the stall but the kill.
    void TickEnded() override
    {
        if (!m_stallNow)
            return;
        Say(QStringLiteral("STALLED %1").arg(m_stallContour));
        for (;;)
            ::pause();
    }

private:
    void countTowardsTheStall(const CInterpItem &p_item, int p_contour)
    {
        if (m_starts.Begins(p_item.type) && ++m_cutContours == m_stallOrdinal)
            m_stallContour = p_contour;
        else if (p_item.type == MotionType && p_contour == m_stallContour && m_cutContours == m_stallOrdinal)
            m_stallNow = ++m_stallContourItems >= ItemsBeforeStall;
    }

    int m_file;
    // The card's thread only.
    const int m_stallOrdinal;
    CutContourStarts m_starts;
    int m_cutContours = 0;
    int m_stallContour = -1;
    int m_stallContourItems = 0;
    bool m_stallNow = false;
};

// The machine and process values of the cut, as the program's parameter
// files would give them.
void SetMachineValues()
{
    SetVirtualRunParameters();
    // The planner's rotation pulses (per radian) in the card's, per degree.
    GetHardPara()->m_axes[AxisSlotB1].pulsesPerUnit = DegreesToRadians(RotationPulses);
    GetSysPara()->m_dryCut = false;
}

// Two chucks feeding the tube in strokes of 500 (100 to 600), a tube long
// enough for every stroke, no drives of a tail chuck, chucks without ports
// (done at once) but for the auxiliary clutch's hold, which lasts until the
// kill at the clamp with p_holdUntilKill.
void SetFeedingMachineValues(bool p_holdUntilKill)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = MachineTwoChuck;
    hard.m_enableLoopFeed = true;
    hard.m_auxiliaryClampOffset = 0.0;
    hard.m_y1FeedTubeOffset = 0.0;
    hard.m_enableReturnRotateCenterB = false;
    hard.m_enableTubeFlipClutchAssistFeed = false;
    hard.m_enableAuxClutchAtProcessStart = false;
    hard.m_enableXAvoid = false;
    for (const int record : {int(AxisSlotY2), int(AxisSlotY3), int(AxisSlotB3)})
        hard.m_axes[record].axisType = 1;
    for (CChuckPara &chuck : hard.m_chucks)
        chuck = CChuckPara();
    hard.m_chucks[ChuckAuxClutch].clamp.delayAfter = p_holdUntilKill ? HoldUntilKillMs : FeedHoldMs;
    hard.m_chucks[ChuckAuxClutch].loose.delayAfter = FeedHoldMs;
    CSysPara &sys = *GetRawSysPara();
    sys.m_autoFeedSingleTubeLength = 5000;
    sys.m_autoClampMidChuckBeforeProcess = false;
    sys.m_autoSeekTubeHead = false;
    sys.m_autoFeedingProcess = 0;
    sys.m_enableCustomPLC = false;
}

// Six rectangles along the top wall, each its own group in cutting order;
// fed, the last three lie beyond the first stroke.
std::shared_ptr<CTubeDocument> BuildPart(bool p_feed)
{
    std::shared_ptr<CTubeDocument> document = MakePlanDocument(p_feed ? 900.0 : 400.0);
    for (int i = 0; i < ContourCount; ++i) {
        const double beyondStroke = p_feed && i >= ContourCount / 2 ? 440.0 : 0.0;
        AddTopRectangle(*document, 40.0 + 40.0 * i + beyondStroke, 25.0, i + 1);
    }
    document->SetSorted(true);
    return document;
}

class CutSession : public QObject
{
public:
    CutSession(const QString &p_logPath, bool p_feed, bool p_holdPlan, int p_stallContour)
        : m_log(p_logPath, p_stallContour)
        , m_feed(p_feed)
        , m_holdPlan(p_holdPlan)
        , m_manager(g_virtualMachine, [this](const QString &p_path, QString &p_reason) {
            m_document = std::make_shared<CTubeDocument>();
            const bool loaded = LoadTubeFile(m_document, p_path, &p_reason);
            m_openFailure = loaded ? QString() : p_path + ": " + p_reason;
            return loaded;
        })
    {
        g_virtualMachine.SetProcessFrameSources(
            [this](const CAxisCoord &p_position, bool, double) { return startPlan(p_position); },
            [](const CAxisCoord &p_position) { return p_position; });
        connect(&m_statusTimer, &QTimer::timeout, this, &CutSession::statusTick);
        connect(&g_virtualMachine, &CVirtualMachine::SignalMoveToBreakPtDone, this, &CutSession::atBreakPoint,
                Qt::QueuedConnection);
    }

    ~CutSession() override
    {
        if (auto *card = dynamic_cast<CSimMCDevice *>(g_virtualMachine.Card()))
            card->SetObserver(nullptr);
    }
    CutSession(const CutSession &) = delete;
    CutSession &operator=(const CutSession &) = delete;

    bool Prepare()
    {
        auto *card = dynamic_cast<CSimMCDevice *>(g_virtualMachine.Card());
        if (!card || !m_log.IsOpen())
            return false;
        card->SetObserver(&m_log);
        return true;
    }

    // A new real run of the built-in part, read from its own file.
    bool StartCut()
    {
        const QString path = QCoreApplication::applicationDirPath() + "/parts/Tube.tbf";
        QDir().mkpath(QFileInfo(path).path());
        QString reason;
        m_document = std::make_shared<CTubeDocument>();
        if (!BuildPart(m_feed)->SaveToFile(QFile::encodeName(path).toStdString(), reason) ||
            !LoadTubeFile(m_document, path, &reason))
            return fail("the part: " + reason);
        // The document as it is cut, for the test to hold the backup copy against.
        if (!m_document->SaveToFile(QFile::encodeName(QFileInfo(path).path() + "/AsCut.tbf").toStdString(), reason))
            return fail("the part as cut: " + reason);
        m_document->SetFilePath(QFile::encodeName(path).toStdString());
        setPlanner(makePlanner());
        m_planner->SetContourGroups(m_document->GetContourGroups());
        Say("GROUPS " + m_planner->ContourGroupIds().join(','));
        for (const auto &part : m_planner->WorkParts())
            if (const auto *feed = dynamic_cast<const FeedTubeWorkPart *>(part.get()))
                Say(QStringLiteral("FEED %1").arg(feed->Id()));
        m_manager.backupWorkState(m_planner);
        m_planner->ResetExecuted();
        g_virtualMachine.StartProcess();
        watchRun();
        return true;
    }

    // The operator's Recovery, then the break point, then Start.
    bool StartRecovery()
    {
        if (!m_manager.RestoreRecentFile())
            return fail("no backup to recover" + (m_openFailure.isEmpty() ? QString() : " (" + m_openFailure + ")"));
        NCAlgorithm::RecoveryInfo info;
        if (!m_manager.recoverWorkState(true, info))
            return fail("no recorded state");
        Say(QStringLiteral("RECORD %1 %2 %3 %4 %5")
                .arg(info.ContourIndex)
                .arg(info.ItemIndex)
                .arg(info.recordedPosition[0], 0, 'g', 17)
                .arg(info.recordedPosition[1], 0, 'g', 17)
                .arg(info.recordedPosition[CAxisCoord::A], 0, 'g', 17));
        recoverProcess(info);
        waitForPause([info] { g_virtualMachine.StartMoveToBreakPoint(info.recordedPosition); });
        return true;
    }

private:
    QSharedPointer<WorkPlanner> makePlanner()
    {
        QSharedPointer<WorkPlanner> planner(new WorkPlanner(m_document, false));
        m_manager.ConnectPlanner(*planner);
        planner->SetDryCutFlag(false);
        planner->SetLaserOffFlag(false);
        return planner;
    }
    void setPlanner(const QSharedPointer<WorkPlanner> &p_planner)
    {
        QMutexLocker lock(&m_plannerMutex);
        m_planner = p_planner;
    }

    // The frame of a new run, on the kernel thread: the document copy, then
    // the plan from where the machine stands.
    CAxisCoord startPlan(const CAxisCoord &p_position)
    {
        QSharedPointer<WorkPlanner> planner;
        {
            QMutexLocker lock(&m_plannerMutex);
            planner = m_planner;
        }
        if (!planner)
            return CAxisCoord();
        planner->SetOrigin(CAxisCoord(), CAxisCoord());
        m_manager.CreateBackupFile();
        CAxisCoord start = p_position;
        start[CAxisCoord::A] = DegreesToRadians(start[3]);
        planner->SetAxisPos(start);
        planner->SetAxisConfigs(DispatchAxes());
        planner->StartWorkParts();
        return CAxisCoord();
    }

    // The hub's recovery of a record: a planner on the reopened document
    // with the recorded groups, restored, and the machine paused.
    void recoverProcess(const NCAlgorithm::RecoveryInfo &p_info)
    {
        setPlanner(makePlanner());
        GetSysPara()->m_dryCut = false;
        m_planner->SetContourGroupsByIds(std::vector<QString>(p_info.groupIds.begin(), p_info.groupIds.end()));
        m_planner->SetAxisConfigs(DispatchAxes());
        m_planner->SetRecoveryInfo(p_info);
        m_planner->RestoreFromRecovery();
        g_virtualMachine.RecoverProcess();
    }

    // The break point reached: the hub reads the record again and recovers
    // with it; the operator then starts.
    void atBreakPoint()
    {
        const CAxisCoord at = g_virtualMachine.GetAxisCoord(true);
        Say(QStringLiteral("AT_BREAK %1 %2 %3").arg(at[0], 0, 'g', 17).arg(at[1], 0, 'g', 17).arg(at[3], 0, 'g', 17));
        NCAlgorithm::RecoveryInfo info;
        if (!m_manager.recoverWorkState(true, info)) {
            fail("no recorded state at the break point");
            return;
        }
        recoverProcess(info);
        waitForPause([this] { resume(); });
    }

    // Start from the paused state: the record from the backup, the lists
    // going on from it, the plan resumed where the record says.
    void resume()
    {
        NCAlgorithm::RecoveryInfo info;
        if (!m_manager.recoverWorkState(true, info)) {
            fail("no recorded state to resume");
            return;
        }
        m_manager.ResumeFrom(info);
        m_planner->SetRecoveryInfo(info);
        if (!m_holdPlan)
            m_planner->ResumeWorkParts();
        g_virtualMachine.SetDrillPoints(QVector<CAxisCoord>(info.drillPoints.begin(), info.drillPoints.end()));
        m_planner->ResetExecuted();
        g_virtualMachine.StartProcess();
        watchRun();
    }

    void waitForPause(std::function<void()> p_then)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, then = std::move(p_then)] {
            if (g_virtualMachine.State() != VMStatePaused)
                return;
            timer->deleteLater();
            timer->stop();
            then();
        });
        timer->start(PollMs);
    }

    // The run is over once the machine has cut and is back below state 2.
    void watchRun()
    {
        m_statusTimer.start(StatusPeriodMs);
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            const int state = g_virtualMachine.State();
            if (state >= VMStateFifoRunning)
                m_cutting = true;
            if (!m_cutting || state > VMStateBusy)
                return;
            timer->stop();
            Say("DONE");
            QCoreApplication::exit(0);
        });
        timer->start(PollMs);
    }

    // The hub's 100 ms status refresh: the resume state while the laser cuts.
    void statusTick()
    {
        const int state = g_virtualMachine.State();
        if (g_virtualMachine.IsLaserProcess() &&
            (state == VMStateFifoRunning || state == VMStatePlcList || state == VMStateFifoEnded))
            m_manager.SaveProcessState();
    }

    bool fail(const QString &p_reason)
    {
        Say("FAILED " + p_reason);
        QCoreApplication::exit(2);
        return false;
    }

    CardLog m_log;
    bool m_feed;
    bool m_holdPlan;
    std::shared_ptr<CTubeDocument> m_document;
    QString m_openFailure; // why the backup's copy could not be opened
    RecoveryManager m_manager;
    QMutex m_plannerMutex;
    QSharedPointer<WorkPlanner> m_planner;
    QTimer m_statusTimer;
    bool m_cutting = false;
};

} // namespace

int main(int argc, char **argv)
{
    TurnOcctSignalsIntoExceptions();
    QApplication app(argc, argv);
    const bool cut = argc >= 3 && qstrcmp(argv[1], "cut") == 0;
    const bool recover = argc >= 3 && qstrcmp(argv[1], "recover") == 0;
    bool feed = false;
    bool holdFeed = false;
    bool held = false;
    int stallContour = 0;
    bool understood = cut || recover;
    for (int i = 3; i < argc && understood; ++i) {
        const QByteArray option(argv[i]);
        if (option == "feed" && !feed && !held)
            feed = true;
        else if (option == "hold-feed" && cut && feed && !holdFeed)
            holdFeed = true;
        else if (option == "held" && recover && !feed && !held)
            held = true;
        else if (option.startsWith("stall=") && stallContour == 0)
            stallContour = option.mid(6).toInt();
        else
            understood = false;
        understood = understood && (!option.startsWith("stall=") || stallContour > 0);
    }
    if (!understood) {
        std::fprintf(stderr, "usage: cut_session cut <log> [feed [hold-feed]] [stall=<k>] | "
                             "recover <log> [feed|held] [stall=<k>]\n");
        return 1;
    }
    DispatchParameters parameters;
    SetMachineValues();
    if (feed)
        SetFeedingMachineValues(holdFeed);
    StartVirtualMachine();
    g_virtualMachine.ConnectDevices();
    int result = 2;
    {
        CutSession session(argv[2], feed, held, stallContour);
        QTimer connected;
        QObject::connect(&connected, &QTimer::timeout, &session, [&] {
            if (!g_virtualMachine.Card() || g_virtualMachine.Card()->IsConnected() != 1)
                return;
            connected.stop();
            if (!session.Prepare()) {
                Say("FAILED no simulated card or log");
                QCoreApplication::exit(2);
            }
            else if (qstrcmp(argv[1], "cut") == 0)
                session.StartCut();
            else
                session.StartRecovery();
        });
        connected.start(PollMs);
        result = app.exec();
    }
    StopVirtualMachine();
    return result;
}
