// The hub's 100 ms status tick: the start signal, the alarm list and what it
// enables, the digital-input functions and the status lamps.

#include "HubFixture.h"
#include "devices/CardRegisterMap.h"
#include "devices/IECDevice.h"

#include "ProducedPlanFixture.h"

#include "Graph/TubeEdgeListInteractiveObject.h"
#include "nc/NCCutWorkPart.h"
#include "service/AlarmList.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

// The card's and the follower's status words as the peers keep them.
constexpr int CardWarningRegister = 1016;
constexpr int CardInputsRegister = 1008;
constexpr int FollowerWarningRegister = 1008;

int PortBit(int p_port)
{
    return 1 << (p_port - 1);
}

// Holder 1 lies down ahead of Y 900 (Y1 at one pulse a unit), its output on port 6,
// its done input on port 7, and is never lifted.
void SetHolderOneAhead(CHardPara &p_hard, double p_warningPosition)
{
    p_hard.m_axes[AxisSlotY1].pulsesPerUnit = 1.0;
    CHolderPara &holder = p_hard.m_holders[0];
    holder.autoDownPosition = 900.0;
    holder.warningPosition = p_warningPosition;
    holder.autoUpPosition = -1e9;
    holder.layDownOutput.port = 6;
    holder.layDownDoneInput.port = 7;
}

struct AlarmListCase
{
    const char *name;
    AlarmSources sources;
    AlarmDevices devices;
    std::vector<int> codes;
};

AlarmSources Sources(int p_card, int p_follower, const QString &p_custom, const QString &p_inputs,
                     int p_extension = 0, int p_laser = 0)
{
    AlarmSources sources;
    sources.card = p_card;
    sources.follower = p_follower;
    sources.customWarnings = p_custom;
    sources.inputWarnings = p_inputs;
    sources.extension = p_extension;
    sources.laser = p_laser;
    return sources;
}

class AlarmListCases : public ::testing::TestWithParam<AlarmListCase>
{
};

} // namespace

TEST_P(AlarmListCases, SourcesBecomeCodesInThePanelsOrder)
{
    EXPECT_EQ(BuildAlarmList(GetParam().sources, GetParam().devices), GetParam().codes);
}

// Custom warnings follow the input warnings (87 to 98) from 99 on: no custom
// warning shows an input warning's code.
INSTANTIATE_TEST_SUITE_P(
    Hub, AlarmListCases,
    ::testing::Values(
        AlarmListCase{"CardNotConnected", Sources(-1, 0, "", ""), {}, {0}},
        AlarmListCase{"CardBits", Sources(0x5, 0, "", ""), {}, {1, 3}},
        AlarmListCase{"FollowerBitsAfterCard", Sources(0x2, 0x5, "", ""), {true, false, false}, {2, 34, 36}},
        AlarmListCase{"FollowerNotReportingIgnored", Sources(0, 0x5, "", ""), {}, {}},
        AlarmListCase{"FollowerNotConnected", Sources(0, -1, "", ""), {true, false, false}, {33}},
        AlarmListCase{"CustomWarningRows", Sources(0, 0, "3,7,", ""), {}, {102, 106}},
        AlarmListCase{"FirstCustomWarningIsNotAnInputWarning", Sources(0, 0, "0,", "11,"), {}, {99, 98}},
        AlarmListCase{"InputWarnings", Sources(0, 0, "", "3,7,"), {}, {90, 94}},
        AlarmListCase{"LaserNotOpen", Sources(0, 0, "", "", 0, -1), {}, {64}},
        AlarmListCase{"ExtensionColumns", Sources(0, 0, "", "", (1 << 0) | (1 << 5) | (1 << 1)), {false, false, true},
                      {67, 72, 68}},
        AlarmListCase{"Nothing", Sources(0, 0, "", ""), {true, true, true}, {}}),
    [](const ::testing::TestParamInfo<AlarmListCase> &p_info) { return p_info.param.name; });

TEST_F(HubTest, TheStartSignalComesOnceAtTheFifteenthTickAndAgainAfterAReconnect)
{
    QSignalSpy starts(hub.get(), &CTQMainService::SignalSystemStart);
    for (int tick = 1; tick <= 14; ++tick)
        hub->updateStatusLabels();
    EXPECT_EQ(starts.count(), 0);
    hub->updateStatusLabels();
    EXPECT_EQ(starts.count(), 1);
    for (int tick = 0; tick < 30; ++tick)
        hub->updateStatusLabels();
    EXPECT_EQ(starts.count(), 1);
    hub->ResetTickCount();
    for (int tick = 0; tick < 15; ++tick)
        hub->updateStatusLabels();
    EXPECT_EQ(starts.count(), 2);
}

TEST_F(HubTest, StartReadsResumeWhilePaused)
{
    QPushButton start;
    hub->RegisterButton("StartBtn", &start, nullptr);
    machine.SetState(8);
    hub->updateStatusLabels();
    EXPECT_EQ(start.text(), "Resume");
    EXPECT_TRUE(start.isEnabled());
    machine.SetState(3);
    hub->updateStatusLabels();
    EXPECT_EQ(start.text(), "Start");
    EXPECT_FALSE(start.isEnabled());
    machine.SetState(0);
    hub->updateStatusLabels();
    EXPECT_TRUE(start.isEnabled());
}

TEST_F(HubWithPeers, ADisconnectedCardGivesCodeZeroAndDisablesTheRunsButNotTheSimulation)
{
    std::map<QString, std::unique_ptr<QPushButton>> buttons;
    for (const char *name : {"StartBtn", "DryCutBtn", "BorderBtn", "SimBtn"}) {
        buttons[name] = std::make_unique<QPushButton>();
        hub->RegisterButton(name, buttons[name].get(), nullptr);
    }
    QSignalSpy lists(hub.get(), SIGNAL(SignalWarningStateChanged(std::vector<int>, QString)));
    Tick();
    ASSERT_TRUE(hub->CurrentAlarmList().empty());
    // The link notices the lost peer at its next exchange.
    cardPeer.stop();
    ASSERT_TRUE(WaitFor(
        [&] {
            Tick();
            return hub->CurrentAlarmList() == std::vector<int>{0};
        },
        HubPatienceMs));
    ASSERT_GE(lists.count(), 1);
    EXPECT_EQ(lists.last().at(0).value<std::vector<int>>(), std::vector<int>{0});
    EXPECT_EQ(hub->CurrentAlarmList(), std::vector<int>{0});
    EXPECT_TRUE(hub->IsAlarmActive());
    EXPECT_FALSE(buttons["StartBtn"]->isEnabled());
    EXPECT_FALSE(buttons["DryCutBtn"]->isEnabled());
    EXPECT_FALSE(buttons["BorderBtn"]->isEnabled());
    EXPECT_TRUE(buttons["SimBtn"]->isEnabled());
    // Unchanged sources publish nothing new, unless a warning was cleared.
    const int published = lists.count();
    Tick();
    EXPECT_EQ(lists.count(), published);
    hub->SetWarningCleared();
    Tick();
    EXPECT_EQ(lists.count(), published + 1);
}

TEST_F(HubWithPeers, FollowerAlarmBitsFollowTheCardsCodes)
{
    cardPeer.setRegister(CardWarningRegister, 0x2);
    followerPeer.setRegister(FollowerWarningRegister, 0x5);
    Tick();
    EXPECT_EQ(hub->CurrentAlarmList(), (std::vector<int>{2, 34, 36}));
    cardPeer.setRegister(CardWarningRegister, 0);
    followerPeer.setRegister(FollowerWarningRegister, 0);
    Tick();
    EXPECT_TRUE(hub->CurrentAlarmList().empty());
    EXPECT_FALSE(hub->IsAlarmActive());
}

TEST_F(HubWithPeers, AnInputFunctionFiresOnceAtEachRisingEdge)
{
    CustomActionRow &row = GetHardPara()->m_customActionRows[0];
    row.action = 1; // "Start": refused here (no main window), it only has to be called
    row.port = 3;
    row.logic = 0;
    const QString fired = "DI function (Start) is triggered";
    Tick();
    cardPeer.setRegister(CardInputsRegister, PortBit(3));
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(MessagesWith(fired).size(), 1u);
    cardPeer.setRegister(CardInputsRegister, 0);
    Tick();
    cardPeer.setRegister(CardInputsRegister, PortBit(3));
    Tick();
    EXPECT_EQ(MessagesWith(fired).size(), 2u);
}

TEST_F(HubWithPeers, TheLampsShowIdleAndAlarmAndABlinkEndsWhenTheStateChanges)
{
    IndicatorRow &idle = GetHardPara()->m_indicatorRows[0];
    idle.port = 5;
    idle.enableTwinkle = true;
    idle.onTime = 5;
    idle.offTime = 5;
    Tick();
    EXPECT_EQ(hub->LampState(), 1);
    cardPeer.setRegister(CardWarningRegister, 0x1);
    Tick();
    EXPECT_EQ(hub->LampState(), 2);
    // The idle lamp's blink task sees the new state and ends.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(HubPatienceMs));
    cardPeer.setRegister(CardWarningRegister, 0);
}

// A stop that waits for a card which has not taken it (here: refuses the
// FIFO's stop): the alarm tick's own stop leaves it waiting; only the
// operator's Stop ends the run in the program.
TEST_F(HubWithPeers, TheAlarmsOwnStopLeavesAStopThatWaitsForTheCardWaiting)
{
    const QString ended = "The run is ended in the program, but the motion card never took the stop";
    constexpr int CardFifoControlRegister = 104;
    CVMStepLists &steps = machine.Steps();
    cardPeer.refuseWritesTo(CardFifoControlRegister, 1000);
    Tick();
    machine.SetState(VMStateFifoRunning);
    hub->Stop();
    ASSERT_EQ(machine.State(), VMStateHalting);
    ASSERT_EQ(steps.RunActionStep(), int(StepNotYet));
    // Answering, the card is said to refuse the stop, not to be lost.
    ASSERT_TRUE(WaitFor([&] { return !MessagesWith("The motion card refused the stop (result 1006)").empty(); },
                        HubPatienceMs));
    EXPECT_TRUE(MessagesWith("The motion card is lost").empty());

    cardPeer.setRegister(CardWarningRegister, 0x1);
    Tick();
    ASSERT_TRUE(hub->IsAlarmActive());
    EXPECT_EQ(steps.RunActionStep(), int(StepNotYet));
    EXPECT_EQ(machine.State(), VMStateHalting) << "the alarm's stop ended the run";
    EXPECT_EQ(steps.ActionIndex(), 0);

    hub->Stop();
    steps.RunActionStep();
    EXPECT_EQ(machine.State(), VMStateIdle);
    EXPECT_TRUE(WaitFor([&] { return !MessagesWith(ended).empty(); }, HubPatienceMs));
    cardPeer.setRegister(CardWarningRegister, 0);
    cardPeer.refuseWritesTo(CardFifoControlRegister, 0);
}

TEST_F(HubWithPeers, AHolderNotDownAtItsWarningPositionPausesTheRun)
{
    SetHolderOneAhead(*GetHardPara(), 950.0);
    cardPeer.setRegister(1012, 0x2); // Y homed
    cardPeer.setRegister(1036, 1000); // Y pulses
    machine.SetLaserProcess(true);
    machine.SetState(3);
    Tick();
    EXPECT_EQ(MessagesWith("Holder 1 lay down failed, the process will be paused").size(), 1u);
    machine.SetState(0);
    Tick();
    EXPECT_EQ(MessagesWith("Holder 1 lay down failed, the move will be stopped").size(), 0u);
}

// The extension card's first two axis positions (status words 12 and 14,
// two registers apart), in thousandths.
constexpr int ExtensionAxisRegisters[2] = {1024, 1028};

struct ExtensionLabelCase
{
    const char *name;
    int machineType;
    int extendCardConnectType;
    QString u;
    QString v;
};

class ExtensionLabelCases : public HubWithPeers, public ::testing::WithParamInterface<ExtensionLabelCase>
{
};

TEST_P(ExtensionLabelCases, TheSixAxisMachineShowsItsExtensionAxes)
{
    const ExtensionLabelCase &param = GetParam();
    CardPeer extensionPeer{2, false};
    ASSERT_EQ(machine.CreateExtensionCard()->Open(loopbackSettings(extensionPeer.start())), 1);
    extensionPeer.setRegister(ExtensionAxisRegisters[0], 12345);
    extensionPeer.setRegister(ExtensionAxisRegisters[1], -6500);
    ASSERT_EQ(machine.ExtensionCard()->UpdateStatus(), 1);
    GetHardPara()->m_machineType = param.machineType;
    GetHardPara()->m_extendCardConnectType = param.extendCardConnectType;
    QLabel u("unchanged"), v("unchanged");
    hub->RegisterWidget("UPosLabel", &u);
    hub->RegisterWidget("VPosLabel", &v);
    Tick();
    EXPECT_EQ(u.text(), param.u);
    EXPECT_EQ(v.text(), param.v);
    machine.ExtensionCard()->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Hub, ExtensionLabelCases,
    ::testing::Values(ExtensionLabelCase{"SixAxesWithTheCard", 4, 1, "U: 12.345", "V: -6.500"},
                      ExtensionLabelCase{"SixAxesWithoutTheCard", 4, 0, "unchanged", "unchanged"},
                      ExtensionLabelCase{"AutoFeedWithTheCard", 3, 1, "unchanged", "unchanged"}),
    [](const ::testing::TestParamInfo<ExtensionLabelCase> &p_info) { return p_info.param.name; });

namespace {

// The card without the follower, the focus head, the extension card and the laser.
void ConnectTheCardAlone(CHardPara &p_hard)
{
    p_hard.m_zfConnectType = 0;
    p_hard.m_afConnectType = 0;
    p_hard.m_extendCardConnectType = 0;
    p_hard.m_laserConnectType = 0;
}

} // namespace

// The hub on the simulated card of virtual mode, no other device.
class HubOnSimulatedCard : public HubTest
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        ConnectTheCardAlone(hard);
        PaceKernelLoop(machine);
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
        HubTest::SetUp();
    }
    void TearDown() override
    {
        HubTest::TearDown();
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
    }
};

// Which press outputs are still on after a tick that found X at 600 with the
// three cylinders' safe positions at 0, 500 and 1000.
struct PressCylinderCase
{
    const char *name;
    int machineType;
    int state;
    bool closeOutsideSafePosition;
    bool closeOnMainChuckClamp;
    std::array<bool, 3> pressed;
};

class PressCylinderCases : public HubOnSimulatedCard, public ::testing::WithParamInterface<PressCylinderCase>
{
};

TEST_P(PressCylinderCases, TheFeedAxisOrTheClampedChuckOpensThePresses)
{
    const PressCylinderCase &param = GetParam();
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = param.machineType;
    hard.m_closePressTubeGasOutsideSafePosition = param.closeOutsideSafePosition;
    hard.m_closePressTubeGasOnMainChuckClamp = param.closeOnMainChuckClamp;
    hard.m_axes[AxisSlotX].pulsesPerUnit = 1.0;
    const double safePositions[3] = {0.0, 500.0, 1000.0};
    IMCDevice &card = *machine.Card();
    for (int i = 0; i < 3; ++i) {
        hard.m_pressCylinders[i].output.port = 4 + i;
        hard.m_pressCylinders[i].output.logic = 0;
        hard.m_pressCylinders[i].safePosition = safePositions[i];
        ASSERT_EQ(card.SetDO(4 + i, true), 1);
    }
    // A move without a speed: the simulated card is there at once.
    ASSERT_EQ(card.AxisMoveRel(600, 0, 0, 0, 0, 0), 1);
    machine.SetState(param.state);
    hub->updateStatusLabels();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(HubPatienceMs));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card.GetDO(4 + i), param.pressed[size_t(i)]) << "cylinder " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Hub, PressCylinderCases,
    ::testing::Values(
        // Type 3 follows X: the cylinders at or behind 600 open.
        PressCylinderCase{"AutoFeedPastTwoSafePositions", 3, 3, true, false, {false, false, true}},
        // Type 4 follows the coupler's first axis, which reads 0 here.
        PressCylinderCase{"SixAxesAtTheCouplersZero", 4, 3, true, false, {false, true, true}},
        // Without a clamp input the main chuck counts as clamped.
        PressCylinderCase{"ClampedMainChuckOpensAll", 3, 5, false, true, {false, false, false}},
        PressCylinderCase{"IdleMachineLeavesThem", 3, 0, true, true, {true, true, true}},
        PressCylinderCase{"OtherMachineTypeLeavesThem", 1, 3, true, true, {true, true, true}},
        PressCylinderCase{"NoRuleLeavesThem", 3, 3, false, false, {true, true, true}}),
    [](const ::testing::TestParamInfo<PressCylinderCase> &p_info) { return p_info.param.name; });

namespace {

// The card's status words the run pose reads: the four axis pulse counts
// (X, Y, the third axis, B) and the item the card is in.
constexpr int CardAxisPulseRegisters[4] = {1032, 1036, 1040, 1044};
constexpr int CardItemRegister = 1188;
constexpr double RunPoseBPulsesPerDegree = 100.0;

// Where the card stands during a run, and the third axis value the display
// should then show: over the tube the height of its surface under the head
// above the cut's origin, the card's own value otherwise.
struct RunPoseCase
{
    const char *name;
    int zfConnectType;
    int item;         // index into the plan's cut items
    double xFromOrigin;
    double bDegrees;
    double z;
    bool overTheTube;
    double shownZ;
};

// The produced two-square plan as the run, the first square's item measured
// with a section deformation, the second not.
class HubRunPose : public HubWithPeers, public ::testing::WithParamInterface<RunPoseCase>
{
protected:
    void SetUp() override
    {
        ProducedPlan::SetParameters();
        GetHardPara()->m_axes[AxisSlotB1].pulsesPerUnit = RunPoseBPulsesPerDegree;
        HubWithPeers::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(plan.Produce(*hub));
        auto *cut = dynamic_cast<NCCutWorkPart *>(plan.planner->FindWorkPart(plan.items[0]).get());
        ASSERT_TRUE(cut);
        cut->Dispatcher().RestoreDeformations({{plan.items[0], gp_XY(1.5, -0.5)}});
    }

    void PlaceCard(const CAxisCoord &p_position, int p_item)
    {
        const double perUnit[4] = {LinearPulses, LinearPulses, LinearPulses, RunPoseBPulsesPerDegree};
        for (int channel = 0; channel < 4; ++channel)
            cardPeer.setRegister(CardAxisPulseRegisters[channel], int(std::lround(p_position[channel] * perUnit[channel])));
        cardPeer.setRegister(CardItemRegister, p_item);
    }

    // Declared after the hub's machine: the plan stops before the hub goes.
    ProducedPlan plan;
};

double LargestDifference(const CAxisCoord &p_first, const CAxisCoord &p_second)
{
    double most = 0.0;
    for (int i = 0; i < 6; ++i)
        most = std::max(most, std::abs(p_first[i] - p_second[i]));
    return most;
}

} // namespace

TEST_P(HubRunPose, TheTubeAndTheHeadFollowTheCardsPositionInTheItemsWorkPart)
{
    const RunPoseCase &param = GetParam();
    GetHardPara()->m_zfConnectType = param.zfConnectType;
    const int item = plan.items[size_t(param.item)];
    const std::shared_ptr<IWorkPart> part = plan.planner->FindWorkPart(item);
    ASSERT_TRUE(part);
    const CAxisCoord origin = part->GetOrigin().first;
    const CAxisCoord centre = part->GetOrigin().second;
    CAxisCoord card;
    card.values = {origin[0] + param.xFromOrigin, 250.0, param.z, param.bDegrees, 0.0, 0.0};
    PlaceCard(card, item);
    machine.SetLaserProcess(true);
    machine.SetState(3);
    Tick();
    machine.SetState(0);

    const CTubeMachine &presentation = *hub->GetGraphService()->TubeMachine();
    EXPECT_EQ(presentation.CurrentItem(), item);
    // The tube lies where the item's work part placed it.
    EXPECT_LT(LargestDifference(presentation.ReferencePosition(), origin), 1e-9);
    EXPECT_LT(presentation.Frame().Location().Distance(gp_Pnt(centre[0] - origin[0], 0.0, centre[2] - origin[2])),
              1e-9);
    // The head stands at the card's position: X, Y, the third axis as the
    // display shows it, B in degrees and in radians.
    const double radians = param.bDegrees * M_PI / 180.0;
    CAxisCoord shown;
    shown.values = {card[0], card[1], param.overTheTube ? origin[2] + param.shownZ : param.shownZ, param.bDegrees,
                    radians, 0.0};
    EXPECT_LT(LargestDifference(presentation.GetCurrentPosition(), shown), 1e-3)
        << "shown Z " << presentation.GetCurrentPosition()[2];
    // The tube turned by B about its frame and shifted by the item's
    // section deformation.
    const gp_XY deform = plan.planner->GetItemDeform(item);
    gp_Trsf shift, turn;
    shift.SetTranslation(gp_Vec(deform.X(), 0.0, deform.Y()));
    turn.SetRotation(presentation.Frame(), radians - origin[CAxisCoord::A]);
    const gp_Pnt probe(3.0, 7.0, 11.0);
    const auto &edges = plan.row.groups[0]->GetParent()->EdgesPresentation();
    ASSERT_FALSE(edges.IsNull());
    const gp_Pnt placed = probe.Transformed(edges->LocalTransformation());
    EXPECT_LT(placed.Distance(probe.Transformed(turn * shift)), 1e-9);
}

// The first square's item was measured 1.5 to the side and 0.5 low: over the
// middle of the unturned tube the head stands on its top, 19.5 above the
// origin.  The tube turns about its frame, 3 beside and 3 below the origin,
// whose top face lies 23 above it: turned by 30 degrees, that face meets the
// head's line (3 before the axis) (23 + 3 sin 30) / cos 30 above the axis.
// Beside the tube the card's value stays, negated for the follower inside
// the card.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubRunPose,
    ::testing::Values(RunPoseCase{"OnTheDeformedTopFace", 0, 0, 0.0, 0.0, 3.0, true, 19.5},
                      RunPoseCase{"OnTheTurnedTopFace", 0, 1, 0.0, 30.0, 3.0, true,
                                  -3.0 + (23.0 + 3.0 * std::sin(M_PI / 6.0)) / std::cos(M_PI / 6.0)},
                      RunPoseCase{"BesideTheTube", 1, 1, 100.0, 30.0, 3.0, false, 3.0},
                      RunPoseCase{"BesideTheTubeFollowerInsideTheCard", 2, 1, 100.0, 30.0, 3.0, false, -3.0}),
    [](const ::testing::TestParamInfo<RunPoseCase> &p_info) { return p_info.param.name; });

namespace {

// Status words of the card peer the tick's automations read.
constexpr int CardHomedRegister = 1012;
constexpr int CardYPulsesRegister = 1036;
// Longer than any case waits: only the case's own release ends a held reply.
constexpr int HeldReplyTimeoutMs = 3 * HubPatienceMs;
// The window's status timer.
constexpr int StatusTickMs = 100;

// What the card does while the window ticks: it holds its reply to the
// kernel's exchange while it runs (a card that takes the connection and never
// answers), or it was lost, a pause waits for it, and reached again it holds
// its reply to the halt the kernel hands it.
enum class SilentCard { WhileRunning, ReachedAgainWhileAPauseWaits };

// One part of the tick that reads the card's inputs or outputs, configured.
using TickReads = void (*)(CHardPara &p_hard);

void InputFunctionReads(CHardPara &p_hard)
{
    CustomActionRow &row = p_hard.m_customActionRows[0];
    row.action = 2; // "Pause": its input stays inactive
    row.port = 3;
    row.logic = 0;
}

void WarningInputReads(CHardPara &p_hard)
{
    p_hard.m_customWarningRows[0].text = "warning 0";
    p_hard.m_customWarningRows[0].port = 2;
}

// Its warning position is never reached.
void HolderReads(CHardPara &p_hard)
{
    SetHolderOneAhead(p_hard, 1e9);
}

// The main chuck reads clamped (its done input and output active low), so
// the auto-feed machine opens its presses.
void PressCylinderReads(CHardPara &p_hard)
{
    p_hard.m_machineType = 3;
    p_hard.m_closePressTubeGasOutsideSafePosition = false;
    p_hard.m_closePressTubeGasOnMainChuckClamp = true;
    CChuckAction &clamp = p_hard.m_chucks[ChuckMain].clamp;
    clamp.doneInput.port = 5;
    clamp.doneInput.logic = 1;
    clamp.output.port = 4;
    clamp.output.logic = 1;
    for (int i = 0; i < 3; ++i) {
        p_hard.m_pressCylinders[i].output.port = 10 + i;
        p_hard.m_pressCylinders[i].output.logic = 1;
    }
}

struct SilentCardRow
{
    const char *name;
    SilentCard card;
    TickReads reads;
};

void PrintTo(const SilentCardRow &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

// The hub on a machine whose kernel thread runs its own cycle against the
// card peer, as in the program: it polls the card, feeds it and runs the
// lists.  One try of an exchange waits longer than any case.
class HubOnCardKernel : public HubTest
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        ConnectTheCardAlone(hard);
        // The kernel thread reads these live numbers from its start on.
        configure(hard);
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start(), 1, HeldReplyTimeoutMs)), 1);
        machine.SetVersionsAccepted(true, false);
        HubTest::SetUp();
    }
    void TearDown() override
    {
        HubTest::TearDown();
        cardPeer.releaseHeldReply();
        QThreadPool::globalInstance()->waitForDone();
        machine.StopKernelThread(HubPatienceMs);
        machine.Card()->Close();
    }

    virtual void configure(CHardPara &) {}
    // Until the kernel's polls show the card's status word p_index with p_value.
    bool Polled(int p_index, int p_value)
    {
        return WaitFor([&] { return machine.GetCardStatusValue(0, p_index) == p_value; }, HubPatienceMs);
    }

    CardPeer cardPeer{4};
};

class SilentCardTicks : public HubOnCardKernel, public ::testing::WithParamInterface<SilentCardRow>
{
protected:
    void configure(CHardPara &p_hard) override { GetParam().reads(p_hard); }
};

} // namespace

// The window's thread never waits for a card that does not answer, nor for
// the link while the kernel's exchange waits for it: the tick comes round
// and the operator's Pause (while the card runs) or Stop (while a pause
// waits) is taken while the card still holds its reply.  A tick that waited
// would come back only when the case gave up and let the card answer.
TEST_P(SilentCardTicks, TheTickAndTheOperatorsHaltNeverWaitForTheCard)
{
    const SilentCardRow &row = GetParam();
    cardPeer.setRegister(CardHomedRegister, 0x2);
    cardPeer.setRegister(CardYPulsesRegister, 1000);
    ASSERT_TRUE(Polled(CardStatus::XAxisPulse + 1, 1000));
    machine.SetLaserProcess(true);
    machine.SetState(VMStateFifoRunning);
    const char *command = "Pause";
    int taken = VMStatePaused;
    size_t heard = cardPeer.requests().size();
    if (row.card == SilentCard::WhileRunning) {
        cardPeer.pushFault({CardPeer::Fault::Hold, 0, 0});
    } else {
        cardPeer.stop();
        ASSERT_TRUE(WaitFor([&] { return machine.Card()->IsConnected() == 0; }, HubPatienceMs));
        hub->Pause();
        ASSERT_TRUE(WaitFor([&] { return !MessagesWith("The motion card is lost or does not answer").empty(); },
                            HubPatienceMs));
        heard = cardPeer.requests().size();
        cardPeer.pushFault({CardPeer::Fault::Hold, 0, 0});
        cardPeer.start(cardPeer.port());
        command = "Stop";
        taken = VMStateHalting;
    }
    // The kernel's exchange waits for the card's reply.
    ASSERT_TRUE(cardPeer.waitRequests(int(heard) + 1, HubPatienceMs));

    std::atomic<bool> looked{false};
    std::atomic<bool> releasedBeforeLooked{false};
    std::thread giveUp([&] {
        releasedBeforeLooked = !PollFor([&] { return looked.load(); }, HubPatienceMs);
        cardPeer.releaseHeldReply();
    });
    int ticks = 0;
    QTimer statusTimer;
    QObject::connect(&statusTimer, &QTimer::timeout, [&] {
        hub->updateStatusLabels();
        ++ticks;
    });
    statusTimer.start(StatusTickMs);
    const bool ticked = WaitFor([&] { return ticks >= 2; }, 2 * HubPatienceMs);
    // As a click gives it: through the window's event queue, between ticks.
    int stateAfterCommand = -1;
    QTimer::singleShot(0, hub.get(), [&] {
        QMetaObject::invokeMethod(hub.get(), command);
        stateAfterCommand = machine.State();
    });
    const bool came = WaitFor([&] { return stateAfterCommand != -1 && ticks >= 4; }, 2 * HubPatienceMs);
    looked = true;
    giveUp.join();
    statusTimer.stop();
    EXPECT_TRUE(ticked && came) << "ticks " << ticks;
    EXPECT_EQ(stateAfterCommand, taken) << "the operator's " << command << " was not taken";
    EXPECT_FALSE(releasedBeforeLooked) << "the window's thread waited for the card";
}

INSTANTIATE_TEST_SUITE_P(
    Hub, SilentCardTicks,
    ::testing::Values(
        SilentCardRow{"InputFunctionWhileRunning", SilentCard::WhileRunning, InputFunctionReads},
        SilentCardRow{"WarningInputsWhileRunning", SilentCard::WhileRunning, WarningInputReads},
        SilentCardRow{"HoldersWhileRunning", SilentCard::WhileRunning, HolderReads},
        SilentCardRow{"PressCylindersWhileRunning", SilentCard::WhileRunning, PressCylinderReads},
        SilentCardRow{"InputFunctionWhileAPauseWaits", SilentCard::ReachedAgainWhileAPauseWaits, InputFunctionReads},
        SilentCardRow{"WarningInputsWhileAPauseWaits", SilentCard::ReachedAgainWhileAPauseWaits, WarningInputReads}),
    [](const ::testing::TestParamInfo<SilentCardRow> &p_info) { return p_info.param.name; });

// Read as the kernel's polls keep them, the inputs still fire their
// function once at each rising edge.
TEST_F(HubOnCardKernel, AnInputFunctionFiresOnceAtEachRisingEdgeTheKernelPolled)
{
    InputFunctionReads(*GetHardPara());
    GetHardPara()->m_customActionRows[0].action = 1; // "Start": refused here, it only has to be called
    const QString fired = "DI function (Start) is triggered";
    hub->updateStatusLabels();
    for (int edge = 1; edge <= 2; ++edge) {
        cardPeer.setRegister(CardInputsRegister, PortBit(3));
        ASSERT_TRUE(Polled(CardStatus::DIState, PortBit(3)));
        for (int i = 0; i < 3; ++i)
            hub->updateStatusLabels();
        EXPECT_EQ(MessagesWith(fired).size(), size_t(edge));
        cardPeer.setRegister(CardInputsRegister, 0);
        ASSERT_TRUE(Polled(CardStatus::DIState, 0));
        hub->updateStatusLabels();
    }
}
