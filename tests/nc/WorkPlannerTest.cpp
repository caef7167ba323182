#include "DispatchFixture.h"
#include "PlanDocumentFixture.h"
#include "RecordingReceiver.h"
#include "ScopedRegistration.h"

#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/InterpItemQueue.h"
#include "nc/NCCutWorkPart.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/RecoveryItemStore.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/VMItemReceiver.h"
#include "nc/WorkPartTimeEstimater.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

// Far beyond what a plan of two small contours needs on a loaded machine;
// only a planner that hangs reaches it.
constexpr int PlannerPatienceMs = 120000;

// Records the plan's items as it runs on the planner's thread, with the
// thread that produced them.  With the gate set it holds the run at its
// first motion item until the planner halts it, so that a pause or stop
// always meets a running plan.  A halt sets the run's stop flag and then
// ends the event loops of the planner's thread: the gate waits in one.
class PlannerRecordingReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_items.push_back(p_item);
            m_threads.insert(QThread::currentThread());
        }
        if (gate && p_item.type == CInterpItem::Motion && !m_gateReached) {
            m_gateReached = true;
            QEventLoop untilHalted;
            QTimer::singleShot(PlannerPatienceMs, &untilHalted, &QEventLoop::quit);
            reached.release();
            // Returns at once when the halt came first.
            untilHalted.exec();
        }
    }
    void EndInterp() override { ended.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        ItemReceiver::AbortInterp(p_reason);
        ended.release();
    }

    std::vector<CInterpItem> Items() const
    {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }
    QSet<QThread *> Threads() const
    {
        QMutexLocker lock(&m_mutex);
        return m_threads;
    }

    bool gate = false;
    QSemaphore reached;
    QSemaphore ended;

private:
    mutable QMutex m_mutex;
    std::vector<CInterpItem> m_items;
    QSet<QThread *> m_threads;
    bool m_gateReached = false;
};

// Holds the plan inside its first contour: at the first motion item after
// the sequence that starts the cut, until the test opens the gate.
class ContourGateReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void AddItem(const CInterpItem &p_item) override
    {
        if (p_item.type == CInterpItem::PlcStandardCut || p_item.type == CInterpItem::PlcEdgeCut)
            m_inContour = true;
        if (p_item.type == CInterpItem::Motion && m_inContour && !m_held) {
            m_held = true;
            reached.release();
            opened.tryAcquire(1, PlannerPatienceMs);
        }
    }
    void EndInterp() override { ended.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        ItemReceiver::AbortInterp(p_reason);
        ended.release();
    }

    QSemaphore reached;
    QSemaphore opened;
    QSemaphore ended;

private:
    bool m_inContour = false;
    bool m_held = false;
};

// The ids of the item-start markers and the work-part sequences in order.
QStringList MarkerText(const std::vector<CInterpItem> &p_items)
{
    QStringList text;
    for (const CInterpItem &item : p_items) {
        if (item.type == CInterpItem::ItemStart)
            text << QString("start %1").arg(item.value);
        else if (item.type == CInterpItem::WorkPartPlc)
            text << QString("sequence %1").arg(item.value);
    }
    return text;
}

// The machine's item queue as the program will give it: this one refuses an
// item at a chosen count, as a queue that runs out of room would.
class PlannerItemQueue : public IInterpItemQueue
{
public:
    void ResetInterpItems(int, int) override { Note("reset"); }
    void ClearInterpItems() override { Note("clear"); }
    void AddInterpItem(const CInterpItem &p_item) override
    {
        Note(QString("add %1").arg(p_item.type));
        if (++m_added == refuseAt)
            throw std::runtime_error("queue refused");
    }
    void EndPlanning() override { Note("end planning"); }
    void StopRun() override { Note("stop run"); }

    QStringList Calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    int refuseAt = 0;

private:
    void Note(const QString &p_call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << p_call;
    }

    mutable QMutex m_mutex;
    QStringList m_calls;
    int m_added = 0;
};

// The errors a planner reports, heard on its thread as they come.
struct PlanErrorLog
{
    explicit PlanErrorLog(WorkPlanner &p_planner)
    {
        QObject::connect(
            &p_planner, &WorkPlanner::SignalWorkPlanError, &p_planner,
            [this](QString p_error) {
                errors << p_error;
                reported.release();
            },
            Qt::DirectConnection);
    }

    // Read after a report was acquired and the planner's thread flushed.
    QStringList errors;
    QSemaphore reported;
};

// The recovery values of a job backup, kept in memory.
class PlannerItemStore : public NCAlgorithm::IRecoveryItemStore
{
public:
    QVariant Value(const QString &p_key, const QVariant &p_default) const override
    {
        return values.value(p_key, p_default);
    }
    void SetValue(const QString &p_key, const QVariant &p_value) override { values[p_key] = p_value; }

    QMap<QString, QVariant> values;
};

CAxisCoord PlannerCoord(double p_x, double p_y, double p_z)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, 0.0, 0.0};
    return c;
}

// The machine position after the motion items, from a start position: each
// item's pulses over the axis's pulses per unit (X, Y, Z, then A in
// element 4), as the card would move.
CAxisCoord MovedBy(CAxisCoord p_position, const std::vector<CInterpItem> &p_items, size_t p_from, size_t p_to,
                   const NCAlgorithm::AxisConfigs &p_axes)
{
    const int elements[4] = {0, 1, 2, 4};
    for (size_t i = p_from; i < p_to; ++i) {
        if (p_items[i].type != CInterpItem::Motion)
            continue;
        for (int axis = 0; axis < 4; ++axis)
            p_position[elements[axis]] += p_items[i].axis[axis] / p_axes[size_t(axis)].pulsesPerUnit;
    }
    return p_position;
}

// Index of the first item-start marker with the id at or after p_from.
size_t MarkerAt(const std::vector<CInterpItem> &p_items, int p_id, size_t p_from)
{
    for (size_t i = p_from; i < p_items.size(); ++i) {
        if (p_items[i].type == CInterpItem::ItemStart && p_items[i].value == p_id)
            return i;
    }
    return p_items.size();
}

// Index of the next item-start marker after p_from, whatever its id.
size_t NextMarker(const std::vector<CInterpItem> &p_items, size_t p_from)
{
    for (size_t i = p_from + 1; i < p_items.size(); ++i) {
        if (p_items[i].type == CInterpItem::ItemStart)
            return i;
    }
    return p_items.size();
}

// A run of the whole plan that the machine left part-way through the near
// contour (item 3): where it stood, summed from the items it had executed,
// and how many of the contour's motion items those were.
struct Interruption
{
    std::vector<CInterpItem> run;
    size_t contourMotions = 0;
    size_t executed = 0;
    CAxisCoord stop;

    // The record the recovery manager fills: the machine reports X, Y and
    // the rotation of the stop.
    NCAlgorithm::RecoveryInfo Record() const
    {
        NCAlgorithm::RecoveryInfo record;
        record.ContourIndex = 3;
        record.ItemIndex = int(executed);
        record.recordedPosition[0] = stop[0];
        record.recordedPosition[1] = stop[1];
        record.recordedPosition[4] = stop[4];
        record.axisPosition = stop;
        return record;
    }
};

Interruption InterruptNearContour(const std::vector<CInterpItem> &p_run, const CAxisCoord &p_cutStartPosition,
                                  size_t p_divisor)
{
    Interruption interruption;
    interruption.run = p_run;
    const size_t cutStart = MarkerAt(p_run, 2, 0);
    const size_t contourStart = MarkerAt(p_run, 3, cutStart);
    const size_t contourEnd = NextMarker(p_run, contourStart);
    std::vector<size_t> motions;
    for (size_t i = contourStart; i < contourEnd; ++i) {
        if (p_run[i].type == CInterpItem::Motion)
            motions.push_back(i);
    }
    interruption.contourMotions = motions.size();
    interruption.executed = motions.size() / p_divisor;
    if (interruption.executed == 0)
        return interruption;
    interruption.stop =
        MovedBy(p_cutStartPosition, p_run, cutStart, motions[interruption.executed - 1] + 1, DispatchAxes());
    return interruption;
}

class WorkPlannerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetStrokePlanParameters(2);
        SetTailChuckAxes();
        document = MakePlanDocument(1300);
        groups = {AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 900, 10, 2)};
    }

    // The tail chuck's axes drive the last cut as the dispatch axes drive
    // the first: the same limits and scales.
    static void SetTailChuckAxes()
    {
        const NCAlgorithm::AxisConfigs axes = DispatchAxes();
        CSysPara &sys = *GetRawSysPara();
        sys.m_accRatio = int(axes[0].maxJerk / axes[0].maxAcceleration);
        for (int axis = 0; axis < 3; ++axis)
            sys.m_axisLimits[axis].first = {axes[size_t(axis)].maxVelocity, axes[size_t(axis)].maxAcceleration, 0};
        const double degree = M_PI / 180;
        sys.m_axisLimits[AxisLimitB].second = {axes[3].maxVelocity / degree, axes[3].maxAcceleration / degree, 0};
        DeriveParaValues();
        CHardPara &hard = *GetHardPara();
        hard.m_axes[AxisSlotX].pulsesPerUnit = axes[0].pulsesPerUnit;
        hard.m_axes[AxisSlotY3].pulsesPerUnit = axes[1].pulsesPerUnit;
        hard.m_axes[AxisSlotB2ZV].pulsesPerUnit = axes[2].pulsesPerUnit;
        hard.m_axes[AxisSlotB3].pulsesPerUnit = axes[3].pulsesPerUnit * degree;
    }
    void TearDown() override { NCAlgorithm::RegisterRecoveryItemStore(nullptr); }

    // A plan of the two groups: feed-in 0, cut 2-4, forward 5, feed 6,
    // hand-over 7, cut 8-10.
    std::unique_ptr<WorkPlanner> MakePlanner(bool p_simulate, NCAlgorithm::ItemReceiver *p_receiver)
    {
        auto planner = std::make_unique<WorkPlanner>(document, p_simulate);
        if (p_receiver)
            planner->SetItemReceiver(p_receiver);
        planner->SetLaserOffFlag(false);
        planner->SetContourGroups(groups);
        planner->SetOrigin(PlannerCoord(10, 0, 5), PlannerCoord(10, 0, 5));
        planner->SetAxisConfigs(DispatchAxes());
        planner->SetAxisPos(PlannerCoord(10, 0, 25));
        return planner;
    }

    QStringList Messages() { return m_log.Texts(); }

    // Runs an empty call on the planner's thread and waits for it: what was
    // queued before has run by then.
    static void Flush(WorkPlanner &p_planner)
    {
        QMetaObject::invokeMethod(&p_planner, []() {}, Qt::BlockingQueuedConnection);
    }

    DispatchParameters dispatchParameters;
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;

private:
    PlanMessageLog m_log;
};

} // namespace

TEST_F(WorkPlannerTest, RunLoopChainsEachPartsEndIntoTheNextUntilStopped)
{
    RecordingReceiver receiver;
    NCAlgorithm::AxisConfigs tailConfigs{};
    tailConfigs[1].pulsesPerUnit = 77;
    auto feedInit = std::make_shared<FeedInitWorkPart>();
    auto forward = std::make_shared<TubeCutForwardWorkPart>(600);
    auto feed = std::make_shared<FeedTubeWorkPart>(450, -60);
    auto tail = std::make_shared<TailAxisChangeWorkPart>(tailConfigs, 600, 900, 910, 290);
    const WorkPlanner::PartList queue = {feedInit, forward, feed, tail};
    for (size_t i = 0; i < queue.size(); ++i) {
        queue[i]->SetFirstItemId(int(i));
        queue[i]->SetReceiver(&receiver);
    }
    feedInit->SetOrigin({PlannerCoord(10, 0, 5), PlannerCoord(10, 0, 5)});
    feedInit->SetAxisPos(PlannerCoord(1, 2, 3));

    WorkPlanner::RunWorkPartQueue(nullptr, queue);
    EXPECT_EQ(MarkerText(receiver.items), QStringList({"start 0", "sequence 1", "start 1", "sequence 3",
                                                       "start 2", "sequence 2", "start 3", "sequence 4"}));
    // Feed-in ends at the cut start (100); forward moves the machine to 600;
    // the feed to 450 with the origin at -60; the hand-over keeps what came.
    EXPECT_DOUBLE_EQ(forward->GetAxisPos()[1], 100);
    EXPECT_DOUBLE_EQ(forward->GetOrigin().first[1], 100);
    EXPECT_DOUBLE_EQ(feed->GetAxisPos()[1], 600);
    EXPECT_DOUBLE_EQ(tail->GetAxisPos()[1], 450);
    EXPECT_DOUBLE_EQ(tail->GetOrigin().first[1], -60);
    EXPECT_DOUBLE_EQ(tail->GetAxisPos()[0], 1);
    EXPECT_DOUBLE_EQ(tail->GetEndAxisConfigs()[1].pulsesPerUnit, 77);

    // A stopped receiver runs nothing.
    receiver.items.clear();
    receiver.Stop();
    WorkPlanner::RunWorkPartQueue(nullptr, queue);
    EXPECT_TRUE(receiver.items.empty());
}

// The owner places the first part before the run starts: the simulator
// reads the part's values on the owner's thread while the run goes on.
TEST_F(WorkPlannerTest, TheFirstPartIsPlacedOnTheOwnersThreadBeforeTheRun)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    QSemaphore held, release;
    QMetaObject::invokeMethod(
        planner.get(),
        [&] {
            held.release();
            release.acquire();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(held.tryAcquire(1, PlannerPatienceMs));
    NCAlgorithm::AxisConfigs configs = DispatchAxes();
    configs[0].maxVelocity = 123.0;
    planner->SetAxisConfigs(configs);
    planner->SetAxisPos(PlannerCoord(10, 7, 25));
    planner->StartWorkParts();
    // The planner's thread is still held: nothing of the run has begun.
    const IWorkPart &first = *planner->WorkParts().front();
    EXPECT_EQ(first.GetAxisConfigs()[0].maxVelocity, 123.0);
    EXPECT_EQ(first.GetAxisPos()[1], 7.0);
    release.release();
    Flush(*planner);
    EXPECT_FALSE(receiver.Items().empty());
}

TEST_F(WorkPlannerTest, PlanRunsInOrderOnThePlannersThread)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    QMutex signalMutex;
    QStringList origins;
    QObject::connect(
        planner.get(), &WorkPlanner::SignalLatestWorkPartOrigin, planner.get(),
        [&](int p_id, CAxisCoord p_origin, CAxisCoord) {
            QMutexLocker lock(&signalMutex);
            origins << QString("%1 %2").arg(p_id).arg(p_origin[1]);
        },
        Qt::DirectConnection);

    QStringList startPositions;
    QObject::connect(
        planner.get(), &WorkPlanner::SignalLatestStartPos, planner.get(),
        [&](int p_id, double p_natura) {
            QMutexLocker lock(&signalMutex);
            startPositions << QString("%1 %2").arg(p_id).arg(p_natura);
        },
        Qt::DirectConnection);

    planner->StartWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);

    const QSet<QThread *> threads = receiver.Threads();
    ASSERT_EQ(threads.size(), 1);
    EXPECT_NE(*threads.begin(), QThread::currentThread());
    EXPECT_EQ(*threads.begin(), planner->thread());

    // The machine-motion parts' markers in plan order, each cut's own
    // starts between them, inside the cut's ids.
    const QStringList markers = MarkerText(receiver.Items());
    EXPECT_EQ(markers.filter(QRegularExpression("^sequence [1-4]$")),
              QStringList({"sequence 1", "sequence 3", "sequence 2", "sequence 4"}));
    const QStringList starts = markers.filter("start");
    ASSERT_FALSE(starts.isEmpty());
    EXPECT_EQ(starts.front(), "start 0");
    const int forwardAt = starts.indexOf("start 5");
    const int tailAt = starts.indexOf("start 7");
    ASSERT_GT(forwardAt, 1);
    EXPECT_EQ(starts.mid(forwardAt, 3), QStringList({"start 5", "start 6", "start 7"}));
    for (const QString &start : starts.mid(1, forwardAt - 1)) {
        const int id = start.section(' ', 1).toInt();
        EXPECT_TRUE(id >= 2 && id <= 4) << start.toStdString();
    }
    ASSERT_LT(tailAt + 1, starts.size());
    for (const QString &start : starts.mid(tailAt + 1)) {
        const int id = start.section(' ', 1).toInt();
        EXPECT_TRUE(id >= 8 && id <= 10) << start.toStdString();
    }

    // Each part hears the origin the one before left: the cut start 100
    // after the feed-in, NextY -10 after the feed, 900 - 610 after the
    // hand-over.
    QMutexLocker lock(&signalMutex);
    EXPECT_EQ(origins, QStringList({"0 0", "2 100", "5 100", "6 100", "7 -10", "8 290"}));
    // Each cut's dispatcher tells where its run began, through the planner.
    EXPECT_EQ(startPositions, QStringList({"2 0", "8 0"}));
    EXPECT_EQ(Messages().filter("Plan use time:").size(), 1);
    EXPECT_TRUE(planner->IsExecuted());
}

TEST_F(WorkPlannerTest, ExecutingTwiceWithoutResetRunsOnce)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    planner->StartWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);
    const size_t count = receiver.Items().size();
    planner->StartWorkParts();
    Flush(*planner);
    EXPECT_EQ(receiver.Items().size(), count);
    EXPECT_EQ(receiver.ended.available(), 0);
}

TEST_F(WorkPlannerTest, PauseAndStopEndTheRunningPartAndJoinTheThread)
{
    for (bool pause : {true, false}) {
        PlannerRecordingReceiver receiver;
        receiver.gate = true;
        const auto planner = MakePlanner(false, &receiver);
        planner->StartWorkParts();
        ASSERT_TRUE(receiver.reached.tryAcquire(1, PlannerPatienceMs)) << pause;

        WorkPlanner *halted = planner.get();
        std::future<void> halt = std::async(std::launch::async, [halted, pause]() {
            if (pause)
                halted->PauseWorkParts();
            else
                halted->StopWorkParts();
        });
        ASSERT_EQ(halt.wait_for(std::chrono::milliseconds(PlannerPatienceMs)), std::future_status::ready)
            << pause;
        halt.get();

        // Returned only after the run: it had ended, and no part after the
        // interrupted cut ran.
        EXPECT_EQ(receiver.ended.available(), 1) << pause;
        const QStringList markers = MarkerText(receiver.Items());
        EXPECT_FALSE(markers.contains("start 5")) << pause;
        EXPECT_FALSE(markers.contains("sequence 3")) << pause;
        EXPECT_TRUE(receiver.IsStopped()) << pause;
        // The thread serves again.
        EXPECT_TRUE(planner->thread()->isRunning()) << pause;
        Flush(*planner);
    }
}

// The machine's start step runs on its kernel thread and may come just
// after the operator's pause or stop from the window: the halted run is not
// queued again, and the next run asked for starts as before.  The kernel
// stand-in waits on a relaxed flag, so that nothing but the planner's own
// lock orders its start after the halt.
TEST_F(WorkPlannerTest, AStartStepAfterAHaltQueuesNothingAndTheNextRunStarts)
{
    for (bool pause : {true, false}) {
        PlannerRecordingReceiver receiver;
        const auto planner = MakePlanner(false, &receiver);
        planner->ResetExecuted();
        std::atomic<bool> halted{false};
        std::thread kernel([&planner, &halted]() {
            while (!halted.load(std::memory_order_relaxed))
                std::this_thread::yield();
            planner->StartWorkParts();
        });
        if (pause)
            planner->PauseWorkParts();
        else
            planner->StopWorkParts();
        halted.store(true, std::memory_order_relaxed);
        kernel.join();
        Flush(*planner);
        EXPECT_TRUE(receiver.Items().empty()) << pause;
        EXPECT_EQ(receiver.ended.available(), 0) << pause;

        planner->ResetExecuted();
        planner->StartWorkParts();
        ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs)) << pause;
        Flush(*planner);
        EXPECT_FALSE(receiver.Items().empty()) << pause;
    }
}

TEST_F(WorkPlannerTest, RestoreAndResumeContinueWhereTheRunStopped)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    PlannerItemStore store;
    // The feed part (id 6) was interrupted: its targets and origin as the
    // backup kept them.
    store.values["movepos.6"] = 345.0;
    store.values["nexty.6"] = -20.0;
    const ScopedRegistration<NCAlgorithm::IRecoveryItemStore> registration(
        NCAlgorithm::RegisterRecoveryItemStore, &store);
    NCAlgorithm::RecoveryInfo record;
    record.ContourIndex = 6;
    record.axisPosition = PlannerCoord(12, 480, 25);
    record.workPartOrigins[6] = {PlannerCoord(10, 77, 5), PlannerCoord(10, 0, 5)};
    planner->SetRecoveryInfo(record);

    planner->RestoreFromRecovery();
    EXPECT_DOUBLE_EQ(planner->GetOrigin().first[1], 77);
    EXPECT_DOUBLE_EQ(g_restoreOriginY.load(), 77);
    EXPECT_DOUBLE_EQ(planner->GetAxisPos()[1], 480);
    // No axis configs were kept for the part: the owner's stay, never zero.
    EXPECT_EQ(planner->GetAxisConfigs()[0].maxVelocity, DispatchAxes()[0].maxVelocity);
    const auto feed = std::dynamic_pointer_cast<FeedTubeWorkPart>(planner->FindWorkPart(6));
    ASSERT_TRUE(feed);
    EXPECT_DOUBLE_EQ(feed->MovePos(), 345);
    EXPECT_DOUBLE_EQ(feed->NextY(), -20);

    planner->ResetExecuted();
    planner->ResumeWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);

    // The feed part again, then the rest of the plan; nothing before it.
    const QStringList starts = MarkerText(receiver.Items()).filter("start");
    ASSERT_GE(starts.size(), 3);
    EXPECT_EQ(starts.mid(0, 2), QStringList({"start 6", "start 7"}));
    EXPECT_EQ(MarkerText(receiver.Items()).filter(QRegularExpression("^sequence [1-4]$")),
              QStringList({"sequence 2", "sequence 4"}));
    // The hand-over starts where the restored feed ends.
    const auto tail = std::dynamic_pointer_cast<TailAxisChangeWorkPart>(planner->FindWorkPart(7));
    ASSERT_TRUE(tail);
    EXPECT_DOUBLE_EQ(tail->GetAxisPos()[1], 345);
    EXPECT_DOUBLE_EQ(tail->GetOrigin().first[1], -20);
}

TEST_F(WorkPlannerTest, ResumeFindsThePartByItsIdsOnly)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    // -1 names no item, 11 lies beyond the plan: nothing runs.
    for (int index : {-1, 11}) {
        NCAlgorithm::RecoveryInfo record;
        record.ContourIndex = index;
        planner->SetRecoveryInfo(record);
        planner->ResumeWorkParts();
        Flush(*planner);
        EXPECT_FALSE(planner->IsExecuted()) << index;
    }
    // A part is found by any id of its range, its last included.
    EXPECT_EQ(planner->FindWorkPart(4), planner->WorkParts()[1]);
    EXPECT_EQ(planner->FindWorkPart(5), planner->WorkParts()[2]);
    EXPECT_EQ(planner->FindWorkPart(1), nullptr);
    EXPECT_EQ(planner->FindWorkPart(-1), nullptr);
}

// A plan that fails half-way must not leave the machine's feeder waiting
// for the rest: planning ends, the run stops, and the operator hears why.
TEST_F(WorkPlannerTest, FailedPlanEndsPlanningAndStopsTheMachineRun)
{
    PlannerItemQueue queue;
    // The feed-in's sequence item is the second item of the plan.
    queue.refuseAt = 2;
    const ScopedRegistration<IInterpItemQueue> registration(
        [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &queue);
    {
        const auto planner = MakePlanner(false, nullptr);
        ASSERT_EQ(planner->GetItemReceiver(), &g_vmItemReceiver);
        PlanErrorLog failed(*planner);
        planner->StartWorkParts();
        ASSERT_TRUE(failed.reported.tryAcquire(1, PlannerPatienceMs));
        Flush(*planner);
        EXPECT_EQ(failed.errors, QStringList({"queue refused"}));
        EXPECT_EQ(queue.Calls(), QStringList({"reset", "clear", "add 3", "add 13", "end planning", "stop run"}));
        EXPECT_EQ(Messages().count("Plan failed, machine run stopped: queue refused"), 1);
        EXPECT_TRUE(Messages().filter("Plan use time:").isEmpty());
    }
}

TEST_F(WorkPlannerTest, FailedStepEndsPlanningAndStopsTheMachineRun)
{
    PlannerItemQueue queue;
    // The feed-in steps without items: the first item is the step's end,
    // the resume item its end mark begins with.
    queue.refuseAt = 1;
    const ScopedRegistration<IInterpItemQueue> registration(
        [](IInterpItemQueue *p_queue) { g_vmItemReceiver.SetItemQueue(p_queue); }, &queue);
    {
        const auto planner = MakePlanner(false, nullptr);
        PlanErrorLog failed(*planner);
        // Nothing cut yet: a backward step has nowhere to go, a forward one
        // steps the first part.
        planner->StepBackward(10, 5);
        Flush(*planner);
        EXPECT_TRUE(queue.Calls().isEmpty());
        planner->StepForward(10, 5);
        ASSERT_TRUE(failed.reported.tryAcquire(1, PlannerPatienceMs));
        Flush(*planner);
        EXPECT_EQ(queue.Calls(), QStringList({"reset", "clear", "add 10", "end planning", "stop run"}));
        EXPECT_EQ(Messages().count("Plan failed, machine run stopped: queue refused"), 1);
    }
}

// The machine's position lies on no contour: the step is refused, closes
// empty and leaves the paused run alone.
TEST_F(WorkPlannerTest, RefusedStepReportsAndLeavesThePausedRunAsItWas)
{
    PlannerItemQueue queue;
    g_vmItemReceiver.SetItemQueue(&queue);
    {
        const auto planner = MakePlanner(false, nullptr);
        PlanErrorLog failed(*planner);
        // Inside the first cut, with no progress the card could report and a
        // stop on the top face far from the contour.
        NCAlgorithm::RecoveryInfo record;
        record.ContourIndex = 3;
        record.ItemIndex = -1;
        record.recordedPosition = PlannerCoord(10, 600, 25);
        record.axisPosition = record.recordedPosition;
        planner->SetRecoveryInfo(record);
        planner->StepBackward(10, 5);
        ASSERT_TRUE(failed.reported.tryAcquire(1, PlannerPatienceMs));
        Flush(*planner);
        EXPECT_EQ(failed.errors, QStringList({"can not go backward!"}));
        EXPECT_FALSE(queue.Calls().contains("stop run")) << queue.Calls().join(", ").toStdString();
        EXPECT_EQ(queue.Calls().mid(0, 2), QStringList({"reset", "clear"}));
        EXPECT_EQ(queue.Calls().back(), "end planning");
        EXPECT_TRUE(Messages().filter("Plan failed").isEmpty());
    }
    g_vmItemReceiver.SetItemQueue(nullptr);
}

TEST_F(WorkPlannerTest, EachStartTakesTheOriginItIsGiven)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    QMutex signalMutex;
    QStringList origins;
    QObject::connect(
        planner.get(), &WorkPlanner::SignalLatestWorkPartOrigin, planner.get(),
        [&](int p_id, CAxisCoord p_origin, CAxisCoord) {
            QMutexLocker lock(&signalMutex);
            if (p_id == 0)
                origins << QString::number(p_origin[1]);
        },
        Qt::DirectConnection);
    // A cycle of circular processing: a new origin before every run.
    for (double y : {50.0, 90.0}) {
        planner->SetOrigin(PlannerCoord(10, y, 5), PlannerCoord(10, y, 5));
        planner->ResetExecuted();
        planner->StartWorkParts();
        ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs)) << y;
        Flush(*planner);
    }
    QMutexLocker lock(&signalMutex);
    EXPECT_EQ(origins, QStringList({"50", "90"}));
}

TEST_F(WorkPlannerTest, QueriesAnswerForTheCutPartThatHoldsTheItem)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    EXPECT_EQ(planner->ContourGroupIds(), QStringList({groups[0]->GetGuid(), groups[1]->GetGuid()}));
    // Contour items of both cuts, jump slots and machine-motion parts left out.
    const WorkPlanner::ItemContours map = planner->ItemContourMap();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(3), std::vector<std::shared_ptr<CTubeContour>>({groups[0]->GetParent()}));
    EXPECT_EQ(map.at(9), std::vector<std::shared_ptr<CTubeContour>>({groups[1]->GetParent()}));
    // The first cut point is the near group's, which the first cut cuts.
    const gp_Pnt first = planner->FirstCutPoint();
    EXPECT_GE(first.Y(), 10 - 1e-6);
    EXPECT_LE(first.Y(), 20 + 1e-6);
    EXPECT_NEAR(first.Z(), 20, 1e-6);

    // Tube coordinates exist once the cut parts know their origins.
    TubeCoord coord;
    EXPECT_FALSE(planner->AxisCoord2TubeCoord(3, PlannerCoord(10, 10, 25), coord));
    planner->StartWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);
    const TubeCoord onTop{gp_Pnt(0, 15, 20), gp_Dir(0, 0, 1)};
    CAxisCoord machine;
    ASSERT_TRUE(planner->TubeCoord2AxisCoord(3, onTop, machine));
    TubeCoord back;
    ASSERT_TRUE(planner->AxisCoord2TubeCoord(3, machine, back));
    EXPECT_LT(back.point.Distance(onTop.point), 1e-6);
    for (int notCut : {0, 5, 6, 7, 11}) {
        EXPECT_FALSE(planner->TubeCoord2AxisCoord(notCut, onTop, machine)) << notCut;
        EXPECT_FALSE(planner->AxisCoord2TubeCoord(notCut, machine, back)) << notCut;
    }
}

TEST_F(WorkPlannerTest, RestoreInsideACutContinuesAtTheStopPoint)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    // What the recovery manager keeps of the run: each part's origin and
    // axis configs.
    std::map<int, std::pair<CAxisCoord, CAxisCoord>> origins;
    std::map<int, NCAlgorithm::AxisConfigs> configs;
    QObject::connect(
        planner.get(), &WorkPlanner::SignalLatestWorkPartOrigin, planner.get(),
        [&](int p_id, CAxisCoord p_origin, CAxisCoord p_center) { origins[p_id] = {p_origin, p_center}; },
        Qt::DirectConnection);
    QObject::connect(
        planner.get(), &WorkPlanner::SignalLatestWorkPartAxisConfig, planner.get(),
        [&](int p_id, NCAlgorithm::CAxisConfig p_x, NCAlgorithm::CAxisConfig p_y, NCAlgorithm::CAxisConfig p_z,
            NCAlgorithm::CAxisConfig p_a) { configs[p_id] = {p_x, p_y, p_z, p_a}; },
        Qt::DirectConnection);
    planner->StartWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);
    planner->StopWorkParts();
    // The machine stopped half-way through the near contour.
    const Interruption interruption =
        InterruptNearContour(receiver.Items(), planner->WorkParts()[1]->GetAxisPos(), 2);
    ASSERT_GT(interruption.contourMotions, 20u);
    const std::vector<CInterpItem> &run = interruption.run;
    const CAxisCoord &stop = interruption.stop;
    const NCAlgorithm::AxisConfigs axes = DispatchAxes();

    NCAlgorithm::RecoveryInfo record = interruption.Record();
    record.LatestContourIndex = 2;
    record.LatestContourNatura = 0;
    record.workPartOrigins = origins;
    record.workPartAxisConfigs = configs;
    // The head was lifted and moved aside after the stop.
    record.axisPosition[0] += 20;
    record.axisPosition[2] += 30;
    planner->SetRecoveryInfo(record);
    planner->RestoreFromRecovery();
    // The resume is queued behind a call that holds the planner's thread,
    // and the owner records another state meanwhile, as the live record of
    // the pause does when it comes in after the operator's resume: the
    // resumed part plans from the record it was given.  The resume also
    // clears the executed flag of the run before by itself.
    QSemaphore holding;
    QSemaphore release;
    QMetaObject::invokeMethod(planner.get(), [&] {
        holding.release();
        release.tryAcquire(1, PlannerPatienceMs);
    });
    ASSERT_TRUE(holding.tryAcquire(1, PlannerPatienceMs));
    planner->ResumeWorkParts();
    planner->SetRecoveryInfo(NCAlgorithm::RecoveryInfo());
    release.release();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);

    const std::vector<CInterpItem> all = receiver.Items();
    const std::vector<CInterpItem> resumed(all.begin() + long(run.size()), all.end());
    // The cut again from the jump to the interrupted contour, then the rest
    // of the plan; the feed-in is not repeated.
    const QStringList starts = MarkerText(resumed).filter("start");
    ASSERT_GE(starts.size(), 2);
    EXPECT_EQ(starts.mid(0, 2), QStringList({"start 2", "start 3"}));
    EXPECT_FALSE(starts.contains("start 0"));
    EXPECT_TRUE(starts.contains("start 5"));
    EXPECT_TRUE(starts.contains("start 7"));
    // The jump brings the head back over the stop point (its height is the
    // follower's).
    const size_t resumedContour = MarkerAt(resumed, 3, 0);
    const CAxisCoord back = MovedBy(record.axisPosition, resumed, 0, resumedContour, axes);
    for (int element : {0, 1, 4})
        EXPECT_NEAR(back[element], stop[element], 0.05) << element;
    // Only the rest of the contour is cut.
    const size_t resumedEnd = NextMarker(resumed, resumedContour);
    size_t rest = 0;
    for (size_t i = resumedContour; i < resumedEnd; ++i)
        rest += resumed[i].type == CInterpItem::Motion;
    EXPECT_GT(rest, 0u);
    EXPECT_LT(rest, interruption.contourMotions);
}

TEST_F(WorkPlannerTest, StepMovesTheHeadAlongTheInterruptedCutWithoutLaser)
{
    PlannerRecordingReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    planner->StartWorkParts();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);
    planner->StopWorkParts();
    // The machine stopped after a third of the near contour.
    const Interruption interruption =
        InterruptNearContour(receiver.Items(), planner->WorkParts()[1]->GetAxisPos(), 3);
    ASSERT_GT(interruption.contourMotions, 20u);
    const std::vector<CInterpItem> &run = interruption.run;
    const CAxisCoord &stop = interruption.stop;
    const NCAlgorithm::AxisConfigs axes = DispatchAxes();
    planner->SetRecoveryInfo(interruption.Record());

    planner->StepForward(10, 3);
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    Flush(*planner);
    const std::vector<CInterpItem> all = receiver.Items();
    const std::vector<CInterpItem> step(all.begin() + long(run.size()), all.end());
    ASSERT_FALSE(step.empty());
    // Dark motion and markers only: no PLC sequence, no laser.
    for (const CInterpItem &item : step) {
        EXPECT_TRUE(item.type == CInterpItem::Motion || item.type == CInterpItem::ItemStart) << int(item.type);
        if (item.type == CInterpItem::Motion) {
            EXPECT_EQ(item.duty, 0);
            EXPECT_EQ(item.frequency, 0);
        }
    }
    EXPECT_EQ(MarkerText(step).filter("start"), QStringList({"start 2", "start 3"}));
    // 3 mm along the contour from the stop point: the head ends no farther
    // than that from it.
    const CAxisCoord end = MovedBy(stop, step, 0, step.size(), axes);
    const double moved = std::hypot(end[0] - stop[0], end[1] - stop[1]);
    EXPECT_GT(moved, 1.0);
    EXPECT_LE(moved, 3.0 + 0.01);
}

// The time estimate runs clones of the plan's parts beside the plan: while
// the plan's thread waits inside a contour (for a simulation that takes its
// items slowly), the estimate still runs to its end.
TEST_F(WorkPlannerTest, TheEstimateRunsToItsEndWhileThePlanWaitsInsideAContour)
{
    ContourGateReceiver receiver;
    const auto planner = MakePlanner(false, &receiver);
    IWorkPart &first = *planner->WorkParts().front();
    first.SetOrigin(planner->GetOrigin());
    first.SetAxisConfigs(planner->GetAxisConfigs());
    first.SetAxisPos(planner->GetAxisPos());
    std::vector<std::shared_ptr<IWorkPart>> clones;
    for (const std::shared_ptr<IWorkPart> &part : planner->WorkParts())
        clones.push_back(part->Clone());
    planner->StartWorkParts();
    ASSERT_TRUE(receiver.reached.tryAcquire(1, PlannerPatienceMs));

    WorkPartTimeEstimater estimater(clones);
    estimater.start();
    const bool estimated = estimater.wait(QDeadlineTimer(PlannerPatienceMs));
    receiver.opened.release();
    ASSERT_TRUE(receiver.ended.tryAcquire(1, PlannerPatienceMs));
    estimater.wait();
    EXPECT_TRUE(estimated);
    EXPECT_GT(estimater.Receiver().TotalSeconds(), 0.0);
    EXPECT_EQ(Messages().filter(QRegularExpression(": Estimate Time: \\d+\\.\\d s$")).size(), 1)
        << Messages().join("\n").toStdString();
}
