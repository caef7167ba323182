// The calls the program side (the command hub, the recovery manager, the
// virtual machine and the 3D view) makes into the library, written as those
// callers write them.

#include "DispatchFixture.h"
#include "PlanDocumentFixture.h"
#include "RecordingItemStore.h"
#include "RecordingTubeMachine.h"

#include "Tools/SysMessenger.h"
#include "geometry/TubeCoordFunctionPrivate.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/RecoveryInfo.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/Simulator.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <memory>

namespace {

CAxisCoord CallCoord(double p_x, double p_y, double p_z)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, 0.0, 0.0};
    return c;
}

// The recovery manager's item properties: an int index and a value the
// caller converts to what it reads (a real number or a flag).
QVariant ManagerReadItemProperty(int p_index, const QString &p_name, const QVariant &p_default)
{
    return NCAlgorithm::ReadItemProperty(unsigned(p_index), p_name, p_default);
}

void ManagerWriteItemProperty(int p_index, const QString &p_name, const QVariant &p_value)
{
    NCAlgorithm::WriteItemProperty(unsigned(p_index), p_name, p_value);
}

class ProgramSideCalls : public testing::Test
{
protected:
    void SetUp() override
    {
        SetStrokePlanParameters(2);
        document = MakePlanDocument(1300);
        groups = {AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 900, 10, 2)};
    }

    DispatchParameters dispatchParameters;
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;
};

} // namespace

TEST_F(ProgramSideCalls, TheRecoveryRecordCarriesTheActionStepAndTheDrillPointsThroughQueuedCalls)
{
    const NCAlgorithm::RecoveryInfo fresh;
    EXPECT_EQ(fresh.ContourIndex, -1);
    EXPECT_TRUE(fresh.drillPoints.empty());
    EXPECT_TRUE(fresh.dynamicResults.empty());

    NCAlgorithm::RecoveryInfo record;
    record.ContourIndex = 9;
    record.ActionCmdIndex = 17;
    record.drillPoints = {CallCoord(1, 2, 3), CallCoord(4, 5, 6)};
    record.groupIds = QStringList({"a", "b"});

    // The hub's invokable takes the record by the name it declares; a queued
    // call copies it through its meta type.
    const int type = QMetaType::type("RecoveryInfo");
    ASSERT_NE(type, int(QMetaType::UnknownType));
    EXPECT_EQ(type, qMetaTypeId<NCAlgorithm::RecoveryInfo>());
    void *copy = QMetaType::create(type, &record);
    ASSERT_NE(copy, nullptr);
    const auto &copied = *static_cast<NCAlgorithm::RecoveryInfo *>(copy);
    EXPECT_EQ(copied.ContourIndex, 9);
    EXPECT_EQ(copied.ActionCmdIndex, 17);
    ASSERT_EQ(copied.drillPoints.size(), 2u);
    EXPECT_EQ(copied.drillPoints[1][1], 5.0);
    EXPECT_EQ(copied.groupIds, QStringList({"a", "b"}));
    QMetaType::destroy(type, copy);
    EXPECT_EQ(QVariant::fromValue(record).value<NCAlgorithm::RecoveryInfo>().ActionCmdIndex, 17);
}

TEST_F(ProgramSideCalls, ThePlannerOffersTheHubsFieldsAndSlot)
{
    WorkPlanner planner(document, false);
    planner.SetDryCutFlag(true);
    EXPECT_TRUE(planner.GetDryCutFlag());
    EXPECT_TRUE(planner.GetLaserOffFlag());
    planner.SetDryCutFlag(false);
    planner.SetContourGroups(groups);
    planner.SetAxisConfigs(DispatchAxes());

    // The restore copies the interrupted part's origin and centre into the
    // planner, where the hub reads them, and publishes the origin's Y.
    NCAlgorithm::RecoveryInfo record;
    record.ContourIndex = 3;
    record.workPartOrigins[2] = {CallCoord(10, 77, 5), CallCoord(12, 0, 6)};
    planner.SetRecoveryInfo(record);
    planner.RestoreFromRecovery();
    EXPECT_EQ(planner.OriginPoint()[1], 77.0);
    EXPECT_EQ(planner.RotationCentre()[0], 12.0);
    EXPECT_EQ(g_restoreOriginY.load(), 77.0);

    // The hub connects its end of the run to the slot by name.
    const int slot = planner.metaObject()->indexOfSlot("SlotManuEnd()");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(planner.metaObject()->method(slot).methodType(), QMetaMethod::Slot);
    QTimer runOver;
    EXPECT_TRUE(QObject::connect(&runOver, SIGNAL(timeout()), &planner, SLOT(SlotManuEnd())));
}

// The machine's kernel thread plans again on every cycle of circular
// processing while the GUI thread may use the planner: both take its mutex.
TEST_F(ProgramSideCalls, StartAndPlanBuildingHoldThePlannersMutex)
{
    WorkPlanner planner(document, false);
    NCAlgorithm::ItemReceiver receiver;
    planner.SetItemReceiver(&receiver);
    planner.SetAxisConfigs(DispatchAxes());
    // Both report on the console while they work: a group too long for the
    // stroke while the plan is built, the first part's id as it starts.
    // Only what this thread hears: the plan itself runs on the planner's.
    std::vector<std::pair<QString, bool>> heard;
    QThread *caller = QThread::currentThread();
    const QMetaObject::Connection listening = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, [&](const CMsgInfo &p_msg) {
            if (QThread::currentThread() != caller)
                return;
            const bool free = planner.Mutex().tryLock();
            if (free)
                planner.Mutex().unlock();
            heard.emplace_back(p_msg.text, free);
        });
    std::vector<std::shared_ptr<CContourGroup>> withTooLong = groups;
    withTooLong.push_back(AddTopRectangle(*document, 300, 501, 3));
    planner.SetContourGroups(withTooLong);
    planner.StartWorkParts();
    QObject::disconnect(listening);
    planner.StopWorkParts();

    std::vector<std::pair<QString, bool>> expected = {
        {"The graph is not in valid single time feed tube length, the process can not start", false},
        {"curWorkPartID: 0", false}};
    EXPECT_EQ(heard, expected);
}

TEST_F(ProgramSideCalls, TheHubsProcessRecordAndPositionDisplayReachTheLibrary)
{
    // The hub's process record binds its cut box's smallest Y to the value
    // the feed-in reads.
    struct
    {
        bool isDryCut = false;
        std::atomic<double> &cutMinY = g_cutBoxMinY;
    } ProcessVars;
    ProcessVars.cutMinY = 42.5;
    EXPECT_EQ(g_cutBoxMinY.load(), 42.5);
    ProcessVars.cutMinY = 0.0;

    // The position display: origin Z plus the Z of the turned point.
    NCAlgorithm::TubeCoordFunction function;
    function.Init(CallCoord(10, 0, 5), document->GetTubeCore().Axis(), &document->GetTubeCore());
    function.SetCurrentTubeDeform(gp_XY(0.5, -0.25));
    const TubeCoord onSide{gp_Pnt(10, 30, 0), gp_Dir(1, 0, 0)};
    const gp_Pnt turned = function.PrivatePointer()->RotatedPoint(onSide);
    EXPECT_TRUE(turned.IsEqual(function.RotatedPoint(onSide), 1e-12));
    EXPECT_NEAR(function.GetOrigin()[2] + turned.Z(), function.TubeCoord2AxisCoord(onSide)[2], 1e-12);
}

TEST_F(ProgramSideCalls, TheRecoveryManagerWrapsTheItemStore)
{
    RecordingItemStore store;
    // No store open: 0 or false whatever the default.
    EXPECT_EQ(ManagerReadItemProperty(4, "IsBAxisMove", true).toBool(), false);
    NCAlgorithm::RegisterRecoveryItemStore(&store);
    ManagerWriteItemProperty(4, "MovePos", 123.5);
    ManagerWriteItemProperty(4, "IsPartsEnd", true);
    EXPECT_EQ(store.values.at("movepos.4").toDouble(), 123.5);
    EXPECT_EQ(ManagerReadItemProperty(4, "MovePos", 0).toDouble(), 123.5);
    EXPECT_TRUE(ManagerReadItemProperty(4, "IsPartsEnd", false).toBool());
    // A missing key gives the default the caller reads with.
    EXPECT_TRUE(ManagerReadItemProperty(4, "IsBAxisMove", true).toBool());
    NCAlgorithm::RegisterRecoveryItemStore(nullptr);
}

TEST_F(ProgramSideCalls, TheHubSetsUpTheSimulatorItHoldsInTheGraphService)
{
    CSimulator simulator;
    RecordingSimulatorHost host;
    simulator.SetHost(&host);
    simulator.SetItemsPerTick(200);
    simulator.SetItemBufferSize(200);
    EXPECT_EQ(simulator.ItemsPerTick(), 200);
    EXPECT_GE(simulator.ItemBufferCapacity(), 200u);
}
