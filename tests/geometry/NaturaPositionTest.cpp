/*
 * Checks the arithmetic of positions measured along a contour, and of ranges between two such
 * positions, on closed contours that run on over their seam and on open ones that stop at their
 * ends. Small builders fix the contour length at 100, so wraps and clamps can be read straight off
 * the expected numbers. Tables of cases are run in loops whose messages print the inputs, because
 * a bare failure there would not tell which row broke.
 */
#include "geometry/NaturaPosition.h"
#include "geometry/NaturaRange.h"

#include <gtest/gtest.h>

#include <exception>
#include <vector>

namespace {

NaturaPosition Closed(double p_natura)
{
    return {p_natura, true, 100.0};
}

NaturaPosition Open(double p_natura)
{
    return {p_natura, false, 100.0};
}

NaturaRange ClosedRange(double p_first, double p_second)
{
    return {Closed(p_first), Closed(p_second)};
}

NaturaRange OpenRange(double p_first, double p_second)
{
    return {Open(p_first), Open(p_second)};
}

// Compares index by index, so the ranges must also come out in the expected order. A wrong count
// ends only this helper, before the loop could read past the end of p_actual; the calling test
// goes on with its next check.
void ExpectRanges(const std::vector<NaturaRange> &p_actual,
                  const std::vector<std::pair<double, double>> &p_expected)
{
    ASSERT_EQ(p_actual.size(), p_expected.size());
    for (size_t i = 0; i < p_expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(p_actual[i].first.natura, p_expected[i].first) << "range " << i;
        EXPECT_DOUBLE_EQ(p_actual[i].second.natura, p_expected[i].second) << "range " << i;
    }
}

} // namespace

TEST(NaturaPositionTest, AddAndSubtractWrapOnClosedAndClampOnOpenContours)
{
    struct Case
    {
        NaturaPosition start;
        double length;
        double added;
        double subtracted;
    };
    // On a closed contour 90 + 30 = 120 wraps to 20 and 10 - 30 = -20 wraps to 80, where an open
    // one stops at 100 and 0. Landing exactly on 100 is not folded to 0: Closed(0) plus 100 stays
    // 100. A negative length swaps the two directions, so 40 plus -30 gives 10 and 40 minus -30
    // gives 70.
    const Case cases[] = {
        {Open(90), 30, 100, 60},  {Open(10), 30, 40, 0},     {Closed(90), 30, 20, 60},
        {Closed(10), 30, 40, 80}, {Closed(40), 0, 40, 40},   {Closed(40), 100, 40, 40},
        {Closed(0), 100, 100, 0}, {Closed(40), -30, 10, 70}, {Open(40), -50, 0, 90},
    };
    for (const Case &c : cases) {
        const NaturaPosition added = c.start.Add(c.length);
        const NaturaPosition subtracted = c.start - c.length;
        EXPECT_DOUBLE_EQ(added.natura, c.added) << c.start.natura << " + " << c.length;
        EXPECT_DOUBLE_EQ(subtracted.natura, c.subtracted) << c.start.natura << " - " << c.length;
        EXPECT_EQ(added.bClosed, c.start.bClosed);
        EXPECT_DOUBLE_EQ(added.maxNatura, 100.0);
    }
}

TEST(NaturaPositionTest, LengthsBeyondTheContourAreRefused)
{
    // One full turn is the longest step accepted, in either direction; the table above still adds
    // exactly 100.
    EXPECT_THROW(Closed(10).Add(100.001), std::exception);
    EXPECT_THROW(Closed(10).Subtract(100.001), std::exception);
    EXPECT_THROW(Open(10) + -100.001, std::exception);
    // Neither 60 nor 41 exceeds the contour alone, but together they span 101, which would make
    // the range overlap itself.
    EXPECT_THROW(NaturaRange::Around(Closed(50), 60, 41), std::exception);
}

TEST(NaturaPositionTest, RebasedMeasuresFromAnotherOriginOnClosedContoursOnly)
{
    EXPECT_DOUBLE_EQ(Closed(30).Rebased(30).natura, 0.0);
    EXPECT_DOUBLE_EQ(Closed(30).Rebased(10).natura, 20.0);
    // 30 - 30.001 falls just below zero and wraps to 99.999, staying under the contour length.
    const double justBelowEnd = Closed(30).Rebased(30.001).natura;
    EXPECT_LT(justBelowEnd, 100.0);
    EXPECT_NEAR(justBelowEnd, 99.999, 1e-9);

    // An open contour has no other origin to measure from, and a new origin must lie on the
    // contour; a range refuses a bad origin too.
    EXPECT_THROW(Open(30).Rebased(10), std::exception);
    EXPECT_THROW(Closed(30).Rebased(-1), std::exception);
    EXPECT_THROW(Closed(30).Rebased(100.5), std::exception);
    EXPECT_THROW(ClosedRange(10, 20).Rebased(101), std::exception);
}

TEST(NaturaPositionTest, ReversedScaledAndEndTests)
{
    const NaturaPosition p(25, true, 100);
    EXPECT_DOUBLE_EQ(p.Reversed().natura, 75.0);
    EXPECT_DOUBLE_EQ(p.Ratio(), 0.25);
    // Scaling keeps the ratio: 25 of 100 becomes 10 of 40, and the contour stays closed.
    const NaturaPosition scaled = p.Scaled(40);
    EXPECT_DOUBLE_EQ(scaled.natura, 10.0);
    EXPECT_DOUBLE_EQ(scaled.maxNatura, 40.0);
    EXPECT_TRUE(scaled.bClosed);

    // The tolerance is exclusive: a position exactly 0.001 from the start no longer counts as
    // being there.
    EXPECT_TRUE(Open(0.0005).IsAtStart(0.001));
    EXPECT_FALSE(Open(0.001).IsAtStart(0.001));
    EXPECT_TRUE(Open(99.9995).IsAtEnd(0.001));
    EXPECT_FALSE(Open(50).IsAtEnd(0.001));
    // Ordering looks at the natura alone, so open and closed positions can be compared; equal
    // values are not less.
    EXPECT_TRUE(Open(10) < Closed(20));
    EXPECT_FALSE(Open(20) < Closed(20));
}

TEST(NaturaPositionTest, IsInRangeCoversTheSeamOfClosedContours)
{
    struct Case
    {
        NaturaPosition pos;
        NaturaRange range;
        bool inside;
    };
    // Both ends belong to the range. A closed range whose first exceeds its second runs over the
    // seam, so [90, 5] holds 95 and 3 but not 50, while the same open range does not hold even 95.
    // Equal ends mean the whole contour when closed, but the single point when open.
    const Case cases[] = {
        {Closed(95), ClosedRange(90, 5), true},  {Closed(3), ClosedRange(90, 5), true},
        {Closed(50), ClosedRange(90, 5), false}, {Open(95), OpenRange(90, 5), false},
        {Closed(5), ClosedRange(90, 5), true},   {Closed(90), ClosedRange(90, 5), true},
        {Closed(10), ClosedRange(50, 50), true}, {Closed(99), ClosedRange(50, 50), true},
        {Open(50), OpenRange(50, 50), true},     {Open(10), OpenRange(50, 50), false},
        {Open(20), OpenRange(20, 30), true},     {Open(30.5), OpenRange(20, 30), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.pos.IsInRange(c.range), c.inside)
            << c.pos.natura << " in [" << c.range.first.natura << ", " << c.range.second.natura
            << "] closed " << c.pos.bClosed;
    }
}

TEST(NaturaRangeTest, OverlapsTestsOnlyTheEndsOfThisRange)
{
    // The test is not symmetric: neither 10 nor 90 lies in [20, 30], so the containing range
    // reports no overlap, while the inner range finds it. Callers needing a symmetric answer must
    // ask from both sides.
    EXPECT_FALSE(OpenRange(10, 90).Overlaps(OpenRange(20, 30)));
    EXPECT_TRUE(OpenRange(20, 30).Overlaps(OpenRange(10, 90)));
    EXPECT_TRUE(ClosedRange(2, 8).Overlaps(ClosedRange(90, 5)));
    EXPECT_FALSE(ClosedRange(40, 60).Overlaps(ClosedRange(70, 80)));
}

TEST(NaturaRangeTest, UnionCoversBothRanges)
{
    struct Case
    {
        NaturaRange a;
        NaturaRange b;
        double first;
        double second;
    };
    // The pairs overlap, and swapping the operands must not change the result. For [90, 5] and [2,
    // 8], 2 and 5 lie inside the other range, which leaves 90 and 8 as the outer ends; taking the
    // smallest and largest numbers would give 2 and 90 instead.
    const Case cases[] = {
        {OpenRange(10, 20), OpenRange(15, 30), 10, 30},
        {ClosedRange(15, 30), ClosedRange(10, 20), 10, 30},
        {ClosedRange(90, 5), ClosedRange(2, 8), 90, 8},
        {ClosedRange(2, 8), ClosedRange(90, 5), 90, 8},
        {ClosedRange(90, 5), ClosedRange(92, 95), 90, 5},
        {ClosedRange(80, 95), ClosedRange(90, 5), 80, 5},
        {ClosedRange(90, 5), ClosedRange(85, 3), 85, 5},
        {ClosedRange(85, 3), ClosedRange(90, 10), 85, 10},
    };
    for (const Case &c : cases) {
        const NaturaRange u = c.a.Union(c.b);
        EXPECT_DOUBLE_EQ(u.first.natura, c.first)
            << "[" << c.a.first.natura << ", " << c.a.second.natura << "]";
        EXPECT_DOUBLE_EQ(u.second.natura, c.second)
            << "[" << c.a.first.natura << ", " << c.a.second.natura << "]";
    }
}

TEST(NaturaRangeTest, AroundSpanReversedAndScaled)
{
    // The first length reaches back and the second forward: 5 - 10 wraps to 95, and 5 + 20 gives
    // 25.
    const NaturaRange around = NaturaRange::Around(Closed(5), 10, 20);
    EXPECT_DOUBLE_EQ(around.first.natura, 95.0);
    EXPECT_DOUBLE_EQ(around.second.natura, 25.0);

    const NaturaRange span = NaturaRange::Span(ClosedRange(90, 5), ClosedRange(40, 60));
    EXPECT_DOUBLE_EQ(span.first.natura, 5.0);
    EXPECT_DOUBLE_EQ(span.second.natura, 90.0);

    // Reversing also swaps the ends, so the range still runs forward: 100 - 30 = 70 comes first,
    // then 100 - 10 = 90.
    const NaturaRange reversed = OpenRange(10, 30).Reversed();
    EXPECT_DOUBLE_EQ(reversed.first.natura, 70.0);
    EXPECT_DOUBLE_EQ(reversed.second.natura, 90.0);

    // Moving the origin inside the range makes it cross the new seam: 10 - 20 wraps to 90, and 30
    // - 20 gives 10.
    const NaturaRange rebased = ClosedRange(10, 30).Rebased(20);
    EXPECT_DOUBLE_EQ(rebased.first.natura, 90.0);
    EXPECT_DOUBLE_EQ(rebased.second.natura, 10.0);

    const NaturaRange scaled = OpenRange(10, 30).Scaled(50);
    EXPECT_DOUBLE_EQ(scaled.first.natura, 5.0);
    EXPECT_DOUBLE_EQ(scaled.second.natura, 15.0);
    EXPECT_DOUBLE_EQ(scaled.second.maxNatura, 50.0);
}

TEST(NaturaRangeTest, MergeLeavesNoOverlappingRanges)
{
    ExpectRanges(MergeNaturaRanges({}), {});
    ExpectRanges(MergeNaturaRanges({OpenRange(30, 40)}), {{30, 40}});
    ExpectRanges(MergeNaturaRanges({OpenRange(10, 20), OpenRange(15, 30), OpenRange(50, 60)}),
                 {{10, 30}, {50, 60}});
    ExpectRanges(MergeNaturaRanges({ClosedRange(90, 5), ClosedRange(2, 8)}), {{90, 8}});
    ExpectRanges(MergeNaturaRanges({ClosedRange(90, 5), ClosedRange(92, 95)}), {{90, 5}});
    // A range inside another is found from its own side.
    ExpectRanges(MergeNaturaRanges({OpenRange(10, 90), OpenRange(20, 30), OpenRange(85, 95)}),
                 {{10, 95}});
}
