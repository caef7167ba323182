// The height-follower steps against the follower and card peers of the
// driver tests (the follower on its own controller, over TCP), and the
// simulated follower for what a dry cut skips.

#include "MachineWithPeers.h"
#include "PeerRegisters.h"
#include "Tools/AppDirs.h"
#include "devices/FollowerCodes.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Follower status words 4 (state code), 5 (run state), 6 (sub-state), 9 (position).
constexpr int CalibrationTable = 5004;
// The card's status word "Run State" and its date-time register.

using Callback = CVMStep::Callback;

// Tests call steps one at a time through Run and compare the raw words that reach the peers. A
// step returns 1 when it is done, 0 when it must be called again, and another value on failure. In
// the expected commands, speeds are in tenths of mm/s and lengths in thousandths of a mm.
class FollowerSteps : public MachineWithPeers
{
protected:
    // The parameters are reached through global accessors, so each test sets its own starting
    // values here. The follow speed of 10 and the safe position of 10 are where the 100 and 10000
    // in later expected commands come from.
    void BeforeInit() override
    {
        CSysPara &sys = *GetRawSysPara();
        // Must stay the same number as in layer() below, or the tests would edit a layer that the
        // steps don't read.
        sys.m_curProcessLayer = 2;
        sys.m_dryCut = false;
        sys.m_hvtFollowSpeed = 10.0;
        sys.m_safePosition = 10.0;
        // Edge follows take positions out of this list, so a leftover entry would change their
        // start position.
        sys.m_followPositionQueue.clear();
        layer() = CLayerPara();
        // Time comes from the fixture's own counter, so a test crosses an interval by adding to it
        // instead of sleeping.
        machine.SetMonotonicClock([this] { return clock.load(); });
    }
    static CLayerPara &layer() { return *GetLayerPara(2); }

    // The words written to the follower's command register, in order.
    std::vector<std::vector<int32_t>> Commands()
    {
        std::vector<std::vector<int32_t>> commands;
        // Parameter, code and calibration writes go to other registers and are left out. Tests
        // that care about those look at writes() directly.
        for (const auto &write : followerPeer.writes())
            if (write.first == FollowerCommand)
                commands.push_back(write.second);
        return commands;
    }
    std::vector<int32_t> LastCommand()
    {
        const auto commands = Commands();
        // With no command sent, this gives an empty vector, so the comparison in the test fails
        // cleanly instead of calling back() on an empty container.
        return commands.empty() ? std::vector<int32_t>{} : commands.back();
    }
    // Sets the peer's registers directly, so nothing is recorded as a write and tests can still
    // expect an empty write list afterwards. The state is the full 32-bit word, because some waits
    // look at its high bit too.
    void SetRunState(uint32_t p_state, int p_subState)
    {
        followerPeer.setRegister(FollowerRunState, int32_t(p_state));
        followerPeer.setRegister(FollowerRunCommand, p_subState);
    }

    // In milliseconds: an interval of 60 s is crossed by adding more than 60000.
    std::atomic<qint64> clock{1000};
};

// One guarded step with arguments that would make it act.
struct GuardCase
{
    const char *name;
    Callback callback;
    std::vector<QVariant> arguments;
};

// Where a step takes a kind, 4 is used, the kind that carries explicit values. Layer settings and
// dry cut don't hold that kind back, so a step that stays silent was stopped by the connection
// guard.
const std::vector<GuardCase> &GuardedSteps()
{
    // Built on the first call and then shared by both guard tests. A new step with a connection
    // guard belongs in this table to be covered by both.
    static const std::vector<GuardCase> cases{
        {"Follow", &CVirtualMachine::stepZFFollow, {4, 5.0, 1.0}},
        {"WaitFollow", &CVirtualMachine::stepZFWaitFollow, {}},
        {"StageMove", &CVirtualMachine::stepZFStageMove, {4, 100.0, 2.0}},
        {"EdgeFollow", &CVirtualMachine::stepZFEdgeFollow, {4, 5.0, 1, 2, 1.0}},
        {"WaitEdgeFollowStart", &CVirtualMachine::stepZFWaitEdgeFollowStart, {}},
        {"Jog", &CVirtualMachine::stepZFJog, {4, 5.0, 1.0}},
        {"MoveRel", &CVirtualMachine::stepZFMoveRel, {5.0, 1.0}},
        {"LiftUp", &CVirtualMachine::stepZFLiftUp, {1.0, 5.0, 1.0}},
        {"MoveAbs", &CVirtualMachine::stepZFMoveAbs, {5.0, 1.0}},
        {"MoveToSafePosition", &CVirtualMachine::stepZMoveToSafePosition, {}},
        {"LiftToSafe", &CVirtualMachine::stepZFLiftToSafe, {}},
        {"WaitMoveDone", &CVirtualMachine::stepZWaitMoveDone, {4}},
        {"WaitLiftDone", &CVirtualMachine::stepZWaitLiftDone, {4}},
        {"WaitOriginDone", &CVirtualMachine::stepZWaitOriginDone, {}},
        {"SaveDepth", &CVirtualMachine::stepZFSaveDepth, {}},
        {"EdgeSeek", &CVirtualMachine::stepZFEdgeSeek, {1.0, 1.0, 1.0, 1.0, 1, 1.0, 1.0, 1}},
        {"VibrationRestrain", &CVirtualMachine::stepZFVibrationRestrain, {}},
        {"RefreshStatus", &CVirtualMachine::stepZFRefreshStatus, {}},
        {"RefreshParams", &CVirtualMachine::stepZFRefreshParams, {}},
        {"WriteParam", &CVirtualMachine::stepZFWriteParam, {3, 7}},
        {"SaveParams", &CVirtualMachine::stepZFSaveParams, {}},
        {"Restart", &CVirtualMachine::stepZFRestart, {}},
        {"FactoryReset", &CVirtualMachine::stepZFFactoryReset, {}},
        {"ServoCalibration", &CVirtualMachine::stepZFServoCalibration, {}},
        {"Calibrate", &CVirtualMachine::stepZFCalibrate, {250}},
        {"WaitCalibration", &CVirtualMachine::stepZFWaitCalibration, {}},
        {"WriteFirmware", &CVirtualMachine::stepWriteFollowerFirmware, {QByteArray(10, 'x')}},
    };
    return cases;
}

// An unreadable file gives no rows, just as an empty one does, so tests that need to tell these
// apart check for the file itself.
std::vector<QStringList> ReadCsvRows(const QString &p_path)
{
    std::vector<QStringList> rows;
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    // Trimming removes the carriage return and drops the empty piece after the last line end:
    // "1,2\r\n" becomes the single row {"1", "2"}.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            rows.push_back(QString::fromLatin1(line.trimmed()).split(','));
    return rows;
}

} // namespace

TEST_F(FollowerSteps, EveryGuardReturnsDoneWithoutTouchingAFollowerThatIsSwitchedOff)
{
    GetHardPara()->m_zfConnectType = 0;
    // This word means a good calibration. Without the guard, the calibration wait would take it as
    // finished and write calib.csv, which the last check of the test would catch.
    SetRunState(0x80000011u, 0);
    for (const GuardCase &c : GuardedSteps()) {
        // Cleared for each step, so a failing count belongs to the step named in the message.
        followerPeer.clearRequests();
        cardPeer.clearRequests();
        EXPECT_EQ(Run(c.callback, c.arguments), 1) << c.name;
        // Counts requests and not just writes, so a step that merely reads the status would fail
        // here as well.
        EXPECT_EQ(followerPeer.requestCount(), 0) << c.name;
        EXPECT_EQ(cardPeer.requestCount(), 0) << c.name;
    }
    EXPECT_FALSE(QFile::exists(GetSysLoggerDir() + "/calib.csv"));
}

TEST_F(FollowerSteps, EveryGuardReturnsDoneForAFollowerThatIsNotConnected)
{
    machine.Follower()->Close();
    for (const GuardCase &c : GuardedSteps())
        EXPECT_EQ(Run(c.callback, c.arguments), 1) << c.name;
    // Checked once after the loop: the list gathers the writes of all the steps, so a single stray
    // one is enough to fail.
    EXPECT_EQ(followerPeer.writes().size(), 0u);
}

TEST_F(FollowerSteps, InADryCutTheLayerDrivenKindsAndTheTwoNamedStepsSkipButExplicitValuesAct)
{
    GetRawSysPara()->m_dryCut = true;
    SetRunState(0, 0); // never following: a wait that did not skip would say "not yet"
    // Kinds 0 to 3 take their height from the layer, so the calls pass no height and are skipped
    // as a group.
    for (int kind = 0; kind <= 3; ++kind) {
        EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {kind, 5.0}), 1) << kind;
        EXPECT_EQ(Run(&CVirtualMachine::stepZFJog, {kind, 5.0}), 1) << kind;
        EXPECT_EQ(Run(&CVirtualMachine::stepZFStageMove, {kind}), 1) << kind;
        EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeFollow, {kind, 5.0, 1, 2}), 1) << kind;
    }
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitFollow), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain), 1);
    // Skipped although it has explicit values, unlike the absolute move at the end of this test.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFMoveRel, {5.0, 1.0}), 1);
    EXPECT_TRUE(followerPeer.writes().empty());

    // The connection guards alone do not skip: explicit values act.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {4, 5.0, 2.0}), 1);
    // Speed 5.0 is sent as 50 and height 2.0 as 2000.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{0x10004, 50, 2000}));
    EXPECT_EQ(Run(&CVirtualMachine::stepZFJog, {4, 5.0, -1.5}), 1);
    // The jog distance keeps its sign: -1.5 mm is sent as -1500.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{9, 50, -1500}));
    EXPECT_EQ(Run(&CVirtualMachine::stepZFMoveAbs, {5.0, 3.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{3, 50, 3000}));
}

TEST_F(FollowerSteps, ALayerWithoutFollowSkipsTheLayerDrivenKinds)
{
    layer().m_disableFollow = true;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {0, 5.0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFJog, {0, 5.0}), 1);
    EXPECT_TRUE(Commands().empty());
    // Its wait skips only while a PLC sequence holds the FIFO.
    SetRunState(0, 0);
    // Run state 0 is not following, so a wait that really looks at the follower answers 0 here.
    // The same call gives 1 once the machine is in the PLC state.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitFollow), 0);
    machine.SetState(VMStatePlcList);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitFollow), 1);
    machine.SetState(VMStateIdle);
}

// The cap replaces the height and does not clamp it to the limit: 5.0 mm still goes out as 5000,
// while 6.0 mm goes out as 1000.
TEST_F(FollowerSteps, TheCuttingHeightOfACircleFixHeightLayerIsCappedAtOne)
{
    layer().m_processMode = 1;
    layer().m_stages[LayerStageCut].followHeight = 6.0;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {0, 20.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{0x10004, 200, 1000}));
    layer().m_stages[LayerStageCut].followHeight = 5.0;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {0, 20.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{0x10004, 200, 5000}));
    // Kind 2 reads the second pierce stage, whose 2.5 mm is sent as 2500.
    layer().m_stages[LayerStagePierce2].followHeight = 2.5;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {2, 20.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{0x10004, 200, 2500}));
    // A kind that matches no stage and carries no height of its own falls back to 1 mm.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFollow, {7, 20.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{0x10004, 200, 1000}));
}

TEST_F(FollowerSteps, AStageMoveChangesTheHeightOverTheStageTime)
{
    layer().m_stages[LayerStagePierce1].followHeight = 3.0;
    layer().m_stages[LayerStagePierce2].followHeight = 1.5;
    layer().m_stages[LayerStagePierce2].stepTime = 500;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFStageMove, {2}), 1);
    // From 3.0 down to 1.5 mm is -1.5 mm; over 500 ms that is 3 mm/s, sent as 30.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{9, 30, -1500})); // min(3.0, 10) mm/s
    layer().m_stages[LayerStagePierce2].stepTime = 0;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFStageMove, {2}), 1);
    // A stage time of 0 gives no speed to work out, so the step sends the follow speed of 10 mm/s
    // with a distance of 0. The height stays as it is, although the stages still differ by 1.5 mm.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{9, 100, 0}));
    // Upwards it lifts from the stage before, here the cutting height.
    layer().m_stages[LayerStageCut].followHeight = 1.0;
    layer().m_stages[LayerStagePierce1].stepTime = 1000;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFStageMove, {1}), 1);
    // From 1.0 up to 3.0 mm is 2 mm; over 1000 ms that is 2 mm/s, sent as 20 with a distance of
    // 2000. Going up uses command 8 in place of the jog's 9.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{8, 20, 2000, 1000, 1}));
}

// The third word is the start position and the fourth the follow height. The height comes from the
// cutting stage for kind 0 and from the fifth argument for kind 4.
TEST_F(FollowerSteps, AnEdgeFollowStartsFromTheLastRecordedPositionAndFromOneWithoutAny)
{
    layer().m_stages[LayerStageCut].followHeight = 0.8;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeFollow, {0, 1.5, 4, 5}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{20, 15, 1000, 800, 4, 5}));
    // Positions are taken from the back, last recorded first: 3.25 goes out as 3250, then 0.4 is
    // used up, and 2.5 is left. Each edge follow removes the entry it uses.
    GetRawSysPara()->m_followPositionQueue = {2.5, 0.4, 3.25};
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeFollow, {4, 1.5, 4, 5, 0.9}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{20, 15, 3250, 900, 4, 5}));
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeFollow, {4, 1.5, 4, 5, 0.9}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{20, 15, 1000, 900, 4, 5})); // 0.4, raised to 1
    EXPECT_EQ(GetRawSysPara()->m_followPositionQueue, (QList<double>{2.5}));
}

namespace {

struct FollowerWaitCase
{
    const char *name;
    Callback callback;
    uint32_t state;
    int subState;
    // 1 when the wait is over, 0 when it must be asked again.
    int expected;
};

} // namespace

// Each pair of cases changes one word at a time, so a wait that ignored the state or the sub-state
// would fail. The follow and move waits compare only the low byte of the state, so 0x80000003 and
// 3 both count as 3. The origin wait needs the high bit as well, and 1 alone is not enough.
TEST_F(FollowerSteps, TheWaitsEndAtTheirRunStates)
{
    const std::vector<FollowerWaitCase> cases{
        {"follow 3/4", &CVirtualMachine::stepZFWaitFollow, 0x80000003u, 4, 1},
        {"follow 3/17", &CVirtualMachine::stepZFWaitFollow, 3, 17, 1},
        {"follow 3/5", &CVirtualMachine::stepZFWaitFollow, 3, 5, 0},
        {"follow 4/4", &CVirtualMachine::stepZFWaitFollow, 4, 4, 0},
        {"edge 8/20", &CVirtualMachine::stepZFWaitEdgeFollowStart, 8, 20, 1},
        {"edge 8/0", &CVirtualMachine::stepZFWaitEdgeFollowStart, 8, 0, 0},
        {"move 2/0", &CVirtualMachine::stepZWaitMoveDone, 0x80000002u, 0, 1},
        {"move 2/1", &CVirtualMachine::stepZWaitMoveDone, 2, 1, 0},
        {"move 4/0", &CVirtualMachine::stepZWaitMoveDone, 4, 0, 0},
        {"lift 4/0", &CVirtualMachine::stepZWaitLiftDone, 4, 0, 1},
        {"lift 2/0", &CVirtualMachine::stepZWaitLiftDone, 2, 0, 0},
        {"origin word", &CVirtualMachine::stepZWaitOriginDone, 0x80000001u, 0, 1},
        {"origin low byte only", &CVirtualMachine::stepZWaitOriginDone, 1, 0, 0},
    };
    for (const FollowerWaitCase &c : cases) {
        SetRunState(c.state, c.subState);
        EXPECT_EQ(Run(c.callback, {4}), c.expected) << c.name;
    }
}

TEST_F(FollowerSteps, OnTheCardsThirdChannelTheWaitsWatchTheCardAndTheRetreatMovesIt)
{
    // With this connect type Z is an axis of the card, so the waits below read the card's run
    // state and not the follower's: 4 is still moving, 0 is finished.
    GetHardPara()->m_zfConnectType = 2;
    // 100 pulses per mm turns the register values below into positions: 200 is 2 mm, 1200 is 12 mm
    // and -1500 is -15 mm.
    GetHardPara()->m_axes[AxisSlotB2ZV].pulsesPerUnit = 100.0;
    GetRawSysPara()->m_jumpSpeed = 50.0;
    GetRawSysPara()->m_jumpAcc = 500.0;
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepZWaitMoveDone, {0}), 0);
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepZWaitMoveDone, {0}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZWaitOriginDone), 1);

    // Homing towards positive: the retreat target is min(10, safe 10); a Z
    // at 2 mm is beyond it already, one at 12 mm comes back by 2 mm.
    cardPeer.setRegister(CardPulses + 8, 200);
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepZMoveToSafePosition), 1);
    EXPECT_TRUE(cardPeer.writes().empty());
    cardPeer.setRegister(CardPulses + 8, 1200);
    // The limit of 20 is above the safe position, so the target stays 10 mm. From 12 mm that is -2
    // mm, or -200 pulses.
    EXPECT_EQ(Run(&CVirtualMachine::stepZMoveToSafePosition, {20.0}), 1);
    const auto writes = cardPeer.writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, CardAxisMoveRel);
    ASSERT_EQ(writes[0].second.size(), 7u);
    // Speed and acceleration are scaled by the same pulses per mm: 50 x 100 and 500 x 100.
    EXPECT_EQ(writes[0].second[0], 5000);  // 50 mm/s
    EXPECT_EQ(writes[0].second[1], 50000); // 500 mm/s2
    // The last four words are one distance per axis. Only the third may be non-zero, or the
    // retreat would move another axis too.
    EXPECT_EQ(std::vector<int32_t>(writes[0].second.begin() + 3, writes[0].second.end()),
              (std::vector<int32_t>{0, 0, -200, 0}));
    // Homing towards negative, the target is -10 and a Z below it goes up.
    GetHardPara()->m_axes[AxisSlotB2ZV].goOriginDirection = 1;
    cardPeer.setRegister(CardPulses + 8, -1500);
    EXPECT_EQ(Run(&CVirtualMachine::stepZMoveToSafePosition), 1);
    // From -15 mm to the target of -10 mm is +5 mm, or 500 pulses. Index 5 is the third axis's
    // distance.
    EXPECT_EQ(cardPeer.writes().back().second[5], 500);
    EXPECT_TRUE(followerPeer.writes().empty());
}

// The retreat aims at the lower of the current and the safe position: a head at 25 mm goes to 10,
// while one at 4 mm is sent to 4, where it already stands.
TEST_F(FollowerSteps, TheRetreatAndTheLiftToSafeGoNoHigherThanTheSafePosition)
{
    followerPeer.setRegister(FollowerPosition, 25000);
    EXPECT_EQ(Run(&CVirtualMachine::stepZMoveToSafePosition), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{3, 100, 10000}));
    followerPeer.setRegister(FollowerPosition, 4000);
    EXPECT_EQ(Run(&CVirtualMachine::stepZMoveToSafePosition), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{3, 100, 4000}));

    // Following at height: to the lowest of limit, safe position and head; else a stop.
    followerPeer.setRegister(1008, 0);
    SetRunState(0x80000000u, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFLiftToSafe, {3.0}), 1);
    // The lowest of the limit 3, the safe position 10 and the head at 4 mm, still set from above.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{3, 100, 3000}));
    // Sub-state 3 is not following at height, so the same call sends the one-word stop command 1.
    SetRunState(0x80000000u, 3);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFLiftToSafe, {3.0}), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{1}));
}

TEST_F(FollowerSteps, HomingGoesToTheFollowerOrToTheCardsThirdChannel)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepZGoOrigin), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{2}));
    GetHardPara()->m_zfConnectType = 2;
    GetHardPara()->m_axes[AxisSlotB2ZV].axisType = 0;
    GetHardPara()->m_axes[AxisSlotB2ZV].goOriginSampleSignal = 0;
    // Drops the requests made so far, so the search below sees just the writes of this homing.
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepZGoOrigin), 1);
    bool homed = false;
    for (const auto &write : cardPeer.writes())
        homed = homed || (write.first == 112 && !write.second.empty() && (write.second[0] & 4));
    EXPECT_TRUE(homed);
    // Still the single command from the first homing, so the second one went to the card alone.
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(FollowerSteps, RecordedPositionsAndDepths)
{
    followerPeer.setRegister(FollowerPosition, 2750);
    // This list is global and the fixture does not reset it, so the test clears it before use and
    // again at the end to leave nothing for later tests.
    GetRawSysPara()->SeekMeasuredZList.clear();
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSavePosition), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSaveDepth), 1);
    layer().m_disableFollow = true;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSavePosition), 1);
    // With following disabled the position saved is 1.0, whatever the follower reports. That is
    // the same value an edge follow uses when nothing is recorded.
    EXPECT_EQ(GetRawSysPara()->m_followPositionQueue, (QList<double>{2.75, 1.0}));
    // Depths are stored with the sign turned: 2.75 mm becomes -2.75.
    EXPECT_EQ(GetRawSysPara()->SeekMeasuredZList, (std::vector<double>{-2.75}));
    GetRawSysPara()->SeekMeasuredZList.clear();
}

TEST_F(FollowerSteps, AnEdgeSeekEmptiesTheDataWritesTheInputToTheCardAndSendsItsCommand)
{
    cardPeer.setRegister(1576, 1);
    cardPeer.setRegister(152, 7);
    cardPeer.setRegister(156, 8);
    machine.ReadCardEdgeSeekData();
    // One sample must be there first; otherwise the check that the seek emptied the data would
    // pass without proving anything.
    ASSERT_EQ(machine.EdgeSeekData().CardData().size(), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeSeek, {1.0, 2.0, 3.0, 4.0, 5, 6.0, 7.0, 8}), 1);
    // Arguments keep their order after the command code 17. The first and fourth are scaled by 10
    // like speeds, the lengths by 1000, and the two whole numbers 5 and 8 go through unscaled.
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{17, 10, 2000, 3000, 40, 5, 6000, 7000, 8}));
    EXPECT_TRUE(machine.EdgeSeekData().CardData().isEmpty());
    // Without a configured input the card is left alone.
    for (const auto &write : cardPeer.writes())
        EXPECT_NE(write.first, CardDateTime);
}

// In mode 2 the layer's factor goes in the second word, and the default thin-plate factor goes in
// the first. The word not in use is sent as 0.
TEST_F(FollowerSteps, TheVibrationRestraintIsWrittenOnlyWhenItChanges)
{
    layer().m_vibrationRestrainMode = 2;
    layer().m_vibrationRestrainFactor = 40;
    GetRawSysPara()->m_thinPlatesVibrationRestrainFactor = 15;
    // Returns all restraint writes since the start of the test, so each expected list repeats the
    // earlier entries.
    const auto restraintWrites = [&] {
        std::vector<std::vector<int32_t>> writes;
        for (const auto &write : followerPeer.writes())
            if (write.first == 2130)
                writes.push_back(write.second);
        return writes;
    };
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain), 1);
    // Two runs with the same factor leave one write.
    EXPECT_EQ(restraintWrites(), (std::vector<std::vector<int32_t>>{{0, 40}}));
    layer().m_vibrationRestrainFactor = 45;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain), 1);
    // Any argument asks for the default factor, every time.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain, {true}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFVibrationRestrain, {true}), 1);
    EXPECT_EQ(restraintWrites(), (std::vector<std::vector<int32_t>>{{0, 40}, {0, 45}, {15, 0}, {15, 0}}));
}

TEST_F(FollowerSteps, ParameterCodeAndCalibrationWrites)
{
    // The expected codes come from the same reader, so the test does not depend on their values.
    const CFollowerCodes codes = ReadFollowerCodes();
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWriteParam, {3, 77}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSaveParams), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFRestart), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFFactoryReset), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFServoCalibration), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFCalibrate, {1500}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFCalibrate), 1);
    // The comparison covers order and count, so an extra write from one of these steps would fail
    // too. A calibration without a position sends the one word 7, with no 0 in place of the
    // position.
    const std::vector<std::pair<int, std::vector<int32_t>>> expected{
        {2006, {77}}, {100, {codes.save}}, {100, {codes.restart}}, {100, {codes.factoryReset}},
        {101, {11}},  {101, {7, 1500}},    {101, {7}}};
    EXPECT_EQ(followerPeer.writes(), expected);
    // Seven steps give five messages: writing a parameter and restarting print nothing.
    EXPECT_EQ(Lines(5), (QStringList{"HVT save parameters", "HVT factory reset", "HVT start servo calibration",
                                            "ZF calibration with position 1500 um",
                                            "ZF calibration without position"}));
}

TEST_F(FollowerSteps, AGoodCalibrationWritesItsTableOfAHundredRows)
{
    // Each value takes two register addresses. Even entries are positive and odd ones negative, so
    // swapped columns or a shifted row would show: row 3 must read 1006 and -7.
    for (int i = 0; i < 200; ++i)
        followerPeer.setRegister(CalibrationTable + 2 * i, i % 2 ? -i : 1000 + i);
    // Following at height is not a calibration result, so the wait goes on and must not write the
    // file yet.
    SetRunState(0x80000003u, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitCalibration), 0);
    EXPECT_FALSE(QFile::exists(GetSysLoggerDir() + "/calib.csv"));

    SetRunState(0x80000011u, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitCalibration), 1);
    EXPECT_EQ(Lines(1), QStringList{"HVT calibration done, the result is good"});
    const std::vector<QStringList> rows = ReadCsvRows(GetSysLoggerDir() + "/calib.csv");
    ASSERT_EQ(rows.size(), 100u);
    for (int row = 0; row < 100; ++row)
        EXPECT_EQ(rows[size_t(row)], (QStringList{QString::number(1000 + 2 * row), QString::number(-(2 * row + 1))}));

    const std::vector<std::pair<uint32_t, QString>> verdicts{
        {0x80000010u, "HVT calibration done, the result is excellence"},
        {0x80000012u, "HVT calibration done, the result is bad"}};
    for (const auto &verdict : verdicts) {
        SetRunState(verdict.first, 0);
        // The console keeps the earlier messages, so the verdict is expected in the line after
        // those already there.
        const int lines = console.Lines().size();
        EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitCalibration), 1);
        EXPECT_EQ(Lines(lines + 1).back(), verdict.second);
    }
}

TEST_F(FollowerSteps, ACalibrationTableThatDoesNotArriveKeepsTheLastFile)
{
    // A file from an earlier calibration, which must survive a failed read of the new table.
    QFile old(GetSysLoggerDir() + "/calib.csv");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("1,2\r\n");
    old.close();
    SetRunState(0x80000011u, 0);
    // The status read of the wait goes through; every try of the table's read is refused.
    followerPeer.pushFault({});
    for (int i = 0; i < 10; ++i)
        followerPeer.pushFault({CardPeer::Fault::Exception, 0, 2});
    // The step still ends with 1, so a missing table doesn't hold up the sequence; the failure
    // shows only in the message.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFWaitCalibration), 1);
    EXPECT_EQ(ReadCsvRows(old.fileName()), (std::vector<QStringList>{{"1", "2"}}));
    EXPECT_TRUE(Lines(2).back().contains("could not be read")) << Lines(2).back().toStdString();
}

TEST_F(FollowerSteps, TheSignalCorrectionRunsOnlyNearTheSafePositionAndAfterItsInterval)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_enableSignalCorrection = false;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    EXPECT_EQ(Lines(1).back(), "SignalCorrection not enabled");

    sys.m_enableSignalCorrection = true;
    sys.m_signalCorrectionInterval = 60;
    // The clock started at 1000, so exactly 60 s have passed. The interval must be exceeded, and
    // one more millisecond below does it.
    clock += 60000; // not more than the interval yet
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    // Skipping for the interval is silent: the only line is still the one from the disabled run.
    EXPECT_EQ(console.Lines().size(), 1);

    clock += 1;
    followerPeer.setRegister(FollowerPosition, 10200);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    EXPECT_EQ(Lines(2).back(), "SignalCorrection not executed, safePosition: 10, currentHeight: 10.2");
    EXPECT_TRUE(Commands().empty());

    // The clock has not moved since the refusal at 10.2 mm, yet the step now runs, so a refused
    // correction doesn't restart the interval.
    followerPeer.setRegister(FollowerPosition, 10100);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    EXPECT_EQ(Lines(3).back(), "SignalCorrection executed, safePosition: 10, currentHeight: 10.1");
    EXPECT_EQ(Commands(), (std::vector<std::vector<int32_t>>{{18, 7}}));
    // The interval starts again from the correction.
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(FollowerSteps, TheSignalCorrectionIntervalRunsOnAcrossMidnight)
{
    // The mark falls at 23:59:30 of a day; a minute and a half later it is
    // past midnight, where a time of day starts again from 0.
    constexpr qint64 Day = 24 * 3600 * 1000;
    // Milliseconds for five full days plus 23:59:30. After the 90 s added below, a time of day
    // would read 60000, less than the mark, and the interval would seem not to have passed.
    clock = 5 * Day + Day - 30000;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFCalibrate, {1500}), 1); // sets the mark
    CSysPara &sys = *GetRawSysPara();
    sys.m_enableSignalCorrection = true;
    sys.m_signalCorrectionInterval = 60;
    // 1 mm is far below the safe position of 10 and the correction still runs, so the height check
    // limits only how far the head may stand above it.
    followerPeer.setRegister(FollowerPosition, 1000);
    clock += 90000;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCorrection), 1);
    EXPECT_EQ(LastCommand(), (std::vector<int32_t>{18, 7}));
}

// A wrong number of arguments gives -2 before anything is written, so the failed calls leave no
// trace on the follower.
TEST_F(FollowerSteps, SignalCompensationWantsExactlyOneArgumentAndFailsOtherwise)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCompensation, {}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCompensation, {1, 2}), -2);
    EXPECT_TRUE(followerPeer.writes().empty());
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCompensation, {1}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFSignalCompensation, {0}), 1);
    const std::vector<std::pair<int, std::vector<int32_t>>> expected{{2078, {1}}, {2078, {0}}};
    EXPECT_EQ(followerPeer.writes(), expected);
    EXPECT_EQ(Lines(2), (QStringList{"Signal Compenstation enabled", "Signal Compenstation disabled"}));
}

TEST_F(FollowerSteps, TheFirmwareGoesInBlocksOfAThousandBytesThroughTheCardForTheFollowerInside)
{
    GetHardPara()->m_zfModel = 0;
    QByteArray image(2500, '\0');
    // The pattern repeats every 256 bytes, and 1000 is not a multiple of that, so a block read
    // from another block's offset would not match.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    EXPECT_EQ(Run(&CVirtualMachine::stepWriteFollowerFirmware, {image}), 1);
    std::vector<std::pair<int, size_t>> blocks;
    // Blocks travel under function code 0x26, so they are picked out of the raw exchanges. The
    // address of a block is its byte offset in the image.
    for (const CardPeer::Request &request : followerPeer.exchanges())
        if (request.function == 0x26) {
            blocks.emplace_back(request.address, request.values.size());
            // The cast to uint8_t matters where char is signed: bytes above 127 would otherwise
            // compare as negative numbers.
            for (size_t i = 0; i < request.values.size(); ++i)
                ASSERT_EQ(request.values[i], int32_t(uint8_t(image[int(request.address + i)])));
        }
    EXPECT_EQ(blocks, (std::vector<std::pair<int, size_t>>{{0, 1000}, {1000, 1000}, {2000, 500}}));
    EXPECT_EQ(GetRawSysPara()->m_firmwareProgress, 100);
    // Register 140 gets 2 before the transfer and 3 after it. The same pair is expected after a
    // failed transfer, since the follower's link must come back to the card either way.
    const std::vector<std::pair<int, std::vector<int32_t>>> handOver{{140, {2}}, {140, {3}}};
    EXPECT_EQ(cardPeer.writes(), handOver);

    // A refused block: its result, progress -1, and the card takes its link back.
    cardPeer.clearRequests();
    for (int i = 0; i < 10; ++i) // every try of the first block
        followerPeer.pushFault({CardPeer::Fault::Exception, 0, 4});
    // Exception code 4 is reported as 1000 + 4.
    EXPECT_EQ(Run(&CVirtualMachine::stepWriteFollowerFirmware, {image}), 1004);
    EXPECT_EQ(GetRawSysPara()->m_firmwareProgress, -1);
    EXPECT_EQ(cardPeer.writes(), handOver);
}

TEST(FollowerStepsSimulated, InADryCutTheSimulatedFollowerFollowsOnlyToExplicitValues)
{
    // Declared first and so destroyed last, after the machine that works with these parameters.
    ScopedLiveParameters saved;
    GetHardPara()->m_enableVirtualMode = true;
    GetHardPara()->m_zfConnectType = 1;
    GetRawSysPara()->m_dryCut = true;
    ConsoleRecord console;
    TestMachine machine(console);
    machine.Init();
    ASSERT_EQ(machine.Follower()->Open(CDeviceSettings()), 1);
    // The low byte of the first run state word, without the high bits that the waits also leave
    // out.
    const auto state = [&] {
        int words[2] = {0, 0};
        machine.Follower()->GetRunState(words);
        return words[0] & 0xFF;
    };
    const int before = state();
    CVMStep layerDriven{&CVirtualMachine::stepZFFollow, {0, 5.0}, QString()};
    EXPECT_EQ(machine.CallStep(layerDriven), 1);
    // Compared with the state read before the step, so the test does not depend on the state in
    // which the simulated follower starts.
    EXPECT_EQ(state(), before);
    CVMStep explicitValues{&CVirtualMachine::stepZFFollow, {4, 5.0, 1.0}, QString()};
    EXPECT_EQ(machine.CallStep(explicitValues), 1);
    EXPECT_EQ(state() & 3, 3); // following
}

// A command the follower refuses (an exception reply) fails its step once,
// with a message naming the command and the answer, where it used to be sent
// again every cycle; in a PLC sequence the failure pauses the run.
TEST_F(FollowerSteps, ACommandTheFollowerRefusesFailsItsStepOnceAndPausesTheSequence)
{
    constexpr int Busy = 6;
    const struct Case
    {
        const char *command;
        Callback callback;
        std::vector<QVariant> arguments;
        // First word of the command, used below to count how often it was sent.
        int code;
    } cases[] = {
        {"ZF Jog", &CVirtualMachine::stepZFJog, {4, 5.0, 1.0}, 9},
        {"ZF Move Rel", &CVirtualMachine::stepZFMoveRel, {5.0, 1.0}, 5},
        {"ZF Lift Up", &CVirtualMachine::stepZFLiftUp, {1.0, 5.0, 1.0}, 8},
    };
    // One try per exchange: the peer sees what the step sends, not the link's further tries.
    machine.Follower()->Close();
    // Must come before the loop: with more tries, the link itself would repeat the refused command
    // and the count of 1 would fail.
    ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.port(), 1)), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        followerPeer.clearRequests();
        // The case before leaves its pause list in place, so both lists are emptied before new
        // steps go in.
        machine.ClearActionSteps();
        machine.Steps().ClearPLCSteps();
        machine.AddPLCStep(CVMStep{c.callback, c.arguments, "Refused"});
        // A step after the refused one, so that the count of 0 below shows that the rest of the
        // sequence is dropped and not run.
        machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, "Resume"});
        machine.StartPLCSteps();
        machine.SetState(VMStatePlcList);
        // Only one refusal is queued. If the step were tried again, the peer would accept it and
        // the count at the end would be 2.
        followerPeer.pushFault({CardPeer::Fault::Exception, 0, Busy});
        // One kernel cycle on this thread: the step fails and the pause follows.
        machine.RunKernelCycle();
        // The answer is 1000 plus the exception code, here 1006.
        EXPECT_TRUE(Written(QString("\"%1\" was not confirmed (answer %2); the step failed.")
                                .arg(c.command)
                                .arg(1000 + Busy)));
        // The step itself fails with -2; the follower's answer appears only in the message before.
        EXPECT_TRUE(Written("Interp PLC Command Process Failed, RtVal Is -2"));
        EXPECT_EQ(machine.Steps().PLCCount(), 0);
        EXPECT_TRUE(HoldsPauseList(machine));
        EXPECT_EQ(machine.State(), VMStatePaused);
        // A further cycle runs the pause list on; the refused command is not sent again.
        machine.RunKernelCycle();
        int sent = 0;
        for (const auto &command : Commands())
            sent += !command.empty() && command[0] == c.code ? 1 : 0;
        EXPECT_EQ(sent, 1);
        machine.SetState(VMStateIdle);
    }
}
