/*
 * Checks which cutting normal a section profile gives at a position on its wire, or at a point
 * near it. The wire is covered by ranges that follow the curve's own normal until SetNormalRange
 * or corner smoothing lays custom ranges over them; NormalAt then answers from the range that
 * holds the parameter. Ranges put in directly with InsertNormalRanges need BuildFastMap before
 * they are looked up. Circular mode works without ranges and takes normals from a centre, until a
 * new wire is set. Failures are thrown, and the tests compare their text.
 */
#include "geometry/SectionProfile.h"
#include "geometry/SectionOutlines.h"

#include "Curve2dFixtures.h"

#include <Standard_Failure.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Clockwise square centred on the origin starting at its top left corner;
// every side is parametrised by arc length from 0 to its length.
CWire2d ClockwiseSquare(double p_side = 10)
{
    const double h = p_side / 2;
    CWire2d wire;
    // Curves 0 to 3 are the top, right, bottom and left sides, with outward normals +Z, +X, -Z and
    // -X. On the side of 10, parameter u on curve 0 is the point (u - 5, 5).
    wire.curves = {Segment2d(-h, h, h, h), Segment2d(h, h, h, -h), Segment2d(h, -h, -h, -h),
                   Segment2d(-h, -h, -h, h)};
    return wire;
}

CSectionProfile ProfileOf(const CWire2d &p_wire)
{
    CSectionProfile profile;
    profile.SetWire2d(p_wire);
    return profile;
}

const gp_Dir2d Up(0, 1);
// gp_Dir2d scales to unit length, so this is the direction halfway between +X and +Z in the
// profile's plane.
const gp_Dir2d Diagonal(1, 1);

std::string ProfileFailureText(const std::function<void()> &p_call)
{
    try {
        p_call();
    } catch (const Standard_Failure &e) {
        return e.GetMessageString();
    } catch (const std::exception &e) {
        return e.what();
    }
    // Returned when nothing is thrown, so a call that unexpectedly succeeds fails the text
    // comparison.
    return "no failure";
}

bool IsCustomAt(const CSectionProfile &p_profile, int p_index, double p_u)
{
    // FindRange gives null where no range holds the parameter; that counts as not custom. The
    // tests probe a little beside a boundary, since a shared parameter belongs to the earlier
    // range.
    const NormalRange *range = p_profile.FindRange(p_index, p_u);
    return range && range->isCustom;
}

} // namespace

TEST(SectionProfile, NewProfileUsesTheCurveNormals)
{
    const CSectionProfile profile = ProfileOf(ClockwiseSquare());
    EXPECT_TRUE(profile.IsClosed());
    EXPECT_FALSE(profile.IsCircular());
    for (int k = 0; k < 4; ++k) {
        // 0 and 10 are the ends of a side, where the normal must still be that side's own and not
        // its neighbour's.
        for (double u : {0.0, 2.5, 10.0}) {
            EXPECT_TRUE(profile.NormalAt(k, u).IsEqual(profile.CurveNormal({k, u}), 0));
            EXPECT_FALSE(IsCustomAt(profile, k, u));
        }
    }
    EXPECT_TRUE(profile.NormalAt(1, 5).IsEqual(gp::DX(), 1e-12));

    const CSectionProfile side = ProfileOf([] {
        CWire2d wire;
        wire.curves = {Segment2d(0, 0, 10, 0)};
        return wire;
    }());
    EXPECT_FALSE(side.IsClosed());
    // A side running along +X has its normal along +Z, to the left of the direction of travel; on
    // a clockwise outline that is outwards.
    EXPECT_TRUE(side.CurveNormal({0, 3}).IsEqual(gp::DZ(), 1e-12));
}

TEST(SectionProfile, ParallelDirectionsGiveAFixedNormal)
{
    CSectionProfile profile = ProfileOf(ClockwiseSquare());
    // Equal directions at both ends mean no turning. Curve 0 is now covered by three ranges: 0 to
    // 2, 2 to 8 and 8 to 10.
    profile.SetNormalRange({0, 2}, {0, 8}, Diagonal, Diagonal);
    EXPECT_TRUE(profile.NormalAt(0, 5).IsEqual(gp_Dir(1, 0, 1), 1e-12));
    EXPECT_TRUE(profile.NormalAt(0, 8).IsEqual(gp_Dir(1, 0, 1), 1e-12));
    // At a shared parameter the earlier range wins.
    EXPECT_TRUE(profile.NormalAt(0, 2).IsEqual(gp::DZ(), 1e-12));
    EXPECT_TRUE(profile.NormalAt(0, 9).IsEqual(gp::DZ(), 1e-12));
}

TEST(SectionProfile, TurningNormalsAboutTheCentre)
{
    // The normal lines at (-3, 5) and (3, 5) meet at (0, 2).
    CSectionProfile outwards = ProfileOf(ClockwiseSquare());
    outwards.SetNormalRange({0, 2}, {0, 8}, gp_Dir2d(-1, 1), gp_Dir2d(1, 1));
    EXPECT_TRUE(outwards.NormalAt(0, 5).IsEqual(gp::DZ(), 1e-12));
    // Parameter 3 is the point (-2, 5); seen from the centre (0, 2) it lies in direction (-2, 3).
    EXPECT_TRUE(outwards.NormalAt(0, 3).IsEqual(gp_Dir(-2, 0, 3), 1e-12));
    // Starts as true so that the check below proves ComputeCenter wrote false.
    bool reversed = true;
    const gp_Pnt2d centre =
        outwards.ComputeCenter({{0, 2}, {0, 8}, gp_Dir2d(-1, 1), gp_Dir2d(1, 1)}, &reversed);
    EXPECT_TRUE(centre.IsEqual(gp_Pnt2d(0, 2), 1e-9));
    EXPECT_FALSE(reversed);

    CSectionProfile inwards = ProfileOf(ClockwiseSquare());
    // The same normal lines, pointing towards the centre: from (-2, 5) to (0, 2) is (2, -3).
    inwards.SetNormalRange({0, 2}, {0, 8}, gp_Dir2d(1, -1), gp_Dir2d(-1, -1));
    EXPECT_TRUE(inwards.NormalAt(0, 5).IsEqual(-gp::DZ(), 1e-12));
    EXPECT_TRUE(inwards.NormalAt(0, 3).IsEqual(gp_Dir(2, 0, -3), 1e-12));

    // Up and -Up are parallel but opposed, so they are no fixed normal, and the lines x = -3 and x
    // = 3 have no meeting point to turn about.
    EXPECT_EQ(ProfileFailureText([&] {
                  inwards.SetNormalRange({0, 2}, {0, 8}, Up, -Up);
              }),
              "ComputeCenter Intersector Error");
}

TEST(SectionProfile, SmoothCornerTurnsTheNormalNearARightAngle)
{
    CSectionProfile profile = ProfileOf(ClockwiseSquare());
    // Index 1 names the joint where curve 1 starts, between the top and the right side.
    profile.SmoothCorner(1, 0.5);
    // A quarter turn of radius 0.5 is about 0.785 long, half of it on either side of the corner:
    // the custom stretch runs from 9.607 on curve 0 to 0.393 on curve 1.
    const double half = M_PI / 4 * 0.5; // arc length on each side of the corner
    EXPECT_FALSE(IsCustomAt(profile, 0, 10 - half - 0.01));
    EXPECT_TRUE(IsCustomAt(profile, 0, 10 - half + 0.01));
    EXPECT_TRUE(IsCustomAt(profile, 1, half - 0.01));
    EXPECT_FALSE(IsCustomAt(profile, 1, half + 0.01));
    EXPECT_TRUE(profile.NormalAt(0, 10).IsEqual(gp_Dir(1, 0, 1), 1e-9));
    EXPECT_TRUE(profile.NormalAt(1, 0).IsEqual(gp_Dir(1, 0, 1), 1e-9));
    EXPECT_TRUE(profile.NormalAt(0, 10 - half).IsEqual(gp::DZ(), 1e-9));
    EXPECT_TRUE(profile.NormalAt(1, half).IsEqual(gp::DX(), 1e-9));

    // All four corners, the one at the seam included.
    CSectionProfile all = ProfileOf(ClockwiseSquare());
    all.SmoothAllCorners(0.5);
    EXPECT_TRUE(all.NormalAt(0, 0).IsEqual(gp_Dir(-1, 0, 1), 1e-9));
    EXPECT_TRUE(all.NormalAt(3, 10).IsEqual(gp_Dir(-1, 0, 1), 1e-9));
    EXPECT_TRUE(all.NormalAt(2, 10).IsEqual(gp_Dir(-1, 0, -1), 1e-9));
}

TEST(SectionProfile, SmoothCornerLeavesTangentAndOpenJointsAlone)
{
    CSectionProfile rounded = ProfileOf(MakeRectangleWire2d(60, 40, 5));
    rounded.SmoothAllCorners(0.5);
    rounded.SmoothCorner(1, 0.5);
    // A range that still reaches from the curve's first to its last parameter shows that no
    // smoothing cut it.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(
            rounded.FindRange(k, rounded.Wire2d().curves[k]->FirstParameter())->toParam.parameter,
            rounded.Wire2d().curves[k]->LastParameter());

    CWire2d corner;
    corner.curves = {Segment2d(0, 0, 10, 0), Segment2d(10, 0, 10, -10)};
    CSectionProfile open = ProfileOf(corner);
    // Joint 0 would join the last curve to the first, which an open wire does not have.
    open.SmoothCorner(0, 0.5);
    EXPECT_FALSE(IsCustomAt(open, 0, 0));
    EXPECT_FALSE(IsCustomAt(open, 1, 10));
    open.SmoothCorner(1, 0.5);
    EXPECT_TRUE(IsCustomAt(open, 0, 10));

    // Sides shorter than the turning stretch, or no radius: nothing happens.
    CSectionProfile tiny = ProfileOf(ClockwiseSquare(0.3));
    // Radius 0.5 needs about 0.393 on either side of the corner, more than the 0.3 available.
    tiny.SmoothCorner(1, 0.5);
    tiny.SmoothCorner(2, 0.0);
    EXPECT_FALSE(IsCustomAt(tiny, 0, 0.3));
    EXPECT_FALSE(IsCustomAt(tiny, 1, 0));
}

TEST(SectionProfile, BackwardsStretchWrapsOnlyOnAClosedProfile)
{
    CSectionProfile closed = ProfileOf(ClockwiseSquare());
    // The stretch passes the seam: it covers curve 3 from 8 to 10 and curve 0 from 0 to 2.
    closed.SetNormalRange({3, 8}, {0, 2}, Diagonal, Diagonal);
    EXPECT_TRUE(closed.NormalAt(3, 9).IsEqual(gp_Dir(1, 0, 1), 1e-12));
    EXPECT_TRUE(closed.NormalAt(0, 1).IsEqual(gp_Dir(1, 0, 1), 1e-12));
    EXPECT_TRUE(closed.NormalAt(1, 5).IsEqual(gp::DX(), 1e-12));

    CWire2d chain;
    chain.curves = {Segment2d(0, 0, 10, 0), Segment2d(10, 0, 20, 0)};
    CSectionProfile open = ProfileOf(chain);
    // Without a seam to pass, a stretch that ends before it starts yields no ranges, and
    // SetNormalRange leaves the covering as it was.
    EXPECT_TRUE(open.MakeNormalRanges({{1, 5}, {0, 2}, Diagonal, Diagonal}).empty());
    open.SetNormalRange({1, 5}, {0, 2}, Diagonal, Diagonal);
    EXPECT_FALSE(IsCustomAt(open, 0, 1));
    EXPECT_FALSE(IsCustomAt(open, 1, 8));

    // A stretch over a joint is split there, so that each piece lies on one curve: 2 to 10 on
    // curve 0, then 0 to 5 on curve 1.
    const std::vector<NormalRange> split =
        open.MakeNormalRanges({{0, 2}, {1, 5}, Diagonal, Diagonal});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].toParam, (CurveParam{0, 10}));
    EXPECT_EQ(split[1].fromParam, (CurveParam{1, 0}));
    EXPECT_TRUE(split[1].isCustom && split[1].isFixed);
}

TEST(SectionProfile, EmptyStretchSplitsTheCoveringOnly)
{
    CSectionProfile profile = ProfileOf(ClockwiseSquare());
    // A stretch of length 0 cuts the range at 5 but adds no custom one, so the normals stay the
    // curve's own.
    profile.SetNormalRange({0, 5}, {0, 5}, Diagonal, Diagonal);
    EXPECT_EQ(profile.FindRange(0, 2)->toParam, (CurveParam{0, 5}));
    EXPECT_EQ(profile.FindRange(0, 7)->fromParam, (CurveParam{0, 5}));
    for (double u : {0.0, 5.0, 10.0})
        EXPECT_TRUE(profile.NormalAt(0, u).IsEqual(gp::DZ(), 1e-12));
}

TEST(SectionProfile, BrokenCoveringIsReported)
{
    CSectionProfile profile = ProfileOf(ClockwiseSquare());
    NormalRange beyond;
    beyond.isCustom = true;
    beyond.fromParam = {0, 5};
    beyond.toParam = {0, 20}; // past the end of curve 0
    // The end at 20 does not meet the start of curve 1, so the covering has a break, which
    // BuildFastMap reports by throwing.
    profile.InsertNormalRanges({beyond});
    EXPECT_EQ(ProfileFailureText([&] { profile.BuildFastMap(); }), "BuildFastMap Error");
}

TEST(SectionProfile, RangePastTheEndOfTheCoveringIsCutThere)
{
    CSectionProfile profile = ProfileOf(ClockwiseSquare());
    NormalRange beyond;
    beyond.isCustom = true;
    beyond.isFixed = true;
    beyond.fixedDir = Diagonal;
    beyond.fromParam = {3, 5};
    beyond.toParam = {3, 20}; // the last curve ends at 10
    // Unlike an overrun on curve 0, nothing follows curve 3 in the covering, so the range is
    // shortened to the curve's end instead of being refused.
    profile.InsertNormalRanges({beyond});
    profile.BuildFastMap();
    EXPECT_EQ(profile.FindRange(3, 7)->toParam, (CurveParam{3, 10}));
    EXPECT_TRUE(profile.NormalAt(3, 7).IsEqual(gp_Dir(1, 0, 1), 1e-12));
    EXPECT_TRUE(profile.NormalAt(3, 4).IsEqual(-gp::DX(), 1e-12));
}

TEST(SectionProfile, NormalAtPointSearchesTheWholeWireWhenTheHintIsFar)
{
    const CSectionProfile profile = ProfileOf(ClockwiseSquare());
    // Values no search can return, to show that the outputs are written.
    int index = -7;
    double parameter = -7;
    // The hint is the top side, 7 away from the point. The search goes on to the right side, where
    // the nearest point (5, -2) has parameter 5 + 2 = 7.
    EXPECT_TRUE(
        profile.NormalAtPoint(gp_Pnt2d(4.98, -2), 0, &index, &parameter).IsEqual(gp::DX(), 1e-12));
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(parameter, 7, 1e-9);
    EXPECT_TRUE(profile.NormalAtPoint(gp_Pnt2d(-2, -5.2), -1, &index, &parameter)
                    .IsEqual(-gp::DZ(), 1e-12));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(profile.NormalAtPoint(gp_Pnt2d(1, 5.005), 0).IsEqual(gp::DZ(), 1e-12));
}

TEST(SectionProfile, CircularMode)
{
    CSectionProfile profile = ProfileOf(MakeCircleWire2d(10));
    profile.SetCircular(gp_Pnt2d(1, 0));
    EXPECT_TRUE(profile.IsCircular());
    // Circular mode keeps no ranges, so a lookup finds none.
    EXPECT_EQ(profile.FindRange(0, 0), nullptr);
    // The circle's point at a quarter turn is (0, 10); seen from the centre (1, 0) that is (-1,
    // 10).
    EXPECT_TRUE(profile.NormalAt(0, M_PI / 2).IsEqual(gp_Dir(-1, 0, 10), 1e-12));
    int index = -7;
    double parameter = -7;
    EXPECT_TRUE(
        profile.NormalAtPoint(gp_Pnt2d(1, -3), 0, &index, &parameter).IsEqual(-gp::DZ(), 1e-12));
    // The normal follows from the point and the centre without a search on the wire, so both
    // outputs keep their values.
    EXPECT_EQ(index, -7);
    EXPECT_EQ(parameter, -7);
    profile.SmoothAllCorners(0.5);
    EXPECT_TRUE(profile.IsCircular());

    profile.SetWire2d(ClockwiseSquare());
    EXPECT_FALSE(profile.IsCircular());
    EXPECT_TRUE(profile.NormalAt(0, 5).IsEqual(gp::DZ(), 1e-12));

    CSectionProfile bare;
    bare.SetCircular(gp_Pnt2d(0, 0));
    // NormalAt needs the point on the curve even in circular mode, so a profile without a wire
    // throws.
    EXPECT_EQ(ProfileFailureText([&] { bare.NormalAt(0, 0); }), "ComputeNormal Error.");
}

TEST(SectionProfile, ParameterOutsideEveryRange)
{
    const CSectionProfile profile = ProfileOf(ClockwiseSquare());
    // Curve 0 ends at 10, so no range holds 11. NormalAt throws here rather than falling back to
    // the curve's normal.
    EXPECT_EQ(ProfileFailureText([&] { profile.NormalAt(0, 11); }), "ComputeNormal Range is nullptr");
}
