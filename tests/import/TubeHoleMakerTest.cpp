#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "ShapeMeasures.h"
#include "ThrownMessage.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

void ExpectSameBox(const Bnd_Box &p_a, const Bnd_Box &p_b)
{
    EXPECT_NEAR(p_a.CornerMin().Distance(p_b.CornerMin()), 0.0, 1e-6);
    EXPECT_NEAR(p_a.CornerMax().Distance(p_b.CornerMax()), 0.0, 1e-6);
}

// Simpson's rule with n (even) intervals.
double Integrate(const std::function<double(double)> &p_f, double p_a, double p_b, int p_n)
{
    const double h = (p_b - p_a) / p_n;
    double sum = p_f(p_a) + p_f(p_b);
    for (int i = 1; i < p_n; ++i)
        sum += (i % 2 == 1 ? 4.0 : 2.0) * p_f(p_a + i * h);
    return sum * h / 3.0;
}

// Volume a radial cylinder of radius r removes from the wall of a round tube
// (outer radius ro, inner ri): over the disk, the wall between the two
// circles at each offset x from the cylinder's axis.
double RadialHoleVolume(double p_r, double p_ro, double p_ri)
{
    return Integrate(
        [&](double x) {
            const double chord = 2.0 * std::sqrt(std::max(p_r * p_r - x * x, 0.0));
            return chord * (std::sqrt(p_ro * p_ro - x * x) - std::sqrt(p_ri * p_ri - x * x));
        },
        -p_r, p_r, 20000);
}

TubeBuilder RoundTube(double p_radius, double p_thickness, double p_length)
{
    TubeBuilder builder;
    builder.m_length = p_length;
    EXPECT_TRUE(builder.BuildRoundTube(p_radius, p_thickness));
    return builder;
}

TubeBuilder RectTube(double p_width, double p_height, double p_corner, double p_thickness,
                     double p_length)
{
    TubeBuilder builder;
    builder.m_length = p_length;
    EXPECT_TRUE(builder.BuildRectTube(p_width, p_height, p_corner, p_thickness));
    return builder;
}

gp_Pnt2d SectionPoint(const TubeBuilder &p_builder, const HolePosition &p_position)
{
    return p_builder.m_tubeCore.Wire2d().curves.at(size_t(p_position.m_curveIndex))
        ->Value(p_position.m_parameter);
}

} // namespace

TEST(TubeHoleMakerTest, RefusesAnUninitedBuilderAndAMissingOutline)
{
    TubeBuilder empty;
    EXPECT_EQ(MessageOf([&] { TubeHoleMaker maker(&empty); }),
              "TubeHoleMake need inited TubeBuilder.");

    TubeBuilder tube = RoundTube(25, 2, 200);
    const double before = ShapeVolume(tube.m_tubeCore.Shape());
    TubeHoleMaker maker(&tube);
    HolePositionInfo info;
    info.m_tubeType = CircleTube;
    info.m_holeDepth = 5;
    EXPECT_EQ(MessageOf([&] { maker.Setup(info); }),
              "TubeHoleMaker::Build need inited m_holeWireCreator");
    EXPECT_NEAR(ShapeVolume(tube.m_tubeCore.Shape()), before, 1e-6 * before);
}

// Four holes at 90 degrees round a round tube, top first, then -X, bottom, +X.
TEST(TubeHoleMakerTest, AngleArrayOnARoundTubeCutsFourRadialHoles)
{
    const double ro = 25, thickness = 2, length = 200, r = 5;
    TubeBuilder tube = RoundTube(ro, thickness, length);
    const double before = ShapeVolume(tube.m_tubeCore.Shape());
    const Bnd_Box boxBefore = ExactBox(tube.m_tubeCore.Shape());
    TubeHoleMaker maker(&tube);
    ASSERT_TRUE(maker.GetHoleWireCreator().CreateRoundHole(r));
    HolePositionInfo info;
    info.m_tubeType = CircleTube;
    info.m_yDistance = 60;
    info.m_holeDepth = 6;
    info.m_arrayEnabled = true;
    info.m_arrayCount = 4;
    info.m_arrayStep = 90;
    maker.Setup(info);

    ASSERT_EQ(maker.Positions().size(), 4u);
    const gp_Pnt2d expected[] = {{0, ro}, {-ro, 0}, {0, -ro}, {ro, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(SectionPoint(tube, maker.Positions()[size_t(i)]).Distance(expected[i]), 1e-6)
            << i;
    const std::vector<gp_Ax1> placements = maker.ArrayPlacements();
    ASSERT_EQ(placements.size(), 4u);
    EXPECT_LT(placements[0].Location().Distance(gp_Pnt(0, 60, ro + 0.01)), 1e-6);
    EXPECT_TRUE(placements[0].Direction().IsEqual(gp_Dir(0, 0, -1), 1e-9));
    EXPECT_TRUE(placements[1].Direction().IsEqual(gp_Dir(1, 0, 0), 1e-9));

    const double hole = RadialHoleVolume(r, ro, ro - thickness);
    EXPECT_NEAR(ShapeVolume(tube.m_tubeCore.Shape()), before - 4 * hole, 1e-4 * hole);
    ExpectSameBox(ExactBox(tube.m_tubeCore.Shape()), boxBefore);
}

TEST(TubeHoleMakerTest, AxialPairOnARoundTubeAndTheSingleHoleWithoutArray)
{
    const double ro = 20, thickness = 1.5, length = 300, r = 4;
    const double hole = RadialHoleVolume(r, ro, ro - thickness);
    for (const bool array : {true, false}) {
        SCOPED_TRACE(array ? "array" : "single");
        TubeBuilder tube = RoundTube(ro, thickness, length);
        const double before = ShapeVolume(tube.m_tubeCore.Shape());
        TubeHoleMaker maker(&tube);
        maker.GetHoleWireCreator().CreateRoundHole(r);
        HolePositionInfo info;
        info.m_tubeType = CircleTube;
        info.m_position = 90; // the -X side
        info.m_yDistance = 80;
        info.m_yCount = 2;
        info.m_yStep = 120;
        info.m_holeDepth = 3;
        info.m_arrayEnabled = array;
        maker.Setup(info);
        EXPECT_NEAR(ShapeVolume(tube.m_tubeCore.Shape()), before - (array ? 2 : 1) * hole,
                    1e-4 * hole);
        const Bnd_Box box = ExactBox(tube.m_tubeCore.Shape());
        EXPECT_NEAR(box.CornerMin().X(), -ro, 1e-6);
    }
}

// Rectangular holes across the top side of a rectangular tube: 10 wide round
// the tube, 6 along it, through the 3 thick flat wall.  The third position
// lies beyond the side and is refused; the others are cut.
TEST(TubeHoleMakerTest, SideArrayOnARectangularTube)
{
    TubeBuilder tube = RectTube(60, 40, 3, 3, 200);
    const double before = ShapeVolume(tube.m_tubeCore.Shape());
    const Bnd_Box boxBefore = ExactBox(tube.m_tubeCore.Shape());
    TubeHoleMaker maker(&tube);
    ASSERT_TRUE(maker.GetHoleWireCreator().CreateRectHole(10, 6, 0));
    HolePositionInfo info;
    info.m_tubeType = RectangleTube;
    info.m_sideIndex = 1;
    info.m_yDistance = 100;
    info.m_holeDepth = 5;
    info.m_arrayEnabled = true;
    info.m_arrayCount = 3;
    info.m_arrayStep = 15;
    maker.Setup(info);

    ASSERT_EQ(maker.Positions().size(), 2u);
    for (const HolePosition &position : maker.Positions())
        EXPECT_NEAR(SectionPoint(tube, position).Y(), 20.0, 1e-9);
    EXPECT_NEAR(std::abs(SectionPoint(tube, maker.Positions()[1]).X() -
                         SectionPoint(tube, maker.Positions()[0]).X()),
                15.0, 1e-9);
    EXPECT_NEAR(ShapeVolume(tube.m_tubeCore.Shape()), before - 2 * 10 * 6 * 3, 1e-6 * before);
    ExpectSameBox(ExactBox(tube.m_tubeCore.Shape()), boxBefore);
}

TEST(TubeHoleMakerTest, SidePositionsThatDoNotFitAreRefused)
{
    TubeBuilder tube = RectTube(60, 40, 3, 3, 200);
    TubeHoleMaker maker(&tube);
    maker.GetHoleWireCreator().CreateRectHole(10, 6, 0);
    double parameter = 0;
    // The top side is 54 long: 27 either side of its middle.
    EXPECT_TRUE(maker.AddPositionOnFace(0, 0.0, parameter));
    EXPECT_FALSE(maker.AddPositionOnFace(0, 27.5, parameter));
    // A hole edge on the outer (30) or inner (27) face of the side walls.
    EXPECT_FALSE(maker.AddPositionOnFace(0, 25.0, parameter));
    EXPECT_FALSE(maker.AddPositionOnFace(0, -22.0, parameter));
    EXPECT_TRUE(maker.AddPositionOnFace(0, 21.0, parameter));
    EXPECT_FALSE(maker.AddPositionOnFace(-1, 0.0, parameter));
    EXPECT_FALSE(maker.AddPositionOnFace(tube.m_tubeCore.Wire2d().CurveCount(), 0.0, parameter));

    // With no position on the tube there is nothing to cut: said so.
    HolePositionInfo info;
    info.m_tubeType = RectangleTube;
    info.m_position = 40;
    info.m_holeDepth = 5;
    EXPECT_EQ(MessageOf([&] { maker.Setup(info); }),
              "TubeHoleMaker: no position of the hole lies on the tube.");
}

TEST(TubeHoleMakerTest, DepthOfThroughAndTiltedHoles)
{
    TubeBuilder tube = RectTube(60, 40, 3, 3, 200);
    const double diagonal = 1.1 * std::hypot(60.0, 40.0);
    {
        TubeHoleMaker maker(&tube);
        maker.SetHoleDepth(7);
        maker.SetReverseOffset(2);
        EXPECT_NEAR(maker.CutDepth(), 9, 1e-12);
        maker.SetThroughHole(true);
        EXPECT_NEAR(maker.CutDepth(), diagonal + 2, 1e-9);
    }
    {
        // A tilt of 90 degrees about the axis: direction -X, depth of the
        // section's diagonal.
        TubeHoleMaker maker(&tube);
        maker.SetHoleDepth(7);
        maker.SetThroughHole(true);
        maker.SetRotateAroundY(M_PI / 2);
        maker.AddPosition({0, 0.5});
        EXPECT_NEAR(maker.CutDepth(), diagonal, 1e-9);
        EXPECT_TRUE(maker.SinglePlacement().Direction().IsEqual(gp_Dir(-1, 0, 0), 1e-9));
    }
    {
        // Tilted 30 degrees about the axis: the cutter leans from -Z towards -X.
        TubeHoleMaker maker(&tube);
        maker.SetHoleDepth(7);
        maker.SetThroughHole(true);
        maker.SetRotateAroundY(M_PI / 6);
        maker.AddPosition({0, 0.5});
        EXPECT_NEAR(maker.CutDepth(), 7 + std::min(40 / std::sin(M_PI / 3), diagonal), 1e-9);
        const gp_Dir direction = maker.SinglePlacement().Direction();
        EXPECT_NEAR(std::abs(direction.X()), 0.5, 1e-9);
        EXPECT_NEAR(std::abs(direction.Z()), std::sqrt(0.75), 1e-9);
    }
}

// A position by angle whose ray meets no curve of the section is kept
// unplaced; the cuts skip it instead of reading a curve that does not exist.
TEST(TubeHoleMakerTest, UnplacedPositionIsSkipped)
{
    TubeBuilder angle;
    angle.m_length = 150;
    // Legs on top and on the right: a ray to the lower left meets nothing.
    ASSERT_TRUE(angle.BuildLTube(60, 40, 5, 35, 0));
    const double before = ShapeVolume(angle.m_tubeCore.Shape());
    TubeHoleMaker maker(&angle);
    maker.GetHoleWireCreator().CreateRoundHole(3);
    HolePositionInfo info;
    info.m_tubeType = CircleTube;
    info.m_position = 0;
    info.m_yDistance = 50;
    info.m_holeDepth = 6;
    info.m_arrayEnabled = true;
    info.m_arrayCount = 2;
    info.m_arrayStep = 135;
    maker.Setup(info);
    ASSERT_EQ(maker.Positions().size(), 2u);
    EXPECT_TRUE(maker.Positions()[0].IsPlaced());
    EXPECT_FALSE(maker.Positions()[1].IsPlaced());
    EXPECT_EQ(maker.ArrayPlacements().size(), 1u);
    // One hole of radius 3 through the 5 thick top leg.
    EXPECT_NEAR(ShapeVolume(angle.m_tubeCore.Shape()), before - M_PI * 9 * 5, 1e-6 * before);

    TubeHoleMaker single(&angle);
    single.AddPosition({HolePosition::NoCurve, 0.0});
    single.AddPosition(maker.Positions()[0]);
    EXPECT_LT(single.SinglePlacement().Location().Distance(
                  maker.SinglePlacement().Location().Translated(gp_Vec(0, -50, 0))),
              1e-9);
}

namespace {

// An outline that crosses itself (tests/data/import/make_hole_fixtures.py)
// cannot be cut: the build fails with the reason and the body stays whole.
TEST(TubeHoleMakerTest, HoleThatCannotBeCutFailsTheBuildWithTheReason)
{
    TubeBuilder tube = RectTube(60, 40, 3, 3, 200);
    const double before = ShapeVolume(tube.m_tubeCore.Shape());
    TubeHoleMaker maker(&tube);
    ASSERT_TRUE(maker.GetHoleWireCreator().CreateDxfHole(
        QStringLiteral(PELMORA_TEST_DATA_DIR "/import/bowtie_hole.dxf")));
    HolePositionInfo info;
    info.m_tubeType = RectangleTube;
    info.m_sideIndex = 1;
    info.m_yDistance = 100;
    info.m_holeDepth = 5;
    EXPECT_EQ(MessageOf([&] { maker.Setup(info); }), "Cutting the hole leaves no valid body.");
    EXPECT_DOUBLE_EQ(ShapeVolume(tube.m_tubeCore.Shape()), before);
}

} // namespace
