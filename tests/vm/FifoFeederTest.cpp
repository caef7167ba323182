// The FIFO feeder on the kernel thread, feeding the simulated card from the
// item queue while a producer thread adds a plan's items.

#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "LogTestSupport.h"
#include "PeerRegisters.h"
#include "devices/CardFifoEncoder.h"
#include "devices/IMCDevice.h"

#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

namespace {

constexpr int CardFifoItems = 8000;
constexpr int FeederPatienceMs = 120000;

class FifoFeeder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_zfConnectType = 1;
        hard.m_motionCardCurveOutput.port = 0;
        // The kernel cycle itself, watched after each cycle on its own thread.
        machine.SetLoopBody([this] {
            machine.RunKernelCycle();
            watchCard();
        });
        machine.SetPlcCommandBuilder([this](int p_code, int p_value) {
            {
                std::lock_guard<std::mutex> lock(haltMutex);
                halts.emplace_back(p_code, p_value);
            }
            machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, "Resume"});
        });
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(CDeviceSettings()), 1);
        machine.SetVersionsAccepted(true, false);
    }
    void TearDown() override { machine.Card()->Close(); }

    // Kernel thread: the card running dry while items wait or are still
    // being produced, and the end of the run before the plan's end.
    void watchCard()
    {
        IMCDevice &card = *machine.Card();
        const bool producing = machine.IsPlanning() || machine.Items().QueuedCount() > 0;
        if (machine.State() == VMStateFifoRunning && card.GetRunState(false) == 4 &&
            card.GetFifoSpace(false) == CardFifoItems && producing)
            ++underruns;
        if (machine.State() == VMStateFifoEnded && machine.IsPlanning())
            ++earlyEnds;
    }
    std::vector<std::pair<int, int>> Halts()
    {
        std::lock_guard<std::mutex> lock(haltMutex);
        return halts;
    }

    ScopedLiveParameters saved;
    ConsoleRecord console;
    TestMachine machine{console};
    std::mutex haltMutex;
    std::vector<std::pair<int, int>> halts;
    std::atomic<int> underruns{0};
    std::atomic<int> earlyEnds{0};
};

} // namespace

TEST_F(FifoFeeder, ASimulatedCutNeverRunsTheCardDryAndHaltsAtEveryPlcCommand)
{
    constexpr int MotionItems = 30000;
    constexpr int ItemsPerPierce = 5000;
    constexpr int Burst = 1000;
    machine.ResetInterpItems(0, 0);
    machine.SetState(VMStateFifoRunning);
    std::vector<std::pair<int, int>> expected;
    std::thread producer([&] {
        for (int i = 0; i < MotionItems; ++i) {
            if (i % ItemsPerPierce == 0) {
                const int layer = (i / ItemsPerPierce) % LayerCount;
                machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::PlcPierce, layer));
                expected.emplace_back(CInterpItem::PlcPierce, layer);
            }
            machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
            // Faster than the card, but not all at once.
            if (i % Burst == Burst - 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        machine.MarkPlanEnd();
        expected.emplace_back(CInterpItem::PlcResumeInterp, 0);
        machine.EndPlanning();
    });
    const bool ended = WaitFor([&] { return machine.State() == VMStateFifoEnded; }, FeederPatienceMs);
    producer.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(machine.Card()->GetAxisPulses(false)[0], MotionItems);
    EXPECT_EQ(Halts(), expected);
    EXPECT_EQ(underruns.load(), 0);
    EXPECT_EQ(earlyEnds.load(), 0);
    EXPECT_EQ(machine.Items().QueuedCount(), 0);
    EXPECT_EQ(GetRawSysPara()->m_curProcessLayer, (MotionItems / ItemsPerPierce - 1) % LayerCount);
}

TEST_F(FifoFeeder, AFewItemsWaitForAWholeFrameUntilThePlanEnds)
{
    machine.ResetInterpItems(0, 0);
    machine.SetState(VMStateFifoRunning);
    for (int i = 0; i < 100; ++i)
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    // The queue is left alone while the plan still produces (checked from
    // the kernel thread's own cycles: it is still there after many of them).
    const qint64 cycles = machine.Lateness().Count();
    ASSERT_TRUE(WaitFor([&] { return machine.Lateness().Count() > cycles + 20; }, VMPatienceMs));
    EXPECT_EQ(machine.Items().QueuedCount(), 100);
    machine.EndPlanning();
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateFifoEnded; }, VMPatienceMs));
    EXPECT_EQ(machine.Card()->GetAxisPulses(false)[0], 100);
}

TEST_F(FifoFeeder, AHaltAtAnUnknownWorkPartCommandPausesTheRun)
{
    machine.ResetInterpItems(0, 0);
    machine.SetState(VMStateFifoRunning);
    machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::WorkPartPlc, 9));
    machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    machine.EndPlanning();
    ASSERT_TRUE(WaitFor([&] { return HoldsPauseList(machine); }, VMPatienceMs));
    // The pause list runs through, in the paused state.
    ASSERT_TRUE(WaitFor([&] { return machine.Steps().ActionIndex() == machine.Steps().ActionCount(); }, VMPatienceMs));
    EXPECT_TRUE(Halts().empty());
    EXPECT_EQ(machine.State(), VMStatePaused);
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_EQ(console.Lines().count("The card halted at the unknown work-part command 9; the run is paused."), 1);
}

// Once the processed length reaches the lift length the offloader is lifted
// once, not again in every cycle after it; a new crossing lifts it again.
TEST_F(FifoFeeder, TheOffloaderIsLiftedOncePerCrossingOfItsLength)
{
    CHardPara &hard = *GetHardPara();
    hard.m_offloadMode = 1;
    hard.m_offloaderLiftUpYLength = 100.0;
    hard.m_axes[AxisSlotY1].pulsesPerUnit = 10.0;
    GetRawSysPara()->m_lastCutY = 20.0;
    GetRawSysPara()->m_fedLength = 0.0;
    // The lift raises the offloader outputs on the card; the test lowers
    // them again after counting each lift.
    constexpr int OffloaderPort = 5;
    hard.m_offloaderOutputs[1].port = OffloaderPort;
    int lifts = 0;
    const auto checkCycles = [&](int p_cycles) {
        for (int cycle = 0; cycle < p_cycles; ++cycle) {
            machine.CheckOffloaderLift();
            QThreadPool::globalInstance()->waitForDone();
            if (machine.Card()->GetDO(OffloaderPort)) {
                ++lifts;
                machine.Card()->SetDO(OffloaderPort, false);
            }
        }
    };
    checkCycles(5);
    EXPECT_EQ(lifts, 0);
    // Moves without a speed: the simulated card is there at once.
    machine.Card()->AxisMoveRel(0, 1200, 0, 0, 0, 0); // Y at 120: 100 processed
    checkCycles(50);
    EXPECT_EQ(lifts, 1);
    machine.Card()->AxisMoveRel(0, -500, 0, 0, 0, 0);
    checkCycles(5);
    machine.Card()->AxisMoveRel(0, 600, 0, 0, 0, 0);
    checkCycles(5);
    EXPECT_EQ(lifts, 2);
    // With a fed length the processed length counts from the cut end.
    hard.m_y1CutEndPosition = 50.0;
    GetRawSysPara()->m_fedLength = 10.0;
    checkCycles(5);
    EXPECT_EQ(lifts, 2);
    GetRawSysPara()->m_fedLength = 80.0;
    checkCycles(5);
    EXPECT_EQ(lifts, 3);
}

TEST_F(FifoFeeder, ItemsOtherThanPlcCommandsNeverHaltTheRun)
{
    machine.ResetInterpItems(0, 0);
    machine.SetState(VMStateFifoRunning);
    for (int i = 0; i < 60; ++i) {
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::ItemStart, i));
        machine.AddInterpItem(CInterpItem::MakeCommand(CInterpItem::DigitalOutput, 3, i % 2));
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
        machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::ArcMarking, 1 + i % 2));
    }
    machine.MarkPlanEnd();
    machine.EndPlanning();
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateFifoEnded; }, VMPatienceMs));
    EXPECT_EQ(machine.Card()->GetAxisPulses(false)[0], 60);
    // Only the plan's own resume-interpolation command at its end.
    EXPECT_EQ(Halts(), (std::vector<std::pair<int, int>>{{CInterpItem::PlcResumeInterp, 0}}));
}

TEST_F(FifoFeeder, TheResumeOfTheFifoEndsTheFeedInAndTheCardRunsOn)
{
    machine.SetFeedInitRunning(true);
    CVMStep resume{&CVirtualMachine::stepResumeFifo, {-1}, QString()};
    EXPECT_EQ(machine.CallStep(resume), 1);
    EXPECT_FALSE(machine.IsFeedInitRunning());
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
}

namespace {

// A machine whose feeder sends standard-encoded frames of p_perFrame items,
// p_framesPerBatch frames at most in one write, to the card peer, each
// request tried three times for p_replyTimeoutMs; the card's directions as
// after its start: every axis forward.
struct PeerFedMachine
{
    // With p_recordHalts every PLC halt is recorded and gets a sequence that
    // lets the FIFO go on at once, except the p_heldHalt-th (1: the first),
    // whose sequence waits for ever.
    PeerFedMachine(int p_perFrame, int p_framesPerBatch, int p_replyTimeoutMs, bool p_recordHalts = false,
                   int p_heldHalt = 0)
        : config({{"MaxFifoItemPerFrame", p_perFrame}, {"MinFifoSize", p_framesPerBatch * p_perFrame}})
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        hard.m_zfConnectType = 1;
        hard.m_enableAdvancedFifoMode = false;
        hard.m_motionCardCurveOutput.port = 0;
        if (p_recordHalts)
            machine.SetPlcCommandBuilder([this, p_heldHalt](int p_code, int p_value) {
                std::lock_guard<std::mutex> lock(haltMutex);
                halts.emplace_back(p_code, p_value);
                if (int(halts.size()) == p_heldHalt)
                    machine.AddPLCStep(TestStep(&TestMachine::stepReturn, {0}, "Held"));
                machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, "Resume"});
            });
        machine.Init();
        opened = machine.Card()->Open(loopbackSettings(peer.start(), 3, p_replyTimeoutMs)) == 1;
        machine.SetVersionsAccepted(true, false);
        CCardFifoEncoder::resetDirections();
    }
    ~PeerFedMachine() { machine.Card()->Close(); }

    // Runs the queued items through the card; true when the FIFO ran dry at
    // the plan's end, false when the run paused or never ended.
    bool RunQueuedItems()
    {
        machine.MarkPlanEnd();
        machine.EndPlanning();
        machine.SetState(VMStateFifoRunning);
        return WaitFor([&] { return machine.State() == VMStateFifoEnded || machine.State() == VMStatePaused; },
                       FeederPatienceMs) &&
               machine.State() == VMStateFifoEnded;
    }

    std::vector<std::pair<int, int>> Halts()
    {
        std::lock_guard<std::mutex> lock(haltMutex);
        return halts;
    }

    ScopedLiveParameters saved;
    ScopedSysConfig config;
    CardPeer peer{4};
    ConsoleRecord console;
    TestMachine machine{console};
    bool opened = false;
    std::mutex haltMutex;
    std::vector<std::pair<int, int>> halts;
};

// A cut of p_halts PLC halts, each followed by motion, alternating between
// two commands (a card reports its halts by command and item); the halts
// the plan queues, its own resume-interpolation at the end included.
std::vector<std::pair<int, int>> QueueCutWithHalts(TestMachine &p_machine, int p_halts)
{
    constexpr int MotionPerHalt = 50;
    std::vector<std::pair<int, int>> expected;
    p_machine.ResetInterpItems(0, 0);
    for (int halt = 0; halt < p_halts; ++halt) {
        const int code = halt % 2 == 0 ? CInterpItem::PlcPierce : CInterpItem::PlcStandardCut;
        p_machine.AddInterpItem(CInterpItem::MakeMarker(CInterpItem::Type(code), halt % LayerCount));
        expected.emplace_back(code, halt % LayerCount);
        for (int i = 0; i < MotionPerHalt; ++i)
            p_machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    }
    expected.emplace_back(CInterpItem::PlcResumeInterp, 0);
    return expected;
}

} // namespace

// The card peer refuses one FIFO frame in 100.  The refused frames go again,
// and the card gets every item once, in order, with the frequency and the
// directions it was planned with.  Frames are whole (the minimum FIFO size a
// number of frames) and each has one frequency and sets the Z direction only
// with its last item, so a frame sent again from where the encoder stood after
// its refused try would lose its frequency word and start in the wrong
// direction.
TEST(FifoResend, RefusedFramesGoAgainAndTheCardGetsEveryItemOnceWithItsFrequency)
{
    constexpr int PerFrame = 158;
    constexpr int Frames = 450;
    constexpr int Frequencies[2] = {2500, 1000};
    PeerFedMachine fed(PerFrame, 20, 1000);
    ASSERT_TRUE(fed.opened);
    CardPeer &peer = fed.peer;
    TestMachine &machine = fed.machine;
    peer.refuseFifoFrames(100);

    struct Expected
    {
        int axis[4];
        int divisor;
    };
    std::vector<Expected> expected;
    machine.ResetInterpItems(0, 0);
    for (int i = 0; i < Frames * PerFrame; ++i) {
        const int frame = i / PerFrame;
        const bool lastOfFrame = i % PerFrame == PerFrame - 1;
        const int z = lastOfFrame ? (frame % 2 == 0 ? -1 : 1) : 0;
        const int frequency = Frequencies[frame % 2];
        const CInterpItem item =
            CInterpItem::MakeMotion({1 + i % 200, -(1 + (i / 200) % 200), z, (i % 7) - 3}, 40, frequency);
        machine.AddInterpItem(item);
        // The Z direction the card holds: set by the last item of each frame.
        const bool zNegative = lastOfFrame ? z < 0 : (frame > 0 && (frame - 1) % 2 == 0);
        expected.push_back({{item.axis[0], item.axis[1], zNegative ? -1 : 0, item.axis[3]}, 62500 / frequency});
    }
    // Refused frames that go again pause nothing.
    ASSERT_TRUE(fed.RunQueuedItems()) << machine.State();
    EXPECT_GE(peer.refusedFifoFrames(), 4);

    std::vector<CardPeer::FifoItem> motion;
    for (const CardPeer::FifoItem &item : peer.decodedItems())
        if (item.type == CInterpItem::Motion)
            motion.push_back(item);
    ASSERT_EQ(motion.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < motion.size(); ++i) {
        const Expected &want = expected[i];
        const CardPeer::FifoItem &got = motion[i];
        const bool same = std::equal(std::begin(want.axis), std::end(want.axis), std::begin(got.axis)) &&
                          got.divisor == want.divisor;
        if (!same && ++wrong <= 3)
            ADD_FAILURE() << "item " << i << " (frame " << i / PerFrame << "): axes " << got.axis[0] << ", "
                          << got.axis[1] << ", " << got.axis[2] << ", " << got.axis[3] << ", divisor " << got.divisor;
    }
    EXPECT_EQ(wrong, 0);
}

// A FIFO write that fails on every try (the card took the frame but its
// reply cannot be read, or the frame refused), then reads of the card's frame
// index whose replies cannot be read either: which frames of the batch the
// card holds is unknown.  The batch goes again under its own indexes, so the card takes
// every frame once: each item arrives once, in order, under consecutive
// frame indexes, and the run goes on to its end.
namespace {

struct UnknownWriteCase
{
    const char *name;
    bool taken;
};

class FifoUnknownWrite : public ::testing::TestWithParam<UnknownWriteCase>
{
};

} // namespace

TEST_P(FifoUnknownWrite, TheBatchGoesAgainUnderItsOwnIndexesAndTheCardTakesEachFrameOnce)
{
    constexpr int PerFrame = 158;
    constexpr int FramesPerBatch = 20;
    constexpr int Frames = 60;
    // Within the second batch, so that frames before it in the batch are
    // held by the card.
    constexpr int FailingFrame = FramesPerBatch + 10;
    constexpr int LostIndexReads = 2;
    PeerFedMachine fed(PerFrame, FramesPerBatch, 1000);
    ASSERT_TRUE(fed.opened);
    CardPeer &peer = fed.peer;
    TestMachine &machine = fed.machine;
    peer.failFifoFrame(FailingFrame, GetParam().taken, LostIndexReads);

    // Each item told apart by its X and Y counts (8 bits each in the
    // standard encoding).
    std::vector<std::pair<int, int>> expected;
    machine.ResetInterpItems(0, 0);
    for (int i = 0; i < Frames * PerFrame; ++i) {
        const CInterpItem item = CInterpItem::MakeMotion({1 + i % 200, 1 + (i / 200) % 200, 0, 0}, 40, 2500);
        machine.AddInterpItem(item);
        expected.emplace_back(item.axis[0], item.axis[1]);
    }
    ASSERT_TRUE(fed.RunQueuedItems()) << machine.State();

    std::vector<std::pair<int, int>> received;
    for (const CardPeer::FifoItem &item : peer.decodedItems())
        if (item.type == CInterpItem::Motion)
            received.emplace_back(item.axis[0], item.axis[1]);
    EXPECT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected);
    // The failed frame's batch went again from its first frame, under the
    // same indexes.  A slow machine may try a frame once more after a reply
    // that came late, so what counts is the order of the writes.
    const auto writes = peer.writes();
    const auto frameWrite = [&](auto p_from, int p_index) {
        return std::find_if(p_from, writes.end(), [p_index](const auto &p_write) {
            return p_write.first == 100 && p_write.second.at(0) == p_index;
        });
    };
    const auto failed = frameWrite(writes.begin(), FailingFrame);
    ASSERT_NE(failed, writes.end());
    const auto again = frameWrite(failed, FramesPerBatch + 1);
    ASSERT_NE(again, writes.end()) << "the batch did not go again from its start";
    EXPECT_NE(frameWrite(again, FailingFrame), writes.end()) << "the failed frame did not go again with its batch";
    const std::vector<int> indexes = peer.frameIndexes();
    ASSERT_FALSE(indexes.empty());
    for (size_t i = 0; i < indexes.size(); ++i)
        EXPECT_EQ(indexes[i], int(i) + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FifoUnknownWrite,
                         ::testing::Values(UnknownWriteCase{"TakenWithItsReplyLost", true},
                                           UnknownWriteCase{"Refused", false}),
                         [](const ::testing::TestParamInfo<UnknownWriteCase> &p_info) { return p_info.param.name; });

// A card that reports "no axis moves" while it holds its FIFO at a PLC
// command is never started past the command: every halt gets its sequence,
// in order, whatever the run state reads while the card is halted.
TEST(FifoHalts, EveryHaltGetsItsSequenceWhateverTheRunStateReadsWhileHalted)
{
    constexpr int Halts = 19;
    for (const bool idleWhileHalted : {false, true}) {
        SCOPED_TRACE(idleWhileHalted);
        PeerFedMachine fed(158, 20, 1000, true);
        ASSERT_TRUE(fed.opened);
        fed.peer.reportIdleWhileHalted(idleWhileHalted);
        const std::vector<std::pair<int, int>> expected = QueueCutWithHalts(fed.machine, Halts);
        ASSERT_TRUE(fed.RunQueuedItems()) << fed.machine.State();
        EXPECT_EQ(fed.Halts(), expected);
        EXPECT_EQ(fed.peer.getRegister(CardPulses), Halts * 50);
    }
}

// A stop while the card holds its FIFO at a PLC command with the rest of the
// cut behind it: the card's axis stop leaves the FIFO as it is, the stop
// itself stops and clears it, whatever the run state reads while halted.
TEST(FifoHalts, AStopStopsAndEmptiesTheCardsFifo)
{
    for (const bool idleWhileHalted : {false, true}) {
        SCOPED_TRACE(idleWhileHalted);
        PeerFedMachine fed(158, 20, 1000, true, 3);
        ASSERT_TRUE(fed.opened);
        fed.peer.reportIdleWhileHalted(idleWhileHalted);
        QueueCutWithHalts(fed.machine, 10);
        fed.machine.MarkPlanEnd();
        fed.machine.EndPlanning();
        fed.machine.SetState(VMStateFifoRunning);
        ASSERT_TRUE(WaitFor([&] { return fed.Halts().size() == 3 && fed.machine.State() == VMStatePlcList; },
                            FeederPatienceMs));
        ASSERT_GT(fed.peer.queuedItems(), 0);
        fed.machine.StopProcess();
        ASSERT_TRUE(WaitFor([&] { return fed.machine.State() == VMStateBusy; }, FeederPatienceMs))
            << fed.console.Lines().join("\n").toStdString();
        EXPECT_EQ(fed.peer.queuedItems(), 0);
        EXPECT_EQ(fed.peer.fifoState(), 2);
        EXPECT_EQ(fed.Halts().size(), 3u);
    }
}

// A pause while the card holds its FIFO at a PLC command pauses the FIFO
// after the axis stop, so that a card whose axis stop leaves it running
// cuts nothing on while the run shows paused; nothing runs on after it, and
// the resume cuts the rest once, whatever the run state reads while the card
// is halted at a PLC command.
TEST(FifoHalts, APausePausesTheCardsFifoAfterTheAxisStopAndTheResumeCutsNothingTwice)
{
    for (const bool idleWhileHalted : {false, true}) {
        SCOPED_TRACE(idleWhileHalted);
        PeerFedMachine fed(158, 20, 1000, true, 3);
        ASSERT_TRUE(fed.opened);
        fed.peer.reportIdleWhileHalted(idleWhileHalted);
        QueueCutWithHalts(fed.machine, 10);
        fed.machine.MarkPlanEnd();
        fed.machine.EndPlanning();
        fed.machine.SetState(VMStateFifoRunning);
        ASSERT_TRUE(WaitFor([&] { return fed.Halts().size() == 3 && fed.machine.State() == VMStatePlcList; },
                            FeederPatienceMs));
        const int pulses = fed.peer.getRegister(CardPulses);
        fed.machine.PauseProcess();
        ASSERT_TRUE(WaitFor([&] { return HoldsPauseList(fed.machine) &&
                                         fed.machine.Steps().ActionIndex() == fed.machine.Steps().ActionCount(); },
                            FeederPatienceMs))
            << fed.console.Lines().join("\n").toStdString();
        EXPECT_EQ(fed.machine.State(), VMStatePaused);
        // The FIFO commands after the pause's axis stop.
        const auto writes = fed.peer.writes();
        const auto axisStop = std::find_if(writes.rbegin(), writes.rend(), [](const auto &p_write) { return p_write.first == 120; });
        ASSERT_NE(axisStop, writes.rend());
        std::vector<int> fifoCommands;
        for (auto write = axisStop.base(); write != writes.end(); ++write)
            if (write->first == 104)
                fifoCommands.push_back(write->second.at(0));
        EXPECT_EQ(fifoCommands, std::vector<int>{5});
        EXPECT_EQ(fed.peer.getRegister(CardPulses), pulses);
        EXPECT_EQ(fed.Halts().size(), 3u);

        // The resume: the rest of the plan, planned again from the halt, goes
        // to the card in place of what it held; every halt of it gets its
        // sequence and nothing is cut twice.
        std::vector<std::pair<int, int>> expected = fed.Halts();
        for (const auto &halt : QueueCutWithHalts(fed.machine, 7))
            expected.push_back(halt);
        fed.machine.MarkPlanEnd();
        fed.machine.EndPlanning();
        RunActionList(fed.machine, {CVMStep{&CVirtualMachine::stepStartFifoRun, {}, "Start"},
                                    CVMStep{&CVirtualMachine::stepWaitFifoDone, {}, "Done"}});
        EXPECT_EQ(fed.Halts(), expected);
        EXPECT_EQ(fed.peer.getRegister(CardPulses), pulses + 7 * 50);
    }
}

// A pause the machine makes itself tells the owner of the plan, which pauses
// the plan with it: three refused FIFO writes in a row, a failing PLC step;
// the operator's pause, which pauses the plan itself, does not.
TEST(FifoHalts, APauseTheMachineMakesItselfIsSignalledForThePlan)
{
    PeerFedMachine fed(158, 20, 200);
    ASSERT_TRUE(fed.opened);
    TestMachine &machine = fed.machine;
    // Counted on the kernel thread, where the machine emits.
    std::atomic<int> pauses{0};
    QObject::connect(&machine, &CVirtualMachine::SignalPausedByMachine, &machine, [&] { ++pauses; },
                     Qt::DirectConnection);
    fed.peer.refuseFifoFrames(1);
    machine.ResetInterpItems(0, 0);
    for (int i = 0; i < 400; ++i)
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    EXPECT_FALSE(fed.RunQueuedItems());
    EXPECT_EQ(machine.State(), VMStatePaused);
    ASSERT_TRUE(WaitFor([&] { return pauses.load() == 1; }, FeederPatienceMs));

    // A failing PLC step, on the kernel thread.
    ASSERT_TRUE(WaitFor([&] { return machine.Steps().ActionIndex() == machine.Steps().ActionCount(); },
                        FeederPatienceMs));
    fed.peer.refuseFifoFrames(0);
    machine.PostImmediateStep(TestStep(&TestMachine::stepFailInPlcList));
    ASSERT_TRUE(WaitFor([&] { return pauses.load() == 2; }, FeederPatienceMs));
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStatePaused &&
                                     machine.Steps().ActionIndex() == machine.Steps().ActionCount(); },
                        FeederPatienceMs));

    machine.SetState(VMStateFifoRunning);
    EXPECT_EQ(machine.PauseProcess(), 0);
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStatePaused &&
                                     machine.Steps().ActionIndex() == machine.Steps().ActionCount(); },
                        FeederPatienceMs));
    EXPECT_EQ(pauses.load(), 2);
}

// The card falls silent mid-cut, its connection left open: the first
// exchange that fails after its second of silence (three tries of 500 ms)
// has it count as lost with the warning of a closed connection (on which the
// command hub's alarm tick pauses the run), the kernel thread stops feeding
// it, and asking whether it is connected never waits on the silent card.
// The machine then ends as at the program's exit.
TEST(FifoHalts, ACardThatFallsSilentMidCutCountsAsLostWithItsWarning)
{
    auto fed = std::make_unique<PeerFedMachine>(158, 20, 500, true, 3);
    ASSERT_TRUE(fed->opened);
    TestMachine &machine = fed->machine;
    QueueCutWithHalts(machine, 10);
    machine.MarkPlanEnd();
    machine.EndPlanning();
    machine.SetState(VMStateFifoRunning);
    ASSERT_TRUE(WaitFor([&] { return fed->Halts().size() == 3; }, FeederPatienceMs));
    fed->peer.clearRequests();
    fed->peer.setDropAll(true);
    // Asked while the kernel's exchange waits for the silent card: the ask
    // never waits for it (shown with a held reply in the driver's cases).
    ASSERT_TRUE(WaitFor([&] { return machine.Card()->IsConnected() == 0; }, FeederPatienceMs));
    // That exchange, and one answered as the silence began, are all the card
    // saw, however slow the machine.
    std::set<int> exchanges;
    for (const CardPeer::Request &request : fed->peer.requests())
        exchanges.insert(request.sequence);
    EXPECT_LE(exchanges.size(), 2u);
    EXPECT_EQ(machine.GetWarningState(), -1);
    // Nothing is left to wait for the lost card: the kernel thread ends
    // without another exchange with it.
    const int heard = fed->peer.requestCount();
    ASSERT_TRUE(machine.StopKernelThread(FeederPatienceMs));
    EXPECT_EQ(fed->peer.requestCount(), heard);
}

namespace {

// The FIFO commands the card received (register 104): 1 start, 4 continue,
// 5 pause.
std::vector<int> FifoCommands(CardPeer &p_peer)
{
    std::vector<int> commands;
    for (const auto &write : p_peer.writes())
        if (write.first == 104)
            commands.push_back(write.second.at(0));
    return commands;
}

} // namespace

// The card holds fewer items than its start needs while the plan runs; then
// it refuses every frame.  The third refused write pauses the run, and the
// pause ends the plan, which would read as the plan's last items and start
// the card: the card is neither started nor continued, and runs nothing,
// while the run shows paused.  The resume's plan then runs in its place.
TEST(FifoPause, TheCycleWhoseRefusedWritePausesTheRunNeitherStartsNorContinuesTheCard)
{
    constexpr int PerFrame = 10;
    constexpr int HeldItems = 30; // below the minimum of five frames
    PeerFedMachine fed(PerFrame, 5, 1000);
    ASSERT_TRUE(fed.opened);
    TestMachine &machine = fed.machine;
    CardPeer &peer = fed.peer;
    machine.ResetInterpItems(0, 0);
    for (int i = 0; i < HeldItems; ++i)
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    machine.SetState(VMStateFifoRunning);
    ASSERT_TRUE(WaitFor([&] { return peer.queuedItems() == HeldItems; }, FeederPatienceMs));
    peer.refuseFifoFrames(1);
    for (int i = 0; i < HeldItems; ++i)
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStatePaused && HoldsPauseList(machine) &&
                                     machine.Steps().ActionIndex() == machine.Steps().ActionCount(); },
                        FeederPatienceMs))
        << fed.console.Lines().join("\n").toStdString();
    EXPECT_TRUE(WaitFor([&] { return fed.console.Lines().contains(
                                         "The card refused the motion items 3 times (result 1006); the run is paused."); },
                        FeederPatienceMs))
        << fed.console.Lines().join("\n").toStdString();
    EXPECT_EQ(FifoCommands(peer), std::vector<int>{5});
    EXPECT_TRUE(peer.ranItems().empty());
    EXPECT_EQ(peer.getRegister(CardPulses), 0);

    // The resume: the plan again from where the card stood, in place of what
    // the card held.
    peer.refuseFifoFrames(0);
    machine.ResetInterpItems(0, 0);
    for (int i = 0; i < 2 * HeldItems; ++i)
        machine.AddInterpItem(CInterpItem::MakeMotion({1, 0, 0, 0}));
    machine.MarkPlanEnd();
    machine.EndPlanning();
    RunActionList(machine, {CVMStep{&CVirtualMachine::stepStartFifoRun, {}, "Start"},
                            CVMStep{&CVirtualMachine::stepWaitFifoDone, {}, "Done"}});
    EXPECT_EQ(peer.getRegister(CardPulses), 2 * HeldItems);
}
