/*
 * Checks how TrimCutPath drops the first stretch of a cut path and shifts what is left back to
 * zero. Each trim test builds the same 105 long path, trims it at one arc length and compares the
 * remaining geometry, craft events, velocity bounds and lead-in data with hand-worked numbers.
 * Positions are arc lengths from the path's first point, lead-in included, so a surviving position
 * p becomes p minus the trim length. A path that is a single point comes back as it was.
 */
#include "PolylineFixture.h"

#include "nc/ColdPointEvent.h"
#include "nc/MicroLinkEvent.h"
#include "nc/NCCutPath.h"

#include <gtest/gtest.h>

using namespace NCAlgorithm;

namespace {

// A lead-in of 5 along -X, then a closed square of side 25 (length 100).
NCCutPath SquareWithLeadIn()
{
    NCCutPath cut;
    // Arc lengths at the vertices are 0, 5, 30, 55, 80 and 105. The lead-in covers 0..5, so x on
    // the first side is the arc length minus 5.
    cut.path = MakePolyline({gp_Pnt(-5, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(25, 0, 0), gp_Pnt(25, 25, 0),
                             gp_Pnt(0, 25, 0), gp_Pnt(0, 0, 0)});
    cut.leadInLength = 5.0;
    cut.fixedHeight = true;
    cut.craftEvents.push_back(std::make_shared<CMicroLinkEvent>(20.0, 22.0));
    cut.craftEvents.push_back(std::make_shared<CMicroLinkEvent>(40.0, 41.0));
    cut.craftEvents.push_back(std::make_shared<CColdPointEvent>(70.0, 200));
    VelocityBound slow;
    slow.maxVelocity = 10.0;
    slow.start = 35.0;
    slow.end = 60.0;
    // The copy carries the limit of 10 over, so both bounds differ in range alone. They are stored
    // in path order, which the index checks in the tests rely on.
    VelocityBound early = slow;
    early.start = 10.0;
    early.end = 30.0;
    cut.velocityBounds = {early, slow};
    return cut;
}

} // namespace

TEST(NCCutPath, TrimInsideAMicroJointKeepsTheRestOfIt)
{
    const NCCutPath cut = SquareWithLeadIn();
    const NCCutPath rest = TrimCutPath(cut, 21.0);

    EXPECT_NEAR(rest.path.Length(), 105.0 - 21.0, 1e-9);
    // 21 along the path is 21 - 5 = 16 along the first side.
    EXPECT_TRUE(rest.path.PointAtNatural(0.0).IsEqual(gp_Pnt(16, 0, 0), 1e-9));
    EXPECT_TRUE(rest.path.PointAtNatural(rest.path.Length()).IsEqual(gp_Pnt(0, 0, 0), 1e-9));
    EXPECT_EQ(rest.leadInLength, 0.0);
    // The trim point lies past the lead-in, so its length and the fixed height that goes with it
    // are both expected to be gone.
    EXPECT_FALSE(rest.fixedHeight);
    EXPECT_FALSE(rest.pointOnly);

    // The joint at 20..22 spans 21: its last 1 stays dark from the new
    // start.  The others move by 21.
    ASSERT_EQ(rest.craftEvents.size(), 3u);
    EXPECT_NE(dynamic_cast<CMicroLinkEvent *>(rest.craftEvents[0].get()), nullptr);
    EXPECT_DOUBLE_EQ(rest.craftEvents[0]->Bound()->start, 0.0);
    EXPECT_DOUBLE_EQ(rest.craftEvents[0]->Bound()->end, 1.0);
    EXPECT_DOUBLE_EQ(rest.craftEvents[1]->Bound()->start, 19.0);
    EXPECT_DOUBLE_EQ(rest.craftEvents[1]->Bound()->end, 20.0);
    EXPECT_NE(dynamic_cast<CColdPointEvent *>(rest.craftEvents[2].get()), nullptr);
    EXPECT_DOUBLE_EQ(rest.craftEvents[2]->Bound()->start, 49.0);

    // The bound over 10..30 spans 21: its limit holds until 9.
    ASSERT_EQ(rest.velocityBounds.size(), 2u);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[0].start, 0.0);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[0].end, 9.0);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[0].maxVelocity, 10.0);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[1].start, 14.0);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[1].end, 39.0);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[1].maxVelocity, 10.0);
}

TEST(NCCutPath, TrimAtTheEndOfAStretchLeavesItOut)
{
    // The joint ends at 22 and the early bound at 30: nothing of them is left.
    const NCCutPath rest = TrimCutPath(SquareWithLeadIn(), 30.0);
    ASSERT_EQ(rest.craftEvents.size(), 2u);
    EXPECT_DOUBLE_EQ(rest.craftEvents[0]->Bound()->start, 10.0);
    EXPECT_DOUBLE_EQ(rest.craftEvents[1]->Bound()->start, 40.0);
    ASSERT_EQ(rest.velocityBounds.size(), 1u);
    EXPECT_DOUBLE_EQ(rest.velocityBounds[0].start, 5.0);
}

TEST(NCCutPath, TrimAtTheEndsAndOfAPoint)
{
    // A trim at 5, exactly where the lead-in ends, still returns the whole path with its lead-in
    // and events. From the path's end onwards nothing is left, and a length past it gives an empty
    // path, not an error.
    const struct
    {
        const char *name;
        double natura;
        double length;
        size_t events;
        double leadIn;
    } cases[] = {
        {"at the start", 0.0, 105.0, 3, 5.0},
        {"inside the lead-in", 5.0, 105.0, 3, 5.0},
        {"at the end", 105.0, 0.0, 0, 0.0},
        {"beyond the end", 300.0, 0.0, 0, 0.0},
    };
    for (const auto &c : cases) {
        const NCCutPath rest = TrimCutPath(SquareWithLeadIn(), c.natura);
        EXPECT_NEAR(rest.path.Length(), c.length, 1e-9) << c.name;
        EXPECT_EQ(rest.craftEvents.size(), c.events) << c.name;
        EXPECT_EQ(rest.leadInLength, c.leadIn) << c.name;
        // The lead-in column also serves as the expected flag: fixed height survives just where
        // the lead-in does.
        EXPECT_EQ(rest.fixedHeight, c.leadIn > 0.0) << c.name;
        if (c.length == 0.0) {
            EXPECT_TRUE(rest.path.IsEmpty()) << c.name;
            EXPECT_TRUE(rest.velocityBounds.empty()) << c.name;
        }
    }

    NCCutPath point;
    point.pointOnly = true;
    point.point.point = gp_Pnt(1, 2, 3);
    // A point has no arc length to trim, so the 50 must have no effect, and the tolerance of 0
    // demands the very same coordinates.
    const NCCutPath same = TrimCutPath(point, 50.0);
    EXPECT_TRUE(same.pointOnly);
    EXPECT_TRUE(same.point.point.IsEqual(gp_Pnt(1, 2, 3), 0.0));
}
