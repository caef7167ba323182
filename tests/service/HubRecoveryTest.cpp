// The hub and the backups of real runs: where a stop leaves the break point,
// the move back to it, and the runs that keep no backup of their own (the
// border, a dry cut, the trajectory determination), which leave the last
// real run's backup as it was and let the run recovered from it write on.

#include "HubFixture.h"
#include "IniIntegerOnDisk.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "nc/WorkPlanner.h"
#include "service/CRunItemStore.h"
#include "service/RecoveryManager.h"
#include "vm/CVMState.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>
#include <map>

namespace {

// The card's status word p_index as the card peer holds it.
constexpr int CardStatusRegister(int p_index)
{
    return 1000 + 4 * p_index;
}
constexpr int CardPulseStatus = 8;      // X, Y, Z, B
constexpr int CardStopPulseStatus = 23; // X, Y, Z, B
constexpr double LinearPulsesPerMm = 1000.0;
constexpr double RotaryPulsesPerDegree = 10.0;
constexpr double TravelMm = 3000.0;

std::map<QString, QByteArray> BackupBytes(const QString &p_folder)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(p_folder).entryList(QDir::Files)) {
        QFile file(p_folder + '/' + name);
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

int NewestSaveIndex(const QString &p_folder)
{
    int newest = -1;
    for (int file = 0; file < RecoveryManager::StateFileCount; ++file)
        newest = std::max(newest, IniIntegerOnDisk(p_folder + '/' + RecoveryManager::StateFileName(file), "SaveIndex"));
    return newest;
}

// The hub on the view's tube with its contours and the recovery manager of
// the program, on a machine whose card is the peer; nothing to home, no size
// check, travels of 3 m.
class HubRecoveryTest : public HubWithPeersAndPart
{
protected:
    void SetUp() override
    {
        HubWithPeersAndPart::SetUp();
        if (HasFatalFailure())
            return;
        CHardPara &hard = *GetHardPara();
        for (const int slot : {int(AxisSlotX), int(AxisSlotY1), int(AxisSlotB1)})
            hard.m_axes[slot].goOriginSampleSignal = 2;
        for (const int slot : {int(AxisSlotX), int(AxisSlotY1), int(AxisSlotB2ZV)})
            hard.m_axes[slot].pulsesPerUnit = LinearPulsesPerMm;
        hard.m_axes[AxisSlotB1].pulsesPerUnit = RotaryPulsesPerDegree;
        for (const int slot : {int(AxisSlotX), int(AxisSlotY1)}) {
            hard.m_axes[slot].maxLength = TravelMm;
            hard.m_axes[slot].goOriginDirection = 0;
        }
        hard.m_machineType = MachineTwoChuck;
        GetSysPara()->m_enableGraphSizeCheck = false;
        GetSysPara()->m_plannedProcessNumber = 1000000;
        machine.SetState(VMStateIdle);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        manager = std::make_unique<RecoveryManager>(machine, RecoveryManager::DocumentOpener());
        hub->SetRecoveryManager(manager.get());
    }
    void TearDown() override
    {
        if (hub) {
            hub->SetRecoveryManager(nullptr);
            for (const QSharedPointer<WorkPlanner> &planner : {hub->Planner(), realRun})
                if (planner)
                    planner->StopWorkParts();
        }
        manager.reset();
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        HubWithPeers::TearDown();
    }

    // The card stopped at the stop pulses and stands at the current ones.
    void CardStoppedAt(const std::array<int, 4> &p_stop, const std::array<int, 4> &p_current)
    {
        for (int axis = 0; axis < 4; ++axis) {
            cardPeer.setRegister(CardStatusRegister(CardStopPulseStatus + axis), p_stop[size_t(axis)]);
            cardPeer.setRegister(CardStatusRegister(CardPulseStatus + axis), p_current[size_t(axis)]);
        }
        machine.PollMCStatus(true);
    }

    // A real run's backup as the manager keeps it once the run cut a while:
    // its folder, the document copy and a state written while cutting.
    QString RealRunBackup()
    {
        realRun = QSharedPointer<WorkPlanner>(new WorkPlanner(document, false));
        realRun->SetContourGroups(document->GetContourGroups());
        manager->ConnectPlanner(*realRun);
        manager->backupWorkState(realRun);
        manager->CreateBackupFile();
        machine.SetLaserProcess(true);
        manager->SlotSaveProcessState();
        machine.SetLaserProcess(false);
        return manager->CurrentBackupFolder();
    }

    // What a run gives the manager while it goes: its planner's events, a
    // pierce, the status tick's request and an item property.
    void RunEvents()
    {
        machine.SetLaserProcess(true);
        manager->SlotContourDeform(4, 0.5, 0.25);
        manager->SlotLatestStartPos(4, 12.5);
        manager->SlotDrillPtSave(CAxisCoord());
        manager->SlotSaveProcessState();
        CRunItemStore::WriteItemProperty(4, "MovePos", 300.0);
        machine.SetLaserProcess(false);
    }

    std::unique_ptr<RecoveryManager> manager;
    QSharedPointer<WorkPlanner> realRun;
};

struct StopCase
{
    const char *name;
    std::array<int, 4> stop;
    double degrees; // B of the break point, turned toward zero
};

} // namespace

// The stop of a real run leaves the break point where the card stopped (its
// stop pulses), not where the stop's own moves left the axes.
TEST_F(HubRecoveryTest, AStopLeavesTheBreakPointWhereTheCardStopped)
{
    const StopCase cases[] = {{"B -30", {1500, 2500, -400, -300}, -30.0}, {"B 400", {1200, 700, 0, 4000}, 40.0}};
    for (const StopCase &c : cases) {
        SCOPED_TRACE(c.name);
        CardStoppedAt(c.stop, {2800, 2900, 5000, 100});
        machine.SetLaserProcess(true);
        hub->stopManuDone();
        const CAxisCoord &breakPoint = hub->BreakPoint();
        EXPECT_DOUBLE_EQ(breakPoint[0], c.stop[0] / LinearPulsesPerMm);
        EXPECT_DOUBLE_EQ(breakPoint[1], c.stop[1] / LinearPulsesPerMm);
        EXPECT_DOUBLE_EQ(breakPoint[2], c.stop[2] / LinearPulsesPerMm);
        EXPECT_DOUBLE_EQ(breakPoint[3], c.degrees);
        EXPECT_DOUBLE_EQ(breakPoint[4], c.degrees * RecoveryManager::RadiansPerDegree);
    }
}

// A part handed over from the quick-draw window replaces the main part as
// an opened one does: the break point of the part before goes with it.
TEST_F(HubRecoveryTest, AHandedOverPartDropsTheBreakPointOfThePartBefore)
{
    CardStoppedAt({1500, 2500, -400, -300}, {2800, 2900, 5000, 100});
    machine.SetLaserProcess(true);
    hub->stopManuDone();
    machine.SetLaserProcess(false);
    ASSERT_NE(hub->BreakPoint()[0], 0.0);
    const auto handed = std::make_shared<CTubeDocument>(*document);
    hub->ShowHandedOverDocument(handed);
    EXPECT_EQ(hub->GetGraphService()->Document(), handed);
    EXPECT_EQ(hub->BreakPoint().values, CAxisCoord().values);
}

namespace {

struct BreakPointCase
{
    const char *name;
    std::array<int, 4> stop;
    bool homed;
    QStringList answers;
    QStringList boxes;
    bool moves;
};

} // namespace

// The move back to the break point: inside the travel it starts; beyond it
// the box names the axis; with the axes not homed the operator is asked, and
// Yes moves even beyond the travel.
TEST_F(HubRecoveryTest, TheMoveBackToTheBreakPointChecksHomingAndTravel)
{
    const QString notHomed = "The axis has not go origin, the axis has the risk of crash, are you sure continue to move?";
    const BreakPointCase cases[] = {
        {"within", {1500, 2500, 0, 300}, true, {}, {}, true},
        {"beyond X", {3002000, 2500, 0, 0}, true, {}, {"Current break point position is not in X axis normal range, action can not start"}, false},
        {"beyond Y", {1500, -5000, 0, 0}, true, {}, {"Current break point position is not in Y axis normal range, action can not start"}, false},
        {"not homed, Yes", {3002000, 2500, 0, 0}, false, {"Yes"}, {notHomed}, true},
        {"not homed, No", {1500, 2500, 0, 0}, false, {"No"}, {notHomed}, false},
    };
    for (const BreakPointCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordedBoxes boxes;
        boxes.Answer(c.answers);
        machine.SetState(VMStateIdle);
        machine.ClearActionSteps();
        GetHardPara()->m_axes[AxisSlotX].goOriginSampleSignal = c.homed ? 2 : 0;
        CardStoppedAt(c.stop, {0, 0, 0, 0});
        machine.SetLaserProcess(true);
        hub->stopManuDone();
        machine.SetLaserProcess(false);
        hub->BreakPt();
        EXPECT_EQ(boxes.Texts(), c.boxes);
        EXPECT_EQ(machine.State(), c.moves ? VMStateActionList : VMStateIdle);
        EXPECT_EQ(machine.Steps().ActionCount() > 0, c.moves);
    }
}

namespace {

struct NoBackupCase
{
    const char *name;
    std::function<void(CTQMainService &)> start;
};

} // namespace

// A real run stopped; before the operator moves back to its break point a
// run without a backup goes (the border, a dry cut, the determination): the
// backup keeps every byte, and the run recovered at the break point writes
// its state on into that backup, above the index it stored.
TEST_F(HubRecoveryTest, ARunWithoutABackupLeavesTheLastOneAndTheRecoveredRunWritesOnIntoIt)
{
    const NoBackupCase cases[] = {
        {"border", [](CTQMainService &p_hub) { p_hub.Border(); }},
        {"dry cut", [](CTQMainService &p_hub) { p_hub.DryCut(); }},
        {"determination", [](CTQMainService &p_hub) { p_hub.StartDetermination(p_hub.GetGraphService()); }},
    };
    for (const NoBackupCase &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        machine.SetState(VMStateIdle);
        machine.ClearActionSteps();
        const QString folder = RealRunBackup();
        ASSERT_FALSE(folder.isEmpty());
        CardStoppedAt({1500, 2500, 0, 0}, {1500, 2500, 0, 0});
        machine.SetLaserProcess(true);
        hub->stopManuDone();
        machine.SetLaserProcess(false);
        const std::map<QString, QByteArray> before = BackupBytes(folder);
        const int storedIndex = NewestSaveIndex(folder);

        c.start(*hub);
        EXPECT_EQ(machine.State(), VMStateActionList) << "the run did not start";
        EXPECT_TRUE(manager->CurrentBackupFolder().isEmpty());
        RunEvents();
        EXPECT_EQ(BackupBytes(folder), before);

        // The run is over; the operator moves back to the break point.
        machine.SetState(VMStateIdle);
        machine.ClearActionSteps();
        hub->BreakPt();
        ASSERT_EQ(machine.State(), VMStateActionList) << "no move to the break point";
        machine.SetState(VMStateIdle);
        hub->moveToBreakPtDone();
        EXPECT_EQ(manager->CurrentBackupFolder(), folder);
        machine.SetLaserProcess(true);
        manager->SlotSaveProcessState();
        machine.SetLaserProcess(false);
        EXPECT_EQ(NewestSaveIndex(folder), storedIndex + 2);
        EXPECT_EQ(QDir(RecoveryManager::BackupRootPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{"1"});
    }
}
