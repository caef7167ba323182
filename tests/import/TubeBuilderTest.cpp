/*
 * Checks the bodies, flat outlines and holes made by TubeBuilder against areas, volumes and
 * extents worked out by hand. Length and cut angles are fields that must be set before a Build
 * call, which reads them and leaves its result in m_tubeCore. BodyCases supplies the sections and
 * CheckBody builds and measures them, once with square and once with inclined ends. The refusal
 * tables run each row on a fresh builder, so that a refused call can be shown to leave no trace.
 * The hole tests start from one rectangular tube and compare its volume before and after the cut.
 */
#include "import/TubeBuilder.h"
#include "ShapeMeasures.h"
#include "geometry/Angles.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

// Area of a rounded rectangle.
double RoundedRectArea(double p_w, double p_h, double p_r)
{
    // A corner square of side r keeps a quarter circle and loses r * r * (1 - pi / 4); four of
    // them lose (4 - pi) * r * r. For 60 x 40 with r = 3 that is 2400 - 7.73 = 2392.27.
    return p_w * p_h - (4.0 - M_PI) * p_r * p_r;
}

// A section with the values its body must show. Heights are measured from the middle of the
// section's box, so a profile 40 high runs from z = -20 to 20.
struct BodyCase
{
    std::string name;
    // Returns what the Build method returns. The length and the cut angles are not set here:
    // CheckBody puts them on the builder first.
    std::function<bool(TubeBuilder &)> build;
    int type;
    double area;      // section area
    // Matters with inclined ends, where material above the axis is cut to another length than
    // material below it. It is 0 for sections that are symmetric about z = 0.
    double centroidZ; // section centroid height
    double width;     // X extent
    double height;    // Z extent
    double thickness;
};

// The body keeps y >= z tan(a1) and y <= L + z tan(a2), so its volume is
// A (L + (tan a2 - tan a1) zc) and its Y extent reaches from the lowest
// point's start plane to the highest point's end plane.
void CheckBody(const BodyCase &p_case, double p_startAngle, double p_endAngle)
{
    SCOPED_TRACE(p_case.name);
    TubeBuilder builder;
    // These fields have to be set before the build, which takes the body's length and end planes
    // from them.
    builder.m_length = 300.0;
    builder.m_startCutAngle = p_startAngle;
    builder.m_endCutAngle = p_endAngle;
    ASSERT_TRUE(p_case.build(builder));
    EXPECT_TRUE(builder.m_inited);
    const CTubeCore &core = builder.m_tubeCore;
    EXPECT_EQ(core.Type(), p_case.type);
    EXPECT_DOUBLE_EQ(core.Thickness(), p_case.thickness);
    EXPECT_FALSE(core.Wire2d().IsEmpty());

    const double ts = std::tan(p_startAngle);
    const double te = std::tan(p_endAngle);
    // For the L with ends at 30 and -20 degrees, te - ts is -0.941 and the centroid lies at 9.26,
    // so the mean length is 300 - 8.72 = 291.28 and the volume 425 * 291.28, about 123,794. The
    // tolerance is one millionth of the uncut volume, so it grows with the section.
    EXPECT_NEAR(ShapeVolume(core.Shape()), p_case.area * (300.0 + (te - ts) * p_case.centroidZ),
                1e-6 * p_case.area * 300.0);

    const Bnd_Box box = ExactBox(core.Shape());
    const double zLow = -p_case.height / 2.0;
    const double zHigh = p_case.height / 2.0;
    EXPECT_NEAR(box.CornerMin().X(), -p_case.width / 2.0, 1e-5);
    EXPECT_NEAR(box.CornerMax().X(), p_case.width / 2.0, 1e-5);
    EXPECT_NEAR(box.CornerMin().Z(), zLow, 1e-5);
    EXPECT_NEAR(box.CornerMax().Z(), zHigh, 1e-5);
    // Which edge of the section reaches furthest depends on the sign of the angle, hence the min
    // here and the max below. With height 40 and a start angle of 30 degrees the lowest point
    // wins: -20 * 0.577 = -11.55. An end angle of -20 degrees gives 300 + 7.28 there.
    EXPECT_NEAR(box.CornerMin().Y(), std::min(zLow * ts, zHigh * ts), 1e-5);
    EXPECT_NEAR(box.CornerMax().Y(), 300.0 + std::max(zLow * te, zHigh * te), 1e-5);

    EXPECT_NEAR(core.SizeX(), p_case.width, 1e-5);
    EXPECT_NEAR(core.SizeZ(), p_case.height, 1e-5);
    // TubeLength is the whole Y extent, not m_length: in the example above it is 307.28 + 11.55 =
    // 318.83 for a length of 300.
    EXPECT_NEAR(core.TubeLength(), box.CornerMax().Y() - box.CornerMin().Y(), 1e-4);
}

std::vector<BodyCase> BodyCases()
{
    // L: top leg 50 x 5 (z 15..20), right leg 5 x 35 (z -20..15).
    const double lArea = 50 * 5 + 5 * 35;
    // Mean height of the two rectangles weighted by area: (4375 - 437.5) / 425 = 9.26.
    const double lCentroid = (250 * 17.5 + 175 * -2.5) / lArea;
    // U: web 60 x 5 on top (z 15..20), both legs 5 x 35 below it.
    const double uArea = 60 * 5 + 2 * 5 * 35;
    // Both legs together weigh 350 at -2.5, which gives (5250 - 875) / 650 = 6.73.
    const double uCentroid = (300 * 17.5 + 350 * -2.5) / uArea;
    // The inner corner radius is the outer one less the wall, 3 - 2 = 1, and vanishes when the
    // wall is thicker than the corner, leaving a sharp 56 x 36. The obround is a 50 x 50 square
    // plus a circle of radius 25, less 50 x 42 and radius 21. Rounding the outer corner of the L
    // takes away (1 - pi / 4) * 16 = 3.43, whose centroid lies 0.89 below the top, so area and
    // centroid both change. The four fillets of the H add material, symmetrically, so its centroid
    // stays at 0.
    return {
        {"round", [](TubeBuilder &b) { return b.BuildRoundTube(20, 2); }, CircleTube,
         M_PI * (400 - 324), 0, 40, 40, 2},
        {"rectangular", [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 3, 2); }, RectangleTube,
         RoundedRectArea(60, 40, 3) - RoundedRectArea(56, 36, 1), 0, 60, 40, 2},
        {"rectangular, sharp inside", [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 1, 2); },
         RectangleTube, RoundedRectArea(60, 40, 1) - 56 * 36, 0, 60, 40, 2},
        {"obround", [](TubeBuilder &b) { return b.BuildObroundTube(100, 50, 4); }, ObroundTube,
         (50 * 50 + M_PI * 625) - (50 * 42 + M_PI * 441), 0, 100, 50, 4},
        {"L", [](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, 0); }, LShapeTube, lArea,
         lCentroid, 50, 40, 5},
        {"U", [](TubeBuilder &b) { return b.BuildUTube(60, 40, 5, 35, 50, 35, 0, 0); }, UShapeTube,
         uArea, uCentroid, 60, 40, 5},
        {"H", [](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 0); }, HShapeTube,
         2 * 100 * 10 + 10 * 80, 0, 100, 100, 10},
        {"L, rounded outer corner", [](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, 4); },
         LShapeTube, lArea - (1 - M_PI / 4) * 16,
         (250 * 17.5 + 175 * -2.5 -
          (1 - M_PI / 4) * 16 * (20 - 4 * (10 - 3 * M_PI) / (12 - 3 * M_PI))) /
             (lArea - (1 - M_PI / 4) * 16),
         50, 40, 5},
        {"H, rounded inner corners",
         [](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 5); }, HShapeTube,
         2 * 100 * 10 + 10 * 80 + 4 * (1 - M_PI / 4) * 25, 0, 100, 100, 10},
    };
}

} // namespace

TEST(TubeBuilder, BodiesWithSquareEnds)
{
    for (const BodyCase &bodyCase : BodyCases())
        CheckBody(bodyCase, 0.0, 0.0);
}

TEST(TubeBuilder, BodiesWithInclinedEnds)
{
    // The angles must differ for the centroid to count: with equal ones te - ts is 0 and the
    // volume is that of square ends.
    for (const BodyCase &bodyCase : BodyCases())
        CheckBody(bodyCase, DegreesToRadians(30), DegreesToRadians(-20));
}

TEST(TubeBuilder, RoundTubeSections)
{
    TubeBuilder builder;
    // The smallest radius the tests accept, with almost no bore: 2 - 1.9 leaves an inner circle of
    // radius 0.1. A radius of 1.5 and a wall of 2 are refused below.
    ASSERT_TRUE(builder.BuildRoundTube(2, 1.9));
    const CTubeCore &core = builder.m_tubeCore;
    EXPECT_DOUBLE_EQ(core.CornerRadius(), 2);
    ASSERT_EQ(core.InnerWire2d().CurveCount(), 1);
    EXPECT_TRUE(core.Wire2d().IsClockwise());
    EXPECT_NEAR(core.InnerWire2d().CurveLength(0), 2 * M_PI * 0.1, 1e-9);
}

TEST(TubeBuilder, RefusedSizesLeaveBuilderUnchanged)
{
    // Many rows sit exactly on a limit, so that a comparison changed from "less" to "less or
    // equal" shows up: corner 30 of width 60, wall 20 of height 40, leg 50 of width 50. For the H,
    // a web of 20 less two fillets of 2 leaves 16, short of the 20 of a flange zone, and a web of
    // 10 is used up by two fillets of 5.
    const std::vector<std::pair<std::string, std::function<bool(TubeBuilder &)>>> refusals = {
        {"round radius 1.5", [](TubeBuilder &b) { return b.BuildRoundTube(1.5, 0.5); }},
        {"round wall as thick as radius", [](TubeBuilder &b) { return b.BuildRoundTube(2, 2); }},
        {"round without wall", [](TubeBuilder &b) { return b.BuildRoundTube(10, 0); }},
        {"rect corner below 0.01",
         [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 0.009, 2); }},
        {"rect corner half the width",
         [](TubeBuilder &b) { return b.BuildRectTube(60, 80, 30, 2); }},
        {"rect wall half the height",
         [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 2, 20); }},
        {"obround straight 0.9", [](TubeBuilder &b) { return b.BuildObroundTube(50.9, 50, 1); }},
        {"obround wall bound by straight",
         [](TubeBuilder &b) { return b.BuildObroundTube(60, 50, 5); }},
        {"L leg wider than profile",
         [](TubeBuilder &b) { return b.BuildLTube(50, 40, 60, 35, 0); }},
        {"L zero-thick leg", [](TubeBuilder &b) { return b.BuildLTube(50, 40, 50, 35, 0); }},
        {"U inside as wide as profile",
         [](TubeBuilder &b) { return b.BuildUTube(60, 40, 5, 35, 60, 35, 0, 0); }},
        {"H outreach beyond half", [](TubeBuilder &b) { return b.BuildHBeam(100, 10, 51, 80, 0); }},
        {"H fillet too large", [](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 80, 50); }},
        // The cut profile tilts the normal within 20 mm of each flange.
        {"H web shorter than a flange zone",
         [](TubeBuilder &b) { return b.BuildHBeam(60, 5, 27, 10, 0); }},
        {"H flange zones beyond the web between fillets",
         [](TubeBuilder &b) { return b.BuildHBeam(60, 5, 27, 20, 2); }},
        {"H fillet beyond its flange zone",
         [](TubeBuilder &b) { return b.BuildHBeam(300, 30, 140, 240, 25); }},
        {"H fillets meeting on the web",
         [](TubeBuilder &b) { return b.BuildHBeam(100, 10, 45, 10, 5); }},
        {"rect plate corner half the width",
         [](TubeBuilder &b) { return b.BuildRectPlate(40, 20, 10); }},
    };
    for (const auto &[name, build] : refusals) {
        SCOPED_TRACE(name);
        TubeBuilder builder;
        EXPECT_FALSE(build(builder));
        EXPECT_FALSE(builder.m_inited);
        EXPECT_EQ(builder.m_tubeCore.Type(), NoneTube);
        EXPECT_TRUE(builder.m_tubeCore.Shape().IsNull());
        EXPECT_TRUE(builder.m_tubeCore.Wire2d().IsEmpty());
    }

    // A builder that holds a tube keeps it whole.
    TubeBuilder holding;
    ASSERT_TRUE(holding.BuildRectTube(60, 40, 3, 2));
    // A copy taken before the refused call, to compare with what the builder holds afterwards.
    const CTubeCore before = holding.m_tubeCore;
    EXPECT_FALSE(holding.BuildHBeam(60, 5, 27, 10, 0));
    EXPECT_TRUE(holding.m_inited);
    EXPECT_EQ(holding.m_tubeCore.Type(), RectangleTube);
    // IsSame asks for the same underlying shape, not an equal one, so a body that was rebuilt with
    // the same sizes would fail. The curves below are handles and are likewise compared by
    // identity.
    EXPECT_TRUE(holding.m_tubeCore.Shape().IsSame(before.Shape()));
    EXPECT_EQ(holding.m_tubeCore.Wire2d().curves, before.Wire2d().curves);
    EXPECT_DOUBLE_EQ(holding.m_tubeCore.Thickness(), before.Thickness());
    EXPECT_DOUBLE_EQ(holding.m_tubeCore.SizeZ(), before.SizeZ());
}

TEST(TubeBuilder, EndAnglesMustStayBelowRightAngle)
{
    TubeBuilder builder;
    // The right angle itself is refused, as its tangent has no usable value.
    builder.m_startCutAngle = DegreesToRadians(90);
    EXPECT_FALSE(builder.BuildRoundTube(20, 2));
    // The start angle is made valid first, so that the next refusal can come from the end angle.
    builder.m_startCutAngle = DegreesToRadians(60);
    builder.m_endCutAngle = DegreesToRadians(-95);
    EXPECT_FALSE(builder.BuildHBeam(100, 10, 45, 80, 0));
    EXPECT_FALSE(builder.m_inited);
    // The same builder works again once its angles are valid: a refusal leaves nothing behind that
    // blocks a later build.
    builder.m_endCutAngle = DegreesToRadians(-60);
    EXPECT_TRUE(builder.BuildRoundTube(20, 2));
}

TEST(TubeBuilder, FlatOutlinesAreSectionWires)
{
    TubeBuilder round;
    ASSERT_TRUE(round.BuildRoundOutline(10));
    // An outline is no tube, so the type stays NoneTube although the core now holds a shape.
    EXPECT_EQ(round.m_tubeCore.Type(), NoneTube);
    ASSERT_FALSE(round.m_tubeCore.Shape().IsNull());
    EXPECT_EQ(round.m_tubeCore.Shape().ShapeType(), TopAbs_WIRE);
    GProp_GProps props;
    BRepGProp::LinearProperties(round.m_tubeCore.Shape(), props);
    // The linear mass of a wire is its length, here 2 * pi * 10.
    EXPECT_NEAR(props.Mass(), 20 * M_PI, 1e-9);

    TubeBuilder plate;
    ASSERT_TRUE(plate.BuildRectPlate(40, 20, 2));
    const Bnd_Box box = ExactBox(plate.m_tubeCore.Shape());
    EXPECT_NEAR(box.CornerMax().X() - box.CornerMin().X(), 40, 1e-6);
    // The plate lies in the XY plane, while the tube sections lie in XZ: its second size is the Y
    // extent, and Z is flat.
    EXPECT_NEAR(box.CornerMax().Y() - box.CornerMin().Y(), 20, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z() - box.CornerMin().Z(), 0, 1e-9);

    TubeBuilder empty;
    EXPECT_FALSE(empty.BuildRoundOutline(0)); // a circle without radius is no outline
    EXPECT_TRUE(empty.m_tubeCore.Wire2d().IsEmpty());
}

TEST(TubeBuilder, CutHoleRemovesPrismFromWall)
{
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 3, 2));
    const double before = ShapeVolume(builder.m_tubeCore.Shape());
    const TopoDS_Wire hole =
        BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 5)).Edge()).Wire();
    // The axis carries the outline from the origin to 1 above the top face at z = 20 and points
    // down. A depth of 5 ends at z = 16, through the wall from 20 to 18 but far from the lower
    // one, so one disc of pi * 25 * 2 is removed.
    EXPECT_TRUE(builder.CutHole(hole, gp_Ax1(gp_Pnt(0, 50, 21), gp_Dir(0, 0, -1)), 5));
    EXPECT_NEAR(before - ShapeVolume(builder.m_tubeCore.Shape()), M_PI * 25 * 2, 1e-6);
    EXPECT_DOUBLE_EQ(builder.m_tubeCore.SizeX(), 60);
}

// An outline that crosses itself gives a cutter whose cut is no valid body:
// the body stays as it was, and the caller learns why.
TEST(TubeBuilder, CutThatLeavesNoValidBodyIsReported)
{
    TubeBuilder builder;
    ASSERT_TRUE(builder.BuildRectTube(60, 40, 3, 2));
    const double before = ShapeVolume(builder.m_tubeCore.Shape());
    // The order makes the first and third edges the two diagonals, which cross at the origin.
    const gp_Pnt corners[] = {{-8, -8, 0}, {8, 8, 0}, {8, -8, 0}, {-8, 8, 0}};
    BRepBuilderAPI_MakeWire bowTie;
    for (int i = 0; i < 4; ++i)
        bowTie.Add(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
    // The wire itself is made, since its edges join end to end; the refusal below therefore comes
    // from CutHole.
    ASSERT_TRUE(bowTie.IsDone());
    std::string why;
    EXPECT_FALSE(builder.CutHole(bowTie.Wire(), gp_Ax1(gp_Pnt(0, 50, 21), gp_Dir(0, 0, -1)), 5, &why));
    EXPECT_EQ(why, "Cutting the hole leaves no valid body.");
    // The volume is compared without a tolerance of its own, as it is the same body measured
    // twice.
    EXPECT_DOUBLE_EQ(ShapeVolume(builder.m_tubeCore.Shape()), before);
}

TEST(TubeBuilder, ExtrusionKeepsExactLengthOnMidPlane)
{
    TubeBuilder builder;
    builder.m_length = 120;
    builder.m_startCutAngle = DegreesToRadians(30);
    builder.m_endCutAngle = DegreesToRadians(30);
    ASSERT_TRUE(builder.BuildRectTube(40, 40, 2, 2));
    // The side faces at z = 0 run from y = 0 to y = 120; the ends are parallel.
    const Bnd_Box box = ExactBox(builder.m_tubeCore.Shape());
    // The end planes pass through y = 0 and y = 120 at z = 0. With 20 * tan(30) = 11.55 the body
    // reaches from -11.55 to 131.55.
    EXPECT_NEAR(box.CornerMin().Y(), -20 * std::tan(DegreesToRadians(30)), 1e-6);
    EXPECT_NEAR(box.CornerMax().Y(), 120 + 20 * std::tan(DegreesToRadians(30)), 1e-6);
}

// Numbers no machine can hold, and bodies that cannot exist, are refused
// before the modelling library sees them; the builder stays unchanged.
TEST(TubeBuilder, HostileSizesAreRefused)
{
    // Comparisons with NaN are false, so a check that only rejects values below or above a limit
    // lets it through.
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Makes a build step for a given length. The inner lambda copies p_length, because it runs
    // long after the outer call has returned.
    const auto withLength = [](double p_length) {
        return [p_length](TubeBuilder &b) {
            b.m_length = p_length;
            return b.BuildRoundTube(20, 2);
        };
    };
    // 1e300 is finite, so a test for infinity does not stop it, yet its square overflows. A wall
    // of 1e-300 is positive, but 20 - 1e-300 is still exactly 20 in a double, so the inner circle
    // would coincide with the outer.
    const std::vector<std::pair<std::string, std::function<bool(TubeBuilder &)>>> refusals = {
        {"round radius NaN", [=](TubeBuilder &b) { return b.BuildRoundTube(nan, 2); }},
        {"round wall NaN", [=](TubeBuilder &b) { return b.BuildRoundTube(20, nan); }},
        {"round radius inf", [=](TubeBuilder &b) { return b.BuildRoundTube(inf, 2); }},
        {"round radius 1e300", [](TubeBuilder &b) { return b.BuildRoundTube(1e300, 2); }},
        {"round wall 1e-7", [](TubeBuilder &b) { return b.BuildRoundTube(20, 1e-7); }},
        {"round wall 1e-300", [](TubeBuilder &b) { return b.BuildRoundTube(20, 1e-300); }},
        {"rect wall 1e-300", [](TubeBuilder &b) { return b.BuildRectTube(60, 40, 3, 1e-300); }},
        {"rect width inf", [=](TubeBuilder &b) { return b.BuildRectTube(inf, 40, 3, 2); }},
        {"rect corner NaN", [=](TubeBuilder &b) { return b.BuildRectTube(60, 40, nan, 2); }},
        {"obround height NaN", [=](TubeBuilder &b) { return b.BuildObroundTube(60, nan, 2); }},
        {"obround width 1e300", [](TubeBuilder &b) { return b.BuildObroundTube(1e300, 50, 2); }},
        {"L fillet NaN", [=](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, nan); }},
        {"L fillet inf", [=](TubeBuilder &b) { return b.BuildLTube(50, 40, 5, 35, inf); }},
        {"L width 1e300", [](TubeBuilder &b) { return b.BuildLTube(1e300, 40, 5, 35, 0); }},
        {"U web NaN", [=](TubeBuilder &b) { return b.BuildUTube(60, 40, 5, nan, 50, 35, 0, 0); }},
        {"H flange inf", [=](TubeBuilder &b) { return b.BuildHBeam(100, inf, 45, 80, 0); }},
        {"length 0", withLength(0)},
        {"length -100", withLength(-100)},
        {"length NaN", withLength(nan)},
        {"length inf", withLength(inf)},
        {"length 1e300", withLength(1e300)},
        {"end angle NaN",
         [=](TubeBuilder &b) {
             b.m_endCutAngle = nan;
             return b.BuildRoundTube(20, 2);
         }},
        {"round outline 0", [](TubeBuilder &b) { return b.BuildRoundOutline(0); }},
        {"round outline -5", [](TubeBuilder &b) { return b.BuildRoundOutline(-5); }},
        {"round outline NaN", [=](TubeBuilder &b) { return b.BuildRoundOutline(nan); }},
        {"round outline inf", [=](TubeBuilder &b) { return b.BuildRoundOutline(inf); }},
        {"rect plate height NaN", [=](TubeBuilder &b) { return b.BuildRectPlate(40, nan, 2); }},
    };
    for (const auto &[name, build] : refusals) {
        SCOPED_TRACE(name);
        TubeBuilder builder;
        EXPECT_FALSE(build(builder));
        EXPECT_FALSE(builder.m_inited);
        EXPECT_TRUE(builder.m_tubeCore.Shape().IsNull());
        EXPECT_TRUE(builder.m_tubeCore.Wire2d().IsEmpty());
    }
}

namespace {

// A wire that is not null but holds no edge. TopoDS_Wire() is null, so the two rows that use them
// below test different checks.
TopoDS_Wire EmptyWire()
{
    TopoDS_Wire wire;
    BRep_Builder().MakeWire(wire);
    return wire;
}

} // namespace

// A hole that cannot be made leaves the body as it was.
TEST(TubeBuilder, HostileHolesLeaveTheBodyAsItWas)
{
    const double nan = std::nan("");
    const TopoDS_Wire circle =
        BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 5)).Edge()).Wire();
    // Circle, placement and depth 5 are those that cut well in CutHoleRemovesPrismFromWall. A row
    // below spoils one of them, so its refusal has a single cause.
    const gp_Ax1 onTop(gp_Pnt(0, 50, 21), gp_Dir(0, 0, -1));
    const struct
    {
        const char *name;
        TopoDS_Wire outline;
        gp_Ax1 placement;
        double depth;
    } cases[] = {
        {"empty outline", TopoDS_Wire(), onTop, 5},
        {"outline without edges", EmptyWire(), onTop, 5},
        {"placement point NaN", circle, gp_Ax1(gp_Pnt(nan, 50, 21), gp_Dir(0, 0, -1)), 5},
        {"depth NaN", circle, onTop, nan},
        {"depth inf", circle, onTop, HUGE_VAL},
        {"depth 1e300", circle, onTop, 1e300},
        {"depth -5", circle, onTop, -5},
        {"depth 0", circle, onTop, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TubeBuilder builder;
        ASSERT_TRUE(builder.BuildRectTube(60, 40, 3, 2));
        const double before = ShapeVolume(builder.m_tubeCore.Shape());
        std::string why;
        EXPECT_FALSE(builder.CutHole(c.outline, c.placement, c.depth, &why));
        // Any reason will do here; the exact text is checked for the cut that leaves no valid
        // body.
        EXPECT_FALSE(why.empty());
        EXPECT_DOUBLE_EQ(ShapeVolume(builder.m_tubeCore.Shape()), before);
    }
}
