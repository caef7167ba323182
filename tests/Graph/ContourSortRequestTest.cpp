/*
 * Checks how contour groups are put into cutting order along a tube, from the pairwise box
 * comparison up to a complete sort. The lower layers run on hand-made boxes and points:
 * LessByCutPathBox, then BoxOrderSort built on it, then chunking and cheapest insertion for
 * routes. The upper layer fills a document with outlines and cut-offs, hands its tube core and
 * groups to a ContourSortRequest and compares the returned list with the expected one. Modes 1 and
 * 2 order up and down the axis, 5 and 6 do so one section curve at a time. Groups are compared by
 * pointer, so a sort has to return the document's own objects.
 */
#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/GroupRouting.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using SortGroupList = std::vector<std::shared_ptr<CContourGroup>>;

// X and Z are the same in all these boxes, so only the Y range can decide a comparison.
Bnd_Box BoxY(double p_minY, double p_maxY)
{
    Bnd_Box box;
    box.Update(-1, p_minY, -1, 1, p_maxY, 1);
    return box;
}

// The box comparison reads the mode from the request; a null tube core and an empty group list are
// enough for it here.
ContourSortRequest RequestWithMode(int p_mode)
{
    ContourSortRequest request(nullptr, {});
    request.sortMode = p_mode;
    return request;
}

// A square outline on the top wall (z = 20) of the 60 x 40 rectangle tube.
CTubeEdgeList SortSquareOnTop(double p_y, double p_side = 6)
{
    const double z = TopZ(TubeKind::Rectangle);
    return MakePolyline({gp_Pnt(-3, p_y, z), gp_Pnt(-3 + p_side, p_y, z),
                         gp_Pnt(-3 + p_side, p_y + p_side, z), gp_Pnt(-3, p_y + p_side, z),
                         gp_Pnt(-3, p_y, z)});
}

// A square outline on the right wall (x = 30).
CTubeEdgeList SortSquareOnRight(double p_y, double p_side = 6)
{
    // The outline runs from z = 3 down to z = 3 - p_side. With the default side of 6 that is 3 to
    // -3, well inside the flat part of the wall.
    return MakePolyline({gp_Pnt(30, p_y, 3), gp_Pnt(30, p_y + p_side, 3),
                         gp_Pnt(30, p_y + p_side, 3 - p_side), gp_Pnt(30, p_y, 3 - p_side),
                         gp_Pnt(30, p_y, 3)});
}

class BoxOrderingTest : public ::testing::Test
{
protected:
    void SetUp() override { document = MakeTubeDocument(TubeKind::Rectangle, 2.0); }

    SortGroupList Sort(int p_mode)
    {
        // The request is built from the groups the document holds at this moment, so a test must
        // add its groups before it calls Sort. A new request for each call keeps one sort from
        // influencing the next.
        ContourSortRequest request(&document->GetTubeCore(), document->GetContourGroups());
        return request.Sort(p_mode);
    }

    std::shared_ptr<CTubeDocument> document;
};

} // namespace

TEST(LessByCutPathBox, ComparesWithinToleranceBands)
{
    struct Case
    {
        const char *name;
        int mode;
        Bnd_Box a;
        Bnd_Box b;
        bool less;
        bool greater;
    };
    // The tolerance lies between 0.04 and 0.06. With minima 0 and 0.04 the maxima 10 and 5 decide,
    // so b goes first; with 0 and 0.06 the minima decide and a goes first. A thin ring is placed
    // by centre: 5.025 against 10 for the long box puts the ring first going up, although its
    // minimum is larger, and last going down.
    const Case cases[] = {
        {"ascending by minimum", 1, BoxY(0, 10), BoxY(1, 5), true, false},
        {"minima 0.04 apart: by maximum", 1, BoxY(0, 10), BoxY(0.04, 5), false, true},
        {"minima 0.06 apart: by minimum", 1, BoxY(0, 10), BoxY(0.06, 5), true, false},
        {"descending by maximum", 2, BoxY(0, 10), BoxY(1, 5), true, false},
        {"maxima 0.04 apart: by minimum", 2, BoxY(0, 10), BoxY(2, 10.04), false, true},
        {"thin rings overlapping: by centre", 1, BoxY(5, 5.08), BoxY(5.1, 5.12), true, false},
        {"thin ring inside a long box: by centre", 1, BoxY(0, 20), BoxY(5, 5.05), false, true},
        {"thin ring inside a long box, descending", 2, BoxY(0, 20), BoxY(5, 5.05), true, false},
        {"equal boxes", 1, BoxY(3, 4), BoxY(3, 4), false, false},
    };
    for (const Case &c : cases) {
        const ContourSortRequest request = RequestWithMode(c.mode);
        // Both directions are asked, because "not less" alone would not tell a larger box from an
        // equal one. Equal boxes must give false both ways.
        EXPECT_EQ(LessByCutPathBox(request, c.a, c.b), c.less) << c.name;
        EXPECT_EQ(LessByCutPathBox(request, c.b, c.a), c.greater) << c.name;
    }
}

TEST(LessByCutPathBox, BoxOrderSortCopesWithAComparisonThatIsNotTransitive)
{
    const ContourSortRequest request = RequestWithMode(1);
    // a: (0, 10), b: (0.04, 5), c: (0.08, 1): b before a and c before b by
    // their maxima, but a before c by the minima: a cycle.
    const Bnd_Box a = BoxY(0, 10), b = BoxY(0.04, 5), c = BoxY(0.08, 1);
    // The rest of the test means something only if the cycle is real, so it stops here if the
    // tolerance ever changes enough to break it.
    ASSERT_TRUE(LessByCutPathBox(request, b, a));
    ASSERT_TRUE(LessByCutPathBox(request, c, b));
    ASSERT_TRUE(LessByCutPathBox(request, a, c));

    // Many such cycles, shuffled, far beyond the size where a quicksort
    // partition leans on transitivity to stay inside the range.
    std::vector<GroupSortRecord> records;
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(0, 0.3);
    for (int i = 0; i < 3000; ++i) {
        GroupSortRecord record;
        const double low = spread(random);
        // The maximum falls as the minimum rises, so the two criteria contradict each other and
        // cycles arise. A low of 0 gives (0, 10), a low of 0.1 gives (0.1, 7.1). Since low stays
        // below 0.3, the box is always more than 1 long and never inverted.
        record.box = BoxY(low, low + 10 - 30 * low);
        // A group of its own gives the record an identity, which the check for lost or doubled
        // records relies on.
        record.group = std::make_shared<CContourGroup>();
        records.push_back(record);
    }
    // Well separated boxes among them keep their order.
    for (int i = 0; i < 20; ++i) {
        GroupSortRecord record;
        // The boxes are (100, 105), (110, 115) and so on: 5 apart, far more than the tolerance,
        // and far above the cyclic boxes, which end at 10 at most. Their order is therefore
        // unambiguous.
        record.box = BoxY(100 + 10 * i, 105 + 10 * i);
        record.group = std::make_shared<CContourGroup>();
        record.regionIndex = i + 1; // a tag to check the order by
        records.push_back(record);
    }
    std::shuffle(records.begin(), records.end(), random);
    const std::vector<GroupSortRecord> before = records;
    BoxOrderSort(request, records);

    ASSERT_EQ(records.size(), before.size());
    std::vector<CContourGroup *> in, out;
    for (size_t i = 0; i < records.size(); ++i) {
        in.push_back(before[i].group.get());
        out.push_back(records[i].group.get());
    }
    // Sorting both pointer lists removes the order, so they are equal only if the same records are
    // present the same number of times.
    std::sort(in.begin(), in.end());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(in, out); // every record exactly once

    std::vector<int> tags;
    for (const GroupSortRecord &record : records)
        if (record.regionIndex > 0)
            tags.push_back(record.regionIndex);
    ASSERT_EQ(tags.size(), 20u);
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    // They lie above all the cyclic ones, so they come last.
    EXPECT_EQ(records.back().regionIndex, 20);
    // Tag 1 at index 3000 and tag 20 at the end, with the tags rising, mean that the tagged
    // records fill the last 20 places without a gap.
    EXPECT_EQ(records[records.size() - 20].regionIndex, 1);
}

TEST(GroupRouting, ChunksHoldAtMost250Items)
{
    // The expected sizes fit n / 250 + 1 chunks of up to n / chunks + 1 items, in whole numbers:
    // 600 gives 3 chunks of 201, with 198 left for the last. Exactly 250 items are already split
    // in two.
    EXPECT_EQ(RouteChunkSizes(600), (std::vector<size_t>{201, 201, 198}));
    EXPECT_EQ(RouteChunkSizes(249), (std::vector<size_t>{249}));
    EXPECT_EQ(RouteChunkSizes(250), (std::vector<size_t>{126, 124}));
    for (size_t n : {1u, 251u, 2000u, 10000u}) {
        const std::vector<size_t> sizes = RouteChunkSizes(n);
        size_t total = 0;
        for (size_t size : sizes) {
            EXPECT_LE(size, 250u);
            total += size;
        }
        EXPECT_EQ(total, n);
    }
}

TEST(GroupRouting, CheapestInsertionBuildsTheShortRoute)
{
    // Key, entry and exit point coincide, so an item adds no travel of its own and only its place
    // in the route matters.
    auto item = [](double x, double y) {
        GroupRouteItem it;
        it.group = std::make_shared<CContourGroup>();
        it.keyPoint = it.entryPoint = it.exitPoint = gp_Pnt(x, y, 0);
        return it;
    };
    // Inserted in this order: 50 between the ends, 20 before it, 80 after it,
    // 35 between 20 and 50.
    const std::vector<GroupRouteItem> items = {item(0, 50), item(0, 20), item(0, 80), item(0, 35)};
    // All items lie on the line from start to end, so the right gap costs no detour. Putting 20
    // before 50 adds 20 + 30 - 50 = 0, putting it after 50 adds 30 + 80 - 50 = 60.
    const auto route = RouteByCheapestInsertion(items, gp_Pnt(0, 0, 0), gp_Pnt(0, 100, 0));
    ASSERT_EQ(route.size(), 4u);
    const std::vector<double> expected = {20, 35, 50, 80};
    for (size_t i = 0; i < route.size(); ++i)
        EXPECT_EQ(route[i].entryPoint.Y(), expected[i]);

    // An item off the axis at equal cost anywhere goes to the place nearest
    // the start.
    const std::vector<GroupRouteItem> twins = {item(0, 50), item(0, 50)};
    // Both items are at the same spot, so the second costs nothing extra before or after the
    // first; the tie must put it in front.
    const auto tied = RouteByCheapestInsertion(twins, gp_Pnt(0, 0, 0), gp_Pnt(0, 100, 0));
    EXPECT_EQ(tied.front().group, twins[1].group);

    // In chunks, going down: the items are taken from the top.
    const auto down = RouteGroupsInChunks(items, gp_Pnt(0, 100, 0), gp_Pnt(0, 0, 0));
    ASSERT_EQ(down.size(), 4u);
    EXPECT_EQ(down.front().entryPoint.Y(), 80);
    EXPECT_EQ(down.back().entryPoint.Y(), 20);
}

TEST_F(BoxOrderingTest, WithoutCutOffsTheGroupsAreRoutedAlongTheAxis)
{
    std::vector<std::shared_ptr<CContourGroup>> byY;
    for (double y : {60.0, 10.0, 80.0, 35.0})
        byY.push_back(document->CreateGroupFromEdges(SortSquareOnTop(y)));
    // The groups were created out of order on purpose. The expected list is sorted by the boxes'
    // lower Y; the outlines are 6 long and do not overlap, so there are no ties.
    std::sort(byY.begin(), byY.end(), [](const auto &a, const auto &b) {
        return a->GetBox().CornerMin().Y() < b->GetBox().CornerMin().Y();
    });
    EXPECT_EQ(Sort(1), byY);
    EXPECT_EQ(Sort(2), SortGroupList(byY.rbegin(), byY.rend()));

    ContourSortRequest request(&document->GetTubeCore(), document->GetContourGroups());
    EXPECT_EQ(request.SortByBoxAscending(), byY);
    EXPECT_EQ(request.SortByBoxDescending(), SortGroupList(byY.rbegin(), byY.rend()));
}

TEST_F(BoxOrderingTest, CutOffsDivideTheTubeIntoRegions)
{
    auto before = document->CreateGroupFromEdges(SortSquareOnTop(10));
    auto between = document->CreateGroupFromEdges(SortSquareOnTop(45));
    auto beyond = document->CreateGroupFromEdges(SortSquareOnTop(80));
    auto low = document->AddCutOffGroup(30);
    auto high = document->AddCutOffGroup(70);
    // The outlines cover y 10 to 16, 45 to 51 and 80 to 86, so the cuts at 30 and 70 leave one in
    // each region. Going up, a region's groups come before the cut-off that closes it; going down,
    // the whole order is mirrored.
    EXPECT_EQ(Sort(1), (SortGroupList{before, low, between, high, beyond}));
    EXPECT_EQ(Sort(2), (SortGroupList{beyond, high, between, low, before}));
    // Box order only: no probing, the other groups all go behind the first cut-off.
    ContourSortRequest request(&document->GetTubeCore(), document->GetContourGroups());
    EXPECT_EQ(request.SortByBoxAscending(), (SortGroupList{low, before, between, beyond, high}));
}

// A request keeps data between sorts. This guards against a sort leaving something behind, such as
// a changed group order or region, that would alter the result of a later one in another mode.
TEST_F(BoxOrderingTest, OneRequestSortsEveryWayAsFreshRequestsDo)
{
    document->CreateGroupFromEdges(SortSquareOnTop(10));
    document->CreateGroupFromEdges(SortSquareOnRight(45));
    document->CreateGroupFromEdges(SortSquareOnTop(80));
    document->AddCutOffGroup(30);
    document->AddCutOffGroup(70);
    ContourSortRequest reused(&document->GetTubeCore(), document->GetContourGroups());
    for (int mode : {1, 2, 5, 6}) {
        ContourSortRequest fresh(&document->GetTubeCore(), document->GetContourGroups());
        EXPECT_EQ(reused.Sort(mode), fresh.Sort(mode)) << mode;
    }
    ContourSortRequest ascending(&document->GetTubeCore(), document->GetContourGroups());
    ContourSortRequest descending(&document->GetTubeCore(), document->GetContourGroups());
    EXPECT_EQ(reused.SortByBoxAscending(), ascending.SortByBoxAscending());
    EXPECT_EQ(reused.SortByBoxDescending(), descending.SortByBoxDescending());
    // Each group's cut path was found once for all of them.
    ASSERT_EQ(reused.cutPathBoxes.size(), reused.groups.size());
    for (const auto &group : reused.groups) {
        // The lookup throws if a group has no entry, so equal sizes and successful lookups
        // together show that the stored boxes belong to these groups.
        const Bnd_Box kept = reused.cutPathBoxes.at(group.get());
        EXPECT_EQ(kept.CornerMin().Y(), group->GetCutPathBox().CornerMin().Y());
        EXPECT_EQ(kept.CornerMax().Y(), group->GetCutPathBox().CornerMax().Y());
    }
}

TEST_F(BoxOrderingTest, AGroupStartingOnACutOffBelongsBeforeIt)
{
    auto low = document->AddCutOffGroup(30);
    auto high = document->AddCutOffGroup(70);
    // A slot straddling the first cut-off; its start point lies on it.
    const double z = TopZ(TubeKind::Rectangle);
    auto slot = document->CreateGroupFromEdges(
        MakePolyline({gp_Pnt(-10, 30, z), gp_Pnt(10, 30, z), gp_Pnt(10, 40, z),
                      gp_Pnt(-10, 40, z), gp_Pnt(-10, 30, z)}));
    // The outline is 20 + 10 + 20 + 10 = 60 long and begins at (-10, 30). Position 10 is therefore
    // halfway along the first side, at (0, 30), exactly on the cut-off.
    slot->GetParent()->SetStartPointPosition(NaturaPosition(10, true, 60));
    ASSERT_NEAR(slot->GetParent()->CutStartPoint().Y(), 30, 1e-9);
    // The slot reaches from y = 30 to 40, beyond the cut, and must still come before it.
    EXPECT_EQ(Sort(1), (SortGroupList{slot, low, high}));
}

TEST_F(BoxOrderingTest, RevolutionTubePutsEveryGroupBehindTheFirstCutOff)
{
    auto before = document->CreateGroupFromEdges(SortSquareOnTop(10));
    auto beyond = document->CreateGroupFromEdges(SortSquareOnTop(80));
    auto low = document->AddCutOffGroup(30);
    auto high = document->AddCutOffGroup(70);
    // The type is changed after the groups are made but before Sort, which is when the request is
    // given the tube core. The group at y = 10 then goes behind the cut at 30, where a divided
    // tube would put it first.
    document->GetTubeCore().SetType(RevolutionTube);
    EXPECT_EQ(Sort(1), (SortGroupList{low, before, beyond, high}));
}

TEST_F(BoxOrderingTest, BySurfaceOrdersEachSectionCurveInTurn)
{
    auto sideLow = document->CreateGroupFromEdges(SortSquareOnRight(10));
    auto topHigh = document->CreateGroupFromEdges(SortSquareOnTop(50));
    auto sideHigh = document->CreateGroupFromEdges(SortSquareOnRight(70));
    auto topLow = document->CreateGroupFromEdges(SortSquareOnTop(20));
    EXPECT_EQ(Sort(1), (SortGroupList{sideLow, topLow, topHigh, sideHigh}));
    // The top wall is the first curve of the section.
    EXPECT_EQ(Sort(5), (SortGroupList{topLow, topHigh, sideLow, sideHigh}));
    // Descending turns round the order within a curve, not the order of the curves: the top wall
    // still comes first.
    EXPECT_EQ(Sort(6), (SortGroupList{topHigh, topLow, sideHigh, sideLow}));
}
