#include "PolylineFixture.h"
#include "RingRoundTheAxis.h"
#include "RoundHoleOutline.h"
#include "geometry/ContourOffset.h"
#include "geometry/OffsetDirectionCheck.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"
#include "import/TubeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The tube a case lies on, with the source linked to the section the
// offset runs on, so that N x T is the cutting normal's.
struct OffsetDirectionCase
{
    const char *what;
    std::function<CTubeCore()> tube;
    std::function<CTubeEdgeList(CTubeCore &)> source;
    double distance;
    bool outer;
    bool runsAgainst;
};

CTubeCore WallTubeOf60By40()
{
    TubeBuilder builder;
    builder.BuildRectTube(60, 40, 4, 2);
    return builder.m_tubeCore;
}

CTubeCore PipeOfRadius30()
{
    TubeBuilder builder;
    builder.BuildRoundTube(30, 2);
    return builder.m_tubeCore;
}

// A 30 x 20 rectangle at the height z, anticlockwise seen from above (N x T
// points into it on the outer top wall), or clockwise.
CTubeEdgeList WallRectangle(double p_z, bool p_clockwise)
{
    std::vector<gp_Pnt> corners = {gp_Pnt(-15, 40, p_z), gp_Pnt(15, 40, p_z), gp_Pnt(15, 60, p_z),
                                   gp_Pnt(-15, 60, p_z), gp_Pnt(-15, 40, p_z)};
    const CTubeEdgeList list = MakePolyline(corners);
    return p_clockwise ? list.Reversed() : list;
}

// A round hole on top of the round tube, anticlockwise seen from above (N x T
// towards its centre), or clockwise.
CTubeEdgeList TopHoleOutline(double p_radius, bool p_clockwise)
{
    const CTubeEdgeList outline = RoundHoleOutline(p_radius, 30, 50, 720);
    return p_clockwise ? outline.Reversed() : outline;
}

// A ring once round the round tube at y = 40 in two halves: N x T runs
// along the axis.
CTubeEdgeList AxisRingHalves()
{
    return RingInTwoHalves(RingRoundTheAxis(40, 30));
}

CTubeEdgeList LinkedToSection(const CTubeEdgeList &p_list, CTubeCore &p_tube, bool p_outer)
{
    return WithSectionProfile(p_list, p_outer ? &p_tube.OuterProfile() : &p_tube.InnerProfile());
}

} // namespace

// The kerf offset's check on the path it made: whatever the direction the
// contour runs, the side, the section kind or the section (outer or inner)
// the path is on, a path that can be cut runs like its source; a hole's
// offset past its centre comes out as a small circle running the other way.
TEST(OffsetDirectionCheck, OffsetPathsRunLikeTheirSourceUnlessPastAHoleCentre)
{
    const OffsetDirectionCase cases[] = {
        {"rectangle, inward", WallTubeOf60By40, [](CTubeCore &t) { return LinkedToSection(WallRectangle(20, false), t, true); }, 2.0,
         true, false},
        {"rectangle reversed, outward", WallTubeOf60By40,
         [](CTubeCore &t) { return LinkedToSection(WallRectangle(20, true), t, true); }, 2.0, true, false},
        {"rectangle on the inner wall", WallTubeOf60By40,
         [](CTubeCore &t) { return LinkedToSection(WallRectangle(18, false), t, false); }, 1.0, false, false},
        {"rectangle reversed on the inner wall", WallTubeOf60By40,
         [](CTubeCore &t) { return LinkedToSection(WallRectangle(18, true), t, false); }, 1.0, false, false},
        {"hole of radius 5, inward", PipeOfRadius30, [](CTubeCore &t) { return LinkedToSection(TopHoleOutline(5, false), t, true); }, 2.0,
         true, false},
        {"hole of radius 2 reversed, outward", PipeOfRadius30, [](CTubeCore &t) { return LinkedToSection(TopHoleOutline(2, true), t, true); },
         2.5, true, false},
        {"ring round the tube", PipeOfRadius30, [](CTubeCore &t) { return LinkedToSection(AxisRingHalves(), t, true); }, 0.5, true, false},
        {"hole of radius 2, inward past its centre", PipeOfRadius30,
         [](CTubeCore &t) { return LinkedToSection(TopHoleOutline(2, false), t, true); }, 2.5, true, true},
    };
    for (const OffsetDirectionCase &test : cases) {
        SCOPED_TRACE(test.what);
        CTubeCore tube = test.tube();
        const CTubeEdgeList source = test.source(tube);
        CTubeEdgeList path;
        OffsetAlg(source, &tube, test.distance, test.outer).Offset(path);
        ASSERT_FALSE(path.IsEmpty());
        EXPECT_EQ(OffsetRunsAgainstSource(source, path, test.distance), test.runsAgainst);
    }
}

// Without any offset: the source itself runs like the source everywhere, the
// source turned round against it everywhere, on each kind of edge.
TEST(OffsetDirectionCheck, TheSourceTurnedRoundRunsAgainstIt)
{
    const struct
    {
        const char *what;
        CTubeEdgeList source;
    } cases[] = {
        {"lines", WallRectangle(20, false)},
        {"B-spline", TopHoleOutline(5, false)},
        {"arcs", AxisRingHalves()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_FALSE(OffsetRunsAgainstSource(test.source, test.source, 0.0));
        EXPECT_TRUE(OffsetRunsAgainstSource(test.source, test.source.Reversed(), 0.0));
    }
}
