// The process-flow, return and signal steps against the card peer.

#include "PeerMachine.h"

#include "devices/SeekWeldSeamInfo.h"
#include "params/DeformProbeHeights.h"
#include "params/FlatConfig.h"
#include "params/SysPara.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// These tests call the virtual machine's flow, return and signal steps one at a time and judge
// each by its result, by the register writes a simulated card recorded, and by console lines,
// state and signals. A result of 0 means the step is not done and is to be called again, 1 means
// done, -2 is a failure, and 10000 plus an index is a jump in the step list. Parameters go in
// through the hooks that run before the machine's start, and a test then sets card registers, runs
// a step and reads the writes back. The peer keeps recording across steps, so a test clears its
// requests wherever earlier writes would be counted too.
constexpr int CardFifoSpace = 1024;
// Halts and continues go to the same register: the halt tests below see 5 for a pause and 2
// followed by 3 for a stop.
constexpr int CardFifoControl = 104;
constexpr int CardAxisRunGroup = 118;

class FlowSteps : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        CHardPara &hard = *GetHardPara();
        // With 100 pulses per unit on these axes, a position of 12.0 becomes 1200 pulses, and the
        // expected moves below can be checked by hand.
        for (int axis : {AxisSlotX, AxisSlotY1, AxisSlotB2ZV, AxisSlotB1})
            hard.m_axes[axis].pulsesPerUnit = 100.0;
        CSysPara &sys = *GetRawSysPara();
        // On the card these become a speed of 5000 and an acceleration of 50000 pulses; the B
        // values below become 3000 and 30000, which lets a test tell which set a channel was
        // given.
        sys.m_returnJumpSpeed = 50.0;
        sys.m_returnJumpAcc = 500.0;
        sys.m_axisBReturnJumpSpeed = 30.0;
        sys.m_axisBReturnJumpAcc = 300.0;
        // B returns to its angle within one turn by default; the mark point test switches this on
        // to get the full pulse count.
        sys.m_finishedReturnBAbsoluteAngle = false;
    }
    // Puts the marks used here back to a pulse count of 1, which the return step takes as
    // untaught. A test that teaches another index must add it to this list, or the taught position
    // stays in the configuration for later tests.
    void TearDown() override
    {
        for (int index : {-1, 2, 4, 5, 6})
            for (const char *axis : {"X", "Y", "B"})
                WriteUIConfig(QString("MarkPt%1_%2Pulse").arg(index).arg(axis), 1);
        PeerMachine::TearDown();
    }

    // The grouped moves the card received: per channel (pulses, speed, acceleration).
    std::vector<std::vector<std::array<int, 3>>> GroupMoves()
    {
        std::vector<std::vector<std::array<int, 3>>> moves;
        for (const auto &write : cardPeer.writes()) {
            // A grouped move is a single write of 16 words, four for each of four channels; the
            // size check also keeps the indexing below in range.
            if (write.first != CardAxisRunGroup || write.second.size() != 16)
                continue;
            std::vector<std::array<int, 3>> move;
            for (size_t channel = 0; channel < 4; ++channel) {
                // Within a channel's four words the speed comes first, the acceleration second and
                // the pulses last; the third word is not compared by these tests.
                const int32_t *words = &write.second[4 * channel];
                move.push_back({words[3], words[0], words[1]});
            }
            moves.push_back(move);
        }
        return moves;
    }
    // Counts every write to the control register whatever its value, so it stands for continues
    // only where no halt was sent since the last clearing.
    int FifoContinues()
    {
        int continues = 0;
        for (const auto &write : cardPeer.writes())
            continues += write.first == CardFifoControl;
        return continues;
    }
    // Takes raw pulse counts, not units: 2500 is position 25 at 100 pulses per unit. An axis given
    // 1 stays untaught.
    void Teach(int p_index, int p_x, int p_y, int p_b)
    {
        WriteUIConfig(QString("MarkPt%1_XPulse").arg(p_index), p_x);
        WriteUIConfig(QString("MarkPt%1_YPulse").arg(p_index), p_y);
        WriteUIConfig(QString("MarkPt%1_BPulse").arg(p_index), p_b);
    }
};

} // namespace

TEST_F(FlowSteps, TheFifoResumesAtOnceOrOnceTheCardHasLittleRoomOrThePlanIsComplete)
{
    machine.SetFeedInitRunning(true);
    // An argument of -1 resumes without looking at the card's room, and also ends the feed
    // initialisation flagged above.
    EXPECT_EQ(Run(&CVirtualMachine::stepResumeFifo, {-1}), 1);
    EXPECT_FALSE(machine.IsFeedInitRunning());
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
    EXPECT_GT(FifoContinues(), 0);

    // The first resume left the machine in the running state, so it is set back; otherwise the
    // state check after the waiting polls would prove nothing.
    machine.SetState(VMStatePlcList);
    machine.ResetInterpItems(0, 0); // planning
    cardPeer.clearRequests();
    // 800 free is more than the 500 passed to the step, so with the plan still open the step has
    // to wait.
    cardPeer.setRegister(CardFifoSpace, 800);
    // Polled twice, since a waiting step is called again and no repeat may send a continue or
    // change the state.
    EXPECT_EQ(Run(&CVirtualMachine::stepResumeFifo, {500}), 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepResumeFifo, {500}), 0);
    EXPECT_EQ(FifoContinues(), 0);
    EXPECT_EQ(machine.State(), VMStatePlcList);

    // The room is still 800, so the completed plan alone is what releases the FIFO here.
    machine.EndPlanning();
    EXPECT_EQ(Run(&CVirtualMachine::stepResumeFifo, {500}), 1);
    EXPECT_GT(FifoContinues(), 0);
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
}

TEST_F(FlowSteps, AStartedFifoRunsInStateThreeAndIsDoneOnceItHasDrained)
{
    GetHardPara()->m_motionCardCurveOutput.port = 5;
    EXPECT_EQ(Run(&CVirtualMachine::stepStartFifoRun), 1);
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFifoDone), 0);
    // Setting the state by hand takes the place of the card draining its FIFO; the wait step goes
    // by this state.
    machine.SetState(VMStateFifoEnded);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFifoDone), 1);

    machine.MarkPlanEnd();
    EXPECT_TRUE(machine.IsPlanEnd());
    EXPECT_EQ(Run(&CVirtualMachine::stepClearPlanEnd), 1);
    EXPECT_FALSE(machine.IsPlanEnd());

    // A process stop also ends dry cutting, so the flag is raised first to see it fall.
    GetRawSysPara()->m_dryCut = true;
    GetRawSysPara()->m_jumpAcc = 700.0;
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop), 1);
    EXPECT_FALSE(GetRawSysPara()->m_dryCut);
    bool stopped = false;
    // The jump acceleration of 700 times 100 pulses per unit gives the 70000 expected as the first
    // word of the axis stop.
    for (const auto &write : cardPeer.writes())
        stopped = stopped || (write.first == 120 && write.second.front() == 70000);
    EXPECT_TRUE(stopped);
}

// A card that refuses the FIFO's halt has not taken it: the step is not done,
// and its next try hands the card the halt before anything else.  A halt
// whose reply is lost once is taken all the same.
TEST_F(FlowSteps, AProcessStopTheCardRefusedIsNotDoneAndItsNextTryHaltsTheFifoFirst)
{
    const std::vector<int32_t> pause{5};
    const std::vector<int32_t> stop{2};
    const std::vector<int32_t> clear{3};
    struct Halt
    {
        int argument;
        std::vector<std::vector<int32_t>> fifoWrites;
    };
    // A pause is one write to the FIFO, while a stop is two: the stop itself and then the clear,
    // in that order.
    for (const Halt &halt : {Halt{CVirtualMachine::ProcessStopPausesFifo, {pause}},
                             Halt{CVirtualMachine::ProcessStopEndsFifo, {stop, clear}}}) {
        // Three refusals are enough to use up the tries of a single step call, which then reports
        // 0.
        cardPeer.refuseWritesTo(CardFifoControl, 3);
        EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop, {halt.argument}), 0) << halt.argument;
        // Cleared between the two calls so that the first recorded write is the first one of the
        // next try.
        cardPeer.clearRequests();
        EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop, {halt.argument}), 1) << halt.argument;
        const auto writes = cardPeer.writes();
        // Stops the test before the loop could index past the recorded writes.
        ASSERT_GE(writes.size(), halt.fifoWrites.size());
        for (size_t i = 0; i < halt.fifoWrites.size(); ++i)
            EXPECT_EQ(writes[i], std::make_pair(CardFifoControl, halt.fifoWrites[i])) << halt.argument;
        // Taken, the next halt goes in its usual order again.
        cardPeer.clearRequests();
        EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop, {halt.argument}), 1) << halt.argument;
        // Without a halt left waiting, the step writes to some other register before it reaches
        // the FIFO.
        EXPECT_NE(cardPeer.writes().front().first, CardFifoControl) << halt.argument;
        // A halt whose reply is lost is answered on its next try, and the
        // card takes it once: taken, the step is done.
        cardPeer.clearRequests();
        cardPeer.loseRepliesTo(CardFifoControl, 1);
        EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop, {halt.argument}), 1) << halt.argument;
        int halts = 0;
        // Only the first FIFO write of the halt is counted, so for a stop the 2 counts and the
        // clear's 3 does not. A total of 1 shows that the lost reply did not make the card take
        // the halt twice.
        for (const CardPeer::Request &request : cardPeer.exchanges())
            halts += request.address == CardFifoControl && request.values == halt.fifoWrites.front();
        EXPECT_EQ(halts, 1) << halt.argument;
    }
}

// The console line of a halt the card has not taken says what the operator
// faces: a card that answers and refused the halt (the peer's exception 6),
// to which the halt goes again, or a card that is lost, to which it goes
// once the card answers again; and what Stop does then: it replaces a
// waiting pause with a stop, and ends a waiting stop's run in the program,
// whoever gave that stop.  Each case ends with
// the card taking the halt, so that the next one waits anew.
TEST_F(FlowSteps, TheLineOfAHaltTheCardDidNotTakeSaysWhetherItRefusedItOrIsLost)
{
    // Each halt is tried against both kinds of failure, because the text differs in the cause, in
    // when the halt is sent again and in what Stop does next.
    const struct
    {
        int argument;
        bool refused;
        QString line;
    } cases[] = {
        {CVirtualMachine::ProcessStopPausesFifo, true,
         "The motion card refused the pause (result 1006): the machine's motion is not known. Use the emergency "
         "stop. The pause goes to the card again until it takes it. Stop replaces it with a stop, which also waits "
         "until the card takes it; a second Stop ends the run in the program."},
        {CVirtualMachine::ProcessStopPausesFifo, false,
         "The motion card is lost or does not answer and has not taken the pause: the machine's motion is not "
         "known. Use the emergency stop. The pause goes to the card as soon as it answers again. Stop replaces it "
         "with a stop, which also waits until the card takes it; a second Stop ends the run in the program."},
        {CVirtualMachine::ProcessStopEndsFifo, true,
         "The motion card refused the stop (result 1006): the machine's motion is not known. Use the emergency "
         "stop. The stop goes to the card again until it takes it; Stop ends the run in the program."},
        {CVirtualMachine::ProcessStopEndsFifo, false,
         "The motion card is lost or does not answer and has not taken the stop: the machine's motion is not "
         "known. Use the emergency stop. The stop goes to the card as soon as it answers again; Stop ends the run "
         "in the program."},
    };
    // Kept from before the first stop, since the peer must come back on the same port for the
    // machine's card to reach it again.
    const int port = cardPeer.port();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // A refusal count this large cannot be used up by retries, so the card keeps refusing
        // until the count is set to 0 below.
        if (c.refused)
            cardPeer.refuseWritesTo(CardFifoControl, 1 << 30);
        else
            cardPeer.stop();
        EXPECT_EQ(Run(&CVirtualMachine::stepProcessStop, {c.argument}), 0);
        EXPECT_TRUE(Written(c.line)) << console.Lines().join('\n').toStdString();
        if (c.refused) {
            cardPeer.refuseWritesTo(CardFifoControl, 0);
        } else {
            // The peer has to listen again before the card is reopened, and the connection must
            // stand before the halt is tried once more.
            ASSERT_EQ(cardPeer.start(port), port);
            ASSERT_EQ(machine.Card()->Reopen(), 1);
        }
        ASSERT_EQ(Run(&CVirtualMachine::stepProcessStop, {c.argument}), 1);
    }
    // One line is expected per case, so the halts that the card finally took must not add lines of
    // their own.
    EXPECT_EQ(Lines(int(std::size(cases))).size(), int(std::size(cases)));
}

TEST_F(FlowSteps, ResumingInterpolationHandsTheProbedHeightsToTheWaitingPlanAndReleasesIt)
{
    // Taking the heights empties the store, so anything left there by an earlier test cannot mix
    // with the values checked below.
    TakeDeformProbeHeights();
    GetRawSysPara()->m_followPositionQueue = {2.5, 0.75};
    g_deformProbeWaiting.store(true);
    machine.MarkPlanEnd();

    EXPECT_EQ(Run(&CVirtualMachine::stepResumeInterp), 1);
    EXPECT_FALSE(g_deformProbeWaiting.load());
    EXPECT_FALSE(machine.IsPlanEnd());
    // The positions are moved, not copied: the queue ends up empty and the heights arrive in the
    // same order.
    EXPECT_TRUE(GetRawSysPara()->m_followPositionQueue.isEmpty());
    EXPECT_EQ(TakeDeformProbeHeights(), (QList<double>{2.5, 0.75}));
}

TEST_F(FlowSteps, ResumingInterpolationWithoutAWaitingProbeLeavesTheSavedPositions)
{
    TakeDeformProbeHeights();
    GetRawSysPara()->m_followPositionQueue = {1.25};
    // With no plan waiting there is nobody to hand heights to, so only the plan end mark is
    // cleared and the queue stays as it was.
    g_deformProbeWaiting.store(false);
    machine.MarkPlanEnd();

    EXPECT_EQ(Run(&CVirtualMachine::stepResumeInterp), 1);
    EXPECT_FALSE(machine.IsPlanEnd());
    EXPECT_EQ(GetRawSysPara()->m_followPositionQueue, (QList<double>{1.25}));
    EXPECT_TRUE(TakeDeformProbeHeights().isEmpty());
    // Emptied by hand because the step left the position in the shared parameters.
    GetRawSysPara()->m_followPositionQueue.clear();
}

TEST_F(FlowSteps, TheWeldSeamWaitPollsUntilTheCardEndsTheSearchAndReportsHowItEnded)
{
    SeekWeldSeamInfo info;
    info.axisId = 3;
    EXPECT_EQ(Run(&CVirtualMachine::stepStartWeldSeamSeek, {QVariant::fromValue(info)}), 1);

    cardPeer.setRegister(CardRunState, 0);
    cardPeer.setRegister(CardWeldSeamResult, 2049);
    // A run state other than 0 outranks the result: 2049 would mean success, yet the step keeps
    // polling while the axes move.
    cardPeer.setRegister(CardRunState, 4);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitWeldSeamResult), 0); // the axes still move
    cardPeer.setRegister(CardRunState, 0);
    cardPeer.setRegister(CardWeldSeamResult, 2048);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitWeldSeamResult), 0);
    // The result is kept on the machine even while the step is still waiting, here 2048 for a
    // search that goes on.
    EXPECT_EQ(machine.WeldSeamResult(), 2048);

    cardPeer.setRegister(CardWeldSeamResult, 2049);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitWeldSeamResult), 1);
    EXPECT_EQ(Lines(1), QStringList{"Weld Seam Seek OK"});
    EXPECT_EQ(console.Colors().back(), QColor(0, 200, 0));

    // Every result that ends the search gives 1, success or not; the difference shows only in the
    // console line and in the stored result.
    cardPeer.setRegister(CardWeldSeamResult, 2051);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitWeldSeamResult), 1);
    EXPECT_EQ(Lines(2).back(), "Weld Seam Seek Timeout Error");
    EXPECT_EQ(console.Colors().back(), QColor(255, 97, 2));

    cardPeer.setRegister(CardWeldSeamResult, 2052);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitWeldSeamResult), 1);
    EXPECT_EQ(machine.WeldSeamResult(), 2052);
    // Silent: a line after it comes right after the timeout's.
    EXPECT_EQ(Run(&CVirtualMachine::stepEmitStopManuDone), 1);
    // Had 2052 written a line, the marker would be the fourth and not the third.
    machine.ReportLine("marker", QColor());
    EXPECT_EQ(Lines(3).back(), "marker");
    EXPECT_EQ(console.Lines().size(), 3);
}

TEST_F(FlowSteps, AMarkPointNeverTaughtFailsWithItsName)
{
    // The index counts from 0 and the message from 1, so index 4 is reported as Mark Pt 5. It
    // depends on no test leaving that point taught.
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnMarkPoint, {4}), -2);
    EXPECT_EQ(Lines(1), QStringList{"The Mark Pt 5 has not been initialized, system can not move"});
    EXPECT_TRUE(GroupMoves().empty());
}

TEST_F(FlowSteps, AMarkPointIndexOutsideTheSixFails)
{
    // Keys of such an index are no mark point, even when the file holds them.
    Teach(6, 500, 500, 500);
    Teach(-1, 500, 500, 500);
    // Valid indexes run from 0 to 5. Both neighbours of that range have been given keys, so a step
    // that looked only at the configuration would move to them.
    for (int index : {-1, 6, 7}) {
        EXPECT_EQ(Run(&CVirtualMachine::stepReturnMarkPoint, {index}), -2) << index;
    }
    EXPECT_EQ(Lines(3).size(), 3);
    EXPECT_TRUE(GroupMoves().empty());
}

TEST_F(FlowSteps, AMarkPointWithBStillUntaughtIsTaughtAndOnlyEnabledAxesMove)
{
    CHardPara &hard = *GetHardPara();
    hard.m_markPointEnableX = true;
    hard.m_markPointEnableY = true;
    hard.m_markPointEnableB = false;
    // X at 10, Y at 20; the mark at X 25, Y 5.
    cardPeer.setRegister(CardPulses, 1000);
    // Each axis has its position four registers after the one before, so Y is at 4 and B, the last
    // channel, at 12.
    cardPeer.setRegister(CardPulses + 4, 2000);
    Teach(2, 2500, 500, 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnMarkPoint, {2}), 1);
    // X goes from 1000 to 2500, which is 1500, and Y from 2000 to 500, which is -1500. B is
    // disabled and gets 0 pulses, though its channel still carries the B speed and acceleration.
    const std::vector<std::vector<std::array<int, 3>>> expected{
        {{1500, 5000, 50000}, {-1500, 5000, 50000}, {0, 5000, 50000}, {0, 3000, 30000}}};
    EXPECT_EQ(GroupMoves(), expected);

    // B back to its taught angle within a turn, or to its taught pulse count.
    hard.m_markPointEnableB = true;
    cardPeer.setRegister(CardPulses + 12, 1000); // 10 degrees
    Teach(5, 1000, 2000, 40000);                 // 400 degrees: 40 within the turn
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnMarkPoint, {5}), 1);
    ASSERT_EQ(GroupMoves().size(), 1u);
    // 400 degrees less one turn is 40, and from 10 that leaves 30 degrees, or 3000 pulses.
    EXPECT_EQ(GroupMoves()[0][3][0], 3000);
    GetRawSysPara()->m_finishedReturnBAbsoluteAngle = true;
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnMarkPoint, {5}), 1);
    ASSERT_EQ(GroupMoves().size(), 1u);
    // With the absolute angle the turn is not taken off: 40000 less the current 1000 is 39000.
    EXPECT_EQ(GroupMoves()[0][3][0], 39000);
}

TEST_F(FlowSteps, TheDockPointReturnMovesTheEnabledAxesAndWithoutADockPointNothing)
{
    CSysPara &sys = *GetRawSysPara();
    CHardPara &hard = *GetHardPara();
    hard.m_returnHomeEnableX = true;
    hard.m_returnHomeEnableY = false;
    hard.m_returnHomeEnableB = true;
    sys.m_processDockX = 12.0;
    sys.m_processDockY = 30.0;
    sys.m_processDockA = 370.0;
    cardPeer.setRegister(CardPulses, 1000);
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnDockPoint), 1);
    ASSERT_EQ(GroupMoves().size(), 1u);
    // The dock at 12.0 is 1200 pulses and X stands at 1000, so 200 remain; Y is disabled and gets
    // 0 although its dock position differs.
    EXPECT_EQ(GroupMoves()[0][0][0], 200);
    EXPECT_EQ(GroupMoves()[0][1][0], 0);
    EXPECT_EQ(GroupMoves()[0][3][0], 1000); // 370 degrees is 10 within the turn

    // The largest double marks a dock coordinate as not set. One such coordinate cancels the whole
    // move, even on an axis that is disabled, and the step still counts as done.
    sys.m_processDockY = std::numeric_limits<double>::max();
    cardPeer.clearRequests();
    EXPECT_EQ(Run(&CVirtualMachine::stepReturnDockPoint), 1);
    EXPECT_TRUE(GroupMoves().empty());
}

TEST_F(FlowSteps, TheEndOfAProcessCountsItsPartsOnlyWhenCountingAtTheEnd)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_partsInFile = 3;
    sys.m_totalProcessNumber = 10;
    int done = 0;
    QObject::connect(&machine, &CVirtualMachine::SignalAllProcessDone, &machine, [&] { ++done; });
    // Type 1 leaves the total alone and type 0 adds the file's 3 parts, taking 10 to 13. The
    // signal goes out both times.
    sys.m_processCountingType = 1;
    EXPECT_EQ(Run(&CVirtualMachine::stepEmitAllProcessDone), 1);
    sys.m_processCountingType = 0;
    EXPECT_EQ(Run(&CVirtualMachine::stepEmitAllProcessDone), 1);
    EXPECT_TRUE(WaitFor([&] { return done == 2; }, VMPatienceMs));
    EXPECT_EQ(sys.m_totalProcessNumber, 13);
}

TEST_F(FlowSteps, EachSignalStepEmitsItsSignal)
{
    using Signal = void (CVirtualMachine::*)();
    // Pairs each step with the signal it must emit; a new signal step is covered by adding a row.
    const std::vector<std::pair<CVMStep::Callback, Signal>> steps{
        {&CVirtualMachine::stepEmitAdjustFlatDone, &CVirtualMachine::SignalAdjustFlatDone},
        {&CVirtualMachine::stepEmitSeekCenterDone, &CVirtualMachine::SignalSeekCenterDone},
        {&CVirtualMachine::stepEmitSeekRotateMechCenterDone, &CVirtualMachine::SignalSeekRotateMechCenterDone},
        {&CVirtualMachine::stepEmitFourPtSeekCenterDone, &CVirtualMachine::SignalFourPtSeekCenterDone},
        {&CVirtualMachine::stepEmitFourPtSeekCenterExDone, &CVirtualMachine::SignalFourPtSeekCenterExDone},
        {&CVirtualMachine::stepEmitFivePtSeekCenterExDone, &CVirtualMachine::SignalFivePtSeekCenterExDone},
        {&CVirtualMachine::stepEmitSeekHeadDone, &CVirtualMachine::SignalSeekHeadDone},
        {&CVirtualMachine::stepEmitStopManuDone, &CVirtualMachine::SignalStopManuDone},
        {&CVirtualMachine::stepEmitMoveToBreakPtDone, &CVirtualMachine::SignalMoveToBreakPtDone},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        int received = 0;
        // The handler refers to this pass's counter, so the connection is kept and cut before the
        // counter goes out of scope.
        const QMetaObject::Connection connection =
            QObject::connect(&machine, steps[i].second, &machine, [&] { ++received; });
        EXPECT_EQ(Run(steps[i].first), 1) << i;
        EXPECT_EQ(received, 1) << i;
        QObject::disconnect(connection);
    }
}

namespace {

// The end-of-tube check: block sensor on input 3, feed-stop sensor on input 4.
class FeedStopSensor : public FlowSteps
{
protected:
    // Sensor ports count from 1, so input 3 is bit 2 of the input register and input 4 is bit 3.
    void BeforeInit() override
    {
        FlowSteps::BeforeInit();
        CHardPara &hard = *GetHardPara();
        hard.m_blockTubeSensor.port = 3;
        hard.m_feedTubeStopSensor.port = 4;
        GetRawSysPara()->m_jumpAcc = 700.0;
    }
    // Writes the whole input register at once: both sensors on gives 4 + 8 = 12, and every other
    // input reads as off.
    void SetSensors(bool p_block, bool p_feedStop)
    {
        cardPeer.setRegister(CardInputs, (p_block ? 1 << 2 : 0) | (p_feedStop ? 1 << 3 : 0));
    }
    // Returns the full words of each axis stop, in the order the card got them, so both the values
    // and the number of stops can be checked.
    std::vector<std::vector<int32_t>> Stops()
    {
        std::vector<std::vector<int32_t>> stops;
        for (const auto &write : cardPeer.writes())
            if (write.first == 120)
                stops.push_back(write.second);
        return stops;
    }
};

// Here the wait step runs from the machine's own step list, which shows that its jump result is
// really followed; the other sensor tests only look at the number returned.
class FeedStopRun : public FeedStopSensor
{
protected:
    void BeforeInit() override
    {
        FeedStopSensor::BeforeInit();
        machine.SetLoopBody(nullptr); // the kernel cycle runs the list
    }
};

} // namespace

TEST_F(FeedStopSensor, TheBlockSensorBeatsTheFeedStopSensor)
{
    SetSensors(true, true);
    // With both sensors on the step is simply done: no jump and no axis stop. With both off it
    // keeps waiting.
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFeedStopSensor, {3}), 1);
    SetSensors(false, false);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFeedStopSensor, {3}), 0);
    EXPECT_TRUE(Stops().empty());
}

TEST_F(FeedStopSensor, TheFeedStopSensorStopsTheFeedAxisAndJumpsToTheEndOfTheRun)
{
    machine.SetFeedStopJumpTarget(12);
    SetSensors(false, true);
    // The result is 10000 plus the jump target, so target 12 gives 10012.
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFeedStopSensor, {3}), 10012);
    // 700 times 100 pulses per unit is 70000, and the second word is ten times that.
    EXPECT_EQ(Stops(), (std::vector<std::vector<int32_t>>{{70000, 700000}}));
    EXPECT_EQ(Lines(1).back(), "Feed Tube Stop Sensor Triggered");
    EXPECT_EQ(console.Colors().back(), QColor(255, 97, 2));
    // Another feed axis kind stops nothing but still ends the run.
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFeedStopSensor, {5}), 10012);
    // The writes were not cleared in between, so the single stop is still the one from the first
    // call.
    EXPECT_EQ(Stops().size(), 1u);
}

TEST_F(FeedStopRun, TheJumpLandsOnTheAllProcessDoneStep)
{
    QObject receiver;
    bool done = false;
    QObject::connect(&machine, &CVirtualMachine::SignalAllProcessDone, &receiver, [&] { done = true; });
    machine.ClearActionSteps();
    machine.AddActionStep(CVMStep{&CVirtualMachine::stepWaitFeedStopSensor, {3}, "Wait Feed Tube Stop"});
    // Stands between the wait and the target; if the jump failed to pass over it, the pair would
    // turn up in the recorded list.
    machine.AddActionStep(TestStep(&TestMachine::stepRecordPair, {1, 2}, "Skipped"));
    const int allDone = machine.AddActionStep(CVMStep{&CVirtualMachine::stepEmitAllProcessDone, {}, "All Process Done"});
    // The target is the index returned when the last step was added, so it stays right if steps
    // are put in before it.
    machine.SetFeedStopJumpTarget(allDone);
    machine.StartProcessActionSteps();
    // Set only after the run has started, so that the wait step can be polling when the sensor
    // comes on.
    SetSensors(false, true);
    ASSERT_TRUE(WaitFor([&] { return done; }, VMPatienceMs));
    // Read once the final signal has arrived, when the skipped step would already have had its
    // turn.
    EXPECT_TRUE(machine.Recorded().empty());
    EXPECT_TRUE(Written("Feed Tube Stop Sensor Triggered"));
    EXPECT_TRUE(Written("All Process Done"));
}

TEST_F(FeedStopSensor, AnExtensionCardFeedAxisIsStoppedOnTheExtensionCard)
{
    OpenExtensionCard();
    GetHardPara()->m_extendCardConnectType = 1;
    machine.SetFeedStopJumpTarget(4);
    SetSensors(false, true);
    // For feed axis kind 4 the stop goes out as an extension card command and the motion card gets
    // none, while the jump works as before: 10000 + 4.
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitFeedStopSensor, {4}), 10004);
    EXPECT_TRUE(Stops().empty());
    EXPECT_FALSE(WritesTo(extensionPeer, ExtensionCommand).empty());
}
