#include "HoleDispatchFixture.h"
#include "RecordingItemStore.h"
#include "RecordingReceiver.h"

#include "nc/RecoveryItemProperties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace NCAlgorithm;

namespace {

// Two 25 x 25 holes, at y 100 and 200, each 100 long.
const Hole ResumeHoleA{-10.0, 100.0, 25.0, 25.0};
const Hole ResumeHoleB{-10.0, 200.0, 25.0, 25.0};
// Item ids: 10 jump, 11 hole A, 12 jump, 13 hole B, 14 final jump.
constexpr int ResumeFirstId = 10;
constexpr double StepSpeed = 10.0;

CAxisCoord ResumeOrigin()
{
    CAxisCoord origin;
    origin.values = {100.0, 50.0, 30.0, 0.0, 0.0, 0.0};
    return origin;
}

class DispatcherResume : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holes = MakeHoleDocument({ResumeHoleA, ResumeHoleB});
        RegisterRecoveryItemStore(&store);
    }
    void TearDown() override { RegisterRecoveryItemStore(nullptr); }

    void SetUpAt(NCDispatcherEx &p_dispatcher, int p_itemId, double p_holeNatura, int p_count,
                 const Hole &p_hole)
    {
        SetUpHoleDispatcher(p_dispatcher, holes, &receiver, ResumeOrigin(), ResumeFirstId);
        const CAxisCoord stop = OnTopFace(ResumeOrigin(), p_hole.PointAt(p_holeNatura));
        p_dispatcher.SetStopPosition(stop);
        p_dispatcher.SetMachineProgress(p_itemId, p_count);
        p_dispatcher.SetAxisPos(stop);
    }

    DispatchParameters parameters;
    HoleDocument holes;
    RecordingReceiver receiver;
    RecordingItemStore store;
};

// The largest path advance of one cycle among the reported positions (each
// walked stretch reports from 0 again).
double LargestAdvance(const std::vector<double> &p_naturas)
{
    double largest = 0.0;
    for (size_t i = 1; i < p_naturas.size(); ++i)
        if (p_naturas[i] > p_naturas[i - 1])
            largest = std::max(largest, p_naturas[i] - p_naturas[i - 1]);
    return largest;
}

void ExpectSamePosition(const CAxisCoord &p_actual, const CAxisCoord &p_expected, const char *p_what)
{
    // Whole pulses: within one pulse per axis and a little for the remainders.
    for (int axis : {0, 1, 2})
        EXPECT_NEAR(p_actual[axis], p_expected[axis], 0.002) << p_what << " axis " << axis;
    EXPECT_NEAR(p_actual[4], p_expected[4], 2.0 / RotationPulses) << p_what;
}

} // namespace

TEST_F(DispatcherResume, ReentersInsideAContourWithoutLeadInPiercingOnlyWhenAsked)
{
    for (bool rePierce : {false, true}) {
        SCOPED_TRACE(rePierce);
        GetSysPara()->m_continueAndRePuncture = rePierce;
        receiver.items.clear();
        receiver.naturas.clear();
        receiver.Reset();
        store.values.clear();
        holes.Contour(0)->SetGuideLine(M_PI / 2.0, 5.0, 0);
        const double leadIn = holes.Contour(0)->GuideLineEdgeList().Length();
        ASSERT_GT(leadIn, 1.0);
        holes.Contour(0)->SetPartsEndContour(true);

        NCDispatcherEx dispatcher;
        // Stopped 22.5 along hole A (10 up its second side), after 3000
        // motion items; the head waits 30 and 40 away from it.
        SetUpAt(dispatcher, 11, 22.5, 3000, ResumeHoleA);
        const CAxisCoord stop = dispatcher.GetStopPosition();
        CAxisCoord head = stop;
        head[0] -= 30.0;
        head[1] -= 40.0;
        dispatcher.SetAxisPos(head);
        std::vector<std::pair<int, double>> starts;
        QObject::connect(&dispatcher, &NCDispatcherEx::SignalLatestStartPos,
                         [&](int p_id, double p_natura) { starts.emplace_back(p_id, p_natura); });
        dispatcher.Resume();

        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].first, 11);
        EXPECT_NEAR(starts[0].second, leadIn + 22.5, 1e-6);
        EXPECT_EQ(dispatcher.ResumeItemId(), 11);
        EXPECT_NEAR(dispatcher.ResumeNatura(), leadIn + 22.5, 1e-6);

        std::vector<std::pair<int, int>> expected = {{3, 10}};
        if (rePierce)
            expected.push_back({5, 0});
        expected.insert(expected.end(), {{4, 0}, {3, 11}, {6, 0}, {3, 12}, {5, 0}, {4, 0}, {3, 13},
                                         {13, 0}});
        EXPECT_EQ(NonMotionItems(receiver.items), expected);

        // The jump ends at the stop point; the cut goes on from there round
        // to the start, without the lead-in.
        const size_t cutA = FindItem(receiver.items, CInterpItem::ItemStart, 11);
        const size_t closeA = FindItem(receiver.items, CInterpItem::PlcStandardClose, 0);
        ExpectSamePosition(HeadAfter(receiver.items, 0, cutA, head), stop, "jump to the stop");
        ExpectSamePosition(HeadAfter(receiver.items, cutA, closeA, stop),
                           OnTopFace(ResumeOrigin(), ResumeHoleA.PointAt(0.0)), "end of hole A");
        // Hole A's cycles come first among the reported positions.
        const auto cyclesOfA = size_t(std::count_if(
            receiver.items.begin() + std::ptrdiff_t(cutA), receiver.items.begin() + std::ptrdiff_t(closeA),
            [](const CInterpItem &p_item) { return p_item.type == CInterpItem::Motion; }));
        ASSERT_GT(cyclesOfA, 0u);
        ASSERT_GE(receiver.naturas.size(), cyclesOfA);
        EXPECT_NEAR(*std::max_element(receiver.naturas.begin(),
                                      receiver.naturas.begin() + std::ptrdiff_t(cyclesOfA)),
                    ResumeHoleA.Length() - 22.5, 1e-6);

        // The recovery values of the contours cut: hole A ends a part; its
        // cut began 10 above its lowest Y; B goes on without a turn.
        EXPECT_EQ(store.values[ItemPropertyKey(11, "IsPartsEnd")].toBool(), true);
        EXPECT_EQ(store.values[ItemPropertyKey(11, "IsCutDown")].toBool(), false);
        EXPECT_NEAR(store.values[ItemPropertyKey(11, "AfterCutYDist")].toDouble(), 10.0, 1e-3);
        EXPECT_EQ(store.values.count(ItemPropertyKey(11, "IsBAxisMove")), 1u);
        EXPECT_EQ(store.values[ItemPropertyKey(11, "IsBAxisMove")].toBool(), false);
        EXPECT_EQ(store.values.count(ItemPropertyKey(13, "IsPartsEnd")), 1u);
        EXPECT_EQ(store.values[ItemPropertyKey(13, "IsPartsEnd")].toBool(), false);
        holes.Contour(0)->RemoveGuideLine();
        holes.Contour(0)->SetPartsEndContour(false);
    }
}

TEST_F(DispatcherResume, FindsTheStopOnADeformedSection)
{
    // The machine measured a section shifted by (1.5, -0.5) for hole A: the
    // head stood that far from the model's point.
    NCDispatcherEx dispatcher;
    SetUpAt(dispatcher, 11, 22.5, 3000, ResumeHoleA);
    dispatcher.RestoreDeformations({{11, gp_XY(1.5, -0.5)}});
    const CAxisCoord stop = OnTopFace(ResumeOrigin(), ResumeHoleA.PointAt(22.5), 1.5, -0.5);
    dispatcher.SetStopPosition(stop);
    dispatcher.SetAxisPos(stop);
    dispatcher.Resume();

    EXPECT_EQ(dispatcher.ResumeItemId(), 11);
    EXPECT_NEAR(dispatcher.ResumeNatura(), 22.5, 1e-6);
    const size_t cutA = FindItem(receiver.items, CInterpItem::ItemStart, 11);
    EXPECT_EQ(cutA, 2u) << "no jump: the head already stands there";
    const size_t closeA = FindItem(receiver.items, CInterpItem::PlcStandardClose, 0);
    ExpectSamePosition(HeadAfter(receiver.items, cutA, closeA, stop),
                       OnTopFace(ResumeOrigin(), ResumeHoleA.PointAt(0.0), 1.5, -0.5),
                       "end of the deformed hole A");
}

TEST_F(DispatcherResume, AStopOffTheTubeResumesWhereTheItemLastResumed)
{
    const struct
    {
        int resumeItem;
        double expected;
    } cases[] = {{11, 30.0}, {13, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.resumeItem);
        receiver.items.clear();
        NCDispatcherEx dispatcher;
        SetUpAt(dispatcher, 11, 0.0, 5, ResumeHoleA);
        // Far beside the tube: the head's line misses the section.
        const CAxisCoord beside = OnTopFace(ResumeOrigin(), gp_Pnt(200.0, 110.0, DispatchTopZ));
        dispatcher.SetStopPosition(beside);
        dispatcher.SetResumePosition(c.resumeItem, 30.0);
        dispatcher.Resume();
        EXPECT_EQ(dispatcher.ResumeItemId(), 11);
        EXPECT_DOUBLE_EQ(dispatcher.ResumeNatura(), c.expected);
        // Only a resume at the very start pierces.
        EXPECT_EQ(NonMotionItems(receiver.items)[1].first,
                  c.expected == 0.0 ? CInterpItem::PlcPierce : CInterpItem::PlcStandardCut);
    }
}

TEST_F(DispatcherResume, CountsTheMachinesMotionItemsWhereTheStopIsNotOnThePath)
{
    // Where the cut of hole A had its 400th motion item, from a plain start.
    RecordingReceiver started;
    {
        NCDispatcherEx dispatcher;
        SetUpHoleDispatcher(dispatcher, holes, &started, ResumeOrigin(), ResumeFirstId);
        dispatcher.SetAxisPos(OnTopFace(ResumeOrigin(), ResumeHoleA.PointAt(0.0)));
        dispatcher.Start();
    }
    ASSERT_GT(started.naturas.size(), 400u);
    const double at400 = started.naturas[400];

    const struct
    {
        int count;
        double expected;
    } cases[] = {{400, at400}, {10, 0.0}, {1000000, ResumeHoleA.Length()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        receiver.items.clear();
        NCDispatcherEx dispatcher;
        SetUpAt(dispatcher, 11, 0.0, c.count, ResumeHoleA);
        // On the top face, but far from the hole.
        dispatcher.SetStopPosition(OnTopFace(ResumeOrigin(), gp_Pnt(-20.0, 600.0, DispatchTopZ)));
        dispatcher.Resume();
        EXPECT_EQ(dispatcher.ResumeItemId(), 11);
        EXPECT_DOUBLE_EQ(dispatcher.ResumeNatura(), c.expected);
    }
}

TEST_F(DispatcherResume, RefusesAPositionOnNoContour)
{
    const struct
    {
        const char *name;
        int itemId;
        int count;
    } cases[] = {{"the final jump", 14, 3000},
                 {"another work part's item", 3, 3000},
                 {"no progress reported", 11, -1}};
    for (const auto &c : cases) {
        NCDispatcherEx dispatcher;
        SetUpAt(dispatcher, c.itemId, 0.0, c.count, ResumeHoleA);
        dispatcher.SetStopPosition(OnTopFace(ResumeOrigin(), gp_Pnt(-20.0, 600.0, DispatchTopZ)));
        try {
            dispatcher.Resume();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), "can not resume!") << c.name;
        }
        EXPECT_EQ(dispatcher.CurrentItemId(), -1) << c.name;
    }
}

TEST_F(DispatcherResume, AStopInAJumpOrPierceResumesAtTheStartOfTheContourApproached)
{
    // The machine stopped on jump slot 12: on its way to hole B, or piercing
    // it.  Hole B's cut begins where it would have begun, pierce included,
    // also when that is a point the previous resume began at.
    const struct
    {
        int resumeItem;
        double expected;
    } cases[] = {{11, 0.0}, {13, 40.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.resumeItem);
        receiver.items.clear();
        NCDispatcherEx dispatcher;
        SetUpAt(dispatcher, 12, 100.0, 3000, ResumeHoleA);
        dispatcher.SetResumePosition(c.resumeItem, 40.0);
        dispatcher.Resume();
        EXPECT_EQ(dispatcher.ResumeItemId(), 13);
        EXPECT_DOUBLE_EQ(dispatcher.ResumeNatura(), c.expected);
        EXPECT_EQ(NonMotionItems(receiver.items),
                  (std::vector<std::pair<int, int>>{{3, 12}, {5, 0}, {4, 0}, {3, 13}, {13, 0}}));
        const size_t cutB = FindItem(receiver.items, CInterpItem::ItemStart, 13);
        ExpectSamePosition(HeadAfter(receiver.items, 0, cutB, dispatcher.GetStopPosition()),
                           OnTopFace(ResumeOrigin(), ResumeHoleB.PointAt(c.expected)), "start of the cut");
    }
}

TEST_F(DispatcherResume, AStopInAJumpStepsFromTheStartOfTheContourApproached)
{
    const struct
    {
        bool forward;
        int id;
        double natura;
    } cases[] = {{true, 13, 10.0}, {false, 11, 90.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.forward);
        NCDispatcherEx dispatcher;
        SetUpAt(dispatcher, 12, 100.0, 3000, ResumeHoleA);
        if (c.forward)
            dispatcher.StepForward(StepSpeed, 10.0);
        else
            dispatcher.StepBackward(StepSpeed, 10.0);
        EXPECT_EQ(dispatcher.CurrentItemId(), c.id);
        EXPECT_NEAR(dispatcher.CurrentNatura(), c.natura, 1e-9);
    }
}

TEST_F(DispatcherResume, StepForwardCrossesIntoTheNextContourDarkAtTheStepSpeed)
{
    // 20 left on hole A, a step of 30: 20 along A, the jump, 10 along B.
    NCDispatcherEx dispatcher;
    SetUpAt(dispatcher, 11, 80.0, 0, ResumeHoleA);
    const CAxisCoord stop = dispatcher.GetStopPosition();
    dispatcher.StepForward(StepSpeed, 30.0);

    EXPECT_EQ(dispatcher.CurrentItemId(), 13);
    EXPECT_NEAR(dispatcher.CurrentNatura(), 10.0, 1e-9);
    EXPECT_EQ(NonMotionItems(receiver.items),
              (std::vector<std::pair<int, int>>{{3, 10}, {3, 11}, {3, 12}, {3, 13}}));
    const size_t walkA = FindItem(receiver.items, CInterpItem::ItemStart, 11);
    const size_t jumpB = FindItem(receiver.items, CInterpItem::ItemStart, 12);
    const size_t walkB = FindItem(receiver.items, CInterpItem::ItemStart, 13);
    EXPECT_EQ(walkA, 1u) << "the head stands where the walk begins";
    ExpectSamePosition(HeadAfter(receiver.items, walkA, jumpB, stop),
                       OnTopFace(ResumeOrigin(), ResumeHoleA.PointAt(100.0)), "end of hole A");
    ExpectSamePosition(HeadAfter(receiver.items, walkA, walkB, stop),
                       OnTopFace(ResumeOrigin(), ResumeHoleB.PointAt(0.0)), "start of hole B");
    ExpectSamePosition(HeadAfter(receiver.items, walkA, receiver.items.size(), stop),
                       OnTopFace(ResumeOrigin(), ResumeHoleB.PointAt(10.0)), "10 along hole B");

    for (const CInterpItem &item : receiver.items) {
        EXPECT_EQ(item.duty, 0);
        EXPECT_EQ(item.frequency, 0);
    }
    // At full step speed a cycle advances speed x cycle time.
    EXPECT_NEAR(LargestAdvance(receiver.naturas), StepSpeed * HoleCycle, 0.01 * StepSpeed * HoleCycle);
}

TEST_F(DispatcherResume, StepsLandWhereTheHeadStandsBackAndForth)
{
    // Each step starts where the previous one left the head: no step needs a
    // jump to reach its own start.
    NCDispatcherEx dispatcher;
    SetUpAt(dispatcher, 11, 80.0, 0, ResumeHoleA);
    CAxisCoord head = dispatcher.GetStopPosition();
    const struct
    {
        bool forward;
        double length;
        int id;
        double natura;
        const Hole *hole;
        // The step begins on another contour than the one the head is on.
        bool jumpsFirst;
    } steps[] = {
        {true, 30.0, 13, 10.0, &ResumeHoleB, false},  {true, 5.0, 13, 15.0, &ResumeHoleB, false},
        {false, 15.0, 13, 0.0, &ResumeHoleB, false},  {false, 5.0, 11, 95.0, &ResumeHoleA, true},
        {true, 5.0, 11, 100.0, &ResumeHoleA, false},  {true, 1.0, 13, 1.0, &ResumeHoleB, true},
        {true, 500.0, 14, 100.0, &ResumeHoleB, false}, {false, 5.0, 13, 95.0, &ResumeHoleB, false},
        {false, 500.0, 10, 0.0, &ResumeHoleA, false}, {true, 5.0, 11, 5.0, &ResumeHoleA, false},
    };
    int n = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(n++);
        receiver.items.clear();
        dispatcher.SetAxisPos(head);
        if (step.forward)
            dispatcher.StepForward(StepSpeed * 10.0, step.length);
        else
            dispatcher.StepBackward(StepSpeed * 10.0, step.length);
        EXPECT_EQ(dispatcher.CurrentItemId(), step.id);
        EXPECT_NEAR(dispatcher.CurrentNatura(), step.natura, 1e-9);
        ASSERT_FALSE(receiver.items.empty());
        EXPECT_EQ(receiver.items[0].type, CInterpItem::ItemStart);
        // The jump before the first walk goes nowhere unless the walk begins
        // on another contour.
        const int firstContour = receiver.items[0].value + (step.forward ? 1 : -1);
        const size_t firstWalk = FindItem(receiver.items, CInterpItem::ItemStart, firstContour);
        const CAxisCoord walkStart = HeadAfter(receiver.items, 0, firstWalk, head);
        EXPECT_EQ(std::abs(walkStart[0] - head[0]) + std::abs(walkStart[1] - head[1]) > 0.002,
                  step.jumpsFirst);
        head = HeadAfter(receiver.items, 0, receiver.items.size(), head);
        ExpectSamePosition(head, OnTopFace(ResumeOrigin(), step.hole->PointAt(step.natura)), "head");
        for (const CInterpItem &item : receiver.items)
            EXPECT_TRUE(item.type == CInterpItem::Motion || item.type == CInterpItem::ItemStart);
    }
}

TEST_F(DispatcherResume, StepsStopBeforeTheZeroTailContour)
{
    // Origin Y 50, Y1 travel 260, trigger 230: the window is [180, 210] and
    // hole B (from y 200) starts zero-tail mode.
    EnableZeroTail(260.0, 230.0);

    NCDispatcherEx dispatcher;
    SetUpAt(dispatcher, 11, 80.0, 0, ResumeHoleA);
    dispatcher.MarkRestored();
    dispatcher.StepForward(StepSpeed, 30.0);
    ASSERT_TRUE(dispatcher.Items()[3].zeroTail);
    EXPECT_EQ(NonMotionItems(receiver.items), (std::vector<std::pair<int, int>>{{3, 10}, {3, 11}}));
    EXPECT_EQ(dispatcher.CurrentItemId(), 11);
    EXPECT_NEAR(dispatcher.CurrentNatura(), 100.0, 1e-9);
}

TEST_F(DispatcherResume, StepBackStoppedByTheZeroTailRecordsWhereTheHeadStands)
{
    // Hole B starts zero-tail mode, which has begun: a step back from 30
    // along it walks to its start and stops there, before hole A.
    EnableZeroTail(260.0, 230.0);
    NCDispatcherEx dispatcher;
    SetUpAt(dispatcher, 13, 30.0, 0, ResumeHoleB);
    dispatcher.DetectZeroTail();
    dispatcher.SetZeroTailStarted(true);
    dispatcher.StepBackward(StepSpeed, 50.0);
    ASSERT_TRUE(dispatcher.Items()[3].zeroTail);
    EXPECT_EQ(NonMotionItems(receiver.items), (std::vector<std::pair<int, int>>{{3, 14}, {3, 13}}));
    EXPECT_EQ(dispatcher.CurrentItemId(), 13);
    EXPECT_NEAR(dispatcher.CurrentNatura(), 0.0, 1e-9);
    ExpectSamePosition(HeadAfter(receiver.items, 0, receiver.items.size(), dispatcher.GetStopPosition()),
                       OnTopFace(ResumeOrigin(), ResumeHoleB.PointAt(0.0)), "start of hole B");
}

TEST_F(DispatcherResume, StepsRefuseAPositionOnNoContour)
{
    for (bool forward : {true, false}) {
        NCDispatcherEx dispatcher;
        // Another work part's item.
        SetUpAt(dispatcher, 3, 0.0, 0, ResumeHoleA);
        try {
            if (forward)
                dispatcher.StepForward(StepSpeed, 10.0);
            else
                dispatcher.StepBackward(StepSpeed, 10.0);
            ADD_FAILURE() << "no exception";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), forward ? "can not go forward!" : "can not go backward!");
        }
    }
    EXPECT_TRUE(receiver.items.empty());
}
