#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "FollowingCut.h"
#include "MachineWithPeers.h"
#include "PeerRegisters.h"
#include "devices/CAtlasMCDevice.h"
#include "devices/CLumaZFDevice.h"
#include "vm/CFollowCurveTracker.h"
#include "vm/CVMItemQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr int Contour = 12;
// The writes of one batch the follower refuses in a row before the run
// pauses; each write gets the link's three tries.
constexpr int RefusedWritesBeforePause = 3;

// One stretch of seven motion items on the contour, Z down p_pulses more at
// each: at p_pulses 100, 1 mm to 7 mm.
void QueueStretch(CVMItemQueue &p_items, int p_pulses)
{
    p_items.Reset(0, 0);
    p_items.Add(CInterpItem::MakeMarker(CInterpItem::ItemStart, Contour));
    p_items.Add(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingBegins));
    for (int i = 1; i <= 7; ++i)
        p_items.Add(CInterpItem::MakeMotion({0, 0, -p_pulses * i, 0}));
    p_items.Add(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingEnds));
}

void ReachStretchOn(CardPeer &p_cardPeer, int p_contour)
{
    p_cardPeer.setRegister(CardTubeCurveFlag, CFollowCurveTracker::CurveReached);
    p_cardPeer.setRegister(CardContourIndex, p_contour);
}

// The curve words the follower took (not those it refused), one entry per
// write.  The peer's hook runs on its own thread.
class TakenCurve
{
public:
    explicit TakenCurve(CardPeer &p_peer) : m_peer(p_peer)
    {
        m_peer.setWriteHook([this](const CardPeer::Request &p_request, std::map<int, int32_t> &) {
            if (p_request.address != FollowerCurve)
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_writes.push_back(p_request.values);
        });
    }
    ~TakenCurve() { m_peer.setWriteHook(CardPeer::WriteHook()); }
    TakenCurve(const TakenCurve &) = delete;
    TakenCurve &operator=(const TakenCurve &) = delete;
    std::vector<std::vector<int32_t>> Writes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }

private:
    CardPeer &m_peer;
    std::mutex m_mutex;
    std::vector<std::vector<int32_t>> m_writes;
};

class CurveTracker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetFollowingCut();
        ASSERT_EQ(card.Open(loopbackSettings(cardPeer.start())), 1);
        ASSERT_EQ(follower.Open(loopbackSettings(followerPeer.start())), 1);
        followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, 2);
        QueueStretch(items, 100);
    }
    void TearDown() override
    {
        card.Close();
        follower.Close();
    }

    void ReachStretch(int p_contour) { ReachStretchOn(cardPeer, p_contour); }
    void Track() { tracker.Track(card, &follower, items, 300); }
    std::vector<std::pair<int, std::vector<int32_t>>> FollowerWritesTo(int p_register)
    {
        std::vector<std::pair<int, std::vector<int32_t>>> writes;
        for (const auto &write : followerPeer.writes())
            if (write.first == p_register)
                writes.push_back(write);
        return writes;
    }
    bool CardFlagWritten()
    {
        for (const auto &write : cardPeer.writes())
            if (write.first == CardTubeCurveFlag)
                return true;
        return false;
    }

    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    CAtlasMCDevice card;
    CLumaZFDevice follower;
    CVMItemQueue items;
    CFollowCurveTracker tracker;
};

} // namespace

TEST_F(CurveTracker, AReachedStretchGoesToTheFollowerInMergedBatchesAsItHasRoom)
{
    ReachStretch(Contour);
    Track();
    // Heights 1 to 7 mm summed in threes: 6, 15 and 7 mm; room for two now.
    EXPECT_EQ(tracker.Profile(), QList<double>({6.0, 15.0, 7.0}));
    auto curve = FollowerWritesTo(FollowerCurve);
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].second, CurveWords({6000, 15000}));
    const auto commands = FollowerWritesTo(FollowerCommand);
    ASSERT_EQ(commands.size(), 1u);
    // Mode + 1, the layer's curve height in micrometres, the change time, 0,
    // the merge count times the interpolation cycle.
    EXPECT_EQ(commands[0].second, (std::vector<int32_t>{19, 2, 1500, 40, 0, 750}));
    EXPECT_EQ(cardPeer.getRegister(CardTubeCurveFlag), 0);

    // The rest in the next cycle, then nothing more.
    Track();
    curve = FollowerWritesTo(FollowerCurve);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[1].second, CurveWords({7000}));
    Track();
    EXPECT_EQ(FollowerWritesTo(FollowerCurve).size(), 2u);
    EXPECT_EQ(FollowerWritesTo(FollowerCommand).size(), 1u);
}

TEST_F(CurveTracker, AContourWithoutAKeptStretchSendsNothingAndLeavesTheCardsFlag)
{
    ReachStretch(99);
    Track();
    EXPECT_TRUE(followerPeer.writes().empty());
    EXPECT_FALSE(CardFlagWritten());
    EXPECT_EQ(cardPeer.getRegister(CardTubeCurveFlag), 1);
}

// Without the follower's answer on its room nothing is known to fit: the
// batch waits for the next cycle instead of going out with a guessed size.
TEST_F(CurveTracker, AFailedReadOfTheFollowersRoomSendsNoCurveData)
{
    ReachStretch(Contour);
    // Every try of the read is refused.
    for (int attempt = 0; attempt < 3; ++attempt)
        followerPeer.pushFault({CardPeer::Fault::Exception, 0, 2});
    Track();
    EXPECT_TRUE(FollowerWritesTo(FollowerCurve).empty());
    EXPECT_EQ(tracker.NextIndex(), 0);
    EXPECT_EQ(FollowerWritesTo(FollowerCommand).size(), 1u);
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, 10);
    Track();
    const auto curve = FollowerWritesTo(FollowerCurve);
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].second, CurveWords({6000, 15000, 7000}));
}

// A Z pulse equivalent of 0 (inside the parameter's range) is taken as 1,
// as in every other conversion, instead of making infinite heights.
TEST_F(CurveTracker, AZeroPulseEquivalentCountsAsOne)
{
    GetHardPara()->m_axes[AxisSlotB2ZV].pulsesPerUnit = 0.0;
    ReachStretch(Contour);
    Track();
    ASSERT_EQ(tracker.Profile().size(), 3);
    for (double height : tracker.Profile())
        EXPECT_TRUE(std::isfinite(height));
    EXPECT_EQ(tracker.Profile(), QList<double>({600.0, 1500.0, 700.0}));
}

// A value the follower's word cannot hold refuses the stretch before any
// write: the refusal carries no write's result.
TEST_F(CurveTracker, AValueBeyondTheWordRefusesTheStretchWithoutAWriteResult)
{
    QueueStretch(items, 300); // sums of 18, 45 and 21 mm
    ReachStretch(Contour);
    const std::optional<CFollowCurveTracker::Refusal> refusal = tracker.Track(card, &follower, items, 300);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->valueBeyondWord, std::optional<double>(45.0));
    EXPECT_FALSE(refusal->writeResult);
    EXPECT_TRUE(FollowerWritesTo(FollowerCurve).empty());
}

struct OffCase
{
    const char *name;
    int connectType;
    bool disableFollow;
    bool dryCut;
};

class CurveTrackerOff : public CurveTracker, public ::testing::WithParamInterface<OffCase>
{
};

TEST_P(CurveTrackerOff, WithoutFollowingTheStretchIsLeftAlone)
{
    const OffCase c = GetParam();
    GetHardPara()->m_zfConnectType = c.connectType;
    GetLayerPara(0)->m_disableFollow = c.disableFollow;
    GetRawSysPara()->m_dryCut = c.dryCut;
    ReachStretch(Contour);
    Track();
    EXPECT_TRUE(followerPeer.writes().empty());
    EXPECT_FALSE(CardFlagWritten());
    std::vector<CInterpItem> stretch;
    EXPECT_TRUE(items.TakeStretch(Contour, stretch));
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveTrackerOff,
                         ::testing::Values(OffCase{"NoFollower", 0, false, false},
                                           OffCase{"FollowDisabled", 1, true, false},
                                           OffCase{"DryCut", 1, false, true}),
                         [](const auto &p_case) { return std::string(p_case.param.name); });

TEST_F(CurveTracker, LeavingTheStretchClearsTheFlagAndStopsTheBatches)
{
    ReachStretch(Contour);
    Track();
    ASSERT_TRUE(tracker.IsPending());
    cardPeer.clearRequests();
    cardPeer.setRegister(CardTubeCurveFlag, CFollowCurveTracker::CurveLeft);
    Track();
    EXPECT_FALSE(tracker.IsPending());
    EXPECT_TRUE(CardFlagWritten());
    EXPECT_EQ(cardPeer.getRegister(CardTubeCurveFlag), 0);
    Track();
    EXPECT_EQ(FollowerWritesTo(FollowerCurve).size(), 1u);
}

// A write the follower refuses leaves its batch to go again in the next
// cycle: the follower takes every batch, in order, so that each value keeps
// its place against the cut.
TEST_F(CurveTracker, ARefusedBatchIsSentAgainAndTheFollowerTakesEveryBatchInOrder)
{
    TakenCurve taken(followerPeer);
    ReachStretch(Contour);
    // Every try of the first write.
    followerPeer.refuseWritesTo(FollowerCurve, 3);
    Track();
    EXPECT_TRUE(taken.Writes().empty());
    EXPECT_EQ(tracker.NextIndex(), 0);
    Track();
    Track();
    EXPECT_EQ(taken.Writes(), (std::vector<std::vector<int32_t>>{CurveWords({6000, 15000}), CurveWords({7000})}));
    EXPECT_EQ(tracker.NextIndex(), 3);
    EXPECT_EQ(FollowerWritesTo(FollowerCommand).size(), 1u);
}

struct RunCase
{
    const char *name;
    bool wordPerValue;
    double pulsesPerMm;
    int pulses;       // the stretch's Z step, see QueueStretch
    int refusedTries; // of curve writes, from the first
    const char *line; // the pause's line; none: the stretch goes whole
    std::vector<int32_t> taken;
};

// The machine's tracking of a run: a stretch the follower cannot take whole
// pauses the run with a line naming it, instead of the follower missing part
// of it.  A height change its word cannot hold sends nothing of the stretch;
// one word per value holds what two to a word cannot.
class CurveTrackerRun : public MachineWithPeers, public ::testing::WithParamInterface<RunCase>
{
protected:
    void BeforeInit() override { SetFollowingCut(); }
};

TEST_P(CurveTrackerRun, AStretchTheFollowerCannotTakeWholePausesTheRunNamingIt)
{
    const RunCase c = GetParam();
    GetRawSysPara()->m_followerCurveWordPerValue = c.wordPerValue;
    GetHardPara()->m_axes[AxisSlotB2ZV].pulsesPerUnit = c.pulsesPerMm;
    machine.SetFollowerCurveBatchLimit(300);
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, 10);
    followerPeer.refuseWritesTo(FollowerCurve, c.refusedTries);
    TakenCurve taken(followerPeer);
    QueueStretch(machine.Items(), c.pulses);
    machine.SetState(VMStateFifoRunning);
    ReachStretchOn(cardPeer, Contour);
    // Each cycle's write gets the link's three tries; the run goes on while
    // the follower may still take the batch.
    for (int cycle = 1; cycle <= RefusedWritesBeforePause; ++cycle) {
        machine.TrackFinishedContourItems();
        if (c.refusedTries > 0 && cycle < RefusedWritesBeforePause) {
            EXPECT_EQ(machine.State(), VMStateFifoRunning) << cycle;
        }
    }
    EXPECT_EQ(cardPeer.getRegister(CardTubeCurveFlag), 0);
    if (!c.line) {
        EXPECT_EQ(machine.State(), VMStateFifoRunning);
        EXPECT_EQ(taken.Writes(), std::vector<std::vector<int32_t>>{c.taken});
        return;
    }
    EXPECT_TRUE(Written(c.line)) << console.Lines().join("\n").toStdString();
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(HoldsPauseList(machine));
    EXPECT_TRUE(taken.Writes().empty());
    EXPECT_FALSE(machine.CurveTracker().IsPending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveTrackerRun,
    ::testing::Values(
        // 3 mm to 21 mm a cycle: sums of 18, 45 and 21 mm.
        RunCase{"BeyondTwoToAWord", false, 100, 300, 0,
                "The height change 45 mm of the arc-marking stretch of contour 12 does not fit the follower's curve "
                "data; the run is paused.",
                {}},
        RunCase{"HeldByAWordPerValue", true, 100, 300, 0, nullptr, {18000000, 45000000, 21000000}},
        // Sums of 1800, 4500 and 2100 mm.
        RunCase{"BeyondAWordPerValue", true, 10, 3000, 0,
                "The height change 4500 mm of the arc-marking stretch of contour 12 does not fit the follower's "
                "curve data; the run is paused.",
                {}},
        RunCase{"RefusedEveryTime", false, 100, 100, 3 * RefusedWritesBeforePause,
                "The follower refused the curve data of the arc-marking stretch of contour 12 3 times (result 1006); "
                "the run is paused.",
                {}}),
    [](const auto &p_case) { return std::string(p_case.param.name); });

namespace {

struct EndCase
{
    const char *name;
    int (CVirtualMachine::*end)();
};

// The follower's writes as (register, words), in order: curve data and
// commands.
std::vector<std::pair<int, std::vector<int32_t>>> FollowerCurveAndCommands(CardPeer &p_peer)
{
    std::vector<std::pair<int, std::vector<int32_t>>> writes;
    for (const auto &write : p_peer.writes())
        if (write.first == FollowerCurve || write.first == FollowerCommand)
            writes.push_back(write);
    return writes;
}

class CurveTrackerAcrossRuns : public MachineWithPeers, public ::testing::WithParamInterface<EndCase>
{
protected:
    void BeforeInit() override { SetFollowingCut(); }
};

} // namespace

// The run ends (paused or stopped) while the follower still lacks the rest of
// a stretch; the next run's plan holds the same stretch.  Nothing of the
// earlier run reaches the follower in the next one: the stretch, once the
// card reaches it again, goes whole, behind its own follow-curve command.
TEST_P(CurveTrackerAcrossRuns, AStretchCutShortGoesAnewWithItsCommandInTheNextRun)
{
    machine.SetFollowerCurveBatchLimit(300);
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, 2);
    QueueStretch(machine.Items(), 100);
    machine.SetState(VMStateFifoRunning);
    ReachStretchOn(cardPeer, Contour);
    machine.TrackFinishedContourItems();
    const auto firstRun = FollowerCurveAndCommands(followerPeer);
    ASSERT_EQ(firstRun.size(), 2u);
    ASSERT_EQ(firstRun[0], std::make_pair(FollowerCurve, CurveWords({6000, 15000})));
    ASSERT_EQ(firstRun[1].first, FollowerCommand);

    (machine.*GetParam().end)();
    EXPECT_FALSE(machine.CurveTracker().IsPending());

    // The next run: the card has not reached the stretch yet.
    QueueStretch(machine.Items(), 100);
    machine.SetState(VMStateFifoRunning);
    machine.TrackFinishedContourItems();
    EXPECT_EQ(FollowerCurveAndCommands(followerPeer), firstRun);
    EXPECT_FALSE(machine.CurveTracker().IsPending());

    ReachStretchOn(cardPeer, Contour);
    machine.TrackFinishedContourItems();
    machine.TrackFinishedContourItems();
    auto expected = firstRun;
    expected.insert(expected.end(), firstRun.begin(), firstRun.end());
    expected.emplace_back(FollowerCurve, CurveWords({7000}));
    EXPECT_EQ(FollowerCurveAndCommands(followerPeer), expected);
}

// The operator's pause or stop lands while the kernel thread's cycle is past
// its state check and the card has just reached a stretch: the tracker then
// reads the card under a plan that is over.  Nothing of that plan's stretch
// reaches the follower; the next run, started as its start list starts it,
// sends its own stretch whole behind its command once the card reaches it.
TEST_P(CurveTrackerAcrossRuns, AStretchReachedAsItsPlanEndsNeverReachesTheFollower)
{
    machine.SetFollowerCurveBatchLimit(300);
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, 2);
    QueueStretch(machine.Items(), 100);
    machine.SetState(VMStateFifoRunning);
    ReachStretchOn(cardPeer, Contour);

    (machine.*GetParam().end)();
    machine.TrackFinishedContourItems();
    EXPECT_EQ(FollowerCurveAndCommands(followerPeer), (std::vector<std::pair<int, std::vector<int32_t>>>{}));
    EXPECT_FALSE(machine.CurveTracker().IsPending());

    QueueStretch(machine.Items(), 100);
    ASSERT_EQ(Run(&CVirtualMachine::stepStartFifoRun), 1);
    machine.TrackFinishedContourItems();
    EXPECT_EQ(FollowerCurveAndCommands(followerPeer), (std::vector<std::pair<int, std::vector<int32_t>>>{}));

    ReachStretchOn(cardPeer, Contour);
    machine.TrackFinishedContourItems();
    machine.TrackFinishedContourItems();
    const auto writes = FollowerCurveAndCommands(followerPeer);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0], std::make_pair(FollowerCurve, CurveWords({6000, 15000})));
    EXPECT_EQ(writes[1].first, FollowerCommand);
    EXPECT_EQ(writes[2], std::make_pair(FollowerCurve, CurveWords({7000})));
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveTrackerAcrossRuns,
                         ::testing::Values(EndCase{"Paused", &CVirtualMachine::PauseProcess},
                                           EndCase{"Stopped", &CVirtualMachine::StopProcess}),
                         [](const auto &p_case) { return std::string(p_case.param.name); });

namespace {

// The follower's curve store as these cases need it: what it took, in order,
// each write's values in millimetres ("6 15"), and the commands it got
// ("command"); its room shrinks by what it takes.  One word per value, so
// that a write's words are its values.  A try repeated under its sequence
// number is told apart, as the device does, and a write can be lost on its
// way: the follower never sees it.  The peer's hook runs on its own thread.
class FollowerCurveStore
{
public:
    FollowerCurveStore(CardPeer &p_peer, int p_room) : m_peer(p_peer)
    {
        m_peer.setRegister(CFollowCurveTracker::FollowerRoomRegister, p_room);
        m_peer.setWriteHook([this](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (p_request.address == FollowerCommand)
                m_held.push_back("command");
            if (p_request.address != FollowerCurve || p_request.sequence == m_lastSequence)
                return;
            m_lastSequence = p_request.sequence;
            if (m_loseNext) {
                m_loseNext = false;
                return;
            }
            QStringList values;
            for (int32_t word : p_request.values)
                values << QString::number(word / WordsPerMm);
            m_held.push_back(values.join(' ').toStdString());
            p_registers[CFollowCurveTracker::FollowerRoomRegister] -= int(p_request.values.size());
        });
    }
    ~FollowerCurveStore() { m_peer.setWriteHook(CardPeer::WriteHook()); }
    FollowerCurveStore(const FollowerCurveStore &) = delete;
    FollowerCurveStore &operator=(const FollowerCurveStore &) = delete;

    void LoseNextWrite()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loseNext = true;
    }
    std::vector<std::string> Held()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held;
    }

private:
    static constexpr int32_t WordsPerMm = 1000000;
    CardPeer &m_peer;
    std::mutex m_mutex;
    std::vector<std::string> m_held;
    int m_lastSequence = -1;
    bool m_loseNext = false;
};

// The follower's requests of one tracking cycle, in order, and what becomes
// of each: its reply lost, or the request lost on its way with no reply.
enum class FollowerFault { None, ReplyLost, Lost };

enum class AfterLostReply { RunOn, OperatorPause, OperatorStop, MachinePause };

struct LostReplyCase
{
    const char *name;
    std::vector<std::vector<FollowerFault>> cycles; // reaching the stretch first
    AfterLostReply after;
    const char *line; // the machine's pause; none: the run goes on
    std::vector<std::string> held;
};

// The follower's link makes one try an exchange, as on a link that tries no
// more: a lost reply is the exchange's outcome.  Each lost reply costs the
// time-out, long enough that no answered exchange of a loaded machine misses
// it.
class CurveTrackerLostReply : public MachineWithPeers, public ::testing::WithParamInterface<LostReplyCase>
{
protected:
    void BeforeInit() override
    {
        SetFollowingCut();
        GetRawSysPara()->m_followerCurveWordPerValue = true;
    }
    void SetUp() override
    {
        MachineWithPeers::SetUp();
        machine.Follower()->Close();
        ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.port(), 1, ReplyTimeoutMs)), 1);
        machine.SetFollowerCurveBatchLimit(2);
    }
    void Cycle(const std::vector<FollowerFault> &p_faults)
    {
        for (FollowerFault fault : p_faults) {
            if (fault == FollowerFault::Lost)
                store.LoseNextWrite();
            followerPeer.pushFault({fault == FollowerFault::None ? CardPeer::Fault::None : CardPeer::Fault::Drop});
        }
        machine.TrackFinishedContourItems();
    }
    // A run of the stretch's plan, before the card reaches the stretch.
    void StartRun()
    {
        QueueStretch(machine.Items(), 100);
        machine.SetState(VMStateFifoRunning);
    }

    static constexpr int ReplyTimeoutMs = 2000;
    FollowerCurveStore store{followerPeer, 10};
};

} // namespace

// The follower takes a batch, or never sees it, and the reply is lost.  The
// batch is not sent again unless the follower's room shows that it did not
// take it; a room that cannot tell, or cannot be read, pauses the run naming
// the stretch.  Whatever ends the run, the follower holds each value of a
// run once, in order, and a later run sends its stretch anew behind its own
// command.
TEST_P(CurveTrackerLostReply, ABatchWhoseReplyWasLostReachesTheFollowerOnce)
{
    const LostReplyCase c = GetParam();
    StartRun();
    ReachStretchOn(cardPeer, Contour);
    for (const std::vector<FollowerFault> &faults : c.cycles)
        Cycle(faults);
    switch (c.after) {
    case AfterLostReply::RunOn:
        EXPECT_EQ(machine.State(), VMStateFifoRunning);
        EXPECT_EQ(store.Held(), c.held);
        return;
    case AfterLostReply::OperatorPause:
        machine.PauseProcess();
        break;
    case AfterLostReply::OperatorStop:
        machine.StopProcess();
        break;
    case AfterLostReply::MachinePause:
        EXPECT_TRUE(HoldsPauseList(machine));
        break;
    }
    EXPECT_FALSE(machine.CurveTracker().IsPending());
    if (c.line)
        EXPECT_TRUE(Written(c.line)) << console.Lines().join("\n").toStdString();

    // The resumed run, or the next one: nothing of the earlier run is sent
    // before the card reaches the stretch again.
    StartRun();
    Cycle({});
    ReachStretchOn(cardPeer, Contour);
    Cycle({});
    Cycle({});
    EXPECT_EQ(machine.State(), VMStateFifoRunning);
    EXPECT_EQ(store.Held(), c.held);
}

namespace {

using FF = FollowerFault;
// Reaching the stretch: the room read, the first batch's write, the command.
const std::vector<FF> TakenReplyLost{FF::None, FF::ReplyLost};
const std::vector<FF> LostOnItsWay{FF::None, FF::Lost};
const std::vector<std::string> AnewAfterFirstBatch{"6 15", "command", "6 15", "command", "7"};
constexpr const char *LostReplyLine = "The follower's reply to a curve data batch of the arc-marking stretch of contour "
                                      "12 was lost (result -2) and whether it took the batch cannot be told; the run "
                                      "is paused.";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveTrackerLostReply,
    ::testing::Values(
        // Its room shrank by the batch: the rest follows.
        LostReplyCase{"TakenThenTheRest", {TakenReplyLost, {}}, AfterLostReply::RunOn, nullptr,
                      {"6 15", "command", "7"}},
        LostReplyCase{"TakenThenPaused", {TakenReplyLost}, AfterLostReply::OperatorPause, nullptr,
                      AnewAfterFirstBatch},
        LostReplyCase{"TakenThenStopped", {TakenReplyLost}, AfterLostReply::OperatorStop, nullptr,
                      AnewAfterFirstBatch},
        // Its room as before: not taken, or taken and run off since.
        LostReplyCase{"NeverSeen", {LostOnItsWay, {}}, AfterLostReply::MachinePause, LostReplyLine,
                      {"command", "6 15", "command", "7"}},
        // Its room never read: the follower fell silent.
        LostReplyCase{"TakenThenSilent", {TakenReplyLost, {FF::ReplyLost}, {FF::ReplyLost}},
                      AfterLostReply::MachinePause, LostReplyLine, AnewAfterFirstBatch}),
    [](const auto &p_case) { return std::string(p_case.param.name); });
