#include "geometry/FreePartSampler.h"
#include "PolylineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The square of side 10 in the plane z = 0 from (0, 0), anticlockwise: 40 round.
CTubeEdgeList Square()
{
    return MakePolyline({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0),
                         gp_Pnt(0, 0, 0)});
}

CTubeEdgeList SamplerSegment(const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    return MakePolyline({p_from, p_to});
}

struct FreePartCase
{
    const char *name;
    std::vector<CTubeEdgeList> others;
    bool touched;
    size_t partCount;
    double partLength;  // of the one part, when there is one
    gp_Pnt partStart;
    gp_Pnt partEnd;
};

} // namespace

// Expected parts are the sides of the square that no other path covers; a
// part stops at the first sample within 0.1 of the covering path, so it may
// be up to 0.1 shorter at each end that meets the cover across.
TEST(FreePartSamplerTest, FreeStretchesOfASquare)
{
    const CTubeEdgeList path = Square();
    const std::vector<FreePartCase> cases = {
        {"far away", {SamplerSegment({0, 30, 0}, {10, 30, 0})}, false, 0, 0, {}, {}},
        // The first side is shared: the other three are free, from (10, 0) round to (0, 0).
        {"first side shared", {SamplerSegment({-5, 0, 0}, {15, 0, 0})}, true, 1, 30, {10, 0, 0}, {0, 0, 0}},
        // The third side is shared: the free stretch runs over the start point
        // and is one part from (0, 10) to (10, 10).
        {"over the seam", {SamplerSegment({-5, 10, 0}, {15, 10, 0})}, true, 1, 30, {0, 10, 0}, {10, 10, 0}},
        // Two opposite sides shared: two free sides.
        {"two sides", {SamplerSegment({-5, 0, 0}, {15, 0, 0}), SamplerSegment({-5, 10, 0}, {15, 10, 0})},
         true, 2, 10, {10, 0, 0}, {10, 10, 0}},
        {"wholly covered", {Square()}, true, 0, 0, {}, {}},
        // Within 0.1 counts as on the other path.
        {"covered within 0.1", {SamplerSegment({-5, 0.05, 0}, {15, 0.05, 0})}, true, 1, 30, {10, 0, 0},
         {0, 0, 0}},
    };
    for (const FreePartCase &c : cases) {
        SCOPED_TRACE(c.name);
        const FreePartSampler sampler(&c.others, &path);
        EXPECT_EQ(sampler.IsTouched(), c.touched);
        ASSERT_EQ(sampler.Parts().size(), c.partCount);
        if (c.partCount == 0)
            continue;
        const CTubeEdgeList &part = sampler.Parts().front();
        EXPECT_NEAR(part.Length(), c.partLength, 0.21);
        EXPECT_LT(part.PointAtNatural(0).Distance(c.partStart), 0.1);
        EXPECT_LT(part.PointAtNatural(part.Length()).Distance(c.partEnd), 0.1);
    }
}

TEST(FreePartSamplerTest, OpenPathKeepsBothEnds)
{
    // A line of 20 whose middle stretch from 5 to 12 lies on another line.
    const CTubeEdgeList path = SamplerSegment({0, 0, 0}, {20, 0, 0});
    const std::vector<CTubeEdgeList> others = {SamplerSegment({5, 0, 0}, {12, 0, 0})};
    const FreePartSampler sampler(&others, &path);
    EXPECT_TRUE(sampler.IsTouched());
    ASSERT_EQ(sampler.Parts().size(), 2u);
    EXPECT_NEAR(sampler.Parts()[0].Length(), 5.0, 0.1);
    EXPECT_NEAR(sampler.Parts()[1].Length(), 8.0, 0.1);
    EXPECT_LT(sampler.Parts()[1].PointAtNatural(sampler.Parts()[1].Length()).Distance(gp_Pnt(20, 0, 0)),
              1e-9);
}

TEST(FreePartSamplerTest, ATouchShorterThanAMillimetreLeavesThePathUntouched)
{
    // A crossing line meets the square's first side at one point only: the
    // free parts add up to the whole square within 1 mm.
    const CTubeEdgeList path = Square();
    const std::vector<CTubeEdgeList> others = {SamplerSegment({5, -5, 0}, {5, 5, 0})};
    const FreePartSampler sampler(&others, &path);
    EXPECT_FALSE(sampler.IsTouched());
    ASSERT_EQ(sampler.Parts().size(), 1u);
    EXPECT_NEAR(sampler.Parts().front().Length(), 40.0, 0.3);
}
