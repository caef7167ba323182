/*
 * Tests the concave hull, which starts from a convex hull given as indexes into a point list and
 * pulls its edges inwards to nearby inner points. Small cases compare the outline point by point,
 * including its order and its starting point. Larger ones check properties through the helpers:
 * the outline must not cross itself, must keep the input points inside or on it, and must enclose
 * a plausible area. The C entry takes flat arrays, and its result has to be copied or read before
 * it goes back through the release function that the call hands out.
 */
#include "geometry/ConcaveHull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using Outline = std::vector<ConcavePoint>;

const Outline SquareOutline{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The inner points go behind the corners, so indexes 0 to 3 remain the square's convex hull.
Outline WithInnerPoints(const Outline &p_inner)
{
    Outline points = SquareOutline;
    points.insert(points.end(), p_inner.begin(), p_inner.end());
    return points;
}

// Twice the signed area of the triangle o, a, b, positive when b lies left of the line from o to
// a. For (0, 0), (10, 0), (5, 1) it is 10 * 1 - 0 * 5 = 10.
double Cross(const ConcavePoint &p_o, const ConcavePoint &p_a, const ConcavePoint &p_b)
{
    return (p_a[0] - p_o[0]) * (p_b[1] - p_o[1]) - (p_a[1] - p_o[1]) * (p_b[0] - p_o[0]);
}

// The limit applies to the cross product, which grows with the segment's length, so it is not a
// distance. The coordinate ranges then exclude points on the line beyond either end.
bool OnSegment(const ConcavePoint &p_p, const ConcavePoint &p_a, const ConcavePoint &p_b)
{
    return std::fabs(Cross(p_a, p_b, p_p)) < 1e-12 && p_p[0] >= std::min(p_a[0], p_b[0]) &&
           p_p[0] <= std::max(p_a[0], p_b[0]) && p_p[1] >= std::min(p_a[1], p_b[1]) &&
           p_p[1] <= std::max(p_a[1], p_b[1]);
}

// Inside or on the boundary of a closed outline (even-odd rule).
bool InsideOrOn(const ConcavePoint &p_p, const Outline &p_outline)
{
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is covered too. An empty
    // outline never enters the loop and contains nothing.
    for (size_t i = 0, j = p_outline.size() - 1; i < p_outline.size(); j = i++) {
        const ConcavePoint &a = p_outline[i];
        const ConcavePoint &b = p_outline[j];
        // The boundary comes first because the crossing count below can go either way for a point
        // on an edge.
        if (OnSegment(p_p, a, b))
            return true;
        // Exactly one end must lie above the point's height. A corner shared by two edges is thus
        // counted consistently, and horizontal edges are skipped, which keeps the divisor away
        // from zero.
        if ((a[1] > p_p[1]) != (b[1] > p_p[1]) &&
            p_p[0] < (b[0] - a[0]) * (p_p[1] - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

// The strict signs leave out segments that only touch or are collinear, since one of the cross
// products is then 0.
bool ProperlyCross(const ConcavePoint &p_a, const ConcavePoint &p_b, const ConcavePoint &p_c,
                   const ConcavePoint &p_d)
{
    return Cross(p_a, p_b, p_c) * Cross(p_a, p_b, p_d) < 0 &&
           Cross(p_c, p_d, p_a) * Cross(p_c, p_d, p_b) < 0;
}

bool IsSimple(const Outline &p_outline)
{
    const size_t n = p_outline.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            // The first and the last edge meet at point 0, so they are neighbours just like edges
            // i and i + 1.
            if (i == 0 && j == n - 1)
                continue;
            if (ProperlyCross(p_outline[i], p_outline[(i + 1) % n], p_outline[j],
                              p_outline[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

// Shoelace sum over the edges; the absolute value makes the direction of the outline irrelevant.
// The 10 by 10 square sums to 200 and gives 100.
double Area(const Outline &p_outline)
{
    double twice = 0.0;
    for (size_t i = 0, j = p_outline.size() - 1; i < p_outline.size(); j = i++)
        twice += p_outline[j][0] * p_outline[i][1] - p_outline[i][0] * p_outline[j][1];
    return std::fabs(twice) / 2.0;
}

} // namespace

TEST(ConcaveHullTest, AHullOfEveryPointComesBackInHullOrder)
{
    const Outline points{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The hull starts at index 2, so the outline must start at (10, 10) and not at the first point
    // of the list.
    const Outline result = concaveman(points, {2, 3, 0, 1}, 0.5, 0.0);
    EXPECT_EQ(result, (Outline{{10, 10}, {0, 10}, {0, 0}, {10, 0}}));
}

TEST(ConcaveHullTest, ConcavityDecidesWhetherAnInnerPointJoinsTheOutline)
{
    const Outline points = WithInnerPoints({{5, 1}});
    // (5, 1) has the squared distance 25 + 1 = 26 to both ends of the bottom edge, below 100 / 1,
    // so it joins between them.
    EXPECT_EQ(concaveman(points, {0, 1, 2, 3}, 1.0, 0.0),
              (Outline{{0, 0}, {5, 1}, {10, 0}, {10, 10}, {0, 10}}));
    // min(26, 26) > 100 / 4: refused.
    EXPECT_EQ(concaveman(points, {0, 1, 2, 3}, 2.0, 0.0), SquareOutline);
}

TEST(ConcaveHullTest, LengthThresholdStopsTheRefinement)
{
    // The square's edges are 10 long: a threshold of 10.5 leaves them alone, while 9.5 still lets
    // them be refined.
    const Outline points = WithInnerPoints({{5, 1}, {9, 5}, {5, 9}, {1, 5}});
    EXPECT_EQ(concaveman(points, {0, 1, 2, 3}, 1.0, 10.5), SquareOutline);
    EXPECT_GT(concaveman(points, {0, 1, 2, 3}, 1.0, 9.5).size(), SquareOutline.size());
}

TEST(ConcaveHullTest, DuplicatePointsJoinOnlyOnce)
{
    const Outline points = WithInnerPoints({{5, 1}, {5, 1}});
    EXPECT_EQ(concaveman(points, {0, 1, 2, 3}, 1.0, 0.0),
              (Outline{{0, 0}, {5, 1}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST(ConcaveHullTest, AnInnerPointGivenTwiceStaysInside)
{
    // (17, 11) twice; without the copy every point lies inside the outline.
    const Outline points{{7, 17},  {5, 0},   {16, 12}, {14, 11}, {10, 8},  {13, 16}, {18, 14},
                         {17, 11}, {20, 18}, {1, 3},   {5, 7},   {18, 17}, {0, 5},   {12, 0},
                         {4, 6},   {1, 14},  {0, 9},   {14, 10}, {15, 1},  {9, 13},  {17, 11}};
    const std::vector<int> convexHull{12, 9, 1, 13, 18, 8, 0, 15, 16};
    // Dropping the last point removes the second copy only. The hull indexes reach no higher than
    // 18, so they fit both lists.
    const Outline once(points.begin(), points.end() - 1);
    for (const Outline *input : {&once, &points}) {
        const Outline outline = concaveman(*input, convexHull, 1.0, 0.0);
        EXPECT_TRUE(IsSimple(outline));
        for (const ConcavePoint &point : *input)
            EXPECT_TRUE(InsideOrOn(point, outline)) << point[0] << ", " << point[1];
    }
    // The C entry's hull indexes keep referring to the caller's points.
    double *out = nullptr;
    size_t count = 0;
    void (*release)(void *) = nullptr;
    std::vector<double> flat;
    for (const ConcavePoint &point : points)
        flat.insert(flat.end(), {point[0], point[1]});
    // The C entry prints its input and result; capturing keeps that out of the test log.
    testing::internal::CaptureStdout();
    pyconcaveman2d(flat.data(), points.size(), convexHull.data(), convexHull.size(), 1.0, 0.0, &out,
                   &count, &release);
    testing::internal::GetCapturedStdout();
    Outline fromC;
    // count is in points, so the buffer holds 2 * count doubles, x before y.
    for (size_t i = 0; i < count; ++i)
        fromC.push_back({out[2 * i], out[2 * i + 1]});
    release(out);
    EXPECT_EQ(fromC, concaveman(points, convexHull, 1.0, 0.0));
    EXPECT_EQ(fromC.back(), points[16]);
}

TEST(ConcaveHullTest, OutlineOfAnLShapeFollowsTheNotch)
{
    // A grid filling an L: the square [0, 20]² without the quarter [10, 20]².
    Outline points;
    // 21 * 21 grid points less the 10 * 10 with both coordinates above 10 leave 341.
    for (int x = 0; x <= 20; ++x) {
        for (int y = 0; y <= 20; ++y) {
            if (x <= 10 || y <= 10)
                points.push_back({double(x), double(y)});
        }
    }
    // The convex hull: (0, 0), (20, 0), (20, 10), (10, 20), (0, 20).
    std::vector<int> hull;
    for (const ConcavePoint &corner : Outline{{0, 0}, {20, 0}, {20, 10}, {10, 20}, {0, 20}})
        hull.push_back(int(std::find(points.begin(), points.end(), corner) - points.begin()));

    const Outline loose = concaveman(points, hull, 3.0, 0.0);
    const Outline tight = concaveman(points, hull, 1.0, 0.0);
    for (const Outline *outline : {&loose, &tight}) {
        EXPECT_TRUE(IsSimple(*outline));
        for (const ConcavePoint &point : points)
            EXPECT_TRUE(InsideOrOn(point, *outline)) << point[0] << ", " << point[1];
        // It ends with the last point of the starting hull.
        EXPECT_EQ(outline->back(), (ConcavePoint{0, 20}));
    }
    // The tight outline reaches the notch corner and covers about the L's area of 300.
    EXPECT_NE(std::find(tight.begin(), tight.end(), ConcavePoint{10, 10}), tight.end());
    // The convex hull covers 400 - 50 = 350, so staying below 310 needs a real notch. The lower
    // limit allows only for rounding, because the outline has to contain the whole grid.
    EXPECT_LT(Area(tight), 310.0);
    EXPECT_GE(Area(tight), 300.0 - 1e-9);
    EXPECT_GT(Area(loose), Area(tight));
}

// Two indexes come back as the two points, without the inner point joining, and no indexes give an
// empty outline. An index outside the five points throws, whether too large or negative.
TEST(ConcaveHullTest, ShortOrInvalidHulls)
{
    const Outline points = WithInnerPoints({{5, 1}});
    EXPECT_EQ(concaveman(points, {0, 2}, 1.0, 0.0), (Outline{{0, 0}, {10, 10}}));
    EXPECT_TRUE(concaveman(points, {}, 1.0, 0.0).empty());
    EXPECT_THROW(concaveman(points, {0, 1, 7}, 1.0, 0.0), std::out_of_range);
    EXPECT_THROW(concaveman(points, {0, -1, 2}, 1.0, 0.0), std::out_of_range);
}

TEST(ConcaveHullTest, CEntryPrintsAndHandsBackABuffer)
{
    const double points[] = {0, 0, 10, 0, 10, 10, 0, 10, 5, 1};
    const int hull[] = {0, 1, 2, 3};
    double *out = nullptr;
    size_t count = 0;
    void (*release)(void *) = nullptr;

    testing::internal::CaptureStdout();
    pyconcaveman2d(points, 5, hull, 4, 1.0, 0.0, &out, &count, &release);
    const std::string printed = testing::internal::GetCapturedStdout();

    // Fatal checks, because the loop below reads ten doubles from the buffer.
    ASSERT_EQ(count, 5u);
    ASSERT_NE(out, nullptr);
    const double expected[] = {0, 0, 5, 1, 10, 0, 10, 10, 0, 10};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(out[i], expected[i]) << i;
    ASSERT_NE(release, nullptr);
    release(out);

    EXPECT_EQ(printed, "pyconcaveman2d(), concavity: 1 lengthThreshold: 0\n"
                       "points:\n0 0\n10 0\n10 10\n0 10\n5 1\n"
                       "hull:\n0\n1\n2\n3\n"
                       "concave_points:\n0 0\n5 1\n10 0\n10 10\n0 10\n");
}

TEST(ConcaveHullTest, CEntryGivesNothingForABadHullIndex)
{
    const double points[] = {0, 0, 10, 0, 10, 10, 0, 10};
    const int hull[] = {0, 1, 9};
    double *out = nullptr;
    // Starts at a value other than 0, so the check below proves that the call reset it.
    size_t count = 7;
    void (*release)(void *) = nullptr;
    testing::internal::CaptureStdout();
    pyconcaveman2d(points, 4, hull, 3, 1.0, 0.0, &out, &count, &release);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(count, 0u);
    // A failed call must still set the release function, so that callers can clean up in the same
    // way in both cases.
    ASSERT_NE(release, nullptr);
    release(out);
}
