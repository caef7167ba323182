// The loading procedures run against the card and follower peers: the
// tube-head seek on a scripted tube (the edge taken where Y stands or where
// the card latched it, no edge within the seek length, no follower), the
// basic loading with its check sensor, and the weld-seam record as it
// reaches the card.

#include "CardIOModel.h"
#include "ProcedureMachine.h"

#include "devices/SeekWeldSeamInfo.h"
#include "params/ParaDirs.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using namespace StepAlias;

constexpr int CardY = CardPulses + 4;
constexpr int FollowerSubState = FollowerRunCommand;
constexpr int EdgeSeekCommand = 17;
constexpr int JogCommand = 9;
constexpr uint32_t FollowingWord = 0x80000003u;
constexpr uint32_t MoveEndedWord = 0x80000002u;
constexpr uint32_t EdgeFoundWord = 0x80000006u;

// A tube whose head lies at p_headY (pulses): the follower follows once its
// seek is sent and ends each jog; the card's first move of Y stops just past
// the head (p_overrun further on), where the follower reports the edge and
// the card latches Y at the head, or runs its whole length when the head is
// out of reach.  Later moves go where the card takes them.
void ScriptTubeHead(CardPeer &p_card, CardPeer &p_follower, int p_headY, int p_overrun)
{
    p_follower.setWriteHook([](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
        if (p_request.address != FollowerCommand || p_request.values.empty())
            return;
        const bool seek = p_request.values[0] == EdgeSeekCommand;
        if (seek || p_request.values[0] == JogCommand) {
            p_registers[FollowerRunState] = int32_t(seek ? FollowingWord : MoveEndedWord);
            p_registers[FollowerSubState] = seek ? 4 : 0;
        }
    });
    CardPeer *follower = &p_follower;
    auto moves = std::make_shared<std::atomic<int>>(0);
    p_card.setWriteHook([=](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
        if (p_request.address != CardAxisMoveRel || p_request.values.size() < 7)
            return;
        // The card has made the move already.
        const int end = p_registers[CardY];
        const int start = end - p_request.values[4];
        const bool reachesHead = std::min(start, end) <= p_headY && p_headY <= std::max(start, end);
        if (++*moves == 1 && reachesHead) {
            p_registers[CardY] = p_headY + (end < start ? -p_overrun : p_overrun);
            p_registers[CardEdgeSeekCoords + 4] = p_headY;
            follower->setRegister(FollowerRunState, int32_t(EdgeFoundWord));
            follower->setRegister(FollowerSubState, 0);
        }
    });
}

class TubeLoading : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
        settings.setValue("ZF_EdgeSeekInputPort", EdgeSeekInput());
        CSysPara &sys = *GetRawSysPara();
        sys.m_seekTubeHeadDirection = 0;
        sys.m_seekHeadYMaxLength = 500.0;
        sys.m_seekHeadYMoveSpeed = 20.0;
        sys.m_seekTubeHeadOffset = 10.0;
        sys.m_seekHeadHvtDownSpeed = 1.0;
        sys.m_seekHeadHvtFollowHeight = 2.0;
        sys.m_seekHeadHvtFollowSpeed = 3.0;
        sys.m_seekHeadHvtMoveOutCheckTime = 4;
        sys.m_seekHeadHvtMoveOutTolerance = 5.0;
        sys.m_seekHeadHvtSafeUpHeight = 6.0;
        sys.m_hvtFollowSpeed = 7.0;
        sys.m_seekMode = 1;
        sys.m_seekHeadDonePort = 0;
        sys.TubeHeadPosition = NoTubeHeadPosition;
    }
    void TearDown() override
    {
        ProcedureMachine::TearDown();
        QFile::remove(GetAppConfigDir() + "/SysConfig.ini");
    }
    virtual int EdgeSeekInput() const { return 0; }

    // Y at 1000 units, the head at 700: the seek towards negative Y finds it.
    void PlaceTube(double p_headY)
    {
        cardPeer.setRegister(CardRunState, 0);
        PlaceAxes(0.0, 1000.0, 0.0, 0.0);
        ScriptTubeHead(cardPeer, followerPeer, int(p_headY * PulsesPerUnit), 3 * int(PulsesPerUnit));
    }
    double CardYUnits() { return cardPeer.getRegister(CardY) / PulsesPerUnit; }
};

// The edge's Y comes from the card's latch when the follower's edge input
// is wired to it.
class LatchedTubeLoading : public TubeLoading
{
protected:
    int EdgeSeekInput() const override { return 9; }
};

class BasicLoadTube : public ProcedureMachine
{
protected:
    void SetUp() override
    {
        ProcedureMachine::SetUp();
        CHardPara &hard = *GetHardPara();
        WireMainAndMiddleChucks(hard);
        hard.m_loadTubeCheckSensor = PortRecord(6);
        hard.m_loadTubeYBasicPosition = 300.0;
        hard.m_loadTubeYFinalPosition = 800.0;
        hard.m_beforeYMoveDelay = 0;
        hard.m_afterYMoveDelay = 0;
        hard.m_afterLoadTubeDoneOutput = PortRecord(7);
        GetRawSysPara()->m_jumpSpeed = 300.0;
        GetRawSysPara()->m_jumpAcc = 1000.0;
        model.AnswerChucks(hard);
        model.Install(cardPeer);
        cardPeer.setRegister(CardRunState, 0);
        PlaceAxes(0.0, 0.0, 0.0, 0.0);
    }
    bool Reported(const QString &p_line)
    {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }

    CardIOModel model;
};

} // namespace

TEST_F(TubeLoading, TheSeekListTakesItsValuesWhenBuilt)
{
    // The follower's jog output is a field of the machine block no parameter
    // sets; the Y move is handed it as it is when the list is built.
    GetRawSysPara()->m_zfEdgeSeekJogOutput = 12;
    machine.StartSeekTubeHead();
    GetRawSysPara()->m_zfEdgeSeekJogOutput = 13;
    const std::vector<CVMStep> list = ActionList();
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(Descriptions(),
              (QStringList{"ZF Follow", "Wait ZF Follow Done", "", "Y Axis Start Seek Head", "Y Axis Seek Head Done", "",
                           "ZF Move Up", "Wait ZF Move Up Done", "Y Axis Move To Head Offset Position",
                           "Y Axis Move Done", "After Seek Tube Head, Open DO", "Seek Tube Head Done", ""}));
    EXPECT_EQ(list[0].arguments, (std::vector<QVariant>{1.0, 2.0, 0.0, 3.0, 4, 5.0, 0.0, 1}));
    EXPECT_EQ(list[1].arguments, std::vector<QVariant>{4});
    EXPECT_EQ(list[2].arguments, std::vector<QVariant>{200});
    EXPECT_EQ(list[3].arguments, (std::vector<QVariant>{1, -500.0, 20.0, 200.0, 12}));
    EXPECT_EQ(list[6].arguments, (std::vector<QVariant>{4, 7.0, -6.0}));
    EXPECT_TRUE(list[10].callback == stepOpenDOAfterSeekHead);
    EXPECT_TRUE(list[11].callback == stepSeekTubeHeadDone);
}

// "General.Seek Direction" 0 seeks towards negative Y, any other value
// towards positive Y, the whole "Axis Y.Max Seek Length" at ten times the
// speed as acceleration.
TEST_F(TubeLoading, TheSeekMovesYTheMaximumLengthInItsDirection)
{
    for (const auto &[direction, distance] : {std::pair<int, double>{0, -500.0}, {1, 500.0}}) {
        SCOPED_TRACE(direction);
        GetRawSysPara()->m_seekTubeHeadDirection = direction;
        cardPeer.clearRequests();
        machine.SetState(VMStateIdle);
        machine.StartSeekTubeHead();
        CVMStep seek = ActionList().at(3);
        EXPECT_EQ(seek.arguments, (std::vector<QVariant>{1, distance, 20.0, 200.0, 0}));
        EXPECT_EQ(machine.CallStep(seek), StepDone);
        ASSERT_EQ(Moves().size(), 1u);
        EXPECT_EQ(Moves()[0], (std::vector<int32_t>{0, int(distance * PulsesPerUnit), 0, 0, 2000, 20000}));
    }
}

// Without the edge input the head is where Y stands when the follower
// reports the edge (here 3 past it); Y then goes to the head plus the offset,
// and the procedure signals its end.
TEST_F(TubeLoading, TheHeadIsWhereYStandsAtTheEdgeWithoutTheEdgeInput)
{
    int signalled = 0;
    QObject::connect(&machine, &CVirtualMachine::SignalSeekHeadDone, &machine, [&] { ++signalled; });
    PlaceTube(700.0);
    machine.StartSeekTubeHead();
    ASSERT_EQ(RunList(), StepDone) << console.Lines().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(GetRawSysPara()->TubeHeadPosition, 697.0);
    EXPECT_DOUBLE_EQ(CardYUnits(), 707.0);
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(machine.State(), VMStateIdle);
    EXPECT_TRUE(WaitFor([&] { return console.Lines().contains("Seek Head Y Pos 697"); }, VMPatienceMs));
}

// With the edge input wired, the card's latch holds the head (its flag 0);
// a flag of 1 leaves the position where Y stands.
TEST_F(LatchedTubeLoading, TheHeadIsWhereTheCardLatchedY)
{
    for (const auto &[flag, head] : {std::pair<int, double>{0, 700.0}, {1, 697.0}}) {
        SCOPED_TRACE(flag);
        cardPeer.setRegister(CardEdgeSeekFlag, flag);
        followerPeer.setRegister(FollowerRunState, 0);
        machine.SetState(VMStateIdle);
        PlaceTube(700.0);
        machine.StartSeekTubeHead();
        ASSERT_EQ(RunList(), StepDone);
        EXPECT_DOUBLE_EQ(GetRawSysPara()->TubeHeadPosition, head);
        EXPECT_DOUBLE_EQ(CardYUnits(), head + 10.0);
    }
    // The follower's edge input went to the card for the seek.
    EXPECT_EQ(WritesTo(cardPeer, CardDateTime).back(), std::vector<int32_t>{9});
}

// A head beyond the seek length: Y runs the whole length, stops without an
// edge, and the seek fails without moving to an offset.
TEST_F(TubeLoading, NoEdgeWithinTheSeekLengthFailsTheSeek)
{
    PlaceTube(200.0);
    machine.StartSeekTubeHead();
    EXPECT_EQ(RunList(), StepFailed);
    EXPECT_TRUE(WaitFor(
        [&] { return console.Lines().contains("Seek length is larger than max tube head seek length, seek failed"); },
        VMPatienceMs));
    EXPECT_EQ(Moves().size(), 1u);
    EXPECT_DOUBLE_EQ(CardYUnits(), 500.0);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    EXPECT_EQ(GetRawSysPara()->TubeHeadPosition, NoTubeHeadPosition);
}

// Without a follower the seek finds no head: the head of an earlier tube
// must not be taken for this one's, so Y stays where the seek left it.
TEST_F(TubeLoading, ASeekWithoutTheFollowerNeverGoesToAnEarlierTubesHead)
{
    GetHardPara()->m_zfConnectType = 0;
    GetRawSysPara()->TubeHeadPosition = 120.0;
    PlaceTube(700.0);
    machine.StartSeekTubeHead();
    ASSERT_EQ(RunList(), StepDone);
    EXPECT_EQ(Moves().size(), 1u);
    EXPECT_EQ(GetRawSysPara()->TubeHeadPosition, NoTubeHeadPosition);
}

TEST_F(BasicLoadTube, TheListOpensMovesClampsAndChecksItsSensor)
{
    machine.StartBasicLoadTube();
    EXPECT_EQ(Descriptions(),
              (QStringList{"Main Chuck Loose", "Middle Chuck Loose", "Wait Main Chuck Loose Done",
                           "Wait Middle Chuck Loose Done", "", "Y Axis Move To Load Tube Basic Position 300.000",
                           "Wait Y Axis Move Done", "", "Main Chuck Clamp", "Middle Chuck Clamp",
                           "Wait Main Chuck Clamp Done", "Wait Middle Chuck Clamp Done", "", "",
                           "After Basic Load Tube Done, Open DO", ""}));
    const std::vector<CVMStep> list = ActionList();
    EXPECT_EQ(list[5].arguments, (std::vector<QVariant>{1, 300.0, 300.0, 1000.0}));
    EXPECT_EQ(list[12].arguments.at(1), QVariant(800.0));
    EXPECT_EQ(list[12].arguments.at(4).value<CIOInfo>().port, 6);
    EXPECT_EQ(list[13].arguments.at(1), QVariant(1000.0));

    // Without a check sensor the final move and its wait are left out.
    machine.SetState(VMStateIdle);
    GetHardPara()->m_loadTubeCheckSensor.port = 0;
    machine.StartBasicLoadTube();
    EXPECT_EQ(machine.Steps().ActionCount(), 14);
    EXPECT_TRUE(ActionList().at(12).callback == stepOpenDOAfterLoadTube);
}

// The tube already at the sensor: no final move, the wait done at once.
TEST_F(BasicLoadTube, WithTheSensorActiveThereIsNoFinalMove)
{
    cardPeer.setRegister(CardInputs, PortBit(6));
    machine.StartBasicLoadTube();
    ASSERT_EQ(RunList(), StepDone) << console.Lines().join("\n").toStdString();
    EXPECT_EQ(Moves(), (std::vector<std::vector<int32_t>>{{0, 30000, 0, 0, 30000, 100000}}));
    EXPECT_TRUE(Reported("Sensor is valid, the axis does not need move"));
    EXPECT_TRUE(machine.IsChuckClamped(ChuckMain, false));
    EXPECT_TRUE(machine.IsChuckClamped(ChuckMiddle, false));
    EXPECT_EQ(OutputWrites().back(), (std::pair<int, bool>{7, true}));
    EXPECT_EQ(machine.State(), VMStateIdle);
}

// The final move ends without the sensor: the loading fails.
TEST_F(BasicLoadTube, AFinalMoveThatEndsWithoutTheSensorFails)
{
    machine.StartBasicLoadTube();
    EXPECT_EQ(RunList(), StepFailed);
    EXPECT_EQ(Moves().size(), 2u);
    EXPECT_EQ(Moves().back()[1], 50000); // from the basic position to the final one
    EXPECT_TRUE(Reported("Sensor is not valid, the axis start move"));
    EXPECT_TRUE(Reported("Axis move done, and sensor is not valid, the process failed"));
    EXPECT_NE(OutputWrites().back().first, 7);
}

// The record in the card's units of the seek axis (the active drive's
// pulses for 0 to 3, the card's own units beyond them), as the card's
// driver sends it.
TEST_F(TubeLoading, TheWeldSeamRecordReachesTheCardInItsUnits)
{
    CSysPara &sys = *GetRawSysPara();
    CSysParaExt &seek = sys.m_ext;
    seek.m_seekWeldSeamAxisSpeed = 20.0;
    seek.m_seekWeldSeamAxisAcc = 4000.0;
    sys.m_seekWeldSeamJerk = 40000.0;
    seek.m_seekWeldSeamReturnLength = 5.0;
    seek.m_seekWeldSeamSecondCheck = true;
    seek.m_seekWeldSeamSecondCheckSpeed = 10.0;
    seek.m_seekWeldSeamCheckTimeout = 5000;
    seek.m_seekWeldSeamTimeProcessMode = 1;
    seek.m_weldSeamCheckInput = PortRecord(3, 1);
    seek.m_afterSeekDoneOutput = PortRecord(4);
    seek.m_afterSeekDoneOutput.pulseTime = 3000;
    seek.m_afterSeekDoneOutput.restore = true;
    seek.m_seekErrorOutput = PortRecord(5);
    seek.m_seekErrorOutput.pulseTime = 1000;
    GetHardPara()->m_axes[AxisSlotB1].pulsesPerUnit = 50.0;
    const std::vector<int32_t> ports{3, 0, 4, 1, 3000, 5, 1, 0};
    const std::pair<int, double> cases[] = {{3, 50.0}, {1, 100.0}, {4, 1.0}};
    for (const auto &[axis, k] : cases) {
        SCOPED_TRACE(axis);
        seek.m_seekWeldSeamAxisId = axis;
        cardPeer.clearRequests();
        cardPeer.setRegister(CardWeldSeamResult, 2049);
        machine.SetState(VMStateIdle);
        machine.StartSeekWeldSeam();
        EXPECT_EQ(Descriptions(), (QStringList{"Start Seek Weld Seam", "", ""}));
        ASSERT_EQ(RunList(), StepDone);
        std::vector<int32_t> expected{0, axis, int(20 * k), int(4000 * k), int(40000 * k), int(5 * k), 1,
                                      int(10 * k), 5000, 1};
        expected.insert(expected.end(), ports.begin(), ports.end());
        EXPECT_EQ(WritesTo(cardPeer, CardWeldSeamSeek), std::vector<std::vector<int32_t>>{expected});
    }
    EXPECT_TRUE(WaitFor([&] { return console.Lines().count("Weld Seam Seek OK") == 3; }, VMPatienceMs));
}
