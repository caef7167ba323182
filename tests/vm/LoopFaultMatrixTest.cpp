// The machine loop's fault paths in one table: the kernel cycle feeds the
// card peer's FIFO and sends each arc-marking stretch's heights to the
// follower peer, both through the real drivers over loopback.  A fault meets
// the run at a moment (while the plan is made, while the card runs its FIFO,
// inside the stretch); the run pauses or stops, by itself or by the operator,
// and a resume or a new start follows.  Every row checks what the operator
// relies on: once the run is paused or stopped the card gets no start, no
// continue and no motion item; the follower holds each height once, in
// order, and only while the card is in the stretch the heights belong to;
// the console (or the card's warning) names the cause; the resume or the
// next start cuts on from the right place.
//
// A card that falls silent has a table of its own (LostCard): it is counted
// lost, the pause or stop given then waits for it, and the operator gets a
// working machine back through the program's own paths: the card answering
// again, or two Stops and the program's connection.
//
// The faults that only the follower's curve data meets (a refused curve
// write, a lost reply of the follower, a silent follower) have no row while
// the plan is made or the card runs outside the stretch: there the follower
// exchanges only its status, which meets a pause or stop only in the
// follower steps of their lists, tested with those lists.

#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "FollowingCut.h"
#include "PeerRegisters.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "vm/CFollowCurveTracker.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <string>
#include <thread>

namespace {

enum class Fault { RefusedFifoWrite, RefusedCurveWrite, LostCardReply, LostFollowerReply, FollowerSilent };
enum class Moment { Planning, FifoRunning, InStretch };
enum class Then { PauseResume, StopStart };

struct LoopRow
{
    const char *name;
    Fault fault;
    Moment moment;
    Then then;
};

constexpr int StretchContour = 12;
constexpr int ItemsPerFrame = 10;
constexpr int MinFifoItems = 50;
constexpr int CardTries = 3;
constexpr int FollowerTries = 1;
constexpr int CardReplyTimeoutMs = 1000;
// The follower's one try: an answered exchange of a loaded machine must not
// run out of time and read as a lost reply.
constexpr int FollowerReplyTimeoutMs = 2000;
// The follower's room for curve values during the first run: the first
// batch fills it, so the stretch's last value waits for room.
constexpr int FirstRunRoom = 2;
constexpr int FollowUpRoom = 10;
constexpr int CurveCommandCode = 19;
// A follower firmware the connection accepts.
constexpr int FollowerVersionRegister = 1002;
constexpr int FollowerVersion = 1400;
constexpr int LoopPatienceMs = 60000;
// Kernel cycles after which a cycle that was to act on a fault has acted.
constexpr int SettlingCycles = 20;
// Kernel cycles after which the steps posted before them have run, and the
// action step after them: the cycle under way may have run its immediate
// steps already, the next runs them and then its action step.  While a halt
// waits for a silent card each cycle costs a reopen of its link with all its
// tries, so no more are waited for.
constexpr int CyclesThatTakePostedSteps = 2;

// The plan: contour 12, 40 moves, a stretch of seven moves each 1 mm lower
// than the one before (heights 1 to 7 mm: 6, 15 and 7 mm in threes), 40
// moves.  Each move is told apart by its X count (its place in the plan, from
// 1) and its run by its Y count.
constexpr int StretchFirstMove = 40;
constexpr int StretchLastMove = 46;
constexpr int PlanMoves = 87;
constexpr int ZPulsesPerMm = 100;

int MoveHeightMm(int p_move)
{
    return p_move >= StretchFirstMove && p_move <= StretchLastMove ? p_move - StretchFirstMove + 1 : 0;
}

// The plan's items from move p_from on, as the planner plans a run that
// starts there: the contour's start first, a stretch entered midway begun
// where the run starts.
std::vector<CInterpItem> PlanFrom(int p_run, int p_from)
{
    std::vector<CInterpItem> items{CInterpItem::MakeMarker(CInterpItem::ItemStart, StretchContour)};
    for (int move = p_from; move < PlanMoves; ++move) {
        if (move == std::max(p_from, StretchFirstMove) && move <= StretchLastMove)
            items.push_back(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingBegins));
        items.push_back(CInterpItem::MakeMotion({move + 1, p_run, -ZPulsesPerMm * MoveHeightMm(move), 0}));
        if (move == StretchLastMove)
            items.push_back(CInterpItem::MakeMarker(CInterpItem::ArcMarking, CInterpItem::ArcMarkingEnds));
    }
    return items;
}

// The curve data of the stretch from move p_from on, as the follower's
// record shows one write (see FollowerText).
std::string StretchCurveFrom(int p_from)
{
    std::ostringstream text;
    text << "curve";
    int inGroup = 0;
    int sum = 0;
    for (int move = std::max(p_from, StretchFirstMove); move <= StretchLastMove; ++move) {
        sum += MoveHeightMm(move);
        if (++inGroup == 3 || move == StretchLastMove) {
            text << ' ' << sum * 1000;
            inGroup = 0;
            sum = 0;
        }
    }
    return text.str();
}

// The values of a curve write, two to a word; a last word's empty high half
// holds none (no height of the plan sums to 0).
std::vector<int> CurveValues(const std::vector<int32_t> &p_words)
{
    std::vector<int> values;
    for (size_t i = 0; i < p_words.size(); ++i) {
        values.push_back(int16_t(uint32_t(p_words[i]) & 0xFFFF));
        const int high = int16_t(uint32_t(p_words[i]) >> 16);
        if (high != 0 || i + 1 < p_words.size())
            values.push_back(high);
    }
    return values;
}

bool MovesTheCard(const CardPeer::Request &p_request)
{
    constexpr int FifoFrame = 100;
    constexpr int FifoFrameExtended = 101;
    constexpr int FifoCommand = 104;
    constexpr int StartCommand = 1;
    constexpr int ContinueCommand = 4;
    if (p_request.address == FifoFrame || p_request.address == FifoFrameExtended)
        return true;
    return p_request.address == FifoCommand && !p_request.values.empty() &&
           (p_request.values[0] == StartCommand || p_request.values[0] == ContinueCommand);
}

bool RunIsHeld(int p_state)
{
    return p_state == VMStatePausing || p_state == VMStatePaused || p_state == VMStateHalting ||
           p_state == VMStateIdle || p_state == VMStateBusy;
}

// The operator's pause and stop, made between two kernel cycles as the
// steps that run first in a cycle.
class LoopMachine : public TestMachine
{
public:
    using TestMachine::TestMachine;
    int stepPauseRun(std::vector<QVariant> &)
    {
        PauseProcess();
        return StepDone;
    }
    int stepStopRun(std::vector<QVariant> &)
    {
        StopProcessByOperator();
        return StepDone;
    }
    // The stop the command hub's alarm tick gives of itself.
    int stepAlarmStop(std::vector<QVariant> &)
    {
        StopProcess();
        return StepDone;
    }
};

class LoopMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_machineType = 1;
        hard.m_enableAdvancedFifoMode = false;
        hard.m_followDoneControlOutput.port = 0;
        SetFollowingCut();
        GetRawSysPara()->m_enableSignalCorrection = false;
        GetRawSysPara()->m_autoLaserGate = false;
        // The plan's end: its resume halt lets the FIFO run on at once.
        machine.SetPlcCommandBuilder([this](int, int) {
            machine.AddPLCStep(CVMStep{&CVirtualMachine::stepResumeFifo, {-1}, "Resume"});
        });
        machine.SetFollowerCurveBatchLimit(300);
        machine.Init();
        watchPeers();
        followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, FirstRunRoom);
        // A follower at rest: its moves end at once.
        followerPeer.setRegister(FollowerRunState, 2);
        followerPeer.setRegister(FollowerRunCommand, 0);
        followerPeer.setRegister(FollowerVersionRegister, FollowerVersion);
        ASSERT_EQ(machine.Card()->Open(cardSettings()), 1);
        const CDeviceSettings follower = loopbackSettings(followerPeer.port(), FollowerTries, FollowerReplyTimeoutMs);
        ASSERT_EQ(machine.Follower()->Open(follower), 1);
        machine.SetVersionsAccepted(true, true);
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
        machine.Follower()->Close();
    }

    CDeviceSettings cardSettings()
    {
        return loopbackSettings(cardPeer.port(), CardTries, CardReplyTimeoutMs);
    }

    // The card's moving writes in a state that holds the run, and the
    // follower's commands and curve data, each curve write with whether the
    // card stood in the stretch then.  The hooks run on the peers' threads
    // while the kernel thread waits for their reply.
    void watchPeers()
    {
        cardPeer.setWriteHook([this](const CardPeer::Request &p_request, std::map<int, int32_t> &) {
            const int state = machine.State();
            if (!MovesTheCard(p_request) || !RunIsHeld(state))
                return;
            std::lock_guard<std::mutex> lock(recordMutex);
            heldRunWrites.push_back("register " + std::to_string(p_request.address) + " in state " +
                                    std::to_string(state));
        });
        followerPeer.setWriteHook([this](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            if (p_request.address == FollowerCommand && !p_request.values.empty() &&
                p_request.values[0] == CurveCommandCode) {
                std::lock_guard<std::mutex> lock(recordMutex);
                followerRecord.push_back("command");
            }
            if (p_request.address != FollowerCurve)
                return;
            // The follower's room shrinks by what it takes.
            const std::vector<int> values = CurveValues(p_request.values);
            p_registers[CFollowCurveTracker::FollowerRoomRegister] -= int(values.size());
            std::string text = "curve";
            for (int value : values)
                text += ' ' + std::to_string(value);
            const bool inStretch = cardStandsInStretch();
            std::lock_guard<std::mutex> lock(recordMutex);
            followerRecord.push_back(text);
            if (!inStretch)
                curveOutsideStretch.push_back(text);
        });
    }
    bool cardStandsInStretch()
    {
        int contour = -1;
        int marking = CInterpItem::ArcMarkingEnds;
        for (const auto &ran : cardPeer.ranItems()) {
            contour = ran.first;
            if (ran.second.type == CInterpItem::ArcMarking)
                marking = ran.second.value;
        }
        return contour == StretchContour && marking == CInterpItem::ArcMarkingBegins;
    }

    std::vector<std::string> FollowerRecord()
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        return followerRecord;
    }

    // The moves the card ran, as (X, Y) counts.
    std::vector<std::pair<int, int>> RanMoves()
    {
        std::vector<std::pair<int, int>> moves;
        for (const auto &ran : cardPeer.ranItems())
            if (ran.second.type == CInterpItem::Motion)
                moves.emplace_back(ran.second.axis[0], ran.second.axis[1]);
        return moves;
    }

    void AddItems(const std::vector<CInterpItem> &p_items, size_t p_count)
    {
        for (size_t i = 0; i < p_count && nextItem < p_items.size(); ++i)
            machine.AddInterpItem(p_items[nextItem++]);
    }
    // The place in the FIFO of the item after move p_move, while the whole
    // plan so far waits in the queue.
    int FifoPlaceAfterMove(int p_move)
    {
        const std::vector<CInterpItem> queued = machine.Items().QueuedItems();
        for (size_t i = 0; i < queued.size(); ++i)
            if (queued[i].type == CInterpItem::Motion && queued[i].axis[0] == p_move + 1)
                return int(i) + 1;
        ADD_FAILURE() << "move " << p_move << " is not queued";
        return -1;
    }

    void StartFifoList()
    {
        machine.ClearActionSteps();
        machine.AddActionStep(CVMStep{&CVirtualMachine::stepStartFifoRun, {}, "Start"});
        machine.AddActionStep(CVMStep{&CVirtualMachine::stepWaitFifoDone, {}, "Done"});
        machine.StartActionSteps();
    }
    void Operator(int (LoopMachine::*p_step)(std::vector<QVariant> &))
    {
        machine.PostImmediateStep(CVMStep{static_cast<CVMStep::Callback>(p_step), {}, QString()});
    }
    bool ListThrough() { return machine.Steps().ActionIndex() == machine.Steps().ActionCount(); }
    bool Paused() { return machine.State() == VMStatePaused && HoldsPauseList(machine) && ListThrough(); }
    bool Stopped() { return machine.State() == VMStateBusy && HoldsStopList(machine) && ListThrough(); }
    // Waits for p_cycles kernel cycles more.
    bool Cycles(int p_cycles)
    {
        const qint64 start = machine.Lateness().Count();
        return WaitFor([&] { return machine.Lateness().Count() >= start + p_cycles; }, LoopPatienceMs);
    }
    // A fault the run rides out: it still runs some cycles later, until the
    // operator's pause holds it.
    void GoesOnUntilTheOperatorPauses()
    {
        ASSERT_TRUE(Cycles(SettlingCycles));
        ASSERT_EQ(machine.State(), VMStateFifoRunning) << ConsoleText();
        Operator(&LoopMachine::stepPauseRun);
        ASSERT_TRUE(WaitFor([&] { return Paused(); }, LoopPatienceMs)) << ConsoleText();
    }
    // The run that follows a pause or stop, planned from move p_from as run
    // p_run, to the plan's end.  The card takes its time: it stands at the
    // run's first item for some cycles, and at the stretch's first move
    // until the follower has the stretch's command.
    void RunFollowUp(int p_run, int p_from, size_t p_recordBefore)
    {
        machine.ResetInterpItems(0, 0);
        for (const CInterpItem &item : PlanFrom(p_run, p_from))
            machine.AddInterpItem(item);
        machine.MarkPlanEnd();
        machine.EndPlanning();
        const int ranBefore = int(cardPeer.ranItems().size());
        const int stretchPlace = FifoPlaceAfterMove(std::max(p_from, StretchFirstMove));
        cardPeer.holdFifoAfter(ranBefore + 1);
        StartFifoList();
        ASSERT_TRUE(WaitFor([&] { return int(cardPeer.ranItems().size()) == ranBefore + 1; }, LoopPatienceMs))
            << ConsoleText();
        ASSERT_TRUE(Cycles(SettlingCycles));
        cardPeer.holdFifoAfter(ranBefore + stretchPlace);
        ASSERT_TRUE(WaitFor([&] { return FollowerRecord().size() >= p_recordBefore + 2; }, LoopPatienceMs))
            << ConsoleText();
        cardPeer.holdFifoAfter(-1);
        ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateFifoEnded && ListThrough(); }, LoopPatienceMs))
            << ConsoleText();
    }

    std::string ConsoleText() { return console.Lines().join("\n").toStdString(); }

    // After the run that follows a held run: nothing moved the card while
    // the run was held, and each move of the cut ran once, in order, the
    // first run's and then p_run's from move p_from.
    void ExpectEachMoveOnceAfterTheHold(const std::vector<std::pair<int, int>> &p_ranInFirstRun, int p_run,
                                        int p_from)
    {
        {
            std::lock_guard<std::mutex> lock(recordMutex);
            EXPECT_TRUE(heldRunWrites.empty()) << heldRunWrites.front();
            EXPECT_TRUE(curveOutsideStretch.empty()) << curveOutsideStretch.front();
        }
        std::vector<std::pair<int, int>> expectedMoves(p_ranInFirstRun);
        for (int move = p_from; move < PlanMoves; ++move)
            expectedMoves.emplace_back(move + 1, p_run);
        EXPECT_EQ(RanMoves(), expectedMoves);
    }

    // The first run of p_plan, up to the moment: the plan queued so far, the
    // card standing where the moment has it.
    void RunToMoment(const std::vector<CInterpItem> &p_plan, Moment p_moment, size_t &p_queuedAtMoment);
    // What the card received from request p_from on, p_count of them, as
    // "write R v..." or "read R".
    std::vector<std::string> RequestsFrom(size_t p_from, size_t p_count)
    {
        std::vector<std::string> texts;
        const std::vector<CardPeer::Request> requests = cardPeer.requests();
        for (size_t i = p_from; i < requests.size() && texts.size() < p_count; ++i) {
            std::string text = (requests[i].function == 0x40 ? "write " : "read ") + std::to_string(requests[i].address);
            if (requests[i].function == 0x40)
                for (int32_t value : requests[i].values)
                    text += ' ' + std::to_string(value);
            texts.push_back(text);
        }
        return texts;
    }

    ScopedLiveParameters saved;
    std::mutex recordMutex;
    std::vector<std::string> heldRunWrites;
    std::vector<std::string> followerRecord;
    std::vector<std::string> curveOutsideStretch;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    // The program's own connection finds the peers by these.
    ScopedSysConfig config{{{"MaxFifoItemPerFrame", ItemsPerFrame},
                            {"MinFifoSize", MinFifoItems},
                            {"PRX_IP", "127.0.0.1"},
                            {"PRX_Port", cardPeer.start()},
                            {"PRX_SendRecvRetries", CardTries},
                            {"PRX_SendRecvTimeout", CardReplyTimeoutMs},
                            {"ZF_IP", "127.0.0.1"},
                            {"ZF_Port", followerPeer.start()},
                            {"ZF_SendRecvRetries", FollowerTries},
                            {"ZF_SendRecvTimeout", FollowerReplyTimeoutMs}}};
    ConsoleRecord console;
    LoopMachine machine{console};
    size_t nextItem = 0;
};

// A moment of the first run: how much of the plan is queued, and where the
// card stands.
struct MomentPlan
{
    int lastQueuedMove; // the plan queued up to this move
    int cardStopsAfter; // the card runs up to this move and stands; -1: not started
};

MomentPlan PlanOf(Moment p_moment)
{
    switch (p_moment) {
    case Moment::Planning:
        // 30 items (the contour's start, 29 moves): three frames, less than
        // the FIFO's start size while the plan is still made.
        return {28, -1};
    case Moment::FifoRunning:
        return {59, 19};
    case Moment::InStretch:
        // The third move of the stretch: its first three heights are behind.
        return {59, StretchFirstMove + 2};
    }
    return {};
}

void LoopMachineTest::RunToMoment(const std::vector<CInterpItem> &p_plan, Moment p_moment, size_t &p_queuedAtMoment)
{
    const MomentPlan moment = PlanOf(p_moment);
    machine.ResetInterpItems(0, 0);
    p_queuedAtMoment = size_t(std::find_if(p_plan.begin(), p_plan.end(), [&](const CInterpItem &p_item) {
                                  return p_item.type == CInterpItem::Motion &&
                                         p_item.axis[0] == moment.lastQueuedMove + 1;
                              }) - p_plan.begin()) + 1;
    AddItems(p_plan, p_queuedAtMoment);
    if (moment.cardStopsAfter >= 0)
        cardPeer.holdFifoAfter(FifoPlaceAfterMove(moment.cardStopsAfter));
    StartFifoList();
    ASSERT_TRUE(WaitFor([&] { return int(cardPeer.decodedItems().size()) == int(p_queuedAtMoment); }, LoopPatienceMs))
        << ConsoleText();
    if (moment.cardStopsAfter >= 0) {
        ASSERT_TRUE(WaitFor([&] { return !RanMoves().empty() && RanMoves().back().first == moment.cardStopsAfter + 1; },
                            LoopPatienceMs));
    }
    if (p_moment == Moment::InStretch) {
        ASSERT_TRUE(WaitFor([&] { return FollowerRecord().size() == 2; }, LoopPatienceMs)) << ConsoleText();
        ASSERT_EQ(FollowerRecord(), (std::vector<std::string>{"curve 6000 15000", "command"}));
    }
    ASSERT_EQ(machine.State(), VMStateFifoRunning) << ConsoleText();
}

class LoopFaults : public LoopMachineTest, public ::testing::WithParamInterface<LoopRow>
{
};

// The console line that names a pause the machine makes itself; none when
// the operator (or, for a lost card, the command hub's alarm) pauses.
QString PauseLine(Fault p_fault)
{
    switch (p_fault) {
    case Fault::RefusedFifoWrite:
        return "The card refused the motion items 3 times (result 1006); the run is paused.";
    case Fault::RefusedCurveWrite:
        return QString("The follower refused the curve data of the arc-marking stretch of contour %1 3 times "
                       "(result 1006); the run is paused.")
            .arg(StretchContour);
    default:
        return QString();
    }
}

// The row's name in a failure's message.
void PrintTo(const LoopRow &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

} // namespace

TEST_P(LoopFaults, APausedOrStoppedRunMovesNothingAndTheNextRunCutsOnFromItsPlace)
{
    const LoopRow row = GetParam();
    const std::vector<CInterpItem> plan = PlanFrom(1, 0);

    // The first run, up to the moment.
    size_t queuedAtMoment = 0;
    ASSERT_NO_FATAL_FAILURE(RunToMoment(plan, row.moment, queuedAtMoment));

    // The fault, met by the next frame of the plan or the stretch's next batch.
    const bool cardFault = row.fault == Fault::RefusedFifoWrite || row.fault == Fault::LostCardReply;
    const int cardFrames = int(cardPeer.frameIndexes().size());
    switch (row.fault) {
    case Fault::RefusedFifoWrite:
        cardPeer.refuseWritesTo(100, 3 * CardTries);
        break;
    case Fault::LostCardReply:
        cardPeer.failFifoFrame(cardPeer.getRegister(CardPeer::FifoFrameIndexRegister) + 1, true, 0);
        break;
    case Fault::RefusedCurveWrite:
        followerPeer.refuseWritesTo(FollowerCurve, 3 * FollowerTries);
        break;
    case Fault::LostFollowerReply:
        followerPeer.loseRepliesTo(FollowerCurve, FollowerTries);
        break;
    case Fault::FollowerSilent:
        followerPeer.setDropAll(true);
        break;
    }
    const int followerRequests = followerPeer.requestCount();
    if (cardFault)
        AddItems(plan, ItemsPerFrame);
    else
        followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, FirstRunRoom);

    // What the fault leads to, and the pause or stop after it.
    const QString pauseLine = PauseLine(row.fault);
    switch (row.fault) {
    case Fault::RefusedFifoWrite:
    case Fault::RefusedCurveWrite:
        ASSERT_TRUE(WaitFor([&] { return Paused(); }, LoopPatienceMs)) << ConsoleText();
        break;
    case Fault::LostCardReply:
        // The frame the card took goes again with its batch under its own
        // index; the run goes on.
        ASSERT_TRUE(WaitFor([&] { return int(cardPeer.decodedItems().size()) == int(queuedAtMoment) + ItemsPerFrame &&
                                         machine.Items().QueuedCount() == 0; },
                            LoopPatienceMs));
        ASSERT_GT(int(cardPeer.frameIndexes().size()), cardFrames);
        ASSERT_NO_FATAL_FAILURE(GoesOnUntilTheOperatorPauses());
        break;
    case Fault::LostFollowerReply:
        // The follower took the batch; its reply is lost.
        ASSERT_TRUE(WaitFor([&] { return FollowerRecord().size() >= 3; }, LoopPatienceMs));
        ASSERT_NO_FATAL_FAILURE(GoesOnUntilTheOperatorPauses());
        break;
    case Fault::FollowerSilent:
        // Silent for two exchanges at least, then answering again: the batch
        // that waited goes then, while the card is still in its stretch.
        ASSERT_TRUE(WaitFor([&] { return followerPeer.requestCount() >= followerRequests + 2; }, LoopPatienceMs));
        followerPeer.setDropAll(false);
        ASSERT_TRUE(WaitFor([&] { return FollowerRecord().size() >= 3; }, LoopPatienceMs));
        ASSERT_NO_FATAL_FAILURE(GoesOnUntilTheOperatorPauses());
        break;
    }
    if (!pauseLine.isEmpty()) {
        EXPECT_TRUE(WaitFor([&] { return console.Lines().contains(pauseLine); }, LoopPatienceMs)) << ConsoleText();
    }
    if (row.then == Then::StopStart) {
        Operator(&LoopMachine::stepStopRun);
        ASSERT_TRUE(WaitFor([&] { return Stopped(); }, LoopPatienceMs)) << ConsoleText();
    }
    EXPECT_TRUE(WaitFor([&] { return console.Lines().contains(row.then == Then::StopStart ? "All Stop Done"
                                                                                        : "All Pause Done"); },
                        LoopPatienceMs))
        << ConsoleText();
    const std::vector<std::pair<int, int>> ranInFirstRun = RanMoves();
    const std::vector<std::string> firstRunCurve = FollowerRecord();

    // The resume plans the rest from the first move the card has not run;
    // the new start plans the whole cut again, as run 2.
    cardPeer.refuseWritesTo(100, 0);
    followerPeer.refuseWritesTo(FollowerCurve, 0);
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, FollowUpRoom);
    // The card's next move no longer takes long: a card whose FIFO still ran
    // would run the rest of what it holds now.
    cardPeer.holdFifoAfter(-1);
    EXPECT_EQ(RanMoves(), ranInFirstRun) << "the card ran on while the run was held";
    const int run = row.then == Then::PauseResume ? 1 : 2;
    const int from = row.then == Then::PauseResume ? int(ranInFirstRun.size()) : 0;
    RunFollowUp(run, from, firstRunCurve.size());
    if (HasFatalFailure())
        return;

    ExpectEachMoveOnceAfterTheHold(ranInFirstRun, run, from);
    // The follower: the heights of the first run's stretch, if it got so
    // far, then the stretch of the run that follows with its own command
    // (which goes after the first batch of a stretch, in the cycle that
    // found it).
    std::vector<std::string> expectedCurve;
    if (row.moment == Moment::InStretch) {
        expectedCurve = {"curve 6000 15000", "command"};
        if (row.fault == Fault::LostFollowerReply || row.fault == Fault::FollowerSilent)
            expectedCurve.push_back("curve 7000");
    }
    EXPECT_EQ(firstRunCurve, expectedCurve);
    expectedCurve.push_back(StretchCurveFrom(from));
    expectedCurve.push_back("command");
    EXPECT_EQ(FollowerRecord(), expectedCurve);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoopFaults,
    ::testing::Values(
        LoopRow{"RefusedFifoWriteWhilePlanning_PauseResume", Fault::RefusedFifoWrite, Moment::Planning, Then::PauseResume},
        LoopRow{"RefusedFifoWriteWhilePlanning_StopStart", Fault::RefusedFifoWrite, Moment::Planning, Then::StopStart},
        LoopRow{"RefusedFifoWriteWhileRunning_PauseResume", Fault::RefusedFifoWrite, Moment::FifoRunning, Then::PauseResume},
        LoopRow{"RefusedFifoWriteWhileRunning_StopStart", Fault::RefusedFifoWrite, Moment::FifoRunning, Then::StopStart},
        LoopRow{"RefusedFifoWriteInStretch_PauseResume", Fault::RefusedFifoWrite, Moment::InStretch, Then::PauseResume},
        LoopRow{"RefusedFifoWriteInStretch_StopStart", Fault::RefusedFifoWrite, Moment::InStretch, Then::StopStart},
        LoopRow{"LostCardReplyWhilePlanning_PauseResume", Fault::LostCardReply, Moment::Planning, Then::PauseResume},
        LoopRow{"LostCardReplyWhilePlanning_StopStart", Fault::LostCardReply, Moment::Planning, Then::StopStart},
        LoopRow{"LostCardReplyWhileRunning_PauseResume", Fault::LostCardReply, Moment::FifoRunning, Then::PauseResume},
        LoopRow{"LostCardReplyWhileRunning_StopStart", Fault::LostCardReply, Moment::FifoRunning, Then::StopStart},
        LoopRow{"LostCardReplyInStretch_PauseResume", Fault::LostCardReply, Moment::InStretch, Then::PauseResume},
        LoopRow{"LostCardReplyInStretch_StopStart", Fault::LostCardReply, Moment::InStretch, Then::StopStart},
        LoopRow{"RefusedCurveWriteInStretch_PauseResume", Fault::RefusedCurveWrite, Moment::InStretch, Then::PauseResume},
        LoopRow{"RefusedCurveWriteInStretch_StopStart", Fault::RefusedCurveWrite, Moment::InStretch, Then::StopStart},
        LoopRow{"LostFollowerReplyInStretch_PauseResume", Fault::LostFollowerReply, Moment::InStretch, Then::PauseResume},
        LoopRow{"LostFollowerReplyInStretch_StopStart", Fault::LostFollowerReply, Moment::InStretch, Then::StopStart},
        LoopRow{"FollowerSilentInStretch_PauseResume", Fault::FollowerSilent, Moment::InStretch, Then::PauseResume},
        LoopRow{"FollowerSilentInStretch_StopStart", Fault::FollowerSilent, Moment::InStretch, Then::StopStart}),
    [](const ::testing::TestParamInfo<LoopRow> &p_info) { return std::string(p_info.param.name); });

namespace {

// A card that falls silent under a run is counted lost, and the pause or stop
// given then waits for it.  It answers again while the pause waits, or while
// the stop waits; or it stays silent until a second Stop ends the run in the
// program, and the program's own connection finds it again.  The alarm's own
// stops, given while the pause or the stop waits, leave it waiting.  A card
// that answers and refuses the pause keeps it waiting too, until it takes it.
// A card reached again that holds its reply never holds up the operator's
// Stop.
enum class Recovery {
    AnswersWhilePaused,
    AlarmStopsWhilePausedThenAnswers,
    AnswersWhileStopped,
    AlarmStopsThenAnswers,
    SecondStopThenConnect,
    RefusesThePauseWhileAnswering,
    HeldReplyWhileTheOperatorStops
};

struct LostCardRow
{
    const char *name;
    Moment moment;
    Recovery recovery;
};

void PrintTo(const LostCardRow &p_row, std::ostream *p_stream)
{
    *p_stream << p_row.name;
}

// Items the card runs on after the pause was given, never told of it.
constexpr int RunOnItems = 3;
constexpr int CardFifoControl = 104;
constexpr int AllWrites = 1 << 30;
// Longer than the case waits for the operator's Stop to come back.
constexpr int HeldReplyTimeoutMs = 3 * LoopPatienceMs;
const char *const FifoPauseWrite = "write 104 5";
const char *const FifoStopWrite = "write 104 2";
const char *const FifoClearWrite = "write 104 3";
const char *const ProtocolFlagWrite = "write 1452 1";

const QString PauseWaitsLine("The motion card is lost or does not answer and has not taken the pause: the machine's "
                             "motion is not known. Use the emergency stop. The pause goes to the card as soon as it "
                             "answers again. Stop replaces it with a stop, which also waits until the card takes it; a "
                             "second Stop ends the run in the program.");
// The peer refuses with its exception code 6.
const QString PauseRefusedLine("The motion card refused the pause (result 1006): the machine's motion is not known. Use "
                               "the emergency stop. The pause goes to the card again until it takes it. Stop replaces "
                               "it with a stop, which also waits until the card takes it; a second Stop ends the run in "
                               "the program.");
const QString StopWaitsLine("The motion card is lost or does not answer and has not taken the stop: the machine's "
                            "motion is not known. Use the emergency stop. The stop goes to the card as soon as it "
                            "answers again; Stop ends the run in the program.");
const QString RunEndedLine("The run is ended in the program, but the motion card never took the stop: the machine's "
                           "motion is not known. Use the emergency stop. Connecting the devices again stops and "
                           "clears the card's FIFO first.");

class LostCard : public LoopMachineTest, public ::testing::WithParamInterface<LostCardRow>
{
protected:
    bool Wrote(const std::string &p_write)
    {
        const std::vector<std::string> all = RequestsFrom(0, cardPeer.requests().size());
        return std::find(all.begin(), all.end(), p_write) != all.end();
    }
};

} // namespace

TEST_P(LostCard, NoHaltIsDoneBeforeTheCardTookItAndTheOperatorGetsAWorkingMachineBack)
{
    const LostCardRow row = GetParam();
    const std::vector<CInterpItem> plan = PlanFrom(1, 0);
    size_t queuedAtMoment = 0;
    ASSERT_NO_FATAL_FAILURE(RunToMoment(plan, row.moment, queuedAtMoment));

    if (row.recovery == Recovery::RefusesThePauseWhileAnswering) {
        // Answering every poll, the card refuses the FIFO's pause.
        cardPeer.refuseWritesTo(CardFifoControl, AllWrites);
    } else {
        if (row.recovery == Recovery::HeldReplyWhileTheOperatorStops) {
            // Lost with its link closed; its exchanges wait as long as the
            // case needs for a reply, so that only the card's hold ends one.
            ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.port(), 1, HeldReplyTimeoutMs)), 1);
            cardPeer.stop();
        } else {
            // Silent: nothing reaches the card; lost after its second of
            // silence, with the warning on which the command hub's alarm
            // pauses the run.
            cardPeer.setDeaf(true);
        }
        AddItems(plan, ItemsPerFrame);
        ASSERT_TRUE(WaitFor([&] { return machine.Card()->IsConnected() == 0; }, LoopPatienceMs));
        EXPECT_EQ(machine.GetWarningState(), -1);
    }
    Operator(&LoopMachine::stepPauseRun);
    // The line says whether the card is lost or answers and refused.
    const QString pauseWaitsLine =
        row.recovery == Recovery::RefusesThePauseWhileAnswering ? PauseRefusedLine : PauseWaitsLine;
    ASSERT_TRUE(WaitFor([&] { return console.Lines().contains(pauseWaitsLine); }, LoopPatienceMs)) << ConsoleText();
    EXPECT_FALSE(console.Lines().contains(row.recovery == Recovery::RefusesThePauseWhileAnswering ? PauseWaitsLine
                                                                                                 : PauseRefusedLine));
    EXPECT_EQ(machine.State(), VMStatePaused);
    EXPECT_TRUE(HoldsPauseList(machine));
    EXPECT_EQ(machine.Steps().ActionIndex(), 0) << "the pause list went past \"Process Stop\"";
    // Never told, a running card runs on.
    cardPeer.holdFifoAfter(int(cardPeer.ranItems().size()) + RunOnItems);

    size_t heard = 0;
    switch (row.recovery) {
    case Recovery::HeldReplyWhileTheOperatorStops: {
        // Back, the card holds its reply to the first exchange it gets: the
        // pause's FIFO halt.  The operator's Stop, given from a thread of its
        // own as the window gives it, comes back while the kernel waits for
        // that reply.
        heard = cardPeer.requests().size();
        cardPeer.pushFault({CardPeer::Fault::Hold, 0, 0});
        cardPeer.start(cardPeer.port());
        ASSERT_TRUE(cardPeer.waitRequests(int(heard) + 1, LoopPatienceMs));
        EXPECT_EQ(RequestsFrom(heard, 1), std::vector<std::string>{FifoPauseWrite});
        std::atomic<bool> returned{false};
        std::thread window([&] {
            machine.StopProcessByOperator();
            returned = true;
        });
        EXPECT_TRUE(WaitFor([&] { return returned.load(); }, LoopPatienceMs))
            << "the operator's Stop waited for the card's reply";
        cardPeer.releaseHeldReply();
        window.join();
        ASSERT_TRUE(WaitFor([&] { return Stopped(); }, LoopPatienceMs)) << ConsoleText();
        EXPECT_EQ(RequestsFrom(heard + 1, 2), (std::vector<std::string>{FifoStopWrite, FifoClearWrite}));
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains("All Stop Done"); }, LoopPatienceMs))
            << ConsoleText();
        EXPECT_FALSE(console.Lines().contains("All Pause Done"));
        break;
    }
    case Recovery::RefusesThePauseWhileAnswering:
        // The command hub refuses Resume while the pause waits: a resume
        // would replace it, and the card would never have paused.
        EXPECT_TRUE(machine.IsPauseWaitingForCard());
        EXPECT_EQ(machine.GetWarningState(), 0);
        cardPeer.refuseWritesTo(CardFifoControl, 0);
        ASSERT_TRUE(WaitFor([&] { return Paused(); }, LoopPatienceMs)) << ConsoleText();
        EXPECT_FALSE(machine.IsPauseWaitingForCard());
        break;
    case Recovery::AnswersWhilePaused:
    case Recovery::AlarmStopsWhilePausedThenAnswers:
        if (row.recovery == Recovery::AlarmStopsWhilePausedThenAnswers) {
            Operator(&LoopMachine::stepAlarmStop);
            Operator(&LoopMachine::stepAlarmStop);
            ASSERT_TRUE(Cycles(CyclesThatTakePostedSteps));
            EXPECT_EQ(machine.State(), VMStatePaused) << "the alarm's stop replaced the pause";
            EXPECT_TRUE(HoldsPauseList(machine));
            EXPECT_TRUE(machine.IsPauseWaitingForCard());
        }
        heard = cardPeer.requests().size();
        cardPeer.setDeaf(false);
        ASSERT_TRUE(WaitFor([&] { return Paused(); }, LoopPatienceMs)) << ConsoleText();
        EXPECT_EQ(RequestsFrom(heard, 1), std::vector<std::string>{FifoPauseWrite});
        // The list's last line, passed on by the console's writer thread.
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains("All Pause Done"); }, LoopPatienceMs))
            << ConsoleText();
        EXPECT_GT(console.Lines().indexOf("All Pause Done"), console.Lines().indexOf(PauseWaitsLine));
        EXPECT_FALSE(console.Lines().contains(StopWaitsLine));
        break;
    case Recovery::AnswersWhileStopped:
    case Recovery::AlarmStopsThenAnswers:
        Operator(&LoopMachine::stepStopRun);
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains(StopWaitsLine); }, LoopPatienceMs)) << ConsoleText();
        if (row.recovery == Recovery::AlarmStopsThenAnswers) {
            Operator(&LoopMachine::stepAlarmStop);
            Operator(&LoopMachine::stepAlarmStop);
            ASSERT_TRUE(Cycles(CyclesThatTakePostedSteps));
            EXPECT_FALSE(console.Lines().contains(RunEndedLine)) << "the alarm's stop ended the run";
        }
        EXPECT_EQ(machine.State(), VMStateHalting);
        EXPECT_TRUE(HoldsStopList(machine));
        EXPECT_EQ(machine.Steps().ActionIndex(), 0) << "the stop list went past \"Process Stop\"";
        heard = cardPeer.requests().size();
        cardPeer.setDeaf(false);
        ASSERT_TRUE(WaitFor([&] { return Stopped(); }, LoopPatienceMs)) << ConsoleText();
        EXPECT_EQ(RequestsFrom(heard, 2), (std::vector<std::string>{FifoStopWrite, FifoClearWrite}));
        // The list's last line, passed on by the console's writer thread: the
        // lines before it are written then.
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains("All Stop Done"); }, LoopPatienceMs))
            << ConsoleText();
        EXPECT_FALSE(console.Lines().contains("All Pause Done"));
        EXPECT_GT(console.Lines().indexOf("All Stop Done"), console.Lines().indexOf(StopWaitsLine));
        break;
    case Recovery::SecondStopThenConnect:
        Operator(&LoopMachine::stepStopRun);
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains(StopWaitsLine); }, LoopPatienceMs)) << ConsoleText();
        Operator(&LoopMachine::stepStopRun);
        ASSERT_TRUE(WaitFor([&] { return console.Lines().contains(RunEndedLine); }, LoopPatienceMs)) << ConsoleText();
        ASSERT_TRUE(WaitFor([&] { return machine.State() == VMStateIdle; }, LoopPatienceMs));
        EXPECT_FALSE(console.Lines().contains("All Pause Done"));
        EXPECT_FALSE(console.Lines().contains("All Stop Done"));
        // The card answers again; the program's reconnection finds it.
        heard = cardPeer.requests().size();
        cardPeer.setDeaf(false);
        machine.DisconnectDevices();
        machine.ConnectDevices();
        ASSERT_TRUE(WaitFor([&] { return Wrote(ProtocolFlagWrite); }, LoopPatienceMs)) << ConsoleText();
        EXPECT_EQ(RequestsFrom(heard, 2), (std::vector<std::string>{FifoStopWrite, FifoClearWrite}));
        EXPECT_EQ(machine.Card()->IsConnected(), 1);
        break;
    }

    // Halted, the card runs nothing more of what it holds.
    const std::vector<std::pair<int, int>> ranInFirstRun = RanMoves();
    cardPeer.holdFifoAfter(-1);
    EXPECT_EQ(RanMoves(), ranInFirstRun) << "the card ran on after its halt";
    EXPECT_TRUE(WaitFor([&] { return machine.GetWarningState() == 0; }, LoopPatienceMs));

    // The resume cuts on from where the card stood; a new start cuts the
    // whole plan again.
    followerPeer.setRegister(CFollowCurveTracker::FollowerRoomRegister, FollowUpRoom);
    const bool resume = row.recovery == Recovery::AnswersWhilePaused ||
                        row.recovery == Recovery::AlarmStopsWhilePausedThenAnswers ||
                        row.recovery == Recovery::RefusesThePauseWhileAnswering;
    const int run = resume ? 1 : 2;
    const int from = resume ? int(ranInFirstRun.size()) : 0;
    RunFollowUp(run, from, FollowerRecord().size());
    if (HasFatalFailure())
        return;
    ExpectEachMoveOnceAfterTheHold(ranInFirstRun, run, from);
    EXPECT_EQ(FollowerRecord(), (std::vector<std::string>{StretchCurveFrom(from), "command"}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LostCard,
    ::testing::Values(
        LostCardRow{"WhilePlanning_AnswersWhilePaused", Moment::Planning, Recovery::AnswersWhilePaused},
        LostCardRow{"WhilePlanning_SecondStopThenConnect", Moment::Planning, Recovery::SecondStopThenConnect},
        LostCardRow{"WhileRunning_AnswersWhilePaused", Moment::FifoRunning, Recovery::AnswersWhilePaused},
        LostCardRow{"WhileRunning_AlarmStopsWhilePausedThenAnswers", Moment::FifoRunning,
                    Recovery::AlarmStopsWhilePausedThenAnswers},
        LostCardRow{"WhileRunning_AnswersWhileStopped", Moment::FifoRunning, Recovery::AnswersWhileStopped},
        LostCardRow{"WhileRunning_AlarmStopsThenAnswers", Moment::FifoRunning, Recovery::AlarmStopsThenAnswers},
        LostCardRow{"WhileRunning_SecondStopThenConnect", Moment::FifoRunning, Recovery::SecondStopThenConnect},
        LostCardRow{"WhileRunning_RefusesThePauseWhileAnswering", Moment::FifoRunning,
                    Recovery::RefusesThePauseWhileAnswering},
        LostCardRow{"WhileRunning_HeldReplyWhileTheOperatorStops", Moment::FifoRunning,
                    Recovery::HeldReplyWhileTheOperatorStops}),
    [](const ::testing::TestParamInfo<LostCardRow> &p_info) { return std::string(p_info.param.name); });
