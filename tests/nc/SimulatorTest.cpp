#include "DispatchFixture.h"
#include "EstimateRule.h"
#include "PlanDocumentFixture.h"
#include "RecordingReceiver.h"
#include "RecordingTubeMachine.h"
#include "SquareRowDocument.h"
#include "WaitFor.h"

#include "Tools/SysMessenger.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/IWorkPart.h"
#include "nc/NCCutWorkPart.h"
#include "nc/Simulator.h"
#include "nc/TubeCutForwardWorkPart.h"
#include "nc/WorkPlanner.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSemaphore>

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Far beyond what a small plan needs on a loaded machine, also under
// ThreadSanitizer (make tsan), where the long plan's estimate took 120 s
// beside other suites; only a hang reaches it.
constexpr int SimPatienceMs = 600000;

// A simulator whose item stream the test writes: the items of the plan's own
// run are not played, so every tick sees exactly the scripted items, while
// the plan (its work parts, item ids and placements) is the real one.  It
// notes when the plan's run on the planner's thread is over.
class ScriptedSimulator : public CSimulator
{
public:
    void AddItem(const CInterpItem &) override {}
    void EndInterp() override { planRunOver.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        CSimulator::AbortInterp(p_reason);
        planRunOver.release();
    }
    void Script(const CInterpItem &p_item) { CSimulator::AddItem(p_item); }
    void ScriptMotions(int p_count, const std::array<int, 4> &p_pulses, int p_duty = 0, int p_frequency = 0)
    {
        for (int i = 0; i < p_count; ++i)
            Script(CInterpItem::MakeMotion(p_pulses, p_duty, p_frequency));
    }

    QSemaphore planRunOver;
};

// A simulator that keeps every item it receives, in order.
class RecordingSimulator : public CSimulator
{
public:
    void AddItem(const CInterpItem &p_item) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(p_item);
        }
        CSimulator::AddItem(p_item);
    }
    std::vector<CInterpItem> Items() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CInterpItem> m_items;
};

// A simulator that notes when its plan has produced its last item.
class PlanEndNotingSimulator : public CSimulator
{
public:
    void EndInterp() override
    {
        CSimulator::EndInterp();
        planOver.release();
    }

    QSemaphore planOver;
};

// A run's plan: its items, and whether it ended or failed.
class PlanRecorder : public RecordingReceiver
{
public:
    void EndInterp() override { over.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        RecordingReceiver::AbortInterp(p_reason);
        failed = true;
        over.release();
    }

    std::atomic<bool> failed{false};
    QSemaphore over;
};

// A simulator whose display fails as the plan begins.
class FailingSimulator : public CSimulator
{
public:
    void StartInterp() override { throw std::runtime_error("display lost"); }
};

CAxisCoord SimAxisCoord(double p_x, double p_y, double p_z, double p_a)
{
    CAxisCoord c;
    c.values = {p_x, p_y, p_z, 0.0, p_a, 0.0};
    return c;
}

void ExpectSameCoord(const CAxisCoord &p_actual, const CAxisCoord &p_expected, const char *p_what)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p_actual[i], p_expected[i], 1e-9) << p_what << " element " << i;
}

class SimulatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &p_msg) {
                                            // The time estimate writes from its own thread.
                                            QMutexLocker lock(&messageMutex);
                                            messages.push_back(p_msg);
                                        });
        m_onlySelected = GetSysPara()->m_onlyProcessSelectGraphics;
        GetSysPara()->m_onlyProcessSelectGraphics = false;
        // Feed-in 0, cut 2-4 (jump 2, contour 3, final jump 4), forward 5,
        // feed 6, hand-over 7, cut 8-10.
        SetSimulatedPlanMachine();
        document = MakePlanDocument(1300);
        groups = {AddTopRectangle(*document, 10, 10, 1), AddTopRectangle(*document, 900, 10, 2)};
        machine->document = document;
        simulator.SetHost(&host);
    }
    void TearDown() override
    {
        simulator.Stop();
        GetSysPara()->m_onlyProcessSelectGraphics = m_onlySelected;
        QObject::disconnect(m_connection);
    }

    // Starts the scripted simulator and waits until the plan's own run is over.
    void StartScripted()
    {
        ASSERT_TRUE(simulator.Start(machine));
        ASSERT_TRUE(simulator.planRunOver.tryAcquire(1, SimPatienceMs));
    }

    std::shared_ptr<IWorkPart> Part(int p_id) const { return simulator.Planner()->FindWorkPart(p_id); }

    // The time estimate's line, empty until it came.
    CMsgInfo EstimateLine()
    {
        QMutexLocker lock(&messageMutex);
        for (const CMsgInfo &message : messages) {
            if (message.text.contains("Estimate Time"))
                return message;
        }
        return CMsgInfo();
    }

    // The position a part starts at, moved by the pulses through its scale.
    static CAxisCoord Moved(const IWorkPart &p_part, long long p_x, long long p_y, long long p_z, long long p_a)
    {
        const NCAlgorithm::AxisConfigs &configs = p_part.GetAxisConfigs();
        CAxisCoord c = p_part.GetAxisPos();
        c[0] += p_x / configs[0].pulsesPerUnit;
        c[1] += p_y / configs[1].pulsesPerUnit;
        c[2] += p_z / configs[2].pulsesPerUnit;
        c[4] += p_a / configs[3].pulsesPerUnit;
        return c;
    }

    DispatchParameters dispatchParameters;
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;
    std::shared_ptr<RecordingTubeMachine> machine = std::make_shared<RecordingTubeMachine>();
    RecordingSimulatorHost host;
    ScriptedSimulator simulator;
    std::vector<CMsgInfo> messages;
    QMutex messageMutex;

private:
    QMetaObject::Connection m_connection;
    bool m_onlySelected = false;
};

} // namespace

TEST_F(SimulatorTest, StartPlacesTheTubeAndHandsThePlanItsContours)
{
    StartScripted();
    EXPECT_EQ(machine->calls.mid(0, 3), QStringList({"clear", "display", "placement"}));
    EXPECT_TRUE(document->IsSorted());

    // The tube lies 10 off X and 5 above Z, turning about its own axis moved
    // the same way.
    const gp_Ax1 axis = document->GetAxis();
    ASSERT_EQ(machine->placements.size(), 1u);
    ExpectSameCoord(machine->placements[0].origin, SimAxisCoord(10, 0, 5, 0), "origin");
    ExpectSameCoord(machine->placements[0].rotationCenter,
                    SimAxisCoord(axis.Location().X() + 10, 0, axis.Location().Z() + 5, 0), "centre");
    // The head starts over the contours: the box of x -5..5, y 10..910 at z 20.
    ExpectSameCoord(machine->axisValues, SimAxisCoord(10, 10, 25, 0), "axis values");
    ExpectSameCoord(simulator.Planner()->GetAxisPos(), SimAxisCoord(10, 10, 25, 0), "planner position");

    // The plan cuts both groups, with the laser, in the machine's scale.
    EXPECT_FALSE(simulator.Planner()->GetLaserOffFlag());
    EXPECT_EQ(simulator.Planner()->ContourGroups(), groups);
    const NCAlgorithm::AxisConfigs &configs = simulator.Planner()->GetAxisConfigs();
    EXPECT_EQ(configs[0].pulsesPerUnit, SimXPulses);
    EXPECT_EQ(configs[1].pulsesPerUnit, SimYPulses);
    EXPECT_EQ(configs[2].pulsesPerUnit, SimZPulses);
    EXPECT_NEAR(configs[3].pulsesPerUnit, SimBPulsesPerDegree * 180.0 / M_PI, 1e-9);
    ASSERT_EQ(machine->itemContours.size(), 2u);
    EXPECT_EQ(machine->itemContours.count(3), 1u);
    EXPECT_EQ(machine->itemContours.count(9), 1u);
    EXPECT_FALSE(machine->redisplayed);
    EXPECT_FALSE(simulator.IsStopped());
    EXPECT_TRUE(simulator.IsAnimating());
}

TEST_F(SimulatorTest, OnlySelectedGroupsArePlannedWhenTheOperatorAsksSo)
{
    GetSysPara()->m_onlyProcessSelectGraphics = true;
    host.selected = {groups[1]};
    StartScripted();
    EXPECT_EQ(simulator.Planner()->ContourGroups(), host.selected);
    EXPECT_TRUE(machine->redisplayed);
}

TEST_F(SimulatorTest, APlanWithoutWorkPartsDoesNotStart)
{
    machine->document = MakePlanDocument(300);
    EXPECT_FALSE(simulator.Start(machine));
    EXPECT_TRUE(simulator.IsStopped());
    EXPECT_FALSE(simulator.IsAnimating());
    EXPECT_EQ(machine->calls.mid(0, 2), QStringList({"clear", "display"}));
    EXPECT_TRUE(host.states.empty());

    machine->document.reset();
    EXPECT_FALSE(simulator.Start(machine));
    EXPECT_TRUE(simulator.IsStopped());
}

TEST_F(SimulatorTest, MotionItemsMoveTheAxesAtTheMachinesPace)
{
    StartScripted();
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 0));
    simulator.ScriptMotions(450, {1, 2, -1, 3});

    // The feed-in part: its scale, its placement and its position; a part
    // that is not a cut plays at the machine's pace.
    simulator.Tick();
    const std::shared_ptr<IWorkPart> feedIn = Part(0);
    ASSERT_TRUE(dynamic_cast<FeedInitWorkPart *>(feedIn.get()));
    EXPECT_EQ(machine->currentItems, std::vector<int>{0});
    EXPECT_EQ(machine->axisConfigs[0].pulsesPerUnit, SimXPulses);
    ASSERT_EQ(machine->placements.size(), 2u);
    ExpectSameCoord(machine->placements[1].origin, feedIn->GetOrigin().first, "part origin");
    // A pose at the part's start, then the tick's own: 199 motion items.
    ASSERT_EQ(machine->poses.size(), 2u);
    ExpectSameCoord(machine->poses[0], feedIn->GetAxisPos(), "part start");
    ExpectSameCoord(machine->poses[1], Moved(*feedIn, 199, 398, -199, 597), "first tick");

    simulator.Tick();
    ExpectSameCoord(machine->poses.back(), Moved(*feedIn, 399, 798, -399, 1197), "second tick");
    simulator.Tick();
    ExpectSameCoord(machine->poses.back(), Moved(*feedIn, 450, 900, -450, 1350), "third tick");
    EXPECT_EQ(simulator.Queue().Size(), 0u);

    // The same part again changes no placement; the next part does.
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 0));
    simulator.Tick();
    EXPECT_EQ(machine->placements.size(), 2u);
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 3));
    simulator.Tick();
    EXPECT_EQ(machine->placements.size(), 3u);
    EXPECT_EQ(simulator.CurrentItemId(), 3);
}

TEST_F(SimulatorTest, TheHeadShowsTheLaserLitOrDarkOnceForEachChange)
{
    StartScripted();
    simulator.ScriptMotions(3, {0, 0, 0, 0}, 40, 0);
    simulator.ScriptMotions(1, {0, 0, 0, 0}, 0, 5000);
    simulator.ScriptMotions(4, {0, 0, 0, 0}, 0, 0);
    simulator.ScriptMotions(2, {0, 0, 0, 0}, 70, 800);
    simulator.Tick();
    EXPECT_EQ(machine->headColours, (std::vector<int>{412, 133, 412}));
    EXPECT_EQ(machine->viewerUpdates, 3);
    EXPECT_TRUE(machine->laserLit);
}

TEST_F(SimulatorTest, OutputOneSwitchesTheSimulatedLaserAndArcMarkingIsShown)
{
    StartScripted();
    simulator.Script(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 1, 1));
    simulator.Script(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 0, 1));
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ArcMarking, 1));
    simulator.Script(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 2, 0));
    simulator.Script(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 0, 0));
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ArcMarking, 2));
    const int before = machine->calls.size();
    simulator.Tick();
    EXPECT_EQ(machine->calls.mid(before),
              QStringList({"laser output 1", "arc marking 1", "laser output 0", "arc marking 0", "pose"}));
}

TEST_F(SimulatorTest, ADwellPausesTheViewForItsTimeAtTheMachinesPace)
{
    struct Case {
        int itemsPerTick;
        int dwellMs;
    };
    for (const Case &c : {Case{200, 1000}, Case{100, 1000}, Case{200, 30}}) {
        simulator.SetItemsPerTick(c.itemsPerTick);
        StartScripted();
        // One tick shows itemsPerTick cycles of 0.25 ms in 20 ms.
        const int countdown = int(std::floor(20.0 * c.dwellMs / (c.itemsPerTick * 0.25)));
        simulator.Script(CInterpItem::MakeCommand(CInterpItem::Dwell, 0, c.dwellMs));
        simulator.ScriptMotions(3, {1, 0, 0, 0});
        simulator.Tick();
        EXPECT_EQ(simulator.DwellCountdown(), countdown) << c.itemsPerTick << " " << c.dwellMs;
        // The rest of that tick's items were still shown.
        EXPECT_EQ(simulator.Queue().Size(), 0u);

        simulator.ScriptMotions(5, {1, 0, 0, 0});
        const size_t poses = machine->poses.size();
        const int pausedTicks = (countdown + 19) / 20;
        for (int tick = 0; tick < pausedTicks; ++tick)
            simulator.Tick();
        EXPECT_EQ(simulator.Queue().Size(), 5u) << c.itemsPerTick << " " << c.dwellMs;
        EXPECT_EQ(machine->poses.size(), poses);
        simulator.Tick();
        EXPECT_EQ(simulator.Queue().Size(), 0u);
        EXPECT_EQ(machine->poses.size(), poses + 1);
        simulator.Stop();
    }
}

TEST_F(SimulatorTest, StretchesThatCutNoContourPlayAtOnce)
{
    StartScripted();
    // The cut part: jump 2 to contour 3, then the final jump 4; then the
    // forward move 5.
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 2));
    simulator.ScriptMotions(1000, {1, 0, 0, 0});
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 3));
    simulator.ScriptMotions(500, {0, 1, 0, 0});
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 4));
    simulator.ScriptMotions(300, {0, 0, 1, 0});
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 5));
    simulator.ScriptMotions(300, {0, 0, 0, 1});
    const std::shared_ptr<IWorkPart> cut = Part(2);
    ASSERT_TRUE(dynamic_cast<NCCutWorkPart *>(cut.get()));
    const std::shared_ptr<IWorkPart> forward = Part(5);
    ASSERT_TRUE(dynamic_cast<TubeCutForwardWorkPart *>(forward.get()));

    // The jump plays whole in the first tick, up to the contour's start.
    simulator.Tick();
    EXPECT_EQ(machine->currentItems, (std::vector<int>{2, 3}));
    ExpectSameCoord(machine->axisValues, Moved(*cut, 1000, 0, 0, 0), "after the jump");
    // The contour plays 200 items a tick.
    const size_t afterJump = 500 + 1 + 300 + 1 + 300;
    EXPECT_EQ(simulator.Queue().Size(), afterJump);
    simulator.Tick();
    EXPECT_EQ(simulator.Queue().Size(), afterJump - 200);
    simulator.Tick();
    EXPECT_EQ(simulator.Queue().Size(), afterJump - 400);
    // The last 100 of the contour, then the final jump at once; the forward
    // part is paced again.
    simulator.Tick();
    EXPECT_EQ(machine->currentItems, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(simulator.Queue().Size(), 300u);
    simulator.Tick();
    EXPECT_EQ(simulator.Queue().Size(), 100u);
    simulator.Tick();
    EXPECT_EQ(simulator.Queue().Size(), 0u);
    // The forward part starts from its own position: the contour's and the
    // jump's pulses of the tick that reached it do not move it again.
    ExpectSameCoord(machine->axisValues, Moved(*forward, 0, 0, 0, 300), "forward part");
}

TEST_F(SimulatorTest, TheEndOfThePlanMarksEverythingDone)
{
    StartScripted();
    simulator.ScriptMotions(10, {1, 0, 0, 0});
    simulator.Script(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
    simulator.Tick();
    EXPECT_TRUE(machine->allDone);
    EXPECT_EQ(host.states, std::vector<int>{1});
    EXPECT_FALSE(simulator.IsAnimating());
    EXPECT_FALSE(simulator.IsStopped());
}

TEST_F(SimulatorTest, StopDuringADwellEndsAtOnceAndTheNextStartBeginsAfresh)
{
    StartScripted();
    simulator.Script(CInterpItem::MakeCommand(CInterpItem::Dwell, 0, 1000));
    simulator.Tick();
    simulator.ScriptMotions(50, {1, 0, 0, 0});
    ASSERT_EQ(simulator.DwellCountdown(), 400);
    simulator.Stop();
    EXPECT_TRUE(simulator.IsStopped());
    EXPECT_FALSE(simulator.IsAnimating());
    EXPECT_EQ(simulator.Queue().Size(), 0u);
    const size_t calls = size_t(machine->calls.size());
    simulator.Tick();
    EXPECT_EQ(size_t(machine->calls.size()), calls);

    StartScripted();
    EXPECT_EQ(simulator.DwellCountdown(), 0);
    EXPECT_EQ(simulator.Queue().Size(), 0u);
}

// The planner runs far ahead of the view and never waits for it: a producer
// of a long stretch ends while the view has shown nothing, every item still
// reaches the view, and a stop drops what the view had not shown.
TEST_F(SimulatorTest, AFastProducerNeverWaitsForTheViewAndTheViewLosesNothing)
{
    StartScripted();
    const int produced = 300000;
    std::thread producer([&] {
        simulator.Script(CInterpItem::MakeMarker(CInterpItem::ItemStart, 0));
        simulator.ScriptMotions(produced, {1, 0, 0, 0});
        simulator.Script(CInterpItem::MakeMarker(CInterpItem::PlanEnd, 0));
    });
    producer.join();
    EXPECT_EQ(simulator.Queue().Size(), std::size_t(produced) + 2);
    EXPECT_FALSE(machine->allDone);

    QDeadlineTimer patience(SimPatienceMs);
    while (!machine->allDone && !patience.hasExpired())
        simulator.Tick();
    ASSERT_TRUE(machine->allDone);
    ExpectSameCoord(machine->axisValues, Moved(*Part(0), produced, 0, 0, 0), "after every item");

    StartScripted();
    simulator.ScriptMotions(1000, {1, 0, 0, 0});
    simulator.Stop();
    EXPECT_EQ(simulator.Queue().Size(), 0u);
}

TEST_F(SimulatorTest, APlanErrorIsReportedAndStopsTheSimulation)
{
    FailingSimulator failing;
    failing.SetHost(&host);
    ASSERT_TRUE(failing.Start(machine));
    ASSERT_TRUE(WaitFor([&] { return !host.states.empty(); }, SimPatienceMs));
    EXPECT_EQ(host.states, std::vector<int>{0});
    EXPECT_TRUE(failing.IsStopped());
    EXPECT_FALSE(failing.IsAnimating());
    bool reported = false;
    QMutexLocker lock(&messageMutex);
    for (const CMsgInfo &message : messages) {
        if (message.text == "Plan Error: display lost") {
            reported = true;
            EXPECT_EQ(message.color, QColor(255, 97, 2));
            EXPECT_TRUE(message.toConsole);
            EXPECT_FALSE(message.showMsgBox);
        }
    }
    EXPECT_TRUE(reported);
}

// The whole road: the planner cuts both contours into the simulator, the view
// plays every item to the end, and the time estimate beside it reports the
// plan's time.
TEST_F(SimulatorTest, APlanPlaysToItsEndAndItsTimeIsEstimated)
{
    RecordingSimulator played;
    played.SetHost(&host);
    ASSERT_TRUE(played.Start(machine));
    ASSERT_TRUE(WaitFor([&] { return machine->allDone && !EstimateLine().text.isEmpty(); }, SimPatienceMs));
    EXPECT_EQ(host.states, std::vector<int>{1});
    EXPECT_FALSE(played.IsAnimating());

    // What the view showed, worked out from the items the planner produced.
    const std::vector<CInterpItem> items = played.Items();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().type, CInterpItem::PlanEnd);
    // Each new work part places the head at its own start and scales the
    // pulses that follow by its own axes.
    std::vector<int> starts;
    std::vector<int> colours;
    bool lit = false;
    std::shared_ptr<IWorkPart> part;
    CAxisCoord position;
    for (const CInterpItem &item : items) {
        if (item.type == CInterpItem::ItemStart) {
            starts.push_back(item.value);
            const std::shared_ptr<IWorkPart> found = played.Planner()->FindWorkPart(item.value);
            if (found && found != part) {
                part = found;
                position = part->GetAxisPos();
            }
        }
        if (item.type != CInterpItem::Motion)
            continue;
        ASSERT_TRUE(part) << "a motion item before the first work part";
        const NCAlgorithm::AxisConfigs &configs = part->GetAxisConfigs();
        position[0] += item.axis[0] / configs[0].pulsesPerUnit;
        position[1] += item.axis[1] / configs[1].pulsesPerUnit;
        position[2] += item.axis[2] / configs[2].pulsesPerUnit;
        position[4] += item.axis[3] / configs[3].pulsesPerUnit;
        const bool itemLit = item.duty != 0 || item.frequency != 0;
        if (itemLit != lit)
            colours.push_back(itemLit ? 412 : 133);
        lit = itemLit;
    }
    EXPECT_EQ(machine->currentItems, starts);
    EXPECT_EQ(machine->headColours, colours);
    EXPECT_FALSE(colours.empty());
    // Every part of the plan showed: feed-in, cut, forward, feed, hand-over, cut.
    EXPECT_EQ(machine->placements.size(), 7u);
    ExpectSameCoord(machine->axisValues, position, "at the end");

    // The estimate is the sum of the item times, and names the file.
    EXPECT_EQ(EstimateLine().text,
              QString("new file: Estimate Time: %1 s").arg(EstimateSeconds(items), 0, 'f', 1));
    EXPECT_EQ(EstimateLine().color, QColor(0, 200, 0));
}

// A simulated plan lifts the head before the traverse to each contour and
// lowers it after, which a run leaves to the follower: the estimate the
// simulation prints is the run's plus those moves, each a 30 mm move of Z
// from rest to rest at the axis's 100 mm/s, 1000 mm/s^2 and a jerk of ten
// times that, in the machine's time of 0.25 ms a motion item.
TEST_F(SimulatorTest, TheEstimateIsTheRunsPlusTheLiftsAndDescentsBetweenContours)
{
    RecordingSimulator played;
    played.SetHost(&host);
    ASSERT_TRUE(played.Start(machine));
    ASSERT_TRUE(WaitFor([&] { return machine->allDone && !EstimateLine().text.isEmpty(); }, SimPatienceMs));

    PlanRecorder run;
    WorkPlanner runPlanner(document, false);
    runPlanner.SetItemReceiver(&run);
    runPlanner.SetOrigin(played.Planner()->OriginPoint(), played.Planner()->RotationCentre());
    runPlanner.SetAxisConfigs(played.Planner()->GetAxisConfigs());
    runPlanner.SetAxisPos(played.Planner()->GetAxisPos());
    runPlanner.SetLaserOffFlag(false);
    runPlanner.SetContourGroups(document->GetContourGroups());
    runPlanner.ResetExecuted();
    runPlanner.StartWorkParts();
    ASSERT_TRUE(run.over.tryAcquire(1, SimPatienceMs));
    ASSERT_FALSE(run.failed);

    // Each of the two cut parts lifts to and lowers onto its one contour.
    const double speed = 100.0;
    const double acceleration = 1000.0;
    const double jerk = 10.0 * acceleration;
    const double moveSeconds = 30.0 / speed + speed / acceleration + acceleration / jerk;
    const double motionItemSeconds = 0.00025;
    const double cycleSeconds = GetHardPara()->m_interpCycle * 1e-6;
    const double liftsEstimate = 4 * moveSeconds / cycleSeconds * motionItemSeconds;
    const double simulated = EstimateSeconds(played.Items());
    // Every change of the jerk falls on a cycle: a move's cycles differ by a
    // few from its continuous time.
    EXPECT_NEAR(simulated, EstimateSeconds(run.items) + liftsEstimate, 4 * 3 * motionItemSeconds);
    EXPECT_EQ(EstimateLine().text, QString("new file: Estimate Time: %1 s").arg(simulated, 0, 'f', 1));
}

// The time estimate runs beside the simulation on clones of the plan, and
// the plan itself is made at once, whatever the view has shown: both are
// over while the view, which plays nothing here (no events are processed),
// is still at its start.
TEST_F(SimulatorTest, TheEstimateOfALongPlanArrivesWhileTheSimulationRuns)
{
    SetSquareRowPlanParameters();
    const SquareRow row = MakeSquareRow();
    machine->document = row.document;
    QSemaphore estimated;
    const QMetaObject::Connection estimate = QObject::connect(
        CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, [&](const CMsgInfo &p_msg) {
            if (p_msg.text.contains("Estimate Time"))
                estimated.release();
        });
    PlanEndNotingSimulator played;
    played.SetHost(&host);
    ASSERT_TRUE(played.Start(machine));
    const bool arrived = estimated.tryAcquire(1, SimPatienceMs);
    QObject::disconnect(estimate);
    ASSERT_TRUE(arrived);
    ASSERT_TRUE(played.planOver.tryAcquire(1, SimPatienceMs)) << "the plan waited for the view";

    // The whole plan waits for the view: 200 squares of 40 mm at 100 mm/s
    // take 80 s of cutting alone, 320,000 cycles of 0.25 ms.
    EXPECT_GT(played.Queue().Size(), 320000u);
    EXPECT_TRUE(played.IsAnimating());
    EXPECT_FALSE(machine->allDone);
    QMutexLocker lock(&messageMutex);
    const auto line = std::find_if(messages.begin(), messages.end(), [](const CMsgInfo &p_msg) {
        return p_msg.text.startsWith("new file: Estimate Time: ");
    });
    ASSERT_NE(line, messages.end());
    // 200 squares of 40 mm at 100 mm/s take 80 s of cutting alone.
    EXPECT_GT(line->text.section(' ', 4, 4).toDouble(), 80.0) << line->text.toStdString();
}
