// The centre-seeking, tube-head and flattening steps against the card and
// follower peers.

#include "PeerMachine.h"

#include "Tools/AppDirs.h"
#include "params/ParaDirs.h"

#include <QDate>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A move is written here as one block: the speed in pulses per second comes first, and from the
// fourth value on the relative distances of the four channels in pulses, in the order X, Y, third
// channel, B.
constexpr int CardAxisRun = 116;
constexpr int CardAxisStop = 120;
constexpr int FollowerSignalHeight = 1016;
constexpr int FollowerEdgeZ = 1062;
// A non-zero input selects the card's latched position for the edge; 0 leaves the live position in
// use.
constexpr int CardEdgeSeekInput = 9;

// The tests call single steps through Run and check the return value: 1 means done, 0 not yet and
// to be called again, -2 failed. Peer registers are set by hand between the calls, so each outcome
// is reached without motion.
class SeekSteps : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        for (int axis : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotB1})
            GetHardPara()->m_axes[axis].pulsesPerUnit = 100.0;
        CSysPara &sys = *GetRawSysPara();
        savedSeek = sys.m_seekCenterResults[0];
        savedHead = sys.TubeHeadPosition;
        sys.m_seekCenterXFastSpeed = 20.0;
        // The settings have to be on disk before the machine starts, since the start loads the
        // edge input from them. TearDown removes the file so that its values do not reach a later
        // test.
        QSettings settings(GetAppConfigDir() + "/SysConfig.ini", QSettings::IniFormat);
        settings.setValue("IsSaveSeekCenterInfo", true);
        // The call is virtual and made during set-up, not in a constructor, so a derived fixture's
        // input number is the one written.
        settings.setValue("ZF_EdgeSeekInputPort", EdgeSeekInput());
    }
    void TearDown() override
    {
        PeerMachine::TearDown();
        QFile::remove(GetAppConfigDir() + "/SysConfig.ini");
        GetRawSysPara()->m_seekCenterResults[0] = savedSeek;
        GetRawSysPara()->TubeHeadPosition = savedHead;
    }
    virtual int EdgeSeekInput() const { return 0; }

    // Not found is the follower still following at height; found is another run state. The run
    // command is cleared in both cases, so the run state alone tells them apart.
    void EdgeFound(bool p_found)
    {
        followerPeer.setRegister(FollowerRunState, int32_t(p_found ? 0x80000006u : 0x80000003u));
        followerPeer.setRegister(FollowerRunCommand, 0);
    }
    SeekCenterResult &Record(int p_index) { return GetRawSysPara()->m_seekCenterResults[p_index]; }

    SeekCenterResult savedSeek;
    double savedHead = 0.0;
};

class LatchedSeekSteps : public SeekSteps
{
protected:
    int EdgeSeekInput() const override { return CardEdgeSeekInput; }
};

} // namespace

TEST_F(SeekSteps, AnEdgeIsRecordedOnlyOnceTheFollowerFoundItAndStopsTheAxis)
{
    SetCardPulses(1234, 0, 0, 0);
    followerPeer.setRegister(FollowerPosition, 2500);
    EdgeFound(false);
    // The card reports a running axis, so a missing edge means keep waiting (0). Once the edge is
    // there the step succeeds although the axis still runs, and stops it itself.
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {1, 0}), 0);
    EdgeFound(true);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {1, 0}), 1);
    // Card positions are scaled by 100 pulses a unit and follower positions by 1000: 1234 becomes
    // 12.34 and 2500 becomes 2.5. The message counts records from one, so record 1 is printed as
    // index 2.
    EXPECT_DOUBLE_EQ(Record(1).MinX, 12.34);
    EXPECT_DOUBLE_EQ(Record(1).MinZ, 2.5);
    EXPECT_EQ(Lines(1).back(), "Seek Index 2: Seek Center Min X Pos 12.34, Z Pos 2.5");
    EXPECT_EQ(WritesTo(cardPeer, CardAxisStop).back().front(), 400000);

    SetCardPulses(5678, 0, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {1, 1}), 1);
    EXPECT_DOUBLE_EQ(Record(1).MaxX, 56.78);
    EXPECT_EQ(Lines(2).back(), "Seek Index 2: Seek Center Max X Pos 56.78, Z Pos 2.5");
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {4, 0}), -2);
}

TEST_F(SeekSteps, AnEdgeSearchWhoseAxisStopsWithoutAnEdgeFails)
{
    EdgeFound(false);
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {0, 0}), 0);
    // Only the axis state changes between the two calls. Without this failure a search that ran
    // its whole distance would wait for an edge for ever.
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {0, 0}), -2);
    EXPECT_EQ(Lines(1).back(), "Seek Index 1: the axis stopped without finding the tube's edge, seek failed");
    EXPECT_EQ(console.Colors().back(), QColor(255, 97, 2));
}

TEST_F(LatchedSeekSteps, WithTheEdgeInputTheCardsLatchedPositionCountsWhenItLatched)
{
    // The live and the latched positions differ on purpose, X 1000 against 4000 and Z 2500 against
    // 1750, so the recorded values show which source was used.
    SetCardPulses(1000, 0, 0, 0);
    cardPeer.setRegister(CardEdgeSeekCoords, 4000);
    followerPeer.setRegister(FollowerPosition, 2500);
    followerPeer.setRegister(FollowerEdgeZ, 1750);
    EdgeFound(true);
    // 0 in this register means the position has latched, 1 that it has not. When it has not, the
    // step still succeeds but takes the live 10.0 and 2.5.
    cardPeer.setRegister(CardEdgeSeekFlag, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {0, 1}), 1);
    EXPECT_DOUBLE_EQ(Record(0).MaxX, 40.0);
    EXPECT_DOUBLE_EQ(Record(0).MaxZ, 1.75);
    EXPECT_EQ(Lines(1).back(), "Adv Seek Index 1: Seek Center Max X Pos 40, Z Pos 1.75");
    cardPeer.setRegister(CardEdgeSeekFlag, 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {0, 1}), 1);
    EXPECT_DOUBLE_EQ(Record(0).MaxX, 10.0);
    EXPECT_DOUBLE_EQ(Record(0).MaxZ, 2.5);

    // The follower's edge seek tells the card which input latches: the
    // machine block's field, which the start loaded from its setting.
    EXPECT_EQ(GetRawSysPara()->m_zfEdgeSeekInput, CardEdgeSeekInput);
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeSeek, {1.0, 2.0, 3.0, 4.0, 5, 6.0, 7.0, 8}), 1);
    GetRawSysPara()->m_zfEdgeSeekInput = 11;
    EXPECT_EQ(Run(&CVirtualMachine::stepZFEdgeSeek, {1.0, 2.0, 3.0, 4.0, 5, 6.0, 7.0, 8}), 1);
    // Each edge seek writes the input as it stands at that moment, so the changed field takes
    // effect without a restart.
    EXPECT_EQ(WritesTo(cardPeer, CardDateTime), (std::vector<std::vector<int32_t>>{{CardEdgeSeekInput}, {11}}));
    // Without it the latch is not read.
    GetRawSysPara()->m_zfEdgeSeekInput = 0;
    // The flag says latched again, so reading the latch would give 40.0; the 10.0 below shows it
    // is ignored.
    cardPeer.setRegister(CardEdgeSeekFlag, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekEdge, {0, 1}), 1);
    EXPECT_DOUBLE_EQ(Record(0).MaxX, 10.0);
}

TEST_F(SeekSteps, TheCentreLiesMidwayBetweenTheEdgesPlusItsOffsetAndXMovesThere)
{
    GetHardPara()->m_seekCenterXOffset = 0.5;
    GetHardPara()->m_seekCenterZOffset = -0.25;
    Record(0).MinX = 10.0;
    Record(0).MaxX = 50.0;
    Record(0).MinZ = 1.0;
    Record(0).MaxZ = 2.0;
    SetCardPulses(0, 7000, 0, 4500);
    // X is (10 + 50) / 2 + 0.5 = 30.5 and Z is (1 + 2) / 2 - 0.25 = 1.25. Y and B are not sought:
    // they are taken from where the axes stand, 7000 and 4500 pulses.
    EXPECT_EQ(Run(&CVirtualMachine::stepComputeSeekCenter, {0}), 1);
    EXPECT_DOUBLE_EQ(Record(0).CenterX, 30.5);
    EXPECT_DOUBLE_EQ(Record(0).TubeWidth, 40.0);
    EXPECT_DOUBLE_EQ(Record(0).CenterZ, 1.25);
    EXPECT_DOUBLE_EQ(Record(0).CenterY, 70.0);
    EXPECT_DOUBLE_EQ(Record(0).CenterB, 45.0);
    const std::vector<std::vector<int32_t>> moves = WritesTo(cardPeer, CardAxisRun);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(std::vector<int32_t>(moves[0].begin() + 3, moves[0].end()), (std::vector<int32_t>{3050, 0, 0, 0}));
    EXPECT_EQ(moves[0][0], 2000); // 20 mm/s
    EXPECT_EQ(Lines(2).front(), "Seek Index 1 Center Pos 30.5, Tube Width 40");
    EXPECT_EQ(Run(&CVirtualMachine::stepComputeSeekCenter, {4}), -2);
}

TEST_F(SeekSteps, TheSeekStartIsRecordedAndReturnedTo)
{
    SetCardPulses(2550, 0, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekStart), 1);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->SeekStartX, 25.5);
    // X is moved away first because the card takes relative distances: from 5.0 back to 25.5 is
    // 20.5, or 2050 pulses.
    SetCardPulses(500, 0, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepMoveToSeekStart), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardAxisRun).back()[3], 2050);
    EXPECT_EQ(Lines(3).back(), "actSeekCenterMove2StartPos 1");
}

TEST_F(SeekSteps, TheTubeHeadIsRecordedOrTheSeekFailsOnceYStops)
{
    // No head has been recorded in this test yet; the step reports done without sending a move, so
    // a list holding it carries on.
    EXPECT_EQ(Run(&CVirtualMachine::stepMoveToTubeHead), 1);
    EXPECT_TRUE(WritesTo(cardPeer, CardAxisRun).empty());

    EdgeFound(false);
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekHead), 0);
    cardPeer.setRegister(CardRunState, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekHead), -2);
    EXPECT_EQ(Lines(1).back(), "Seek length is larger than max tube head seek length, seek failed");

    EdgeFound(true);
    SetCardPulses(0, 12000, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveSeekHead), 1);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->TubeHeadPosition, 120.0);
    EXPECT_EQ(Lines(2).back(), "Seek Head Y Pos 120");

    GetRawSysPara()->m_seekTubeHeadOffset = 10.0;
    GetRawSysPara()->m_seekHeadYMoveSpeed = 20.0;
    SetCardPulses(0, 2000, 0, 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepMoveToTubeHead), 1);
    const std::vector<int32_t> move = WritesTo(cardPeer, CardAxisRun).back();
    // The offset is added to the recorded head: 120 + 10 = 130, and from Y at 20 that leaves 110,
    // or 11000 pulses.
    EXPECT_EQ(std::vector<int32_t>(move.begin() + 3, move.end()), (std::vector<int32_t>{0, 11000, 0, 0}));
}

TEST_F(SeekSteps, TheFlatteningJogStepFollowsTheTubeWidthWithinItsBounds)
{
    // A width of 60 gives a tenth of it, 6.0. The same ratio would give 50 for 500 and 0.8 for 8,
    // but the step yields 12.0 and 0.12, so a change to the formula has to be checked at both
    // ends.
    const std::vector<std::pair<double, double>> cases{{8.0, 0.12}, {500.0, 12.0}, {60.0, 6.0}};
    for (const auto &c : cases) {
        Record(2).TubeWidth = c.first;
        EXPECT_EQ(Run(&CVirtualMachine::stepAdjustFlatInit, {2}), 1);
        EXPECT_NEAR(GetRawSysPara()->m_flattening.jogStep, c.second, 1e-12) << c.first;
    }
    // The fixed form ignores the tube width and halves the given distance, so probes one step to
    // either side of the centre lie 5.0 apart.
    GetRawSysPara()->m_adjustFlatXDistance = 5.0;
    EXPECT_EQ(Run(&CVirtualMachine::stepAdjustFlatInitFixed, {0}), 1);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_flattening.jogStep, 2.5);
    EXPECT_EQ(Run(&CVirtualMachine::stepAdjustFlatInit, {4}), -2);
    EXPECT_EQ(Run(&CVirtualMachine::stepAdjustFlatInitFixed, {4}), -2);

    // Either side of the centre, then back to it.
    Record(0).CenterX = 30.0;
    // The second argument counts jog steps from the record's centre: 30.0 - 1 × 2.5 = 27.5. The
    // step is still 2.5 here because the two refused calls above left it untouched.
    EXPECT_EQ(Run(&CVirtualMachine::stepAdjustFlatXJog, {0, -1.0}), 1);
    EXPECT_EQ(WritesTo(cardPeer, CardAxisRun).back()[3], 2750);
}

TEST_F(SeekSteps, AFlatPointIsTheHeadsSignalAndPositionLessTheFollowHeight)
{
    GetRawSysPara()->m_flattenHvtFollowHeight = 1.0;
    SetCardPulses(1500, 0, 0, 0);
    followerPeer.setRegister(FollowerSignalHeight, 800);
    followerPeer.setRegister(FollowerPosition, 2700);
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveFlatPoint, {1}), 1);
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_flattening.x2, 15.0);
    // Position plus signal height less follow height: 2.7 + 0.8 - 1.0 = 2.5. Adding the signal
    // cancels the head's momentary height error over the face.
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_flattening.z2, 2.5);
    EXPECT_EQ(Lines(1).back(), "Rec Step 2: X Pos 15, Z Pos 2.5");
    EXPECT_EQ(Run(&CVirtualMachine::stepSaveFlatPoint, {2}), -2);
}

TEST_F(SeekSteps, TheFaceIsTurnedByItsAngleUnlessWithinTheTolerance)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_adjustFlatJudgeTolerance = 0.5;
    sys.m_flattenRotateSpeed = 30.0;
    sys.m_rotateAxisMode = 0;
    // Starts true so that the first call has to clear it. The step receives the address, so the
    // variable must outlive the calls.
    bool repeat = true;
    const QVariant flag = QVariant::fromValue(static_cast<void *>(&repeat));
    // 0.3 degrees over 100 mm.
    sys.m_flattening = {0.0, -50.0, 50.0, 0.0, 100.0 * std::tan(0.3 * M_PI / 180.0), 0.0};
    EXPECT_EQ(Run(&CVirtualMachine::stepFlatJudgeAndRotate, {flag, 0}), 1);
    EXPECT_FALSE(repeat);
    EXPECT_NEAR(sys.m_flattening.rotateAngle, 0.3, 1e-9);
    EXPECT_TRUE(WritesTo(cardPeer, CardAxisRun).empty());

    // About 2 degrees: B turns back by them and the loop goes on.
    sys.m_flattening.z2 = 100.0 * std::tan(2.004 * M_PI / 180.0);
    EXPECT_EQ(Run(&CVirtualMachine::stepFlatJudgeAndRotate, {flag, 0}), 1);
    EXPECT_TRUE(repeat);
    ASSERT_EQ(WritesTo(cardPeer, CardAxisRun).size(), 1u);
    std::vector<int32_t> move = WritesTo(cardPeer, CardAxisRun).back();
    EXPECT_EQ(std::vector<int32_t>(move.begin() + 3, move.end()), (std::vector<int32_t>{0, 0, 0, -200}));
    EXPECT_EQ(move[0], 3000);
    EXPECT_EQ(move[1], 30000);
    // Rotate axis mode 2 turns the third channel in the stand-alone flattening only.
    sys.m_rotateAxisMode = 2;
    EXPECT_EQ(Run(&CVirtualMachine::stepFlatJudgeAndRotate, {flag, 0}), 1);
    move = WritesTo(cardPeer, CardAxisRun).back();
    EXPECT_EQ(std::vector<int32_t>(move.begin() + 3, move.end()), (std::vector<int32_t>{0, 0, -200, 0}));
    // The last argument tells the two uses apart: with 1 the B channel turns even in mode 2.
    EXPECT_EQ(Run(&CVirtualMachine::stepFlatJudgeAndRotate, {flag, 1}), 1);
    move = WritesTo(cardPeer, CardAxisRun).back();
    EXPECT_EQ(std::vector<int32_t>(move.begin() + 3, move.end()), (std::vector<int32_t>{0, 0, 0, -200}));
}

TEST_F(SeekSteps, TwoFlatPointsAtOneXEndTheFlattening)
{
    bool repeat = true;
    // The X values differ by only 0.0005, which counts as the same place. Dividing the Z
    // difference of 2.0 by it would give an angle of almost 90 degrees and a large turn of the
    // tube.
    GetRawSysPara()->m_flattening = {0.0, 20.0, 20.0005, 1.0, 3.0, 0.0};
    EXPECT_EQ(Run(&CVirtualMachine::stepFlatJudgeAndRotate, {QVariant::fromValue(static_cast<void *>(&repeat)), 0}),
              -2);
    EXPECT_EQ(Lines(1).back(), "X Move Failed, Seek End");
    EXPECT_EQ(console.Colors().back(), QColor(255, 97, 2));
    EXPECT_TRUE(WritesTo(cardPeer, CardAxisRun).empty());
}

TEST_F(SeekSteps, TheDaysSeekLogGetsItsHeaderOnceAndALinePerSeek)
{
    // Logs left by earlier runs are deleted first, since the comparison below expects exactly this
    // test's two lines.
    const QDir folder(GetSysLoggerDir());
    for (const QString &name : folder.entryList({"*-SeekCenterLog.csv"}, QDir::Files))
        QFile::remove(folder.filePath(name));
    // The date is taken before and after the writes, so a run across midnight, which may produce
    // two files, still passes.
    const QDate firstDay = QDate::currentDate();
    // The last value, the search distance of 60.0, has no column: the expected lines end with the
    // tube width.
    Record(0) = {10.0, 1.0, 50.0, 2.0, 30.5, 70.0, 1.5, 45.0, 40.0, 60.0};
    EXPECT_EQ(Run(&CVirtualMachine::stepWriteSeekCenterLog), 1);
    // Too long for six significant digits, so it fixes the number format: the log shows
    // 1.23457e+06.
    Record(0).MaxX = 1234567.0;
    EXPECT_EQ(Run(&CVirtualMachine::stepWriteSeekCenterLog), 1);
    const QDate lastDay = QDate::currentDate();
    // The lines may still be on their way to the file when the step returns, so the test waits for
    // the writer before reading it.
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_EQ(SeekCentreLogLines(folder.path()),
              (QStringList{"10,1,50,2,30.5,70,1.5,45,40", "10,1,1.23457e+06,2,30.5,70,1.5,45,40"}));
    for (const QString &name : folder.entryList({"*-SeekCenterLog.csv"}, QDir::Files)) {
        const QDate day = QDate::fromString(name.left(10), "yyyy-MM-dd");
        EXPECT_TRUE(day >= firstDay && day <= lastDay && name.mid(10) == "-SeekCenterLog.csv") << name.toStdString();
    }
    for (const QString &name : folder.entryList({"*-SeekCenterLog.csv"}, QDir::Files))
        QFile::remove(folder.filePath(name));
}
