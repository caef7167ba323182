#include "PlanDocumentFixture.h"
#include "RecordingReceiver.h"

#include "Tools/SysMessenger.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/FeedTubeWorkPart.h"
#include "nc/InterpItemQueue.h"
#include "nc/NCCutWorkPart.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/RecoveryItemStore.h"
#include "nc/TailAxisChangeWorkPart.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/VMItemReceiver.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <future>
#include <stdexcept>

namespace {

// Far beyond what a plan of two small contours needs on a loaded machine;
// only a planner that hangs reaches it.
constexpr int PlannerPatienceMs = 120000;

// Records the plan's items as it runs on the planner's thread, with the
// thread that produced them.  With the gate set it holds the run at its
// first motion item until the run is stopped, so that a pause or stop
// always meets a running plan.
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
            reached.release();
            QDeadlineTimer patience(PlannerPatienceMs);
            // Waits for the code under test to set the stop flag.
            while (!IsStopped() && !patience.hasExpired())
                QThread::msleep(1);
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

class WorkPlannerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &p_msg) {
                                            QMutexLocker lock(&m_messageMutex);
                                            m_messages << p_msg.text;
                                        });
        CHardPara &hard = *GetHardPara();
        hard.m_machineType = 2;
        hard.m_enableLoopFeed = true;
        hard.m_enableAdvancedDynamicFeed = false;
        hard.m_zfConnectType = 0;
        hard.m_interpCycle = 250;
        hard.m_y1CutStartPosition = 100;
        hard.m_y1CutEndPosition = 600;
        hard.m_y2NormalModeDockPosition = 1000;
        hard.m_y2TailModeDockPosition = 1000;
        hard.m_y1Y2OriginDistance = 200;
        hard.m_y1Y3OriginDistance = 300;
        hard.m_y3CutStartPosition = 2000;
        hard.m_y3CutEndPosition = 100;
        GetRawSysPara()->m_autoFeedSingleTubeLength = 1200;
        document = MakePlanDocument(1300);
        groups = {AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 900, 10, 2)};
    }
    void TearDown() override
    {
        QObject::disconnect(m_connection);
        NCAlgorithm::RegisterRecoveryItemStore(nullptr);
    }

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
        planner->SetAxisConfigs({NCAlgorithm::CAxisConfig{200, 2000, 20000, 1000},
                                 NCAlgorithm::CAxisConfig{200, 2000, 20000, 1000},
                                 NCAlgorithm::CAxisConfig{100, 1000, 10000, 1000},
                                 NCAlgorithm::CAxisConfig{6, 60, 600, 10000}});
        planner->SetAxisPos(PlannerCoord(10, 0, 25));
        return planner;
    }

    QStringList Messages()
    {
        QMutexLocker lock(&m_messageMutex);
        return m_messages;
    }

    // Runs an empty call on the planner's thread and waits for it: what was
    // queued before has run by then.
    static void Flush(WorkPlanner &p_planner)
    {
        QMetaObject::invokeMethod(&p_planner, []() {}, Qt::BlockingQueuedConnection);
    }

    SavedPlanParameters saved;
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;

private:
    QMetaObject::Connection m_connection;
    QMutex m_messageMutex;
    QStringList m_messages;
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
