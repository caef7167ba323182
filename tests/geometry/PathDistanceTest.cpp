/*
 * Checks the polyline distance, which skips pieces by their boxes, against a plain loop that
 * projects the point on the pieces one by one. Random walks of growing size supply the polylines,
 * and both the distance and the reported piece index are compared.
 */
#include "PathDistance.h"

#include <gtest/gtest.h>

#include <gp_Vec.hxx>

#include <algorithm>
#include <limits>
#include <random>

namespace {

// The distance to one piece, straight from its projection.
double DistanceToPiece(const gp_Pnt &p_point, const gp_Pnt &p_from, const gp_Pnt &p_to)
{
    const gp_Vec along(p_from, p_to);
    const double length = along.SquareMagnitude();
    // Clamping keeps the foot point on the piece; a zero-length piece takes t = 0, which avoids
    // dividing by zero and measures to its start.
    const double t =
        length > 0 ? std::clamp(gp_Vec(p_from, p_point).Dot(along) / length, 0.0, 1.0) : 0.0;
    return p_from.Translated(t * along).Distance(p_point);
}

} // namespace

// Seeded random walks (with repeated points) and points near and far from
// them: the distance is that of the nearest piece measured one by one, and
// the piece it names is that one.
TEST(PathDistance, EqualsTheNearestPieceMeasuredOneByOne)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> step(-5.0, 5.0);
    std::uniform_real_distribution<double> spread(-200.0, 200.0);
    for (int walk = 0; walk < 40; ++walk) {
        std::vector<gp_Pnt> points{gp_Pnt(spread(random), spread(random), spread(random))};
        const int count = 2 + walk * 7;
        // Repeating the previous point at k = 11, 22 and so on creates zero-length pieces.
        for (int k = 1; k < count; ++k)
            points.push_back(k % 11 == 0 ? points.back()
                                         : points.back().Translated(
                                               gp_Vec(step(random), step(random), step(random))));
        for (int probe = 0; probe < 25; ++probe) {
            const gp_Pnt point(spread(random), spread(random), spread(random));
            // A third of the probes start partway along. A walk of 2 points gives 2 / 3 = 0, which
            // both sides raise to 1, since a piece needs a point before it.
            const size_t from = probe % 3 == 0 ? points.size() / 3 : 1;
            double expected = std::numeric_limits<double>::max();
            for (size_t i = std::max<size_t>(from, 1); i < points.size(); ++i)
                expected = std::min(expected, DistanceToPiece(point, points[i - 1], points[i]));
            size_t nearest = 0;
            const double distance =
                DistanceToPolyline(point, points, from, points.size(), &nearest);
            EXPECT_NEAR(distance, expected, 1e-9 * (1.0 + expected))
                << "walk " << walk << ", probe " << probe;
            ASSERT_GE(nearest, std::max<size_t>(from, 1));
            ASSERT_LT(nearest, points.size());
            // Compares distances, not indices, because two pieces meeting at the nearest vertex
            // are equally near.
            EXPECT_NEAR(DistanceToPiece(point, points[nearest - 1], points[nearest]), expected,
                        1e-9 * (1.0 + expected));
        }
    }
    EXPECT_EQ(DistanceToPolyline(gp_Pnt(), {gp_Pnt(1, 2, 3)}), std::numeric_limits<double>::max())
        << "no piece";
}
