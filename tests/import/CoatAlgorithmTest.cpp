/*
 * Checks the algorithms that wrap a flat point around a tube: the point's x is the distance walked
 * round the outer section from its top, and its y passes through as the position along the tube.
 * The helper functions build tube cores with TubeBuilder, the tests hand each core to an
 * algorithm, and Map returns the point in space. Round, rectangular and obround tubes are compared
 * with points worked out by hand. The general algorithm is checked by walking the section in small
 * steps and against the closed form's own rectangular tube. Tubes of the wrong type or without a
 * section must be refused with a set message.
 */
#include "import/CircleCoatAlgorithm.h"
#include "import/ObroundCoatAlgorithm.h"
#include "import/ShellTubeGeneralCoatAlgorithm.h"
#include "import/SquareCoatAlgorithm.h"
#include "import/TubeBuilder.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// EXPECT_TRUE does not stop the test, so after a failed build the core is still returned and later
// checks fail as well. The core is returned by value and so outlives the local builder.
CTubeCore RoundCore(double p_radius)
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRoundTube(p_radius, 1.0));
    return builder.m_tubeCore;
}

CTubeCore RectCore(double p_width, double p_height, double p_corner)
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildRectTube(p_width, p_height, p_corner, 1.0));
    return builder.m_tubeCore;
}

CTubeCore ObroundCore(double p_width, double p_height)
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildObroundTube(p_width, p_height, 1.0));
    return builder.m_tubeCore;
}

CTubeCore AngleCore()
{
    TubeBuilder builder;
    EXPECT_TRUE(builder.BuildLTube(60, 40, 5, 35, 4));
    return builder.m_tubeCore;
}

struct MapCase
{
    std::string name;
    double u;
    gp_Pnt expected; // y is the v handed in
    bool curved;
};

void ExpectMaps(const PointCoatAlgorithm &p_algorithm, const std::vector<MapCase> &p_cases)
{
    for (const MapCase &c : p_cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so the check fails if Map leaves the flag
        // unwritten.
        bool curved = !c.curved;
        const gp_Pnt mapped = p_algorithm.Map(gp_Pnt(c.u, c.expected.Y(), 0), &curved);
        EXPECT_LT(mapped.Distance(c.expected), 1e-5)
            << mapped.X() << " " << mapped.Y() << " " << mapped.Z();
        EXPECT_EQ(curved, c.curved);
    }
}

// Squared distance of a mapped point from the tube's outer section.
double OffSurface(const CTubeCore &p_core, const gp_Pnt &p_point)
{
    int index = -1;
    double parameter = 0.0;
    // The section is a plane figure whose second axis is the tube's z; the point's y, along the
    // tube, plays no part in the distance.
    return std::sqrt(
        p_core.Wire2d().ProjectPoint(gp_Pnt2d(p_point.X(), p_point.Z()), index, parameter));
}

} // namespace

TEST(CoatAlgorithmTest, RoundTube)
{
    const CircleCoatAlgorithm circle(RoundCore(10));
    // The angle from the top is u / radius: 5 pi / 10 is a quarter turn, and 20 pi is the whole
    // circumference. The last case goes back 100 turns and then a quarter forward, so it must land
    // on +X.
    ExpectMaps(circle, {{"top", 0, gp_Pnt(0, 3, 10), true},
                        {"quarter towards +X", 5 * M_PI, gp_Pnt(10, 3, 0), true},
                        {"quarter towards -X", -5 * M_PI, gp_Pnt(-10, 3, 0), true},
                        {"one turn", 20 * M_PI, gp_Pnt(0, -4, 10), true},
                        {"many turns back", -2000 * M_PI + 5 * M_PI, gp_Pnt(10, 0, 0), true}});
}

TEST(CoatAlgorithmTest, RectangularTube)
{
    const SquareCoatAlgorithm square(RectCore(40, 20, 2));
    // Half the outline, from top centre to bottom centre: 18 of flat top (20 less the corner of
    // 2), a quarter arc of length pi, 16 of side, another arc of pi and 18 of flat bottom. That
    // makes 52 + 2 pi, so 2 * P is one full turn.
    const double P = 52 + 2 * M_PI;
    const double s45 = std::sin(M_PI / 4);
    ExpectMaps(square, {{"top centre", 0, gp_Pnt(0, 1, 10), false},
                        {"end of the top face", 17.999, gp_Pnt(17.999, 1, 10), false},
                        {"upper corner at 45 degrees", 18 + M_PI / 2,
                         gp_Pnt(18 + 2 * s45, 1, 8 + 2 * s45), true},
                        {"side", 18 + M_PI + 5, gp_Pnt(20, 1, 3), false},
                        {"lower corner mirrored", -(18 + M_PI + 16 + M_PI / 2),
                         gp_Pnt(-(18 + 2 * s45), 1, -8 - 2 * s45), true},
                        {"bottom centre", P, gp_Pnt(0, 1, -10), false},
                        {"one turn on", 2 * P + 3, gp_Pnt(3, 1, 10), false}});
}

TEST(CoatAlgorithmTest, ObroundTube)
{
    const ObroundCoatAlgorithm obround(ObroundCore(50, 20));
    // The ends are half circles of radius 10 and length 10 pi, joined by flats that reach 15 to
    // either side. The bottom case passes the whole +X end and 5 more, which leaves x = 15 - 5 =
    // 10.
    ExpectMaps(obround, {{"top centre", 0, gp_Pnt(0, 2, 10), false},
                         {"middle of the +X end", 15 + 5 * M_PI, gp_Pnt(25, 2, 0), true},
                         {"middle of the -X end", -(15 + 5 * M_PI), gp_Pnt(-25, 2, 0), true},
                         {"bottom", 15 + 10 * M_PI + 5, gp_Pnt(10, 2, -10), false}});
}

TEST(CoatAlgorithmTest, ClosedFormsRefuseOtherTubesAndSectionsWithoutLength)
{
    // Constructor and Map both run inside the lambda, so the message may come from either of them.
    const CTubeCore round = RoundCore(10);
    EXPECT_EQ(MessageOf([&] { SquareCoatAlgorithm(round).Map(gp_Pnt(), nullptr); }),
              "tube is not Square tube");
    EXPECT_EQ(MessageOf([&] { ObroundCoatAlgorithm(round).Map(gp_Pnt(), nullptr); }),
              "tube is not Obround tube");
    EXPECT_EQ(MessageOf([&] { CircleCoatAlgorithm(RectCore(40, 20, 2)).Map(gp_Pnt(), nullptr); }),
              "tube is not circle tube");

    // The type alone is set, so the check for a circle tube passes and the empty section is what
    // gets refused.
    CTubeCore flat;
    flat.SetType(CircleTube);
    EXPECT_EQ(MessageOf([&] { CircleCoatAlgorithm(flat).Map(gp_Pnt(1, 0, 0), nullptr); }),
              "tube section has no length");
}

// Points of all families lie on the tube's own outer section, and the
// unrolled distance is the distance walked on the surface.
TEST(CoatAlgorithmTest, MappedPointsLieOnTheOuterSectionAtTheirArcLength)
{
    struct Family
    {
        std::string name;
        CTubeCore core;
        std::shared_ptr<PointCoatAlgorithm> algorithm;
    };
    std::vector<Family> families;
    const CTubeCore round = RoundCore(12), rect = RectCore(40, 30, 4), obround = ObroundCore(60, 24),
                    angle = AngleCore();
    families.push_back({"round", round, std::make_shared<CircleCoatAlgorithm>(round)});
    families.push_back({"rectangular", rect, std::make_shared<SquareCoatAlgorithm>(rect)});
    families.push_back({"obround", obround, std::make_shared<ObroundCoatAlgorithm>(obround)});
    families.push_back({"angle", angle, std::make_shared<ShellTubeGeneralCoatAlgorithm>(angle)});
    // The rectangle runs a second time through the general algorithm, which must meet the same
    // bounds as the closed form.
    families.push_back(
        {"rectangular, general", rect, std::make_shared<ShellTubeGeneralCoatAlgorithm>(rect)});
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        const double step = 0.05;
        gp_Pnt previous = family.algorithm->Map(gp_Pnt(-300, 7, 0), nullptr);
        // The range covers both directions and several turns, so the seam is crossed too: the
        // round section is 24 pi, about 75.4, and 600 is nearly eight times round.
        for (double u = -300 + step; u < 300; u += step) {
            const gp_Pnt point = family.algorithm->Map(gp_Pnt(u, 7, 0), nullptr);
            ASSERT_LT(OffSurface(family.core, point), 1e-5) << u;
            ASSERT_NEAR(point.Y(), 7, 1e-12);
            // A chord is never longer than the arc; across a sharp corner
            // of 90 degrees it is at least the arc / sqrt(2).
            ASSERT_LE(point.Distance(previous), step + 1e-5) << u;
            ASSERT_GE(point.Distance(previous), step / std::sqrt(2.0) - 1e-5) << u;
            // Rounded corners only: the chord is the arc.
            if (family.name != "angle") {
                // On the tightest corner, radius 4, a chord for an arc of 0.05 is short by only
                // about 3e-7, well inside the tolerance of 1e-5.
                ASSERT_GE(point.Distance(previous), step - 1e-5) << u;
            }
            previous = point;
        }
    }
}

TEST(CoatAlgorithmTest, GeneralSectionStartsAtItsTopPoint)
{
    const CTubeCore angle = AngleCore();
    const ShellTubeGeneralCoatAlgorithm general(angle);
    // The top leg's upper face lies at z = 20 (the section spans -20 to 20).
    const gp_Pnt top = general.Map(gp_Pnt(0, 0, 0), nullptr);
    EXPECT_LT(top.Distance(gp_Pnt(0, 0, 20)), 1e-9);
    // A full section length must lead back to the starting point.
    const gp_Pnt round = general.Map(gp_Pnt(general.SectionLength(), 0, 0), nullptr);
    EXPECT_LT(round.Distance(top), 1e-9);

    // Moved off the vertical through the origin, the section starts at its
    // first curve.
    CTubeCore aside = angle;
    gp_Trsf2d move;
    move.SetTranslation(gp_Vec2d(100, 0));
    aside.SetOuterWire2d(angle.Wire2d().TransformedCurves(move));
    const ShellTubeGeneralCoatAlgorithm shifted(aside);
    // No curve crosses x = 0 any more, so there is no top point to measure from and the offset
    // stays 0.
    EXPECT_EQ(shifted.TopOffset(), 0.0);
    const gp_Pnt2d start = aside.Wire2d().curves.front()->Value(
        aside.Wire2d().curves.front()->FirstParameter());
    EXPECT_LT(shifted.Map(gp_Pnt(0, 0, 0), nullptr).Distance(gp_Pnt(start.X(), 0, start.Y())),
              1e-9);

    // Curve index and curved flag come with the point.
    bool curved = true;
    // Set to -1, which is no valid index, so the check shows that Map wrote it. The same index
    // must afterwards be held by the algorithm itself.
    int index = -1;
    general.Map(gp_Pnt(0.5, 0, 0), &curved, &index);
    EXPECT_FALSE(curved);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(general.LastCurveIndex(), 0);
}

TEST(CoatAlgorithmTest, GeneralSectionWithoutLengthIsRefused)
{
    CTubeCore empty;
    empty.SetType(LShapeTube);
    // Constructed outside the lambda: building the algorithm on an empty section must succeed, and
    // only Map refuses it.
    const ShellTubeGeneralCoatAlgorithm general(empty);
    EXPECT_EQ(MessageOf([&] { general.Map(gp_Pnt(5, 0, 0), nullptr); }),
              "tube section has no length");
}
