/*
 * Checks the lead-ins CGuideLineMaker builds for a straight contour, 10 long, at the cut position
 * (5, 0, 0). Build() fixes the contour and position, runs the maker and hands back its edge list,
 * so a test varies only side, direction, angle, length and type. A table of hand-worked start
 * points covers lines (type 0) and arcs (type 1); separate tests cover the arc's arrival
 * direction, a type that yields an empty list and a contour without edges.
 */
#include "Graph/GuideLineMaker.h"

#include "TubeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A straight contour along +X on a flat face whose normal is +Z: P = (5, 0, 0),
// cut direction +X, side W = N x V = +Y.
const CTubeEdgeList &Straight()
{
    // Static because the maker is handed the address of this list, which therefore has to outlive
    // it.
    static const CTubeEdgeList edges = MakePolyline({gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)});
    return edges;
}

CTubeEdgeList Build(bool p_reversed, bool p_outSide, double p_angle, double p_length, int p_type)
{
    CGuideLineMaker maker(NaturaPosition(5, false, 10), &Straight(), p_reversed, p_outSide,
                          p_angle, p_length, p_type);
    maker.Build();
    return maker.GetGuideLineEL();
}

gp_Pnt Start(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.StartParam());
}

gp_Pnt End(const CTubeEdgeList &p_list)
{
    return p_list.PointAt(p_list.EndParam());
}

struct LeadInCase
{
    const char *name;
    bool reversed;
    bool outSide;
    double angle;
    double length;
    int type;
    gp_Pnt start; // worked out by hand from the geometry of the lead-in
};

// An arc sweeps twice its angle, so its radius is length / (2 * angle): pi / (pi / 2) = 2 puts the
// centre at (5, 2, 0) and the start a quarter turn back at (3, 2, 0). With angle pi the sweep is 2
// pi, the radius 0.5, and start and end coincide. Reversing mirrors the start along X, outSide
// along Y.
const LeadInCase LeadInCases[] = {
    {"LineAcross", false, false, M_PI / 2, 5, 0, gp_Pnt(5, 5, 0)},
    {"LineBackwards", false, false, 0, 5, 0, gp_Pnt(0, 0, 0)},
    {"LineAcrossReversed", true, false, M_PI / 2, 5, 0, gp_Pnt(5, 5, 0)},
    {"LineAcrossMirrored", false, true, M_PI / 2, 5, 0, gp_Pnt(5, -5, 0)},
    {"ArcQuarter", false, false, M_PI / 4, M_PI, 1, gp_Pnt(3, 2, 0)},
    {"ArcQuarterReversed", true, false, M_PI / 4, M_PI, 1, gp_Pnt(7, 2, 0)},
    {"ArcQuarterMirrored", false, true, M_PI / 4, M_PI, 1, gp_Pnt(3, -2, 0)},
    {"ArcHalfTurnIsAFullCircle", false, false, M_PI, M_PI, 1, gp_Pnt(5, 0, 0)},
};

class LeadInTest : public ::testing::TestWithParam<LeadInCase>
{};

} // namespace

TEST_P(LeadInTest, EndsAtTheStartPointFromTheExpectedPlace)
{
    const LeadInCase &c = GetParam();
    const CTubeEdgeList leadIn = Build(c.reversed, c.outSide, c.angle, c.length, c.type);
    ASSERT_EQ(leadIn.Count(), 1);
    EXPECT_LT(End(leadIn).Distance(gp_Pnt(5, 0, 0)), 1e-9);
    EXPECT_LT(Start(leadIn).Distance(c.start), 1e-9)
        << Start(leadIn).X() << " " << Start(leadIn).Y() << " " << Start(leadIn).Z();
    EXPECT_NEAR(leadIn.Length(), c.length, 1e-9);
    const PathSegment &segment = leadIn.Segment(0);
    EXPECT_TRUE(segment.Face().IsNull());
    EXPECT_EQ(segment.SectionProfile(), nullptr);
    EXPECT_TRUE(segment.Normal().IsEqual(gp_Dir(0, 0, 1), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeadInTest, ::testing::ValuesIn(LeadInCases),
                         [](const auto &p_info) { return std::string(p_info.param.name); });

TEST(GuideLineMaker, ArcMeetsTheContourAlongTheCut)
{
    for (bool reversed : {false, true}) {
        const CTubeEdgeList leadIn = Build(reversed, false, M_PI / 4, M_PI, 1);
        const PathSegment &arc = leadIn.Segment(0);
        // The length of this derivative depends on the curve's parametrisation, and IsEqual
        // compares lengths as well as angles, so it is normalised first.
        const gp_Vec arrival = arc.Curve().DN(arc.LastParameter(), 1).Normalized();
        EXPECT_TRUE(arrival.IsEqual(gp_Vec(reversed ? -1 : 1, 0, 0), 1e-9, 1e-9)) << reversed;
    }
}

TEST(GuideLineMaker, OtherKindsBuildNothing)
{
    EXPECT_TRUE(Build(false, false, 1.0, 5.0, 2).IsEmpty());
}

TEST(GuideLineMaker, StartOutsideTheListIsRefused)
{
    CTubeEdgeList empty;
    CGuideLineMaker maker(NaturaPosition(0, false, 0), &empty, false, false, 1.0, 5.0, 0);
    EXPECT_THROW(maker.Build(), std::out_of_range);
}
