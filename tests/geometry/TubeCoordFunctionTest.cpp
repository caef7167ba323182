/*
 * Checks the mapping between a point with its normal on a tube and a six-value machine position,
 * in both directions. Going to the machine, the section is shifted by the current deformation,
 * turned about the tube axis until the normal points up, and added to the origin; the turn goes
 * into element 4. Init supplies origin, axis and core before anything is mapped. The mapping keeps
 * a pointer to the core, so each test declares the core first to let it outlive the mapping.
 */
#include "TubeCoreFixture.h"

#include "geometry/TubeCoordFunction.h"

#include "geometry/SectionOutlines.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeCoordFunctionPrivate.h"

#include <gtest/gtest.h>

using NCAlgorithm::TubeCoordFunction;

namespace {

CTubeCore MakeRectangleCore(double p_width, double p_height)
{
    return MakeRectangleTubeCore(p_width, p_height, 2);
}

CAxisCoord MachineOrigin()
{
    CAxisCoord origin;
    // The values all differ, so a swapped element shows up, and the 0.25 in element 4 shows
    // whether a turn is added to the origin's or overwrites it.
    origin.values = {100, 200, 300, 7, 0.25, 9};
    return origin;
}

void ExpectAxisCoord(const CAxisCoord &p_actual, const std::array<double, 6> &p_expected)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p_actual[i], p_expected[size_t(i)], 1e-12) << "element " << i;
}

} // namespace

TEST(TubeCoordFunction, UpwardNormalAddsPointToOrigin)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    // The normal already points up, so nothing turns: 100 + 3, 200 + 4, 300 + 20, and the last
    // three elements stay as in the origin.
    const CAxisCoord axis = mapping.TubeCoord2AxisCoord({gp_Pnt(3, 4, 20), gp_Dir(0, 0, 1)});
    ExpectAxisCoord(axis, {103, 204, 320, 7, 0.25, 9});
}

TEST(TubeCoordFunction, SideFaceIsTurnedUp)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    // The right face (normal +X) comes up after a quarter turn backwards about +Y;
    // its point (30, 5, 0) then lies at (0, 5, 30).
    const TubeCoord right{gp_Pnt(30, 5, 0), gp_Dir(1, 0, 0)};
    EXPECT_NEAR(mapping.RotationAngle(right), -M_PI / 2, 1e-15);
    ExpectAxisCoord(mapping.TubeCoord2AxisCoord(right), {100, 205, 330, 7, 0.25 - M_PI / 2, 9});
    // The left face turns the other way round.
    const TubeCoord left{gp_Pnt(-30, 5, 0), gp_Dir(-1, 0, 0)};
    // A turn of +pi/2 also brings (-30, 5, 0) to (0, 5, 30), so only element 4 differs from the
    // right face.
    ExpectAxisCoord(mapping.TubeCoord2AxisCoord(left), {100, 205, 330, 7, 0.25 + M_PI / 2, 9});
}

TEST(TubeCoordFunction, DeformationShiftsTheSection)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    // The pair is a shift in the section's plane: its second number moves z, not y. Hence 100 + 3
    // + 0.5 and 300 + 20 - 0.25, with y unchanged.
    mapping.SetCurrentTubeDeform(gp_XY(0.5, -0.25));
    EXPECT_TRUE(mapping.GetCurrentTubeDeform().IsEqual(gp_XY(0.5, -0.25), 0.0));
    const CAxisCoord axis = mapping.TubeCoord2AxisCoord({gp_Pnt(3, 4, 20), gp_Dir(0, 0, 1)});
    ExpectAxisCoord(axis, {103.5, 204, 319.75, 7, 0.25, 9});
    // The same point before the origin is added.
    EXPECT_TRUE(mapping.RotatedPoint({gp_Pnt(3, 4, 20), gp_Dir(0, 0, 1)})
                    .IsEqual(gp_Pnt(3.5, 4, 19.75), 1e-12));
}

TEST(TubeCoordFunction, SameDeformationTwiceKeepsTheSection)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    mapping.SetCurrentTubeDeform(gp_XY(1, 2));
    // Held by value, not by reference, so the old curve stays alive and a replacement in the
    // section cannot go unnoticed.
    const opencascade::handle<Geom2d_Curve> shifted =
        mapping.PrivatePointer()->deformedSection.curves.front();
    mapping.SetCurrentTubeDeform(gp_XY(1, 2));
    // Handles compare by address: an equal deformation must leave the curve object in place, not
    // build an equal one.
    EXPECT_EQ(mapping.PrivatePointer()->deformedSection.curves.front(), shifted);

    // A deformation replaces the previous one; if it were added to it, the section would still be
    // shifted by (1, 2).
    mapping.SetCurrentTubeDeform(gp_XY(0, 0));
    const opencascade::handle<Geom2d_Curve> &restored =
        mapping.PrivatePointer()->deformedSection.curves.front();
    const opencascade::handle<Geom2d_Curve> &original = core.Wire2d().curves.front();
    EXPECT_TRUE(restored->Value(restored->FirstParameter())
                    .IsEqual(original->Value(original->FirstParameter()), 1e-12));
}

TEST(TubeCoordFunction, MaxZHeightFromSizes)
{
    CTubeCore core = MakeRectangleCore(40, 30);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    // 50 is the diagonal of the 40 x 30 section: the root of 1600 + 900.
    EXPECT_DOUBLE_EQ(mapping.MaxZHeight(), 50);
    core.SetType(PlaneTube);
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    EXPECT_DOUBLE_EQ(mapping.MaxZHeight(), 0);
}

TEST(TubeCoordFunction, HeadLineFindsTopOfRoundTube)
{
    const CTubeCore core = MakeRoundTubeCore(20);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    TubeCoord coord;
    CAxisCoord head = MachineOrigin();
    head[1] += 15;
    ASSERT_TRUE(mapping.AxisCoord2TubeCoord(head, coord));
    // The head is at the origin's height, yet z comes back as 20: the height is found on the
    // section, not taken from the head.
    EXPECT_TRUE(coord.point.IsEqual(gp_Pnt(0, 15, 20), 1e-9));
    EXPECT_TRUE(coord.normal.IsEqual(gp_Dir(0, 0, 1), 1e-12));

    // After a quarter turn another section point lies under the head; mapping
    // it back gives the head's position and turn.
    head[4] += M_PI / 2;
    ASSERT_TRUE(mapping.AxisCoord2TubeCoord(head, coord));
    const TubeCoord back{coord.point, coord.normal};
    const CAxisCoord again = mapping.TubeCoord2AxisCoord(back);
    EXPECT_NEAR(again[0], head[0], 1e-9);
    // Compared with the origin plus 20 rather than with head[2], which was never raised to the
    // surface.
    EXPECT_NEAR(again[2], MachineOrigin()[2] + 20, 1e-9);
    EXPECT_NEAR(again[4], head[4], 1e-12);
    // A turn of +pi/2 about +Y lifts the -X side, so (-20, 15, 0) is the point now on top.
    EXPECT_TRUE(coord.point.IsEqual(gp_Pnt(-20, 15, 0), 1e-9));

    // 21 to the side is beyond the radius of 20, so the vertical line through the head misses the
    // section and there is no point to give.
    head[0] += 21;
    EXPECT_FALSE(mapping.AxisCoord2TubeCoord(head, coord));
}

TEST(TubeCoordFunction, PlaneMapsStraightThrough)
{
    CTubeCore core = MakeRectangleCore(40, 30);
    core.SetType(PlaneTube);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    CAxisCoord head = MachineOrigin();
    head[0] += 12;
    head[1] += -3;
    head[2] += 50;
    head[4] += 1.0;
    TubeCoord coord;
    // For a plane, the height of 50 and the turn of 1.0 leave no trace in the result: only the x
    // and y offsets count, and the normal is straight up.
    ASSERT_TRUE(mapping.AxisCoord2TubeCoord(head, coord));
    EXPECT_TRUE(coord.point.IsEqual(gp_Pnt(12, -3, 0), 1e-12));
    EXPECT_TRUE(coord.normal.IsEqual(gp_Dir(0, 0, 1), 0.0));
}

TEST(TubeCoordFunction, CopiesAreIndependent)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    TubeCoordFunction copy(mapping);
    copy.SetCurrentTubeDeform(gp_XY(1, 1));
    // Deforming the copy must not reach back into the source, although both point to the same
    // core.
    EXPECT_TRUE(mapping.GetCurrentTubeDeform().IsEqual(gp_XY(0, 0), 0.0));
    EXPECT_EQ(copy.GetTubeCore(), &core);
}

TEST(TubeCoordFunction, MovedFromMappingIsANewOne)
{
    const CTubeCore core = MakeRectangleCore(60, 40);
    TubeCoordFunction mapping;
    mapping.Init(MachineOrigin(), gp::OY(), &core);
    mapping.SetCurrentTubeDeform(gp_XY(1, 2));

    TubeCoordFunction moved(std::move(mapping));
    EXPECT_EQ(moved.GetTubeCore(), &core);
    EXPECT_TRUE(moved.GetCurrentTubeDeform().IsEqual(gp_XY(1, 2), 0.0));
    // The source of a move has a defined state here: no core, a zero origin and the deformation of
    // a newly built mapping.
    EXPECT_EQ(mapping.GetTubeCore(), nullptr);
    EXPECT_TRUE(
        mapping.GetCurrentTubeDeform().IsEqual(TubeCoordFunction().GetCurrentTubeDeform(), 0.0));
    ExpectAxisCoord(mapping.GetOrigin(), {0, 0, 0, 0, 0, 0});

    TubeCoordFunction assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetTubeCore(), &core);
    EXPECT_EQ(moved.GetTubeCore(), nullptr);
    // The moved-from mapping can be set up again.
    moved.Init(MachineOrigin(), gp::OY(), &core);
    EXPECT_EQ(moved.GetTubeCore(), &core);
}
