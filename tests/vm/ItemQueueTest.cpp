/*
 * Checks the queue between the thread that plans a cut and the feeder that sends items to the
 * card. Added items wait in a look-ahead, where the curve output is placed around arc stretches,
 * and then move on to the queued items, which the feeder takes in batches. With the follower
 * inside the card they skip the look-ahead. The motion of each stretch is also kept per contour
 * and handed out separately. A reset opens a plan and an abandoned one takes no more items until
 * the next reset. The later tests run a planning thread against a taking one.
 */
#include "VMTestSupport.h"

#include "vm/CVMItemQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int CurvePort = 5;

CInterpItem Motion(int p_z = 0, int p_tag = 0)
{
    CInterpItem item = CInterpItem::MakeMotion({1, 0, p_z, 0});
    item.value = p_tag; // only to tell the items apart
    return item;
}

CInterpItem Marker(CInterpItem::Type p_type, int p_value)
{
    return CInterpItem::MakeMarker(p_type, p_value);
}

// Items as "type/value" (command items as "out<channel>=<value>") for readable comparisons.
std::vector<std::string> Describe(const std::vector<CInterpItem> &p_items)
{
    // The type is printed as its number: 0 is motion, 3 an item start, 14 arc marking and 15 the
    // plan's end. An arc marking value of 1 begins a stretch and 2 ends it; 101 and 102 are the
    // queue's own markers, which stand in the look-ahead for the begin and for the place from
    // which the output delay counts.
    std::vector<std::string> texts;
    for (const CInterpItem &item : p_items) {
        if (item.type == CInterpItem::Command)
            texts.push_back("out" + std::to_string(item.channel()) + "=" + std::to_string(item.value));
        else
            texts.push_back(std::to_string(item.type) + "/" + std::to_string(item.value));
    }
    return texts;
}

class ItemQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetHardPara()->m_zfConnectType = 1;
        GetHardPara()->m_motionCardCurveOutput.port = CurvePort;
    }

    void Add(std::initializer_list<CInterpItem> p_items)
    {
        for (const CInterpItem &item : p_items)
            queue.Add(item);
    }

    ScopedLiveParameters saved;
    CVMItemQueue queue;
};

} // namespace

TEST_F(ItemQueue, WithTheFollowerInsideTheCardEveryItemGoesStraightThrough)
{
    GetHardPara()->m_zfConnectType = 2;
    // With follower type 2 neither the look-ahead of 5 nor the delay of 3 has an effect: nothing
    // is held back and no output command is added.
    queue.Reset(5, 3);
    Add({Marker(CInterpItem::ItemStart, 1), Marker(CInterpItem::ArcMarking, 1), Motion(0, 1),
         Marker(CInterpItem::ArcMarking, 2), Marker(CInterpItem::PlcPierce, 0)});
    EXPECT_EQ(Describe(queue.QueuedItems()),
              (std::vector<std::string>{"3/1", "14/1", "0/1", "14/2", "5/0"}));
    EXPECT_TRUE(queue.LookAheadItems().empty());
}

TEST_F(ItemQueue, WithoutShiftAStretchTurnsTheOutputOnWithTheNextItemAndOffBeforeItsEnd)
{
    // The first argument of Reset is how many items the look-ahead holds back and how far back a
    // stretch begins; the second moves the output against the stretch, later if positive and
    // earlier if negative. The curve port 5 appears in the texts as channel 4.
    queue.Reset(0, 0);
    Add({Motion(0, 1), Marker(CInterpItem::ArcMarking, 1), Motion(0, 2), Motion(0, 3), Motion(0, 4)});
    // The begin marker and the delay marker occupy two places of the look-ahead.
    EXPECT_EQ(Describe(queue.QueuedItems()), (std::vector<std::string>{"0/1", "14/1", "out4=1", "0/2"}));
    Add({Marker(CInterpItem::ArcMarking, 2), Motion(0, 5), Motion(0, 6)});
    EXPECT_EQ(Describe(queue.QueuedItems()),
              (std::vector<std::string>{"0/1", "14/1", "out4=1", "0/2", "0/3", "0/4", "out4=0", "14/2"}));
    EXPECT_EQ(Describe(queue.LookAheadItems()), (std::vector<std::string>{"0/5", "0/6"}));
}

TEST_F(ItemQueue, TheCurveOutputGoesOnTheDelayAfterTheStretchBegins)
{
    // With a look-ahead of two, 0/1 has gone through when the stretch arrives. The begin goes two
    // items back, before 0/2, while the marker 102 stays where the stretch arrived. Two more
    // items, 0/4 and 0/5, then pass before the output goes on.
    queue.Reset(2, 2);
    Add({Motion(0, 1), Motion(0, 2), Motion(0, 3), Marker(CInterpItem::ArcMarking, 1)});
    // The stretch begins two items earlier for the card.
    EXPECT_EQ(Describe(queue.LookAheadItems()), (std::vector<std::string>{"14/101", "0/2", "0/3", "14/102"}));
    for (int tag = 4; tag <= 12; ++tag)
        queue.Add(Motion(0, tag));
    Add({Marker(CInterpItem::PlanEnd, 0)});
    EXPECT_EQ(Describe(queue.QueuedItems()),
              (std::vector<std::string>{"0/1", "14/1", "0/2", "0/3", "0/4", "0/5", "out4=1", "0/6", "0/7", "0/8",
                                        "0/9", "0/10", "0/11", "0/12", "15/0"}));
}

TEST_F(ItemQueue, ALeadingFollowerGetsTheOutputBeforeTheStretch)
{
    // The stretch begins three items back, before 0/2, and the output goes two items back, before
    // 0/3. That place is still in the look-ahead, so the command is put there at once and needs no
    // marker 102.
    queue.Reset(3, -2);
    Add({Motion(0, 1), Motion(0, 2), Motion(0, 3), Motion(0, 4), Marker(CInterpItem::ArcMarking, 1)});
    EXPECT_EQ(Describe(queue.LookAheadItems()),
              (std::vector<std::string>{"14/101", "0/2", "out4=1", "0/3", "0/4"}));
}

TEST_F(ItemQueue, WithoutACurvePortArcMarkingItemsPassLikeAnyOther)
{
    GetHardPara()->m_motionCardCurveOutput.port = 0;
    queue.Reset(1, 0);
    Add({Marker(CInterpItem::ArcMarking, 1), Motion(0, 1), Marker(CInterpItem::ArcMarking, 2), Motion(0, 2)});
    EXPECT_EQ(Describe(queue.QueuedItems()), (std::vector<std::string>{"14/1", "0/1", "14/2"}));
    EXPECT_EQ(Describe(queue.LookAheadItems()), (std::vector<std::string>{"0/2"}));
}

// The plan's end, with a deformation probe's own end of plan among them,
// passes what the look-ahead still holds by the same rule as any item: the
// queue's markers never reach the card, and the curve output goes off at
// every stretch end.
TEST_F(ItemQueue, ThePlanEndPassesTheLookAheadOnByTheRuleOfEveryItem)
{
    const CInterpItem probe = CInterpItem::MakeMarker(CInterpItem::PlcFindAdjustZPos, 0);
    const struct Case
    {
        const char *what;
        std::vector<CInterpItem> items;
        std::vector<std::string> queued;
    } cases[] = {
        {"a stretch still open",
         {Motion(0, 1), Marker(CInterpItem::ArcMarking, 1), Motion(0, 2), Marker(CInterpItem::PlanEnd, 0)},
         {"14/1", "0/1", "out4=1", "0/2", "15/0"}},
        {"a plan ending in a stretch",
         {Motion(0, 1), Marker(CInterpItem::ArcMarking, 1), Motion(0, 2), Motion(0, 3),
          Marker(CInterpItem::ArcMarking, 2), Marker(CInterpItem::PlanEnd, 0)},
         {"14/1", "0/1", "out4=1", "0/2", "0/3", "out4=0", "14/2", "15/0"}},
        {"a deformation probe after a stretch",
         {Motion(0, 1), Marker(CInterpItem::ArcMarking, 1), Motion(0, 2), Marker(CInterpItem::ArcMarking, 2), probe,
          Marker(CInterpItem::PlcResumeInterp, 0), Marker(CInterpItem::PlanEnd, 0)},
         {"14/1", "0/1", "out4=1", "0/2", "out4=0", "14/2", "8/0", "10/0", "15/0"}},
    };
    for (const Case &c : cases) {
        // Ten is longer than each of these plans, so no item is pushed out of the look-ahead by
        // its length. The stretch begins as far back as there are items, hence 14/1 before 0/1,
        // while the output stays where the stretch arrived, after 0/1.
        queue.Reset(10, 0);
        for (const CInterpItem &item : c.items)
            queue.Add(item);
        EXPECT_EQ(Describe(queue.QueuedItems()), c.queued) << c.what;
        EXPECT_TRUE(queue.LookAheadItems().empty()) << c.what;
    }
}

TEST_F(ItemQueue, AStretchNeverBeginsBeforeTheLatestItemStart)
{
    // Ten items back would reach past 0/1, into the motion before the item start. The begin stops
    // at the item start 7 and goes directly in front of its marker.
    queue.Reset(10, 0);
    Add({Motion(0, 1), Motion(0, 2), Marker(CInterpItem::ItemStart, 7), Motion(0, 3),
         Marker(CInterpItem::ArcMarking, 1)});
    EXPECT_EQ(Describe(queue.LookAheadItems()),
              (std::vector<std::string>{"0/1", "0/2", "14/101", "3/7", "0/3", "14/102"}));
}

TEST_F(ItemQueue, TheMotionOfEachStretchIsKeptPerContourOldestFirst)
{
    queue.Reset(0, 0);
    // Only motion between a begin and an end is kept, under the value of the latest item start:
    // the command and the 99 outside the stretches are left out. The second stretch of contour 4
    // does not replace the first but waits behind it.
    Add({Marker(CInterpItem::ItemStart, 4), Marker(CInterpItem::ArcMarking, 1), Motion(10), Motion(20),
         Marker(CInterpItem::Command, 0), Marker(CInterpItem::ArcMarking, 2), Motion(99),
         Marker(CInterpItem::ArcMarking, 1), Motion(30), Marker(CInterpItem::ArcMarking, 2)});
    std::vector<CInterpItem> stretch;
    ASSERT_TRUE(queue.TakeStretch(4, stretch));
    ASSERT_EQ(stretch.size(), 2u);
    EXPECT_EQ(stretch[0].axis[2], 10);
    EXPECT_EQ(stretch[1].axis[2], 20);
    ASSERT_TRUE(queue.TakeStretch(4, stretch));
    ASSERT_EQ(stretch.size(), 1u);
    EXPECT_EQ(stretch[0].axis[2], 30);
    EXPECT_FALSE(queue.TakeStretch(4, stretch));
    EXPECT_FALSE(queue.TakeStretch(5, stretch));
    // A new item start of the same contour drops what was kept for it.
    Add({Marker(CInterpItem::ArcMarking, 1), Motion(40), Marker(CInterpItem::ItemStart, 4)});
    EXPECT_FALSE(queue.TakeStretch(4, stretch));
}

TEST_F(ItemQueue, AResetClearsBothQueuesAndTheKeptStretches)
{
    queue.Reset(3, 0);
    Add({Marker(CInterpItem::ItemStart, 1), Marker(CInterpItem::ArcMarking, 1), Motion(1), Motion(2), Motion(3),
         Motion(4), Motion(5)});
    queue.MarkPlanEnd();
    ASSERT_FALSE(queue.QueuedItems().empty());
    ASSERT_FALSE(queue.LookAheadItems().empty());
    queue.Reset(0, 0);
    EXPECT_TRUE(queue.QueuedItems().empty());
    EXPECT_TRUE(queue.LookAheadItems().empty());
    std::vector<CInterpItem> stretch;
    EXPECT_FALSE(queue.TakeStretch(1, stretch));
    EXPECT_TRUE(queue.IsPlanning());
    EXPECT_FALSE(queue.IsPlanEnd());
}

// A batch whose write failed is held whole with its frame index, counted
// as queued and handed out once; a new plan drops it with the rest.
TEST_F(ItemQueue, AHeldBatchIsQueuedUntilTakenAndANewPlanDropsIt)
{
    queue.Reset(0, 0);
    queue.Add(Motion(0, 7));
    // The held batch stands in front of the items still queued and is counted with them: 2 held
    // and 1 queued make 3. The index 41 comes back unchanged with the batch.
    queue.HoldUnconfirmed({Motion(0, 1), Motion(0, 2)}, 41);
    EXPECT_EQ(queue.QueuedCount(), 3);
    EXPECT_EQ(Describe(queue.QueuedItems()), (std::vector<std::string>{"0/1", "0/2", "0/7"}));
    std::vector<CInterpItem> batch;
    int base = 0;
    ASSERT_TRUE(queue.TakeUnconfirmed(batch, base));
    EXPECT_EQ(Describe(batch), (std::vector<std::string>{"0/1", "0/2"}));
    EXPECT_EQ(base, 41);
    EXPECT_FALSE(queue.TakeUnconfirmed(batch, base));
    EXPECT_EQ(queue.QueuedCount(), 1);

    queue.HoldUnconfirmed({Motion(0, 3)}, 42);
    queue.Reset(0, 0);
    EXPECT_EQ(queue.QueuedCount(), 0);
    EXPECT_FALSE(queue.TakeUnconfirmed(batch, base));
}

struct TakeCase
{
    const char *name;
    int queued;
    bool planning;
    bool planEnd;
    int freeSpace;
    int taken;
};

class FifoTake : public ItemQueue, public ::testing::WithParamInterface<TakeCase>
{
};

TEST_P(FifoTake, TheFeederTakesWholeFramesWhilePlanningAndTheRestAfterwards)
{
    const TakeCase c = GetParam();
    queue.Reset(0, 0);
    for (int i = 0; i < c.queued; ++i)
        queue.Add(Motion(0, i));
    if (!c.planning)
        queue.EndPlanning();
    if (c.planEnd)
        queue.MarkPlanEnd();
    // A frame is 158 items. While the plan is open, fewer than that stay queued; once planning has
    // ended or the plan's end is marked, a part frame goes too. Beyond this the take is the least
    // of the queued items, 4096 and the free space, so 300 free gives 300 although that is no
    // multiple of 158.
    const std::vector<CInterpItem> taken = queue.TakeForFifo(158, 4096, c.freeSpace);
    ASSERT_EQ(int(taken.size()), c.taken);
    for (int i = 0; i < c.taken; ++i)
        EXPECT_EQ(taken[size_t(i)].value, i);
    EXPECT_EQ(queue.QueuedCount(), c.queued - c.taken);
}

INSTANTIATE_TEST_SUITE_P(Cases, FifoTake,
                         ::testing::Values(TakeCase{"Empty", 0, false, false, 8000, 0},
                                           TakeCase{"PartFrameWhilePlanning", 157, true, false, 8000, 0},
                                           TakeCase{"WholeFrameWhilePlanning", 158, true, false, 8000, 158},
                                           TakeCase{"PartFrameAfterPlanning", 20, false, false, 8000, 20},
                                           TakeCase{"PartFrameAfterThePlanEndMark", 20, true, true, 8000, 20},
                                           TakeCase{"AtMostTheMinimumFifoSize", 5000, true, false, 8000, 4096},
                                           TakeCase{"AtMostTheFreeSpace", 5000, true, false, 300, 300},
                                           TakeCase{"NoFreeSpace", 5000, true, false, 0, 0}),
                         [](const auto &p_case) { return std::string(p_case.param.name); });

// A producer at full rate against a feeder that takes batches: every item
// arrives once, in order.
TEST_F(ItemQueue, AProducerAtFullRateAgainstABatchTakingFeederLosesAndReordersNothing)
{
    constexpr int Items = 300000;
    queue.Reset(50, 20);
    std::atomic<bool> produced{false};
    std::thread producer([&] {
        for (int i = 0; i < Items; ++i) {
            if (i % 1000 == 0)
                queue.Add(Marker(CInterpItem::ItemStart, i));
            queue.Add(Motion(1, i));
        }
        // The plan's end passes on the items the look-ahead still holds, and ending the planning
        // lets a last batch of fewer than 158 go out.
        queue.Add(Marker(CInterpItem::PlanEnd, 0));
        queue.EndPlanning();
        produced = true;
    });
    std::vector<int> received;
    received.reserve(Items);
    bool ended = false;
    while (!ended) {
        // Read before the take: if the producer had finished by then, a queue left empty without
        // the plan's end means that the end was lost and not just late.
        const bool done = produced.load();
        for (const CInterpItem &item : queue.TakeForFifo(158, 4096, 8000)) {
            if (item.type == CInterpItem::Motion)
                received.push_back(item.value);
            ended = ended || item.type == CInterpItem::PlanEnd;
        }
        ASSERT_FALSE(done && !ended && queue.QueuedCount() == 0) << "the plan's end never came";
    }
    producer.join();
    ASSERT_EQ(int(received.size()), Items);
    for (int i = 0; i < Items; ++i)
        ASSERT_EQ(received[size_t(i)], i);
}

// The kernel thread takes kept stretches and a stop clears the queues while
// the plan's thread adds items: neither may corrupt the other's state.
TEST_F(ItemQueue, StretchesAreTakenAndQueuesClearedWhileThePlanAddsItems)
{
    constexpr int Stretches = 3000;
    queue.Reset(4, 2);
    std::atomic<bool> produced{false};
    std::thread producer([&] {
        for (int s = 0; s < Stretches; ++s) {
            queue.Add(Marker(CInterpItem::ArcMarking, 1));
            // All five carry the stretch number as their z, so a stretch mixed from two would
            // show. No item start is added, and the stretches are kept under contour 0.
            for (int i = 0; i < 5; ++i)
                queue.Add(Motion(s, i));
            queue.Add(Marker(CInterpItem::ArcMarking, 2));
        }
        produced = true;
    });
    int taken = 0;
    std::vector<CInterpItem> stretch;
    for (int round = 0; !produced.load(); ++round) {
        if (queue.TakeStretch(0, stretch)) {
            ++taken;
            // A stretch taken while it is still being recorded is shorter.
            ASSERT_LE(stretch.size(), 5u);
            for (const CInterpItem &item : stretch)
                ASSERT_EQ(item.axis[2], stretch.front().axis[2]);
        }
        // Clear empties the item queues but, unlike Reset, leaves the kept stretches alone and the
        // plan open; the final count of 3000 relies on both.
        if (round % 7 == 0)
            queue.Clear();
        queue.TakeForFifo(1, 4096, 8000);
    }
    producer.join();
    // The producer has finished, so what is left was recorded to its end and has all five motions.
    // A stretch taken early must not be handed out a second time with its rest, or the count would
    // exceed 3000.
    while (queue.TakeStretch(0, stretch)) {
        ++taken;
        ASSERT_EQ(stretch.size(), 5u);
    }
    // Each stretch is taken exactly once.
    EXPECT_EQ(taken, Stretches);
}

// The machine pauses the run while the plan's thread still adds items, and
// goes on adding until it hears of the pause, closing with the plan's end:
// none of that reaches the card, through the look-ahead queue (follower type
// 1) or straight (type 2), until the next plan opens.
class AbandonedPlan : public ItemQueue, public ::testing::WithParamInterface<int>
{
};

TEST_P(AbandonedPlan, ItemsAddedAfterThePauseNeverReachTheCard)
{
    GetHardPara()->m_zfConnectType = GetParam();
    queue.Reset(2, 0);
    std::atomic<bool> heard{false};
    std::thread plan([&] {
        for (int i = 0; !heard.load(); ++i)
            queue.Add(Motion(0, i));
        for (int i = 0; i < 1000; ++i)
            queue.Add(Motion(0, i));
        queue.Add(Marker(CInterpItem::PlanEnd, 0));
    });
    // Waits until items are really queued, so that Abandon meets a plan in full flow and has
    // something to drop.
    while (queue.QueuedCount() < 100)
        std::this_thread::yield();
    // Abandon comes before the flag, so the 1000 items and the plan's end that the thread adds
    // after hearing of it are certain to meet a closed queue.
    queue.Abandon();
    heard = true;
    plan.join();
    EXPECT_FALSE(queue.IsPlanning());
    EXPECT_EQ(queue.QueuedCount(), 0);
    EXPECT_TRUE(queue.LookAheadItems().empty());
    EXPECT_TRUE(queue.TakeForFifo(1, 4096, 8000).empty());

    queue.Reset(0, 0);
    queue.Add(Motion(0, 7));
    EXPECT_EQ(Describe(queue.QueuedItems()), std::vector<std::string>{"0/7"});
}

INSTANTIATE_TEST_SUITE_P(FollowerTypes, AbandonedPlan, ::testing::Values(1, 2));
