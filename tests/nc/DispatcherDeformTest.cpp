#include "HoleDispatchFixture.h"
#include "RecordingItemQueue.h"
#include "RecordingReceiver.h"
#include "ScopedRegistration.h"
#include "WaitFor.h"

#include "geometry/DeformProbePlan.h"
#include "geometry/FaceProbe.h"
#include "nc/InterpItemQueue.h"
#include "nc/VMItemReceiver.h"
#include "params/DeformProbeHeights.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <cmath>
#include <stdexcept>
#include <thread>

using namespace NCAlgorithm;

namespace {

using NonMotion = std::vector<std::pair<int, int>>;

CAxisCoord DeformOrigin(double p_y = 50.0)
{
    CAxisCoord origin;
    origin.values = {100.0, p_y, 30.0, 0.0, 0.0, 0.0};
    return origin;
}

// Registers the queue with the machine receiver for the test's lifetime.
struct QueueRegistration : ScopedRegistration<IInterpItemQueue>
{
    explicit QueueRegistration(IInterpItemQueue *p_queue)
        : ScopedRegistration<IInterpItemQueue>(
              [](IInterpItemQueue *p_registered) { g_vmItemReceiver.SetItemQueue(p_registered); }, p_queue,
              g_vmItemReceiver.ItemQueue())
    {
    }
};

// A straight cut along the tube at 30 degrees from the top of a round tube
// of radius 30, from y p_from to p_to.
std::shared_ptr<CContourGroup> GeneratorLine(CTubeDocument *p_document, double p_from, double p_to)
{
    const double x = 30.0 * std::sin(M_PI / 6.0);
    const double z = 30.0 * std::cos(M_PI / 6.0);
    return std::make_shared<CContourGroup>(
        p_document, MakePolyline({gp_Pnt(x, p_from, z), gp_Pnt(x, p_to, z)}));
}

// Starts the dispatcher while another thread plays the machine: each time
// the planner waits for a probe, p_answer runs with the probe's number and
// says whether more probes follow.  The thread ends with the run.
void StartBesideTheMachine(NCDispatcherEx &p_dispatcher, const std::function<bool(size_t)> &p_answer)
{
    std::atomic<bool> planEnded{false};
    std::thread machine([&p_answer, &planEnded] {
        for (size_t probe = 0;; ++probe) {
            PollFor([&planEnded] { return g_deformProbeWaiting.load() || planEnded.load(); }, 600000);
            if (!g_deformProbeWaiting.load())
                return;
            if (!p_answer(probe))
                return;
        }
    });
    const auto endPlan = [&] {
        planEnded = true;
        machine.join();
    };
    try {
        p_dispatcher.Start();
    } catch (...) {
        endPlan();
        throw;
    }
    endPlan();
}

std::vector<size_t> ProbedItems(const NCDispatcherEx &p_dispatcher)
{
    std::vector<size_t> probed;
    for (size_t i = 0; i < p_dispatcher.Items().size(); ++i)
        if (p_dispatcher.Items()[i].flags & NCDispatchItem::ProbeBefore)
            probed.push_back(i);
    return probed;
}

// A dispatcher over one hole, probed before it is cut, with the machine's
// queue recorded.
class DispatcherProbe : public ::testing::Test
{
protected:
    DispatcherProbe()
        : registration(&queue)
    {
        CSysPara &sys = *GetSysPara();
        sys.m_enableDynamicAdjust = true;
        sys.m_dynamicAdjustFromFirstPoint = true;
        SetUpHoleDispatcher(dispatcher, holes, &receiver, DeformOrigin(), 0);
        dispatcher.SetAxisPos(DeformOrigin());
    }

    DispatchParameters parameters;
    HoleDocument holes = MakeHoleDocument({{5, 100, 10, 10}});
    RecordingItemQueue queue;
    QueueRegistration registration;
    RecordingReceiver receiver;
    NCDispatcherEx dispatcher;
};

} // namespace

TEST(DispatcherDeform, ProbesPlannedOnTheContoursOfTheItemList)
{
    DispatchParameters parameters;
    CSysPara &sys = *GetSysPara();
    sys.m_enableDynamicAdjust = true;
    sys.m_dynamicAdjustSpacing = 50.0;
    // Holes right of the tube's middle, so the probe points (face middles)
    // never lie on one: Y middles 10, 60, 65, 130.
    const HoleDocument holes = MakeHoleDocument(
        {{5, 5, 10, 10}, {5, 55, 10, 10}, {5, 60, 10, 10}, {5, 125, 10, 10}});
    const struct
    {
        const char *name;
        bool fromFirstPoint;
        bool loopFeed;
        int firstId;
        std::vector<size_t> probed;
    } cases[] = {
        // The second and fourth contour: where Y moved by the spacing and
        // nearest to 50, 100, 150.
        {"spacing only", false, false, 0, {3, 7}},
        {"and the first point", true, false, 10, {1, 3, 7}},
        // Loop feed without a centring at each pull: only a cut whose first
        // contour id is at most the recorded one (3 at first) probes there.
        {"loop feed, early cut", true, true, 0, {1, 3, 7}},
        {"loop feed, later cut", true, true, 10, {3, 7}},
    };
    const std::vector<double> middles = {10, 60, 65, 130};
    for (const auto &c : cases) {
        sys.m_dynamicAdjustFromFirstPoint = c.fromFirstPoint;
        GetHardPara()->m_enableLoopFeed = c.loopFeed;
        NCDispatcherEx dispatcher;
        SetUpHoleDispatcher(dispatcher, holes, nullptr, DeformOrigin(), c.firstId);
        dispatcher.PlanDynamicAdjust();
        EXPECT_EQ(ProbedItems(dispatcher), c.probed) << c.name;
        for (size_t index : ProbedItems(dispatcher))
            EXPECT_DOUBLE_EQ(dispatcher.Items()[index].probeY, middles[index / 2]) << c.name;
    }

    // The first cut that probed its first point records its id (1): the
    // next cut, whose first contour has id 3, no longer does.
    NCDispatcherEx looping;
    SetUpHoleDispatcher(looping, holes, nullptr, DeformOrigin(), 0);
    looping.PlanDynamicAdjust();
    looping.SetContourGroups(holes.groups);
    looping.SetFirstItemId(2);
    looping.PlanDynamicAdjust();
    EXPECT_EQ(ProbedItems(looping), (std::vector<size_t>{3, 7}));

    sys.m_enableDynamicAdjust = false;
    NCDispatcherEx off;
    SetUpHoleDispatcher(off, holes, nullptr, DeformOrigin(), 0);
    off.PlanDynamicAdjust();
    EXPECT_TRUE(ProbedItems(off).empty());
}

TEST(DispatcherDeform, ZeroTailMarksTheContourOrJumpEnteringTheWindow)
{
    DispatchParameters parameters;
    EnableZeroTail(3000.0, 2500.0);
    // Origin Y 1600: the window of part positions is [900, 1400].
    const struct
    {
        const char *name;
        std::vector<Hole> holes;
        int markedIndex;
        double windowY;
    } cases[] = {
        {"part spans the window", {{-10, 1500, 20, 100}, {-10, 1000, 20, 200}}, 3, 0.0},
        {"part beyond the window", {{-10, 1500, 20, 50}, {-10, 1550, 20, 150}}, 1, 0.0},
        {"part below the window", {{-10, 200, 20, 100}, {-10, 500, 20, 100}}, -1, 0.0},
        {"jump into the window", {{-10, 300, 20, 500}, {-10, 1450, 20, 50}}, 2, 1150.0},
    };
    for (const auto &c : cases) {
        const HoleDocument holes = MakeHoleDocument(c.holes, 1800.0);
        NCDispatcherEx dispatcher;
        SetUpHoleDispatcher(dispatcher, holes, nullptr, DeformOrigin(1600.0), 0);
        dispatcher.DetectZeroTail();
        for (size_t i = 0; i < dispatcher.Items().size(); ++i)
            EXPECT_EQ(dispatcher.Items()[i].zeroTail, int(i) == c.markedIndex) << c.name << " " << i;
        if (c.markedIndex >= 0) {
            EXPECT_DOUBLE_EQ(dispatcher.Items()[size_t(c.markedIndex)].windowY, c.windowY) << c.name;
        }

        // Once zero-tail mode runs, nothing more is marked.
        NCDispatcherEx started;
        SetUpHoleDispatcher(started, holes, nullptr, DeformOrigin(1600.0), 0);
        started.SetZeroTailStarted(true);
        started.DetectZeroTail();
        for (const NCDispatchItem &item : started.Items())
            EXPECT_FALSE(item.zeroTail) << c.name;
    }

    const HoleDocument across = MakeHoleDocument({{-10, 800, 20, 700}}, 1800.0);
    NCDispatcherEx dispatcher;
    SetUpHoleDispatcher(dispatcher, across, nullptr, DeformOrigin(1600.0), 0);
    try {
        dispatcher.DetectZeroTail();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Contour is not in zero tail mode range, can not process");
    }
}

TEST(DispatcherDeform, ZeroTailJumpGoesToTheWindowOverTheContour)
{
    DispatchParameters parameters;
    EnableZeroTail(3000.0, 2500.0);
    // The first hole lies beyond the window [900, 1400], the second below:
    // the jump to the first goes into the window first.
    const Hole beyond{-10, 1450, 25, 25};
    const HoleDocument holes = MakeHoleDocument({beyond, {-10, 300, 25, 25}}, 1800.0);
    const CAxisCoord origin = DeformOrigin(1600.0);
    const struct
    {
        double headY;
        double targetY;
    } cases[] = {
        {1900.0, 1600.0 + 1150.0},
        // A head already between the trigger and the end of Y1 stays there.
        {2600.0, 2600.0},
    };
    for (const auto &c : cases) {
        RecordingReceiver receiver;
        NCDispatcherEx dispatcher;
        SetUpHoleDispatcher(dispatcher, holes, &receiver, origin, 10);
        CAxisCoord head = origin;
        head[1] = c.headY;
        head[4] = 0.3;
        dispatcher.SetAxisPos(head);
        dispatcher.Start();

        const std::vector<std::pair<int, int>> markers = NonMotionItems(receiver.items);
        ASSERT_GE(markers.size(), 6u);
        const std::vector<std::pair<int, int>> expected = {{3, 10}, {12, 0}, {3, 10},
                                                           {5, 0},  {4, 0},  {3, 11}};
        const std::vector<std::pair<int, int>> first(markers.begin(), markers.begin() + 6);
        EXPECT_EQ(first, expected);
        const size_t zeroTail = FindItem(receiver.items, CInterpItem::PlcZeroTailModeStart, 0);
        const CAxisCoord reached = HeadAfter(receiver.items, 0, zeroTail, head);
        // Over the hole's start, tube at its origin angle; the jump keeps Z.
        EXPECT_NEAR(reached[0], origin[0] + beyond.PointAt(0.0).X(), 0.002) << c.headY;
        EXPECT_NEAR(reached[1], c.targetY, 0.002) << c.headY;
        EXPECT_NEAR(reached[2], head[2], 0.002) << c.headY;
        EXPECT_NEAR(reached[4], origin[4], 2.0 / RotationPulses) << c.headY;
    }
}

TEST(DispatcherDeform, RestoredDeformationsGoToTheirItemsAndFaces)
{
    DispatchParameters parameters;
    HoleDocument holes = MakeHoleDocument({{-10, 100, 25, 25}, {-10, 200, 25, 25}, {-10, 300, 25, 25}});
    // The third hole takes the deformation of its section face.
    holes.Contour(2)->SetSurfaceCorrectPoint(true, NaturaPosition(5.0, true, 100.0));
    NCDispatcherEx dispatcher;
    SetUpHoleDispatcher(dispatcher, holes, nullptr, DeformOrigin(), 10);
    const NCDispatchItem &faceItem = dispatcher.Items()[5];
    ASSERT_TRUE(faceItem.flags & NCDispatchItem::FaceDeformation);
    ASSERT_GE(faceItem.faceIndex, 0);

    dispatcher.RestoreDeformations(
        {{11, gp_XY(1, 2)}, {13, gp_XY(3, 4)}, {15, gp_XY(5, 6)}, {17, gp_XY(7, 8)}, {3, gp_XY(9, 9)}});
    EXPECT_TRUE(dispatcher.GetItemDeform(11).IsEqual(gp_XY(1, 2), 0.0));
    EXPECT_TRUE(dispatcher.GetItemDeform(13).IsEqual(gp_XY(3, 4), 0.0));
    EXPECT_TRUE(dispatcher.GetItemDeform(15).IsEqual(gp_XY(5, 6), 0.0));
    EXPECT_TRUE(dispatcher.GetItemDeform(17).IsEqual(gp_XY(0, 0), 0.0)) << "beyond the last id";
    EXPECT_TRUE(dispatcher.Items()[1].deformationAssigned);
    EXPECT_TRUE(dispatcher.Items()[3].deformationAssigned);
    EXPECT_FALSE(dispatcher.Items()[0].deformationAssigned);
    ASSERT_EQ(dispatcher.FaceDeforms().size(), 1u);
    EXPECT_TRUE(dispatcher.FaceDeforms().at(faceItem.faceIndex).IsEqual(gp_XY(5, 6), 0.0));
    // The latest section measurement (not a face's) is the one in force.
    EXPECT_TRUE(dispatcher.CurrentDeform().IsEqual(gp_XY(3, 4), 0.0));
}

TEST(DispatcherDeform, SingleSidedCentreDeformsByTheContoursFace)
{
    DispatchParameters parameters;
    CSysPara &sys = *GetSysPara();
    sys.m_enableSingleSidedCenter = true;
    sys.m_singleSidedCenterDeviationA = 0.5;
    sys.m_singleSidedCenterDeviationB = 0.25;
    sys.m_singleSidedCenterDeviationC = 0.75;
    sys.m_singleSidedCenterDeviationD = 0.125;
    const HoleDocument holes = MakeHoleDocument({{-10, 100, 25, 25}});
    RecordingReceiver receiver;
    NCDispatcherEx dispatcher;
    SetUpHoleDispatcher(dispatcher, holes, &receiver, DeformOrigin(), 0);
    dispatcher.SetAxisPos(DeformOrigin());
    std::vector<gp_XY> results;
    QObject::connect(&dispatcher, &NCDispatcherEx::SignalDynamicAdjustResult,
                     [&](int, double p_x, double p_y) { results.emplace_back(p_x, p_y); });
    dispatcher.Start();

    const int face = dispatcher.Items()[1].faceIndex;
    const gp_XY expected = face == 2   ? gp_XY(0, -0.25)
                           : face == 4 ? gp_XY(-0.75, 0)
                           : face == 6 ? gp_XY(0, 0.125)
                                       : gp_XY(0.5, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsEqual(expected, 0.0)) << face;
    EXPECT_TRUE(dispatcher.FaceDeforms().at(face).IsEqual(expected, 0.0));
}

TEST(DispatcherDeform, ProbesWaitForTheMachinesHeightsAndDeformTheCut)
{
    DispatchParameters parameters;
    CSysPara &sys = *GetSysPara();
    sys.m_enableDynamicAdjust = true;
    sys.m_dynamicAdjustFromFirstPoint = true;
    sys.m_dynamicAdjustSpacing = 50.0;
    TakeDeformProbeHeights();

    TubeBuilder builder;
    builder.m_length = 300.0;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    HoleDocument lines;
    lines.document = std::make_shared<CTubeDocument>();
    lines.document->GetTubeCore() = builder.m_tubeCore;
    for (double from : {10.0, 110.0}) {
        lines.groups.push_back(GeneratorLine(lines.document.get(), from, from + 10.0));
        lines.document->AddGroup(lines.groups.back());
    }

    RecordingItemQueue queue;
    QueueRegistration registration(&queue);
    RecordingReceiver receiver;
    NCDispatcherEx dispatcher;
    const CAxisCoord origin = DeformOrigin();
    SetUpHoleDispatcher(dispatcher, lines, &receiver, origin, 10);
    dispatcher.SetAxisPos(origin);
    std::vector<std::pair<int, gp_XY>> results;
    QObject::connect(&dispatcher, &NCDispatcherEx::SignalDynamicAdjustResult,
                     [&](int p_id, double p_x, double p_y) { results.emplace_back(p_id, gp_XY(p_x, p_y)); });

    // The machine, on its own thread, answers each probe when the planner
    // waits for it.  Raw heights: their negations h give
    // ((h1 - h3) / 2, (h2 - h0) / 2) = (1, 1) and then (-0.5, -0.5).
    const std::vector<QList<double>> measured = {{-1.0, -2.0, -3.0, 0.0}, {-0.5, 0.0, 0.5, -1.0}};
    StartBesideTheMachine(dispatcher, [&measured](size_t p_probe) {
        DeliverDeformProbeHeights(measured.at(p_probe));
        return p_probe + 1 < measured.size();
    });

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].first, 11);
    EXPECT_TRUE(results[0].second.IsEqual(gp_XY(1.0, 1.0), 1e-12));
    EXPECT_EQ(results[1].first, 13);
    EXPECT_TRUE(results[1].second.IsEqual(gp_XY(-0.5, -0.5), 1e-12));
    EXPECT_TRUE(dispatcher.GetItemDeform(11).IsEqual(gp_XY(1.0, 1.0), 1e-12));
    EXPECT_TRUE(dispatcher.CurrentDeform().IsEqual(gp_XY(-0.5, -0.5), 1e-12));

    // Each probe: per target its own jump, then the two probe sequences; the
    // machine got a resume and an end of plan to run the probe at once.
    const CDeformProbePlan firstPlan(&lines.document->GetTubeCore(), origin, gp_XY(0, 0));
    const std::vector<CAxisCoord> targets = firstPlan.ProbeTargets(15.0);
    ASSERT_EQ(targets.size(), 4u);
    size_t at = 0;
    CAxisCoord head = origin;
    for (const CAxisCoord &target : targets) {
        const size_t jump = FindItem(receiver.items, CInterpItem::ItemStart, 10, at);
        const size_t find = FindItem(receiver.items, CInterpItem::PlcFindAdjustZPos, 0, jump);
        ASSERT_LT(find + 1, receiver.items.size());
        EXPECT_EQ(receiver.items[find + 1].type, CInterpItem::PlcZMoveToSafePos);
        head = HeadAfter(receiver.items, jump, find, head);
        EXPECT_NEAR(head[0], target[0], 0.002);
        EXPECT_NEAR(head[1], target[1], 0.002);
        // A jump turns the short way round.
        EXPECT_NEAR(std::remainder(head[4] - target[4], 2 * M_PI), 0.0, 2.0 / RotationPulses);
        at = find + 2;
    }
    EXPECT_LT(at, FindItem(receiver.items, CInterpItem::ItemStart, 11));
    size_t probeSequences = 0;
    for (const CInterpItem &item : receiver.items)
        probeSequences += item.type == CInterpItem::PlcFindAdjustZPos;
    EXPECT_EQ(probeSequences, 8u);
    ASSERT_EQ(queue.items.size(), 4u);
    for (size_t i = 0; i < 4; i += 2) {
        EXPECT_EQ(queue.items[i].type, CInterpItem::PlcResumeInterp);
        EXPECT_EQ(queue.items[i + 1].type, CInterpItem::PlanEnd);
    }
    EXPECT_FALSE(g_deformProbeWaiting.load());
}

TEST_F(DispatcherProbe, AStoppedRunLeavesTheProbeWaitWithoutEndItems)
{
    // The operator stops while the planner waits for the probe.
    StartBesideTheMachine(dispatcher, [this](size_t) {
        dispatcher.StopOutput();
        return false;
    });
    ASSERT_FALSE(receiver.items.empty());
    EXPECT_EQ(receiver.items.back().type, CInterpItem::PlcZMoveToSafePos);
    EXPECT_EQ(FindItem(receiver.items, CInterpItem::ItemStart, 1), receiver.items.size());
    // The machine later answers; the flag clears and nothing is left over.
    DeliverDeformProbeHeights({});
    EXPECT_FALSE(g_deformProbeWaiting.load());
}

TEST_F(DispatcherProbe, ASimulationProbesWithoutWaitingOrTakingTheMachinesHeights)
{
    TakeDeformProbeHeights();
    // Heights the machine delivered for the real plan running beside it.
    DeliverDeformProbeHeights({7.0, 8.0});
    dispatcher.SetSimulate(true);
    dispatcher.Start();

    EXPECT_LT(FindItem(receiver.items, CInterpItem::PlcFindAdjustZPos, 0),
              FindItem(receiver.items, CInterpItem::ItemStart, 1));
    EXPECT_EQ(receiver.items.back().type, CInterpItem::WorkPartPlc);
    EXPECT_TRUE(queue.items.empty());
    EXPECT_EQ(TakeDeformProbeHeights(), (QList<double>{7.0, 8.0}));
    EXPECT_TRUE(dispatcher.CurrentDeform().IsEqual(gp_XY(0, 0), 0.0));
}

TEST(DispatcherDeform, AFaceProbeJumpsOverTheContoursFaceAndRecordsItsDeformation)
{
    DispatchParameters parameters;
    HoleDocument holes = MakeHoleDocument({{-10, 100, 25, 25}});
    holes.Contour(0)->SetSurfaceCorrectPoint(true, NaturaPosition(5.0, true, 100.0));
    RecordingReceiver receiver;
    NCDispatcherEx dispatcher;
    const CAxisCoord origin = DeformOrigin();
    SetUpHoleDispatcher(dispatcher, holes, &receiver, origin, 10);
    CAxisCoord head = origin;
    head[2] += 100.0;
    dispatcher.SetAxisPos(head);
    const NCDispatchItem &item = dispatcher.Items()[1];
    ASSERT_TRUE(item.flags & NCDispatchItem::FaceDeformation);
    dispatcher.Start();

    // The probe position of the face, moved to the contour's first point.
    CFaceProbe probe;
    ASSERT_TRUE(probe.Init(&holes.document->GetTubeCore(), origin, gp_XY(0, 0), item.faceIndex));
    const NonMotion expected = {{3, 10}, {3, 10}, {5, 0}, {4, 0}, {3, 11}};
    const NonMotion markers = NonMotionItems(receiver.items);
    ASSERT_GE(markers.size(), expected.size());
    EXPECT_EQ(NonMotion(markers.begin(), markers.begin() + 5), expected);
    const CAxisCoord reached =
        HeadAfter(receiver.items, 0, FindItem(receiver.items, CInterpItem::ItemStart, 10, 1), head);
    EXPECT_NEAR(reached[0], probe.Target()[0], 0.002);
    EXPECT_NEAR(reached[1], probe.Target()[1] + holes.Contour(0)->EdgeList().PointAtNatural(0.0).Y(), 0.002);
    // Nothing measured a deviation: the face keeps the deformation in force.
    ASSERT_EQ(dispatcher.FaceDeforms().count(item.faceIndex), 1u);
    EXPECT_TRUE(dispatcher.FaceDeforms().at(item.faceIndex).IsEqual(gp_XY(0, 0), 0.0));
}
